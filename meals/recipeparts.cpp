/*
 * Shows a failure's text and its reason: a db::Error's own message, otherwise what() read as local
 * 8-bit text.
 */
#include "meals/recipeparts.h"

#include "platform/db/database.h"
#include "platform/messages/messages.h"

namespace meals {

void reportRecipeFailure(const QString& what, const std::exception& e) {
    const auto* dbError = dynamic_cast<const db::Error*>(&e);
    msg::info(what + (dbError ? dbError->message() : QString::fromLocal8Bit(e.what())));
}

}  // namespace meals
