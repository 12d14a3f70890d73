#pragma once

#include "engine/CheckRecord.h"

#include <QString>

class QSqlQuery;

// The columns of the table `checks` that this build writes and reads. A file written by a newer
// version may hold more; reading names these alone, so such a file can still be shown.
namespace CheckColumns {

// "checked_utc, local_day, …" in the order bind() and fromQuery() use. Without `rowPlaceKept`, for
// a file laid out before each check kept its place in its row, every check reads as its row's first.
QString list(bool rowPlaceKept = true);

// "INSERT INTO checks (…) VALUES (?, …)".
QString insertStatement();

// Binds every column of `check`, in order, to a prepared insertStatement().
void bind(QSqlQuery& insert, const CheckRecord& check);

// The check on the query's current row, selected with list() as its first columns.
CheckRecord fromQuery(const QSqlQuery& query);

}  // namespace CheckColumns
