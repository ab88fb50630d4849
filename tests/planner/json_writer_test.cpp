// SPDX-License-Identifier: MIT
// The writer's text is nlohmann's dump(2) of the same document, byte for byte.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "planner/json_writer.h"

namespace {

using ordered = nlohmann::ordered_json;

TEST(JsonWriter, WritesWhatADumpedDocumentHolds) {
  planner::JsonWriter out;
  out.BeginObject();
  out.Key("empty array");
  // An empty array is a case of its own: dump(2) gives [] on one line, with no indented line
  // between the brackets.
  out.Array(std::vector<int>{});
  out.Key("numbers");
  out.Array(std::vector<std::int64_t>{18, -12, std::numeric_limits<std::int64_t>::max()});
  out.Key("doubles");
  out.BeginArray();
  // JSON has no NaN or infinity, so nlohmann dumps the last two as null; -0.0 must keep its sign
  // and 5e-324 is the smallest subnormal double.
  for (const double d : {118.75, 0.1, 1e300, -0.0, 5e-324, std::nan(""), HUGE_VAL}) out.Value(d);
  out.EndArray();
  out.Key("nested");
  out.BeginArray();
  out.BeginObject();
  out.EndObject();
  out.BeginObject();
  // The quote and the newline must come out escaped in a key just as in a value.
  out.Key("name \"quoted\"\n");
  out.Value(std::string_view("Штамповка\t"));
  out.Key("range");
  out.BeginArray();
  out.Null();
  out.Value(std::optional<double>(2.5));
  out.EndArray();
  out.EndObject();
  out.EndArray();
  out.Key("yes");
  out.Value(true);
  out.Key("no");
  out.Value(false);
  out.EndObject();

  // ordered_json keeps insertion order, where plain json would sort the keys. The empty containers
  // are spelled out because a bare {} would become null.
  const ordered document = {
      {"empty array", ordered::array()},
      {"numbers", {18, -12, std::numeric_limits<std::int64_t>::max()}},
      {"doubles", {118.75, 0.1, 1e300, -0.0, 5e-324, std::nan(""), HUGE_VAL}},
      {"nested",
       {ordered::object(), {{"name \"quoted\"\n", "Штамповка\t"}, {"range", {nullptr, 2.5}}}}},
      {"yes", true},
      {"no", false}};
  // dump ends without a line break; Take's text has one.
  EXPECT_EQ(out.Take(), document.dump(2) + "\n");
}

TEST(JsonWriter, AnEmptyObjectIsWrittenInOneLine) {
  planner::JsonWriter out;
  out.BeginObject();
  out.EndObject();
  EXPECT_EQ(out.Take(), "{}\n");
}

}  // namespace
