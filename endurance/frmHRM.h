#pragma once
// Heart Rate Monitor: the heart-rate readings of the workout the endurance
// log shows, typed one by one or imported from a monitor's file, with their
// chart. Every change of the readings (and the closing) works out the time in
// each of the athlete's zones and the average into the log's Heart Rate tab
// and keeps the readings: an existing workout's in its stored row, a new
// workout's in the log until the log saves it. Fewer than two readings change
// nothing.
//
// frmHRM.cpp: loading, typing, deleting, clearing, the chart and printing;
// frmHRM_import.cpp: the monitor brand and the file import.

#include "base/forms.h"
#include "endurance/heartrate.h"

#include <QDialog>
#include <QStringList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class frmExerciseLog;
namespace chart { class Chart; }
namespace lists {
class ComboBox;
class ListBox;
}  // namespace lists

class frmHRM : public Window<frmHRM> {
    Q_OBJECT
public:
    lists::ListBox* lstHRM = nullptr;
    QLineEdit* txtBPM = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* Command1 = nullptr;  // "C&lear"
    QLineEdit* txtInterval = nullptr;
    lists::ComboBox* cboHRM = nullptr;
    QPushButton* Command2 = nullptr;  // "&Import..."
    QGroupBox* fraGraph = nullptr;    // "Heart RateGraph"
    chart::Chart* Graph1 = nullptr;
    QPushButton* cmdPrint = nullptr;

    // The readings as the list shows them.
    const QStringList& readings() const { return readings_; }

    // ---- procedures
    QString ConvertMin(double count) const;
    void GraphHRM();
    void SaveHRM();

    // ---- handlers
    void cmdAdd_Click();
    void cmdDelete_Click();
    void Command1_Click();
    void cmdPrint_Click();
    void lstHRM_Click();
    void txtBPM_Change();
    void txtInterval_LostFocus();
    void cboHRM_Click();
    void Command2_Click();

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class FormSlot<frmHRM>;
    frmHRM();
    void buildLayout();
    void Form_Load();
    void fillBrands();
    void emptyReadings();
    void resetChart();
    void showReadings(const QStringList& readings);
    double interval() const;

    frmExerciseLog* log_ = nullptr;  // the window whose workout this is
    endurance::HeartRateKey key_;
    QStringList readings_;
    bool unloading_ = false;
};
