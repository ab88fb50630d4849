#include "cli/cli_run.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "cli/cli_options.h"
#include "cli/grid_input.h"
#include "runtime/decimal_separator.h"
#include "runtime/error_box_text.h"
#include "runtime/exceptions.h"
#include "solver/planning_state.h"
#include "solver/solve_run.h"

namespace cli {

namespace {

constexpr char kProgram[] = "prodplan-cli: ";

// Each message as lines of its own, line feeds in place of CR LF.
class StreamMessages final : public solver::MessageOperation {
 public:
  explicit StreamMessages(std::ostream& out) : out_(out) {}
  void Show(std::string_view text) override {
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
      lines += text[i];
    }
    if (lines.empty() || lines.back() != '\n') lines += '\n';
    out_ << lines << std::flush;
  }

 private:
  std::ostream& out_;
};

bool ReadAll(const std::string& path, std::istream& in, std::string& data, std::string& error) {
  if (path == "-") {
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) error = "стандартный ввод не читается";
    return !in.bad();
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = path + ": файл не открывается (" + std::strerror(errno) + ")";
    return false;
  }
  std::ostringstream contents;
  contents << file.rdbuf();
  if (file.bad()) {
    error = path + ": файл не читается";
    return false;
  }
  data = std::move(contents).str();
  return true;
}

}  // namespace

int RunCli(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
           std::ostream& err) {
  CliOptions options;
  try {
    options = ParseCliOptions(arguments);
  } catch (const UsageError& e) {
    err << kProgram << e.what() << "\n" << kUsage;
    return kExitBadInput;
  }
  if (options.help) {
    out << kUsage;
    return kExitReport;
  }
  if (options.decimal_separator) platform::SetDecimalSeparator(*options.decimal_separator);

  std::string data;
  std::string read_error;
  if (!ReadAll(options.input, in, data, read_error)) {
    err << kProgram << read_error << "\n";
    return kExitBadInput;
  }
  GridInput grid;
  try {
    grid = ReadGridInput(data);
  } catch (const GridShapeError& e) {
    err << kProgram << e.what() << "\n";
    return kExitBadInput;
  }

  solver::ProductCount = static_cast<std::uint8_t>(grid.products);
  GridInputCells cells(grid);
  StreamMessages messages(out);
  try {
    solver::SolveRun(cells, messages);
  } catch (const platform::Exception& e) {
    err << platform::ErrorBoxText(e.Message()) << "\n";
    return kExitFailure;
  }
  return kExitReport;
}

}  // namespace cli
