// SPDX-License-Identifier: MIT
#include "planner/lp_format.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "certified/shop_names.h"
#include "exact/number_text.h"
#include "runtime/exceptions.h"

namespace planner {

namespace {

// A term's sign and the text of its magnitude; a sign of 0 leaves the term out.
struct Term {
  int sign = 0;
  std::string magnitude;
};

// "c1 x1 + c2 x2 ..." with a line break every few terms, as LP readers limit line length; with
// no term, "0 x<k>" for the given variable, so that a line's row still declares its product.
std::string LinearForm(const std::vector<Term>& terms, int empty_variable = 1) {
  std::string text;
  int written = 0;
  for (std::size_t i = 0; i < terms.size(); ++i) {
    if (terms[i].sign == 0) continue;
    if (written > 0 && written % 4 == 0) text += "\n   ";
    text += terms[i].sign < 0 ? (written == 0 ? "- " : " - ") : (written == 0 ? "" : " + ");
    text += terms[i].magnitude + " x" + std::to_string(i + 1);
    ++written;
  }
  return written == 0 ? "0 x" + std::to_string(empty_variable) : text;
}

Term ExactTerm(const mpq_class& value) {
  return {sgn(value), exact::DecimalText(abs(value))};
}

// The shortest text that reads back as the double nearest to value.
std::string ShortestText(double value) {
  if (!std::isfinite(value)) throw platform::EOverflow();
  char text[32];
  const std::to_chars_result end = std::to_chars(text, text + sizeof text, value);
  return std::string(text, end.ptr);
}

Term NearestTerm(const mpq_class& value) {
  const double nearest = std::fabs(exact::NearestDouble(value));
  return {nearest == 0 ? 0 : sgn(value), ShortestText(nearest)};
}

std::string ObjectiveText(const exact::ExactProblem& problem, LpForm form) {
  std::vector<Term> terms;
  for (const mpq_class& p : problem.profit) {
    terms.push_back(form == LpForm::kExact ? ExactTerm(p) : NearestTerm(p));
  }
  return "Maximize\n profit: " + LinearForm(terms) + "\n";
}

// Row r multiplied by the least common multiple of its denominators.
std::string ScaledRow(const exact::ExactProblem& problem, int r) {
  std::vector<mpq_class> row;
  mpz_class scale = 1;
  for (int i = 1; i <= problem.products; ++i) {
    row.push_back(problem.Coefficient(i, r));
    mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), row.back().get_den_mpz_t());
  }
  std::vector<Term> terms;
  for (const mpq_class& c : row) terms.push_back(ExactTerm(c * scale));
  return " " + certified::ShopId(r) + ": " + LinearForm(terms, r <= 2 ? 1 : r - 2) +
         " <= " + mpz_class(100 * scale).get_str() + "\n";
}

std::string PerCentRow(const exact::ExactProblem& problem, int r) {
  std::vector<Term> terms;
  for (int i = 1; i <= problem.products; ++i)
    terms.push_back(NearestTerm(problem.Coefficient(i, r)));
  return " " + certified::ShopId(r) + ": " + LinearForm(terms) + " <= 100\n";
}

// Each product's bounds: its assembly line's figure V > 0 as the upper one, else x >= 0 alone,
// written all the same so that every variable is declared even where it has no other term.
std::string LineBounds(const exact::ExactProblem& problem) {
  std::string text = "Bounds\n";
  for (int i = 1; i <= problem.products; ++i) {
    const mpq_class& line = problem.figure[i - 1][i + 1];
    const std::string x = "x" + std::to_string(i);
    text += sgn(line) > 0 ? " " + x + " <= " + ShortestText(exact::NearestDouble(line)) + "\n"
                          : " " + x + " >= 0\n";
  }
  return text;
}

std::string WholeUnits(int products) {
  std::string text = "General\n";
  for (int i = 1; i <= products; ++i) text += " x" + std::to_string(i);
  return text + "\n";
}

}  // namespace

std::string CplexLpText(const exact::ExactProblem& problem, const LpFileOptions& options) {
  const std::string n = std::to_string(problem.products);
  std::string text;
  if (options.form == LpForm::kExact) {
    text = "\\ prodplan: " + n +
           " products; each shop has 100 per cent of capacity, scaled to whole coefficients\n" +
           ObjectiveText(problem, options.form) + "Subject To\n";
    for (int r = 1; r <= problem.ConstraintRows(); ++r) text += ScaledRow(problem, r);
  } else {
    text = "\\ prodplan: " + n +
           " products; stamping and finishing in per cent of capacity (100 / figure a unit),\n"
           "\\ each assembly line a bound; every number is the double nearest to the exact "
           "figure\n" +
           ObjectiveText(problem, options.form) + "Subject To\n" + PerCentRow(problem, 1) +
           PerCentRow(problem, 2) + LineBounds(problem);
  }
  if (options.whole_units) text += WholeUnits(problem.products);
  return text + "End\n";
}

}  // namespace planner
