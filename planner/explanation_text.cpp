// SPDX-License-Identifier: MIT
#include "planner/explanation_text.h"

#include <algorithm>
#include <limits>

#include "exact/number_text.h"
#include "planner/json_writer.h"
#include "planner/text_wrap.h"

namespace planner {

namespace {

// Digits are left ungrouped here, unlike in Units, and the products are told by position: "5, 0,
// 12".
std::string PlanList(const std::vector<std::int64_t>& plan) {
  std::string text;
  for (std::size_t i = 0; i < plan.size(); ++i) {
    text += (i == 0 ? "" : ", ") + std::to_string(plan[i]);
  }
  return text;
}

// A number and its unit, never apart.
std::string WithUnit(const std::string& number, const char* unit) {
  return number + exact::kNoBreakSpace + unit;
}

std::string Units(std::int64_t quantity) {
  return WithUnit(exact::GroupedText(quantity), "шт.");
}

// "от a до b", an open end left out; "любые" with both open.
std::string RangeText(const Range& range, const char* unit, char separator) {
  // An empty unit gives the bare number, for columns whose heading already names the unit.
  const auto end = [&](const exact::Fraction<mpz_class>& value) {
    const std::string number = exact::GroupedText(value, 2, separator);
    return *unit == '\0' ? number : WithUnit(number, unit);
  };
  if (!range.low && !range.high) return "любые";
  std::string text;
  if (range.low) text += "от " + end(*range.low);
  // The space before "до" is needed only after a written low end; with the high end alone the text
  // starts with "до".
  if (range.high) text += (range.low ? " до " : "до ") + end(*range.high);
  return text;
}

// The nearest double of a figure that may be absent.
template <class Figure>
std::optional<double> Nearest(const std::optional<Figure>& figure) {
  // Absence is passed on as absence, so a missing figure cannot be mistaken for a zero.
  return figure ? std::optional<double>(exact::NearestDouble(*figure)) : std::nullopt;
}

// The array has two places, low then high, even when an end is open, so a reader can go by
// position.
void WriteRange(JsonWriter& out, const Range& range) {
  out.BeginArray();
  out.Value(Nearest(range.low));
  out.Value(Nearest(range.high));
  out.EndArray();
}

// Columns aligned with spaces: the first (names) and those from text_from on (ranges) to the
// left, the numbers between them to the right; trailing spaces left out.
std::string Table(const std::vector<std::vector<std::string>>& rows, std::size_t text_from) {
  // The first pass finds each column's width over all rows, the second pads to it. Rows may differ
  // in length: a comparison row has a fourth cell only where the quantities differ.
  std::vector<std::size_t> widths;
  for (const auto& row : rows) {
    widths.resize(std::max(widths.size(), row.size()));
    for (std::size_t c = 0; c < row.size(); ++c)
      widths[c] = std::max(widths[c], Characters(row[c]));
  }
  std::string text;
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      // Widths are in characters and not in bytes, since a Cyrillic letter takes two bytes in
      // UTF-8 and size() would push the columns apart. The first pass has made the width at least
      // as large as this cell, so the unsigned subtraction cannot wrap.
      const std::string pad(widths[c] - Characters(row[c]), ' ');
      const bool left = c == 0 || c >= text_from;
      line += (c == 0 ? "" : "   ") + (left ? row[c] + pad : pad + row[c]);
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    text += line + "\n";
  }
  return text;
}

// Prose as a paragraph of lines of at most 100 characters.
std::string Paragraph(const std::string& prose) {
  return Wrapped(prose) + "\n";
}

// Why a search was not proven: the work it may do, or the quantities it may hold.
std::string UnprovenBecause(const WholePlanSearch& best) {
  // Empty also when the work budget ran out; the callers have their own sentences for that.
  return best.outcome == WholePlanSearch::Outcome::kBeyondInt64
             ? "Планы, где количество больше " + Units(std::numeric_limits<std::int64_t>::max()) +
                   ", не рассматривались."
             : std::string();
}

// The best whole-unit plan as the details state it, or nothing where there is nothing to say.
std::string BestWholeText(const PlanExplanation& e, char separator) {
  // The order of the cases matters. A plan that does not fit comes first, because a fitting one is
  // worth showing even if it earns less. The 64-bit limit comes next, then a better plan, then a
  // search that ended without proof. An empty result means the given plan is proven the best.
  const auto money = [separator](const auto& v) { return exact::GroupedText(v, 2, separator); };
  const WholePlanSearch& best = e.best_whole;
  if (best.outcome == WholePlanSearch::Outcome::kUnbounded) return {};
  // Negative when the given plan overloads a shop and earns more than any found that fits: 950
  // against 1000 is reported as 50 "меньше". The sign is dropped from the figure because the word
  // carries it.
  const mpq_class gain = best.profit - e.plan_profit;
  const std::string figures = PlanList(best.plan) + " (прибыль " + money(best.profit) + ", на " +
                              money(abs(gain)) + (sgn(gain) < 0 ? " меньше)" : " больше)");
  const bool proven = best.outcome == WholePlanSearch::Outcome::kFound;
  const std::string beyond = UnprovenBecause(best);
  if (!e.plan_fits) {
    return Paragraph("План в целых единицах, который умещается в мощности цехов" +
                     std::string(proven ? "" : " (лучший из найденных)") + ": " + figures + "." +
                     (beyond.empty() ? "" : " " + beyond));
  }
  if (!beyond.empty()) {
    return Paragraph((gain > 0 ? "Лучший найденный план в целых единицах: " + figures + ". "
                               : "Плана в целых единицах выгоднее этого поиск не нашёл. ") +
                     beyond);
  }
  if (gain > 0) {
    return Paragraph((proven ? "Лучший план в целых единицах: " + figures + "."
                             : "Лучший найденный план в целых единицах: " + figures +
                                   "; поиск остановлен на пределе работы, и не доказано, что лучше "
                                   "нет."));
  }
  if (!proven) {
    return Paragraph(
        "Плана в целых единицах выгоднее этого поиск не нашёл, но он остановлен на пределе "
        "работы, и не доказано, что такого нет.");
  }
  return {};
}

}  // namespace

// With products 2 and 5 the sentence reads "План может расти без ограничения: изделие 2, изделие 5
// можно выпускать сколько угодно." With none named it ends after "ограничения".
std::string GrowthText(const std::vector<int>& growing_products) {
  std::string text = "План может расти без ограничения";
  for (std::size_t k = 0; k < growing_products.size(); ++k) {
    text += (k == 0 ? ": изделие " : ", изделие ") + std::to_string(growing_products[k]);
  }
  return Paragraph(text + (growing_products.empty() ? "." : " можно выпускать сколько угодно."));
}

namespace {

// Why the best whole-unit plan is only the best found; empty where the search proved it.
std::string SearchNote(const WholePlanSearch& best) {
  // An unbounded search would also give an empty note, so the note alone does not tell that a plan
  // is proven.
  if (best.outcome == WholePlanSearch::Outcome::kBudgetSpent) {
    return "Это лучший из найденных планов: поиск остановлен на пределе работы, и не доказано, "
           "что лучше нет.";
  }
  if (best.outcome == WholePlanSearch::Outcome::kBeyondInt64)
    return "Это лучший из найденных планов. " + UnprovenBecause(best);
  return {};
}

}  // namespace

// A comparison exists in two cases: the given plan does not fit, whatever the other earns, or it
// fits and the other earns strictly more. Equal profit gives none, even if the quantities differ.
std::optional<PlanComparison> ComparePlans(const PlanExplanation& e) {
  const WholePlanSearch& best = e.best_whole;
  if (e.Unbounded()) return std::nullopt;
  if (e.plan_fits && best.profit - e.plan_profit <= 0) return std::nullopt;
  // Filled by position, so the values must stay in the order of the struct's members; the two
  // plans and the two profits could be swapped without a type error.
  return PlanComparison{e.plan_fits,   e.plan,      best.plan,
                        e.plan_profit, best.profit, SearchNote(best)};
}

// Both plans are read with one index that runs over the plan above, so the other must have at
// least as many products.
std::vector<std::vector<std::string>> ComparisonRows(const PlanComparison& c, char separator) {
  std::vector<std::vector<std::string>> rows{{"Изделие", "План выше", c.OtherCaption()}};
  for (std::size_t i = 0; i < c.above.size(); ++i) {
    rows.push_back({"№" + std::string(exact::kNoBreakSpace) + std::to_string(i + 1),
                    Units(c.above[i]), Units(c.other[i])});
    // Marks a row whose quantities differ. The heading and the profit row have no such cell.
    if (c.above[i] != c.other[i]) rows.back().push_back("◀");
  }
  rows.push_back({"Прибыль", exact::GroupedText(c.profit_above, 2, separator),
                  exact::GroupedText(c.profit_other, 2, separator)});
  return rows;
}

std::string ComparisonText(const PlanComparison& c, char separator) {
  // Column 3 holds the marker, so the alignment to the left begins there and the two columns of
  // figures stay on the right.
  return Table(ComparisonRows(c, separator), 3) + (c.note.empty() ? "" : Paragraph(c.note));
}

// Rests on ComparePlans, so the plan to act on is the other one exactly when a comparison is
// shown, and the given plan otherwise. Nothing is returned where profit has no bound, as no plan
// is then the one to follow.
std::optional<ActionPlan> PlanToActOn(const PlanExplanation& e) {
  if (e.Unbounded()) return std::nullopt;
  if (const std::optional<PlanComparison> c = ComparePlans(e))
    return ActionPlan{c->other, c->profit_other};
  return ActionPlan{e.plan, e.plan_profit};
}

// One unwrapped sentence with no line break at its end, unlike GrowthText, which returns a
// finished paragraph.
std::string UnboundedLine(const PlanExplanation& e) {
  std::string products;
  for (std::size_t k = 0; k < e.growing_products.size(); ++k) {
    products += (k == 0 ? ": №" : ", №") + std::string(exact::kNoBreakSpace) +
                std::to_string(e.growing_products[k]);
  }
  return "План может расти без ограничения" + products +
         "; количества выше — лишь точка, где расчёт остановился.";
}

// Builds the text from top to bottom: profits, overloaded shops, the table of products, the table
// of shops, the legend, then remarks on whole units. Where profit has no bound, the optimum, the
// ranges, the shadow prices and the legend are left out.
std::string ExplanationText(const PlanExplanation& e, char separator) {
  const auto money = [separator](const auto& v) { return exact::GroupedText(v, 2, separator); };
  const auto percent = [separator](const auto& v) {
    return WithUnit(exact::GroupedText(v, 2, separator), "%");
  };
  std::string text = "Прибыль плана: " + money(e.plan_profit) + "\n";
  if (e.Unbounded()) {
    text += GrowthText(e.growing_products);
  } else {
    // lp_optimum is read without a test, so it must be set whenever the explanation is not
    // unbounded.
    text += "Наибольшая прибыль при дробных количествах: " + money(*e.lp_optimum) + "\n";
  }
  if (!e.plan_fits) {
    std::string overloaded;
    for (const ShopFigures& shop : e.shops) {
      // Compared as exact fractions: a load of exactly 100 % is not an overload, and one above it
      // by any fraction is, even if both print alike.
      if (exact::Compare(shop.load_percent, exact::Fraction<mpz_class>{100, 1}) > 0) {
        overloaded +=
            (overloaded.empty() ? "" : ", ") + shop.caption + " — " + percent(shop.load_percent);
      }
    }
    text += Paragraph("План не умещается в мощности цехов: " + overloaded + ".");
  }

  // Guards the reading of best_whole.plan by product below, since an unbounded search leaves that
  // plan empty.
  const bool best_known =
      e.best_whole.outcome != WholePlanSearch::Outcome::kUnbounded && !e.best_whole.plan.empty();
  std::vector<std::vector<std::string>> products{{"Изделие", "По плану"}};
  if (best_known) products[0].push_back("Лучший целый");
  // A list of ranges of another length than the plan drops the whole column, so no range is read
  // past the end or set beside the wrong product.
  const bool ranged = !e.Unbounded() && e.profit_ranges.size() == e.plan.size();
  if (ranged) products[0].push_back("Пределы прибыли за шт.");
  for (std::size_t i = 0; i < e.plan.size(); ++i) {
    std::vector<std::string> row{"№" + std::string(exact::kNoBreakSpace) + std::to_string(i + 1),
                                 Units(e.plan[i])};
    if (best_known) row.push_back(Units(e.best_whole.plan[i]));
    if (ranged) row.push_back(RangeText(e.profit_ranges[i], "", separator));
    products.push_back(std::move(row));
  }
  // The ranges are text and start at column 3 when the best plan has its own column, otherwise at
  // column 2.
  text += "\n" + Table(products, best_known ? 3 : 2);

  std::vector<std::vector<std::string>> shops{{"Цех", "Загрузка", "Резерв"}};
  if (!e.Unbounded()) {
    shops[0].push_back("Теневая цена");
    shops[0].push_back("Пределы мощности");
  }
  for (const ShopFigures& shop : e.shops) {
    std::vector<std::string> row{shop.caption, percent(shop.load_percent),
                                 percent(shop.spare_percent)};
    if (!e.Unbounded()) {
      // The first choice that applies is shown: two different rates as up / down, else the single
      // shadow price, else a dash for neither.
      row.push_back(shop.RatesDiffer()  ? money(shop.rates->up) + " / " + money(shop.rates->down)
                    : shop.shadow_price ? money(*shop.shadow_price)
                                        : "—");
      // Limits() is asked before FullyLoaded(), so a shop for which both hold is described as
      // limiting the plan.
      row.push_back((shop.capacity_range ? RangeText(*shop.capacity_range, "%", separator) : "—") +
                    (shop.Limits()        ? " — ограничивает план"
                     : shop.FullyLoaded() ? " — загружен полностью"
                                          : ""));
    }
    shops.push_back(std::move(row));
  }
  text += "\n" + Table(shops, 4);
  if (!e.Unbounded()) {
    // Two rates of a shop are told apart only where some shop has them, so that a reader
    // elsewhere keeps the short legend.
    const bool two_rates = std::any_of(e.shops.begin(), e.shops.end(),
                                       [](const ShopFigures& shop) { return shop.RatesDiffer(); });
    text += "\n" + Paragraph(
                       "Теневая цена — на сколько выросла бы наибольшая прибыль, будь у цеха ещё "
                       "один процент мощности.");
    // The longer legend also words the ranges differently. It speaks of one constant change in
    // profit per percent, where the short one can say that the shadow prices stay the same.
    if (two_rates) {
      text += Paragraph(
                  "Где цен две, «вверх / вниз»: первая — на сколько выросла бы наибольшая "
                  "прибыль с каждым процентом мощности сверх 100 %, вторая — на сколько упала бы "
                  "с каждым процентом меньше 100 %. «Загружен полностью» — цех, которому "
                  "прибавка мощности ничего не даст, а убавка уменьшит прибыль.") +
              Paragraph(
                  "Пределы — в них можно менять одно число, оставив прочие: пока прибыль "
                  "за шт. в своих пределах, дробный план тот же; пока мощность в своих, каждый "
                  "её процент меняет наибольшую прибыль на одну и ту же сумму.");
    } else {
      text += Paragraph(
          "Пределы — в них можно менять одно число, оставив прочие: пока прибыль "
          "за шт. в своих пределах, дробный план тот же; пока мощность в своих, те же "
          "теневые цены.");
    }
  }
  // The remarks are gathered apart from the main text, so that the blank line before them appears
  // only if there is something to say.
  std::string whole = BestWholeText(e, separator);
  // At the best profit some quantities are not bounded by what they earn: the plan keeps the
  // value the profit search found for them.
  for (int product : e.best_whole.unbounded_products) {
    whole += Paragraph("При наибольшей прибыли изделие " + std::to_string(product) +
                       " можно выпускать сколько угодно без потери прибыли.");
  }
  for (int product : e.best_whole.beyond_int64_products) {
    // The figure is 2^63 - 1, the largest quantity a plan can hold.
    whole +=
        Paragraph("При наибольшей прибыли изделий " + std::to_string(product) +
                  " можно выпускать больше " + Units(9223372036854775807) + " без потери прибыли.");
  }
  return whole.empty() ? text : text + "\n" + whole;
}

// The set of keys does not depend on the case: a figure that does not apply keeps its key and
// loses its value, so a reader can look up any key without testing the outcome first. Figures are
// rounded to doubles here, at the very end, after all exact comparisons.
std::string ExplanationJson(const PlanExplanation& e) {
  // Keys in the order a reader expects them, not sorted, written as they come.
  JsonWriter out;
  out.BeginObject();
  out.Key("unbounded");
  out.Value(e.Unbounded());
  out.Key("unbounded_products");
  out.Array(e.growing_products);
  out.Key("plan");
  out.Array(e.plan);
  out.Key("plan_profit");
  out.Value(exact::NearestDouble(e.plan_profit));
  out.Key("lp_optimum");
  out.Value(Nearest(e.lp_optimum));
  out.Key("shops");
  out.BeginArray();
  for (const ShopFigures& shop : e.shops) {
    out.BeginObject();
    out.Key("name");
    // The identifier goes out here, while the text shows the caption, so a change of wording there
    // does not reach readers of the JSON.
    out.Value(shop.id);
    out.Key("load_percent");
    out.Value(exact::NearestDouble(shop.load_percent));
    out.Key("spare_percent");
    out.Value(exact::NearestDouble(shop.spare_percent));
    out.Key("shadow_price");
    out.Value(Nearest(shop.shadow_price));
    out.Key("shadow_price_up");
    // Both rates are written whenever they exist, even if equal; the text shows the pair only
    // where they differ.
    out.Value(shop.rates ? std::optional<double>(exact::NearestDouble(shop.rates->up))
                         : std::nullopt);
    out.Key("shadow_price_down");
    out.Value(shop.rates ? std::optional<double>(exact::NearestDouble(shop.rates->down))
                         : std::nullopt);
    out.Key("capacity_range");
    if (shop.capacity_range) {
      WriteRange(out, *shop.capacity_range);
    } else {
      out.Null();
    }
    out.EndObject();
  }
  out.EndArray();
  out.Key("profit_ranges");
  // Null says that ranges do not apply, which an empty array would not tell apart from a plan
  // without products.
  if (e.Unbounded()) {
    out.Null();
  } else {
    out.BeginArray();
    for (const Range& range : e.profit_ranges) WriteRange(out, range);
    out.EndArray();
  }
  // A plan is known unless whole-unit plans earn without bound: the best, or the best found
  // before the search ran out of work.
  const bool known = e.best_whole.outcome != WholePlanSearch::Outcome::kUnbounded;
  // The starting value serves kBudgetSpent, whose case below only leaves the switch. The word is
  // part of the output, so readers may match on it, although the limit is counted in work units
  // and not in nodes.
  const char* search = "node_limit";
  switch (e.best_whole.outcome) {
    case WholePlanSearch::Outcome::kFound:
      search = "found";
      break;
    case WholePlanSearch::Outcome::kUnbounded:
      search = "unbounded";
      break;
    case WholePlanSearch::Outcome::kBeyondInt64:
      search = "beyond_int64";
      break;
    case WholePlanSearch::Outcome::kBudgetSpent:
      break;
  }
  out.Key("best_whole_plan");
  // Plan and profit hang on the same flag, so they are present or null together. An unproven plan
  // is still written, and best_whole_proven tells the two apart.
  if (known) {
    out.Array(e.best_whole.plan);
  } else {
    out.Null();
  }
  out.Key("best_whole_profit");
  out.Value(known ? std::optional<double>(exact::NearestDouble(e.best_whole.profit))
                  : std::nullopt);
  out.Key("best_whole_search");
  out.Value(std::string_view(search));
  out.Key("best_whole_proven");
  out.Value(e.best_whole.proven());
  out.Key("best_whole_unbounded_products");
  out.Array(e.best_whole.unbounded_products);
  out.Key("best_whole_beyond_int64_products");
  out.Array(e.best_whole.beyond_int64_products);
  out.Key("best_whole_nodes");
  out.Value(e.best_whole.nodes);
  out.EndObject();
  return out.Take();
}

}  // namespace planner
