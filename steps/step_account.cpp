// SPDX-License-Identifier: MIT
#include "steps/step_account.h"

#include <stdexcept>

#include "exact/shop_model.h"

namespace steps {

namespace {

using Solution = exact::BasisSolution<mpz_class>;

// Rebuilds tableaux in exact fractions by solving the model for a given basis, with no row
// operations carried over from one tableau to the next. ExactOf does this for the bases the float
// run recorded and looks for rounding residues; Fractions replays the run's pivots and appends
// those of the exact stage. Both work on demand and keep their results, so the run and the plan
// must stay unchanged after construction.
ExactEntries EntriesOf(const Solution& t) {
  ExactEntries entries;
  for (int c = 0; c <= t.LastColumn(); ++c) entries.push_back(t.FullColumn(c));
  return entries;
}

void MoveTo(Solution& t, const exact::TableauBasis& basis) {
  // A pivot on a non-zero entry keeps a basis regular, and the exact stage starts from a regular
  // one.
  if (!t.Solve(basis)) throw std::logic_error("a step in fractions met a singular basis");
}

}  // namespace

// too_long_ reads the member plan_, because the parameter has been moved from; plan_ must
// therefore be declared before it.
StepAccount::StepAccount(FloatRunRecord run, certified::CertifiedPlan plan)
    : run_(std::move(run)),
      plan_(std::move(plan)),
      too_long_(steps::TooLongToMark(plan_.figures)) {}

const FloatSnapshot& StepAccount::Snapshot(std::size_t k) const {
  return k < Steps() ? run_.Steps()[k].before : run_.Last();
}

const ExactView& StepAccount::ExactOf(std::size_t k) {
  if (k > Steps()) throw std::out_of_range("no such tableau in the run");
  // Views are built in order, as singularity and the first residues depend on earlier ones: asking
  // for view 5 first builds 0 to 4.
  while (views_.size() <= k) {
    ExactView view;
    const bool singular_before = !views_.empty() && views_.back().singular;
    if (!too_long_) {
      if (!solution_) solution_ = std::make_unique<Solution>(plan_.Model());
      const FloatSnapshot& snapshot = Snapshot(views_.size());
      if (singular_before) {
        view.singular = true;
      } else if (!solution_->Solve(snapshot.basis)) {
        view.singular = view.singular_here = true;
      } else {
        view.entries = EntriesOf(*solution_);
        view.residues = RoundingResidues(snapshot.tableau, view.entries);
        view.first_residues = !view.residues.empty() && !residues_seen_;
        residues_seen_ = residues_seen_ || !view.residues.empty();
      }
    }
    views_.push_back(std::move(view));
  }
  return views_[k];
}

const FractionAccount& StepAccount::Fractions() {
  if (fractions_) return *fractions_;
  const exact::ExactOutcome& outcome = plan_.exact;
  const int n = Products();
  FractionAccount account;
  Solution t(plan_.Model());
  MoveTo(t, exact::SlackBasis(n));
  bool replayed = true;
  for (std::size_t k = 0; k < Steps(); ++k) {
    const FloatStep& step = run_.Steps()[k];
    const std::vector<exact::Fraction<mpz_class>> entries = t.FullColumn(step.column);
    const int number = static_cast<int>(k) + 1;
    // A zero pivot element would make the next basis singular, so the replay stops before moving
    // t.
    if (entries[step.row].Sign() <= 0 || entries[0].Sign() <= 0) {
      account.impossible =
          ImpossibleStep{number, step.column, step.row, entries[step.row], entries[0]};
      replayed = false;
      break;
    }
    account.steps.push_back({false, number, t.Basis(), EntriesOf(t), step.column, step.row});
    exact::TableauBasis next = t.Basis();
    next[step.row] = step.column;
    MoveTo(t, next);
  }
  account.replayed = account.steps.size();
  // A complete replay already leaves t at the run's last basis; one cut short has to be moved
  // there. Any other start goes back to the slack basis.
  if (outcome.start != exact::ExactStart::kFloatBasis) {
    MoveTo(t, exact::SlackBasis(n));
  } else if (!replayed) {
    MoveTo(t, run_.Last().basis);
  }
  for (std::size_t k = 0; k < outcome.pivots.size(); ++k) {
    const exact::ExactPivot& pivot = outcome.pivots[k];
    account.steps.push_back(
        {true, static_cast<int>(k) + 1, t.Basis(), EntriesOf(t), pivot.column, pivot.row});
    exact::TableauBasis next = t.Basis();
    next[pivot.row] = pivot.column;
    MoveTo(t, next);
  }
  account.last_basis = t.Basis();
  account.last_entries = EntriesOf(t);
  if (!outcome.unbounded()) {
    for (int i = 1; i <= n; ++i) account.quantities.push_back(t.Quantity(i));
    account.profit = t.Profit();
  }
  fractions_ = std::move(account);
  return *fractions_;
}

}  // namespace steps
