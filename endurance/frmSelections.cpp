/*
 * Edits the named selection lists kept in MainDb and, on OK, hands the chosen field back through
 * DialogResult. The constructor lays out a combo box of list names, a text box with one item per
 * line, and four buttons, wires their signals, and then runs Form_Load. Save, Delete and OK are
 * enabled according to whether a name is present and whether typed items are unsaved; OK refuses
 * while Save is enabled. closeEvent clears DialogResult unless cmdOK_Click set handingOver_ first,
 * so only OK leaves an answer.
 */
#include "endurance/frmSelections.h"

#include "base/controls.h"
#include "base/globals.h"
#include "base/mainframe.h"
#include "base/procedures.h"
#include "base/theme.h"
#include "endurance/selectionlists.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

frmSelections::frmSelections() : Window(mainWindow()) {
    setObjectName(QStringLiteral("frmSelections"));
    setWindowTitle(QStringLiteral("Manage Selection Fields"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(pixels(6000), pixels(5400));

    lblFieldName =
        ui::label(this, QStringLiteral("lblFieldName"), QStringLiteral("Field Name"), ui::Twips{120, 120, 2400, 285});
    cboSelect = ui::make<lists::ComboBox>(this, QStringLiteral("cboSelect"), ui::Twips{120, 420, 4200, 390});
    cboSelect->setEditable(true);
    // NoInsert keeps a typed name out of the list; it appears only after saving, when loadNames
    // refills the list.
    cboSelect->setInsertPolicy(QComboBox::NoInsert);
    cboSelect->setCompleter(nullptr);  // what is typed stays as typed
    cboSelect->setToolTip(QStringLiteral("Select a Field"));
    lblItems = ui::label(this, QStringLiteral("lblItems"), QStringLiteral("Items"), ui::Twips{120, 930, 2400, 285});
    txtSelect = ui::make<QPlainTextEdit>(this, QStringLiteral("txtSelect"), ui::Twips{120, 1230, 4200, 2850});
    txtSelect->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtSelect->setTabChangesFocus(true);
    txtSelect->setToolTip(QStringLiteral("Enter the items available for this field."));
    Label2 = ui::label(this, QStringLiteral("Label2"),
                       QStringLiteral("Enter the selection items in the Items field, use the enter key to separate them."),
                       ui::Twips{120, 4200, 5760, 660});
    Label2->setWordWrap(true);
    // These labels get white text; the window's back colour is applied later, by
    // applyFormBackColor in Form_Load.
    for (QLabel* l : {lblFieldName, lblItems, Label2}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
    }

    cmdNew = ui::button(this, QStringLiteral("cmdNew"), QStringLiteral("&New "), ui::Twips{4500, 420, 1380, 420});
    cmdSave = ui::button(this, QStringLiteral("cmdSave"), QStringLiteral("&Save "), ui::Twips{4500, 930, 1380, 420});
    cmdDelete = ui::button(this, QStringLiteral("cmdDelete"), QStringLiteral("&Delete "), ui::Twips{4500, 1440, 1380, 420});
    cmdOK = ui::button(this, QStringLiteral("cmdOK"), QStringLiteral("&OK    "), ui::Twips{4500, 3660, 1380, 420});

    connect(cboSelect, &lists::ComboBox::click, this, &frmSelections::cboSelect_Click);
    connect(cboSelect, &QComboBox::editTextChanged, this, &frmSelections::cboSelect_Change);
    connect(txtSelect, &QPlainTextEdit::textChanged, this, &frmSelections::txtSelect_Change);
    connect(cmdNew, &QPushButton::clicked, this, &frmSelections::cmdNew_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmSelections::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmSelections::cmdDelete_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmSelections::cmdOK_Click);

    // Form_Load runs after the connections, so its setEditText and clear may fire the change
    // slots; its closing loop disables the buttons whatever those slots set.
    Form_Load();
}

void frmSelections::Form_Load() {
    CenterForm(this);
    applyFormBackColor(this);
    loadNames();
    // Adding the first name makes it current in the combo, so the edit text is emptied to start
    // with no field chosen.
    cboSelect->setEditText(QString());
    txtSelect->clear();
    // Nothing to save, delete or hand over before a name is chosen or typed.
    for (QPushButton* b : {cmdSave, cmdDelete, cmdOK}) b->setEnabled(false);
}

void frmSelections::loadNames() {
    cboSelect->clear();
    for (const QString& name : endurance::selectionListNames(MainDb)) cboSelect->addItem(name);
}

void frmSelections::keyPressEvent(QKeyEvent* event) {
    // Esc is the New button's key; it never closes the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // The key is consumed and never reaches Window, so Esc resets the fields instead of
        // closing.
        cmdNew_Click();
        return;
    }
    Window::keyPressEvent(event);
}

void frmSelections::closeEvent(QCloseEvent* event) {
    // Closed without OK: the opener adds nothing.
    if (!handingOver_) DialogResult.clear();
    Window::closeEvent(event);
}

void frmSelections::cboSelect_Change() {
    const bool named = !cboSelect->currentText().isEmpty();
    cmdOK->setEnabled(named);
    // Save needs both a name and some items, while OK needs only a name.
    cmdSave->setEnabled(named && !txtSelect->toPlainText().isEmpty());
}

void frmSelections::txtSelect_Change() {
    cmdSave->setEnabled(!cboSelect->currentText().isEmpty() && !txtSelect->toPlainText().isEmpty());
}

void frmSelections::cboSelect_Click() {
    QString text;
    // Every item is followed by a newline; for example, items "a" and "b" show as "a\nb\n".
    for (const QString& item : endurance::selectionItems(MainDb, cboSelect->currentText())) text += item + u'\n';
    txtSelect->setPlainText(text);
    // Setting the text above fires txtSelect_Change, which enables Save; this line must come after
    // it so a freshly loaded list counts as saved.
    cmdSave->setEnabled(false);
    cmdOK->setEnabled(cboSelect->listIndex() >= 0);
    cmdDelete->setEnabled(true);
}

void frmSelections::cmdNew_Click() {
    // Clearing the name fires cboSelect_Change, which disables OK for the empty name.
    cboSelect->setCurrentIndex(-1);
    cboSelect->setEditText(QString());
    cmdDelete->setEnabled(false);
    cmdSave->setEnabled(false);
    txtSelect->clear();
    cboSelect->setFocus();
}

void frmSelections::cmdSave_Click() {
    const QString name = cboSelect->currentText();
    // A name of only spaces is not saved, and no message is shown.
    if (name.trimmed().isEmpty()) return;
    const QString items = txtSelect->toPlainText();
    // The length check runs on the raw text before splitting; when an item is too long, nothing is
    // saved and the typed items stay for correction.
    if (const auto tooLong = endurance::tooLongSelectionItem(items)) {
        msg::info(endurance::tooLongItemMessage(*tooLong));
        return;
    }
    if (items.trimmed().isEmpty()) return;
    endurance::saveSelectionList(MainDb, name, endurance::splitSelectionItems(items));
    // loadNames clears the combo, which is why the name was read into a local first; it is used to
    // select the field again afterwards.
    loadNames();
    txtSelect->clear();
    msg::info(QStringLiteral("Selection Field information saved."));
    SelectListItem(cboSelect, name);
    // Clearing the items and selecting the name again can fire the change slots, so Save is
    // disabled last.
    cmdSave->setEnabled(false);
    cmdDelete->setEnabled(true);
}

void frmSelections::cmdDelete_Click() {
    if (!msg::askYesNo(QStringLiteral("Delete this selection field?"))) return;
    endurance::deleteSelectionList(MainDb, cboSelect->currentText());
    loadNames();
    cmdNew_Click();
    cmdDelete->setEnabled(false);
    cmdSave->setEnabled(false);
}

void frmSelections::cmdOK_Click() {
    // An enabled Save means the named field has unsaved items, so OK waits until they are saved.
    if (cmdSave->isEnabled()) {
        msg::info(QStringLiteral("Please save selection field before adding it to the exercise/sport form."));
        return;
    }
    // The answer is the name, a TAB and "selection"; for example, "Colour\tselection".
    DialogResult = cboSelect->currentText() + QStringLiteral("\tselection");
    handingOver_ = true;
    close();
}

void ShowSelections() { msg::execModal(frmSelections::instance()); }
