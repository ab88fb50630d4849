// SPDX-License-Identifier: MIT
#include "exact/shop_model.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>
#include <vector>

#include "exact/machine_first.h"

namespace exact {

namespace {

// Inlined: returned through the stack, a fraction's two halves stored apart and read back as one
// stall the processor more than the work itself costs.
template <class T>
[[gnu::always_inline]] inline Fraction<T> FractionOf(const Decimal& d) {
  if (d.sign == 0) return {};
  T mantissa;
  if constexpr (!std::is_same_v<T, mpz_class>) {
    if (!d.IsSmall()) throw MachineOverflow();
    mantissa = static_cast<std::int64_t>(d.small);
    if (d.sign < 0) mantissa = -mantissa;
  } else {
    mantissa = d.Mantissa();
  }
  if (d.exponent >= 0) return {mantissa * PowerOfTen<T>(d.exponent), 1};
  return {mantissa, PowerOfTen<T>(-d.exponent)};
}

template <class T>
Fraction<T> Reduced(const Fraction<T>& f) {
  if (f.den == 1) return f;  // whole figures, most of those typed
  const T g = Gcd(f.num, f.den);
  return {f.num / g, f.den / g};
}

bool IsShort(const Int128&) {
  return true;
}
bool IsShort(const Int64&) {
  return true;
}
bool IsShort(const mpz_class& a) {
  return mpz_size(a.get_mpz_t()) <= 4;
}

// Scales reduced fractions to whole numbers: whole[i] = values[i] * scale. The scale is the
// least common multiple of the denominators where they are short; long ones (figures of many
// digits) are multiplied together, each distinct one once, so that no gcd of long numbers and
// no long division is needed.
template <class T>
T ScaleToWhole(const std::array<Fraction<T>, ShopModel<T>::kMaxProducts>& values, int n,
               std::array<T, ShopModel<T>::kMaxProducts>& whole) {
  constexpr int kMax = ShopModel<T>::kMaxProducts;
  // Profits and lines are mostly typed whole: the row is whole already.
  if (std::all_of(values.begin(), values.begin() + n,
                  [](const Fraction<T>& v) { return v.den == 1; })) {
    for (int i = 0; i < n; ++i) whole[i] = values[i].num;
    return 1;
  }
  std::array<T, kMax> distinct;
  std::array<int, kMax> slot{};
  int count = 0;
  bool short_ones = true;
  for (int i = 0; i < n; ++i) {
    slot[i] = -1;
    if (sgn(values[i].num) == 0) continue;
    for (int k = 0; k < count && slot[i] < 0; ++k) {
      if (distinct[k] == values[i].den) slot[i] = k;
    }
    if (slot[i] < 0) {
      slot[i] = count;
      distinct[count++] = values[i].den;
      short_ones = short_ones && IsShort(values[i].den);
    }
  }
  if (short_ones) {
    T scale = 1;
    for (int k = 0; k < count; ++k) scale = CommonMultiple(scale, distinct[k]);
    for (int i = 0; i < n; ++i) {
      if (slot[i] < 0) continue;
      const T& den = values[i].den;
      whole[i] = den == 1       ? T(values[i].num * scale)
                 : den == scale ? values[i].num
                                : T(values[i].num * (scale / den));
    }
    return scale;
  }
  std::array<T, kMax + 1> before, after;  // products of the distinct ones before and after k
  before[0] = 1;
  for (int k = 0; k < count; ++k) before[k + 1] = before[k] * distinct[k];
  after[count] = 1;
  for (int k = count - 1; k >= 0; --k) after[k] = after[k + 1] * distinct[k];
  for (int i = 0; i < n; ++i) {
    if (slot[i] >= 0) whole[i] = values[i].num * before[slot[i]] * after[slot[i] + 1];
  }
  return before[count];
}

// The model from the grid's figures: profits, and the figures of constraint rows r = 0
// (stamping), 1 (finishing), 2 + k (line k).
template <class T>
ShopModel<T> BuildFromGrid(const DecimalGrid& grid) {
  const int products = grid.products;
  ShopModel<T> model;
  model.products = products;
  std::array<Fraction<T>, ShopModel<T>::kMaxProducts> values{};
  for (int i = 0; i < products; ++i) values[i] = Reduced(FractionOf<T>(grid.Profit(i + 1)));
  model.profit_scale = ScaleToWhole(values, products, model.profit);
  for (int r = 0; r < 2; ++r) {
    // 100 / V in lowest terms for each product that passes through the shop.
    for (int i = 0; i < products; ++i) {
      const Fraction<T> v = FractionOf<T>(grid.Figure(i + 1, r + 1));
      values[i] = sgn(v.num) == 0 ? Fraction<T>{} : Reduced(Fraction<T>::Of(100 * v.den, v.num));
    }
    model.shop_scale[r] = ScaleToWhole(values, products, model.shop[r]);
    model.capacity[r] = 100 * model.shop_scale[r];
  }
  for (int k = 0; k < products; ++k) values[k] = Reduced(FractionOf<T>(grid.Figure(k + 1, 3 + k)));
  model.line_scale = ScaleToWhole(values, products, model.line);
  return model;
}

// The same model in another kind of integer, each figure converted by `convert`.
template <class To, class From, class Convert>
ShopModel<To> Converted(const ShopModel<From>& model, Convert convert) {
  ShopModel<To> to;
  to.products = model.products;
  to.profit_scale = convert(model.profit_scale);
  to.line_scale = convert(model.line_scale);
  for (int r = 0; r < 2; ++r) {
    to.shop_scale[r] = convert(model.shop_scale[r]);
    to.capacity[r] = convert(model.capacity[r]);
    for (int i = 0; i < model.products; ++i) to.shop[r][i] = convert(model.shop[r][i]);
  }
  for (int i = 0; i < model.products; ++i) {
    to.profit[i] = convert(model.profit[i]);
    to.line[i] = convert(model.line[i]);
  }
  return to;
}

ShopModel<Int128> Widen(const ShopModel<Int64>& model) {
  return Converted<Int128>(model, [](Int64 a) { return Int128(a.Value()); });
}

}  // namespace

ShopModel<Int64> Narrow64(const ShopModel<Int128>& model) {
  return Converted<Int64>(model, [](Int128 a) {
    if (!a.FitsInt64()) throw MachineOverflow();
    return Int64(a.Low());
  });
}

namespace {

std::atomic<std::int64_t> models_built{0};

}  // namespace

template <class T>
ShopModel<T> BuildShopModel(const DecimalGrid& grid) {
  if constexpr (std::is_same_v<T, Int128>) {
    // Most grids' figures and scales fit 64 bits, where each step costs a few instructions.
    if (auto narrow = InMachineIntegers([&] { return Widen(BuildFromGrid<Int64>(grid)); })) {
      models_built.fetch_add(1, std::memory_order_relaxed);
      return std::move(*narrow);
    }
  }
  ShopModel<T> model = BuildFromGrid<T>(grid);
  models_built.fetch_add(1, std::memory_order_relaxed);
  return model;
}

std::int64_t ShopModelsBuilt() {
  return models_built.load(std::memory_order_relaxed);
}

template ShopModel<Int128> BuildShopModel<Int128>(const DecimalGrid&);
template ShopModel<mpz_class> BuildShopModel<mpz_class>(const DecimalGrid&);

template <class T>
std::int64_t BuildWork(const ShopModel<T>& model) {
  // Reading the digits, reducing, and the products that bring a row to its common scale.
  constexpr std::int64_t kOperations = 4;
  std::int64_t work = OperationWeight(model.profit_scale) + OperationWeight(model.line_scale);
  for (int r = 0; r < 2; ++r) work += OperationWeight(model.shop_scale[r]);
  for (int i = 0; i < model.products; ++i) {
    work += OperationWeight(model.profit[i]) + OperationWeight(model.line[i]);
    for (int r = 0; r < 2; ++r) work += OperationWeight(model.shop[r][i]);
  }
  return kOperations * work;
}

template std::int64_t BuildWork(const ShopModel<Int128>&);
template std::int64_t BuildWork(const ShopModel<mpz_class>&);

ShopModel<Int128> Narrow(const ShopModel<mpz_class>& model) {
  return Converted<Int128>(model, [](const mpz_class& a) { return Narrow(a); });
}

ShopModel<mpz_class> Widened(const ShopModel<Int128>& model) {
  return Converted<mpz_class>(model, [](Int128 a) { return a.ToMpz(); });
}

}  // namespace exact
