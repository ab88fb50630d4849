// SPDX-License-Identifier: MIT
#include "exact/shop_model.h"

#include <vector>

namespace exact {

namespace {

template <class T>
Fraction<T> FractionOf(const Decimal& d) {
  if (d.sign == 0) return {};
  T mantissa;
  if constexpr (std::is_same_v<T, Int>) {
    if (!d.IsSmall()) throw MachineOverflow();
    mantissa = static_cast<std::int64_t>(d.small);
    if (d.sign < 0) mantissa = -mantissa;
  } else {
    mantissa = d.Mantissa();
  }
  if (d.exponent >= 0) return {mantissa * PowerOfTen<T>(d.exponent), 1};
  return {mantissa, PowerOfTen<T>(-d.exponent)};
}

Fraction<mpz_class> FractionOf(const mpq_class& q) {
  return {q.get_num(), q.get_den()};
}

template <class T>
T Lcm(const T& a, const T& b) {
  return a / Gcd(a, b) * b;
}

template <class T>
Fraction<T> Reduced(const Fraction<T>& f) {
  const T g = Gcd(f.num, f.den);
  return {f.num / g, f.den / g};
}

// The model from the figures as fractions: profit[i], and figure[i][r] for constraint rows
// r = 0 (stamping), 1 (finishing), 2 + k (line k).
template <class T>
ShopModel<T> Build(int products, auto&& profit, auto&& figure) {
  ShopModel<T> model;
  model.products = products;
  for (int i = 0; i < products; ++i) {
    model.profit_scale = Lcm<T>(model.profit_scale, Reduced(profit(i)).den);
  }
  for (int i = 0; i < products; ++i) {
    const Fraction<T> p = Reduced(profit(i));
    model.profit[i] = p.num * (model.profit_scale / p.den);
  }
  for (int r = 0; r < 2; ++r) {
    // 100 / V as a reduced fraction for each product; the row is scaled by their denominators'
    // least common multiple.
    std::array<Fraction<T>, ShopModel<T>::kMaxProducts> coefficient{};
    T scale = 1;
    for (int i = 0; i < products; ++i) {
      const Fraction<T> v = figure(i, r);
      if (sgn(v.num) == 0) continue;
      coefficient[i] = Reduced(Fraction<T>::Of(100 * v.den, v.num));
      scale = Lcm<T>(scale, coefficient[i].den);
    }
    model.shop_scale[r] = scale;
    model.capacity[r] = 100 * scale;
    for (int i = 0; i < products; ++i) {
      if (sgn(coefficient[i].num) != 0) {
        model.shop[r][i] = coefficient[i].num * (scale / coefficient[i].den);
      }
    }
  }
  for (int k = 0; k < products; ++k) {
    const Fraction<T> v = figure(k, 2 + k);
    if (sgn(v.num) != 0) model.line_scale = Lcm<T>(model.line_scale, Reduced(v).den);
  }
  for (int k = 0; k < products; ++k) {
    const Fraction<T> v = Reduced(figure(k, 2 + k));
    if (sgn(v.num) != 0) model.line[k] = v.num * (model.line_scale / v.den);
  }
  return model;
}

}  // namespace

template <class T>
ShopModel<T> BuildShopModel(const DecimalGrid& grid) {
  return Build<T>(
      grid.products, [&](int i) { return FractionOf<T>(grid.Profit(i + 1)); },
      [&](int i, int r) { return FractionOf<T>(grid.Figure(i + 1, r + 1)); });
}

template ShopModel<Int> BuildShopModel<Int>(const DecimalGrid&);
template ShopModel<mpz_class> BuildShopModel<mpz_class>(const DecimalGrid&);

ShopModel<mpz_class> BuildShopModel(const ExactProblem& problem) {
  return Build<mpz_class>(
      problem.products, [&](int i) { return FractionOf(problem.profit[i]); },
      [&](int i, int r) { return FractionOf(problem.figure[i][r]); });
}

}  // namespace exact
