// SPDX-License-Identifier: MIT
#include "certified/failure_explanation.h"

#include <cstdint>
#include <limits>

#include "certified/shop_names.h"
#include "exact/number_text.h"
#include "exact/whole_quantities.h"
#include "runtime/decimal_separator.h"
#include "runtime/float_conversion.h"
#include "solver/failed_cell.h"

namespace certified {

namespace {

// An empty text counts as blank too, since the search then finds nothing.
bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

// True where the text reads as a number once its '.' or ',' is taken for the separator in use.
bool NumberWithOtherSeparator(std::string text) {
  const char separator = platform::DecimalSeparator();
  bool changed = false;
  for (char& c : text) {
    // With ',' in use, "2.5" becomes "2,5" and converts, so the separator was the trouble; "2.5x"
    // still fails and is reported as no number.
    if ((c == '.' || c == ',') && c != separator) {
      c = separator;
      changed = true;
    }
  }
  // Without a replaced character the text is the one that already failed, so a second try would
  // tell nothing.
  if (!changed) return false;
  // The conversion handler must stay ahead of the general one, which would otherwise catch its
  // failures too and count them as numbers.
  try {
    platform::StrToFloat(text);
  } catch (const platform::EConvertError&) {
    return false;
  } catch (const platform::Exception&) {
    // Too large, but a number all the same.
  }
  return true;
}

std::string ConversionExplanation(const platform::EConvertError& failure) {
  // Blank is tested first, or an empty cell would be called not a number.
  if (IsBlank(failure.Subject())) return "Пустая ячейка.";
  if (NumberWithOtherSeparator(failure.Subject()))
    return std::string("Десятичный разделитель здесь — «") + platform::DecimalSeparator() + "».";
  return "Не число.";
}

std::string OverflowExplanation(const platform::EOverflow& failure) {
  const solver::CellPosition cell = solver::FailedCell(failure);
  // Product 0 means that no cell is tied to the failure, so there is nothing to explain.
  if (cell.product == 0) return {};
  // A figure's own entry is its profit; a shop's or a line's is 100 / figure.
  if (solver::FailedUse(failure) == solver::CellUse::kEntry && cell.grid_row != 1)
    return "Число так мало, что 100 / V слишком велико.";
  return "Число слишком велико.";
}

}  // namespace

// Picks the explanation by the failure's dynamic type; an empty result means that none of the
// cases applies.
std::string FailureExplanation(const platform::Exception& failure) {
  if (const auto* convert = dynamic_cast<const platform::EConvertError*>(&failure))
    return solver::FailedCell(failure).product == 0 ? "" : ConversionExplanation(*convert);
  if (const auto* overflow = dynamic_cast<const platform::EOverflow*>(&failure))
    return OverflowExplanation(*overflow);
  const auto* wide = dynamic_cast<const exact::WideWholePart*>(&failure);
  if (wide == nullptr) return {};
  const std::string limit = exact::GroupedText(std::numeric_limits<std::int64_t>::max());
  // The index counts from 0, so index 0 is named product 1.
  if (wide->basic.IsProduct()) {
    return "изделие " + std::to_string(wide->basic.index + 1) + ": целое количество больше " +
           limit + exact::kNoBreakSpace + "шт. и не умещается в 64 бита";
  }
  // Grid row 1 holds the profit, so slack row 1 belongs to grid row 2.
  const int grid_row = wide->basic.SlackRow() + 1;
  return "строка " + std::to_string(grid_row) + " (" + GridRowCaption(grid_row) +
         "): резерв мощности больше " + limit + exact::kNoBreakSpace + "% и не умещается в 64 бита";
}

}  // namespace certified
