#include "runtime/exceptions.h"

#include <utility>

namespace platform {

Exception::Exception(std::string message) : message_(std::move(message)) {}

EOverflow::EOverflow() : Exception("Floating point overflow") {}

EInvalidOp::EInvalidOp() : Exception("Invalid floating point operation") {}

EZeroDivide::EZeroDivide() : Exception("Floating point division by zero") {}

}  // namespace platform
