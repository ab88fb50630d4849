// SPDX-License-Identifier: MIT
#include "cli/cli_options.h"

#include "runtime/decimal_separator.h"

#include <cstring>
#include <string_view>

#include "cli/plot_file.h"
#include "cli/terminal_text.h"

namespace cli {

// Turns the argument list into a CliOptions, or throws UsageError with a Russian message for the
// first problem met. ReadArguments goes from left to right and records each option without regard
// to the others; CheckOptions then judges the finished set, so the order of options does not
// affect which combinations are refused. A repeated option replaces its earlier value, while a
// second input file is an error. Help and version are only flags here and pass through the same
// checks as a run.
const char kUsage[] =
    "Использование: prodplan-cli [--decimal-separator=C] [--explain] [--format=text|json]\n"
    "                    [--steps[=exact]] [--write-lp ФАЙЛ_LP [--lp-exact] [--lp-whole]]\n"
    "                    [--plot ФАЙЛ_РИСУНКА] [--] [ФАЙЛ]\n"
    "Находит план производства с наибольшей прибылью по таблице начальных данных.\n"
    "ФАЙЛ (стандартный ввод, если он не указан или равен -) содержит N + 3 строк по N ячеек,\n"
    "разделённых табуляцией, по столбцу на изделие (N от 1 до 10): прибыль, штамповка, отделка\n"
    "и сборка 1..N. Ячейки сборки чужих изделий должны присутствовать; их содержимое не читается.\n"
    "  --decimal-separator=C  десятичный разделитель (по умолчанию - разделитель локали)\n"
    "  --explain              после отчёта: прибыль плана, наибольшая прибыль при дробных\n"
    "                         количествах, загрузка, резерв и теневая цена каждого цеха,\n"
    "                         пределы прибылей и мощностей, в которых базис дробного\n"
    "                         оптимума не меняется, лучший план в целых единицах\n"
    "  --format=json          вместо текста - один объект JSON с теми же сведениями\n"
    "  --steps                перед отчётом - каждая симплекс-таблица расчёта перед шагом:\n"
    "                         ведущий элемент в скобках, отношения допустимых строк,\n"
    "                         входящая и выходящая переменные; в конце - почему расчёт\n"
    "                         остановлен\n"
    "  --steps=exact          то же в точных дробях, с шагами точного этапа\n"
    "  --write-lp ФАЙЛ_LP     записать задачу в формате CPLEX LP (- : на стандартный вывод):\n"
    "                         цеха в процентах мощности, сборочные линии - границами,\n"
    "                         числа - ближайшими двоичными (double) к точным\n"
    "  --lp-exact             в файле LP: все ограничения, сборочные линии тоже,\n"
    "                         в целых коэффициентах - точно, но числа бывают длинными\n"
    "  --lp-whole             в файле LP: раздел General - вопрос о плане в целых единицах\n"
    "  --plot ФАЙЛ_РИСУНКА    нарисовать загрузку цехов, а для двух изделий и плоскость планов,\n"
    "                         с --steps - и путь шагов на ней; формат по расширению: .svg,\n"
    "                         .pdf или .png (- : SVG на стандартный вывод)\n"
    "  --help                 эта справка\n"
    "  --version              версия программы\n"
    "  --                     конец параметров: следующий аргумент - имя файла\n"
    "Сообщения программы выводятся в стандартный вывод, ошибка - в стандартный поток ошибок.\n"
    "Ввод длиннее 1 МиБ не читается.\n"
    "Код завершения: 0 - план показан, 1 - ошибка в данных, при расчёте или при выводе,\n"
    "2 - неверный или нечитаемый ввод.\n";

namespace {

// The equals sign is part of the prefix, so the rest is the value; the option without it ends up
// as an unknown one.
constexpr std::string_view kSeparatorOption = "--decimal-separator=";

// The size test comes first, so value[0] is read only when there is exactly one byte. An empty
// value and a UTF-8 character of several bytes are both refused.
bool UsableSeparator(std::string_view value) {
  return value.size() == 1 && platform::IsUsableDecimalSeparator(value[0]);
}

// The options as the arguments give them, each on its own. An option that wants a file name and
// is left without one holds an empty name, which CheckOptions refuses.
CliOptions ReadArguments(const std::vector<std::string>& arguments) {
  CliOptions options;
  // A flag of its own, since input starts as "-" and could not tell an explicit "-" from none: "-
  // plan.txt" counts as two files.
  bool have_input = false;
  bool options_ended = false;
  const auto take_input = [&](const std::string& argument) {
    if (have_input) {
      throw UsageError("лишний аргумент " + TerminalSafe(argument) +
                       ": файл может быть только один");
    }
    options.input = argument;
    have_input = true;
  };
  bool write_lp_next = false;
  bool plot_next = false;
  for (const std::string& argument : arguments) {
    const std::string_view arg = argument;
    // A file name still owed takes the next argument whatever it looks like, so these tests
    // precede the others: "--write-lp --steps" names the LP file "--steps" and leaves the steps
    // off.
    if (write_lp_next) {
      options.write_lp = argument;
      write_lp_next = false;
    } else if (plot_next) {
      options.plot = argument;
      plot_next = false;
    } else if (options_ended) {
      // Tested before any option, so after "--" even "--help" or a second "--" is an input file's
      // name.
      take_input(argument);
    } else if (arg == "--") {
      options_ended = true;
    } else if (arg == "--help") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--explain") {
      options.explain = true;
    } else if (arg == "--steps" || arg == "--steps=float") {
      options.steps = true;
      // Reset so that the last form wins: "--steps=exact --steps" ends with the float steps.
      options.exact_steps = false;
    } else if (arg == "--steps=exact") {
      options.steps = true;
      options.exact_steps = true;
    } else if (arg == "--format=json" || arg == "--format=text") {
      options.json = arg == "--format=json";
    } else if (arg == "--lp-exact") {
      options.lp_exact = true;
    } else if (arg == "--lp-whole") {
      options.lp_whole = true;
    } else if (arg == "--plot") {
      plot_next = true;
    } else if (arg.starts_with("--plot=")) {
      // "--plot=" stores an empty name, which is still a present value, so CheckOptions sees it.
      options.plot = argument.substr(std::string_view("--plot=").size());
    } else if (arg == "--write-lp") {
      write_lp_next = true;
    } else if (arg.starts_with("--write-lp=")) {
      options.write_lp = argument.substr(std::string_view("--write-lp=").size());
    } else if (arg.starts_with(kSeparatorOption)) {
      const std::string_view value = arg.substr(kSeparatorOption.size());
      if (!UsableSeparator(value)) {
        throw UsageError(
            "десятичный разделитель должен быть одним видимым символом ASCII, "
            "не цифрой, не знаком и не буквой E");
      }
      options.decimal_separator = value[0];
    } else if (arg.size() > 1 && arg[0] == '-') {
      // A lone "-" is let past as standard input; a file whose name begins with a dash has to
      // follow "--".
      throw UsageError("неизвестный параметр " + TerminalSafe(argument));
    } else {
      take_input(argument);
    }
  }
  // The arguments ended while a name was owed. The empty name also replaces an earlier one, so
  // "--write-lp a.lp --write-lp" is refused and does not fall back to a.lp.
  if (write_lp_next) options.write_lp = "";
  if (plot_next) options.plot = "";
  return options;
}

// The options together: a file named for each that wants one, and no two that cannot go together.
void CheckOptions(const CliOptions& options) {
  if (options.write_lp && options.write_lp->empty()) {
    throw UsageError("после --write-lp нужно имя файла");
  }
  if (options.plot && options.plot->empty()) {
    throw UsageError("после --plot нужно имя файла");
  }
  // WritePlot later dereferences PlotFormatOf for this same path without a test, so a path with no
  // format must stop here.
  if (options.plot && !PlotFormatOf(*options.plot)) {
    throw UsageError("файл --plot " + TerminalSafe(*options.plot) +
                     ": формат задаётся расширением .svg, .pdf или .png");
  }
  if (options.plot && !PlotsAvailable()) {
    throw UsageError("--plot недоступен: программа собрана без cairo");
  }
  // An absent name compares unequal to "-", so neither optional needs a test of its own. Where
  // several clashes hold, the message names the first in the order JSON, LP, steps.
  if (options.plot == "-" && (options.json || options.write_lp == "-" || options.steps)) {
    throw UsageError("--plot - выводит рисунок на стандартный вывод и не сочетается с " +
                     std::string(options.json              ? "--format=json"
                                 : options.write_lp == "-" ? "--write-lp -"
                                 : options.exact_steps     ? "--steps=exact"
                                                           : "--steps"));
  }
  // With both given, the message names only --lp-exact.
  if ((options.lp_exact || options.lp_whole) && !options.write_lp) {
    throw UsageError(std::string(options.lp_exact ? "--lp-exact" : "--lp-whole") +
                     " задаёт вид файла LP и действует только вместе с --write-lp");
  }
  // Only the LP text on standard output clashes with the JSON object; "--write-lp a.lp
  // --format=json" passes.
  if (options.json && options.write_lp == "-") {
    throw UsageError(
        "--write-lp - выводит задачу на стандартный вывод и не сочетается с "
        "--format=json");
  }
  // Solve relies on this: with both set, its choice of held messages would override the discarding
  // ones, and text would be printed ahead of the JSON object.
  if (options.json && options.steps) {
    throw UsageError("--steps выводит текст и не сочетается с --format=json");
  }
}

}  // namespace

CliOptions ParseCliOptions(const std::vector<std::string>& arguments) {
  // Reading finishes before any combination is judged, so "--lp-exact --bogus" reports the unknown
  // option, not the lack of --write-lp.
  CliOptions options = ReadArguments(arguments);
  CheckOptions(options);
  return options;
}

std::string VersionText() {
  return std::string("prodplan-cli ") + PRODPLAN_VERSION + "\n";
}

}  // namespace cli
