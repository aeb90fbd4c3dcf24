/*
 * Turns relative resource paths into files below one process-wide root, then reads or lists them.
 * ReadText passes its path through Find, which checks it before touching the disk, and hands the
 * file found to ReadFile. The root is shared without a lock, so SetRoot must not run while another
 * thread is in Find, ReadText or List; ReadFile doesn't use the root.
 */
#include "engine/resources/resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/resources/resource_locator.h"

namespace engine {
namespace {
std::filesystem::path& RootSlot() {
  // Set up on first use, even when that use is SetRoot. The empty folder and null environment
  // value leave Locate only the folders beside the program; failing those, "resources" is relative
  // to the working directory.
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
  // Compares whole segments, so "a..b" passes but "a/../b" fails at its second segment, characters
  // 2 to 3. Without a further slash, end is the path's size and the next start ends the loop.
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
  auto text = ReadFile(*file);
  if (!text) Log::Error("resources", "cannot read %s", file->c_str());
  return text;
}

std::optional<std::string> Resources::ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  // Sized from the file and read at once: copying through a string stream cost more than the
  // read itself (a scene's load reads hundreds of files, its sounds megabytes).
  const std::streamoff size = in.tellg();
  // Opened at its end, the file's position is its size. An empty file gives 0 and returns an empty
  // string, distinct from the nullopt of a failure.
  if (size >= 0) {
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    // A short read also fails here, so a file that shrank meanwhile never returns a zero-padded
    // tail.
    if (!in.read(bytes.data(), size)) return std::nullopt;
    return bytes;
  }
  // Not a file of known size (a pipe): as a stream.
  in.clear();
  in.seekg(0);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return bytes.str();
}

std::vector<std::string> Resources::List(std::string_view folder,
                                         std::initializer_list<std::string_view> extensions) {
  std::vector<std::string> names;
  // An empty folder means the root itself, which IsSafePath would refuse.
  if (!folder.empty() && !IsSafePath(folder)) return names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(Root() / std::string(folder), ec)) {
    if (!entry.is_regular_file()) continue;
    const std::string file = entry.path().filename().string();
    for (std::string_view ext : extensions) {
      // The strict comparison skips a file named just ".json", whose stem would be empty. With
      // ".json", "Vemu/a.json" gives "Vemu/a"; files differing only in extension give the same
      // name twice.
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
