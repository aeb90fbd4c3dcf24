/*
 * Carries the player's files to a new folder by renaming, without copying contents.
 * FromEarlierFolder works out the source path and hands it to Move, which asks OnlyPlayerFiles
 * whether the folder can go whole or must be emptied name by name. It has to run before the
 * preferences first load, because loading creates the current folder and Move leaves an existing
 * target alone.
 */
#include "engine/prefs/player_folder_move.h"

#include <algorithm>
#include <system_error>

#include "engine/core/log.h"
#include "engine/prefs/prefs_file.h"

namespace engine {
namespace {

bool IsPlayerFile(const std::filesystem::path& name,
                  std::span<const std::string_view> playerFiles) {
  return std::find(playerFiles.begin(), playerFiles.end(), name.native()) != playerFiles.end();
}

// True when the folder holds nothing but the player's files.
bool OnlyPlayerFiles(const std::filesystem::path& folder,
                     std::span<const std::string_view> playerFiles) {
  // Only names are compared, so an empty folder counts as the player's; a listing error gives
  // false, which leads to the file-by-file move.
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (!IsPlayerFile(it->path().filename(), playerFiles)) return false;
  }
  return !ec;
}

}  // namespace

bool PlayerFolderMove::FromEarlierFolder(const std::filesystem::path& current,
                                         std::span<const std::string_view> playerFiles) {
  // With the earlier name as the current one, source and target would be the same folder.
  if (current.empty() || current.filename() == kEarlierName) return false;
  return Move(current.parent_path() / kEarlierName, current, playerFiles);
}

bool PlayerFolderMove::Move(const std::filesystem::path& from, const std::filesystem::path& to,
                            std::span<const std::string_view> playerFiles) {
  std::error_code ec;
  // The link itself is examined, so even a dangling one counts as existing; a status error also
  // stops the move.
  if (std::filesystem::symlink_status(to, ec).type() != std::filesystem::file_type::not_found) {
    return false;
  }
  // A link (the build tree's data folder is one) is not a folder the player's files were kept in.
  if (!std::filesystem::is_directory(std::filesystem::symlink_status(from, ec))) return false;

  if (OnlyPlayerFiles(from, playerFiles)) {
    std::filesystem::rename(from, to, ec);
    if (ec) {
      Log::Error("prefs", "cannot move %s to %s: %s", from.c_str(), to.c_str(),
                 ec.message().c_str());
      return false;
    }
    Log::Info("prefs", "moved the player's folder %s to %s", from.c_str(), to.c_str());
    return true;
  }

  // The game's data shares the folder: only the player's own files leave it.
  bool moved = false;
  for (const std::string_view name : playerFiles) {
    const std::filesystem::path source = from / name;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(source, ec))) continue;
    // Made only once a file is found, so a source without any leaves no empty target to block a
    // later move.
    if (!moved && PrefsFile::MakeFolder(to) != SafeFile::Folder::Ready) {
      Log::Error("prefs", "cannot make %s; the player's files stay in %s", to.c_str(),
                 from.c_str());
      return false;
    }
    std::filesystem::rename(source, to / name, ec);
    if (ec) {
      Log::Error("prefs", "cannot move %s to %s: %s", source.c_str(), to.c_str(),
                 ec.message().c_str());
      // One failed rename does not hold back the remaining files.
      continue;
    }
    moved = true;
  }
  if (moved) {
    Log::Info("prefs", "moved the player's files from %s to %s", from.c_str(), to.c_str());
  }
  return moved;
}

}  // namespace engine
