// SPDX-License-Identifier: MIT
// Figures for a spreadsheet: a copied figure made a cell's, and the table a sheet pastes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "sheet/figure_text.h"
#include "sheet/html_table.h"
#include "sheet/rtf_table.h"

namespace {

// The name becomes the suffix of the generated test's name, so it has to be unique and made of
// letters and digits.
struct FigureCase {
  const char* name;
  std::string copied;
  char separator;
  std::string figure;
};

void PrintTo(const FigureCase& c, std::ostream* os) {
  *os << c.name;
}

class CopiedFigure : public testing::TestWithParam<FigureCase> {};

// The separator is passed in as an argument, so these cases do not depend on the runtime's decimal
// separator setting.
TEST_P(CopiedFigure, BecomesTheCellsFigure) {
  EXPECT_EQ(sheet::CellFigure(GetParam().copied, GetParam().separator), GetParam().figure);
}

// Commas are dropped as group marks only when the separator is a full stop, a point follows, the
// lead has at most three digits and the groups have three. Thus "2,000.00" becomes "2000.00" under
// a full stop. Under a comma its commas stay and its point turns into one, giving "2,000,00",
// which is no longer a number.
INSTANTIATE_TEST_SUITE_P(
    Figures, CopiedFigure,
    testing::Values(FigureCase{"SpaceGroups", "1 234 567,5", ',', "1234567,5"},
                    FigureCase{"NoBreakSpaceGroups", "2\u00A0000,00", ',', "2000,00"},
                    FigureCase{"NarrowNoBreakSpaceGroups", "-2\u202F000", ',', "-2000"},
                    // Only between digits: a space elsewhere is the user's, and the solve says so.
                    FigureCase{"SpaceBeforeAUnitStays", "2000 шт", ',', "2000 шт"},
                    FigureCase{"LeadingSpaceStays", " 12", ',', " 12"},
                    FigureCase{"CommaGroupsUnderAFullStop", "2,000.00", '.', "2000.00"},
                    FigureCase{"CommaGroupsEndingInAPoint", "-12,345.", '.', "-12345."},
                    FigureCase{"CommaWithoutPointStays", "2,000", '.', "2,000"},
                    FigureCase{"ShortGroupStays", "2,00.5", '.', "2,00.5"},
                    FigureCase{"LongLeadStays", "2000,000.5", '.', "2000,000.5"},
                    FigureCase{"CommaGroupsUnderACommaStay", "2,000.00", ',', "2,000,00"},
                    FigureCase{"FullStopBecomesTheSeparator", "7.25", ',', "7,25"}),
    [](const testing::TestParamInfo<FigureCase>& info) { return info.param.name; });

// Either mark may be the decimal one, and a digit on one side of it is enough, as in "+3." and
// ".5". A sign or mark alone, a second mark, or an exponent lacking digits before or after the e
// makes the text a caption.
TEST(LooksLikeNumber, TellsFiguresFromCaptions) {
  for (const char* number : {"0", "-12,5", "+3.", ".5", "1e5", "2,5E-3"})
    EXPECT_TRUE(sheet::LooksLikeNumber(number)) << number;
  for (const char* caption : {"", "-", ",", "Прибыль", "№1", "1e", "1,2,3", "12 шт", "e5"})
    EXPECT_FALSE(sheet::LooksLikeNumber(caption)) << caption;
}

TEST(TableForASheet, NumbersCarryTheirValueAndTextsAreEscaped) {
  // FigureCell gets the separator so that it can tell a number from plain text: under a comma
  // "2000,5" carries a value and "12.5" does not. The third member of a cell makes it bold.
  const sheet::Table table{
      {{"Изделие", std::nullopt}, sheet::FigureCell("2000,5", ','), sheet::FigureCell("1e3", ',')},
      {{"<b>&\"", std::nullopt}, sheet::FigureCell("12.5", ','), {"-", std::nullopt, true}}};
  const std::string html = sheet::HtmlTable(table);
  // The attribute holds the number with a full stop whatever the separator, while the visible text
  // stays as the user wrote it.
  EXPECT_THAT(html, testing::HasSubstr(
                        "<tr><td>Изделие</td><td sdval=\"2000.5\" sdnum=\"1033;\">2000,5</td>"
                        "<td sdval=\"1e3\" sdnum=\"1033;\">1e3</td></tr>"));
  // A figure with the other separator is no number for the solve either: text only.
  EXPECT_THAT(html, testing::HasSubstr("<tr><td>&lt;b&gt;&amp;&quot;</td><td>12.5</td>"
                                       "<td><b>-</b></td></tr>"));
  EXPECT_THAT(html, testing::HasSubstr("<meta charset=\"utf-8\">"));
  // The plain form has a tab between cells and a line feed after every row, the last included. It
  // neither escapes the markup characters nor marks the bold cell.
  EXPECT_EQ(sheet::TabbedText(table), "Изделие\t2000,5\t1e3\n<b>&\"\t12.5\t-\n");
}

TEST(TableForASheet, RtfHasARowPerRowAndEscapesEveryText) {
  const sheet::Table table{{{"Пр", std::nullopt}, {"{a\\b}", std::nullopt, true}},
                           {{"\U0001F600", std::nullopt}, sheet::FigureCell("20,5", ',')}};
  EXPECT_EQ(sheet::RtfTable(table),
            "{\\rtf1\\ansi\\deff0\\uc1{\\fonttbl{\\f0 Liberation Sans;}}\n"
            "\\trowd\\cellx2000\\cellx4000\n"
            "\\pard\\intbl \\u1055?\\u1088?\\cell {\\b \\{a\\\\b\\}}\\cell \\row\n"
            "\\trowd\\cellx2000\\cellx4000\n"
            "\\pard\\intbl \\u-10179?\\u-8704?\\cell 20,5\\cell \\row\n"
            "}\n");
}

}  // namespace
