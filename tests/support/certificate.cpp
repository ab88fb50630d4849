// SPDX-License-Identifier: MIT
#include "support/certificate.h"

#include <vector>

namespace testing_support {

namespace {

// 100 / V, or 0, from the figure itself.
mpq_class Coefficient(const exact::ExactProblem& problem, int product, int row) {
  const mpq_class& v = problem.figure[product][row];
  // The zero test must come first, since GMP cannot divide by zero. Both branches are made
  // mpq_class because 100 / v is an expression object of another type. Product and row count from
  // 0 here.
  return v == 0 ? mpq_class(0) : mpq_class(100 / v);
}

mpq_class RowSum(const exact::ExactProblem& problem, const std::vector<mpq_class>& x, int row) {
  mpq_class sum = 0;
  for (int i = 0; i < problem.products; ++i) sum += Coefficient(problem, i, row) * x[i];
  return sum;
}

mpq_class ProfitOf(const exact::ExactProblem& problem, const std::vector<mpq_class>& x) {
  mpq_class sum = 0;
  for (int i = 0; i < problem.products; ++i) sum += problem.profit[i] * x[i];
  return sum;
}

std::vector<mpq_class> AsFractions(const std::vector<std::int64_t>& plan) {
  std::vector<mpq_class> x;
  // The cast to long picks an integer constructor that mpq_class has, whichever type int64_t is on
  // the platform.
  for (const std::int64_t q : plan) x.emplace_back(static_cast<long>(q));
  return x;
}

}  // namespace

bool PlanFitsPlainly(const exact::ExactProblem& problem, const std::vector<std::int64_t>& plan) {
  for (const std::int64_t q : plan) {
    // Checked apart from the rows, because a negative quantity would lower a row's load and let
    // another product exceed the capacity unnoticed.
    if (q < 0) return false;
  }
  const std::vector<mpq_class> x = AsFractions(plan);
  for (int r = 0; r < problem.ConstraintRows(); ++r) {
    if (RowSum(problem, x, r) > 100) return false;
  }
  return true;
}

mpq_class PlanProfitPlainly(const exact::ExactProblem& problem,
                            const std::vector<std::int64_t>& plan) {
  return ProfitOf(problem, AsFractions(plan));
}

std::string CertificateFault(const exact::ExactProblem& problem, bool unbounded,
                             const exact::FinalFigures& figures) {
  const int n = problem.products;
  const int m = problem.ConstraintRows();
  // The size is checked before any element is read. The same is done for the ray and the shadow
  // prices below.
  if (static_cast<int>(figures.quantities.size()) != n) return "no plan";
  for (int i = 0; i < n; ++i) {
    if (figures.quantities[i] < 0) return "product " + std::to_string(i + 1) + " below 0";
  }
  for (int r = 0; r < m; ++r) {
    if (RowSum(problem, figures.quantities, r) > 100)
      return "row " + std::to_string(r + 1) + " over";
  }
  if (unbounded) {
    if (static_cast<int>(figures.ray.size()) != n) return "no ray";
    for (int i = 0; i < n; ++i) {
      if (figures.ray[i] < 0) return "ray lowers product " + std::to_string(i + 1);
    }
    for (int r = 0; r < m; ++r) {
      // A ray can be followed without end, so even the smallest positive load would eventually
      // break the row. The limit is therefore 0 and not 100.
      if (RowSum(problem, figures.ray, r) > 0) return "ray loads row " + std::to_string(r + 1);
    }
    if (ProfitOf(problem, figures.ray) <= 0) return "ray earns nothing";
    return "";
  }
  // The prices are indexed by tableau row, so there is one more than there are constraints, and
  // entry 0 is not read here.
  if (static_cast<int>(figures.shadow_prices.size()) != m + 1) return "no duals";
  mpq_class dual_objective = 0;
  for (int r = 1; r <= m; ++r) {
    if (figures.shadow_prices[r] < 0) return "row " + std::to_string(r) + " dual below 0";
    dual_objective += 100 * figures.shadow_prices[r];
  }
  for (int i = 0; i < n; ++i) {
    mpq_class worth = 0;
    // Prices count rows from 1 and Coefficient counts them from 0, hence r - 1.
    for (int r = 1; r <= m; ++r) worth += figures.shadow_prices[r] * Coefficient(problem, i, r - 1);
    if (worth < problem.profit[i]) return "product " + std::to_string(i + 1) + " dual infeasible";
  }
  const mpq_class profit = ProfitOf(problem, figures.quantities);
  if (profit != figures.profit) return "profit misstated";
  // With profit 3 and figures 50, 0 and 20, the plan is 20 units and earns 60. The price of row 3
  // is 3/5, which is worth 5 * 3/5 = 3 per unit and 100 * 3/5 = 60 in total. Fractions make the
  // equality exact, so no tolerance is needed.
  if (dual_objective != profit) return "duality gap";
  return "";
}

}  // namespace testing_support
