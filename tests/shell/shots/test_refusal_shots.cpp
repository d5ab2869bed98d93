// Pictures of the windows whose number boxes refuse a number past their
// range: each window after the refusal (the typed text selected in the box)
// beside the message it showed, and the print dialog's reversed range.

#include "base/globals.h"
#include "body/frmWeighIn.h"
#include "harness.h"
#include "meals/frmRecipe.h"
#include "meals/frmRecipeIngredient.h"
#include "meals/frmShop.h"
#include "nutrition/frmChangeAmt.h"
#include "planner/planner.h"
#include "platform/edits/dateedit.h"
#include "platform/edits/numberedit.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/tabs/tabstrip.h"
#include "profile/frmUserInfo.h"
#include "reports/frmPrint.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

// The box is left by Tab with `typed` in it; the window and the message it
// showed are pictured as `name`.
void refuseAndShoot(Responders& responders, edits::NumberEdit* box, const QString& typed, const QString& name) {
    // The over-range text goes in first, and the message expectation is queued before the Tab that
    // triggers the range check, so the refusal finds its answer waiting.
    typeInto(box, typed);
    responders.expectMessage(QStringLiteral("takes a number from"));
    QTest::keyClick(box, Qt::Key_Tab);
    // Events are processed twice before the check that the refused text is left selected.
    QApplication::processEvents();
    QApplication::processEvents();
    // The picture name is added to the failure output, so a failing window can be told apart.
    EXPECT_EQ(box->selectedText(), typed) << name.toStdString();
    saveShot(box->window(), name);
    // The responder answered the message without showing it. It is rebuilt from the recorded text,
    // with OkOnly | Information and the title "Message", to be pictured under name plus
    // "_message".
    const std::unique_ptr<QMessageBox> said =
        msg::makeMessageBox(responders.messages().back().text, msg::OkOnly | msg::Information, QStringLiteral("Message"));
    said->show();
    QApplication::processEvents();
    saveShot(said.get(), name + QStringLiteral("_message"));
}

}  // namespace

TEST_F(AppTest, RefusedNumberPictures) {
    // The athlete gets in-range measurements in lbs, so each window opens with valid values and
    // only the typed number is refused.
    const qint64 id = addAthlete("Pat Lee", "F");
    UserDb.exec("UPDATE User_Info SET age = 34, Height = 66, personal_measurements = 'lbs', CurrentWeight = 150, "
                "TargetWeight = 140, Current_Condition = 'Good' WHERE User_ID = ?",
                {id});
    // The lambda inserts a Lunch meal and returns its new row id. The nutrition row uses it as
    // Meal_ID, and frmChangeAmt receives it through PassedMealID.
    const qint64 meal = [&] {
        UserDb.exec("INSERT INTO setup_meals (User_ID, meal, Show, \"Position\") VALUES (?, 'Lunch', -1, 1)", {id});
        return UserDb.lastInsertId();
    }();
    UserDb.exec("INSERT INTO daily_nutrition (User_ID, \"Date\", Meal_ID, \"Type\", Food_ID, Name, amount, Measure, "
                "calories) VALUES (?, '2026-03-10', ?, '', 5, 'Juice', 1, 'cup', 110)",
                {QString::number(id), meal});
    signIn(id);
    frmMain::instance()->show();
    SetSelectedDay(QDate(2026, 3, 10));

    frmWeighIn* weighIn = frmWeighIn::instance();
    weighIn->show();
    // The picture name calls this txtData entry the weight box.
    refuseAndShoot(responders, weighIn->txtData[14], "1500", "refused_weighin_weight");
    weighIn->close();

    frmUserInfo* info = frmUserInfo::instance();
    info->show();
    refuseAndShoot(responders, info->txtWeight2, "99999999", "refused_athlete_information_weight");
    // An in-range weight is put back, so the later Save is refused on BMI and not on weight.
    info->txtWeight2->setValue(150);
    // txtBMI is on tab 2. Its refusal comes from Save, not from leaving the box, so refuseAndShoot
    // is not used and no message picture is taken.
    info->SSActiveTabs1->setSelectedTab(2);
    typeInto(info->txtBMI, "300");
    responders.expectMessage("BMI takes a number from 0 to 250.");
    info->cmdSave->click();
    QApplication::processEvents();
    saveShot(info, "refused_athlete_information_bmi");
    info->close();

    // The Passed* globals point frmChangeAmt at the inserted juice row: tab-separated text, food
    // id 5, the lunch meal's id and the same day.
    PassedText = "5\tJuice\t1 cup\t110";
    PassedFoodID = "5";
    PassedMealID = QString::number(meal);
    PassedDate = "3/10/2026";
    // The handler runs while showModal blocks. Returning Rejected ends the dialog without a
    // change.
    responders.expectModal("frmChangeAmt", [this](QDialog* d) {
        auto* c = static_cast<frmChangeAmt*>(d);
        refuseAndShoot(responders, c->txtAmt, "100001", "refused_change_amount");
        c->close();
        return int(QDialog::Rejected);
    });
    frmChangeAmt::showModal();

    frmRecipe* book = frmRecipe::instance();
    SelectListItem(book->cboRecipe, QStringLiteral("Overnight Oats"));
    // The first ingredient is selected so that cmdEdit opens frmRecipeIngredient for it.
    book->list1->setListIndex(0);
    responders.expectModal("frmRecipeIngredient", [this](QDialog* d) {
        auto* e = static_cast<frmRecipeIngredient*>(d);
        refuseAndShoot(responders, e->txtAmount, "999999999999", "refused_ingredient_amount");
        e->close();
        return int(QDialog::Rejected);
    });
    book->cmdEdit->click();
    book->close();

    responders.expectModal("frmShop", [this](QDialog* d) {
        auto* f = static_cast<frmShop*>(d);
        // A name is typed first, so the price box is the one refused.
        typeInto(f->txtName, "Saffron");
        refuseAndShoot(responders, f->txtPrice, "99999999999", "refused_shopping_price");
        f->close();
        return int(QDialog::Accepted);
    });
    ShowShoppingList();

    responders.expectModal("frmPrint", [this](QDialog* d) {
        auto* p = static_cast<frmPrint*>(d);
        // The end date is set one day before the start date, so Command1 shows the range message.
        p->txtEndDate->setValue(p->txtStartDate->value().addDays(-1));
        responders.expectMessage("Please select an end date after the start date");
        p->Command1->click();
        QApplication::processEvents();
        saveShot(p, "refused_print_range");
        const std::unique_ptr<QMessageBox> said =
            msg::makeMessageBox(responders.messages().back().text, msg::OkOnly | msg::Information, QString());
        said->show();
        QApplication::processEvents();
        saveShot(said.get(), "refused_print_range_message");
        p->close();
        return int(QDialog::Rejected);
    });
    ShowNutritionPrint(QDate(2026, 3, 10));
}
