#pragma once

#include <QSqlDatabase>
#include <QSqlError>

// Whether a file at the history's path is one this program made, judged on a read-only look
// before anything is written to it: a file of another program is moved aside, never changed.
namespace LayoutCheck {

enum class Verdict {
  Ours,       // no tables yet, or exactly the tables and columns this build makes at the file's
              // version; for a newer version, at least those this build reads
  NotOurs,    // other tables, our table names with other columns, or tables under version 0
  Unreadable  // the tables could not be read to tell (`error` says why)
};

// `version` is the file's user_version.
Verdict judge(const QSqlDatabase& file, int version, QSqlError* error);

}  // namespace LayoutCheck
