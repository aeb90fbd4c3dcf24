// Stored preferences through the public interface: values surviving a reload, kinds replacing
// each other, the data folder, corrupt files kept aside, and write failures reported by Flush.
#include "engine/prefs/preferences.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "engine/core/log.h"
#include "engine/prefs/prefs_file.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

using kg_test::ReadFile;
using kg_test::TempDir;
using kg_test::WriteFile;

// Every test gets its own folder under a fresh temporary directory. The order of the fields
// matters: dir is built from temp, so temp has to be declared first.
struct PreferencesTest : ::testing::Test {
  TempDir temp;
  // Two levels that do not exist yet, so the first save has to create both; the first test checks
  // the mode of each.
  std::filesystem::path dir = temp.Path() / "data" / "kindergarten";

  void SetUp() override { Preferences::SetDataDirectory(dir); }
  void TearDown() override {
    // A write that fails unnoticed in a test's last save shows up here. HasFailure keeps a test
    // that has already failed from reporting a second time.
    EXPECT_TRUE(Preferences::Flush() || HasFailure());
    Log::SetSink({});
    // Never left pointing at the user's folder, nor at one about to be removed.
    Preferences::SetDataDirectory(temp.Path() / "after");
  }
  // Leaves the folder and comes back, so that the next gets are answered from disk and not from
  // memory. Values set but not saved are lost on the way, while saved ones must survive even
  // without a Flush before the call.
  void Reload() {
    Preferences::SetDataDirectory(temp.Path() / "elsewhere");
    Preferences::SetDataDirectory(dir);
  }
};

TEST_F(PreferencesTest, ValuesSurviveAReloadInAPrivateFolder) {
  // The length is given because a plain literal would end at the NUL: three bytes, 'a', NUL, 'b',
  // have to come back.
  const std::string withNul("a\0b", 3);
  Preferences::SetInt("Saund", 1);
  Preferences::SetInt("min", INT_MIN);
  Preferences::SetInt("max", INT_MAX);
  Preferences::SetString("mk_clientID", "3f2c-\"quoted\"\n\\slash");
  Preferences::SetString("ключ 🎈", "значение");
  Preferences::SetString("", "empty key");
  Preferences::SetString("nul", withNul);
  Preferences::SetString("blank", "");
  Preferences::Save();
  ASSERT_TRUE(Preferences::Flush());

  Reload();
  EXPECT_EQ(Preferences::GetInt("Saund"), 1);
  EXPECT_EQ(Preferences::GetInt("min"), INT_MIN);
  EXPECT_EQ(Preferences::GetInt("max"), INT_MAX);
  EXPECT_EQ(Preferences::GetString("mk_clientID"), "3f2c-\"quoted\"\n\\slash");
  EXPECT_EQ(Preferences::GetString("ключ 🎈"), "значение");
  EXPECT_EQ(Preferences::GetString(""), "empty key");
  EXPECT_EQ(Preferences::GetString("nul"), withNul);
  // A stored empty string counts as a value: the key exists, and the fallback is not used in its
  // place.
  EXPECT_TRUE(Preferences::HasKey("blank"));
  EXPECT_EQ(Preferences::GetString("blank", "fallback"), "");

  struct stat st {};
  ASSERT_EQ(::stat(dir.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // The parent was created by the save as well, and must be as private as the folder itself.
  ASSERT_EQ(::stat((temp.Path() / "data").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat((dir / "prefs.json").c_str(), &st), 0);
  // Only the group and other bits are tested: 0600 passes, 0644 would leave 0044 and fail.
  EXPECT_EQ(st.st_mode & 0077, 0u);
  EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.tmp"));
}

TEST_F(PreferencesTest, KindsReplaceEachOtherAndDeletesAreStored) {
  EXPECT_FALSE(Preferences::HasKey("k"));
  EXPECT_EQ(Preferences::GetInt("k", 7), 7);
  Preferences::SetInt("k", 3);
  // A get of the other kind neither converts nor fails: the key holds the int 3, yet GetString
  // returns the fallback. The same holds the other way round below.
  EXPECT_EQ(Preferences::GetString("k", "as text?"), "as text?");
  Preferences::SetString("k", "three");
  EXPECT_EQ(Preferences::GetInt("k", -1), -1);
  EXPECT_EQ(Preferences::GetString("k"), "three");

  Preferences::SetInt("gone", 1);
  Preferences::SetInt("kept", 2);
  Preferences::DeleteKey("gone");
  // Deleting a key that was never set must do nothing, and must not disturb the delete before it.
  Preferences::DeleteKey("never there");
  EXPECT_FALSE(Preferences::HasKey("gone"));
  Preferences::Save();
  Reload();
  EXPECT_FALSE(Preferences::HasKey("gone"));
  EXPECT_EQ(Preferences::GetInt("kept"), 2);
  EXPECT_EQ(Preferences::GetString("k"), "three");

  Preferences::DeleteAll();
  Preferences::Save();
  Reload();
  EXPECT_FALSE(Preferences::HasKey("kept"));
  EXPECT_FALSE(Preferences::HasKey("k"));
}

TEST_F(PreferencesTest, UnsavedValuesAreNotOnDisk) {
  Preferences::SetInt("a", 1);
  Preferences::Save();
  // In memory only: the Save above covered "a" alone, and changing folders must not save "b" by
  // itself.
  Preferences::SetInt("b", 2);  // set, never saved
  Reload();
  EXPECT_EQ(Preferences::GetInt("a"), 1);
  EXPECT_FALSE(Preferences::HasKey("b"));
}

TEST_F(PreferencesTest, CorruptFilesAreKeptAsideAndTheGameStartsEmpty) {
  // Seven texts: an object cut off, an empty file, valid JSON that is a list or a string, binary
  // bytes, an object with text after it, and an object of kMaxBytes + 9 bytes (7 before the x's, 2
  // after), whose JSON is valid so that only its size can rule it out.
  for (const std::string& contents :
       {std::string("{\"Saund\": 1"), std::string(), std::string("[1, 2]"), std::string("\"text\""),
        std::string("\x00\xff\xfe garbage", 11), std::string("{\"a\": 1} trailing"),
        // Larger than any store of ours: refused before it is read whole.
        "{\"a\": \"" + std::string(PrefsFile::kMaxBytes, 'x') + "\"}"}) {
    std::filesystem::create_directories(dir);
    // Clears the copy put aside in the round before, so the one found below can only come from
    // this round.
    std::filesystem::remove(dir / "prefs.json.corrupt");
    WriteFile(dir / "prefs.json", contents);
    int errors = 0;
    // The sink holds a reference to this round's errors, so it is taken off again before the round
    // ends. Only lines of level Error count, and each bad file must give exactly one.
    Log::SetSink([&](LogLevel level, std::string_view, std::string_view) {
      errors += level == LogLevel::Error ? 1 : 0;
    });
    Reload();
    EXPECT_FALSE(Preferences::HasKey("Saund")) << contents.substr(0, 40);
    EXPECT_FALSE(Preferences::HasKey("a")) << contents.substr(0, 40);
    Log::SetSink({});
    EXPECT_EQ(errors, 1) << contents.substr(0, 40);
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json")) << contents.substr(0, 40);
    EXPECT_EQ(ReadFile(dir / "prefs.json.corrupt"), contents) << contents.substr(0, 40);

    // A save after the bad file was put aside must write a new prefs.json and leave the copy
    // alone. The value 0 is read back with fallback -1, so a lost value cannot pass for the stored
    // one.
    Preferences::SetInt("Saund", 0);
    Preferences::Save();
    ASSERT_TRUE(Preferences::Flush());
    EXPECT_TRUE(ReadFile(dir / "prefs.json.corrupt") == contents) << "the old file stays aside";
    Reload();
    EXPECT_EQ(Preferences::GetInt("Saund", -1), 0);
  }
}

TEST_F(PreferencesTest, ValuesOfOtherKindsAreSkippedNotTheWholeFile) {
  std::filesystem::create_directories(dir);
  WriteFile(dir / "prefs.json",
            R"({"float": 1.5, "int": 2, "bool": true, "text": "x", "wide": 99999999999,
                "unsigned": 4294967295, "negative": -5, "null": null, "list": [1]})");
  Reload();
  EXPECT_EQ(Preferences::GetInt("int"), 2);
  EXPECT_EQ(Preferences::GetInt("negative"), -5);
  EXPECT_EQ(Preferences::GetString("text"), "x");
  // Both large numbers lie above INT_MAX (2147483647). They must be skipped, not cut down to an
  // int: 4294967295 would otherwise turn into -1.
  for (const char* key : {"float", "bool", "wide", "unsigned", "null", "list"}) {
    EXPECT_FALSE(Preferences::HasKey(key)) << key;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.corrupt"));
}

TEST_F(PreferencesTest, AFailedWriteIsReportedAndKeepsTheValues) {
  // A regular file is put at the folder's path, so the folder cannot be made and the write has to
  // fail, even for root, whom permissions would not stop.
  Preferences::SetDataDirectory(temp.Path() / "a-file");
  WriteFile(temp.Path() / "a-file", "not a folder");
  Log::SetSink([](LogLevel, std::string_view, std::string_view) {});
  Preferences::SetInt("Saund", 1);
  Preferences::Save();
  EXPECT_FALSE(Preferences::Flush());
  // The failed write must not cost the running game its value.
  EXPECT_EQ(Preferences::GetInt("Saund"), 1);
  // With a usable folder again, Flush must succeed: the earlier failure does not stick.
  Preferences::SetDataDirectory(dir);
  Preferences::Save();
  EXPECT_TRUE(Preferences::Flush());
}

TEST_F(PreferencesTest, DataFolderFollowsXdgThenHome) {
  // A variable as it was before the test; an empty optional means it was not set, which differs
  // from being set to "".
  struct Env {
    const char* name;
    std::optional<std::string> saved;
  };
  Env vars[] = {{"XDG_DATA_HOME", {}}, {"HOME", {}}};
  for (Env& v : vars) {
    // Copied into a string because the pointer from getenv may not outlive the setenv calls below.
    if (const char* value = std::getenv(v.name)) v.saved = value;
  }
  struct Case {
    const char* xdg;
    const char* home;
    std::string expected;
  };
  const std::string t = temp.Path().string();
  // Only an absolute XDG_DATA_HOME is used. Unset, empty and relative values all fall back to
  // .local/share under HOME.
  for (const Case& c : {Case{"/xdg/data", "/h", "/xdg/data/com.rodozor.kindergarten"},
                        Case{nullptr, "/h", "/h/.local/share/com.rodozor.kindergarten"},
                        Case{"", "/h", "/h/.local/share/com.rodozor.kindergarten"},
                        Case{"relative/data", "/h", "/h/.local/share/com.rodozor.kindergarten"}}) {
    c.xdg != nullptr ? ::setenv("XDG_DATA_HOME", c.xdg, 1) : ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", c.home, 1);
    Preferences::SetDataDirectory({});  // back to the default; nothing is read until asked
    EXPECT_EQ(Preferences::DataDirectory(), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
  Preferences::SetDataDirectory(dir);
  EXPECT_EQ(Preferences::DataDirectory(), dir);
  // The environment belongs to the whole process, so later tests would see the changed values if
  // they were not put back.
  for (const Env& v : vars) {
    v.saved ? ::setenv(v.name, v.saved->c_str(), 1) : ::unsetenv(v.name);
  }
}

TEST(PrefsFileTest, SerializedTextParsesBackToTheSameValues) {
  const PrefValues values{{"a", 1}, {"b", std::string("two")}, {"ü", -3}, {"", std::string()}};
  const std::string text = PrefsFile::Serialize(values);
  EXPECT_TRUE(nlohmann::json::parse(text).is_object());
  // Parse returns an optional, so this comparison also fails when the text is refused altogether.
  EXPECT_EQ(PrefsFile::Parse(text), values);
  // Invalid UTF-8 is stored replaced rather than failing the whole save.
  const auto replaced = PrefsFile::Parse(PrefsFile::Serialize({{"bad\xff", 1}}));
  ASSERT_TRUE(replaced.has_value());
  // The byte 0xFF can never occur in UTF-8; it comes back as U+FFFD, whose encoding is EF BF BD.
  EXPECT_EQ(replaced->count("bad\xEF\xBF\xBD"), 1u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(PreferencesTest, ASecondInstanceOnTheFolderReadsButNeverWrites) {
  Preferences::SetInt("kept", 1);
  Preferences::Save();
  ASSERT_TRUE(Preferences::Flush());
  EXPECT_FALSE(Preferences::IsReadOnly());
  // Another process holds the folder: its lock is a descriptor of its own on the lock file.
  Reload();
  // Opened without O_CREAT, so the lock file must already be there. A flock belongs to the open
  // file description, so this second descriptor conflicts with the one held by Preferences just as
  // another process's would.
  const int other = ::open((dir / PrefsFile::kLockName).c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(other, 0);
  // This process already holds it until the folder is left; leave it and let the other take it.
  Preferences::SetDataDirectory(temp.Path() / "elsewhere");
  // LOCK_NB makes this fail at once instead of hanging if the folder was left without releasing
  // its lock.
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  Preferences::SetDataDirectory(dir);
  EXPECT_EQ(Preferences::GetInt("kept"), 1);
  EXPECT_TRUE(Preferences::IsReadOnly());
  Preferences::SetInt("kept", 2);
  Preferences::Save();
  // Flush reports success although nothing was written: being read-only is not a failed write.
  ASSERT_TRUE(Preferences::Flush());
  // Read straight from disk, since Preferences could answer from memory with the 2 just set.
  EXPECT_EQ(PrefsFile::Read(dir).at("kept"), PrefValue{1});
  ::close(other);  // the other instance ends: the folder is free again
  // The folder has to be entered again for the freed lock to be taken.
  Reload();
  EXPECT_FALSE(Preferences::IsReadOnly());
}

TEST_F(PreferencesTest, TwoWritersNeverMixTheirFilesAndPlantedLinksAreNotFollowed) {
  ASSERT_EQ(PrefsFile::MakeFolder(dir), SafeFile::Folder::Ready);
  struct stat st {};
  ASSERT_EQ(::stat(dir.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // A link planted under the old fixed temporary name points at a file of the user's.
  const std::filesystem::path victim = temp.Path() / "victim.txt";
  WriteFile(victim, "mine");
  std::filesystem::create_symlink(victim, dir / PrefsFile::kTempName);

  // Writer 0 stores 50 values of 'a' and writer 1 the same 50 keys with 'b', so any file pieced
  // together from both would hold two different values.
  auto writer = [this](int id) {
    PrefValues values;
    for (int k = 0; k < 50; ++k)
      values["k" + std::to_string(k)] = std::string(200, id == 0 ? 'a' : 'b');
    for (int round = 0; round < 30; ++round) EXPECT_TRUE(PrefsFile::Write(dir, values));
  };
  std::thread a(writer, 0);
  std::thread b(writer, 1);
  a.join();
  b.join();
  const PrefValues stored = PrefsFile::Read(dir);
  ASSERT_EQ(stored.size(), 50u);
  // Either writer may finish last, so the values are compared with each other and not with a fixed
  // letter.
  const PrefValue first = stored.begin()->second;
  for (const auto& [key, value] : stored) EXPECT_EQ(value, first) << key;  // one writer's whole
  // A write that went through the planted link would have replaced this text.
  EXPECT_EQ(ReadFile(victim), "mine");
  EXPECT_FALSE(std::filesystem::exists(dir / PrefsFile::kCorruptName));
}

// Settings the player may not open, and a folder of another user: the run keeps the file as it
// is, saves nothing and says so, rather than starting from nothing and overwriting it. Run in a
// child process as an ordinary user (root opens everything).
TEST_F(PreferencesTest, AFileWeMayNotOpenOrAForeignFolderMakesTheRunReadOnly) {
  struct Case {
    const char* what;
    bool foreignFolder;  // else: the folder is ours, the file is not readable to us
  };
  const Case cases[] = {{"file not ours", false}, {"folder not ours", true}};
  const bool root = ::geteuid() == 0;
  constexpr uid_t kOther = 65534;
  for (const Case& c : cases) {
    if (c.foreignFolder && !root) continue;  // an ordinary user cannot make another's folder
    const std::filesystem::path folder = temp.Path() / c.what;
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / PrefsFile::kFileName;
    WriteFile(file, "{\"Saund\": 1}\n");
    ::chmod(file.c_str(), c.foreignFolder ? 0644 : 0);
    if (root) {
      // The child runs as kOther: the folder is kOther's unless it is the foreign one, the file
      // is root's.
      ASSERT_EQ(::chown(temp.Path().c_str(), kOther, kOther), 0);
      // In the first case the child owns the folder and could replace the file in it, so the
      // permissions alone do not protect the file. In the second, root owns the folder and the
      // file is readable (0644), so ownership of the folder is what must stop the run.
      ASSERT_EQ(::chown(folder.c_str(), c.foreignFolder ? 0 : kOther, 0), 0);
      ::chmod(folder.c_str(), 0755);
    }
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The group goes first: once the user id is given up, the process may no longer change its
      // group. Exit code 3 sends no bytes, so the parent's check of n fails.
      if (root && (::setgid(kOther) != 0 || ::setuid(kOther) != 0)) ::_exit(3);
      int lines = 0;
      Log::SetSink([&lines](LogLevel, std::string_view, std::string_view) { ++lines; });
      Preferences::SetDataDirectory(folder);
      // Elements of a braced list are evaluated from left to right, so the lines are counted after
      // the read that logs them. The stored value is 1 and the fallback 7, so the expected answer
      // is "7r1"; min keeps the count to one digit.
      const char result[] = {static_cast<char>('0' + Preferences::GetInt("Saund", 7)),
                             static_cast<char>(Preferences::IsReadOnly() ? 'r' : 'w'),
                             static_cast<char>('0' + std::min(lines, 9))};
      (void)!::write(fds[1], result, sizeof result);
      ::_exit(0);
    }
    ::close(fds[1]);
    char result[3] = {};
    // The parent has closed its own write end, so a child that dies early gives end of file here
    // and not an endless wait.
    const ssize_t n = ::read(fds[0], result, sizeof result);
    ::close(fds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(n, 3) << c.what;
    EXPECT_EQ(result[0], '7') << c.what << ": nothing was read";
    EXPECT_EQ(result[1], 'r') << c.what;
    EXPECT_EQ(result[2], '1') << c.what << ": one line says so";
    EXPECT_EQ(ReadFile(file), "{\"Saund\": 1}\n") << c.what;
    EXPECT_FALSE(std::filesystem::exists(folder / PrefsFile::kCorruptName)) << c.what;
  }
}

}  // namespace
}  // namespace engine
