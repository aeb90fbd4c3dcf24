// The one-time move of the player's files from the earlier folder: a folder of the player's alone
// moves whole, one shared with the installed game gives up only the player's files, and nothing
// moves once the current folder exists.
#include "engine/prefs/player_folder_move.h"

#include <gtest/gtest.h>

#include <array>

#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

using kg_test::ReadFile;
using kg_test::TempDir;

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  kg_test::WriteFile(path, text);
}

constexpr std::array<std::string_view, 3> kPlayerFiles{"prefs.json", "prefs.lock", "client_id"};

struct PlayerFolderMoveTest : ::testing::Test {
  TempDir temp;
  std::filesystem::path earlier = temp.Path() / "share" / "kindergarten";
  std::filesystem::path current = temp.Path() / "share" / "com.rodozor.kindergarten";

  void SetUp() override {
    WriteFile(earlier / "prefs.json", R"({"level":4})");
    WriteFile(earlier / "client_id", "abc");
  }
};

TEST_F(PlayerFolderMoveTest, FolderOfThePlayersAloneMovesWhole) {
  EXPECT_TRUE(PlayerFolderMove::FromEarlierFolder(current, kPlayerFiles));
  EXPECT_FALSE(std::filesystem::exists(earlier));
  EXPECT_EQ(ReadFile(current / "prefs.json"), R"({"level":4})");
  EXPECT_EQ(ReadFile(current / "client_id"), "abc");
  // Once moved, never again: a later earlier folder (an old version run once more) stays put.
  WriteFile(earlier / "prefs.json", "{}");
  EXPECT_FALSE(PlayerFolderMove::FromEarlierFolder(current, kPlayerFiles));
  EXPECT_EQ(ReadFile(current / "prefs.json"), R"({"level":4})");
}

TEST_F(PlayerFolderMoveTest, FolderSharedWithTheInstalledGameKeepsTheGamesFiles) {
  WriteFile(earlier / "scenes.json", "[]");
  WriteFile(earlier / "Game" / "level.json", "{}");
  EXPECT_TRUE(PlayerFolderMove::FromEarlierFolder(current, kPlayerFiles));
  EXPECT_EQ(ReadFile(current / "prefs.json"), R"({"level":4})");
  EXPECT_EQ(ReadFile(current / "client_id"), "abc");
  EXPECT_FALSE(std::filesystem::exists(earlier / "prefs.json"));
  EXPECT_FALSE(std::filesystem::exists(current / "scenes.json"));
  EXPECT_EQ(ReadFile(earlier / "scenes.json"), "[]");
  EXPECT_EQ(ReadFile(earlier / "Game" / "level.json"), "{}");
}

TEST_F(PlayerFolderMoveTest, NothingToMove) {
  // The current folder exists already (a player who started with this version).
  std::filesystem::create_directories(current);
  EXPECT_FALSE(PlayerFolderMove::FromEarlierFolder(current, kPlayerFiles));
  EXPECT_TRUE(std::filesystem::exists(earlier / "prefs.json"));
  std::filesystem::remove(current);
  // The game's data alone in the earlier folder: no player's file, no folder made.
  std::filesystem::remove(earlier / "prefs.json");
  std::filesystem::remove(earlier / "client_id");
  WriteFile(earlier / "scenes.json", "[]");
  EXPECT_FALSE(PlayerFolderMove::FromEarlierFolder(current, kPlayerFiles));
  EXPECT_FALSE(std::filesystem::exists(current));
  // A link in the earlier folder's place (as the build tree's data folder is) is left alone.
  std::filesystem::remove_all(earlier);
  WriteFile(temp.Path() / "elsewhere" / "prefs.json", "{}");
  std::filesystem::create_directory_symlink(temp.Path() / "elsewhere", earlier);
  EXPECT_FALSE(PlayerFolderMove::FromEarlierFolder(current, kPlayerFiles));
  EXPECT_FALSE(std::filesystem::exists(current));
}

}  // namespace
}  // namespace engine
