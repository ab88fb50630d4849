// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <memory>
#include <optional>
#include <vector>

#include "certified/certified_plan.h"
#include "exact/fraction.h"
#include "steps/float_run_record.h"
#include "steps/rounding_residues.h"

namespace steps {

using ExactEntries = std::vector<std::vector<exact::Fraction<mpz_class>>>;  // [column][row]

// A float tableau seen in fractions: the exact tableau of the same basis, and the entries that
// are 0 there but not in the run's doubles.
struct ExactView {
  bool singular = false;        // the basis is singular in fractions, here or at an earlier tableau
  bool singular_here = false;   // the first singular basis
  bool first_residues = false;  // the first tableau with residues
  ExactEntries entries;         // empty when singular, or when the figures are too long to mark
  std::vector<RoundingResidue> residues;
};

// A pivot shown in fractions: the tableau before it, in the basis before it.
struct FractionStep {
  bool exact_stage = false;  // the exact stage's own pivot, not one of the run's
  int number = 0;            // 1 up, within the run's pivots or the exact stage's
  exact::TableauBasis basis;
  ExactEntries entries;
  int column = 0;
  int row = 0;
};

// A run's pivot that fractions cannot make: its element, or the profit row's entry above it,
// is not positive there; the run leaned on a rounding residue.
struct ImpossibleStep {
  int number = 0;
  int column = 0;
  int row = 0;
  exact::Fraction<mpz_class> element;
  exact::Fraction<mpz_class> profit_entry;
};

// The same steps in fractions: the run's pivots as long as each is possible, where the exact
// stage starts, its own pivots, and the tableau of the basis the answer comes from.
struct FractionAccount {
  std::vector<FractionStep> steps;  // the run's that held, then the exact stage's
  std::size_t replayed = 0;         // how many of steps are the run's
  std::optional<ImpossibleStep> impossible;
  exact::TableauBasis last_basis;
  ExactEntries last_entries;
  std::vector<exact::Fraction<mpz_class>> quantities;  // [product - 1]; with no unbounded column
  exact::Fraction<mpz_class> profit;
};

// What the float run did and how it reads in fractions, for a face to show a step at a time.
// The run's own numbers are there from the start; a tableau's exact view is formed when first
// asked for (the views before it with it, since what a view marks depends on those before), and
// the steps in fractions when first asked for, so that opening the steps costs what the run did.
class StepAccount {
 public:
  StepAccount(FloatRunRecord run, certified::CertifiedPlan plan);

  const FloatRunRecord& Run() const { return run_; }
  const certified::CertifiedPlan& Plan() const { return plan_; }
  int Products() const { return run_.Products(); }
  // The run's tableaux: before each pivot, then the last; Snapshot(Steps()) is the last.
  std::size_t Steps() const { return run_.Steps().size(); }
  const FloatSnapshot& Snapshot(std::size_t k) const;
  // True when a figure is too long for the exact view of every tableau to stay cheap.
  bool TooLongToMark() const { return too_long_; }

  const ExactView& ExactOf(std::size_t k);
  const FractionAccount& Fractions();

 private:
  FloatRunRecord run_;
  certified::CertifiedPlan plan_;
  bool too_long_;
  std::vector<ExactView> views_;  // the first views_.size() tableaux
  bool residues_seen_ = false;    // one of them has residues
  std::unique_ptr<exact::BasisSolution<mpz_class>> solution_;
  std::optional<FractionAccount> fractions_;
};

}  // namespace steps
