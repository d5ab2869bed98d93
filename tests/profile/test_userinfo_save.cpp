// Saving and closing the athlete information window, the Athlete menu item
// that opens it, and the creation of an athlete that runs through it.

#include "shell/frmCreateAthelete1.h"
#include "shell/frmOpen.h"
#include "planner/frmSched2.h"
#include "platform/messages/messages.h"
#include "platform/text/numtext.h"
#include "userinfo_support.h"

#include <QAction>
#include <QPushButton>

using namespace userinfo_test;

namespace {
// Every column of the athlete's rows of the tables the save writes.
QString storedProfile(qint64 id) {
    // Joins the text of every column of the athlete's rows in six tables, one line per table, then
    // every RDA of the shared Nutrients table. Any write the save makes therefore changes the
    // string.
    QString s;
    for (const char* table : {"User_Info", "hrm_info", "Nutrient_Goals", "Intensity", "WeighIn", "WeighIn_Goals"}) {
        const db::Rows rows =
            UserDb.select(QStringLiteral("SELECT * FROM %1 WHERE User_ID = ?").arg(table), {QString::number(id)});
        for (const db::Row r : rows)
            for (int c = 0; c < r.columnCount(); ++c) s += r.text(c) + "|";
        s += "\n";
    }
    for (const db::Row r : MainDb.select("SELECT RDA FROM Nutrients")) s += r.text(0) + ",";
    return s;
}
}  // namespace

TEST_F(UserInfoTest, SavingAnAthleteWhoIsNotNewKeepsTheWindowOpen) {
    const qint64 id = athlete("age = 30, CurrentWeight = 180, Height = 70, startdate = '2023-01-02', BMR = 2126, "
                              "Current_Condition = 'Fair'");
    frmUserInfo* w = open();
    type(w->txtName, "Sam Ray");
    type(w->txtRHR, "60.5");
    type(w->txtMHR, "61.5");
    w->cboFitness->setListIndex(-1);  // no condition: the stored one stays
    responders.expectMessage("Information Saved.");
    w->cmdSave->click();
    // An athlete who is not new keeps the window loaded after saving, unlike the new-athlete save,
    // which unloads it.
    EXPECT_TRUE(frmUserInfo::isLoaded());
    EXPECT_EQ(frmMain::instance()->windowTitle(), "Verbeno Sam Ray");
    EXPECT_EQ(CurrentUserName, "Sam Ray");
    EXPECT_EQ(CurrentUserID, QString::number(id));
    // The rates are rounded to whole beats with halves going to the even neighbour: 60.5 becomes
    // 60 and 61.5 becomes 62.
    EXPECT_EQ(w->txtRHR->text(), "60");
    EXPECT_EQ(w->txtMHR->text(), "62");
    EXPECT_EQ(w->SS1->text(2, 4), "0");  // empty goals are stored and shown as 0

    const db::Rows users = UserDb.select("SELECT * FROM User_Info WHERE User_ID = ?", {id});
    const db::Row u = users.first();
    EXPECT_EQ(u.text("Name"), "Sam Ray");
    // The start date and the condition keep their stored values; the condition stays because the
    // combo had no selection.
    EXPECT_EQ(u.text("startdate"), "2023-01-02");
    EXPECT_EQ(u.text("Current_Condition"), "Fair");
    EXPECT_EQ(u.integer("TargetCals"), 2126);  // no weekly goal: nothing to eat less
    const db::Rows hrm = UserDb.select("SELECT * FROM hrm_info WHERE User_ID = ?", {QString::number(id)});
    ASSERT_EQ(hrm.size(), 1);
    // Without Calculate the save still writes a heart-rate row, with model "Other" and the default
    // lower bound 115.
    EXPECT_EQ(hrm.first().text("hr_model"), "Other");
    EXPECT_EQ(hrm.first().integer("RESTING_HR"), 60);
    EXPECT_EQ(hrm.first().integer("Z1Lower"), 115);
    // No weigh-in is written for an athlete who is not new, and Nutrient_Goals gets exactly one
    // row.
    EXPECT_EQ(count("SELECT count(*) FROM WeighIn WHERE User_ID = ?", {QString::number(id)}), 0);
    EXPECT_EQ(count("SELECT count(*) FROM Nutrient_Goals WHERE User_ID = ?", {QString::number(id)}), 1);
}

TEST_F(UserInfoTest, SaveRefusalsComeInOrderAndWriteNothing) {
    const qint64 id = athlete("age = 30, CurrentWeight = 180");
    addAthlete("Kim Ray");
    frmUserInfo* w = open();
    const QString before = storedProfile(id);
    struct Step {
        std::function<void()> edit;
        const char* message;
    } steps[] = {
        {[&] { type(w->txtName, "   "); type(w->txtWeight2, "9.9"); type(w->txtAge, "4"); },
         "Please enter your name to continue."},
        {[&] { type(w->txtName, "Sam"); }, "Please enter your weight to continue."},
        {[&] { type(w->txtWeight2, "10"); }, "Please enter your age to continue."},
        {[&] { type(w->txtAge, "5"); w->txtCarbs->setText("40"); w->txtProtein->setText("30"); w->txtFat->setText("31"); },
         "Carbs, Protein and Fat Percentages are greater than 100%.  Please correct percentages."},
        {[&] { w->txtFat->setText("30"); type(w->txtName, "kim ray"); },
         "Another athlete already has this name.  Please enter a different name."},
    };
    // Each step fixes the previous problem and creates the next one: a name of spaces only, a
    // weight of 9.9 (10 passes), an age of 4 (5 passes), shares of 40 + 30 + 31 = 101, and a name
    // equal to "Kim Ray" apart from case. One message per save shows the checks run in this order
    // and stop at the first failure.
    for (const Step& s : steps) {
        s.edit();
        responders.expectMessage(s.message);
        w->cmdSave->click();
        // The profile string is unchanged after every refusal, so nothing is written before the
        // save refuses.
        EXPECT_EQ(storedProfile(id), before) << s.message;
        EXPECT_TRUE(frmUserInfo::isLoaded());
    }
    // The refusal boxes carry the plain title "Message".
    EXPECT_EQ(responders.messages().back().title, "Message");
    type(w->txtName, "Sam");
    responders.expectMessage("Information Saved.");
    w->cmdSave->click();
    // Once every check passes, the same window saves and the stored profile changes.
    EXPECT_NE(storedProfile(id), before);
}

TEST_F(UserInfoTest, BodyFiguresPastWhatABodyMeasuresAreRefused) {
    // A new athlete's starting weight of 99999999, left by Tab or saved by
    // Alt+S: refused with the range of a body, nothing written.
    const qint64 fresh = athlete("age = 30, Height = 70");
    frmUserInfo* w = open(true);
    // The window is shown so that focus and key events reach its boxes.
    w->show();
    const QString before = storedProfile(fresh);
    // The same refusal is expected whether the box is left by Tab or the save is pressed with
    // Alt+S while still inside it.
    for (const bool save : {false, true}) {
        typeInto(w->txtWeight2, "99999999");
        responders.expectMessage("Starting Weight takes a number from 0 to 1400.");
        if (save)
            pressAlt(w, Qt::Key_S);
        else
            QTest::keyClick(w->txtWeight2, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_TRUE(responders.allUsed());
        // The refused text stays selected and focus returns to the box, so the athlete can type
        // over it.
        EXPECT_EQ(w->txtWeight2->selectedText(), "99999999");
        EXPECT_EQ(QApplication::focusWidget(), w->txtWeight2);
        EXPECT_EQ(storedProfile(fresh), before);
        EXPECT_TRUE(frmUserInfo::isLoaded());
    }
    // Metric units take the metric ranges.
    w->chooseMetric(0);
    typeInto(w->txtHeight, "300");
    responders.expectMessage("Height takes a number from 0 to 280.");
    QTest::keyClick(w->txtHeight, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(responders.allUsed());
    w->close();

    // A BMR stored from such a weight is worked out again from the weight
    // shown when the athlete saves, never stored again.
    const qint64 id = athlete("age = 30, CurrentWeight = 180, Height = 70, BMR = 1066999848, "
                              "Current_Condition = 'Fair', Name = 'Kim'");
    w = open();
    responders.expectMessage("Information Saved.");
    // Saving with no edits works the out-of-range BMR out again from the shown weight.
    w->cmdSave->click();
    EXPECT_TRUE(responders.allUsed());
    // (180 lbs x 12, less 4 %, less 4.7 per year of 30, times Fair's 1.05)
    EXPECT_EQ(UserDb.scalar("SELECT BMR FROM User_Info WHERE User_ID = ?", {id}).toLongLong(), 2029);
    // One the athlete typed is theirs to correct.
    w->show();
    typeInto(w->txtBMR, "10000");
    responders.expectMessage("Basal Metabolic Rate takes a number from 0 to 9999.");
    // A BMR typed past 9999 is refused on save, and the stored 2029 stays.
    w->cmdSave->click();
    EXPECT_EQ(UserDb.scalar("SELECT BMR FROM User_Info WHERE User_ID = ?", {id}).toLongLong(), 2029);
}

TEST_F(UserInfoTest, EveryBodyFigureTakesTheWeighInsRangeByEnterAndBySave) {
    // Each body figure one past its range: Enter refuses it naming the range
    // and hands the box back with the text selected; Alt+S without leaving
    // refuses it again; nothing is written. The metric ranges are the
    // weigh-in's metric ones.
    const qint64 id = athlete("age = 30, CurrentWeight = 180, Height = 70, BMR = 2029, Current_Condition = 'Fair'");
    frmUserInfo* w = open();
    w->show();
    const QString before = storedProfile(id);
    // Each box is paired with its refusal. The values typed come from each box's maximum() plus
    // one, so each is just past its range.
    const struct {
        edits::NumberEdit* box;
        const char* refusal;
    } pounds[] = {{w->txtHeight, "Height takes a number from 0 to 110."},
                  {w->txtWeight2, "Starting Weight takes a number from 0 to 1400."},
                  {w->txtTargetWeight, "Goal weight takes a number from 0 to 1400."},
                  {w->txtIdealWeight, "Lean Body Mass takes a number from 0 to 1400."},
                  {w->txtBMR, "Basal Metabolic Rate takes a number from 0 to 9999."},
                  {w->txtBMI, "BMI takes a number from 0 to 250."},
                  {w->txtBodyfat, "Bodyfat % takes a number from 0 to 100."},
                  {w->txtBodyFatGoal, "Goal bodyfat % takes a number from 0 to 100."}};
    auto refused = [&](edits::NumberEdit* box, const QString& typed, const char* refusal) {
        SCOPED_TRACE(refusal);
        // The box's value is kept and put back afterwards, so this box's bad value cannot cause
        // the refusal expected for the next box.
        const QString kept = box->text();
        typeInto(box, typed);
        responders.expectMessage(QString::fromLatin1(refusal));
        QTest::keyClick(box, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(responders.allUsed());
        EXPECT_EQ(box->selectedText(), typed);
        EXPECT_EQ(QApplication::focusWidget(), box);
        responders.expectMessage(QString::fromLatin1(refusal));
        // Alt+S without leaving the box refuses again, because the Enter refusal left the bad
        // value in place.
        pressAlt(w, Qt::Key_S);
        EXPECT_TRUE(responders.allUsed());
        EXPECT_EQ(storedProfile(id), before);
        box->setText(kept);
    };
    // For height's maximum of 110, for example, the typed text is "111", and the message names the
    // range 0 to 110.
    for (const auto& b : pounds) refused(b.box, QString::number(b.box->maximum() + 1), b.refusal);
    w->chooseMetric(0);
    // The metric ranges are checked with literal values, 641 and 281, one past 640 and 280.
    refused(w->txtWeight2, QStringLiteral("641"), "Starting Weight takes a number from 0 to 640.");
    refused(w->txtHeight, QStringLiteral("281"), "Height takes a number from 0 to 280.");
}

TEST_F(UserInfoTest, ClosingWithoutSavingWritesTheFirstWeighInFromTheStoredProfile) {
    // Never saved: closing writes nothing, whatever the fields show.
    const qint64 fresh = athlete();
    frmUserInfo* w = open(true);
    type(w->txtWeight2, "150");
    w->close();
    EXPECT_EQ(count("SELECT count(*) FROM WeighIn WHERE User_ID = ?", {QString::number(fresh)}), 0);
    // CurrentWeight stays NULL, so closing did not store the 150 that was typed.
    EXPECT_EQ(UserDb.scalar("SELECT CurrentWeight FROM User_Info WHERE User_ID = ?", {fresh}).isNull(), true);

    // A saved profile without weigh-ins: the weigh-in holds the stored
    // values, not the edits that were dropped.
    const qint64 id = athlete("age = 30, CurrentWeight = 180, Height = 70, BMR = 0, Current_Condition = 'Good', "
                              "TargetWeight = 170, TargetBodyFat = 15, BMI = 25.824, BodyFat = 14");
    const QString key = QString::number(id);
    w = open();
    // These edits are dropped: the weigh-in written on close must show 180 and the goal 170.
    type(w->txtWeight2, "999");
    type(w->txtTargetWeight, "100");
    w->close();
    const db::Rows weighIns = UserDb.select("SELECT * FROM WeighIn WHERE User_ID = ?", {key});
    ASSERT_EQ(weighIns.size(), 1);
    EXPECT_EQ(weighIns.first().text("Date"), txt::isoDate(QDate::currentDate()));
    EXPECT_EQ(weighIns.first().text("weight"), "180");
    // A stored BMR of 0 counts as none, so the weigh-in gets a computed value rather than 0.
    EXPECT_EQ(weighIns.first().integer("BMR"), 2126);  // computed, none was stored
    EXPECT_EQ(weighIns.first().text("BMI"), "25.824");
    const db::Rows goals = UserDb.select("SELECT * FROM WeighIn_Goals WHERE User_ID = ?", {key});
    ASSERT_EQ(goals.size(), 1);
    EXPECT_EQ(goals.first().text("weight"), "170");
    // The stored target weight is untouched by the typed 100.
    EXPECT_EQ(UserDb.scalar("SELECT TargetWeight FROM User_Info WHERE User_ID = ?", {id}).toDouble(), 170);

    // Once there is a weigh-in, closing writes nothing more.
    w = open();
    w->close();
    EXPECT_EQ(count("SELECT count(*) FROM WeighIn WHERE User_ID = ?", {key}), 1);
}

TEST_F(UserInfoTest, AthleteMenuOpensTheWindowThenRefreshesThePlanner) {
    athlete("age = 30");
    QAction* item = frmMain::instance()->action("itemPreferences");
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->isEnabled());
    // The planner's muscle-group filter gets the groups again.
    lists::ComboBox* filter = frmSched2::loadedPlanner()->cboMuscleGroup;
    filter->addItem("stale");
    MainDb.exec("INSERT INTO muscle_groups (\"Group\") VALUES ('Adductors')");
    NewAthleteMode = true;
    // By the time the modal window opens, NewAthleteMode is already cleared, so the units are
    // locked and the stored age is shown.
    responders.expectModal("frmUserInfo", [](QDialog* d) {
        EXPECT_FALSE(NewAthleteMode);
        auto* w = static_cast<frmUserInfo*>(d);
        EXPECT_FALSE(w->optMetric[0]->isEnabled());
        EXPECT_EQ(w->txtAge->text(), "30");
        d->close();
        return int(QDialog::Rejected);
    });
    item->trigger();
    // After the window closes, the filter is rebuilt: "All" first and selected, then one entry per
    // distinct group.
    EXPECT_EQ(filter->list(0), "All");
    EXPECT_EQ(filter->listIndex(), 0);
    EXPECT_EQ(filter->listCount(), 1 + MainDb.scalar("SELECT count(DISTINCT \"Group\") FROM muscle_groups").toInt());
    EXPECT_FALSE(frmUserInfo::isLoaded());
}

TEST_F(UserInfoTest, CreatingAnAthleteCompletesTheProfileAndSignsIn) {
    frmMain::instance()->show();
    frmOpen* open = frmOpen::instance();
    open->show();
    // command4 of the sign-in window asks this question first; answering Yes opens the wizard.
    responders.expectMessage("Do you want to add a new athlete?", msg::Yes);
    responders.expectModal("frmCreateAthelete1", [this, open](QDialog* d) {
        auto* wizard = static_cast<frmCreateAthelete1*>(d);
        wizard->Text1->setText("Kim");
        // Option1[1] gives the sex the information window shows as optsex[1]. Command1[0] is
        // clicked before and after Combo1's second entry is chosen.
        wizard->Option1[1]->click();
        wizard->Command1[0]->click();
        wizard->Combo1->setListIndex(1);
        wizard->Command1[0]->click();
        expectNewUserNote(responders);
        responders.expectModal("frmUserInfo", [this, open](QDialog* info) {
            auto* w = static_cast<frmUserInfo*>(info);
            EXPECT_TRUE(NewAthleteMode);
            EXPECT_EQ(w->txtName->text(), "Kim");
            EXPECT_TRUE(w->optsex[1]->isChecked());
            type(w->txtName, "Kim Ray");
            type(w->txtAge, "28");
            type(w->txtWeight2, "130");
            type(w->txtHeight, "65");  // BMI left at 0: the save works it out as it does the BMR
            responders.expectMessage("New Athlete Information Saved.");
            responders.expectModal("frmWeighIn", [](QDialog* d) {
                // The first weigh-in shows the BMI of 130 lbs and 65 in.
                EXPECT_NEAR(d->findChild<edits::NumberEdit*>("txtBMI")->value(), 21.631, 0.0005);
                d->close();
                return int(QDialog::Accepted);
            });
            w->cmdSave->click();
            EXPECT_FALSE(open->isVisible());  // the save closed the sign-in window
            EXPECT_TRUE(frmSched2::isLoaded());
            responders.expectMessage("Welcome to the Verbeno Kim Ray.  We hope that this software will help you");
            return int(QDialog::Accepted);
        });
        return int(QDialog::Accepted);
    });
    open->command4->click();
    // When the flow ends, the sign-in window is unloaded, the new athlete is signed in and startup
    // is over.
    EXPECT_FALSE(frmOpen::isLoaded());
    EXPECT_FALSE(NewAthleteMode);
    EXPECT_FALSE(StartupInProgress);
    EXPECT_EQ(CurrentUserName, "Kim Ray");
    const QString id = CurrentUserID;
    EXPECT_EQ(UserDb.scalar("SELECT Name FROM User_Info WHERE User_ID = ?", {id.toLongLong()}).toString(), "Kim Ray");
    EXPECT_EQ(count("SELECT count(*) FROM WeighIn WHERE User_ID = ?", {id}), 1);
    EXPECT_EQ(UserDb.scalar("SELECT BMI FROM WeighIn WHERE User_ID = ?", {id}).toString(), "21.631");
    // The new athlete ends up with ten burn-rate rows and six meal slots.
    EXPECT_EQ(count("SELECT count(*) FROM Intensity WHERE User_ID = ?", {id.toLongLong()}), 10);
    EXPECT_EQ(count("SELECT count(*) FROM setup_meals WHERE User_ID = ?", {id.toLongLong()}), 6);
    EXPECT_TRUE(frmMain::instance()->action("itemClose")->isEnabled());
}
