// Every file the program writes in the data folder, against what a hostile neighbour or a full
// disk does to it: a symbolic link planted at the name or at a temporary's name, a folder left
// open to everyone, a disk that fills after a few bytes. The file linked to stays untouched, the
// old contents stay whole when the write fails, the file is the player's alone (0600) and the
// folder is made private (0700).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "engine/prefs/prefs_file.h"
#include "plugin/client_identity.h"
#include "sdk/core/notification.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct Writer {
  const char* file;
  const char* old;  // what the file held before (damaged, for the id, so that it is written)
  std::function<void(const fs::path&)> write;
};

enum class Fault { LinkAtName, LinkAtTemp, OpenFolder, DiskFull };

unsigned ModeOf(const fs::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

bool IsRegular(const fs::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

TEST(WrittenFiles, PlantedLinksOpenFoldersAndAFullDiskHarmNothing) {
  const Writer writers[] = {
      {"prefs.json", "{\"k\": \"old\"}\n",
       [](const fs::path& dir) {
         (void)engine::PrefsFile::Write(dir, {{"k", "new"}});
       }},
      {"notifications.json", "{\"scheduled\": []}",
       [](const fs::path& dir) {
         engine::Preferences::SetDataDirectory(dir);
         Vemu::Notification reminder;
         reminder.AddNotification("Come and play", "The children wait", 60);
         (void)Vemu::Notification::Flush();
         (void)engine::Preferences::Flush();
         engine::Preferences::SetDataDirectory({});
       }},
      {"vemuplugin_client_id", "damaged\n",
       [](const fs::path& dir) { (void)plugin::ClientIdentity::LoadOrCreate(dir); }},
  };
  const Fault faults[] = {Fault::LinkAtName, Fault::LinkAtTemp, Fault::OpenFolder, Fault::DiskFull};
  engine::Log::SetSink([](engine::LogLevel, std::string_view, std::string_view) {});
  for (const Writer& w : writers) {
    for (const Fault fault : faults) {
      const std::string what = std::string(w.file) + " #" + std::to_string(static_cast<int>(fault));
      kg_test::TempDir temp;
      const fs::path dir = temp.Path() / "data";
      fs::create_directory(dir);
      fs::permissions(dir, fs::perms::owner_all);
      const fs::path file = dir / w.file;
      const fs::path victim = temp.Path() / "victim.txt";
      kg_test::WriteFile(victim, "precious");
      kg_test::WriteFile(file, w.old);
      switch (fault) {
        case Fault::LinkAtName:
          fs::remove(file);
          fs::create_symlink(victim, file);
          break;
        case Fault::LinkAtTemp:
          // The names a writer of this process could be expected to use.
          fs::create_symlink(victim, file.string() + ".tmp");
          for (int n = 0; n < 64; ++n) {
            fs::create_symlink(victim, file.string() + ".tmp." + std::to_string(::getpid()) + "." +
                                           std::to_string(n));
          }
          break;
        case Fault::OpenFolder:
          fs::permissions(dir, fs::perms::all);
          break;
        case Fault::DiskFull:
          break;
      }
      if (fault == Fault::DiskFull) {
        // Writes past a few bytes fail as on a full disk (EFBIG in place of ENOSPC).
        rlimit saved{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto handler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 4;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        w.write(dir);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
        ::signal(SIGXFSZ, handler);
        EXPECT_EQ(kg_test::ReadFile(file), w.old) << what;
      } else {
        w.write(dir);
        EXPECT_TRUE(IsRegular(file)) << what;
        EXPECT_NE(kg_test::ReadFile(file), w.old) << what;
        EXPECT_EQ(ModeOf(file), 0600u) << what;
      }
      EXPECT_EQ(kg_test::ReadFile(victim), "precious") << what;
      EXPECT_EQ(ModeOf(dir), 0700u) << what;
    }
  }
  engine::Log::SetSink(nullptr);
}

// Two fresh instances starting together agree on the client id, and it is the one in the file.
TEST(WrittenFiles, TwoFreshInstancesCreateOneClientId) {
  for (int round = 0; round < 12; ++round) {
    kg_test::TempDir temp;
    const fs::path dir = temp.Path() / "data";
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const std::string id = plugin::ClientIdentity::LoadOrCreate(dir);
      (void)!::write(fds[1], id.data(), id.size());
      ::_exit(0);
    }
    ::close(fds[1]);
    const std::string mine = plugin::ClientIdentity::LoadOrCreate(dir);
    std::string theirs(64, '\0');
    const ssize_t n = ::read(fds[0], theirs.data(), theirs.size());
    ::close(fds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    theirs.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    EXPECT_EQ(mine, theirs) << round;
    EXPECT_EQ(kg_test::ReadFile(dir / plugin::ClientIdentity::kFileName), mine + "\n") << round;
  }
}

}  // namespace
