// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace planner {

// JSON written as it goes, in the layout of nlohmann's dump(2): no document is built first, so
// keys keep the order they are written in without an ordered map. Every scalar goes through
// nlohmann's own serializer, so numbers and strings read exactly as a dumped document's do.
class JsonWriter {
 public:
  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  // The next value's key, inside an object.
  void Key(std::string_view key);

  void Value(bool value);
  void Value(double value);
  void Value(std::int64_t value);
  void Value(int value) { Value(static_cast<std::int64_t>(value)); }
  void Value(std::string_view value);
  void Null();
  // An absent value is null.
  void Value(const std::optional<double>& value) { value ? Value(*value) : Null(); }
  template <class Number>
  void Array(const std::vector<Number>& values) {
    BeginArray();
    for (const Number& value : values) Value(value);
    EndArray();
  }

  // The text, with the line break that ends a dumped document.
  std::string Take();

 private:
  void Open(char bracket);
  void Close(char bracket);
  // Before a value: the comma and line break after the one before, and the indent.
  void NextValue();

  std::string text_;
  std::vector<int> counts_;  // values so far in each open container
  bool after_key_ = false;
};

}  // namespace planner
