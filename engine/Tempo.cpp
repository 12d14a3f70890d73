#include "engine/Tempo.h"

#include <cmath>

namespace Tempo {

int periodMs(int sliderValue) { return 3100 - sliderValue; }

int beatsPerMinute(int periodMs) { return static_cast<int>(std::floor(60000.0 / periodMs + 0.5)); }

}  // namespace Tempo
