// The weigh-in window driven through its controls: loading a date, saving,
// deleting, the latest weigh-in, the calculators, the photo, the calorie
// target on closing, the History chart and the page.

#include "base/forms.h"
#include "base/globals.h"
#include "body/frmWeighIn.h"
#include "harness.h"
#include "planner/activitywindows.h"
#include "planner/planner.h"
#include "platform/chart/chart.h"
#include "platform/edits/dateedit.h"
#include "platform/edits/maskededit.h"
#include "platform/edits/numberedit.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/tabs/tabstrip.h"
#include "platform/text/numtext.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

class WeighInWindow : public AppTest {
protected:
    // A "lbs" athlete, 70 in. tall, 35 years, lean mass 150, goal 170 lbs.
    qint64 athlete(const QString& unit = QStringLiteral("lbs"), const QString& sex = QStringLiteral("M")) {
        const qint64 id = addAthlete(QStringLiteral("Sam Reed"), sex);
        UserDb.exec("UPDATE User_Info SET personal_measurements = ?, Height = 70, age = 35, IdealWeight = 150, "
                    "TargetWeight = 170, TargetBodyFat = 15, Current_Condition = 'Good', DietCalsPerDay = 500 "
                    "WHERE User_ID = ?",
                    {unit, id});
        signIn(id);
        return id;
    }
    frmWeighIn* open(const QDate& day) {
        SetSelectedDay(day);
        frmWeighIn* w = frmWeighIn::instance();
        w->show();
        return w;
    }
    void save(frmWeighIn* w) {
        responders.expectMessage("Weigh In Saved.");
        w->cmdSave->click();
    }
    int rows(const QString& sql) { return UserDb.scalar(sql).toInt(); }
};

TEST_F(WeighInWindow, OpensOnThePlannersDayWithTheProfilesValues) {
    athlete();
    frmWeighIn* w = open(QDate(2025, 3, 1));
    EXPECT_EQ(w->windowTitle(), "Weigh In");
    EXPECT_EQ(w->cboDate->value(), QDate(2025, 3, 1));
    EXPECT_EQ(w->GetLocalDate(), "2025-03-01");
    EXPECT_EQ(w->txtData[0]->value(), 0);
    EXPECT_EQ(w->txtData[14]->value(), 0);
    EXPECT_EQ(w->txtBMR->text(), "0000");
    EXPECT_EQ(w->txtHeight->value(), 70);
    EXPECT_EQ(w->cboCondition->text(), "Good");
    EXPECT_EQ(w->txtGoal[14]->value(), 170);
    EXPECT_EQ(w->txtGoal[15]->value(), 15);
    EXPECT_FALSE(w->cmdSave->isEnabled());
    EXPECT_FALSE(w->cmdDelete->isEnabled());
    EXPECT_EQ(w->lstWeighIns->listCount(), 0);
    EXPECT_EQ(w->lblWeight->text(), "lbs");
    EXPECT_EQ(w->lblMeasure[0]->text(), "in.");
    EXPECT_EQ(w->Label2_2->text(), "Measurements - inches");
    EXPECT_EQ(w->cboCondition->listCount(), 7);
    w->SSActiveTabs1->setSelectedTab(3);  // History: its controls come with its first selection
    EXPECT_EQ(w->cboGraph->listCount(), 17);
    EXPECT_EQ(w->cboGraph->list(16), "Calf_Right");
}

TEST_F(WeighInWindow, UnitsFollowTheProfile) {
    struct Case {
        const char* unit;  // nullptr: no profile row
        const char* weight;
        const char* girth;
        const char* skinfold;
        const char* heading;
    } cases[] = {
        {"kg", "kg", "cm", "mm", "Measurements - centimeters"},
        {"", "kg", "cm", "mm", "Measurements - centimeters"},
        {nullptr, "lbs", "in.", "in.", "Measurements"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit ? c.unit : "no profile");
        if (c.unit) {
            athlete(QString::fromLatin1(c.unit));
        } else {
            CurrentUserID = QStringLiteral("999");
        }
        frmWeighIn* w = open(QDate(2025, 3, 1));
        EXPECT_EQ(w->lblWeight->text(), c.weight);
        EXPECT_EQ(w->lblMeasure[0]->text(), c.girth);
        EXPECT_EQ(w->lblMeasure[9]->text(), c.girth);
        EXPECT_EQ(w->lblMeasure[17]->text(), c.girth);
        EXPECT_EQ(w->lblMeasure[10]->text(), c.skinfold);
        EXPECT_EQ(w->Label2_2->text(), c.heading);
        w->close();
    }
}

TEST_F(WeighInWindow, WeighInsOnThreeDaysSavedEditedAndListed) {
    const qint64 id = athlete();
    const QString user = QString::number(id);
    frmWeighIn* w = open(QDate(2025, 3, 1));
    const double weights[] = {182.5, 181.25, 180};
    const QDate days[] = {QDate(2025, 3, 1), QDate(2025, 3, 2), QDate(2025, 3, 20)};
    for (int i = 0; i < 3; ++i) {
        w->cboDate->setValue(days[i]);
        w->txtData[14]->setText(QString::number(weights[i]));
        w->txtData[4]->setText(QString::number(34 - i));  // waist
        w->txtData[16]->setText("12.5");                  // chest skinfold
        w->txtGoal[4]->setText("32");
        EXPECT_TRUE(w->cmdSave->isEnabled());
        save(w);
        EXPECT_FALSE(w->cmdSave->isEnabled());
        EXPECT_TRUE(w->cmdDelete->isEnabled());
        // A new date reloads the list (newest first) and selects the saved date.
        EXPECT_EQ(w->lstWeighIns->list(w->lstWeighIns->listIndex()), txt::isoDate(days[i]));
    }
    EXPECT_EQ(w->lstWeighIns->listCount(), 3);
    EXPECT_EQ(w->lstWeighIns->list(0), "2025-03-20");
    EXPECT_EQ(w->lstWeighIns->list(2), "2025-03-01");
    EXPECT_EQ(rows("SELECT count(*) FROM WeighIn"), 3);
    EXPECT_EQ(rows("SELECT count(*) FROM WeighIn_Goals"), 1);
    EXPECT_EQ(UserDb.scalar("SELECT Waist FROM WeighIn_Goals").toDouble(), 32);
    EXPECT_EQ(UserDb.scalar("SELECT weight FROM WeighIn_Goals").toDouble(), 170);  // the profile's goal

    // Editing a saved date changes its row and leaves the list alone.
    w->lstWeighIns->setListIndex(1);
    EXPECT_EQ(w->cboDate->value(), QDate(2025, 3, 2));
    EXPECT_EQ(w->txtData[14]->value(), 181.25);
    EXPECT_EQ(w->txtData[16]->value(), 12.5);
    w->txtData[14]->setText("181");
    save(w);
    EXPECT_EQ(rows("SELECT count(*) FROM WeighIn"), 3);
    EXPECT_EQ(UserDb.scalar("SELECT weight FROM WeighIn WHERE \"Date\" = '2025-03-02'").toDouble(), 181);
    EXPECT_EQ(UserDb.scalar("SELECT User_ID FROM WeighIn WHERE \"Date\" = '2025-03-02'").toString(), user);
    EXPECT_EQ(w->lstWeighIns->listCount(), 3);

    // Picking a date in the box selects its entry; a date without one selects none.
    w->cboDate->setValue(QDate(2025, 3, 20));
    emit w->cboDate->dateSelected(QDate(2025, 3, 20));
    EXPECT_EQ(w->lstWeighIns->listIndex(), 0);
    w->cboDate->setValue(QDate(2025, 3, 21));
    emit w->cboDate->dateSelected(QDate(2025, 3, 21));
    EXPECT_EQ(w->lstWeighIns->listIndex(), -1);
}

TEST_F(WeighInWindow, ANewDateStartsEmpty) {
    const qint64 id = athlete();
    body::WeighInEntry e;
    e.weight = 180;
    e.height = 71;
    e.vo2 = 45;
    e.skinfolds[0] = 12;
    e.girths[0] = 16;
    e.bmrText = "2075";
    e.photo = file("WeighIn.jpg");
    e.bodyFatMethod = "Calipers";
    body::saveWeighIn(UserDb, QString::number(id), QDate(2025, 3, 1), e, {});
    UserDb.exec("UPDATE WeighIn SET Neck = 0, Height = 0");  // a girth and a height stored as 0
    frmWeighIn* w = open(QDate(2025, 3, 1));
    EXPECT_EQ(w->txtHeight->value(), 70);  // 0 stored: the profile's height
    EXPECT_EQ(w->txtVo2->value(), 45);
    EXPECT_EQ(w->txtBMR->text(), "2075");
    EXPECT_EQ(w->txtPhoto->text(), file("WeighIn.jpg"));
    EXPECT_FALSE(w->Picture1->pixmap().isNull());

    w->cboDate->setValue(QDate(2025, 3, 2));
    EXPECT_EQ(w->txtData[14]->value(), 0);
    EXPECT_EQ(w->txtData[16]->value(), 0);
    EXPECT_EQ(w->txtVo2->value(), 0);
    EXPECT_EQ(w->txtHeight->value(), 70);
    EXPECT_EQ(w->txtPhoto->text(), "");
    EXPECT_TRUE(w->Picture1->pixmap().isNull());
    EXPECT_EQ(w->txtBFMeasure->text(), "");
    EXPECT_EQ(w->cboCondition->text(), "Good");  // the profile's condition

    // The latest weigh-in stands under the date shown; a girth stored as 0 keeps its box.
    w->txtData[0]->setText("15");
    w->cmdLastWeighIn->click();
    EXPECT_EQ(w->cboDate->value(), QDate(2025, 3, 2));
    EXPECT_EQ(w->txtData[14]->value(), 180);
    EXPECT_EQ(w->txtData[0]->value(), 15);
    EXPECT_TRUE(w->cmdSave->isEnabled());
    EXPECT_FALSE(w->cmdDelete->isEnabled());  // nothing stored for this date yet
    save(w);
    EXPECT_EQ(UserDb.scalar("SELECT weight FROM WeighIn WHERE \"Date\" = '2025-03-02'").toDouble(), 180);
    EXPECT_TRUE(w->cmdDelete->isEnabled());
}

TEST_F(WeighInWindow, DeleteTakesTheShownDateAndNeverTheLast) {
    const qint64 id = athlete();
    for (int d : {1, 2}) {
        body::WeighInEntry e;
        e.weight = 180 + d;
        body::saveWeighIn(UserDb, QString::number(id), QDate(2025, 3, d), e, {});
    }
    frmWeighIn* w = open(QDate(2025, 3, 3));
    EXPECT_FALSE(w->cmdDelete->isEnabled());  // no weigh-in on this date

    w->lstWeighIns->setListIndex(0);  // 2 March
    responders.expectMessage("Delete this Weigh In?", msg::No);
    w->cmdDelete->click();
    EXPECT_EQ(rows("SELECT count(*) FROM WeighIn"), 2);

    responders.expectMessage("Delete this Weigh In?", msg::Yes);
    w->cmdDelete->click();
    EXPECT_EQ(rows("SELECT count(*) FROM WeighIn WHERE \"Date\" = '2025-03-02'"), 0);
    EXPECT_EQ(w->lstWeighIns->listCount(), 1);
    EXPECT_EQ(w->lstWeighIns->list(0), "2025-03-01");
    EXPECT_EQ(w->txtData[14]->value(), 0);
    EXPECT_FALSE(w->cmdDelete->isEnabled());
    EXPECT_EQ(rows("SELECT count(*) FROM WeighIn_Goals"), 1);

    // The last weigh-in stays.
    w->lstWeighIns->setListIndex(0);
    responders.expectMessage("The Verbeno must have at least one weight in saved.");
    w->cmdDelete->click();
    EXPECT_EQ(rows("SELECT count(*) FROM WeighIn"), 1);
}

// A spare window lists the dates ahead: opened, it lists them as they stand,
// whatever changed the weigh-ins in between.
TEST_F(WeighInWindow, ASpareListsTheDatesAsTheyStandWhenOpened) {
    const QString user = QString::number(athlete());
    const auto add = [&](int day) { body::saveWeighIn(UserDb, user, QDate(2025, 3, day), body::WeighInEntry{}, {}); };
    const auto reopen = [&](const QDate& day) {
        forms::buildSpares();  // what an idle moment does
        EXPECT_TRUE(FormSlot<frmWeighIn>::hasSpare());
        return open(day);
    };
    const auto listed = [](frmWeighIn* w) {
        QStringList dates;
        for (int i = 0; i < w->lstWeighIns->listCount(); ++i) dates << w->lstWeighIns->list(i);
        return dates;
    };
    forms::keepSpares(true);
    add(1);
    add(2);

    // Unchanged since the spare was built.
    frmWeighIn* w = reopen(QDate(2025, 3, 1));
    EXPECT_EQ(listed(w), QStringList({"2025-03-02", "2025-03-01"}));
    emit w->cboDate->dateSelected(QDate(2025, 3, 1));
    EXPECT_EQ(w->lstWeighIns->listIndex(), 1);
    w->close();

    // Added elsewhere (as a new profile does) after the spare was built.
    forms::buildSpares();
    add(3);
    w = open(QDate(2025, 3, 3));
    EXPECT_EQ(listed(w), QStringList({"2025-03-03", "2025-03-02", "2025-03-01"}));

    // Saved and deleted in the window after the next spare was built: the
    // list follows, and so does the one the spare shows at the next opening.
    forms::buildSpares();
    w->cboDate->setValue(QDate(2025, 3, 4));
    w->txtData[14]->setText("180");
    save(w);
    w->lstWeighIns->setListIndex(3);  // 1 March
    responders.expectMessage("Delete this Weigh In?", msg::Yes);
    w->cmdDelete->click();
    EXPECT_EQ(listed(w), QStringList({"2025-03-04", "2025-03-03", "2025-03-02"}));
    w->close();
    w = open(QDate(2025, 3, 4));
    EXPECT_EQ(listed(w), QStringList({"2025-03-04", "2025-03-03", "2025-03-02"}));
    emit w->cboDate->dateSelected(QDate(2025, 3, 4));
    EXPECT_EQ(w->lstWeighIns->listIndex(), 0);
    w->close();
    forms::keepSpares(false);
}

// A spare reads the profile and goals ahead too: opened, it shows them as
// they stand, whatever changed them in between.
TEST_F(WeighInWindow, ASpareShowsTheProfileAndGoalsAsTheyStandWhenOpened) {
    const qint64 id = athlete();
    forms::keepSpares(true);

    forms::buildSpares();  // unchanged since
    frmWeighIn* w = open(QDate(2025, 3, 1));
    EXPECT_EQ(w->lblWeight->text(), "lbs");
    EXPECT_EQ(w->txtGoal[14]->value(), 170);
    EXPECT_EQ(w->txtGoal[0]->value(), 0);
    w->close();

    forms::buildSpares();  // then the units and goals change, as the profile window saves them
    ASSERT_TRUE(FormSlot<frmWeighIn>::hasSpare());
    UserDb.exec("UPDATE User_Info SET personal_measurements = 'kg', TargetWeight = 80 WHERE User_ID = ?", {id});
    UserDb.exec("INSERT INTO WeighIn_Goals (User_ID, Neck) VALUES (?, 38)", {QString::number(id)});
    w = open(QDate(2025, 3, 1));
    EXPECT_FALSE(w->profile().pounds);
    EXPECT_EQ(w->lblWeight->text(), "kg");
    EXPECT_EQ(w->lblMeasure[0]->text(), "cm");
    EXPECT_EQ(w->txtGoal[14]->value(), 80);
    EXPECT_EQ(w->txtGoal[0]->value(), 38);
    w->close();
    forms::keepSpares(false);
}

TEST_F(WeighInWindow, CalculatorsWriteIntoTheirBoxes) {
    athlete(QStringLiteral("lbs"), QStringLiteral("F"));
    frmWeighIn* w = open(QDate(2025, 3, 1));
    // Without a weight nothing changes.
    w->calcbmi->click();
    w->Command2->click();
    w->command3->click();
    EXPECT_EQ(w->txtBMI->value(), 0);
    EXPECT_EQ(w->txtBMR->text(), "0000");
    EXPECT_FALSE(w->cmdSave->isEnabled());

    w->txtData[14]->setText("180");
    w->txtHeight->setText("75");  // the window's height is not the profile's
    w->cboCondition->setListIndex(0);  // Sedentary
    w->calcbmi->click();
    EXPECT_EQ(w->txtBMI->value(), 25.824);
    w->Command2->click();
    EXPECT_EQ(w->txtBMR->text(), "1598");  // (180 x 11 x 0.98 - 4.7 x 35) x 0.9
    w->command3->click();
    EXPECT_EQ(w->txtData[15]->value(), 16.67);
    EXPECT_TRUE(w->cmdSave->isEnabled());
    save(w);
    const db::Rows r = UserDb.select("SELECT BMI, BMR, BodyFat, Condition FROM WeighIn");
    EXPECT_EQ(r.first().number(0), 25.824);
    EXPECT_EQ(r.first().integer(1), 1598);
    EXPECT_EQ(r.first().number(2), 16.67);
    EXPECT_EQ(r.first().text(3), "Sedentary");
}

TEST_F(WeighInWindow, ClosingSetsTheCalorieTarget) {
    const qint64 id = athlete();
    UserDb.exec("UPDATE User_Info SET TargetCals = 1234 WHERE User_ID = ?", {id});
    open(QDate(2025, 3, 1))->close();
    EXPECT_EQ(UserDb.scalar("SELECT TargetCals FROM User_Info").toInt(), 1234);  // no weigh-in: unchanged

    frmWeighIn* w = open(QDate(2025, 3, 1));
    w->txtData[14]->setText("180");
    w->Command2->click();  // a man of 180 lbs, 35 years, "Good": 2100
    save(w);
    w->close();
    EXPECT_FALSE(frmWeighIn::isLoaded());
    EXPECT_EQ(UserDb.scalar("SELECT TargetCals FROM User_Info").toInt(), 2100 - 500);
}

TEST_F(WeighInWindow, PhotoPickedAndRemoved) {
    athlete();
    frmWeighIn* w = open(QDate(2025, 3, 1));
    responders.expectFile(QString());  // cancelled
    w->Command1->click();
    EXPECT_EQ(w->txtPhoto->text(), "");
    EXPECT_FALSE(w->cmdSave->isEnabled());

    responders.expectFile(file("WeighIn.jpg"));
    w->Command1->click();
    EXPECT_EQ(w->txtPhoto->text(), file("WeighIn.jpg"));
    EXPECT_FALSE(w->Picture1->pixmap().isNull());
    EXPECT_TRUE(w->cmdSave->isEnabled());
    save(w);
    EXPECT_EQ(UserDb.scalar("SELECT Photo FROM WeighIn").toString(), file("WeighIn.jpg"));

    w->SSCommand1->click();
    EXPECT_EQ(w->txtPhoto->text(), "");
    EXPECT_TRUE(w->Picture1->pixmap().isNull());
    EXPECT_TRUE(w->cmdSave->isEnabled());
}

TEST_F(WeighInWindow, HistoryChartsOneMeasureOverTheWeighIns) {
    const qint64 id = athlete(QStringLiteral("kg"));
    const QString user = QString::number(id);
    frmWeighIn* w = open(QDate(2025, 3, 20));
    // No weigh-ins: the History tab changes nothing.
    w->SSActiveTabs1->setSelectedTab(3);
    EXPECT_EQ(w->cboGraph->listIndex(), -1);
    EXPECT_EQ(w->Graph1->pointCount(1), 0);
    w->close();

    const struct {
        int day;
        double weight, neck;
    } data[] = {{1, 80.2, 38}, {2, 80.5, 38.5}, {20, 79.4, 37.5}};
    for (const auto& d : data) {
        body::WeighInEntry e;
        e.weight = d.weight;
        e.girths[0] = d.neck;
        body::saveWeighIn(UserDb, user, QDate(2025, 3, d.day), e, {});
    }
    w = open(QDate(2025, 3, 20));
    w->SSActiveTabs1->setSelectedTab(3);
    QApplication::processEvents();
    EXPECT_EQ(w->txtStartDate->value(), QDate(2025, 3, 1));
    EXPECT_EQ(w->txtEndDate->value(), QDate(2025, 3, 20));
    EXPECT_EQ(w->cboGraph->listIndex(), 0);
    chart::Chart* g = w->Graph1;
    EXPECT_EQ(g->title(), "Weight - kg");
    ASSERT_EQ(g->pointCount(1), 3);
    EXPECT_EQ(g->value(1, 3), 79.4);
    EXPECT_EQ(g->pointLabels(), QStringList({"3/1/2025", "3/2/2025", "3/20/2025"}));
    EXPECT_EQ(g->axisMax(chart::Axis::X), 4);
    EXPECT_EQ(g->axisMax(chart::Axis::Y), 81);  // 80.5 stays on the plot

    w->cboGraph->setListIndex(3);
    EXPECT_EQ(g->title(), "Neck - cm");
    EXPECT_EQ(g->axisMax(chart::Axis::Y), 39);

    // A range without weigh-ins keeps the axis ends.
    w->txtStartDate->setValue(QDate(2025, 3, 3));
    w->txtEndDate->setValue(QDate(2025, 3, 19));
    emit w->txtEndDate->dateSelected(QDate(2025, 3, 19));
    EXPECT_EQ(g->pointCount(1), 0);
    EXPECT_TRUE(g->pointLabels().isEmpty());
    EXPECT_EQ(g->title(), "Neck - cm");
    EXPECT_EQ(g->axisMax(chart::Axis::X), 4);
    EXPECT_FALSE(g->isBatched());
    EXPECT_EQ(g->shownNote(), "No entries between 3/3/2025 and 3/19/2025");

    // The tip: a point under the pointer shows its value for two seconds.
    w->SSActiveTabs1->setSelectedTab(3);  // back to the whole span and the weight
    QApplication::processEvents();
    const QPoint onPoint = g->pointPosition(1, 3).toPoint();
    emit g->mouseMoved(onPoint + QPoint(30, 30));
    EXPECT_EQ(g->label("OnBar")->text(), "");
    EXPECT_FALSE(w->Timer2->isActive());
    emit g->mouseMoved(onPoint);
    EXPECT_EQ(g->label("OnBar")->text(), "79.4");
    EXPECT_EQ(g->label("OnBar")->point(), 3);
    EXPECT_TRUE(w->Timer2->isActive());
    EXPECT_EQ(w->Timer2->interval(), 2000);
    w->Timer2_Timer();
    EXPECT_EQ(g->label("OnBar")->text(), "");
    EXPECT_FALSE(w->Timer2->isActive());

    // Print Graph prints on the current printer without asking.
    printInto(file("chart.pdf"));
    w->cmdPrintGraph->click();
    EXPECT_GT(QFileInfo(file("chart.pdf")).size(), 0);
    // A printer that cannot take the chart is said.
    clickWithFailingPrinter(w->cmdPrintGraph);
}

TEST_F(WeighInWindow, PrintShowsTheStoredWeighInOfTheShownDate) {
    const qint64 id = athlete();
    body::WeighInEntry e;
    e.weight = 180;
    e.bmrText = "2099";
    body::saveWeighIn(UserDb, QString::number(id), QDate(2025, 3, 1), e, {});
    frmWeighIn* w = open(QDate(2025, 3, 5));
    w->lstWeighIns->setListIndex(0);
    w->txtData[14]->setText("175");  // not saved: the page shows what is stored
    bool hidden = false;
    responders.expectModal("frmWebView", [&](QDialog* d) {
        hidden = ModalCall;
        d->close();
        return int(QDialog::Accepted);
    });
    w->cmdPreviewExercise->click();
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(ModalCall);
    EXPECT_EQ(ReportFileName, "Weigh In.htm");
    const QString page = QString::fromUtf8(readFile(file("Weigh In.htm")));
    EXPECT_TRUE(page.contains("<td align=left><font face=\"Arial\" size=\"3\">180</td>"));
    EXPECT_FALSE(page.contains(">175<"));
    EXPECT_TRUE(page.contains("Date: </td><td align=left>2025-03-05<"));  // the planner's day
    EXPECT_TRUE(page.contains("Weight -lbs</td>"));
}

TEST_F(WeighInWindow, CalculatorButtonShowsTheCalculator) {
    athlete();
    frmWeighIn* w = open(QDate(2025, 3, 1));
    responders.expectModal("Calculator", [](QDialog* d) {
        d->close();
        return int(QDialog::Rejected);
    });
    w->FB1->click();
}

// ---- the ways in

TEST_F(WeighInWindow, MenuToolbarAndPlannerOpenIt) {
    athlete();
    frmMain* main = frmMain::instance();
    QAction* item = main->action("itemWeighIn");
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(main->toolButton(7)->isEnabled());
    EXPECT_TRUE(main->toolButton(5)->isEnabled());
    const auto closeIt = [](QDialog* d) {
        d->close();
        return int(QDialog::Accepted);
    };
    SetSelectedDay(QDate::currentDate());
    responders.expectModal("frmWeighIn", closeIt);
    item->trigger();
    responders.expectModal("frmWeighIn", closeIt);
    main->FB1_Click(7);

    // The toolbar refuses a day to come.
    SetSelectedDay(QDate::currentDate().addDays(1));
    responders.expectMessage("Please select a Weigh In date in the past or today.");
    main->FB1_Click(7);

    responders.expectModal("frmWeighIn", closeIt);
    planner::activityWindows().weighIn();
    responders.expectModal("frmWellness", closeIt);
    planner::activityWindows().wellness();
}

}  // namespace

namespace {

TEST_F(WeighInWindow, AKilogramAthleteWeighsInWithGirthsAndSkinfolds) {
    const qint64 id = athlete(QStringLiteral("kg"));
    UserDb.exec("UPDATE User_Info SET Height = 180 WHERE User_ID = ?", {id});
    frmWeighIn* w = open(QDate(2025, 6, 2));
    const char* values[] = {"38", "118", "101", "88", "82.5", "99", "35", "35.5", "29", "29.5", "58", "58.5", "38", "38.5"};
    for (int i = 0; i < 14; ++i) w->txtData[i]->setText(values[i]);
    w->txtData[14]->setText("81.6");
    for (int i = 16; i <= 22; ++i) w->txtData[i]->setText(QString::number(i - 6));  // 10 to 16 mm
    w->txtBFMeasure->setText("Calipers 7");
    w->txtVo2->setText("48.2");
    w->calcbmi->click();  // 81.6 kg, 180 cm
    EXPECT_EQ(w->txtBMI->value(), 25.185);
    w->Command2->click();  // 81.6 x 2.2 pounds, "Good"
    EXPECT_EQ(w->txtBMR->text(), "2094");
    save(w);

    const db::Rows stored = UserDb.select("SELECT * FROM WeighIn");
    ASSERT_EQ(stored.size(), 1);
    const db::Row r = stored.first();
    for (int i = 0; i < 14; ++i) EXPECT_EQ(r.text(2 + i), values[i]) << i;
    EXPECT_EQ(r.number("sf1"), 10);
    EXPECT_EQ(r.number("sf7"), 16);
    EXPECT_EQ(r.text("BodyFatMeasure"), "Calipers 7");
    EXPECT_EQ(r.number("Vo2"), 48.2);
    EXPECT_EQ(r.integer("BMR"), 2094);

    // The page prints the metric units beside the values.
    responders.expectModal("frmWebView", [](QDialog* d) {
        d->close();
        return int(QDialog::Accepted);
    });
    w->cmdPreviewExercise->click();
    const QString page = QString::fromUtf8(readFile(file("Weigh In.htm")));
    EXPECT_TRUE(page.contains("Measurements - cm</td>"));
    EXPECT_TRUE(page.contains("Weight -kg</td>"));
    EXPECT_TRUE(page.contains("Height -cm</td>"));
    EXPECT_TRUE(page.contains("size=\"3\">82.5</td>"));
}

TEST_F(WeighInWindow, NumbersNoBodyCanMeasureAreRefusedWithTheirRange) {
    // Each box with a bad value, then Alt+S without leaving the box: either
    // the save is refused naming the box's range and writes nothing, or what
    // is stored is a measure (the minus sign never enters).
    athlete();
    frmWeighIn* w = open(QDate(2025, 3, 1));
    struct Box {
        edits::NumberEdit* box;
        const char* range;  // the refusal's text
        const char* stored; // reads the stored value
    };
    const Box boxes[] = {
        {w->txtData[4], "Waist takes a number from 0 to 120.", "SELECT Waist FROM WeighIn"},
        {w->txtData[14], "Weight takes a number from 0 to 1400.", "SELECT weight FROM WeighIn"},
        {w->txtData[16], "Chest skinfold takes a number from 0 to 200.", "SELECT sf1 FROM WeighIn"},
        {w->txtHeight, "Height takes a number from 0 to 110.", "SELECT Height FROM WeighIn"},
        {w->txtData[15], "Bodyfat % takes a number from 0 to 100.", "SELECT BodyFat FROM WeighIn"},
        {w->txtGoal[14], "Weight goal takes a number from 0 to 1400.", "SELECT weight FROM WeighIn_Goals"},
    };
    enum How { Typed, Pasted };
    struct Input {
        How how;
        QString text;
        bool refused;
    };
    for (const Box& b : boxes) {
        const Input inputs[] = {
            {Typed, QString(400, u'9'), true},
            {Pasted, QString(20, u'9'), true},  // 1e20
            {Typed, QString::number(b.box->maximum() + 1), true},
            {Typed, "-5", false},  // stored as 5
        };
        for (const Input& in : inputs) {
            SCOPED_TRACE(std::string(b.range) + " <- " + in.text.left(20).toStdString());
            UserDb.exec("DELETE FROM WeighIn");
            UserDb.exec("DELETE FROM WeighIn_Goals");
            if (in.how == Typed)
                typeInto(b.box, in.text);
            else
                pasteInto(b.box, in.text);
            responders.expectMessage(in.refused ? QString::fromLatin1(b.range) : QStringLiteral("Weigh In Saved."));
            pressAlt(w, Qt::Key_S);
            EXPECT_TRUE(responders.allUsed());
            if (in.refused) {
                EXPECT_EQ(rows("SELECT count(*) FROM WeighIn"), 0);
                EXPECT_EQ(rows("SELECT count(*) FROM WeighIn_Goals"), 0);
                EXPECT_EQ(QApplication::focusWidget(), b.box);
            } else {
                EXPECT_EQ(UserDb.scalar(QString::fromLatin1(b.stored)).toDouble(), 5);
            }
            b.box->setValue(0);
        }
    }
}

TEST_F(WeighInWindow, ABmrTheBoxCannotHoldIsRefusedNotCut) {
    athlete();
    frmWeighIn* w = open(QDate(2025, 3, 1));
    w->cboCondition->setListIndex(6);  // Superior
    w->txtBMR->setText("1800");
    w->txtData[14]->setText("1000");  // 1000 lbs, Superior: (1000 x 12 x 0.96 - 4.7 x 35) x 1.25
    responders.expectMessage("The calculated BMR is 14194. BMR takes a number from 0 to 9999.");
    w->Command2->click();
    EXPECT_EQ(w->txtBMR->text(), "1800");
}

TEST_F(WeighInWindow, AWeightPastTheRangeIsRefusedOnLeavingNeverCut) {
    // Left by Tab or by Enter, saved by a click or by Alt+S: refused with the
    // range every time, the typed weight selected for correction, nothing written.
    athlete();
    frmWeighIn* w = open(QDate(2025, 3, 1));
    const std::function<void()> leaves[] = {
        [&] { QTest::keyClick(w->txtData[14], Qt::Key_Tab); },
        [&] { QTest::keyClick(w->txtData[14], Qt::Key_Return); },
        [&] { w->cmdSave->click(); },
        [&] { pressAlt(w, Qt::Key_S); },
    };
    for (const auto& leave : leaves) {
        typeInto(w->txtData[14], "1500");
        responders.expectMessage("Weight takes a number from 0 to 1400.");
        leave();
        QApplication::processEvents();
        EXPECT_TRUE(responders.allUsed());
        EXPECT_EQ(w->txtData[14]->text(), "1500");
        EXPECT_EQ(w->txtData[14]->selectedText(), "1500");
        EXPECT_EQ(QApplication::focusWidget(), w->txtData[14]);
        EXPECT_EQ(rows("SELECT count(*) FROM WeighIn"), 0);
    }
    // The calculators never work from it either.
    responders.expectMessage("Weight takes a number from 0 to 1400.");
    w->calcbmi->click();
    EXPECT_EQ(w->txtBMI->value(), 0);
    typeInto(w->txtData[14], "140");
    QTest::keyClick(w->txtData[14], Qt::Key_Tab);
    save(w);
    EXPECT_EQ(UserDb.scalar("SELECT weight FROM WeighIn").toDouble(), 140);
}

TEST_F(WeighInWindow, ACorrectedWeightIsSavedAfterAStaleBmi) {
    // A weigh-in stored with a weight and a BMI no body has (an old first
    // weigh-in): the athlete corrects the weight, and the BMI the window
    // worked out is worked out again from it instead of blocking the save.
    const qint64 id = athlete();
    body::WeighInEntry e;
    e.weight = 99999999;
    e.height = 70;
    e.bmi = 14348.979;
    body::saveWeighIn(UserDb, QString::number(id), QDate(2025, 3, 1), e, {});
    frmWeighIn* w = open(QDate(2025, 3, 1));
    EXPECT_FALSE(w->txtBMI->fits());
    typeInto(w->txtData[14], "140");
    QTest::keyClick(w->txtData[14], Qt::Key_Tab);
    save(w);
    EXPECT_TRUE(responders.allUsed());
    EXPECT_EQ(UserDb.scalar("SELECT weight FROM WeighIn").toDouble(), 140);
    EXPECT_NEAR(UserDb.scalar("SELECT BMI FROM WeighIn").toDouble(), 140 * 703.0 / (70 * 70), 0.001);

    // A BMI the athlete typed past the range stays theirs to correct.
    typeInto(w->txtBMI, "300");
    responders.expectMessage("BMI takes a number from 0 to 250.");
    w->cmdSave->click();
    EXPECT_NEAR(UserDb.scalar("SELECT BMI FROM WeighIn").toDouble(), 20.086, 0.001);

    // A BMI the box cannot hold is refused when worked out, never put in the box.
    UserDb.exec("UPDATE User_Info SET Height = 50 WHERE User_ID = ?", {id});
    w->close();
    w = open(QDate(2025, 3, 2));
    typeInto(w->txtData[14], "1400");
    responders.expectMessage("The calculated BMI is 393.68. BMI takes a number from 0 to 250.");
    w->calcbmi->click();
    EXPECT_EQ(w->txtBMI->value(), 0);
}

}  // namespace
