// SPDX-License-Identifier: MIT
#include "exact/exact_problem.h"

namespace exact {

mpq_class ExactProblem::Coefficient(int product, int row) const {
  const mpq_class& v = figure[product - 1][row - 1];
  if (sgn(v) == 0) return 0;
  return mpq_class(100) / v;
}

}  // namespace exact
