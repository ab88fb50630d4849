// SPDX-License-Identifier: MIT
#pragma once

namespace solver {

// A column of the tableau by what it stands for: columns 1..N are the products, N + 1 and N + 2
// the stamping and finishing shops' slacks, N + 2 + k line k's slack. Indices count from 0.
struct TableauColumn {
  enum class Kind { kProduct, kShopSlack, kLineSlack };
  Kind kind = Kind::kProduct;
  int index = 0;  // the product, the shop (0 stamping, 1 finishing) or the line's product

  static constexpr TableauColumn Product(int k) { return {Kind::kProduct, k}; }
  static constexpr TableauColumn ShopSlack(int shop) { return {Kind::kShopSlack, shop}; }
  static constexpr TableauColumn LineSlack(int k) { return {Kind::kLineSlack, k}; }
  // The slack of constraint row r (1 stamping, 2 finishing, 2 + k line k).
  static constexpr TableauColumn SlackOf(int row) {
    return row <= 2 ? ShopSlack(row - 1) : LineSlack(row - 3);
  }
  // Column 1..2N + 2 of a tableau for the given number of products.
  static constexpr TableauColumn Of(int column, int products) {
    if (column <= products) return Product(column - 1);
    if (column <= products + 2) return ShopSlack(column - products - 1);
    return LineSlack(column - products - 3);
  }
  constexpr int Number(int products) const {
    switch (kind) {
      case Kind::kProduct:
        return index + 1;
      case Kind::kShopSlack:
        return products + 1 + index;
      case Kind::kLineSlack:
        break;
    }
    return products + 3 + index;
  }
  // The constraint row whose slack it is (1 stamping, 2 finishing, 2 + k line k); 0 for a product.
  constexpr int SlackRow() const {
    switch (kind) {
      case Kind::kProduct:
        return 0;
      case Kind::kShopSlack:
        return index + 1;
      case Kind::kLineSlack:
        break;
    }
    return index + 3;
  }
  constexpr bool IsProduct() const { return kind == Kind::kProduct; }
  constexpr bool operator==(const TableauColumn&) const = default;
};

}  // namespace solver
