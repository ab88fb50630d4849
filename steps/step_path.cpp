// SPDX-License-Identifier: MIT
#include "steps/step_path.h"

#include "exact/shop_model.h"

namespace steps {

namespace {

using Solution = exact::BasisSolution<mpz_class>;

// The vertex of the solution's basis, where it is a plan that fits.
std::optional<planner::PlanePoint> VertexOf(const Solution& t) {
  if (!t.Feasible()) return std::nullopt;
  return planner::PlanePoint{t.Quantity(1).ToMpq(), t.Quantity(2).ToMpq()};
}

}  // namespace

// Gives an empty path, index lists included, unless there are exactly two products to serve as
// axes. One Solution is solved again for each basis in turn, so a vertex has to be taken from it
// before the next Solve.
StepPath PathOf(StepAccount& account) {
  StepPath path;
  if (account.Products() != 2) return path;
  Solution t(account.Plan().Model());
  const auto add = [&path](const Solution& t, std::string label, bool exact_stage) {
    const std::optional<planner::PlanePoint> at = VertexOf(t);
    if (!at) return -1;
    path.vertices.push_back({*at, std::move(label), exact_stage});
    return static_cast<int>(path.vertices.size()) - 1;
  };
  path.run_vertex.assign(account.Steps() + 1, -1);
  for (std::size_t k = 0; k <= account.Steps(); ++k) {
    // A singular basis only leaves a gap, since the next snapshot brings its own basis. Labels
    // keep the tableau's number, so "0" may be followed by "2".
    if (!t.Solve(account.Snapshot(k).basis)) continue;
    path.run_vertex[k] = add(t, std::to_string(k), false);
  }
  const exact::ExactOutcome& outcome = account.Plan().exact;
  path.exact_vertex.assign(outcome.pivots.size() + 1, -1);
  exact::TableauBasis basis;
  if (outcome.start == exact::ExactStart::kFloatBasis) {
    basis = account.Run().Last().basis;
    // The exact stage starts where the run ended, so it shares that vertex instead of adding a
    // second one; a -1 carries over too.
    path.exact_vertex[0] = path.run_vertex.back();
  } else {
    basis = exact::SlackBasis(2);
    if (t.Solve(basis)) path.exact_vertex[0] = add(t, "т0", true);
  }
  for (std::size_t j = 0; j < outcome.pivots.size(); ++j) {
    // A pivot records just its column and row, so each basis is built from the one before it and
    // the pivots must be applied in order.
    basis[outcome.pivots[j].row] = outcome.pivots[j].column;
    if (!t.Solve(basis)) break;
    path.exact_vertex[j + 1] = add(t, "т" + std::to_string(j + 1), true);
  }
  return path;
}

}  // namespace steps
