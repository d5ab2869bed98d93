#pragma once
// The About box: the program's picture, version and publisher.

#include <QDialog>

class QLabel;
template <class Form> class FormSlot;

class frmAboutBox : public QDialog {
    Q_OBJECT
public:
    static frmAboutBox* instance();
    static bool isLoaded();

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
