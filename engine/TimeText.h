#pragma once

#include <QString>

// Times summed or averaged over checks, as the Progress window writes them: rounded to the nearest,
// never cut (the main window's own time captions keep their cut, Scoring::formatSec). Under a minute
// in whole seconds ("45 sec."), under ten minutes in tenths of a minute ("3.4 min."), beyond in whole
// minutes ("60 min."): three figures at most, as there.
namespace TimeText {

QString rounded(double seconds);

}  // namespace TimeText
