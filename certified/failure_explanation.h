// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "runtime/exceptions.h"

namespace certified {

// The Russian line that follows a failure's own message, and the cell's place where it has one,
// and says what the failure means; empty where the message says enough. For a cell's figure:
// "Пустая ячейка.", "Не число.", "Десятичный разделитель здесь — «,»." (a number with the other
// separator), "Число слишком велико." or "Число так мало, что 100 / V слишком велико." For a
// whole part beyond 64 bits: "изделие 1: целое количество больше 9 223 372 036 854 775 807 шт. и
// не умещается в 64 бита", or the like for a shop's unused capacity. Both faces show it in that
// order.
std::string FailureExplanation(const platform::Exception& failure);

}  // namespace certified
