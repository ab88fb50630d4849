// SPDX-License-Identifier: MIT
#include "cli/cli_run.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "certified/failure_explanation.h"
#include "certified/shop_names.h"
#include "certified/solve_run.h"
#include "cli/cli_options.h"
#include "cli/file_replacement.h"
#include "cli/grid_input.h"
#include "cli/input_reading.h"
#include "cli/output.h"
#include "cli/plot_file.h"
#include "cli/terminal_text.h"
#include "planner/explanation_text.h"
#include "planner/lp_format.h"
#include "planner/plan_explanation.h"
#include "planner/plan_picture.h"
#include "runtime/decimal_separator.h"
#include "runtime/error_box_text.h"
#include "runtime/exceptions.h"
#include "solver/cell_reading.h"
#include "solver/planning_state.h"
#include "steps/fraction_steps_text.h"
#include "steps/run_steps_text.h"
#include "steps/step_path.h"

namespace cli {

namespace {

constexpr char kProgram[] = "prodplan-cli: ";

// Each message as lines of its own, line feeds in place of CR LF.
class StandardOutputMessages final : public certified::ReportOperation {
 public:
  // With a blank line before the first message, to set it apart from what came before.
  explicit StandardOutputMessages(bool set_apart) : set_apart_(set_apart) {}

  void Show(std::string_view text) override {
    std::string lines = set_apart_ ? "\n" : "";
    set_apart_ = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
      lines += text[i];
    }
    if (lines.empty() || lines.back() != '\n') lines += '\n';
    WriteStandardOutput(lines);
  }

 private:
  bool set_apart_;
};

// Keeps the messages until the steps, which need the decided plan, are printed.
class HeldMessages final : public certified::ReportOperation {
 public:
  void Show(std::string_view text) override { held_.emplace_back(text); }
  void Release(solver::MessageOperation& to) {
    for (const std::string& text : held_) to.Show(text);
    held_.clear();
  }

 private:
  std::vector<std::string> held_;
};

class DiscardedMessages final : public certified::ReportOperation {
 public:
  void Show(std::string_view) override {}
};

// Puts a file's bytes at path ("-": on standard output, after everything else); false, with the
// reason on standard error, when the file cannot be written.
bool WriteOutputFile(const std::string& path, std::string_view bytes) {
  if (path == "-") {
    WriteStandardOutput(bytes);
    return true;
  }
  const std::string reason = ReplaceFile(path, bytes);
  if (!reason.empty()) WriteStandardError(kProgram + TerminalSafe(path) + ": " + reason + "\n");
  return reason.empty();
}

// The programme in CPLEX LP format, in the form the options ask for.
bool WriteLpFile(const CliOptions& options, const exact::ExactProblem& problem) {
  return WriteOutputFile(
      *options.write_lp,
      planner::CplexLpText(
          problem, {.form = options.lp_exact ? planner::LpForm::kExact : planner::LpForm::kNatural,
                    .whole_units = options.lp_whole}));
}

// The pictures, in the format the file's name asks for ("-": SVG).
bool WritePlot(const std::string& path, const planner::PlanPicture& picture) {
  try {
    return WriteOutputFile(path, PlotBytes(picture, *PlotFormatOf(path)));
  } catch (const PlotsUnavailable& e) {
    // cairo is loaded only here: a system without it still solves, and says why there is no
    // picture.
    WriteStandardError(kProgram + std::string(e.what()) + "\n");
    return false;
  }
}

// A failure's text as the error box would show it; a cell's text is shortened and escaped, since
// it goes to a terminal.
std::string FailureText(const platform::Exception& failure) {
  const auto* conversion = dynamic_cast<const platform::EConvertError*>(&failure);
  return platform::ErrorBoxText(conversion != nullptr
                                    ? conversion->MessageWith(TerminalSafe(conversion->Subject()))
                                    : failure.Message());
}

// Where the picture or the LP file would be written over the input, or over each other: says
// so and returns true.
bool FilesClash(const CliOptions& options) {
  const std::string input = options.input == "-" ? "" : options.input;
  if (options.write_lp && *options.write_lp != "-" && SameFile(*options.write_lp, input)) {
    WriteStandardError(kProgram + TerminalSafe(*options.write_lp) +
                       ": файл задачи LP совпадает с входным файлом\n");
    return true;
  }
  if (options.plot && *options.plot != "-" && SameFile(*options.plot, input)) {
    WriteStandardError(kProgram + TerminalSafe(*options.plot) +
                       ": файл рисунка совпадает с входным файлом\n");
    return true;
  }
  if (options.plot && options.write_lp && *options.plot != "-" && *options.write_lp != "-" &&
      SameTarget(*options.plot, *options.write_lp)) {
    WriteStandardError(std::string(kProgram) + "--plot " + TerminalSafe(*options.plot) +
                       " и --write-lp " + TerminalSafe(*options.write_lp) +
                       " называют один файл: рисунок записался бы поверх задачи LP\n" + kUsage);
    return true;
  }
  return false;
}

// The grid the input holds; nothing, once the reason is said, where it holds none.
std::optional<GridInput> ReadInputGrid(const CliOptions& options) {
  try {
    return ReadGrid(options.input);
  } catch (const InputError& e) {
    WriteStandardError(kProgram + std::string(e.what()) + "\n");
  } catch (const GridShapeError& e) {
    WriteStandardError(kProgram + std::string(e.what()) + "\n");
  }
  return std::nullopt;
}

// What the options ask for beyond the report: the explanation, the LP file, the picture. False
// where a file could not be written.
// With the steps' account, the picture of two products shows their path.
bool WriteExtras(const CliOptions& options, const certified::SolveRunResult& run,
                 steps::StepAccount* account) {
  if (!options.write_lp && !options.explain && !options.json && !options.plot) return true;
  const exact::ExactProblem& problem = run.plan.Problem();
  std::optional<planner::PlanExplanation> explanation;
  if (options.explain || options.json || options.plot) {
    explanation = planner::ExplainPlan(problem, run.plan.exact, run.quantities);
  }
  if (options.explain || options.json) {
    WriteStandardOutput(
        options.json ? planner::ExplanationJson(*explanation)
                     : "\n" + planner::ExplanationText(*explanation, platform::DecimalSeparator()));
  }
  bool written = !options.write_lp || WriteLpFile(options, problem);
  if (options.plot) {
    planner::PlanPicture picture = planner::BuildPlanPicture(problem, run.plan.exact, *explanation,
                                                             platform::DecimalSeparator());
    if (account != nullptr) planner::AddPath(picture, steps::PathOf(*account).vertices);
    written = WritePlot(*options.plot, picture) && written;
  }
  return written;
}

int Solve(const CliOptions& options) {
  if (FilesClash(options)) return kExitBadInput;
  const std::optional<GridInput> grid = ReadInputGrid(options);
  if (!grid) return kExitBadInput;

  solver::ProductCount = static_cast<std::uint8_t>(grid->products);
  GridInputCells cells(*grid);
  StandardOutputMessages messages(options.steps);
  DiscardedMessages discarded;
  HeldMessages held;
  steps::FloatRunRecord record;
  certified::ReportOperation* shown = &messages;
  if (options.json) shown = &discarded;
  if (options.steps) shown = &held;
  solver::PivotObserver* observer = options.steps ? &record : nullptr;
  try {
    const certified::SolveRunResult run =
        certified::SolveRun(cells, *shown, solver::kPivotLimit, observer);
    std::optional<steps::StepAccount> account;
    if (options.steps) {
      account.emplace(std::move(record), run.plan);
      if (options.exact_steps) {
        steps::FractionStepsText(*account, platform::DecimalSeparator()).Write(WriteStandardOutput);
      } else {
        steps::RunStepsText(*account, platform::DecimalSeparator()).Write(WriteStandardOutput);
      }
      held.Release(messages);
    }
    if (!WriteExtras(options, run, account ? &*account : nullptr)) return kExitFailure;
  } catch (const platform::Exception& e) {
    held.Release(messages);
    const solver::CellPosition cell = solver::FailedCell(e);
    const std::string place =
        cell.product == 0 ? "" : certified::CellPlace(cell.product, cell.grid_row) + ": ";
    WriteStandardError(kProgram + place + FailureText(e) + "\n");
    // What the failure means goes after the platform's message and its place, as in the window.
    const std::string explanation = certified::FailureExplanation(e);
    if (!explanation.empty()) WriteStandardError(kProgram + explanation + "\n");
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
