#pragma once
// " Goal Builder": the athlete's training level, strength class, training
// purpose, estimated maximum lifts and the choice to pre-fill workouts, and
// from them a starting goal (reps and weight) for every exercise that is
// neither a stretch nor isometric, editable in the grid. Closing the window
// saves what was changed; Generate Goals recomputes every goal and saves.

#include "base/forms.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace grid { class Grid; }
namespace lists { class ComboBox; }

class frmStrengthGoals : public Window<frmStrengthGoals> {
    Q_OBJECT
public:
    QLabel* Label2[2] = {};
    QCheckBox* chkPrefill = nullptr;
    QLabel* Label1[14] = {};
    lists::ComboBox* cboLevel = nullptr;
    lists::ComboBox* cboStrengthLevel = nullptr;
    lists::ComboBox* cboStrengthPurpose = nullptr;
    QLineEdit* txtBenchPress = nullptr;
    QLineEdit* txtDeadLift = nullptr;
    QLineEdit* txtSquat = nullptr;
    QLabel* lblWeight[3] = {};
    QPushButton* cmdGoals = nullptr;
    grid::Grid* SS1 = nullptr;

    // Unsaved edits of this window; every load clears it.
    bool changesPending() const { return pending_; }

    void Form_Load();
    void FillGoalCombos();
    void FormatGrid();
    double SetReps(const QString& type) const;
    double SetWeight(double percLift, const QString& lift) const;
    void SaveGoals();
    void cmdGoals_Click();
    void cboStrengthLevel_Click();

    // Every way of closing saves pending edits (the close box, Esc, closing from code).
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class FormSlot<frmStrengthGoals>;
    frmStrengthGoals();
    void markPending() { pending_ = true; }
    void saveIfPending();

    bool pending_ = false;
    bool restoring_ = false;  // the load puts the stored class back: no default lifts
    int age_ = 0;
};
