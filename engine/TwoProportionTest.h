#pragma once

// Whether two shares, x1 of n1 and x2 of n2, differ by more than chance would make them: the
// two-proportion z-test, with the pooled share as its standard error.
namespace TwoProportionTest {

// Two-sided at 5 %: |z| at or above this is a change.
constexpr double kCriticalZ = 1.959964;

// (x1 / n1 - x2 / n2) over its standard error; 0 where that is nought (both shares 0 or both 1) or
// either count is empty.
double z(int x1, int n1, int x2, int n2);

}  // namespace TwoProportionTest
