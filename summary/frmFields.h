#pragma once
// "Set Fields": which columns the daily summary shows. Its lists hold the
// Summary grid's columns by group and the nutrients, each marked when shown;
// Select All, Deselect All and Invert change the marks of one list. Save
// writes every mark in one transaction (a failure keeps the old choices and
// the dialog open), lays the Summary and Nutrients grids out again, refills
// them and closes. Closing without Save changes nothing.

#include "base/forms.h"

#include <QDialog>

class QLabel;
class QPushButton;
namespace lists { class ListBox; }
namespace tabs { class TabStrip; }
namespace summary { class SummaryWindow; }

class frmFields : public Window<frmFields> {
    Q_OBJECT
public:
    // Opens the dialog modally over the summary window.
    static void showFor(summary::SummaryWindow& summary);

    QPushButton* cmdSave = nullptr;
    tabs::TabStrip* tabFields = nullptr;
    lists::ListBox* lstWellness = nullptr;
    lists::ListBox* lstNutrition = nullptr;
    lists::ListBox* lstExercise = nullptr;
    lists::ListBox* lstWorkout = nullptr;
    lists::ListBox* lstNutrients = nullptr;
    QLabel* Label[5] = {};
    QPushButton* cmdSelect[15] = {};

    void Form_Load();
    void cmdSelect_Click(int index);
    void cmdSave_Click();

private:
    friend class FormSlot<frmFields>;
    frmFields();
    summary::SummaryWindow* summary_ = nullptr;
};
