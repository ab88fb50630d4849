// SPDX-License-Identifier: MIT
#include "runtime/error_box_text.h"

namespace platform {

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  // Compared as unsigned bytes, so the last byte of a multi-byte letter also counts as "after".
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace platform
