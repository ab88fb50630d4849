// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <string>
#include <string_view>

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

// A text that is not a number of the expected form. The message is a pattern with the text in
// place of its "%s", so that a front end can show the text in a form of its own.
class EConvertError : public Exception {
 public:
  EConvertError(std::string pattern, std::string subject);

  const std::string& Subject() const noexcept { return subject_; }
  // The message with another text in the subject's place.
  std::string MessageWith(std::string_view subject) const;

 private:
  std::string pattern_;
  std::string subject_;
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

// A division by zero. Nothing in the program raises it today, since a zero figure is never
// divided by; it is kept as the program's own interface.
class EZeroDivide : public Exception {
 public:
  EZeroDivide();
};

}  // namespace platform
