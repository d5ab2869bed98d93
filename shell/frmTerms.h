#pragma once
// Terms of Use: the terms in a scrolling box. The box can be edited, but
// nothing is kept.

#include "base/forms.h"
#include <QDialog>

class QPlainTextEdit;

class frmTerms : public Window<frmTerms> {
    Q_OBJECT
public:

    QPlainTextEdit* Text1 = nullptr;

    void Form_Load();
    static QString termsText();

private:
    friend class FormSlot<frmTerms>;
    frmTerms();
};

// Help > Terms of Use...
void ShowTerms();
