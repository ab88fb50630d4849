// SPDX-License-Identifier: MIT
#pragma once

#include "exact/bounded_lp.h"
#include "exact/shop_model.h"

namespace exact {

// How an assembly line bounds its product in the engine's programme.
enum class LineBound {
  // As the tableau's line row: V = U / G, whatever its sign (a negative one no plan with x >= 0
  // can meet), in units of 1 / G (bound_scale G).
  kAsTableau,
  // For whole quantities: floor(V) where V > 0, no bound otherwise (bound_scale 1).
  kWholeUnits,
};

// The engine's programme over the model: the two shop rows, each line as its product's bound.
// No basis is loaded.
template <class T>
BoundedLp<T> ShopLp(const ShopModel<T>& model, LineBound lines);

extern template BoundedLp<Int64> ShopLp(const ShopModel<Int64>&, LineBound);
extern template BoundedLp<Int128> ShopLp(const ShopModel<Int128>&, LineBound);
extern template BoundedLp<mpz_class> ShopLp(const ShopModel<mpz_class>&, LineBound);

}  // namespace exact
