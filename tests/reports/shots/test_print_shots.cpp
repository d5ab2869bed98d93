// Pictures of the nutrition print dialog (as shown, and opened up to show the
// nutrient picker below it) and of both nutrition reports in the page viewer.

#include "base/frmWebView.h"
#include "base/globals.h"
#include "harness.h"
#include "nutrition/nutritiondata.h"
#include "planner/planner.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "reports/frmPrint.h"
#include "reports/nutritionreports.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>

// Three meals are set up for the athlete, and the same six library foods are logged into them on
// each of three days from 10 March.
TEST_F(AppTest, NutritionPrintPictures) {
    const qint64 id = addAthlete("Pat Lee", "F");
    const QString user = QString::number(id);
    std::map<QString, qint64> meals;
    for (const char* name : {"Breakfast", "Lunch", "Supper"}) {
        // Position follows insertion order because meals.size() is read before the new entry is
        // added: Breakfast gets 1, Lunch 2 and Supper 3.
        UserDb.exec("INSERT INTO setup_meals (User_ID, meal, Show, \"Position\") VALUES (?, ?, -1, ?)",
                    {id, name, int(meals.size()) + 1});
        meals[name] = UserDb.lastInsertId();
    }
    const char* foods[][2] = {{"Breakfast", "Oats, rolled, dry"}, {"Breakfast", "Milk, 2% fat"},
                              {"Lunch", "Chicken breast, meat only, roasted"}, {"Lunch", "Rice, white, long-grain, cooked"},
                              {"Supper", "Salmon, Atlantic, farmed, cooked"}, {"Supper", "Potato, baked, flesh and skin"}};
    for (int day = 0; day < 3; ++day)
        for (const auto& [meal, name] : foods) {
            // A name with no library match yields no row, and the assertion then fails with that
            // food's name.
            const qint64 food = MainDb.scalar("SELECT Food_ID FROM foods WHERE Name = ?", {QString(name)}).toLongLong();
            const std::optional<nutrition::FoodRow> row = nutrition::loadLibraryFood(MainDb, food);
            ASSERT_TRUE(row) << name;
            nutrition::logLibraryFood(UserDb, user, QDate(2026, 3, 10 + day).toString(Qt::ISODate), meals[meal], *row);
        }
    signIn(id);
    frmMain::instance()->show();
    SetSelectedDay(QDate(2026, 3, 10));

    responders.expectModal("frmPrint", [this](QDialog* d) {
        auto* p = static_cast<frmPrint*>(d);
        QApplication::processEvents();
        saveShot(p, "print_dialog");
        const QSize shown = p->size();
        // For the second shot the dialog's height is fixed to 10 pixels below Frame10's bottom
        // edge, which opens it up to show the nutrient picker, and index 2 is selected in that
        // list.
        p->setFixedSize(shown.width(), p->Frame10->geometry().bottom() + 10);
        p->lstNutrients->setListIndex(2);
        QApplication::processEvents();
        saveShot(p, "print_dialog_nutrients");
        // The size from the first shot is restored before the reports are printed.
        p->setFixedSize(shown);
        // The viewer's responder is registered before Command1 is clicked, because the click opens
        // the viewer modally and the responder pictures and closes it.
        for (const char* page : {"report_daily_foods", "report_daily_totals"}) {
            responders.expectModal("frmWebView", [page](QDialog* v) {
                v->resize(760, 560);
                QApplication::processEvents();
                saveShot(v, page);
                v->close();
                return int(QDialog::Rejected);
            });
            // Combo1 is left as it opened for the daily foods report and set to index 1 only for
            // the totals report.
            if (QString(page) == "report_daily_totals") p->Combo1->setListIndex(1);
            p->Command1->click();
        }
        p->close();
        return int(QDialog::Rejected);
    });
    ShowNutritionPrint(QDate(2026, 3, 10));
}
