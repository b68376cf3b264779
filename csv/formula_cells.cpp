#include "csv/formula_cells.h"

namespace csv {

namespace {

// Apostrophes, then a character that starts a formula.
bool LooksLikeFormula(std::string_view text) {
  const std::size_t start = text.find_first_not_of('\'');
  return start != std::string_view::npos && std::string_view("=+-@\t\r").find(text[start]) != std::string_view::npos;
}

}  // namespace

std::string ProtectedCell(std::string_view text) {
  return LooksLikeFormula(text) ? "'" + std::string(text) : std::string(text);
}

std::string UnprotectedCell(std::string_view cell) {
  if (cell.starts_with('\'') && LooksLikeFormula(cell)) cell.remove_prefix(1);
  return std::string(cell);
}

}  // namespace csv
