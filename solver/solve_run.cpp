#include "solver/solve_run.h"

#include "runtime/extended_arithmetic.h"
#include "solver/pivoting_run.h"
#include "solver/report.h"
#include "solver/tableau_setup.h"

namespace solver {

namespace {

// Shows a message under the caller's control word: the code behind the box is not ours.
class ShowUnderCallerControl final : public MessageOperation {
 public:
  ShowUnderCallerControl(MessageOperation& inner, std::uint16_t caller_word)
      : inner_(inner), caller_word_(caller_word) {}
  void Show(std::string_view text) override {
    platform::ScopedX87ControlWord caller(caller_word_);
    inner_.Show(text);
  }

 private:
  MessageOperation& inner_;
  std::uint16_t caller_word_;
};

}  // namespace

void SolveRun(CellTextSource& cells, MessageOperation& show) {
  const std::uint16_t caller_word = platform::CurrentX87ControlWord();
  platform::ScopedX87ControlWord solver_word(platform::ExtendedNearestControlWord(caller_word));
  ShowUnderCallerControl message(show, caller_word);

  S4itivanie(cells);
  Na4alo();
  RunPivoting(message);
  message.Show(ReportText());
}

}  // namespace solver
