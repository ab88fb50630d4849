// SPDX-License-Identifier: MIT
#include "exact/exact_problem.h"

#include <utility>

namespace exact {

ExactProblem::ExactProblem(std::vector<mpq_class> profit_of,
                           std::vector<std::vector<mpq_class>> figure_of)
    : products(static_cast<int>(profit_of.size())),
      profit(std::move(profit_of)),
      figure(std::move(figure_of)),
      coefficient_(products, std::vector<mpq_class>(ConstraintRows())) {
  for (int i = 0; i < products; ++i) {
    for (int r = 0; r < ConstraintRows(); ++r) {
      if (sgn(figure[i][r]) != 0) coefficient_[i][r] = mpq_class(100) / figure[i][r];
    }
  }
}

}  // namespace exact
