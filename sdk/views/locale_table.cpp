/*
 * Reads a tab-separated text table whose first row names the languages and whose later rows hold
 * categories, keys and texts. Split cuts the text into cells; ParseHeader maps language numbers to
 * columns, and such a column is what ParseTexts takes to build its key-to-text map. Malformed
 * input is logged and skipped or left empty, never fatal. Split's cells point into the input,
 * which must outlive them, while the maps own their strings.
 */
#include "sdk/views/locale_table.h"

#include <charconv>

#include "engine/core/log.h"

namespace Vemu {

namespace {

// Returns at least one cell, even for an empty row, which is why callers may use front()
// unchecked. A trailing tab yields a final empty cell.
std::vector<std::string_view> SplitCells(std::string_view _row) {
  std::vector<std::string_view> cells;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = _row.find('\t', start);
    if (tab == std::string_view::npos) {
      cells.push_back(_row.substr(start));
      return cells;
    }
    cells.push_back(_row.substr(start, tab - start));
    start = tab + 1;
  }
}

// A whole cell as a decimal number (blanks around it allowed); false for anything else.
bool ParseNumber(std::string_view _cell, int& _value) {
  while (!_cell.empty() && _cell.front() == ' ') _cell.remove_prefix(1);
  while (!_cell.empty() && _cell.back() == ' ') _cell.remove_suffix(1);
  if (_cell.empty()) return false;
  const auto result = std::from_chars(_cell.data(), _cell.data() + _cell.size(), _value);
  // Requiring the parse to end at the cell's end rejects partial numbers such as "10x".
  return result.ec == std::errc() && result.ptr == _cell.data() + _cell.size();
}

}  // namespace

std::vector<std::vector<std::string_view>> LocaleTable::Split(std::string_view _text) {
  if (_text.starts_with("\xEF\xBB\xBF")) _text.remove_prefix(3);
  std::vector<std::vector<std::string_view>> rows;
  std::size_t start = 0;
  // A final newline adds no extra row, but an empty line in the middle does, as one empty cell.
  while (start < _text.size()) {
    std::size_t end = _text.find('\n', start);
    if (end == std::string_view::npos) end = _text.size();
    std::string_view row = _text.substr(start, end - start);
    if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
    rows.push_back(SplitCells(row));
    start = end + 1;
  }
  return rows;
}

std::map<int, int> LocaleTable::ParseHeader(std::string_view _text) {
  std::map<int, int> columns;
  const auto rows = Split(_text);
  if (rows.empty()) {
    engine::Log::Warning("sdk", "localisation: the text table is empty");
    return columns;
  }
  const auto& header = rows.front();
  // Columns 0 and 1 hold the category and the key, so languages start at 2: the header cells "",
  // "", "10", "22" give {10: 2, 22: 3}.
  for (std::size_t i = 2; i < header.size(); ++i) {
    int id = 0;
    if (!ParseNumber(header[i], id)) {
      engine::Log::Warning("sdk",
                           "localisation: header column %zu \"%.*s\" is not a language; skipped", i,
                           static_cast<int>(header[i].size()), header[i].data());
      continue;
    }
    if (!columns.emplace(id, static_cast<int>(i)).second) {
      engine::Log::Warning("sdk", "localisation: language %d repeated in column %zu; skipped", id,
                           i);
    }
  }
  return columns;
}

std::map<std::string, std::string> LocaleTable::ParseTexts(std::string_view _text, int _column) {
  std::map<std::string, std::string> texts;
  const auto rows = Split(_text);
  std::string category;
  int shortRows = 0;
  int repeated = 0;
  // A negative column would become a huge index in the cast, so it is clamped to 0 first.
  const auto column = static_cast<std::size_t>(_column < 0 ? 0 : _column);
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const auto& row = rows[r];
    // A filled first cell sets the prefix for the rows below, and the rest of that row is ignored.
    // After "menu_", a row with cells "", "play", "Start" and column 2 stores "menu_play" as
    // "Start".
    if (!row.front().empty()) {
      category.assign(row.front());
      continue;
    }
    if (row.size() < 2 || row[1].empty()) continue;  // a blank line
    std::string key = category + std::string(row[1]);
    std::string text;
    if (column < row.size()) {
      text.assign(row[column]);
    } else {
      ++shortRows;
    }
    // A short row still stores its key with an empty text, so the key exists in the map.
    if (!texts.emplace(std::move(key), std::move(text)).second) ++repeated;
  }
  if (shortRows > 0) {
    engine::Log::Warning("sdk", "localisation: %d rows have no cell in column %d; shown empty",
                         shortRows, _column);
  }
  if (repeated > 0) {
    engine::Log::Warning("sdk", "localisation: %d keys repeated; the first of each is kept",
                         repeated);
  }
  return texts;
}

}  // namespace Vemu
