// Opening addresses: the opener gets the address as one argument, exactly as given, whatever
// shell syntax it holds; refused addresses start nothing.
#include "engine/system/url_opener.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

// Each test swaps the system opener for a shell script that records its arguments in a file under
// a fresh temporary directory. Openers run on their own after Open returns, so a test waits for
// them before it looks at that file. The command and log sink are shared by the whole process, so
// both are set before each test and emptied after it.
struct UrlOpenerTest : ::testing::Test {
  kg_test::TempDir dir;
  std::filesystem::path out;

  void SetUp() override {
    ASSERT_FALSE(dir.Path().empty());
    out = dir.Path() / "argv";
    UrlOpener::SetCommand({"/bin/sh", KG_TEST_DATA_DIR "/system/record_argv.sh", out.string()});
    Log::SetSink([](LogLevel, std::string_view, std::string_view) {});
  }
  void TearDown() override {
    UrlOpener::WaitForOpeners();
    UrlOpener::SetCommand({});
    Log::SetSink({});
  }

  // The arguments the opener received.
  [[nodiscard]] std::vector<std::string> Received() const {
    // Each argument ends with a NUL, so "a\0b\0" gives {"a", "b"} and an empty argument still
    // counts; text after the last NUL is dropped.
    std::vector<std::string> args;
    std::string current;
    for (const char c : kg_test::ReadFile(out)) {
      if (c == '\0') {
        args.push_back(current);
        current.clear();
      } else {
        current.push_back(c);
      }
    }
    return args;
  }
};

TEST_F(UrlOpenerTest, TheAddressArrivesAsOneArgumentAndShellSyntaxIsNotRun) {
  const std::string mark = (dir.Path() / "PWNED").string();
  const std::vector<std::string> urls = {
      "https://example.org/review?id=com.rodozor.kindergarten&x=1#top",
      "market://details?id=com.rodozor.kindergarten",
      "https://example.org/$(touch " + mark + ")",
      "https://example.org/`touch " + mark + "`",
      "https://example.org/a;touch " + mark + ";b",
      "https://example.org/'\"quoted\"' | touch " + mark + " && echo > " + mark,
      "https://example.org/${IFS}*?[a] ~ spaces   kept",
      "https://例え.jp/über",
  };
  for (const std::string& url : urls) {
    // Without this, an opener that wrote nothing would pass on the previous address's record.
    std::filesystem::remove(out);
    ASSERT_TRUE(UrlOpener::Open(url)) << url;
    UrlOpener::WaitForOpeners();
    EXPECT_EQ(Received(), std::vector<std::string>{url});
  }
  EXPECT_FALSE(std::filesystem::exists(mark));
}

TEST_F(UrlOpenerTest, RefusedAddressesStartNothing) {
  // The last address needs its explicit length: 8 characters, the NUL and "b" make 10, while a
  // plain literal would end at the NUL.
  for (const std::string& url :
       {std::string(), std::string("-n"), std::string("--help"), std::string("http://a\nb"),
        std::string("http://a\rb"), std::string("http://a\tb"), std::string("http://a\x7f"),
        std::string("http://a\0b", 10)}) {
    EXPECT_FALSE(UrlOpener::IsAcceptable(url));
    EXPECT_FALSE(UrlOpener::Open(url));
  }
  // An opener started by mistake gets time to write its record before the file is looked for.
  UrlOpener::WaitForOpeners();
  EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(UrlOpenerTest, AMissingOpenerIsAFailureNotACrash) {
  UrlOpener::SetCommand({(dir.Path() / "no-such-opener").string()});
  EXPECT_FALSE(UrlOpener::Open("https://example.org/"));
}

}  // namespace
}  // namespace engine
