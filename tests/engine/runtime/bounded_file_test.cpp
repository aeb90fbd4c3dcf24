// Files named on the command line: a regular file within the cap is read whole; a folder, a FIFO,
// a device, a missing file and one past the cap are each refused at once with one line.
#include "engine/runtime/bounded_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "tests/support/temp_dir.h"

namespace engine {
namespace {

TEST(BoundedFileTest, OnlyRegularFilesWithinTheCap) {
  const kg_test::TempDir dir;
  const std::filesystem::path small = dir.Path() / "small.txt";
  std::ofstream(small) << "1 down 0 0.5 0.5\n";
  const std::filesystem::path big = dir.Path() / "big.txt";
  std::ofstream(big) << std::string(2000, 'x');
  const std::filesystem::path fifo = dir.Path() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

  std::string error;
  const auto text = BoundedFile::Read(small, error, 1000);
  ASSERT_TRUE(text.has_value()) << error;
  EXPECT_EQ(*text, "1 down 0 0.5 0.5\n");

  struct Case {
    std::filesystem::path file;
    const char* reason;
  };
  for (const Case& c : {Case{dir.Path(), "not a regular file"}, Case{fifo, "not a regular file"},
                        Case{"/dev/zero", "not a regular file"}, Case{big, "larger than"},
                        Case{dir.Path() / "missing", "cannot read"}}) {
    error.clear();
    EXPECT_FALSE(BoundedFile::Read(c.file, error, 1000).has_value()) << c.file;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace engine
