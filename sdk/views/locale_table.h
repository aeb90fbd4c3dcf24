#pragma once
// Reads the SDK's text table: rows end with LF or CRLF, cells are separated by tabs. Row 0 is the
// header: cells 0 and 1 are labels, every later cell a language identifier in decimal, whose
// column index is that language's column. Later rows are category rows (cell 0 not empty: the
// category name) or text rows (cell 0 empty: cell 1 the key name, then one text per language
// column). A text's full key is the latest category's name followed by its key name.
//
// The reader is forgiving, since the table is edited by hand: a header cell that is not a
// language number is skipped, a language's later column is ignored, a missing cell is "", and of
// a key given twice the first wins. Each skipped thing is logged once per read.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Vemu {

class LocaleTable {
 public:
  LocaleTable() = delete;

  // The rows of a text, each split into its cells; a final empty row is dropped.
  [[nodiscard]] static std::vector<std::vector<std::string_view>> Split(std::string_view _text);
  // Language identifier -> the first column that holds it.
  [[nodiscard]] static std::map<int, int> ParseHeader(std::string_view _text);
  // Full key -> text in the given column.
  [[nodiscard]] static std::map<std::string, std::string> ParseTexts(std::string_view _text,
                                                                     int _column);
};

}  // namespace Vemu
