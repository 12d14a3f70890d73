#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// What the store does with the history file and its folder before SQLite sees them.
namespace HistoryFile {

// Makes `folder` and the folders above it as needed, and checks that files can be made in it.
// False, with the system's reason in `why` ("Permission denied", "Not a directory"), otherwise.
bool prepareFolder(const QString& folder, QString* why);

// Moves `path`, and its "-wal" and "-shm" files when there are any, aside as
// "<path>.<label>-<day>" (then "-2", "-3" … when that name is taken), by renaming: not a byte of
// them changes. Returns the new name of the file itself, or an empty string (and `why`) when it
// could not be moved. Nothing is deleted.
QString moveAside(const QString& path, const QString& label, const QDate& day, QString* why);

// Which of the "-wal" and "-shm" files of `path` are there now.
QStringList companionsPresent(const QString& path);

// Removes an empty "-wal" file of `path` that was not among `before`, and its "-shm" if that was
// not either: SQLite makes them when it merely reads a file in WAL mode, and a file that is not
// ours is left as it was found.
void removeCompanionsMadeByReading(const QString& path, const QStringList& before);

// True when the file system that holds `path` (or would hold it) has almost no room left: an
// input/output error there is most likely the disk being full.
bool noRoomAt(const QString& path);

// Why a file may not be written at `file`, in plain words, or empty when it may: only a new
// name or an existing regular file is written over, never a folder, a device or a pipe.
QString notAFileToWrite(const QString& file);

}  // namespace HistoryFile
