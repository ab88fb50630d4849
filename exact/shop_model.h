// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "exact/decimal_grid.h"
#include "exact/fraction.h"
#include "exact/work_meter.h"

namespace exact {

// The programme in whole numbers, shaped as it is: two shop rows and one bound per product.
//   maximise   sum P[i] x[i] / D
//   subject to sum A[r][i] x[i] <= capacity[r]   for the stamping (r = 0) and finishing (r = 1)
//              shop, each row being the shop's row of per cents times its scale L[r];
//              x[k] <= U[k] / G                   for product k's assembly line, where it has one
//              (its line row, 100 / V x[k] <= 100, holds one product only: V = U[k] / G).
// A line figure of 0 is no line. A negative one is a row that no plan with x >= 0 can fill.
template <class T>
struct ShopModel {
  static constexpr int kMaxProducts = DecimalGrid::kMaxProducts;
  int products = 0;
  std::array<T, kMaxProducts> profit{};  // P
  T profit_scale = 1;                    // D
  std::array<std::array<T, kMaxProducts>, 2> shop{};
  std::array<T, 2> shop_scale{};       // L
  std::array<T, 2> capacity{};         // 100 L
  std::array<T, kMaxProducts> line{};  // U, 0 where the product has no line
  T line_scale = 1;                    // G

  bool HasLine(int k) const { return sgn(line[k]) != 0; }
};

// Raise MachineOverflow (for Int128) where a figure does not fit.
// The one way from the figures to a model: a solve run builds it once, and all that follows the
// run reads that one.
template <class T>
ShopModel<T> BuildShopModel(const DecimalGrid& grid);
// How many models have been built from figures in this process, for tests that a run builds one.
// An attempt in machine integers that overflows builds none.
std::int64_t ShopModelsBuilt();
// The same model in machine integers; raises MachineOverflow where a figure does not fit.
ShopModel<Int128> Narrow(const ShopModel<mpz_class>& model);
// The same machine model in 64 bits; raises MachineOverflow where a figure does not fit.
ShopModel<Int64> Narrow64(const ShopModel<Int128>& model);
// The same model in GMP's integers.
ShopModel<mpz_class> Widened(const ShopModel<Int128>& model);
// What building the model cost, in work units (see WorkMeter): a few operations on each figure.
template <class T>
std::int64_t BuildWork(const ShopModel<T>& model);

}  // namespace exact
