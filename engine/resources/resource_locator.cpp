#include "engine/resources/resource_locator.h"

#include <system_error>

namespace engine {

bool ResourceLocator::IsUsable(const std::filesystem::path& dir) {
  std::error_code ec;
  return !dir.empty() && std::filesystem::is_regular_file(dir / "scenes.json", ec);
}

std::vector<std::filesystem::path> ResourceLocator::Beside(
    const std::filesystem::path& programDir) {
  if (programDir.empty()) return {};
  const std::filesystem::path share = std::filesystem::path("share") / "kindergarten";
  return {(programDir.parent_path() / share).lexically_normal(),
          (programDir.parent_path().parent_path() / share).lexically_normal()};
}

std::optional<std::filesystem::path> ResourceLocator::Locate(
    const std::string& explicitDir, const char* environmentValue,
    const std::filesystem::path& programDir) {
  if (!explicitDir.empty()) {
    if (IsUsable(explicitDir)) return std::filesystem::path(explicitDir);
    return std::nullopt;
  }
  if (environmentValue != nullptr && *environmentValue != '\0') {
    if (IsUsable(environmentValue)) return std::filesystem::path(environmentValue);
    return std::nullopt;
  }
  for (const std::filesystem::path& dir : Beside(programDir)) {
    if (IsUsable(dir)) return dir;
  }
  return std::nullopt;
}

std::filesystem::path ResourceLocator::ProgramDir() {
  // NOTE: Linux names the running program's file here; another system's platform layer would
  // answer through its own means (an Android build reads its data from the package instead).
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return self.parent_path();
}

}  // namespace engine
