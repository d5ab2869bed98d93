// Pages as other programs read them: every kind of page the program writes,
// served over HTTP as the web exchange serves it (the reply names no charset)
// and read by a real HTML parser (lxml), keeps names such as "Crème brûlée".

#include "base/globals.h"
#include "dataharness.h"
#include "localservers.h"
#include "meals/recipepage.h"
#include "meals/shoppinglist.h"
#include "platform/db/database.h"
#include "reports/logbook.h"
#include "reports/summaryprintouts.h"
#include "strength/templatesheet.h"
#include "strength/workoutsheet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QUrl>

namespace {

const QString Dish = QStringLiteral("Cr\u00e8me br\u00fbl\u00e9e");
const QString Athlete = QStringLiteral("Zo\u00eb \u00d8deg\u00e5rd");
// What browsers honour without a charset from the server, in a page's first 1024 bytes.
const QByteArray Declaration = "<meta charset=\"utf-8\">";

// Fetches each address and parses the reply as a browser-like reader would:
// the bytes alone decide the encoding. Prints, per page, the reply's
// Content-Type, the page's title and its whole text.
const char* ReadPages = R"PY(
import sys, json, urllib.request, lxml.html
pages = []
for url in sys.argv[1:]:
    with urllib.request.urlopen(url) as reply:
        kind, body = reply.headers.get("Content-Type", ""), reply.read()
    doc = lxml.html.document_fromstring(body)
    pages.append({"type": kind, "title": doc.findtext(".//title") or "", "text": doc.text_content()})
print(json.dumps(pages))
)PY";

class PageEncodingTest : public DataTest {
protected:
    // Writes one page of every writer, each naming the dish and the athlete;
    // returns their file names.
    QStringList writeEveryKindOfPage() {
        const qint64 id = addAthlete(Athlete);
        signIn(id);
        QStringList names;

        meals::RecipePageInput recipe;
        recipe.name = Dish;
        recipe.category = QStringLiteral("Desserts");
        recipe.source = Athlete;
        recipe.yieldText = QStringLiteral("4");
        recipe.yield = 4;
        recipe.instructions = QStringLiteral("Caram\u00e9liser le sucre.");
        recipe.ingredientLines << QStringLiteral("2 cup\tCr\u00e8me fra\u00eeche\tfroide\t");
        recipe.created = QDate(2026, 3, 10);
        names << meals::writeRecipePage(recipe);

        strength::WorkoutSheet sheet;
        sheet.name = Dish + QStringLiteral(" Legs");
        sheet.athlete = Athlete;
        sheet.day = QStringLiteral("Tuesday, March 10, 2026");
        names << strength::writeWorkoutSheet(folder(), sheet, [](const strength::SetRow&) { return QStringList(); });

        strength::TemplateSheet workout;
        workout.name = Dish + QStringLiteral(" Arms");
        workout.athlete = Athlete;
        names << strength::writeTemplateSheet(MainDb, UserDb, CurrentUserID, workout);

        UserDb.exec("INSERT INTO daily_log (User_ID, \"Date\", Log) VALUES (?, '2026-03-10', ?)",
                    {CurrentUserID, QStringLiteral("<p>%1 apr\u00e8s la course</p>").arg(Dish)});
        names << reports::WriteLogBookPage(UserDb, CurrentUserID, Athlete, QDate(2026, 3, 1), QDate(2026, 3, 31));

        names << meals::WriteShoppingList({Dish + QStringLiteral("\t1 cup\t$2.00")}, Athlete, QDate(2026, 3, 10),
                                          QStringLiteral("2026-03-10"));

        const reports::Area area = reports::Area::Strength;
        names << reports::WritePrintout(
            reports::areaPageStem(area),
            reports::areaPageLines(area, reports::areaHead(area, Athlete, QDate(2026, 3, 1), QDate(2026, 3, 31), Dish),
                                   reports::GridTexts(7, 4)));
        return names;
    }
};

TEST_F(PageEncodingTest, EveryPageDeclaresUtf8InItsFirstKilobyte) {
    for (const QString& name : writeEveryKindOfPage()) {
        const QByteArray bytes = readFile(file(name));
        // Browsers look for the declaration in the first 1024 bytes only.
        const qsizetype at = bytes.indexOf(Declaration);
        EXPECT_GE(at, 0) << name.toStdString();
        EXPECT_LE(at + Declaration.size(), 1024) << name.toStdString();
        EXPECT_TRUE(QString::fromUtf8(bytes).contains(Athlete)) << name.toStdString();
    }
}

TEST_F(PageEncodingTest, ARealParserReadsEveryPageServedOverHttpAsUtf8) {
    const QString python = pythonWith(QStringLiteral("lxml"));
    ASSERT_FALSE(python.isEmpty()) << "python3 with lxml is missing: scripts/setup.sh installs python3-lxml";
    const QStringList names = writeEveryKindOfPage();
    LocalHttpServer server;
    ASSERT_TRUE(server.start(folder())) << server.error().toStdString();
    QStringList args{QStringLiteral("-c"), QString::fromUtf8(ReadPages)};
    for (const QString& name : names)
        args << QStringLiteral("http://127.0.0.1:%1/").arg(server.port()) +
                    QString::fromLatin1(QUrl::toPercentEncoding(name));
    QProcess reader;
    reader.start(python, args);
    ASSERT_TRUE(reader.waitForFinished(60000));
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    const QJsonArray pages = QJsonDocument::fromJson(reader.readAllStandardOutput()).array();
    ASSERT_EQ(pages.size(), names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        const QJsonObject page = pages[i].toObject();
        // The server says nothing of the encoding: the page itself must.
        EXPECT_EQ(page["type"].toString(), "text/html");
        const QString text = page["text"].toString();
        EXPECT_TRUE(text.contains(Athlete)) << text.left(600).toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("\u00c3"))) << text.left(600).toStdString();
    }
    // The pages with a title: the recipe is named after the dish, the workout sheet after the workout.
    EXPECT_EQ(pages[0].toObject()["title"].toString(), Dish);
    EXPECT_EQ(pages[2].toObject()["title"].toString(), QStringLiteral("Verbeno - ") + Dish + QStringLiteral(" Arms"));
}

}  // namespace
