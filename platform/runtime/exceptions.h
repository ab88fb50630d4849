#pragma once

#include <exception>
#include <string>

namespace platform {

// Base of every error the program reports in an error box.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message);
  const std::string& Message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// A text that is not a number of the expected form.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// A result beyond the range of the format it is stored in.
class EOverflow : public Exception {
 public:
  EOverflow();
};

// An operation without a defined result, such as a conversion out of range.
class EInvalidOp : public Exception {
 public:
  EInvalidOp();
};

class EZeroDivide : public Exception {
 public:
  EZeroDivide();
};

}  // namespace platform
