// The game's art as the engine meets it: every picture under resources/Game (the children's
// parts aside, which have their own folder and author) loads as a sprite through the real SVG
// decoder, stays within what that decoder draws, carries no text, and is listed in the art
// manifest that scene authors place it by.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/sdl/sdl_image_decoder.h"
#include "engine/render/image_decoder.h"
#include "engine/render/sprite.h"
#include "engine/render/sprites.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Picture {
  std::string path;  // resource path without extension, e.g. "Game/Sky/sun_disc"
  std::string svg;
};

std::vector<Picture> GameArt() {
  const fs::path root = KG_RESOURCE_DIR;
  std::vector<Picture> out;
  if (!fs::is_directory(root / "Game")) return out;
  for (const auto& entry : fs::recursive_directory_iterator(root / "Game")) {
    if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
    const fs::path rel = fs::relative(entry.path(), root);
    if (rel.begin() != rel.end() && std::next(rel.begin())->string() == "Players") continue;
    out.push_back({fs::path(rel).replace_extension().generic_string(), ReadFile(entry.path())});
  }
  return out;
}

struct GameArtTest : ::testing::Test {
  void SetUp() override {
    engine::Resources::SetRoot(KG_RESOURCE_DIR);
    engine::ImageDecoder::SetCurrent(std::make_shared<engine::sdl::SdlImageDecoder>());
  }
};

TEST_F(GameArtTest, EveryPictureLoadsAsAVectorSpriteWithItsPivotOnThePicture) {
  const auto art = GameArt();
  ASSERT_FALSE(art.empty());
  for (const Picture& picture : art) {
    const auto sprite = engine::Sprites::Load(picture.path);
    ASSERT_NE(sprite, nullptr) << picture.path;
    EXPECT_TRUE(sprite->GetTexture()->IsVector()) << picture.path;
    EXPECT_FLOAT_EQ(sprite->PixelsPerUnit(), 200.0f) << picture.path;
    EXPECT_GT(sprite->Size().x, 0.0f) << picture.path;
    EXPECT_GT(sprite->Size().y, 0.0f) << picture.path;
    const engine::Vec2 pivot = sprite->Pivot();
    EXPECT_TRUE(pivot.x >= 0 && pivot.x <= 1 && pivot.y >= 0 && pivot.y <= 1) << picture.path;
  }
}

TEST_F(GameArtTest, UsesOnlyWhatTheDecoderDrawsAndNoText) {
  for (const Picture& picture : GameArt()) {
    for (const char* element : {"<text", "<use", "<mask", "<clipPath", "<filter", "<image"}) {
      EXPECT_EQ(picture.svg.find(element), std::string::npos) << picture.path << " " << element;
    }
  }
}

TEST_F(GameArtTest, TheManifestNamesEveryPicture) {
  const std::string manifest = ReadFile(fs::path(KG_RESOURCE_DIR) / "Game" / "ART.md");
  ASSERT_FALSE(manifest.empty());
  for (const Picture& picture : GameArt()) {
    // Drawings are listed as `<design>_0 .. _2` with the designs by name.
    std::string name = fs::path(picture.path).filename().string();
    if (picture.path.find("/Drawings/") != std::string::npos && name != "sheet") {
      name = name.substr(0, name.rfind('_'));
    }
    EXPECT_NE(manifest.find("`" + name + "`"), std::string::npos) << picture.path;
  }
}

}  // namespace
