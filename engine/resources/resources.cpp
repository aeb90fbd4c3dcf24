#include "engine/resources/resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/resources/resource_locator.h"

namespace engine {
namespace {
std::filesystem::path& RootSlot() {
  static std::filesystem::path root = [] {
    const auto found = ResourceLocator::Locate({}, nullptr, ResourceLocator::ProgramDir());
    return found ? *found : std::filesystem::path("resources");
  }();
  return root;
}
}  // namespace

void Resources::SetRoot(const std::filesystem::path& root) {
  RootSlot() = root;
}
const std::filesystem::path& Resources::Root() {
  return RootSlot();
}

bool Resources::IsSafePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos) {
    return false;
  }
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::filesystem::path> Resources::Find(
    std::string_view path, std::initializer_list<std::string_view> extensions) {
  if (!IsSafePath(path)) {
    Log::Error("resources", "refused unsafe resource path '%.*s'", static_cast<int>(path.size()),
               path.data());
    return std::nullopt;
  }
  for (std::string_view ext : extensions) {
    std::filesystem::path candidate = Root() / (std::string(path) + std::string(ext));
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::ReadText(std::string_view path,
                                               std::initializer_list<std::string_view> extensions) {
  const auto file = Find(path, extensions);
  if (!file) {
    Log::Error("resources", "no resource '%.*s'", static_cast<int>(path.size()), path.data());
    return std::nullopt;
  }
  std::ifstream in(*file, std::ios::binary);
  if (!in) {
    Log::Error("resources", "cannot read %s", file->c_str());
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Resources::List(std::string_view folder,
                                         std::initializer_list<std::string_view> extensions) {
  std::vector<std::string> names;
  if (!folder.empty() && !IsSafePath(folder)) return names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(Root() / std::string(folder), ec)) {
    if (!entry.is_regular_file()) continue;
    const std::string file = entry.path().filename().string();
    for (std::string_view ext : extensions) {
      if (file.size() > ext.size() && file.ends_with(ext)) {
        std::string stem = file.substr(0, file.size() - ext.size());
        names.push_back(folder.empty() ? stem : std::string(folder) + "/" + stem);
        break;
      }
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine
