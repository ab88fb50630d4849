// SPDX-License-Identifier: MIT
#include "exact/shop_lp.h"

namespace exact {

// Carries the model's scaled integers over unchanged, except that each line becomes an upper bound
// on its product, in units set by the mode.
template <class T>
BoundedLp<T> ShopLp(const ShopModel<T>& model, LineBound lines) {
  BoundedLp<T> lp;
  lp.products = model.products;
  lp.rows = 2;
  for (int r = 0; r < 2; ++r) {
    lp.b[r] = model.capacity[r];
    for (int k = 0; k < model.products; ++k) lp.a[r][k] = model.shop[r][k];
  }
  for (int k = 0; k < model.products; ++k) {
    lp.c[k] = model.profit[k];
    if (lines == LineBound::kAsTableau) {
      lp.upper[k] = model.line[k];
      lp.bounded_above[k] = model.HasLine(k);
    } else {
      lp.bounded_above[k] = sgn(model.line[k]) > 0;
      // A line of 7 at scale 2 gives 3; a zero or negative line leaves upper untouched.
      if (lp.bounded_above[k]) lp.upper[k] = FloorDiv(model.line[k], model.line_scale);
    }
  }
  // Tableau bounds are undivided numerators over line_scale; floored ones are already whole, hence
  // 1.
  lp.bound_scale = lines == LineBound::kAsTableau ? model.line_scale : T(1);
  return lp;
}

template BoundedLp<Int64> ShopLp(const ShopModel<Int64>&, LineBound);
template BoundedLp<Int128> ShopLp(const ShopModel<Int128>&, LineBound);
template BoundedLp<mpz_class> ShopLp(const ShopModel<mpz_class>&, LineBound);

}  // namespace exact
