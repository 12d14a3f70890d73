#pragma once

#include "engine/ProgressData.h"

#include <QDate>

// A made-up learner's history, summed per day as the store reads it: `days` days up to `today`,
// practised on most of them (always today) with about `checksPerDay` rows, each checked first and
// mended to 100 % with a re-check or two where it was not right at once, the scores rising and
// the times falling as the days go by, and the usual confusions (minor and major sixths and sevenths,
// the tritone, a black key for its neighbour) growing rarer. The same seed gives the same history.
ProgressData sampleHistory(QDate today, int days, int checksPerDay, unsigned seed = 1);
