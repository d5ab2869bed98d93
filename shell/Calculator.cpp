/*
 * A fixed-size calculator window whose keys, readout and conversion list are placed by hand, and
 * which hands every click or typed key to a calc::Engine that does the arithmetic. Each handler
 * calls the engine, then showState copies the engine's display into the readout and clears the
 * list's selection when the engine holds no conversion. An event filter on the window and on each
 * child turns typed characters into the same handlers before the focused control sees them.
 * Form_Load, run last in the constructor, builds a new engine with the locale's decimal separator
 * and fills the conversion list.
 */
#include "shell/Calculator.h"

#include "base/forms.h"
#include "shell/frmMain.h"
#include "base/procedures.h"
#include "base/theme.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Indexed like Operator[] and the Operator_Click argument; multiply is passed to the engine as
// 'x', the key's caption, not '*'.
const char OperatorCaptions[5] = {'/', '+', 'x', '-', '='};

// Key geometry in pixels (500 x 400 twips keys, the equals key 525 x 435).
constexpr int Margin = 8, KeyW = 33, KeyH = 27, Gap = 4, RowGap = 3, FirstRow = 36;
// Column 4 gives 8 + 4 * 37 = 156; row 3 gives 36 + 3 * 30 = 126.
int keyX(int column) { return Margin + column * (KeyW + Gap); }
int keyY(int row) { return FirstRow + row * (KeyH + RowGap); }
}  // namespace


Calculator::Calculator() : Window(frmMain::instance()) {
    setObjectName(QStringLiteral("Calculator"));
    setWindowTitle(QStringLiteral("Calculator"));
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The size must be fixed before the readout, label and list below, which take their widths
    // from width().
    setFixedSize(pixels(2955), pixels(3165));

    QFont keyFont = font();
    keyFont.setBold(true);
    keyFont.setPointSizeF(9.75);

    Readout = new QLineEdit(this);
    Readout->setObjectName(QStringLiteral("Readout"));
    Readout->setReadOnly(true);
    Readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Readout->setGeometry(Margin, 6, width() - 2 * Margin, 24);
    QFont readoutFont = font();
    readoutFont.setPointSizeF(11);
    Readout->setFont(readoutFont);

    auto makeKey = [&](const QString& name, const QString& caption, int column, int row) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setFont(keyFont);
        // Without this, a focused key would become the dialog's default button, and Enter would
        // click it instead of "=".
        b->setAutoDefault(false);
        b->setGeometry(keyX(column), keyY(row), KeyW, KeyH);
        return b;
    };
    // Digits 7-8-9 / 4-5-6 / 1-2-3 / 0.
    for (int d = 1; d <= 9; ++d)
        Number[d] = makeKey(QStringLiteral("Number_%1").arg(d), QString::number(d), (d - 1) % 3, 2 - (d - 1) / 3);
    // The loop puts 7 at column 0, row 0 and 1 at column 0, row 2, since d = 1 gives column 0 and
    // row 2 - 0 = 2; 0 sits under 1 on row 3.
    Number[0] = makeKey(QStringLiteral("Number_0"), QStringLiteral("0"), 0, 3);
    Cancel = makeKey(QStringLiteral("Cancel"), QStringLiteral("C"), 3, 0);
    CancelEntry = makeKey(QStringLiteral("CancelEntry"), QStringLiteral("CE"), 4, 0);
    Operator[1] = makeKey(QStringLiteral("Operator_1"), QStringLiteral("+"), 3, 1);
    Operator[3] = makeKey(QStringLiteral("Operator_3"), QStringLiteral("-"), 4, 1);
    Operator[2] = makeKey(QStringLiteral("Operator_2"), QStringLiteral("x"), 3, 2);
    Operator[0] = makeKey(QStringLiteral("Operator_0"), QStringLiteral("/"), 4, 2);
    cmdDecimal = makeKey(QStringLiteral("cmdDecimal"), QStringLiteral("."), 1, 3);
    Operator[4] = makeKey(QStringLiteral("Operator_4"), QStringLiteral("="), 2, 3);
    // The equals key is 35 x 29, one pixel higher than its row, instead of the usual 33 x 27.
    Operator[4]->setGeometry(keyX(2), keyY(3) - 1, 35, 29);
    // As the default button it takes Return and Enter, which the event filter lets through.
    Operator[4]->setDefault(true);
    Percent = makeKey(QStringLiteral("Percent"), QStringLiteral("%"), 3, 3);
    // Moved past the wider equals key: x = 82 + 35 + 4 = 121 instead of keyX(3) = 119.
    Percent->move(keyX(2) + 35 + Gap, keyY(3));

    Label1 = new QLabel(QStringLiteral("Conversions"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(QStringLiteral("color: white;"));
    // Placed just under row 3, at keyY(4) + 2 = 158.
    Label1->setGeometry(Margin, keyY(4) + 2, width() - 2 * Margin, 16);

    Combo1 = new lists::ComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(false);
    Combo1->setGeometry(Margin, Label1->geometry().bottom() + 1, width() - 2 * Margin, 26);

    for (int d = 0; d <= 9; ++d) connect(Number[d], &QPushButton::clicked, this, [this, d] { Number_Click(d); });
    for (int i = 0; i < 5; ++i) connect(Operator[i], &QPushButton::clicked, this, [this, i] { Operator_Click(i); });
    connect(cmdDecimal, &QPushButton::clicked, this, &Calculator::cmdDecimal_Click);
    connect(Percent, &QPushButton::clicked, this, &Calculator::Percent_Click);
    connect(Cancel, &QPushButton::clicked, this, &Calculator::Cancel_Click);
    connect(CancelEntry, &QPushButton::clicked, this, &Calculator::CancelEntry_Click);
    connect(Combo1, &lists::ComboBox::click, this, &Calculator::Combo1_Click);

    // The window sees every key before the focused control.
    installEventFilter(this);
    // Only children that exist at this point get the filter.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);

    // Must run after every control exists, since it sets Combo1, cmdDecimal and Readout.
    Form_Load();
}

void Calculator::Form_Load() {
    CenterForm(this);
    applyFormBackColor(this);
    // A new engine replaces any state from an earlier load.
    engine_ = calc::Engine(GetIntlSetting(QStringLiteral("sDecimal")));
    Combo1->clear();
    for (const QString& name : calc::conversionNames()) Combo1->addItem(name);
    Combo1->setListIndex(-1);
    cmdDecimal->setText(engine_.separator());
    showState();
}

void Calculator::showState() {
    Readout->setText(engine_.display());
    // A negative conversion means the engine holds none, so a selection still shown in the list is
    // cleared to match.
    if (engine_.conversion() < 0 && Combo1->listIndex() >= 0) Combo1->setListIndex(-1);
}

void Calculator::Number_Click(int index) {
    engine_.digit(index);
    showState();
    Operator[4]->setFocus();
}

void Calculator::cmdDecimal_Click() {
    engine_.decimal();
    showState();
}

void Calculator::Operator_Click(int index) {
    // The readout is updated before the divide-by-zero message appears.
    const calc::Engine::Outcome outcome = engine_.op(QChar::fromLatin1(OperatorCaptions[index]));
    showState();
    if (outcome == calc::Engine::Outcome::DivideByZero)
        msg::msgBox(QStringLiteral("Can't divide by zero"), msg::OkOnly | msg::Exclamation,
                    QStringLiteral("Calculator"));
}

void Calculator::Percent_Click() {
    engine_.percent();
    showState();
}

void Calculator::Cancel_Click() {
    engine_.cancel();
    showState();
}

void Calculator::CancelEntry_Click() {
    engine_.cancelEntry();
    showState();
}

void Calculator::Combo1_Click() {
    const int entry = Combo1->listIndex();
    // Clearing the conversion leaves the readout as it was.
    if (entry < 0) {
        engine_.clearConversion();
        return;
    }
    engine_.selectConversion(entry);
    // The readout is set directly rather than through showState, so the list keeps its new
    // selection.
    Readout->setText(engine_.display());
}

// Both '.' and ',' enter the decimal separator, 13 (Return) means "=" and 8 is Backspace; typing
// 'x' does nothing, while '*' multiplies. Any other character returns false and goes on to the
// focused control.
bool Calculator::Form_KeyPress(int keyAscii) {
    if (keyAscii >= '0' && keyAscii <= '9') Number_Click(keyAscii - '0');
    else if (keyAscii == '.' || keyAscii == ',') cmdDecimal_Click();
    else if (keyAscii == '+') Operator_Click(1);
    else if (keyAscii == '-') Operator_Click(3);
    else if (keyAscii == '*') Operator_Click(2);
    else if (keyAscii == '/') Operator_Click(0);
    else if (keyAscii == 13) Operator_Click(4);
    else if (keyAscii == 8) {
        engine_.backspace();
        showState();
    } else
        return false;
    return true;
}

bool Calculator::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Control and Alt combinations pass through untouched.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    switch (key->key()) {
    // The key is clicked rather than handled here, so the Cancel key's clicked handler does the
    // clearing.
    case Qt::Key_Escape:  // "C" is the cancel key; Esc never closes the window
        Cancel->click();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:  // reaches the default key "="
        return false;
    // Backspace is handled by its key code, not by its text.
    case Qt::Key_Backspace: return Form_KeyPress(8);
    default: break;
    }
    const QString text = key->text();
    // Keys with no text, or with several characters, are left to the focused control.
    if (text.size() != 1) return false;
    // Typing 7 passes 55, which Form_KeyPress turns into Number_Click(7).
    return Form_KeyPress(text[0].unicode());
}

void ShowCalculator() {
    Calculator* c = Calculator::instance();
    c->show();
    c->raise();
    c->activateWindow();
}

void ShowCalculatorModal() {
    Calculator* c = Calculator::instance();
    // A modeless window that is open is hidden first, so execModal shows the same instance, with
    // its engine state, as a modal window.
    if (c->isVisible() && !c->isModal()) c->hide();
    msg::execModal(c);
}
