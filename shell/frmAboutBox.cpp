/*
 * Builds the fixed-size About dialog: a banner picture across the top, then white word-wrapped
 * labels stacked beneath it in the banner's column. The constructor lays out every control and
 * then calls Form_Load, which centres the window, paints its fixed background and fills in the
 * title and version. ShowAboutBox runs the window from frmAboutBox::instance() modally.
 */
#include "shell/frmAboutBox.h"
#include "shell/banner.h"

#include "base/forms.h"
#include "shell/frmMain.h"
#include "base/procedures.h"
#include "base/theme.h"
#include "platform/messages/messages.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {
// The About box keeps the classic blue whatever the theme.
constexpr qint64 AboutBackColor = 10841658;

}  // namespace


frmAboutBox::frmAboutBox() : Window(frmMain::instance()) {
    setObjectName(QStringLiteral("frmAboutBox"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(pixels(7500), pixels(4515));

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // The banner is centred across the dialog's width and sits 12 pixels below the top; every
    // label below takes its left edge and width from it.
    Picture1->setGeometry((width() - pixels(7065)) / 2, 12, pixels(7065), pixels(2415));
    Picture1->setPixmap(productBanner(Picture1->size(), QStringLiteral(":/pictures/about.png")));

    // Each label differs only in name, top, height and alignment; the colour, wrapping, left edge
    // and width are shared.
    auto whiteLabel = [this](const QString& name, int top, int height, Qt::Alignment align) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        l->setStyleSheet(QStringLiteral("color: white;"));
        l->setAlignment(align);
        l->setWordWrap(true);
        l->setGeometry(Picture1->x(), top, Picture1->width(), height);
        return l;
    };
    // Labels start 4 pixels under the banner. Each later offset is the label above plus a small
    // gap: the version is 20 high, so the description starts at 26; the description's 36 plus a
    // gap of 4 gives 66; the publisher's 20 plus 2 gives 88.
    const int below = Picture1->geometry().bottom() + 4;
    lblVersion = whiteLabel(QStringLiteral("lblVersion"), below, 20, Qt::AlignRight | Qt::AlignVCenter);
    lblDescription = whiteLabel(QStringLiteral("lblDescription"), below + 26, 36, Qt::AlignLeft | Qt::AlignTop);
    lblDescription->setText(QStringLiteral(
        "A training and nutrition log for athletes and their coaches: foods, workouts, weigh-ins, wellness and "
        "daily totals in one place."));
    lblPublisher = whiteLabel(QStringLiteral("lblPublisher"), below + 66, 20, Qt::AlignLeft | Qt::AlignVCenter);
    lblPublisher->setText(QStringLiteral("Published by the Verbeno team."));
    lblCopyright = whiteLabel(QStringLiteral("lblCopyright"), below + 88, 20, Qt::AlignLeft | Qt::AlignVCenter);
    lblCopyright->setText(QStringLiteral("Copyright \u00A9 2026. All rights reserved. See Help > Terms of Use."));

    Form_Load();
}

void frmAboutBox::Form_Load() {
    CenterForm(this);
    QPalette pal = palette();
    // The background comes from AboutBackColor, not FormBackColor, so choosing a theme does not
    // recolour this box; autofill makes the palette's Window colour actually paint the widget.
    pal.setColor(QPalette::Window, oleColor(AboutBackColor));
    setPalette(pal);
    setAutoFillBackground(true);
    setWindowTitle(QStringLiteral("About ") + QStringLiteral("Verbeno"));
    lblVersion->setText(QStringLiteral("Version 1") + QStringLiteral(" ") + QStringLiteral("December 14, 2026"));
}

void ShowAboutBox() { msg::execModal(frmAboutBox::instance()); }
