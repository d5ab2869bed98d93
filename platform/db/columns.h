#pragma once
// One column of a query as a list: the names, units and groups that fill a
// list or a combo box are read this way.
//
//   const QStringList units = db::texts(library, QStringLiteral("SELECT Name FROM units WHERE \"type\" = ?"), {kind});

#include "platform/db/database.h"

#include <QStringList>

namespace db {

// What a Null in the column becomes: an empty text in its place, or nothing.
enum class Nulls { AsEmpty, Skipped };

// The first column of every row, as text (as Row::text reads it), in the
// query's order.
QStringList texts(const Database& database, const QString& sql, const Params& params = {},
                  Nulls nulls = Nulls::AsEmpty);

}  // namespace db
