// SPDX-License-Identifier: MIT
// The report, the input the program reads and refuses, usage, and its streams.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/cli_runner.h"

namespace {

using namespace cli_testing;

// Checks the program's basic dealings with its surroundings: the plain report, the grids it
// accepts or refuses, its usage and version output, and the text it prints when a stream fails.
// Most tests run the program on a short grid and compare exit status, standard output and standard
// error. Large groups of similar inputs sit in case tables, each with one parameterized test.
// Across them status 0 means a report was written, 1 a failure in a figure, a result or the
// output, and 2 a grid, input or argument that was refused.
TEST(Cli, ShowsTheReportWithLineFeeds) {
  // One unit of product 1 takes 100 / 25 = 4 % of stamping and 100 / 50 = 2 % of finishing, one of
  // product 2 takes 2 % and 5 %. Both shops are full at 18.75 and 12.5 units, and the report drops
  // the fractions: 18 and 12.
  const CliResult r = RunCli({"--decimal-separator=,"},
                             "3\t5\n25\t50\n50\t20\n40\t" + kClosed + "\n" + kClosed + "\t25\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "Изделий №1 : 18 шт.\nИзделий №2 : 12 шт.\n");
  EXPECT_EQ(r.err, "");
}

TEST(Cli, ReadsAFileAndAcceptsCrLfAndNoFinalLineFeed) {
  const CliResult from_file = RunCli({PRODPLAN_EXAMPLE_GRID}, "");
  EXPECT_EQ(from_file.status, 0);
  EXPECT_EQ(from_file.out, "Изделий №1 : 18 шт.\nИзделий №2 : 12 шт.\n");
  // The argument "-" means standard input. The single product is limited to 50 by stamping and 20
  // by its assembly line, so 20 is shown; the last line has no line end on purpose.
  const CliResult crlf = RunCli({"-"}, "3\r\n50\r\n0\r\n20");
  EXPECT_EQ(crlf.status, 0);
  EXPECT_EQ(crlf.out, "Изделий №1 : 20 шт.\n");
}

TEST(Cli, ShowsTwoOnItsOwnLineBeforeThePlan) {
  // "junk" and "ignored" stand where a product meets the other one's assembly line. Those cells
  // are not converted, so they cause no error. Product 2 has 0 in each shop it uses and thus no
  // limit, which gives the line "2"; product 1 stops at 20.
  const CliResult r = RunCli({}, "5\t1\n50\t0\n0\t0\n20\tjunk\nignored\t0\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "2\nИзделий №1 : 20 шт.\nИзделий №2 : 0 шт.\n");
}

TEST(Cli, DecimalSeparatorComesFromTheLocaleUnlessSet) {
  const std::string grid = "1\n33.5\n0\n0\n";
  EXPECT_EQ(RunCli({}, grid).out, "Изделий №1 : 33 шт.\n") << "C locale: full stop";
  // The same grid that gave 33 from 33.5 now fails, so the option overrides the locale, and the
  // full stop is not accepted beside the comma.
  const CliResult comma = RunCli({"--decimal-separator=,"}, grid);
  EXPECT_EQ(comma.status, 1);
  EXPECT_EQ(comma.err,
            "prodplan-cli: строка 2 (Штамповка), изделие 1: '33.5' is not a valid floating point "
            "value.\nprodplan-cli: Десятичный разделитель здесь — «,».\n");
}

TEST(Cli, AFailureWritesTheErrorBoxTextAfterWhatWasShown) {
  // With one product an empty line inside the grid counts as one empty cell. It is therefore a
  // conversion failure with status 1, not a shape error with status 2.
  const CliResult bad = RunCli({}, "1\n\n0\n0\n");
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err,
            "prodplan-cli: строка 2 (Штамповка), изделие 1: '' is not a valid floating point "
            "value.\nprodplan-cli: Пустая ячейка.\n");
}

struct WideCase {
  const char* name;
  std::string input;
  // What is already on standard output when the failure comes; it stays there, as the "2" of the
  // first case shows.
  std::string out;
  std::string reason;  // the line after the platform's message
};

void PrintTo(const WideCase& c, std::ostream* os) {
  *os << c.name;
}

class CliWideWholePart : public testing::TestWithParam<WideCase> {};

TEST_P(CliWideWholePart, SaysWhoseWholePartLeavesSixtyFourBitsAfterThePlatformsMessage) {
  const CliResult r = RunCli({}, GetParam().input);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, GetParam().out);
  // The platform's message comes first and is the same for each case; the second line tells which
  // quantity was too large.
  EXPECT_EQ(r.err, "prodplan-cli: Invalid floating point operation.\nprodplan-cli: " +
                       GetParam().reason + "\n");
}

// The limit is 2^63 - 1 = 9223372036854775807. ProductJustPast asks for one unit more than that,
// the nearest whole number to fail. In SlackOfStamping one unit takes 100 / -1e-19 = -1e21 % of
// stamping, so 40 units leave a reserve of about 4e22 %, and the message names the shop's line
// instead of a product.
INSTANTIATE_TEST_SUITE_P(
    Rows, CliWideWholePart,
    testing::Values(
        // Product 1 reaches 1e20 units, then product 2 has no limit: "2", and the report fails.
        WideCase{"ProductAfterTwo", "2\t1\n1e20\t0\n0\t0\n0\t-\n-\t0\n", "2\n",
                 "изделие 1: целое количество больше 9\u00A0223\u00A0372\u00A0036\u00A0854\u00A0775"
                 "\u00A0807\u00A0шт. и не умещается в 64 бита"},
        // Just past 2^63 - 1 units.
        WideCase{"ProductJustPast", "1\n9223372036854775808\n0\n0\n", "",
                 "изделие 1: целое количество больше 9\u00A0223\u00A0372\u00A0036\u00A0854\u00A0775"
                 "\u00A0807\u00A0шт. и не умещается в 64 бита"},
        // A negative stamping figure: 40 units leave 4e22 per cent of stamping unused.
        WideCase{
            "SlackOfStamping", "1\n-1e-19\n0\n40\n", "",
            "строка 2 (Штамповка): резерв мощности больше 9\u00A0223\u00A0372\u00A0036\u00A0854"
            "\u00A0775\u00A0807\u00A0% и не умещается в 64 бита"}),
    [](const testing::TestParamInfo<WideCase>& info) { return info.param.name; });

// A grid or file refused before any figure is converted. Most cases leave the arguments empty and
// feed standard input; the file cases do the reverse.
struct ShapeCase {
  const char* name;
  std::vector<std::string> arguments{};
  std::string input{};
  std::string error_start;
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
  *os << c.name;
}

class CliShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(CliShape, OneLineOnStandardErrorAndExitTwo) {
  const CliResult r = RunCli(GetParam().arguments, GetParam().input);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(r.err.starts_with(GetParam().error_start)) << r.err;
  // Exactly one line feed: neither a second line with a reason nor the usage text follows a shape
  // error.
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CliShape,
    testing::Values(
        ShapeCase{"Empty", {}, "", "prodplan-cli: строка 1: ввод пуст"},
        ShapeCase{"TooFewLines", {}, "1\t2\n3\t4\n", "prodplan-cli: строка 3: строки нет"},
        ShapeCase{"TooManyLines", {}, "1\n2\n3\n4\n5\n", "prodplan-cli: строка 5: лишняя строка"},
        ShapeCase{"LeadingEmptyLine", {}, "\n1\n2\n3\n4\n", "prodplan-cli: строка 1: строка пуста"},
        ShapeCase{
            "WrongCellCount", {}, "1\t2\n3\n", "prodplan-cli: строка 2: ячеек 1, ожидалось 2"},
        ShapeCase{"ElevenProducts",
                  {},
                  "0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n",
                  "prodplan-cli: строка 1: ячеек больше 10"},
        ShapeCase{"ExtraCell",
                  {},
                  "1\t2\n3\t4\t5\n",
                  "prodplan-cli: строка 2: лишняя ячейка: ожидалось ячеек 2"},
        ShapeCase{"TextAfterTrailingEmptyLines",
                  {},
                  "3\n50\n0\n20\n\n\nmore\n",
                  "prodplan-cli: строка 7: лишняя строка"},
        ShapeCase{"MissingFile",
                  {"/nonexistent/grid.tsv"},
                  "",
                  "prodplan-cli: /nonexistent/grid.tsv: No such file or directory"},
        ShapeCase{"DirectoryAsFile", {"/"}, "", "prodplan-cli: /: Is a directory"},
        ShapeCase{"OptionsEndAtDoubleDash",
                  {"--", "--help"},
                  "",
                  "prodplan-cli: --help: No such file or directory"},
        ShapeCase{"InputBeyondOneMebibyte",
                  {},
                  std::string((1 << 20) + 1, '0'),
                  "prodplan-cli: стандартный ввод: ввод длиннее 1024 КиБ"}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

TEST(Cli, UsageErrorsExitTwoAndHelpPrintsTheUsage) {
  const CliResult unknown = RunCli({"--frobnicate"}, "");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_TRUE(unknown.err.starts_with("prodplan-cli: неизвестный параметр --frobnicate\n"));
  // A digit cannot serve as the decimal separator, and below, a second input name is refused; both
  // end with status 2 although the first grid has a correct shape.
  EXPECT_EQ(RunCli({"--decimal-separator=5"}, "1\n0\n0\n0\n").status, 2);
  EXPECT_EQ(RunCli({"a", "b"}, "").status, 2);
  // Help that was asked for goes to standard output with status 0, unlike the usage errors above.
  const CliResult help = RunCli({"--help"}, "");
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Использование: prodplan-cli")) << help.out;
}

TEST(Cli, VersionComesFromTheBuild) {
  const CliResult r = RunCli({"--version"}, "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string("prodplan-cli ") + PRODPLAN_VERSION + "\n");
}

// An ASCII text in UTF-16 after its byte order mark.
std::string Utf16(std::string_view ascii, bool big_endian) {
  std::string text = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char c : ascii) {
    // The braces matter: they build a string of the two listed characters, while parentheses would
    // select the constructor taking a count and a character. The added zero is the high byte of an
    // ASCII character, so it comes first in big-endian order.
    text += big_endian ? std::string{'\0', c} : std::string{c, '\0'};
  }
  return text;
}

struct QuirkCase {
  const char* name;
  std::string input{};
};

void PrintTo(const QuirkCase& c, std::ostream* os) {
  *os << c.name;
}

class CliQuirks : public testing::TestWithParam<QuirkCase> {};

// Each grid in the table spells the same figures, 3, 50, 0 and 20, so one expected report serves
// them: the smaller of 50 and 20 units.
TEST_P(CliQuirks, TheGridIsReadAsWithoutTheQuirk) {
  const CliResult r = RunCli({}, GetParam().input);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Изделий №1 : 20 шт.\n");
}

// The byte order mark is a literal of its own because a hexadecimal escape takes in every hex
// digit after it; joined, "\xBF3" would be read as one escape. The trailing empty lines are tried
// with each kind of line end.
INSTANTIATE_TEST_SUITE_P(
    Quirks, CliQuirks,
    testing::Values(QuirkCase{"ByteOrderMark",
                              "\xEF\xBB\xBF"
                              "3\n50\n0\n20\n"},
                    QuirkCase{"TrailingEmptyLines", "3\n50\n0\n20\n\n\n"},
                    QuirkCase{"TrailingEmptyCrLfLines", "3\r\n50\r\n0\r\n20\r\n\r\n"},
                    // Line ends as old spreadsheets write them, and a spreadsheet's "Unicode text".
                    QuirkCase{"CarriageReturnsAlone", "3\r50\r0\r20\r\r"},
                    QuirkCase{"Utf16LittleEndian", Utf16("3\r\n50\n0\n20\n", false)},
                    QuirkCase{"Utf16BigEndian", Utf16("3\r50\r0\r20\r", true)}),
    [](const testing::TestParamInfo<QuirkCase>& info) { return info.param.name; });

// A file in any other encoding is refused by name, as far as its bytes tell it.
TEST(Cli, OtherEncodingsAreRefusedWithTheirName) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {std::string("\xFF\xFE\0\0"
                   "3\0\0\0\n\0\0\0",
                   12),
       "строка 1: ввод в кодировке UTF-32"},
      {std::string("3\0\n\0", 4),
       "строка 1: ввод не в кодировке UTF-8 (байт 0: похоже на UTF-16 без"},
      {"3\n\xCF\xF0\xE8\xE1\xFB\xEB\xFC\n",
       "строка 2: ввод не в кодировке UTF-8 (байт 0xF0: похоже на однобайтовую кодировку, например "
       "Windows-1251)"}};
  for (const auto& [input, message] : cases) {
    const CliResult r = RunCli({}, input);
    EXPECT_EQ(r.status, 2);
    EXPECT_THAT(r.err, testing::StartsWith("prodplan-cli: " + message)) << r.err;
  }
}

// The program must decide from the bytes it has instead of waiting for the end of input. The cells
// "y" are not numbers either, yet status 2 and the line count are expected: the shape is judged
// before the figures.
TEST(Cli, RefusesAShapeErrorWithoutReadingTheRest) {
  // What "yes" writes: one product, and a fifth line where none may stand.
  const CliResult yes = RunOnOpenPipe("y\ny\ny\ny\ny\n");
  EXPECT_EQ(yes.status, 2);
  EXPECT_THAT(yes.err, testing::StartsWith("prodplan-cli: строка 5: лишняя строка"));
  // Ten cells, each followed by a tab, and no line end: the tenth tab already proves an eleventh
  // cell.
  const CliResult eleven = RunOnOpenPipe("0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t");
  EXPECT_EQ(eleven.status, 2);
  EXPECT_THAT(eleven.err, testing::StartsWith("prodplan-cli: строка 1: ячеек больше 10"));
}

struct StreamCase {
  const char* name;
  Spawn spawn;
  int status;
  std::string error;
};

void PrintTo(const StreamCase& c, std::ostream* os) {
  *os << c.name;
}

class CliStreams : public testing::TestWithParam<StreamCase> {};

// The whole error text is compared, including the system's own wording of the reason, so these
// cases depend on English system messages.
TEST_P(CliStreams, AFailedReadOrWriteIsReportedWithTheSystemsReason) {
  const CliResult r = RunCli(GetParam().spawn);
  EXPECT_EQ(r.status, GetParam().status);
  EXPECT_EQ(r.err, GetParam().error);
}

// A correct grid, so that a failure in the cases using it can come only from the output stream.
const std::string kGrid = "3\n50\n0\n20\n";
const std::string kNoSpace = "prodplan-cli: стандартный вывод: No space left on device\n";

// A failed write gives status 1, even for help and version, which read no grid; a failed read
// gives 2. ReaderGone expects "Broken pipe" as text, so the program has to survive the write: a
// SIGPIPE left at its default action would end it without a message.
INSTANTIATE_TEST_SUITE_P(
    Streams, CliStreams,
    testing::Values(StreamCase{"ReportToFullDevice",
                               {.input = kGrid, .output = Output::kFullDevice},
                               1,
                               kNoSpace},
                    StreamCase{"HelpToFullDevice",
                               {.arguments = {"--help"}, .output = Output::kFullDevice},
                               1,
                               kNoSpace},
                    StreamCase{"VersionToFullDevice",
                               {.arguments = {"--version"}, .output = Output::kFullDevice},
                               1,
                               kNoSpace},
                    StreamCase{"OutputClosed",
                               {.input = kGrid, .output = Output::kClosed},
                               1,
                               "prodplan-cli: стандартный вывод: Bad file descriptor\n"},
                    StreamCase{"ReaderGone",
                               {.input = kGrid, .output = Output::kReaderGone},
                               1,
                               "prodplan-cli: стандартный вывод: Broken pipe\n"},
                    StreamCase{"InputClosed",
                               {.input_closed = true},
                               2,
                               "prodplan-cli: стандартный ввод: Bad file descriptor\n"}),
    [](const testing::TestParamInfo<StreamCase>& info) { return info.param.name; });

struct CellTextCase {
  const char* name;
  std::string cell;
  // Differs from cell where characters are escaped or the text is shortened; otherwise the two are
  // equal.
  std::string shown;  // between the quotes of the message
};

void PrintTo(const CellTextCase& c, std::ostream* os) {
  *os << c.name;
}

class CliCellText : public testing::TestWithParam<CellTextCase> {};

// The cell becomes the stamping figure of a one-product grid. It must hold no tab or line end, or
// the grid's shape would change and the run would end with status 2 before the cell is quoted.
TEST_P(CliCellText, TheMessageQuotesTheCellSafelyForATerminal) {
  const CliResult r = RunCli({}, "1\n" + GetParam().cell + "\n0\n0\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "prodplan-cli: строка 2 (Штамповка), изделие 1: '" + GetParam().shown +
                       "' is not a valid floating point value.\nprodplan-cli: Не число.\n");
}

INSTANTIATE_TEST_SUITE_P(
    CellTexts, CliCellText,
    testing::Values(CellTextCase{"EscapeSequence", "5\x1b[2J\x07", "5\\x1B[2J\\x07"},
                    // A carriage return ends a line, as old spreadsheets write them.
                    CellTextCase{"VerticalTabInside", "1\v2", "1\\x0B2"},
                    CellTextCase{"Backslash", "1\\2", "1\\\\2"},
                    // Invisible format characters: a second byte order mark, the bidirectional
                    // override and isolate, a zero-width joiner, a soft hyphen, a tag character.
                    CellTextCase{"SecondByteOrderMark",
                                 "\xEF\xBB\xBF"
                                 "5",
                                 "\\u{FEFF}5"},
                    CellTextCase{"RightToLeftOverride",
                                 "1\xE2\x80\xAE"
                                 "2",
                                 "1\\u{202E}2"},
                    CellTextCase{"FirstStrongIsolate", "\xE2\x81\xA8x", "\\u{2068}x"},
                    CellTextCase{"ZeroWidthJoiner",
                                 "a\xE2\x80\x8D"
                                 "b",
                                 "a\\u{200D}b"},
                    CellTextCase{"SoftHyphen",
                                 "1\xC2\xAD"
                                 "0",
                                 "1\\u{00AD}0"},
                    CellTextCase{"TagCharacter", "x\xF3\xA0\x80\x81", "x\\u{E0001}"},
                    // Spaces other than ASCII's look like the one the parser accepts.
                    CellTextCase{"NoBreakSpace",
                                 "1\xC2\xA0"
                                 "5",
                                 "1\\u{00A0}5"},
                    CellTextCase{"EnQuad",
                                 "1\xE2\x80\x80"
                                 "5",
                                 "1\\u{2000}5"},
                    CellTextCase{"HairSpace",
                                 "1\xE2\x80\x8A"
                                 "5",
                                 "1\\u{200A}5"},
                    CellTextCase{"NarrowNoBreakSpace",
                                 "1\xE2\x80\xAF"
                                 "5",
                                 "1\\u{202F}5"},
                    CellTextCase{"IdeographicSpace",
                                 "\xE3\x80\x80"
                                 "5",
                                 "\\u{3000}5"},
                    CellTextCase{"OghamSpaceMark",
                                 "\xE1\x9A\x80"
                                 "5",
                                 "\\u{1680}5"},
                    CellTextCase{"LineSeparator",
                                 "1\xE2\x80\xA8"
                                 "5",
                                 "1\\u{2028}5"},
                    CellTextCase{"ParagraphSeparator",
                                 "1\xE2\x80\xA9"
                                 "5",
                                 "1\\u{2029}5"},
                    // Default-ignorable code points that are not format characters.
                    CellTextCase{"CombiningGraphemeJoiner",
                                 "1\xCD\x8F"
                                 "5",
                                 "1\\u{034F}5"},
                    CellTextCase{"VariationSelector16", "1\xEF\xB8\x8F", "1\\u{FE0F}"},
                    CellTextCase{"HangulFiller",
                                 "\xE3\x85\xA4"
                                 "1",
                                 "\\u{3164}1"},
                    CellTextCase{"VariationSelector17", "1\xF3\xA0\x84\x80", "1\\u{E0100}"},
                    // Neighbours of those ranges are ordinary characters.
                    CellTextCase{"FigureDashKept",
                                 "1\xE2\x80\x92"
                                 "5",
                                 "1\xE2\x80\x92"
                                 "5"},
                    CellTextCase{"EmDashKept", "\xE2\x80\x94", "\xE2\x80\x94"},
                    // Bytes that are not UTF-8 are refused with the input's encoding.
                    CellTextCase{"C1Control", "\xc2\x9b", "\\xC2\\x9B"},
                    CellTextCase{"CyrillicKept", "пять", "пять"},
                    CellTextCase{"ShortenedAfter60Characters",
                                 std::string(59, '9') + "ЖЖЖ" + std::string(5000, '9'),
                                 std::string(59, '9') + "Ж…"}),
    [](const testing::TestParamInfo<CellTextCase>& info) { return info.param.name; });

}  // namespace
