// The post-workout questionnaire: its row, loading and saving, for both logs.

#include "base/globals.h"
#include "endurance/questionnaire.h"
#include "endurance/questionnairepanel.h"
#include "harness.h"
#include "platform/lists/combobox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using endurance::PsychKey;
using endurance::PsychLog;
using endurance::QuestionnairePanel;

namespace {

// Drives the questionnaire panel for both the endurance and strength logs through its widgets,
// then checks the Daily_Psych row it writes and what it shows when rows are read back. Each test
// builds a panel for one PsychLog, and either fills and saves it or loads it under a PsychKey that
// the fixture builds on the fixed Day. It reads or seeds the table directly through UserDb. Save
// and load meet only through that table, so the tests pin the column layout and how stored yes/no
// values, rating text and free text map back onto radio pairs, combo boxes and edit fields. Two
// tests run on panels that are only constructed, with no save or load: one checks the edited
// signal and the text limits, the other checks the layout of each log's panel once shown.
const QDate Day(2026, 5, 13);

class QuestionnaireTest : public AppTest {
protected:
    // Only the name and key vary between calls; the user and day stay fixed, so a different name
    // such as Running gives a key with no row behind it.
    PsychKey key(const QString& name = QStringLiteral("Farmer's walk"), const QString& k = QStringLiteral("7")) {
        return {QStringLiteral("3"), Day, name, k};
    }
    // Whole rows are returned in insertion order, so a test can check column positions as well as
    // values.
    db::Rows rows() { return UserDb.select("SELECT * FROM Daily_Psych ORDER BY rowid"); }
};

}  // namespace

TEST_F(QuestionnaireTest, SavedRowHoldsTheAnswersInTheirColumns) {
    QuestionnairePanel panel(PsychLog::Endurance);
    panel.optGoals[0]->click();
    panel.txtGoals->setPlainText("  legs tired  ");
    panel.txtDifferent->setPlainText(" eat earlier ");
    // These are entry indexes for the seven rating combos. Read back from the row below, index 0
    // is the blank entry and 1 to 5 run very low, low, medium, high, very high. So 3 is stored as
    // "medium" and 0 as "".
    const int picks[7] = {3, 4, 2, 5, 1, 0, 3};
    for (int i = 0; i < 7; ++i) panel.cboRating[i]->setListIndex(picks[i]);
    panel.optSleep[1]->click();
    panel.optDoubt[0]->click();
    panel.txtDoubt->setPlainText("the hill ");
    panel.txtControlLevel->setText(" most ");
    panel.optVis[0]->click();
    panel.txtVis->setPlainText(" the finish");
    panel.optun[0]->click();
    panel.txtUnforseen->setPlainText(" rain ");
    panel.txtRating->setText(" 8 ");
    // The free-text answers are stored trimmed, but txtRating is stored exactly as typed, which is
    // why the last column keeps " 8 ".
    panel.save(key());

    const db::Rows r = rows();
    ASSERT_EQ(r.size(), 1);
    ASSERT_EQ(r.columnCount(), 23);
    // Columns are in table order: user, date, name and key, then the answers. A yes/no answer is
    // stored as -1 for the first button of its pair and 0 for the second. The ratings are spread
    // between the yes/no questions rather than grouped: four follow the goals texts, one comes
    // after the doubt text, one after it, and the last after the visualisation text.
    const QStringList expected = {"3",           "2026-05-13", "Farmer's walk", "7",    "-1",  "legs tired",
                                  "eat earlier", "medium",     "high",          "low",  "very high",
                                  "0",           "-1",         "the hill",      "very low", "",
                                  "most",        "-1",         "the finish",    "medium", "-1",
                                  "rain",        " 8 "};
    // The column name is streamed on failure, so a mismatch is reported by name rather than by
    // index.
    for (int c = 0; c < 23; ++c)
        EXPECT_EQ(r.first().text(c), expected[c]) << r.columnNames()[c].toStdString();
}

TEST_F(QuestionnaireTest, StoredYesNoValuesLoadPerLog) {
    // -1 Yes, 0 No, NULL and other values: nothing set (the strength log's goals question reads them as No).
    struct Case {
        const char* stored;  // SQL literal
        int endurancePair;   // checked id: 0 Yes, 1 No, -1 none
        int strengthGoals;
        int strengthSleep;
    };
    // Each stored value goes into all five yes/no columns at once. For example, "NULL" leaves
    // every endurance pair and the strength sleep pair unchecked, but checks No on the strength
    // goals pair.
    const Case cases[] = {{"-1", 0, 0, 0}, {"0", 1, 1, 1}, {"NULL", -1, 1, -1}, {"5", -1, 1, -1}};
    for (const Case& c : cases) {
        // The table is emptied each round, so load finds only this round's row.
        UserDb.exec("DELETE FROM Daily_Psych");
        UserDb.exec(QString("INSERT INTO Daily_Psych (User_ID, \"Date\", Name, \"Key\", AccomplishGoals, sleep, "
                            "Doubts, Vis, Unexpected) VALUES ('3', '2026-05-13', 'Farmer''s walk', '7', %1, %1, %1, "
                            "%1, %1)")
                        .arg(c.stored));
        // Maps a radio pair to 0 when its first button is checked, 1 when the second is, and -1
        // when neither is.
        auto checked = [](QRadioButton* const* pair) {
            return pair[0]->isChecked() ? 0 : pair[1]->isChecked() ? 1 : -1;
        };
        QuestionnairePanel e(PsychLog::Endurance);
        ASSERT_TRUE(e.load(key()));
        for (QRadioButton* const* pair : {e.optGoals, e.optSleep, e.optDoubt, e.optVis, e.optun})
            EXPECT_EQ(checked(pair), c.endurancePair) << c.stored;
        QuestionnairePanel s(PsychLog::Strength);
        ASSERT_TRUE(s.load(key()));
        EXPECT_EQ(checked(s.optGoals), c.strengthGoals) << c.stored;
        EXPECT_EQ(checked(s.optSleep), c.strengthSleep) << c.stored;
    }
}

TEST_F(QuestionnaireTest, RatingsSelectTheirEntryAndUnknownTextSelectsNone) {
    // Levelafter holds the blank entry's text and Levelfocus holds text that no entry has.
    // LevelRating is padded, which shows that the rating text loads untrimmed.
    UserDb.exec("INSERT INTO Daily_Psych (User_ID, \"Date\", Name, \"Key\", Levelbefore, Levelafter, Levelfocus, "
                "LevelRating, AccompishText) VALUES ('3', '2026-05-13', 'Farmer''s walk', '7', 'medium', '', "
                "'so-so', ' 7 ', 'cramp')");
    QuestionnairePanel panel(PsychLog::Endurance);
    // Each combo already has its six entries when the panel is built, before any load, and starts
    // with nothing selected.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(panel.cboRating[i]->listCount(), 6);
    EXPECT_EQ(panel.cboRating[0]->listIndex(), -1);
    ASSERT_TRUE(panel.load(key()));
    EXPECT_EQ(panel.cboRating[0]->text(), "medium");
    EXPECT_EQ(panel.cboRating[1]->listIndex(), 0);   // the blank entry
    EXPECT_EQ(panel.cboRating[2]->listIndex(), -1);  // no such entry
    EXPECT_EQ(panel.txtRating->text(), " 7 ");
    EXPECT_EQ(panel.txtGoals->toPlainText(), "cramp");

    // After an unmatched load, the combo with no selection saves as empty text, so text with no
    // entry does not survive a load and save.
    panel.save(key());
    EXPECT_EQ(rows().first().text("Levelfocus"), "");

    // Another workout without a row leaves the panel as it is; clear() empties it.
    EXPECT_FALSE(panel.load(key("Running")));
    EXPECT_EQ(panel.cboRating[0]->text(), "medium");
    panel.optVis[0]->click();
    panel.clear();
    EXPECT_EQ(panel.cboRating[0]->listIndex(), -1);
    EXPECT_FALSE(panel.optVis[0]->isChecked() || panel.optVis[1]->isChecked());
    EXPECT_TRUE(panel.txtGoals->toPlainText().isEmpty());
    EXPECT_TRUE(panel.txtRating->text().isEmpty());
}

TEST_F(QuestionnaireTest, AnswersEnableSaveAndTextsKeepTheirLimits) {
    QuestionnairePanel endurancePanel(PsychLog::Endurance);
    QuestionnairePanel strengthPanel(PsychLog::Strength);
    // The edited signal is counted separately for each panel.
    QSignalSpy e(&endurancePanel, &QuestionnairePanel::edited);
    QSignalSpy s(&strengthPanel, &QuestionnairePanel::edited);
    endurancePanel.optSleep[0]->click();
    strengthPanel.optSleep[0]->click();
    EXPECT_EQ(e.count(), 0);  // the endurance log's sleep answer does not count as an edit
    EXPECT_EQ(s.count(), 1);
    endurancePanel.optun[1]->click();
    endurancePanel.cboRating[6]->setListIndex(2);
    QTest::keyClicks(endurancePanel.txtRating, "10");
    // The check is at least three rather than exactly three, because typing two characters may
    // emit edited once per key.
    EXPECT_GE(e.count(), 3);

    // The 100-character limit also cuts text set through setPlainText, not only typed text.
    endurancePanel.txtGoals->setPlainText(QString(120, 'x'));
    EXPECT_EQ(endurancePanel.txtGoals->toPlainText().size(), 100);
    // The line edits are typed into, so their limits are checked through key input: 20 characters
    // for control level and 10 for rating.
    QTest::keyClicks(endurancePanel.txtControlLevel, QString(25, 'y'));
    EXPECT_EQ(endurancePanel.txtControlLevel->text().size(), 20);
    QTest::keyClicks(endurancePanel.txtRating, "123456789012");
    EXPECT_EQ(endurancePanel.txtRating->text().size(), 10);

    // The two logs word two questions differently.
    auto hasText = [](QWidget* w, const QString& text) {
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->text() == text) return true;
        return false;
    };
    EXPECT_TRUE(hasText(&endurancePanel, "What was your level of committment?"));
    EXPECT_TRUE(hasText(&strengthPanel, "What was your level of commitment?"));
    EXPECT_TRUE(hasText(&endurancePanel, "How did this affect you?"));
    EXPECT_TRUE(hasText(&strengthPanel, "If so, how did this affect you?"));
}


TEST_F(QuestionnaireTest, EveryQuestionFitsInsideThePanel) {
    for (PsychLog log : {PsychLog::Endurance, PsychLog::Strength}) {
        QuestionnairePanel panel(log);
        // Showing the panel and processing events lets the layout run, so the geometries are final
        // before they are read.
        panel.resize(760, 430);
        panel.show();
        QApplication::processEvents();
        // Only direct children are checked, because a nested widget's geometry is relative to its
        // own parent. Each must lie inside the 760 by 430 panel, and each label must be at least
        // as tall as its text needs at its width.
        for (QWidget* w : panel.findChildren<QWidget*>()) {
            if (!w->isVisible() || w->parentWidget() != &panel) continue;
            EXPECT_TRUE(panel.rect().contains(w->geometry())) << w->objectName().toStdString();
            if (auto* l = qobject_cast<QLabel*>(w)) {
                EXPECT_GE(l->height(), l->heightForWidth(l->width())) << l->text().toStdString();
            }
        }
    }
}
