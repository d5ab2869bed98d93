// The exchange browser's modes, the site setting and the page markers.

#include "base/exchange.h"
#include "dataharness.h"
#include "reports/exchangesite.h"

using namespace reports;

TEST(ExchangeSite, ModesAndTheirStartPages) {
    struct Case {
        const char* word;
        const char* menu;
        const char* caption;
        const char* prefix;
        const char* path;
    } cases[] = {
        {"workout", "mnuWorkOuts", "Workout Exchange", "Workout Exchange", "/workouts/index.htm"},
        {"recipe", "mnuRecipes", "Recipe Exchange", "Recipe Exchange", "/recipes/index.htm"},
        {"aerobic", "mnuAerobics", "Exercise/Sports Exchange", "Aerobic/Sports Forms Exchange", "/aerobics/index.htm"},
    };
    for (const Case& c : cases) {
        const std::optional<ExchangeMode> m = exchangeMode(c.word);
        ASSERT_TRUE(m) << c.word;
        EXPECT_EQ(m->menu, c.menu);
        EXPECT_EQ(m->caption, c.caption);
        EXPECT_EQ(m->prefix, c.prefix);
        EXPECT_EQ(m->startPath, c.path);
    }
    for (const char* other : {"", "Workout", "workouts", "recipe "}) EXPECT_FALSE(exchangeMode(other)) << other;
}

TEST(ExchangeSite, TheSiteSettingAndItsPages) {
    struct Case {
        const char* setting;
        const char* start;  // the workouts' start page
    } cases[] = {
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/workouts/index.htm"},
        {" https://exchange.example.org/verbeno/ ", "https://exchange.example.org/verbeno/workouts/index.htm"},
        {"http://host/base", "http://host/base/workouts/index.htm"},
        // Anything but a plain web address gives the default site.
        {"", "http://www.verbeno.example/workouts/index.htm"},
        {"ftp://ftp.verbeno.example", "http://www.verbeno.example/workouts/index.htm"},
        {"file:///etc", "http://www.verbeno.example/workouts/index.htm"},
        {"www.example.org", "http://www.verbeno.example/workouts/index.htm"},
        {"http://user:secret@host/", "http://www.verbeno.example/workouts/index.htm"},
        {"http://host/?q=1", "http://www.verbeno.example/workouts/index.htm"},
        {"http:// bad host", "http://www.verbeno.example/workouts/index.htm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(exchangePage(exchangeSite(c.setting), "/workouts/index.htm").toString(), c.start) << c.setting;
}

TEST(ExchangeSite, PagesOfferWhatTheirMarkersSay) {
    struct Case {
        QString page;
        bool recipe, form, workout;
    } cases[] = {
        {"<html>links</html>", false, false, false},
        {"<!--RecipeList~Flour\t2\tcup\t\t~-->", true, false, false},
        {"<!--type~Run~-->", false, true, false},
        {"<!--exerciseinfo~Chest~Bench Press~-->", false, false, true},
        // Exactly, case included; the word without its opening is no marker.
        {"<!--recipelist~--> <!--TYPE~--> exerciseinfo", false, false, false},
        {"<!--RecipeList~--><!--type~--><!--exerciseinfo~-->", true, true, true},
        // Only the first 100000 characters are searched.
        {QString(MarkerWindow - 5, 'x') + "<!--exerciseinfo~-->", false, false, false},
        {QString(MarkerWindow - 16, 'x') + "<!--exerciseinfo~-->", false, false, true},
    };
    for (const Case& c : cases) {
        const PageOffers o = pageOffers(c.page);
        EXPECT_EQ(o.recipe, c.recipe) << c.page.left(60).toStdString();
        EXPECT_EQ(o.form, c.form) << c.page.left(60).toStdString();
        EXPECT_EQ(o.workout, c.workout) << c.page.left(60).toStdString();
    }
}

namespace {
class ExchangeSetting : public DataTest {};
}  // namespace

TEST_F(ExchangeSetting, TheWebAddressIsAProgramSettingWithAReservedDefault) {
    EXPECT_EQ(ReadExchangeSettings().web, "http://www.verbeno.example");
    ExchangeSettings s = ReadExchangeSettings();
    s.web = "http://127.0.0.1:9000/site";
    WriteExchangeSettings(s);
    EXPECT_EQ(ReadExchangeSettings().web, "http://127.0.0.1:9000/site");
    EXPECT_EQ(ReadExchangeSettings().host, "ftp.verbeno.example");
}
