#pragma once

#include "engine/FocusedDraw.h"

#include <QString>
#include <QStringList>

// What Focus on my mistakes aims at now and why, in words for the Progress window: one sentence a
// line ("More +m6 and +M6: confused 12 of 40 times in the last 30 days.").
namespace FocusAim {

// The lines for the sizes ticked now: while Focus does not steer, how many answers it still waits
// for; else the interval and the note most often confused, the mistakes due back in the next rows,
// and the intervals answered right many times running.
QStringList lines(const FocusedDraw& focus, const ToneRow::Sizes& ticked);

// "in the last 30 days", or "in the last 100 rows" once the window holds that many.
QString windowText(const FocusWeights& weights);

}  // namespace FocusAim
