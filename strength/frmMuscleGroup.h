#pragma once
// "Muscle Groups Associations": the secondary muscle groups of an exercise.
// Every click in the group list rewrites the exercise's association rows at
// once; the dialog has no buttons. Opened by the exercise library's "Minor
// Groups..." with PassedText "exercise", it starts on the exercise named in
// the library's name box.

#include "base/forms.h"

#include <QDialog>

class QLabel;
namespace lists {
class ComboBox;
class ListBox;
}  // namespace lists

class frmMuscleGroup : public Window<frmMuscleGroup> {
    Q_OBJECT
public:
    QLabel* Label3 = nullptr;
    lists::ComboBox* cboExercise = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblMainAss = nullptr;
    QLabel* Label4 = nullptr;
    lists::ListBox* lstMuscleList = nullptr;
    QLabel* Label2 = nullptr;

    void Form_Load();
    void cboExercise_Click();
    void FillMuscleList();
    void lstMuscleList_Click();

private:
    friend class FormSlot<frmMuscleGroup>;
    frmMuscleGroup();
    bool marking_ = false;  // FillMuscleList is marking the stored groups
};
