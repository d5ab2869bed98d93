#pragma once
// Weigh In: the signed-in athlete's weigh-ins, one per date (weight, height,
// body fat and its method, BMR, BMI, VO2max, condition, 14 girths, 7
// skinfolds, a photo) with the measurement goals. The date box is the key of
// what Save and Delete act on; the list of weigh-in dates sets it. Closing
// the window turns the latest BMR into the daily calorie target.
//
// Split by concern: frmWeighIn.cpp (controls, loading, saving, deleting,
// photo), frmWeighIn_history.cpp (History tab with its chart, the three
// calculators and the page).

#include "base/filesmark.h"
#include "base/forms.h"
#include "body/weighindata.h"

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>


class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
namespace chart { class Chart; }
namespace edits {
class DateEdit;
class MaskedEdit;
class NumberEdit;
}  // namespace edits
namespace lists {
class ComboBox;
class ListBox;
}  // namespace lists
namespace tabs { class TabStrip; }

class frmWeighIn : public Window<frmWeighIn> {
    Q_OBJECT
public:
    // ---- top row and list
    edits::DateEdit* cboDate = nullptr;
    QPushButton* cmdLastWeighIn = nullptr;
    QPushButton* cmdPreviewExercise = nullptr;  // "&Print "
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDelete = nullptr;
    lists::ListBox* lstWeighIns = nullptr;
    QLabel* lblSex = nullptr;  // hidden: "F" or "M"
    tabs::TabStrip* SSActiveTabs1 = nullptr;

    // ---- "Weigh In" tab: conditioning panel
    QFrame* Frame1 = nullptr;
    edits::NumberEdit* txtData[23] = {};  // 0-13 girths, 14 weight, 15 body fat, 16-22 skinfolds
    edits::NumberEdit* txtGoal[16] = {};  // 0-13 girths, 14 weight, 15 body fat
    edits::NumberEdit* txtHeight = nullptr;
    lists::ComboBox* cboCondition = nullptr;
    edits::MaskedEdit* txtBMR = nullptr;
    edits::NumberEdit* txtBMI = nullptr;
    edits::NumberEdit* txtVo2 = nullptr;
    QLineEdit* txtBFMeasure = nullptr;
    QPushButton* calcbmi = nullptr;
    QPushButton* Command2 = nullptr;  // BMR
    QPushButton* command3 = nullptr;  // body fat
    QLabel* lblWeight = nullptr;
    QLabel* lblMeasure[18] = {};  // 0-9 girths, 10-16 skinfolds, 17 height
    // ---- measurements panel
    QFrame* Frame3 = nullptr;
    QLabel* Label2_2 = nullptr;  // "Measurements - ..."
    QPushButton* FB1 = nullptr;  // calculator

    // ---- "Photo" tab
    QLineEdit* txtPhoto = nullptr;
    QPushButton* Command1 = nullptr;     // "&Browse..."
    QPushButton* SSCommand1 = nullptr;   // "&Remove Photo"
    QLabel* Picture1 = nullptr;

    // ---- "History" tab: made on its first selection (or graph())
    edits::DateEdit* txtStartDate = nullptr;
    edits::DateEdit* txtEndDate = nullptr;
    lists::ComboBox* cboGraph = nullptr;
    QPushButton* cmdPrintGraph = nullptr;
    chart::Chart* Graph1 = nullptr;
    QTimer* Timer2 = nullptr;

    // The calculator the FB1 button shows modally; set by the program at start-up.
    static std::function<void()>& calculatorOpener();

    // ---- procedures
    void Form_Load();
    void LoadDates();
    void LoadWeighIn(const QString& day);
    QString GetLocalDate() const;
    void ClearWeighIn();
    void Graph(int index);

    // ---- handlers
    void cboDate_Change();
    void cboDate_DateSelected();
    void lstWeighIns_Click();
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdLastWeighIn_Click();
    void Command1_Click();
    void SSCommand1_Click();
    void FB1_Click();
    void cmdPreviewExercise_Click();
    void calcbmi_Click();
    void Command2_Click();
    void command3_Click();
    void SSActiveTabs1_Click();
    void cboGraph_Click();
    void Graph1_MouseMove(const QPoint& pos);
    void Timer2_Timer();
    void cmdPrintGraph_Click();
    // Any edit of the record enables Save.
    void edited();

    // The History tab's chart, the tab made first when it has not been selected yet.
    chart::Chart* graph();

    // The profile values the window read when it opened.
    const body::BodyProfile& profile() const { return profile_; }

protected:
    void done(int result) override;

private:
    friend class FormSlot<frmWeighIn>;
    static constexpr bool KeepsSpare = true;
    frmWeighIn();
    explicit frmWeighIn(forms::Unloaded);
    void loadBuilt() { Form_Load(); }
    QWidget* buildWeighInTab();
    QWidget* buildPhotoTab();
    QWidget* buildHistoryTab();
    void connectHandlers();
    void showPicture(const QString& path);
    // Delete is offered only while the date box's date has a stored weigh-in.
    void updateDeleteButton();
    body::WeighInEntry readEntry() const;
    // The BMI of the weight shown and the profile's height (none without both,
    // or when the weight box refuses its text).
    std::optional<double> bmiOfWeight() const;
    // The ranges of a body in the athlete's units on every number box.
    void setRanges(bool pounds);
    // The names the refusals call the number boxes by.
    void setCaptions();
    // Every number box a save stores.
    std::vector<edits::NumberEdit*> numberBoxes() const;
    // The athlete's profile and stored goals.
    void readAthlete();

    body::BodyProfile profile_;
    body::Goals goals_{};
    // The files as they stood when a spare read the athlete ahead.
    ReadAhead athleteRead_;
    // The weigh-ins as they stood when the list of dates was filled.
    body::WeighInsMark datesMark_;
    bool boxesClear_ = true;  // the number boxes as built: 0, never touched
    QWidget* historyPage_ = nullptr;  // empty until graph() fills it
    bool unloading_ = false;
};

// Shows the weigh-in window modally (the caller sets the busy pointer first).
void ShowWeighIn();
