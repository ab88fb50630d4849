// SPDX-License-Identifier: MIT
#include "planner/json_writer.h"

#include <nlohmann/json.hpp>

namespace planner {

namespace {

// Builds indented JSON in one string. Opening brackets, keys and scalars first pass through
// NextValue, which separates and indents them from a stack of value counts, one per open
// container. Every Close needs an earlier Open, since it pops that stack unchecked.
constexpr int kIndent = 2;

}  // namespace

void JsonWriter::NextValue() {
  // The key already took the separator and the count, so its value stays on the same line: two
  // key-value pairs count 2, not 4.
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (counts_.empty()) return;
  text_ += counts_.back()++ == 0 ? "\n" : ",\n";
  text_.append(counts_.size() * kIndent, ' ');
}

void JsonWriter::Open(char bracket) {
  NextValue();
  text_ += bracket;
  counts_.push_back(0);
}

void JsonWriter::Close(char bracket) {
  const int count = counts_.back();
  // Popped before indenting, so the bracket lines up with the container's own line; an empty
  // container stays "{}" or "[]".
  counts_.pop_back();
  if (count > 0) {
    text_ += '\n';
    text_.append(counts_.size() * kIndent, ' ');
  }
  text_ += bracket;
}

void JsonWriter::Key(std::string_view key) {
  NextValue();
  text_ += nlohmann::json(key).dump();
  text_ += ": ";
  after_key_ = true;
}

void JsonWriter::Value(bool value) {
  NextValue();
  text_ += value ? "true" : "false";
}

void JsonWriter::Value(double value) {
  NextValue();
  text_ += nlohmann::json(value).dump();
}

void JsonWriter::Value(std::int64_t value) {
  NextValue();
  text_ += nlohmann::json(value).dump();
}

void JsonWriter::Value(std::string_view value) {
  NextValue();
  text_ += nlohmann::json(value).dump();
}

void JsonWriter::Null() {
  NextValue();
  text_ += "null";
}

std::string JsonWriter::Take() {
  text_ += '\n';
  // Moves the buffer out, so call it once, last.
  return std::move(text_);
}

}  // namespace planner
