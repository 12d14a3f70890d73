#pragma once

#include <QString>

namespace Scoring {

// The nearest whole number, halves upward (37.5 gives 38).
int roundHalfUp(double value);

// Seconds as a short text: "45 sec." below a minute, else the minutes cut to three characters,
// "1.5 min.", "10. min.", "100 min.".
QString formatSec(int seconds);

// The running-time caption for whole minutes.
QString runningTimeText(int minutes);

}  // namespace Scoring
