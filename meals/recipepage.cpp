/*
 * Writes a recipe as an HTML page and stores it in the program folder. The visible part is an
 * escaped heading, a table of the recipe's facts, an ingredient table and a bulleted instruction
 * list. After the visible part come the data records that parseRecipePage in recipeexchange reads
 * back. The RecipeList is written by hand, while the other records use strength::dataTag.
 * Quantities are written only in a form that isPageQuantity, and therefore the reader, accepts.
 */
#include "meals/recipepage.h"

#include "base/procedures.h"
#include "base/reports.h"
#include "meals/recipes.h"
#include "platform/paths/paths.h"
#include "platform/text/numtext.h"
#include "strength/datatags.h"

#include <cmath>

namespace meals {

namespace {

// F2 opens the page's font, L opens a caption cell, R opens a value cell spanning three columns,
// and E closes either cell.
const QString F2 = QStringLiteral("<font face=\"Arial\" size=\"2\">");
const QString L = QStringLiteral("<td valign=top>") + F2;
const QString R = QStringLiteral("<td valign=top colspan=3>") + F2;
const QString E = QStringLiteral("</font></td>");

QString esc(const QString& s) { return txt::htmlEscape(s); }

// A value inside one RecipeList field: the TABs separate the values there.
QString fieldValue(const QString& s) {
    // TABs become blanks before tagField, so a value can never split into extra fields of its
    // RecipeList entry.
    QString v = s;
    return strength::tagField(v.replace(u'\t', u' '));
}

// The value is inserted as given, so callers pass it already escaped.
void factRow(QStringList& out, const QString& caption, const QString& value) {
    out << QStringLiteral("<tr >") << L + caption + E << R + value + E << QStringLiteral("</tr>");
}

}  // namespace

QStringList instructionLines(const QString& instructions) {
    QStringList lines;
    // Each pass takes the text before the next line feed off `rest` until nothing is left.
    // Dropping CR makes CR LF and LF end a line alike.
    QString rest = txt::trimBlanks(instructions);
    while (!rest.isEmpty()) {
        QString piece = PopToken(rest, QStringLiteral("\n"));
        lines << piece.remove(u'\r');
    }
    return lines;
}

bool isPageQuantity(const QString& text) {
    constexpr double MaxQuantity = 1e6;
    // An empty quantity is allowed. Otherwise "1.5" passes, while "-1" and "2000000" fail.
    if (text.isEmpty()) return true;
    if (!txt::isNumeric(text)) return false;
    const double v = txt::val(text);
    return std::isfinite(v) && v >= 0 && v <= MaxQuantity;
}

QString recipePageFileName(const QString& recipeName) { return SafePageStem(recipeName) + QStringLiteral(".htm"); }

QStringList recipePageLines(const RecipePageInput& r) {
    QStringList out;
    out << QStringLiteral("<html><head><title>") + esc(r.name) + QStringLiteral("</title>");
    out << QStringLiteral("<body bgcolor=\"#ffffff\"><p align=left><img src=\"recipes.jpg\"></p>");
    out << QStringLiteral("<h1 align=center><font color=\"#000000\" size=\"3\" face=\"Arial\">") + esc(r.name) +
               QStringLiteral("</font></h1>");

    out << QStringLiteral("<table border=0 width=90% align=center>");
    factRow(out, QStringLiteral("Category:  "), esc(r.category));
    factRow(out, QStringLiteral("Date Created:  "), esc(txt::longDate(r.created)));
    if (!r.source.isEmpty()) factRow(out, QStringLiteral("Source:  "), esc(r.source));
    factRow(out, QStringLiteral("Serves/Yields:  "), esc(r.yieldText));
    out << QStringLiteral("<br>");

    out << QStringLiteral("<tr>") << QStringLiteral("<td width=20%>  </td>") << QStringLiteral("<td width=35% >  </td>")
        << QStringLiteral("<td width=45% >  </td>") << QStringLiteral("</tr>");
    out << QStringLiteral("<tr bgcolor=\"#CCCCCC\">") << QStringLiteral("<td width=20%>") + F2 + QStringLiteral("Amount</font></td>")
        << QStringLiteral("<td width=35% >") + F2 + QStringLiteral("Ingredient</font></td>")
        << QStringLiteral("<td width=45% >") + F2 + QStringLiteral("Preparation</font></td>") << QStringLiteral("</tr>");
    QStringList recipeList;
    for (const QString& line : r.ingredientLines) {
        // The recipe book's line holds the amount, food and preparation in TAB fields 1 to 3.
        const QString amount = GetTabField(line, 1);
        const QString food = GetTabField(line, 2);
        const QString preparation = GetTabField(line, 3);
        out << QStringLiteral("<tr>") << QStringLiteral("<td width=35% >") + F2 + esc(amount) + E
            << QStringLiteral("<td width=40% >") + F2 + esc(food) + E
            << QStringLiteral("<td width=25% >") + F2 + esc(preparation) + E << QStringLiteral("</tr>");
        // When splitAmountText yields the quantity "-1" from "-1 cup", the record holds an empty
        // quantity and the unit "-1 cup".
        AmountText split = splitAmountText(amount);
        // An amount that does not start with a number a page may hold (an emptied
        // amount box, a negative number): all of it is the unit.
        if (!isPageQuantity(split.quantity)) split = {QString(), amount.trimmed()};
        // Every value ends with a TAB, which the reader chops off before splitting the fields.
        recipeList << fieldValue(food) + u'\t' + fieldValue(split.quantity) + u'\t' + fieldValue(split.measure) +
                          u'\t' + fieldValue(preparation) + u'\t';
    }
    out << QStringLiteral("</table>") << QStringLiteral("<p>  </p>");

    const QStringList steps = instructionLines(r.instructions);
    out << QStringLiteral("<table border=0 width=90% align=center>") << QStringLiteral("<tr bgcolor=\"#CCCCCC\">")
        << QStringLiteral("<td width=100%>") + F2 + QStringLiteral("Instructions</font></td></tr>")
        << QStringLiteral("<tr><td width=100%> </td></tr>") << QStringLiteral("<tr><td><ul>");
    for (const QString& step : steps) out << QStringLiteral("<li>") + esc(step) + QStringLiteral("</li>");
    out << QStringLiteral("</ul></td></tr>");
    // The ingredient fields are made safe value by value above; the TABs between them stay.
    QString listTag = QStringLiteral("<!--RecipeList~");
    // Each field is followed by "~", so splitting the record at "~" yields the fields between the
    // opening and "-->".
    for (const QString& f : recipeList) listTag += f + u'~';
    out << listTag + QStringLiteral("-->");
    // The record is built from the same lines as the visible list.
    out << strength::dataTag(QStringLiteral("Instructions"), steps);
    out << QStringLiteral("</table>") << QStringLiteral("<br>");

    // A source made only of blanks counts as none and gets the default.
    const QString source = r.source.trimmed().isEmpty() ? DefaultRecipeSource : r.source;
    // The yield is written as a number so that the reader's numeric check accepts it.
    out << strength::dataTag(QStringLiteral("yield"), {txt::numberText(r.yield)});
    out << strength::dataTag(QStringLiteral("source"), {source});
    // The category is written at full length; the reader cuts it on reading.
    out << strength::dataTag(QStringLiteral("Category"), {r.category});
    out << QStringLiteral("</body>") << QStringLiteral("</html>");
    return out;
}

QString writeRecipePage(const RecipePageInput& recipe) {
    const QString fileName = recipePageFileName(recipe.name);
    // The page is written into the program folder under the name from recipePageFileName.
    ReportPage page(paths::inProgramFolder(fileName));
    for (const QString& line : recipePageLines(recipe)) page.writeLine(line);
    page.close();
    // The caller receives only the file name, not the folder path.
    return fileName;
}

}  // namespace meals
