#pragma once
// Moves the player's files, once, from the folder that earlier versions kept them in
// ($XDG_DATA_HOME/kindergarten) to the current one ($XDG_DATA_HOME/com.rodozor.kindergarten).
// The earlier name is also the name of the game's installed data folder, so that an install into
// ~/.local put both in one place; the current name is the player's alone.
//
// Contract: nothing happens when the current folder already exists (moved before, or a player
// who started with this version) or the earlier one is not a real folder. An earlier folder that
// holds only the player's files is renamed as a whole; one that also holds anything else (the
// game's data installed there) gives up only the player's files, named by the caller, and keeps
// the rest. Failures log one line and leave the files where they were: the game then starts as
// for a new player and the old files stay for a later try by hand.

#include <filesystem>
#include <span>
#include <string_view>

namespace engine {

class PlayerFolderMove {
 public:
  static constexpr std::string_view kEarlierName = "kindergarten";

  // The move from the earlier folder beside `current` (same parent, kEarlierName) to `current`.
  // True when files were moved.
  static bool FromEarlierFolder(const std::filesystem::path& current,
                                std::span<const std::string_view> playerFiles);
  static bool Move(const std::filesystem::path& from, const std::filesystem::path& to,
                   std::span<const std::string_view> playerFiles);
};

}  // namespace engine
