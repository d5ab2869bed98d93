#pragma once
// The About box: the program's picture, version and publisher.

#include "base/forms.h"
#include <QDialog>

class QLabel;

class frmAboutBox : public Window<frmAboutBox> {
    Q_OBJECT
public:

    QLabel* Picture1 = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblPublisher = nullptr;
    QLabel* lblCopyright = nullptr;

    void Form_Load();

private:
    friend class FormSlot<frmAboutBox>;
    frmAboutBox();
};

// Help > About...
void ShowAboutBox();
