// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <vector>

#include "exact/exact_problem.h"
#include "exact/final_figures.h"

namespace testing_support {

// Checks the exact stage's answer by plain evaluation of the programme, apart from the engine.
// Bounded: the fractional plan fits every row, the shadow prices are a feasible dual solution
// (none negative, no product earning more than the capacity it takes is worth), and the dual
// objective equals the plan's profit, which proves both optimal. Unbounded: the ray keeps every
// row within its capacity and raises the profit. Empty when all holds, else what fails.
std::string CertificateFault(const exact::ExactProblem& problem, bool unbounded,
                             const exact::FinalFigures& figures);

// A whole-unit plan evaluated the same plain way: it fits (no quantity negative, every row within
// its 100 per cent), and its profit.
bool PlanFitsPlainly(const exact::ExactProblem& problem, const std::vector<std::int64_t>& plan);
mpq_class PlanProfitPlainly(const exact::ExactProblem& problem,
                            const std::vector<std::int64_t>& plan);

}  // namespace testing_support
