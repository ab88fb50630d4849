// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <vector>

#include "exact/shop_model.h"

namespace planner {

// The products (1..N) whose quantity can grow without bound over the programme's plans while the
// profit does not fall: those with a direction d >= 0, d_k > 0, that takes no shop's capacity
// (A d <= 0), moves no product held by a line, and loses no profit (profit . d >= 0). Each is
// decided exactly, as the feasibility of that direction on the engine.
std::vector<int> ProductsWithoutBound(const exact::ShopModel<mpz_class>& model);

}  // namespace planner
