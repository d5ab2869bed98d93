#pragma once
// "Exercise Information": one catalogue exercise for the athlete, read only:
// its description above, its picture in the middle, its instruction below.
// Opened by the photo buttons of the workout library and the strength log
// with the exercise's name in PassedText.

#include "base/forms.h"

#include <QDialog>

class QLabel;
class ExercisePicture;

class frmStrengthInfo : public Window<frmStrengthInfo> {
    Q_OBJECT
public:
    QLabel* lblDescription = nullptr;
    ExercisePicture* browser = nullptr;
    QLabel* lblInstruction = nullptr;

    void Form_Load();

private:
    friend class FormSlot<frmStrengthInfo>;
    frmStrengthInfo();
};

// Puts the exercise's name into PassedText and shows the window modally.
void ShowStrengthInfo(const QString& exercise);
