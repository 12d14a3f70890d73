#pragma once

#include <array>
#include <functional>

// The random draws of tone-row generation, from a uniform [0, 1) source.
namespace RandomDraw {

// The integer part of 25 r - 12, truncated toward zero: -11 … +12 (-12 only for r = 0),
// 0 twice as likely as any other value.
int truncated(double r);

// A signed interval whose size is ticked, drawing again on 0 and on unticked sizes; 0 when none is
// ticked. The loop ends because every draw succeeds with probability at least 1/25.
int pickInterval(const std::function<double()>& random, const std::array<bool, 12>& ticked);

}  // namespace RandomDraw
