// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "exact/basis_solution.h"
#include "exact/decimal_grid.h"
#include "exact/machine_first.h"
#include "exact/run_model.h"

namespace exact {

// Where the exact run started.
enum class ExactStart {
  kFloatBasis,                 // the float run's final basis
  kSlackBasisFloatSingular,    // that basis is singular in exact arithmetic
  kSlackBasisFloatInfeasible,  // it leaves a constraint row's right-hand side negative
  kSlackBasisNoFloatBasis,     // the float run handed over none (it reached its pivot bound)
};

// One pivot of the exact run: the column that entered and the row it entered in.
struct ExactPivot {
  int column = 0;
  int row = 0;
  bool operator==(const ExactPivot&) const = default;
};

struct ExactOutcome {
  TableauBasis basis;  // the final basis: optimal, or where the run met no bound
  ExactStart start = ExactStart::kFloatBasis;
  // The entering column without a limiting row, where the run ended unbounded.
  std::optional<int> unbounded_column;
  bool unbounded() const { return unbounded_column.has_value(); }
  std::vector<ExactPivot> pivots;  // the run's own, after its start
  bool bland = false;              // a basis repeated, and Bland's rule took over
  // Each constraint row's right-hand side truncated toward zero; empty when one of them lies
  // beyond the signed 64-bit range, and then wide_row is the first such row.
  FixedVector<std::int64_t, solver::kMaxProducts + 3> whole_rows;
  std::optional<int> wide_row;
  bool machine_integers = false;  // decided without GMP
  // Work units (see WorkMeter) the run spent: building the programme, and every basis solve with
  // the pricing and ratio tests that read it. What follows the run counts it against its budget.
  std::int64_t work = 0;
  // The run's one model: all that follows the run reads this one.
  std::shared_ptr<const RunModel> model;
  const ShopModel<mpz_class>& Model() const { return model->Gmp(); }
};

// For tests: bases (sets of basic columns, bit c for column c) to count as already visited, so
// that the switch to Bland's rule comes about without a grid that cycles; and the integers to
// compute in.
struct ExactRunSeam {
  std::vector<std::uint32_t> bases_seen;
  Integers integers = Integers::kMachineFirst;
};

// Decides the plan in rational arithmetic. Where the float run's final basis (entry r, for
// constraint rows 1..N + 2, the column basic in row r; entry 0 unused) is regular, feasible and
// optimal, that is the answer. Else the run starts from it where it is regular and feasible, or
// from the slack basis, and pivots by the float run's rules on exact values: the largest
// positive objective-row entry enters (the rightmost of equal ones), the smallest quotient
// leaves (the lowest of equal rows); once a basis repeats, Bland's rule for the rest of the run.
// Ends optimal (no positive objective-row entry) or unbounded (no eligible row).
ExactOutcome RunExactStage(const DecimalGrid& grid, const std::optional<TableauBasis>& float_basis,
                           const ExactRunSeam& seam = {});

}  // namespace exact
