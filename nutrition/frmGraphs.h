#pragma once
// "Nutrition Graphs": the signed-in athlete's daily totals of one or two
// nutrient columns over a range of days, one point per day on which anything
// was logged, as a line or a bar chart. The left button drags a zoom box,
// the right button returns to the full view, and while zoomed the two scroll
// bars pan the chart. It writes nothing.

#include "base/forms.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTimer;
namespace chart { class Chart; }
namespace edits { class DateEdit; }
namespace lists { class ComboBox; }

// Opens the graphs modally, on the nutrition log's day.
void ShowGraphs();

class frmGraphs : public Window<frmGraphs> {
    Q_OBJECT
public:
    edits::DateEdit* txtStartDate = nullptr;
    edits::DateEdit* txtEndDate = nullptr;
    lists::ComboBox* cbodisplay[2] = {};  // "Graph 1", "Graph 2"
    lists::ComboBox* cboStyle = nullptr;  // "Bar", "Line"
    QPushButton* cmdPrint = nullptr;
    QGroupBox* SSFrame1 = nullptr;
    QLabel* Label1 = nullptr;
    chart::Chart* Graph1 = nullptr;
    QScrollBar* HScroll = nullptr;
    QScrollBar* VScroll = nullptr;
    QTimer* Timer1 = nullptr;

    void Form_Load();
    void RefreshNutrientGraph();
    void Settitle();
    void SetupGraph();
    void SetupScrollBars();

    void cbodisplay_Click(int index);
    void txtDate_DateSelected();
    void cboStyle_Click();
    void cmdPrint_Click();
    void Graph1_MouseMove(const QPoint& pos);
    void Timer1_Timer();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class FormSlot<frmGraphs>;
    frmGraphs();

    QWidget* header_ = nullptr;  // the choices above the chart
};
