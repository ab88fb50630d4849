// SPDX-License-Identifier: MIT
#include "steps/steps_preamble.h"

#include "certified/shop_names.h"
#include "exact/number_text.h"
#include "planner/text_wrap.h"

namespace steps {

namespace {

// "3·x1 - 2,5·x2": the terms with a coefficient other than 0, signs between them; "0" for none.
std::string Sum(const std::vector<mpq_class>& coefficients, char separator) {
  std::string text;
  for (std::size_t i = 0; i < coefficients.size(); ++i) {
    const mpq_class& c = coefficients[i];
    if (sgn(c) == 0) continue;
    const std::string variable = "x" + std::to_string(i + 1);
    const std::string size =
        abs(c) == 1 ? variable : exact::ReaderNumberText(abs(c), separator) + "·" + variable;
    if (text.empty()) {
      text = (sgn(c) < 0 ? "-" : "") + size;
    } else {
      text += (sgn(c) < 0 ? " - " : " + ") + size;
    }
  }
  return text.empty() ? "0" : text;
}

}  // namespace

std::string ProgrammeText(const exact::ExactProblem& problem, char separator) {
  const int n = problem.products;
  const std::string products = n == 1 ? "x1" : n == 2 ? "x1, x2" : "x1…x" + std::to_string(n);
  const std::string profit = Sum(problem.profit, separator);
  std::string text = "Задача: " + products +
                     " — выпуск изделий, шт.; наибольшая прибыль P = " + profit +
                     ". Цех — строка в процентах мощности: изделие занимает 100 / V %, где V — "
                     "сколько таких изделий цех сделал бы за всю мощность; s — резерв.\n";
  for (int r = 1; r <= problem.ConstraintRows(); ++r) {
    std::vector<mpq_class> row;
    for (int i = 1; i <= n; ++i) row.push_back(problem.Coefficient(i, r));
    const std::string terms = Sum(row, separator);
    text += "  строка " + std::to_string(r) + ", " + certified::ShopCaption(r) + ": " +
            (terms == "0" ? "" : terms + " + ") + "s" + std::to_string(r) + " = 100\n";
  }
  text +=
      "  все переменные ≥ 0.\n"
      "Строка таблицы названа по своей базисной переменной (в скобках номер строки), её "
      "значение — в столбце b, прочие переменные равны 0. Строка «прибыль» — уравнение " +
      profit +
      " - P = 0, поэтому в её столбце b стоит -P, прибыль плана с обратным знаком, а "
      "положительный элемент — прирост прибыли от единицы своей переменной.\n";
  return planner::Wrapped(text);
}

namespace {

// The rules both kinds of steps share.
constexpr char kEntering[] =
    "- входит столбец с наибольшим положительным элементом строки прибыли, из равных — самый "
    "правый;\n";
constexpr char kBland[] =
    "- после повтора базиса — правило Бленда: входит первый столбец с положительным элементом, из "
    "равных отношений выходит строка, чья базисная переменная левее.\n";

}  // namespace

std::string FloatRulesText() {
  return planner::Wrapped(
      std::string("Правила расчёта (числа в double, отношения в 80-битной точности):\n") +
      kEntering +
      "- выходит строка с наименьшим отношением b / элемент при положительном элементе; из равных "
      "— с меньшим номером, а если отношение при записи в double округлилось вниз — с большим "
      "(проход снизу вверх сравнивает отношения с записанным наименьшим);\n"
      "- отрицательное наименьшее отношение (остаток округления) расчёт принимает за "
      "неограниченный план;\n" +
      kBland);
}

std::string ExactRulesText() {
  return planner::Wrapped(
      std::string("Правила в точных дробях: шаги расчёта повторяются в дробях, пока каждый "
                  "возможен; затем точный этап идёт от итогового базиса расчёта, если тот "
                  "невырожден и допустим, иначе от исходной таблицы:\n") +
      kEntering +
      "- выходит строка с наименьшим отношением b / элемент при положительном элементе, из "
      "равных — с меньшим номером;\n" +
      kBland);
}

}  // namespace steps
