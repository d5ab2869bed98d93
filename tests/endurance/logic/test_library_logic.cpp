// The exercise library and selection lists without windows: what is stored,
// what is refused, what a failed save leaves.

#include "base/globals.h"
#include "endurance/exerciselibrary.h"
#include "endurance/selectionlists.h"
#include "dataharness.h"

#include <QRegularExpression>

using namespace endurance;

namespace {

class LibraryLogic : public DataTest {
protected:
    // The base set-up runs first; the template table is emptied afterwards, so every template row
    // a test reads is one it wrote.
    void SetUp() override {
        DataTest::SetUp();
        // The tests build the templates they read; the shipped ones stay out.
        MainDb.exec("DELETE FROM endurance_templates");
    }
    // The table and condition are pasted into the SQL as they are, so callers pass literal SQL;
    // params bind any ? in the condition.
    int count(const QString& table, const QString& where, const db::Params& params = {}) {
        return MainDb.scalar("SELECT count(*) FROM " + table + " WHERE " + where, params).toInt();
    }
    // Template rows of an item as "field|Value|Formula|Units|worder", NULL as "<null>".
    QStringList templateRows(const QString& name, const QString& category) {
        // Rows are returned in rowid order, which is the order the save inserted them, so the
        // checks see the saving order.
        QStringList out;
        for (const db::Row r : MainDb.select("SELECT field_name, \"Value\", Formula, Units, worder FROM "
                                             "endurance_templates WHERE Name = ? AND Category = ? ORDER BY rowid",
                                             {name, category})) {
            QStringList cells;
            // A NULL cell is shown as "<null>" so it can be told apart from an empty string, which
            // shows as nothing between two bars.
            for (int c = 0; c < 5; ++c) cells << (r.isNull(c) ? QStringLiteral("<null>") : r.text(c));
            out << cells.join('|');
        }
        return out;
    }
    // The description and history are padded with blanks so the saves can show them stored
    // trimmed. An image of 0 is stored as NULL.
    static LibraryItem item(const QString& name, const QString& category = CategorySports, int image = 0) {
        return {name, category, " A description ", " History ", image};
    }
};

}  // namespace

TEST_F(LibraryLogic, NamesAreStoredWithoutControlCharactersOrOuterBlanks) {
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"  Ultimate Frisbee ", "Ultimate Frisbee"},
        {"Disc\tGolf", "DiscGolf"},
        {"Row\r\ning", "Rowing"},
        {"\x01\x1f", ""},
        {"O'Brien's Loop", "O'Brien's Loop"},
        {"Ski \xc3\xa9t\xc3\xa9", "Ski \xc3\xa9t\xc3\xa9"},
    };
    // Tabs and line breaks are removed outright, not turned into blanks. Outer blanks are trimmed,
    // and a name of control characters alone becomes empty. Apostrophes and the UTF-8 case pass
    // through unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(storedItemName(QString::fromUtf8(c.typed)), QString::fromUtf8(c.stored)) << c.typed;
}

TEST_F(LibraryLogic, SavingANewItemWritesItsRowAndTemplateInOrder) {
    // Each field is a name, a value and units. A value starting with "=" is kept as a formula.
    // Blanks inside the name and units are kept as typed, and the all-empty last field is still a
    // row.
    const std::vector<TemplateField> fields = {
        {"Weather", "Sunny", ""}, {"Distance", "5", "km"}, {"Pace ", "=B2/60", " min"}, {"", "", ""}};
    // An empty old name makes this a new item, and the name is stored trimmed as Frisbee.
    ASSERT_EQ(saveLibraryItem(MainDb, {}, item("  Frisbee ", CategorySports, 31), fields), SaveResult::Saved);

    const db::Rows rows = MainDb.select("SELECT exercise, Category, \"Desc\", History, Image FROM endurance_exercises "
                                        "WHERE exercise = 'Frisbee'");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().text(1), "Sports");
    EXPECT_EQ(rows.first().text(2), "A description");
    EXPECT_EQ(rows.first().text(3), "History");
    EXPECT_EQ(rows.first().integer(4), 31);
    // Value or Formula, the other empty; texts as the grid held them; an empty row too.
    EXPECT_EQ(templateRows("Frisbee", "Sports"),
              QStringList({"Weather|Sunny|<null>||1", "Distance|5|<null>|km|2", "Pace |<null>|=B2/60| min|3",
                           "||<null>||4"}));

    // The lookup finds the item with the name and category in lower case, so matching here ignores
    // case. The formula comes back in the value field.
    const std::vector<TemplateField> back = loadFieldTemplate(MainDb, "frisbee", "sports");
    ASSERT_EQ(back.size(), 4u);
    EXPECT_EQ(back[2].value, "=B2/60");
    EXPECT_EQ(back[1].units, "km");

    // No picture chosen: no number; no fields: no template rows.
    ASSERT_EQ(saveLibraryItem(MainDb, {}, item("Kayak"), {}), SaveResult::Saved);
    // Image 0 was passed, and the column holds NULL.
    EXPECT_TRUE(MainDb.select("SELECT Image FROM endurance_exercises WHERE exercise = 'Kayak'").first().isNull(0));
    EXPECT_EQ(count("endurance_templates", "Name = 'Kayak'"), 0);
}

TEST_F(LibraryLogic, ANameAnotherItemOfTheCategoryCarriesIsRefused) {
    // The stock Sports list already has Basketball and Soccer, as the counts below show.
    ASSERT_EQ(saveLibraryItem(MainDb, {}, item("Frisbee"), {{"Wind", "3", ""}}), SaveResult::Saved);
    const struct {
        const char* oldName;
        const char* name;
        const char* category;
        SaveResult result;
    } cases[] = {
        {"", "basketball ", "Sports", SaveResult::NameTaken},      // new item, any case, blanks around
        {"Frisbee", "SOCCER", "Sports", SaveResult::NameTaken},    // rename onto another item
        {"", "Basketball", "Training", SaveResult::Saved},         // the other category is free
        {"Frisbee", " frisbee", "Sports", SaveResult::Saved},      // its own name in other letters
        {"", " \t ", "Sports", SaveResult::EmptyName},
    };
    for (const auto& c : cases) {
        LibraryItem it = item(c.name, c.category);
        // Each case is saved without fields. An old name of "" means a new item, and a rename onto
        // the item's own name in other letters does not clash with itself.
        EXPECT_EQ(saveLibraryItem(MainDb, c.oldName, it, {}), c.result) << c.name;
    }
    // Refusals changed nothing: one Basketball and one Soccer among the sports.
    EXPECT_EQ(count("endurance_exercises", "exercise = 'Basketball' AND Category = 'Sports'"), 1);
    EXPECT_EQ(count("endurance_exercises", "exercise = 'Soccer'"), 1);
    // The rename in other letters replaced the row and its (empty) template.
    EXPECT_EQ(count("endurance_exercises", "exercise = 'frisbee'"), 1);
    EXPECT_EQ(MainDb.scalar("SELECT exercise FROM endurance_exercises WHERE exercise = 'frisbee'").toString(), "frisbee");
    EXPECT_EQ(count("endurance_templates", "Name = 'Frisbee'"), 0);
}

TEST_F(LibraryLogic, ItemsAreReadAndDeletedByNameAndCategory) {
    // Positional item: name, category, description, history, image number.
    ASSERT_EQ(saveLibraryItem(MainDb, {}, {"Running", CategorySports, "Relay races", "", 40}, {{"Leg", "1", ""}}),
              SaveResult::Saved);
    // A template row for the same name under Training, to show that deleting the Sports item
    // leaves it in place.
    MainDb.exec("INSERT INTO endurance_templates (Category, Name, field_name, \"Value\", worder) "
                "VALUES ('Training', 'Running', 'Shoes', 'Trail', 1)");
    const auto sport = loadLibraryItem(MainDb, "Running", CategorySports);
    ASSERT_TRUE(sport);
    EXPECT_EQ(sport->description, "Relay races");
    EXPECT_EQ(sport->image, 40);
    // The Training item of the same name is a separate row with its own stock description.
    EXPECT_EQ(loadLibraryItem(MainDb, "Running", CategoryTraining)->description, "Running outdoors or on a track.");
    // An item that does not exist gives an empty optional.
    EXPECT_FALSE(loadLibraryItem(MainDb, "Sprinting", CategoryTraining));

    // Only the sport and its template go; workouts logged under the name stay.
    UserDb.exec("INSERT INTO Daily_Exercise (User_ID, \"Date\", Name, \"Key\") VALUES ('1', '2026-03-10', 'Running', '1')");
    // The category is given in lower case and still matches the Sports item.
    deleteLibraryItem(MainDb, "Running", "sports");
    // The one Running row left is the Training one.
    EXPECT_EQ(count("endurance_exercises", "exercise = 'Running'"), 1);
    EXPECT_EQ(templateRows("Running", "Training"), QStringList({"Shoes|Trail|<null>|<null>|1"}));
    EXPECT_EQ(count("endurance_templates", "Category = 'Sports' AND Name = 'Running'"), 0);
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM Daily_Exercise WHERE Name = 'Running'").toInt(), 1);

    EXPECT_TRUE(isReservedItem("Intervals"));
    // The reserved check compares case exactly.
    EXPECT_FALSE(isReservedItem("intervals"));
    // Listing: stored order, or sorted by name.
    EXPECT_EQ(libraryNames(MainDb, CategorySports, true).first(), "Baseball");
    EXPECT_EQ(libraryNames(MainDb, CategoryTraining, false).first(), "Intervals");
}

TEST_F(LibraryLogic, AFailedSaveLeavesTheOldRows) {
    ASSERT_EQ(saveLibraryItem(MainDb, {}, item("Frisbee"), {{"Wind", "3", ""}}), SaveResult::Saved);
    // A template table that cannot take the new rows makes the save fail half way.
    MainDb.exec("CREATE TRIGGER refuse BEFORE INSERT ON endurance_templates BEGIN SELECT RAISE(ABORT, 'full'); END");
    // The error reaches the caller. The checks after it show the rename and the template change
    // undone: Frisbee and its Wind row are still there, and Disc was never stored.
    EXPECT_THROW(saveLibraryItem(MainDb, "Frisbee", item("Disc"), {{"Wind", "4", ""}}), db::Error);
    EXPECT_EQ(count("endurance_exercises", "exercise = 'Frisbee'"), 1);
    EXPECT_EQ(count("endurance_exercises", "exercise = 'Disc'"), 0);
    EXPECT_EQ(templateRows("Frisbee", "Sports"), QStringList({"Wind|3|<null>||1"}));
}

TEST_F(LibraryLogic, SelectionItemsAreLinesTrimmedAndAtMostFifteenCharacters) {
    // Lines split on CR LF; blank lines are dropped and each item is trimmed.
    EXPECT_EQ(splitSelectionItems("Easy\r\n\r\n  Hard  \r\n"), QStringList({"Easy", "Hard"}));
    // A lone LF and a lone CR each end an item too.
    EXPECT_EQ(splitSelectionItems("a\nb\rc"), QStringList({"a", "b", "c"}));
    EXPECT_EQ(splitSelectionItems(" \n\n"), QStringList());

    const struct {
        const char* text;
        const char* tooLong;  // nullptr: every item fits
    } cases[] = {
        {"123456789012345", nullptr},
        {"Easy\n  123456789012345  ", nullptr},       // blanks around do not count
        {"Easy\n1234567890123456\nHard", "1234567890123456"},
        {"Easy\nHard\n1234567890123456", "1234567890123456"},  // the last line too
        {"Easy\n  1234567890123456 \n", "1234567890123456"},
    };
    for (const auto& c : cases) {
        // Gives the first item longer than 15 characters after trimming, or nothing when all fit.
        const auto got = tooLongSelectionItem(c.text);
        if (c.tooLong)
            EXPECT_EQ(got.value_or("<fits>"), c.tooLong) << c.text;
        else
            EXPECT_FALSE(got) << c.text;
    }
    // The item text is followed by fixed sentences, each separated by two blanks.
    EXPECT_EQ(tooLongItemMessage("Partly Cloudy Sky"),
              "Partly Cloudy Sky is too long.  Items cannot be longer than 15 characters.  "
              "Please adjust this item before saving.");
}

TEST_F(LibraryLogic, SavingAListReplacesItsItems) {
    // The stock Terrain list, in its stored order.
    EXPECT_EQ(selectionItems(MainDb, "Terrain"), QStringList({"Flat", "Rolling", "Hilly", "Mountainous"}));
    // The lower-case name reaches the Terrain list; its items are replaced in the given order, and
    // no second list spelled differently is made.
    saveSelectionList(MainDb, "terrain", {"Hilly", "Flat"});
    EXPECT_EQ(selectionItems(MainDb, "Terrain"), QStringList({"Hilly", "Flat"}));
    EXPECT_EQ(selectionListNames(MainDb).filter(QRegularExpression("^terrain$", QRegularExpression::CaseInsensitiveOption)).size(), 1);

    // The list name is kept exactly, blanks and apostrophe included, and is read back under the
    // same padded name.
    saveSelectionList(MainDb, " Coach's Mood ", {"Happy"});
    EXPECT_EQ(selectionItems(MainDb, " Coach's Mood "), QStringList({"Happy"}));
    EXPECT_TRUE(selectionListNames(MainDb).contains(" Coach's Mood "));
    // A row without an item names no list.
    MainDb.exec("INSERT INTO DefaultUnits (name) VALUES ('Empty')");
    EXPECT_FALSE(selectionListNames(MainDb).contains("Empty"));
    deleteSelectionList(MainDb, " Coach's Mood ");
    EXPECT_TRUE(selectionItems(MainDb, " Coach's Mood ").isEmpty());

    // There is a tab before each item and one after the last, and an empty list gives an empty
    // string.
    EXPECT_EQ(selectionCellItems({"Easy", "Hard"}), "\tEasy\tHard\t");
    EXPECT_EQ(selectionCellItems({}), "");
}
