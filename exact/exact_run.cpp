// SPDX-License-Identifier: MIT
#include "exact/exact_run.h"

#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>

#include "exact/pivot_rules.h"
#include "exact/recycled_blocks.h"
#include "solver/basis_history.h"

namespace exact {

namespace {

template <class T>
std::uint32_t BasisSet(const BasisSolution<T>& solution) {
  std::uint32_t set = 0;
  for (int r = 1; r <= solution.Rows(); ++r) set |= std::uint32_t{1} << solution.BasicColumn(r);
  return set;
}

template <class T>
void SetWholeRows(const BasisSolution<T>& solution, ExactOutcome& outcome) {
  static_assert(sizeof(long) == sizeof(std::int64_t), "GMP's signed long must hold 64 bits");
  decltype(outcome.whole_rows) whole(solution.Rows() + 1, 0);
  for (int r = 1; r <= solution.Rows(); ++r) {
    const Fraction<T> value = solution.RowValue(r);
    // Truncated toward zero, as C++ and GMP divide.
    if (!ToInt64(T(value.num / value.den), whole[r])) {
      outcome.wide_row = r;
      return;
    }
  }
  outcome.whole_rows = whole;
}

template <class T>
ExactOutcome Run(const ShopModel<T>& model, const std::optional<TableauBasis>& float_basis,
                 const ExactRunSeam& seam) {
  ExactOutcome outcome;
  // Counted, not limited: the stage runs to its answer, and what follows it is charged for it.
  WorkMeter meter(std::numeric_limits<std::int64_t>::max());
  meter.Charge(BuildWork(model));
  BasisSolution<T> solution(model);
  solution.ChargeSolvesTo(&meter);
  if (!float_basis) {
    outcome.start = ExactStart::kSlackBasisNoFloatBasis;
  } else if (!solution.Solve(*float_basis)) {
    outcome.start = ExactStart::kSlackBasisFloatSingular;
  } else if (!solution.Feasible()) {
    outcome.start = ExactStart::kSlackBasisFloatInfeasible;
  }
  if (outcome.start != ExactStart::kFloatBasis && !solution.Solve(SlackBasis(model.products))) {
    throw std::logic_error("the slack basis is singular");
  }

  // Every basis is visited at most once before Bland's rule takes over, which cannot cycle.
  solver::BasisHistory history;
  for (;;) {
    const int column = ReplayEnteringColumn(solution, outcome.bland);
    if (column == 0) break;
    const int row = ReplayLeavingRow(solution, column, outcome.bland);
    if (row == 0) {
      outcome.unbounded_column = column;
      break;
    }
    if (outcome.pivots.empty()) {
      for (const std::uint32_t seen : seam.bases_seen) history.Repeats(seen);
      history.Repeats(BasisSet(solution));
    }
    TableauBasis next = solution.Basis();
    next[row] = column;
    // A pivot on a positive entry keeps the basis regular.
    if (!solution.Solve(next)) throw std::logic_error("exact pivot made the basis singular");
    outcome.pivots.push_back({column, row});
    if (!outcome.bland && history.Repeats(BasisSet(solution))) outcome.bland = true;
  }
  outcome.basis = solution.Basis();
  SetWholeRows(solution, outcome);
  outcome.work = meter.Spent();
  return outcome;
}

}  // namespace

ExactOutcome RunExactStage(const DecimalGrid& grid, const std::optional<TableauBasis>& float_basis,
                           const ExactRunSeam& seam) {
  // The model is built once. Where machine integers hold it but not the run, GMP's run goes on
  // the same model widened.
  std::shared_ptr<const RunModel> model =
      std::allocate_shared<RunModel>(RecycledBlocks<RunModel>(), grid, seam.integers);
  if (const ShopModel<Int128>* machine = model->Machine()) {
    if (auto outcome = InMachineIntegers([&] { return Run(*machine, float_basis, seam); })) {
      outcome->machine_integers = true;
      outcome->model = std::move(model);
      return std::move(*outcome);
    }
  }
  ExactOutcome outcome = Run(model->Gmp(), float_basis, seam);
  outcome.model = std::move(model);
  return outcome;
}

}  // namespace exact
