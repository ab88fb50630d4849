// SPDX-License-Identifier: MIT
#include "runtime/exceptions.h"

#include <utility>

namespace platform {

// Each error fixes its message on construction; EConvertError also keeps the pattern and subject,
// so that MessageWith can build the message again around another text.
Exception::Exception(std::string message) : message_(std::move(message)) {}

namespace {

std::string Fill(const std::string& pattern, std::string_view subject) {
  std::string text = pattern;
  const std::size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, subject);
  return text;
}

}  // namespace

// The base is initialised before the members, so Fill reads both texts before they are moved from.
EConvertError::EConvertError(std::string pattern, std::string subject)
    : Exception(Fill(pattern, subject)),
      pattern_(std::move(pattern)),
      subject_(std::move(subject)) {}

std::string EConvertError::MessageWith(std::string_view subject) const {
  return Fill(pattern_, subject);
}

EOverflow::EOverflow() : Exception("Floating point overflow") {}

EInvalidOp::EInvalidOp() : Exception("Invalid floating point operation") {}

EZeroDivide::EZeroDivide() : Exception("Floating point division by zero") {}

}  // namespace platform
