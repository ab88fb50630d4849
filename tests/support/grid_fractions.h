// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include "exact/decimal_grid.h"
#include "exact/exact_problem.h"
#include "exact/shop_model.h"

namespace testing_support {

// The grid's figures as fractions, each read from its decimal on its own: an oracle apart from
// the model that a run builds and views.
exact::ExactProblem FractionsOf(const exact::DecimalGrid& grid);

// The grid whose decimals are the problem's figures; each must be a finite decimal fraction.
exact::DecimalGrid DecimalsOf(const exact::ExactProblem& problem);

// The model of a problem of finite decimal figures, through the program's one builder.
exact::ShopModel<mpz_class> ModelOf(const exact::ExactProblem& problem);

}  // namespace testing_support
