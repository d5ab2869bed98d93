#pragma once
// What the recipe book's windows share: how a failure is shown.

#include <QString>
#include <exception>

namespace meals {

// Shows `what` followed by the reason (a database's own description when it has one).
void reportRecipeFailure(const QString& what, const std::exception& e);

}  // namespace meals
