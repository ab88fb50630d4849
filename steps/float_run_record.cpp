// SPDX-License-Identifier: MIT
#include "steps/float_run_record.h"

#include <cstring>

namespace steps {

// Keeps a float run as a chain of copies of the solver's global tableau and basis. last_ carries
// the snapshot from one observer call to the next, so Started has to come before the first
// Pivoted.
FloatTableau CurrentTableau() {
  FloatTableau copy;
  for (int c = 0; c < solver::kMaxColumns; ++c)
    std::memcpy(copy[c].data(), solver::Tableau[c], sizeof solver::Tableau[c]);
  return copy;
}

FloatSnapshot FloatRunRecord::Current() {
  return {CurrentTableau(),
          exact::TableauBasis(solver::BasisColumn,
                              solver::BasisColumn + solver::ConstraintRowCount() + 1)};
}

void FloatRunRecord::Started() {
  products_ = solver::ProductCount;
  steps_.clear();
  bland_ = false;
  end_ = solver::FloatRunEnd::kPivotBound;
  last_choice_ = {};
  last_ = Current();
}

void FloatRunRecord::Pivoted(int column, int row) {
  // last_ still holds the tableau from before this pivot; the next line refills it.
  steps_.push_back({std::move(last_), column, row, bland_});
  last_ = Current();
}

void FloatRunRecord::Finished(solver::FloatRunEnd end, const solver::StepChoice& last) {
  end_ = end;
  last_choice_ = last;
  last_ = Current();
}

}  // namespace steps
