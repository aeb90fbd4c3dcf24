#pragma once
// Finds and reads the program's data files by resource path: "Saund/bus_horn" names
// <root>/Saund/bus_horn.<ext> for the first extension that exists. Paths are relative, use '/',
// and may not leave the root ("..", absolute paths and backslashes are refused).

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
 public:
  // The folder that holds the resources; defaults to the one beside the program
  // (ResourceLocator), so the program's start sets it only when told otherwise.
  static void SetRoot(const std::filesystem::path& root);
  [[nodiscard]] static const std::filesystem::path& Root();

  // The file for `path` with the first matching extension (each with its dot, "" for none);
  // empty when none exists or the path is unsafe.
  [[nodiscard]] static std::optional<std::filesystem::path> Find(
      std::string_view path, std::initializer_list<std::string_view> extensions = {""});
  // The whole file as bytes; empty (and one log line) when it cannot be read.
  [[nodiscard]] static std::optional<std::string> ReadText(
      std::string_view path, std::initializer_list<std::string_view> extensions = {""});
  // The whole of a file found already, read in one piece; empty when it cannot be read (not
  // logged). Safe from any thread.
  [[nodiscard]] static std::optional<std::string> ReadFile(const std::filesystem::path& file);
  // Resource paths of the files directly in a folder whose names end with one of the extensions,
  // without the extension, sorted by name.
  [[nodiscard]] static std::vector<std::string> List(
      std::string_view folder, std::initializer_list<std::string_view> extensions);
  [[nodiscard]] static bool IsSafePath(std::string_view path);
};

}  // namespace engine
