// The set grid of the strength log: adding exercises, inserting and removing
// sets, moving rows, and the buttons and keys that follow the grid.

#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "strengthlog_support.h"

#include <QLabel>
#include <QRadioButton>
#include <functional>

namespace {
const QDate Day(2026, 3, 10);

void pick(frmStrengthLog* f, const QString& exercise) {
    for (int i = 0; i < f->list1->listCount(); ++i)
        if (f->list1->list(i) == exercise) f->list1->setListIndex(i);
    ASSERT_EQ(f->list1->text(), exercise);
}

void clickRow(frmStrengthLog* f, int row) {
    f->SS1->setActiveCell(frmStrengthLog::ColSet, row);
    emit f->SS1->click(frmStrengthLog::ColSet, row);
}

// Types a character into the grid as a user does.
int typeIntoGrid(frmStrengthLog* f, char c) {
    int key = c;
    emit f->SS1->keyPress(key);
    return key;
}
}  // namespace

TEST_F(StrengthLogTest, PickerListsExercisesOrStretches) {
    openPlanner();
    pickDay(Day);
    addWorkout("Empty Day", [](frmStrengthLog* f) {
        EXPECT_EQ(f->SS1->maxRows(), 0);
        EXPECT_EQ(f->lblDesc->text(), "");
        ASSERT_EQ(f->list1->listCount(), 4);  // "Plank" has no type: in neither list
        EXPECT_EQ(f->list1->text(), "Bench Press");
        EXPECT_TRUE(f->cmdAdd->isEnabled());
        f->optExercise[1]->click();
        EXPECT_EQ(f->list1->listCount(), 1);
        EXPECT_EQ(f->list1->text(), "Hamstring Stretch");
        MainDb.exec("DELETE FROM strength_exercises WHERE \"Type\" = 'Stretch'");
        f->optExercise[1]->click();
        EXPECT_EQ(f->list1->listCount(), 0);
        EXPECT_FALSE(f->cmdAdd->isEnabled());
        f->cmdAdd_Click();  // nothing selected: nothing happens
        EXPECT_EQ(f->SS1->maxRows(), 0);
        // Empty grid: no move button.
        f->CheckMoveButtons();
        EXPECT_FALSE(f->cmdUp->isEnabled());
        EXPECT_FALSE(f->cmdDown->isEnabled());
        f->close();
    });
}

// A spare log reads the athlete's settings and the library while the program
// is idle; what either file holds when the log opens is what it shows.
TEST_F(StrengthLogTest, ASpareShowsWhatEitherFileHoldsWhenItOpens) {
    openPlanner();
    pickDay(Day);
    const struct {
        const char* written;
        std::function<void()> write;
        std::function<void(frmStrengthLog*)> check;
    } cases[] = {
        {"nothing", [] {},
         [](frmStrengthLog* f) {
             EXPECT_EQ(f->SS1->text(frmStrengthLog::ColWeight, grid::HeaderRow), "Weight(lbs)");
             EXPECT_EQ(f->list1->list(0), "Bench Press");
         }},
        {"the library", [this] { addCatalogue("Shoulders", "Arnold Press", "Free Weights"); },
         [](frmStrengthLog* f) {
             EXPECT_EQ(f->list1->list(0), "Arnold Press");
             EXPECT_EQ(f->list1->text(), "Arnold Press");
         }},
        {"the athlete's file",
         [this] {
             UserDb.exec("UPDATE User_Info SET Workout_In = 'kg' WHERE User_ID = ?", {userId});
             UserDb.exec("UPDATE Intensity SET \"Value\" = 9.5 WHERE User_ID = ? AND Intensity = 1", {userId});
         },
         [](frmStrengthLog* f) {
             EXPECT_EQ(f->SS1->text(frmStrengthLog::ColWeight, grid::HeaderRow), "Weight(kg)");
             EXPECT_EQ(f->cboIntensity->itemData(0), 9500);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        forms::keepSpares(true);
        forms::buildSpares();
        ASSERT_TRUE(FormSlot<frmStrengthLog>::hasSpare());
        c.write();
        addWorkout("Empty Day", [&c](frmStrengthLog* f) {
            EXPECT_FALSE(FormSlot<frmStrengthLog>::hasSpare());  // the spare was opened
            c.check(f);
            f->close();
        });
        forms::keepSpares(false);
    }
}

TEST_F(StrengthLogTest, AddingExercisesAppendsOrContinuesTheirSets) {
    openPlanner();
    pickDay(Day);
    addWorkout("Leg Day", [](frmStrengthLog* f) {
        // Rows: Squat 1, Squat 2, Bench Press 1.
        pick(f, "Squat");
        f->cmdAdd->click();
        EXPECT_EQ(column(f, frmStrengthLog::ColExercise),
                  (QStringList{"Squat", "Squat", "Squat", "Bench Press"}));
        EXPECT_EQ(f->SS1->text(frmStrengthLog::ColSet, 3), "3");
        EXPECT_EQ(f->SS1->text(frmStrengthLog::ColGroup, 3), "Legs");
        EXPECT_EQ(f->SS1->text(frmStrengthLog::ColIntensity, 3), "7");  // the block's last intensity
        EXPECT_EQ(f->SS1->text(frmStrengthLog::ColReps, 3), "");        // nothing else copied
        EXPECT_EQ(f->SS1->text(frmStrengthLog::ColGoal, 3), "");
        EXPECT_EQ(f->SS1->cellType(frmStrengthLog::ColReps, 3), grid::CellType::Integer);
        EXPECT_EQ(f->SS1->cellType(frmStrengthLog::ColWeight, 3), grid::CellType::Float);
        EXPECT_TRUE(ChangesPending);

        // A new exercise goes to the end with set 1 and its catalogue group,
        // the apostrophe included; a double click adds as Add does.
        pick(f, "Farmer's Walk");
        emit f->list1->dblClick();
        EXPECT_EQ(f->SS1->maxRows(), 5);
        EXPECT_EQ(f->SS1->text(frmStrengthLog::ColExercise, 5), "Farmer's Walk");
        EXPECT_EQ(f->SS1->text(frmStrengthLog::ColGroup, 5), "Back");
        EXPECT_EQ(f->SS1->text(frmStrengthLog::ColSet, 5), "1");
        EXPECT_EQ(f->SS1->cellType(frmStrengthLog::ColGroup, 5), grid::CellType::Static);

        // Add keeps counting past the Insert Set limit.
        f->SS1->setText(frmStrengthLog::ColSet, 5, "30");
        f->cmdAdd->click();
        EXPECT_EQ(f->SS1->text(frmStrengthLog::ColSet, 6), "31");
        f->close();
    });
}

TEST_F(StrengthLogTest, InsertAndRemoveSets) {
    openPlanner();
    pickDay(Day);
    addWorkout("Leg Day", [this](frmStrengthLog* f) {
        EXPECT_FALSE(f->cmdAddSet->isEnabled());
        // From the block's first row: a copy of its last row below it.
        clickRow(f, 1);
        EXPECT_TRUE(f->cmdAddSet->isEnabled());
        EXPECT_TRUE(f->cmdRemoveSet->isEnabled());
        EXPECT_FALSE(f->cmdUp->isEnabled());
        EXPECT_TRUE(f->cmdDown->isEnabled());
        f->cmdAddSet->click();
        EXPECT_EQ(column(f, frmStrengthLog::ColSet), (QStringList{"1", "2", "3", "1"}));
        EXPECT_EQ(f->SS1->text(frmStrengthLog::ColIntensity, 3), "7");
        EXPECT_EQ(f->SS1->activeRow(), 3);
        EXPECT_EQ(f->SS1->activeCol(), frmStrengthLog::ColSet);

        // "+" and "-" typed into the grid insert and remove, and never reach a cell.
        clickRow(f, 4);
        EXPECT_EQ(typeIntoGrid(f, '+'), 0);
        EXPECT_EQ(column(f, frmStrengthLog::ColExercise).count("Bench Press"), 2);
        EXPECT_EQ(f->SS1->text(frmStrengthLog::ColSet, 5), "2");
        EXPECT_EQ(typeIntoGrid(f, 'x'), 'x');
        clickRow(f, 2);
        EXPECT_EQ(typeIntoGrid(f, '-'), 0);  // the middle set of three
        EXPECT_EQ(column(f, frmStrengthLog::ColSet), (QStringList{"1", "3", "1", "2"}));
        EXPECT_EQ(f->SS1->activeRow(), 1);
        EXPECT_TRUE(ChangesPending);

        // The limit looks at the last set's number, not at the count of rows;
        // a Set text that is no number counts as its leading number.
        f->SS1->setText(frmStrengthLog::ColSet, 2, "30");
        clickRow(f, 1);
        responders.expectMessage("You can add a maximum of 30 sets to an exercise.");
        f->cmdAddSet->click();
        EXPECT_EQ(f->SS1->maxRows(), 4);
        f->SS1->setText(frmStrengthLog::ColSet, 2, "4th");
        f->cmdAddSet->click();
        EXPECT_EQ(f->SS1->text(frmStrengthLog::ColSet, 3), "5");

        // A row without an exercise gets no set.
        f->SS1->setText(frmStrengthLog::ColExercise, 5, "  ");
        clickRow(f, 5);
        f->cmdAddSet->click();
        EXPECT_EQ(f->SS1->maxRows(), 5);

        // The header row disables Insert and Remove.
        emit f->SS1->click(2, 0);
        EXPECT_FALSE(f->cmdAddSet->isEnabled());
        EXPECT_FALSE(f->cmdRemoveSet->isEnabled());
        f->close();
    });
}

// "+" and "-" insert and remove a set only while no cell is being typed in;
// typed into an open cell they are the athlete's text, and the rows stay.
TEST_F(StrengthLogTest, PlusAndMinusTypedIntoAnOpenCellAreText) {
    openPlanner();
    pickDay(Day);
    addShownWorkout("Leg Day", [this](frmStrengthLog* f) {
        const QStringList sets = column(f, frmStrengthLog::ColSet);
        auto typeInto = [&](int col, int row, const char* keys, Qt::Key end = Qt::Key_Return) {
            f->SS1->setActiveCell(col, row);
            f->SS1->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
            ASSERT_TRUE(f->SS1->isEditing());
            QTest::keyClicks(QApplication::focusWidget(), keys);
            EXPECT_TRUE(f->SS1->isEditing());
            EXPECT_EQ(column(f, frmStrengthLog::ColSet), sets);
            QTest::keyClick(QApplication::focusWidget(), end);
            QApplication::processEvents();
        };
        typeInto(frmStrengthLog::ColGoal, 1, "8-10");
        EXPECT_EQ(f->SS1->text(frmStrengthLog::ColGoal, 1), "8-10");
        typeInto(frmStrengthLog::ColNotes, 2, "+5 lbs");
        EXPECT_EQ(f->SS1->text(frmStrengthLog::ColNotes, 2), "+5 lbs");
        typeInto(frmStrengthLog::ColReps, 3, "-+", Qt::Key_Escape);  // no number a set can have: dropped
        EXPECT_FALSE(f->SS1->isEditing());

        // With no cell open the keys work the rows.
        f->SS1->setActiveCell(frmStrengthLog::ColSet, 1);
        QTest::keyClick(QApplication::focusWidget(), '+');
        EXPECT_EQ(f->SS1->maxRows(), sets.size() + 1);
        EXPECT_FALSE(f->SS1->isEditing());
        QTest::keyClick(QApplication::focusWidget(), '-');
        QTest::keyClick(QApplication::focusWidget(), '-');
        EXPECT_EQ(f->SS1->maxRows(), sets.size() - 1);
        EXPECT_FALSE(f->SS1->isEditing());
        f->close();
    });
}

TEST_F(StrengthLogTest, MovingRowsUpAndDown) {
    openPlanner();
    pickDay(Day);
    addWorkout("Empty Day", [this](frmStrengthLog* f) {
        for (const char* name : {"Bench Press", "Curl", "Farmer's Walk", "Squat"}) {
            pick(f, name);
            f->cmdAdd->click();
        }
        pick(f, "Squat");
        f->cmdAdd->click();
        f->SS1->setText(frmStrengthLog::ColNotes, 5, "last");
        const QStringList start = column(f, frmStrengthLog::ColExercise);

        // Rows 3 and 4 of five up: 1, 3, 4, 2, 5, all columns travelling.
        clickRow(f, 3);
        f->SS1->selectRows(3, 4);
        f->cmdUp->click();
        EXPECT_EQ(column(f, frmStrengthLog::ColExercise),
                  (QStringList{start[0], start[2], start[3], start[1], start[4]}));
        EXPECT_EQ(column(f, frmStrengthLog::ColGroup), (QStringList{"Chest", "Back", "Legs", "Arms", "Legs"}));
        EXPECT_EQ(f->SS1->selTop(), 2);
        EXPECT_EQ(f->SS1->selBottom(), 3);
        EXPECT_EQ(f->SS1->activeRow(), 2);

        // Down from row 4: the last row comes above it.
        clickRow(f, 4);
        f->SS1->selectRows(4, 4);
        f->cmdDown->click();
        EXPECT_EQ(f->SS1->text(frmStrengthLog::ColNotes, 4), "last");
        EXPECT_EQ(f->SS1->text(frmStrengthLog::ColExercise, 5), "Curl");
        EXPECT_EQ(f->SS1->activeRow(), 5);
        EXPECT_TRUE(f->cmdUp->isEnabled());
        EXPECT_FALSE(f->cmdDown->isEnabled());

        // Refusals leave the grid as it is, painting.
        const QStringList before = column(f, frmStrengthLog::ColExercise);
        clickRow(f, 2);
        f->SS1->selectRows(1, 2);
        responders.expectMessage("Can't move selected exercise(s) up.");
        f->cmdUp->click();
        clickRow(f, 4);
        f->SS1->selectRows(4, 5);
        responders.expectMessage("Can't move selected exercise(s) down.");
        f->cmdDown->click();
        EXPECT_EQ(column(f, frmStrengthLog::ColExercise), before);
        EXPECT_TRUE(f->SS1->redraw());

        // The move buttons follow the active row alone.
        clickRow(f, 3);
        EXPECT_TRUE(f->cmdUp->isEnabled());
        EXPECT_TRUE(f->cmdDown->isEnabled());
        f->close();
    });
}

TEST_F(StrengthLogTest, IntensitiesAndExerciseNamesInWordsShowWhole) {
    // A generated workout keeps its intensity in words; a catalogue may hold long names.
    const qint64 id = addTemplate("Full Body", "");
    const struct {
        const char* exercise;
        const char* intensity;
    } sets[] = {{"Squat", "Moderate"},
                {"Single-Arm Dumbbell Bulgarian Split Squat", "Very Hard"},
                {"Bench Press", "6"}};
    int set = 0;
    for (const auto& s : sets) addTemplateSet(id, "Legs", s.exercise, ++set, 8, 100, s.intensity);
    openPlanner();
    pickDay(Day);
    addWorkout("Full Body", [&sets](frmStrengthLog* f) {
        ASSERT_EQ(f->SS1->maxRows(), 3);
        // Text plus the cell's margins of three pixels a side (45 twips each).
        const auto fits = [f](int col, int row) {
            return f->SS1->colWidth(col) >= f->SS1->textWidth(f->SS1->text(col, row)) + 90;
        };
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(f->SS1->text(frmStrengthLog::ColIntensity, r), sets[r - 1].intensity);
            EXPECT_TRUE(fits(frmStrengthLog::ColIntensity, r)) << sets[r - 1].intensity;
            EXPECT_TRUE(fits(frmStrengthLog::ColExercise, r)) << sets[r - 1].exercise;
        }
        // Short texts keep the designed widths.
        const double exercise = f->SS1->colWidth(frmStrengthLog::ColExercise);
        f->SS1->setText(frmStrengthLog::ColExercise, 2, "Row");
        f->FormatData();
        EXPECT_EQ(f->SS1->colWidth(frmStrengthLog::ColExercise), exercise);  // never narrowed
        f->close();
    });
}
