/*
 * Builds the Conditioning Test window: three advice lines, each with a coloured dot, above a group
 * box holding the three-column test list filled from conditioning::testRows. ShowConditionTest
 * sets fitnessTarget before showing the window modally. On closing, done maps the selected row
 * through fitnessLevelForRow and selects the matching entry of that list. fitnessTarget is a
 * QPointer, so a list destroyed meanwhile reads as null and done skips it.
 */
#include "profile/frmCondition.h"

#include "profile/conditioning.h"
#include "base/forms.h"
#include "base/mainframe.h"
#include "base/procedures.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTreeWidget>

namespace {
// Draws a 12-px disc on a transparent 14-px square, outlined in a darker shade of its fill.
QPixmap marker(QColor colour) {
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour.darker(140), 1));
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(1, 1, 12, 12));
    return p;
}
}  // namespace


frmCondition::frmCondition() : Window(mainWindow()) {
    setObjectName(QStringLiteral("frmCondition"));
    setWindowTitle(QStringLiteral("Conditioning Test"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(560, 392);

    const char* const texts[3] = {
        "If you are 35 years old or under, take the 12-minute test to determine your fitness level unless you have "
        "a known medical problem.",
        "If you are over 35 years old and have been exercising regularly( at least 3 times per week for  a minimum "
        "of six weeks) take the 12 minute test.",
        "If you are over 35 years of age and have not been exercising regularly do not take the 12 minute test.  "
        "Consider your initial condition Sedentary to start.",
    };
    QLabel** labels[3] = {&Label1, &Label2, &Label3};
    // The first two cases, which take the test, are green; the third, which must not, is red.
    const QColor colours[3] = {QColor(0, 160, 0), QColor(0, 160, 0), QColor(210, 0, 0)};
    for (int i = 0; i < 3; ++i) {
        // Rows lie 46 px apart, and each dot sits 3 px lower than its text.
        const int top = 12 + i * 46;
        Shape1[i] = new QLabel(this);
        Shape1[i]->setObjectName(QStringLiteral("Shape1_%1").arg(i));
        Shape1[i]->setPixmap(marker(colours[i]));
        Shape1[i]->setGeometry(14, top + 3, 14, 14);
        QLabel* l = new QLabel(QString::fromLatin1(texts[i]), this);
        l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setGeometry(36, top, width() - 36 - 14, 40);
        *labels[i] = l;
    }

    Frame1 = new QGroupBox(QStringLiteral("What distance can you cover in 12 minutes?"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // At 560 × 392 the group box is 532 × 226, placed below the advice lines.
    Frame1->setGeometry(14, 152, width() - 28, height() - 152 - 14);

    FitnessList = new QTreeWidget(Frame1);
    FitnessList->setObjectName(QStringLiteral("FitnessList"));
    FitnessList->setColumnCount(3);
    FitnessList->setHeaderLabels({QStringLiteral("Distance"), QStringLiteral("Level"), QStringLiteral("Description")});
    FitnessList->setRootIsDecorated(false);
    FitnessList->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list is inset 10 px at the sides and 26 px at the top so the group title stays visible,
    // which makes it 512 × 190.
    FitnessList->setGeometry(10, 26, Frame1->width() - 20, Frame1->height() - 36);
    FitnessList->setColumnWidth(0, 220);
    FitnessList->setColumnWidth(1, 80);
    FitnessList->header()->setStretchLastSection(true);

    Form_Load();
}

void frmCondition::Form_Load() {
    CenterForm(this);
    // The list is cleared first so that a second load does not add the rows twice.
    FitnessList->clear();
    for (const QString& line : conditioning::testRows()) {
        auto* item = new QTreeWidgetItem(FitnessList);
        for (int c = 0; c < 3; ++c) item->setText(c, GetTabField(line, c + 1));
    }
}

int frmCondition::listIndex() const {
    QTreeWidgetItem* item = FitnessList->currentItem();
    // A current item that is not selected counts as no choice, so clearSelection alone is enough
    // to give -1.
    if (!item || !item->isSelected()) return -1;
    return FitnessList->indexOfTopLevelItem(item);
}

void frmCondition::setListIndex(int row) {
    // A row out of range clears both the selection and the current item, so listIndex then reports
    // -1.
    if (row < 0 || row >= FitnessList->topLevelItemCount()) {
        FitnessList->clearSelection();
        FitnessList->setCurrentItem(nullptr);
        return;
    }
    FitnessList->setCurrentItem(FitnessList->topLevelItem(row));
}

void frmCondition::done(int result) {
    // No choice, or the blank row 0, gives an empty level and leaves the condition list as it was.
    const QString level = conditioning::fitnessLevelForRow(listIndex());
    if (!level.isEmpty() && fitnessTarget) {
        // A level that the list lacks gives -1 and changes nothing.
        const int entry = fitnessTarget->findText(level, Qt::MatchExactly);
        if (entry >= 0) fitnessTarget->setListIndex(entry);
    }
    QDialog::done(result);
}

void ShowConditionTest(lists::ComboBox* cboFitness) {
    frmCondition* f = frmCondition::instance();
    // The target is set before the modal run so that done finds it when the window closes.
    f->fitnessTarget = cboFitness;
    msg::execModal(f);
}
