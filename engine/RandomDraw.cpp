#include "engine/RandomDraw.h"

#include <algorithm>
#include <cstdlib>

namespace RandomDraw {

int truncated(double r) { return static_cast<int>(25.0 * r - 12.0); }

int pickInterval(const std::function<double()>& random, const std::array<bool, 12>& ticked) {
  if (std::none_of(ticked.begin(), ticked.end(), [](bool b) { return b; })) return 0;
  for (;;) {
    const int t = truncated(random());
    if (t != 0 && ticked[static_cast<size_t>(std::abs(t) - 1)]) return t;
  }
}

}  // namespace RandomDraw
