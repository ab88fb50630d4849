// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "steps/step_account.h"
#include "steps/tableau_text.h"

namespace steps {

// The float run for those who learn the method, as the console prints it: what the tableau holds
// and the rules; before each pivot the tableau with the pivot element in brackets and every
// eligible row's ratio, the entering and the leaving variable; at the end the last tableau and
// why the run stops. The numbers are the run's own, with the given decimal separator; an entry
// that is 0 in exact arithmetic in the same basis shows as "≈0", its float value listed below.
// Where the exact stage decides otherwise than the run, a last sentence says so.
class RunStepsText {
 public:
  RunStepsText(StepAccount& account, char separator) : account_(account), separator_(separator) {}

  // Each part as a page of its own: the programme and the rules, step k (0 up) with the row
  // operation that follows it, the last tableau with why the run stopped.
  std::string Opening() const;
  std::string Step(std::size_t k);
  std::string Ending();
  // How the program computes, after the last tableau.
  std::string Note() const;
  // Why the run stopped, and where the exact stage decided otherwise, what it found.
  std::string Conclusion() const;
  // The tableau before step k (the last one for k = Steps()), with the run's numbers and the
  // residues as "≈0".
  TableauView Tableau(std::size_t k);
  // The ratio test's quotient as the run stores it.
  static double Ratio(double rhs, double entry);
  // The run's number as the steps write it: six significant digits, 0 without its sign.
  std::string Number(double value) const;

  // The whole account, handed to out a part at a time, with blank lines between them.
  void Write(const std::function<void(std::string_view)>& out);

 private:
  std::string TableauPart(std::size_t k);
  std::string StopReason() const;

  StepAccount& account_;
  char separator_;
};

}  // namespace steps
