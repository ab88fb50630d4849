// SPDX-License-Identifier: MIT
#include "cli/cli_run.h"

#include "cli/cli_options.h"
#include "cli/grid_input.h"
#include "cli/input_reading.h"
#include "cli/output.h"
#include "cli/terminal_text.h"
#include "runtime/decimal_separator.h"
#include "runtime/error_box_text.h"
#include "runtime/exceptions.h"
#include "solver/planning_state.h"
#include "solver/solve_run.h"

namespace cli {

namespace {

constexpr char kProgram[] = "prodplan-cli: ";

// Each message as lines of its own, line feeds in place of CR LF.
class StandardOutputMessages final : public solver::MessageOperation {
 public:
  void Show(std::string_view text) override {
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
      lines += text[i];
    }
    if (lines.empty() || lines.back() != '\n') lines += '\n';
    WriteStandardOutput(lines);
  }
};

// A failure's text as the error box would show it; a cell's text is shortened and escaped, since
// it goes to a terminal.
std::string FailureText(const platform::Exception& failure) {
  const auto* conversion = dynamic_cast<const platform::EConvertError*>(&failure);
  return platform::ErrorBoxText(conversion != nullptr
                                    ? conversion->MessageWith(TerminalSafe(conversion->Subject()))
                                    : failure.Message());
}

int Solve(const CliOptions& options) {
  GridInput grid;
  try {
    grid = ReadGrid(options.input);
  } catch (const InputError& e) {
    WriteStandardError(kProgram + std::string(e.what()) + "\n");
    return kExitBadInput;
  } catch (const GridShapeError& e) {
    WriteStandardError(kProgram + std::string(e.what()) + "\n");
    return kExitBadInput;
  }

  solver::ProductCount = static_cast<std::uint8_t>(grid.products);
  GridInputCells cells(grid);
  StandardOutputMessages messages;
  try {
    solver::SolveRun(cells, messages);
  } catch (const platform::Exception& e) {
    WriteStandardError(FailureText(e) + "\n");
    return kExitFailure;
  }
  return kExitReport;
}

}  // namespace

int RunCli(const std::vector<std::string>& arguments) {
  CliOptions options;
  try {
    options = ParseCliOptions(arguments);
  } catch (const UsageError& e) {
    WriteStandardError(kProgram + std::string(e.what()) + "\n" + kUsage);
    return kExitBadInput;
  }
  if (options.decimal_separator) platform::SetDecimalSeparator(*options.decimal_separator);
  try {
    if (options.help) {
      WriteStandardOutput(kUsage);
      return kExitReport;
    }
    if (options.version) {
      WriteStandardOutput(VersionText());
      return kExitReport;
    }
    return Solve(options);
  } catch (const OutputError& e) {
    WriteStandardError(kProgram + std::string("стандартный вывод: ") + e.what() + "\n");
    return kExitFailure;
  }
}

}  // namespace cli
