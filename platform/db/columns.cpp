/*
 * Reads the whole result through select(), then keeps column 0 of each row as text; Nulls::Skipped
 * leaves out rows whose first value is Null.
 */
#include "platform/db/columns.h"

namespace db {

QStringList texts(const Database& database, const QString& sql, const Params& params, Nulls nulls) {
    const Rows rows = database.select(sql, params);
    QStringList out;
    out.reserve(rows.size());
    for (const Row r : rows)
        if (nulls == Nulls::AsEmpty || !r.isNull(0)) out << r.text(0);
    return out;
}

}  // namespace db
