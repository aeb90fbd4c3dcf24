#include "engine/resources/resource_locator.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_dir.h"

namespace {

using engine::ResourceLocator;
namespace fs = std::filesystem;

// An installed layout (prefix/bin beside prefix/share/kindergarten), a build tree's developer
// program one folder deeper, and a folder that is not game data.
class ResourceLocatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Data());
    std::ofstream(Data() / "scenes.json") << "{}";
    fs::create_directories(m_dir.Path() / "prefix" / "bin");
    fs::create_directories(m_dir.Path() / "prefix" / "tests" / "examples");
    fs::create_directories(m_dir.Path() / "other");
  }
  fs::path Data() const { return m_dir.Path() / "prefix" / "share" / "kindergarten"; }
  fs::path Bin() const { return m_dir.Path() / "prefix" / "bin"; }
  fs::path Other() const { return m_dir.Path() / "other"; }

  kg_test::TempDir m_dir;
};

TEST_F(ResourceLocatorTest, FindsTheDataBesideTheProgramOrOneLevelUp) {
  EXPECT_EQ(ResourceLocator::Locate("", nullptr, Bin()), Data());
  EXPECT_EQ(ResourceLocator::Locate("", "", m_dir.Path() / "prefix" / "tests" / "examples"),
            Data());
  EXPECT_FALSE(ResourceLocator::Locate("", nullptr, Other()));
  EXPECT_FALSE(ResourceLocator::Locate("", nullptr, fs::path()));
}

// A folder named by the user wins over the default, and a wrong one is an error rather than a
// silent fall back to the default.
TEST_F(ResourceLocatorTest, AGivenFolderOverridesAndMustHoldTheData) {
  const std::string data = Data().string();
  EXPECT_EQ(ResourceLocator::Locate(data, nullptr, Other()), Data());
  EXPECT_EQ(ResourceLocator::Locate("", data.c_str(), Other()), Data());
  EXPECT_EQ(ResourceLocator::Locate(data, Other().c_str(), Other()), Data());
  EXPECT_FALSE(ResourceLocator::Locate(Other().string(), nullptr, Bin()));
  EXPECT_FALSE(ResourceLocator::Locate("", Other().c_str(), Bin()));
}

}  // namespace
