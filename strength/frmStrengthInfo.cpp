/*
 * Shows one exercise, read only, in a sizable dialog. The description and instruction sit in
 * fixed-height pale notes, and the picture between them stretches. Form_Load puts PassedText in
 * the title, looks the exercise up by that name, and fills the notes and the picture.
 * ShowStrengthInfo sets PassedText before it fetches the instance, because the constructor's
 * Form_Load reads it.
 */
#include "strength/frmStrengthInfo.h"

#include "base/controls.h"
#include "base/failure.h"
#include "base/globals.h"
#include "base/mainframe.h"
#include "base/procedures.h"
#include "platform/messages/messages.h"
#include "platform/paths/paths.h"
#include "strength/catalogue.h"
#include "strength/exercisepicture.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
QLabel* noteLabel(QWidget* parent, const QString& name) {
    auto* l = ui::label(parent, name, QString());
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setAutoFillBackground(true);
    l->setMargin(4);
    // Plain text, so stored text containing markup characters shows literally.
    l->setTextFormat(Qt::PlainText);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(255, 255, 192));
    p.setColor(QPalette::WindowText, QColor(64, 64, 64));
    l->setPalette(p);
    // A fixed height keeps both notes the same size when the window is resized.
    l->setFixedHeight(pixels(1050));
    return l;
}
}  // namespace

frmStrengthInfo::frmStrengthInfo() : Window(mainWindow()) {
    setObjectName(QStringLiteral("frmStrengthInfo"));
    setWindowTitle(QStringLiteral("Exercise Information"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    resize(pixels(5955), pixels(6540));

    lblDescription = noteLabel(this, QStringLiteral("lblDescription"));
    browser = ui::make<ExercisePicture>(this, QStringLiteral("browser"));
    lblInstruction = noteLabel(this, QStringLiteral("lblInstruction"));
    // The window is sizable: the picture takes what the two texts leave.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 5, 2, 5);
    column->setSpacing(3);
    column->addWidget(lblDescription);
    column->addWidget(browser, 1);
    column->addWidget(lblInstruction);

    Form_Load();
}

void frmStrengthInfo::Form_Load() {
    CenterForm(this);
    setWindowTitle(QStringLiteral("Exercise Information for ") + PassedText);
    try {
        const std::optional<strength::ExerciseForm> e = strength::findExercise(MainDb, PassedText);
        // An unknown name leaves both notes empty and shows no picture, but the title still names
        // the exercise.
        if (!e) return;
        lblDescription->setText(e->description);
        lblInstruction->setText(e->instruction);
        browser->showPicture(strength::exercisePicturePath(e->image, paths::programFolder()));
    } catch (const db::Error& err) {
        ShowFailure(QStringLiteral("The exercise could not be read: "), err, QStringLiteral("Message"),
                    Failure::Refusal);
    }
}

void ShowStrengthInfo(const QString& exercise) {
    PassedText = exercise;
    msg::execModal(frmStrengthInfo::instance());
}
