// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace exact {

// A sequence of at most N values held in place: a basis or a row of figures of the grid, whose
// size the product limit bounds, is made, copied and dropped without the heap.
template <class T, std::size_t N>
class FixedVector {
 public:
  using value_type = T;
  using size_type = std::size_t;
  using iterator = T*;
  using const_iterator = const T*;

  FixedVector() = default;
  FixedVector(size_type count, const T& value) { assign(count, value); }
  template <class It>
  requires(!std::is_integral_v<It>) FixedVector(It first, It last) {
    for (; first != last; ++first) push_back(*first);
  }
  FixedVector(std::initializer_list<T> values) : FixedVector(values.begin(), values.end()) {}

  void assign(size_type count, const T& value) {
    if (count > N) throw std::length_error("FixedVector: more values than it holds");
    std::fill_n(values_.begin(), count, value);
    size_ = count;
  }
  void push_back(const T& value) {
    if (size_ == N) throw std::length_error("FixedVector: more values than it holds");
    values_[size_++] = value;
  }
  void clear() { size_ = 0; }

  size_type size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T& operator[](size_type i) { return values_[i]; }
  const T& operator[](size_type i) const { return values_[i]; }
  T* data() { return values_.data(); }
  const T* data() const { return values_.data(); }
  iterator begin() { return values_.data(); }
  iterator end() { return values_.data() + size_; }
  const_iterator begin() const { return values_.data(); }
  const_iterator end() const { return values_.data() + size_; }

  // As a std::vector, for the callers that keep the values beyond the run.
  operator std::vector<T>() const { return std::vector<T>(begin(), end()); }

  friend bool operator==(const FixedVector& a, const FixedVector& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }
  friend auto operator<=>(const FixedVector& a, const FixedVector& b) {
    return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  std::array<T, N> values_{};
  size_type size_ = 0;
};

}  // namespace exact
