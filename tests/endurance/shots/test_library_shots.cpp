// Pictures of the exercise and sport library and of the selection lists.

#include "base/globals.h"
#include "endurance/frmExerciseForms.h"
#include "endurance/frmSelections.h"
#include "harness.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QRadioButton>

// Takes two screenshots of the exercise library and one of the selection lists. Before that, it
// writes a history text and a six-field Running template into the main database. The library is
// first shown with Running selected and then switched by its second option to the new-sport view.
// The selections window is then shown on its Weather list.
TEST_F(AppTest, ExerciseLibraryPictures) {
    MainDb.exec("UPDATE endurance_exercises SET History = 'Club runs on Tuesdays and Thursdays since the spring.' "
                "WHERE exercise = 'Running'");
    // An empty string in a row becomes NULL for Value and Formula, so Pace carries only the
    // formula =D4/C3 and most of the other fields carry only a value.
    const char* rows[][4] = {{"Weather", "Sunny", "", ""},   {"Terrain", "Rolling", "", ""},
                             {"Distance", "12.5", "", "km"}, {"Time", "65", "", "min"},
                             {"Pace", "", "=D4/C3", "min/km"}, {"Shoes", "Trail runners", "", ""}};
    int order = 0;
    // order is pre-incremented, so worder runs from 1 to 6 in the order of the array.
    for (const auto& r : rows)
        MainDb.exec("INSERT INTO endurance_templates (Category, Name, field_name, \"Value\", Formula, Units, worder) "
                    "VALUES ('Training', 'Running', ?, ?, ?, ?, ?)",
                    {r[0], *r[1] ? QVariant(r[1]) : QVariant(), *r[2] ? QVariant(r[2]) : QVariant(), r[3], ++order});
    frmMain::instance()->show();
    frmExerciseForms* f = frmExerciseForms::instance();
    f->show();
    // Running is found by its text. If it were absent, nothing would be selected and the picture
    // would show no template.
    for (int i = 0; i < f->lstEndurance->listCount(); ++i)
        if (f->lstEndurance->list(i) == "Running") f->lstEndurance->setListIndex(i);
    QApplication::processEvents();
    saveShot(f, "exerciselibrary_training");

    // The second option button switches the form to entering a new sport.
    f->optendurance[1]->click();
    QApplication::processEvents();
    saveShot(f, "exerciselibrary_new_sport");
    f->close();

    frmSelections* s = frmSelections::instance();
    s->show();
    SelectListItem(s->cboSelect, "Weather");
    QApplication::processEvents();
    saveShot(s, "selections_weather");
    EXPECT_TRUE(s->isVisible());
}
