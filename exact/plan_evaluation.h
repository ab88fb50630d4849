// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <span>
#include <vector>

#include "exact/fraction.h"
#include "exact/shop_model.h"

// A plan in whole units ([product - 1]) measured against the programme: whether it fits, what
// it earns, how much of each shop it takes. Every figure is exact.
namespace exact {

using Plan = std::vector<std::int64_t>;
// A plan's quantities wherever they are held.
using PlanView = std::span<const std::int64_t>;

// What the plan earns times the model's profit scale D.
template <class T>
T PlanValue(const ShopModel<T>& model, PlanView plan) {
  T value = 0;
  for (int i = 0; i < model.products; ++i) value += model.profit[i] * T(plan[i]);
  return value;
}

// What the plan earns.
inline mpq_class PlanProfit(const ShopModel<mpz_class>& model, PlanView plan) {
  mpq_class profit(PlanValue(model, plan), model.profit_scale);
  profit.canonicalize();
  return profit;
}

// The per cents of constraint row r's capacity (1 stamping, 2 finishing, 2 + k line k) that the
// plan takes.
template <class T>
Fraction<T> PlanLoad(const ShopModel<T>& model, PlanView plan, int row) {
  if (row <= 2) {
    T sum = 0;
    for (int i = 0; i < model.products; ++i) sum += model.shop[row - 1][i] * T(plan[i]);
    return {sum, model.shop_scale[row - 1]};
  }
  // 100 / V per unit, with V = U / G.
  const int k = row - 3;
  if (!model.HasLine(k)) return {};
  return Fraction<T>::Of(100 * model.line_scale * T(plan[k]), model.line[k]);
}

// The plan keeps every shop within its capacity and every quantity within 0 and its line.
template <class T>
bool PlanFits(const ShopModel<T>& model, PlanView plan) {
  for (int i = 0; i < model.products; ++i) {
    if (plan[i] < 0) return false;
    // A negative line figure bounds nothing for quantities of 0 and more.
    if (sgn(model.line[i]) > 0 && model.line_scale * T(plan[i]) > model.line[i]) return false;
  }
  for (int r = 0; r < 2; ++r) {
    if (PlanLoad(model, plan, r + 1).num > model.capacity[r]) return false;
  }
  return true;
}

}  // namespace exact
