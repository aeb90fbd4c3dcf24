#pragma once
// Finds the folder that holds the program's data, so that a copied or installed program starts
// without any path of the machine it was built on. In order: a folder given by the caller (the
// --resources flag), the KINDERGARTEN_RESOURCES environment variable, then beside the program:
// <program folder>/../share/kindergarten, or one level further up for the developer programs in
// the build tree's tests/ folders. The installed layout (bin/ beside share/kindergarten/) and the
// build tree's (whose share/kindergarten links to the sources' resources) both answer the third
// rule. A folder counts only if it holds the build list, scenes.json.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class ResourceLocator {
 public:
  static constexpr const char* kEnvironmentVariable = "KINDERGARTEN_RESOURCES";

  // The first usable folder of the order above. `explicitDir` empty means not given; an explicit
  // folder or environment value that is not usable is an error (empty result), not a fallback,
  // so that a typing mistake is not hidden by the default.
  [[nodiscard]] static std::optional<std::filesystem::path> Locate(
      const std::string& explicitDir, const char* environmentValue,
      const std::filesystem::path& programDir);
  // The default folders beside the program, in the order they are tried.
  [[nodiscard]] static std::vector<std::filesystem::path> Beside(
      const std::filesystem::path& programDir);
  [[nodiscard]] static bool IsUsable(const std::filesystem::path& dir);
  // The folder of the running program; empty when the system does not say.
  [[nodiscard]] static std::filesystem::path ProgramDir();
};

}  // namespace engine
