#pragma once
// The recipe page: a recipe written as an HTML page of the program folder,
// for reading and printing (a heading, a table of the recipe's facts and
// ingredients, the instructions as a bulleted list) and for sharing on the
// web exchange, where the recipe comes back from its data records
// (strength/datatags.h):
//
//   RecipeList    one field per ingredient: food, TAB, quantity, TAB, unit,
//                 TAB, preparation, TAB (an amount that does not start with
//                 a number goes whole into the unit)
//   Instructions  one field per instruction line
//   yield         the yield as a number
//   source        the source, or "Verbeno" when it is blank
//   Category      the recipe category's name
//
// Texts are escaped in the visible page; in the records a "~" becomes "-"
// and the comment markers are broken up, so no text can end a record early.
// The page's name is the recipe's name made safe for a file name
// (SafePageStem) followed by ".htm".

#include <QDate>
#include <QString>
#include <QStringList>

namespace meals {

// The source record's text when the recipe names no source.
inline const QString DefaultRecipeSource = QStringLiteral("Verbeno");

struct RecipePageInput {
    QString name;
    QString category;
    QString source;       // as typed; the "Source:" row is left out when it is empty
    QString yieldText;    // as the yield box shows it
    double yield = 0;
    QString instructions; // lines separated by CR LF or LF
    QStringList ingredientLines;  // the recipe book's ingredient lines, in list order
    QDate created;
};

// The instruction lines of an instructions text: trimmed, cut at every line
// feed, carriage returns dropped; an empty line between two breaks is kept,
// a break at the very end adds none.
QStringList instructionLines(const QString& instructions);

// What a page's quantity field may hold: nothing, or a number from 0 to a
// million. The reader refuses any other quantity, so the writer puts an amount
// whose number is not one of these whole into the unit.
bool isPageQuantity(const QString& text);

// The page's lines (each written with CR LF).
QStringList recipePageLines(const RecipePageInput& recipe);

// "<safe name>.htm".
QString recipePageFileName(const QString& recipeName);

// Writes the page into the program folder, replacing a page of that name, and
// returns its file name. Throws std::runtime_error when it cannot be written.
QString writeRecipePage(const RecipePageInput& recipe);

}  // namespace meals
