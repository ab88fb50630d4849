// SPDX-License-Identifier: MIT
#pragma once

#include <type_traits>
#include <utility>

#include "exact/enclosure.h"
#include "exact/fraction.h"

namespace exact {

// The figures the engine reads are written once, over their kind: exact, on the integers T
// themselves, or as intervals around them (V = Enclosure), whose operations round outwards.
template <class V>
inline constexpr bool kIntervals = std::is_same_v<V, Enclosure>;

// An integer of the model or the engine as a figure of kind V: itself, or its interval.
template <class V, class T>
decltype(auto) As(const T& value) {
  if constexpr (kIntervals<V>) {
    return EnclosureOf(value);
  } else {
    return (value);
  }
}

// num / den, with den > 0: a fraction not brought to lowest terms, or the interval's quotient.
template <class V>
auto Over(V num, V den) {
  if constexpr (kIntervals<V>) {
    return num / den;
  } else {
    return Fraction<V>{std::move(num), std::move(den)};
  }
}

}  // namespace exact
