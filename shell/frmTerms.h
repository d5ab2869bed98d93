#pragma once
// Terms of Use: the terms in a scrolling box. The box can be edited, but
// nothing is kept.

#include <QDialog>

class QPlainTextEdit;
template <class Form> class FormSlot;

class frmTerms : public QDialog {
    Q_OBJECT
public:
    static frmTerms* instance();
    static bool isLoaded();

    QPlainTextEdit* Text1 = nullptr;

    void Form_Load();
    static QString termsText();

private:
    friend class FormSlot<frmTerms>;
    frmTerms();
};

// Help > Terms of Use...
void ShowTerms();
