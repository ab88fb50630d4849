// SPDX-License-Identifier: MIT
#include "steps/steps_preamble.h"

#include "certified/shop_names.h"
#include "exact/number_text.h"
#include "planner/text_wrap.h"
#include "steps/tableau_text.h"

namespace steps {

namespace {

// "3·x1 - 2,5·x2": the terms with a coefficient other than 0, signs between them; "0" for none.
std::string Sum(const std::vector<mpq_class>& coefficients, char separator) {
  std::string text;
  for (std::size_t i = 0; i < coefficients.size(); ++i) {
    const mpq_class& c = coefficients[i];
    // Skipped terms do not shift the numbering, which comes from i: 3, 0, -2.5 gives "3·x1 -
    // 2,5·x3".
    if (sgn(c) == 0) continue;
    const std::string variable = "x" + std::to_string(i + 1);
    // The sign is written separately, so only the size is formatted here, and a size of 1 is left
    // out: -1 for x2 becomes "-x2" or " - x2".
    const std::string size =
        abs(c) == 1 ? variable : exact::ReaderNumberText(abs(c), separator) + "·" + variable;
    // Asks whether anything has been written, not whether i is 0, because leading coefficients may
    // be 0. The first term carries its minus without spaces.
    if (text.empty()) {
      text = (sgn(c) < 0 ? "-" : "") + size;
    } else {
      text += (sgn(c) < 0 ? " - " : " + ") + size;
    }
  }
  return text.empty() ? "0" : text;
}

}  // namespace

// States the problem from its exact coefficients: the goal, one equation per constraint row, and
// how to read the tableau. The profit sum appears twice, in the goal and in the profit row's
// equation, and is built once so that both agree.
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
    // Sum gives "0" for a row that no product uses. Dropping it makes row 3 read "s3 = 100" and
    // not "0 + s3 = 100".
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
  // Wrapping comes last, once the names and coefficients of varying length are in place.
  return planner::Wrapped(text);
}

namespace {

// The method's rules, as a textbook states them; both kinds of steps follow them.
constexpr char kRules[] =
    "Правила симплекс-метода:\n"
    "- входит столбец с наибольшим положительным элементом строки прибыли, из равных — самый "
    "правый;\n"
    "- выходит строка с наименьшим отношением b / элемент среди строк с положительным элементом "
    "в этом столбце, из равных — с меньшим номером;\n"
    "- если в столбце нет положительных элементов, план может расти без ограничения;\n"
    "- если базис повторился, дальше действует правило Бленда: входит первый столбец с "
    "положительным элементом, из равных отношений выходит строка, чья базисная переменная "
    "левее;\n"
    "- когда в строке прибыли не осталось положительных элементов, план оптимален.\n";

}  // namespace

// Shares kRules with ExactRulesText, so a change to the rules' wording reaches both kinds of
// steps.
std::string FloatRulesText() {
  return planner::Wrapped(kRules);
}

// The explicit std::string is what makes + compile, as two character pointers cannot be added. The
// introduction ends in a line feed so that the rules' heading starts its own line.
std::string ExactRulesText() {
  return planner::Wrapped(
      std::string("Те же шаги в дробях. Если дроби показывают, что расчёт в десятичных ошибся, "
                  "шаги продолжаются от последнего верного базиса, и это отмечено.\n") +
      kRules);
}

// The element comes in already formatted, so the caller decides its digits and decimal separator.
// StepSentence strips the closing line feed, so the two must change together.
std::string RowOperationText(int row, const std::string& element, int column, int products) {
  return "Строку " + std::to_string(row) + " делим на " + element +
         "; из остальных строк вычитаем её, умноженную на их элемент в столбце " +
         ColumnName(column, products) + ".\n";
}

// The tie rule it describes, by example: two rows both have the ratio 1/3. Its double lies below
// 1/3, so going upwards the smaller-numbered row's 80-bit ratio looks larger than the stored
// minimum and the larger-numbered row leaves. A ratio of 6.25 is stored exactly, and the smaller
// number wins. This fixed text has to follow the solver's actual behaviour.
std::string FloatArithmeticText() {
  return planner::Wrapped(
      "Как считает программа\n"
      "Числа таблицы хранятся в double, отношения считаются в 80-битной точности. Из равных "
      "отношений выходит строка с меньшим номером, а если отношение при записи в double "
      "округлилось вниз — с большим (проход снизу вверх сравнивает отношения с записанным "
      "наименьшим). Отрицательное наименьшее отношение (остаток округления) расчёт принимает за "
      "неограниченный план. Ответ даёт точный этап: он проверяет итоговый базис расчёта в точных "
      "дробях и, если тот не оптимален, продолжает шаги от него, а если базис вырожден или "
      "недопустим, — от исходной таблицы; его шаги показывает --steps=exact.\n");
}

// Unlike the text for doubles, this one needs no exception to the tie rule, because fractions are
// not rounded when stored. Both texts state the same condition for where the exact stage starts
// and should stay in agreement.
std::string ExactArithmeticText() {
  return planner::Wrapped(
      "Как считает программа\n"
      "Расчёт ведёт таблицу в числах double, и его шаг может опереться на остаток округления. "
      "Здесь те же шаги пересчитаны в точных дробях, из равных отношений выходит строка с меньшим "
      "номером. Точный этап идёт от итогового базиса расчёта, если тот в дробях невырожден и "
      "допустим, иначе от исходной таблицы, и ответ даёт он.\n");
}

}  // namespace steps
