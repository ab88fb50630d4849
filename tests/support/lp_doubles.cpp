// SPDX-License-Identifier: MIT
#include "support/lp_doubles.h"

#include "exact/number_text.h"

namespace testing_support {

// Converts the exact problem, product by product, into parallel vectors of nearest doubles, with
// product 1 at index 0.
LpDoubles LpDoublesOf(const exact::ExactProblem& problem) {
  LpDoubles lp;
  lp.products = problem.products;
  for (int i = 1; i <= problem.products; ++i) {
    lp.profit.push_back(exact::NearestDouble(problem.profit[i - 1]));
    lp.stamping.push_back(exact::NearestDouble(problem.Coefficient(i, 1)));
    lp.finishing.push_back(exact::NearestDouble(problem.Coefficient(i, 2)));
    const mpq_class& figure = problem.figure[i - 1][i + 1];
    // A figure of zero or below means no line, so the bound becomes infinity.
    lp.line.push_back(sgn(figure) > 0 ? exact::NearestDouble(figure) : LpDoubles::kNoBound);
  }
  return lp;
}

}  // namespace testing_support
