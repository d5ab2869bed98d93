#pragma once
// The pocket calculator: digit and operator keys, percent, clear and clear
// entry, a list of unit conversions, and keyboard entry. It keeps nothing:
// closing it unloads it and the next opening starts from zero.

#include "base/forms.h"
#include "shell/calculator_logic.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
namespace lists { class ComboBox; }

class Calculator : public Window<Calculator> {
    Q_OBJECT
public:

    QLineEdit* Readout = nullptr;
    QPushButton* Number[10] = {};
    QPushButton* cmdDecimal = nullptr;
    QPushButton* Operator[5] = {};  // 0 "/", 1 "+", 2 "x", 3 "-", 4 "="
    QPushButton* Percent = nullptr;
    QPushButton* Cancel = nullptr;
    QPushButton* CancelEntry = nullptr;
    QLabel* Label1 = nullptr;
    lists::ComboBox* Combo1 = nullptr;

    void Form_Load();
    void Number_Click(int index);
    void cmdDecimal_Click();
    void Operator_Click(int index);
    void Percent_Click();
    void Cancel_Click();
    void CancelEntry_Click();
    void Combo1_Click();
    // A typed character, seen before the focused control; true when it was a calculator key.
    bool Form_KeyPress(int keyAscii);

    const calc::Engine& engine() const { return engine_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class FormSlot<Calculator>;
    Calculator();
    void showState();

    calc::Engine engine_;
};

// Toolbar "Calc": shows the calculator modeless above the main window; when it
// is open already it only comes to the front.
void ShowCalculator();
// The weigh-in window's calculator: modal. When it is open modeless already,
// the same window (with its state) becomes modal.
void ShowCalculatorModal();
