#include "engine/TwoProportionTest.h"

#include <cmath>

namespace TwoProportionTest {

double z(int x1, int n1, int x2, int n2) {
  if (n1 <= 0 || n2 <= 0) return 0;
  const double pooled = double(x1 + x2) / (n1 + n2);
  const double error = std::sqrt(pooled * (1 - pooled) * (1.0 / n1 + 1.0 / n2));
  if (error <= 0) return 0;
  return (double(x1) / n1 - double(x2) / n2) / error;
}

}  // namespace TwoProportionTest
