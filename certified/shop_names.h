// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace certified {

// The names of constraint row r (1 stamping, 2 finishing, 2 + k assembly line k): the one that
// files and JSON use, and the caption the window and the texts show.
std::string ShopId(int row);
std::string ShopCaption(int row);

}  // namespace certified
