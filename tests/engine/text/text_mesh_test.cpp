// TextMesh and TextBox as components: world-unit measures, drawing through a recording device at
// the camera's density, the raster cache, culling of long documents and loading from scene data.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <numeric>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/field_reader.h"
#include "engine/text/text_box.h"
#include "engine/text/text_components.h"
#include "engine/text/text_mesh.h"
#include "engine/text/text_raster_worker.h"
#include "tests/engine/text/text_fakes.h"

namespace engine {
namespace {

using testing::FakeFontBackend;
using testing::MakeContext;
using testing::RecordingDevice;
using testing::ScopedFontBackend;

class TextComponentTest : public ::testing::Test {
 protected:
  TextMesh& Mesh(std::string text, int fontSize = 64, float characterSize = 0.1f) {
    GameObject& o = world.CreateObject("label");
    auto& mesh = o.AddComponent<TextMesh>();
    mesh.SetText(std::move(text));
    mesh.SetFontSize(fontSize);
    mesh.SetCharacterSize(characterSize);
    return mesh;
  }
  // The device outlives the world, as in the program: renderers give their textures back to it.
  RecordingDevice device;
  FakeFontBackend backend;
  ScopedFontBackend scoped{backend};
  World world;
};

TEST_F(TextComponentTest, WidthIsCharacterSizeTimesAdvancesTimesWorldScale) {
  TextMesh& mesh = Mesh("abc\nab");  // the widest line: 3 × 32 font pixels
  mesh.GetTransform().SetLocalScale({-2.0f, 1.0f, 1.0f});
  EXPECT_FLOAT_EQ(mesh.Width(), 0.1f * 96.0f * 2.0f * 0.1f);
  const std::vector<float> advances = mesh.CharacterAdvances();
  ASSERT_EQ(advances.size(), 6u);
  EXPECT_FLOAT_EQ(std::accumulate(advances.begin(), advances.begin() + 3, 0.0f), mesh.Width());
  EXPECT_FLOAT_EQ(advances[3], 0.0f);
  // Any text in the same font and size, as the SDK's word-by-word fitting asks.
  EXPECT_FLOAT_EQ(mesh.MeasureWidth("abcde"), 0.1f * 160.0f * 2.0f * 0.1f);
  // A parent's scale counts too.
  GameObject& parent = world.CreateObject("parent");
  parent.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
  mesh.GetTransform().SetParent(&parent.GetTransform(), false);
  EXPECT_FLOAT_EQ(mesh.Width(), 0.1f * 96.0f * 1.0f * 0.1f);
}

TEST_F(TextComponentTest, ChangingTheTextOrSizeRedoesTheLayout) {
  TextMesh& mesh = Mesh("ab");
  const float two = mesh.Width();
  mesh.SetText("abcd");
  EXPECT_FLOAT_EQ(mesh.Width(), 2 * two);
  mesh.SetFontSize(32);
  EXPECT_FLOAT_EQ(mesh.Width(), two);
  mesh.SetCharacterSize(0.2f);
  EXPECT_FLOAT_EQ(mesh.Width(), 2 * two);
  const int calls = backend.shapeCalls;
  (void)mesh.Width();
  EXPECT_EQ(backend.shapeCalls, calls);  // cached
}

TEST_F(TextComponentTest, DrawsOneQuadPerLineAtTheAnchor) {
  TextMesh& mesh = Mesh("abcd");  // 2 × 0.64 wide: 128 font pixels × 0.01
  mesh.SetAnchor(TextAnchor::MiddleCenter);
  mesh.SetColor(Color{1, 0, 0, 1});
  DrawContext context = MakeContext(device, 100.0f);
  mesh.Draw(context);
  ASSERT_EQ(device.draws.size(), 1u);
  const auto& v = device.draws[0].vertices;
  ASSERT_EQ(v.size(), 4u);
  // Rasterized at the camera's density: an em of 0.64 units at 100 pixels per unit.
  EXPECT_EQ(backend.rasterSizes.back(), 64);
  // Centred on the origin (the frame's centre, 400 × 300): 128 pixels wide.
  EXPECT_NEAR(v[0].x, 400.0f - 64.0f, 0.01f);
  EXPECT_NEAR(v[1].x, 400.0f + 64.0f, 0.01f);
  // The picture is one em high, its baseline at the ascent: centred on the origin too.
  EXPECT_NEAR(v[0].y, 300.0f - 32.0f, 0.01f);
  EXPECT_NEAR(v[3].y, 300.0f + 32.0f, 0.01f);
  EXPECT_EQ(v[0].color, (Color{1, 0, 0, 1}));
}

TEST_F(TextComponentTest, KeepsItsPictureUntilTextOrDensityChanges) {
  TextMesh& mesh = Mesh("abcd");
  DrawContext context = MakeContext(device, 100.0f);
  mesh.Draw(context);
  mesh.Draw(context);
  EXPECT_EQ(device.created, 1);
  // A press animation's few per cent of scale keep the picture.
  mesh.GetTransform().SetLocalScale({1.05f, 1.05f, 1.0f});
  mesh.Draw(context);
  EXPECT_EQ(device.created, 1);
  // A camera twice as dense rasterizes again, at twice the size, and frees the old picture.
  DrawContext dense = MakeContext(device, 200.0f);
  mesh.Draw(dense);
  EXPECT_EQ(device.created, 2);
  EXPECT_EQ(device.destroyed, 1);
  EXPECT_EQ(mesh.Raster().RasterPixels(), 134);
  // The first camera again, and the two in turn: the denser picture serves both.
  for (int frame = 0; frame < 3; ++frame) {
    mesh.Draw(context);
    mesh.Draw(dense);
  }
  EXPECT_EQ(device.created, 2);
  // Much less dense than the picture: rasterized again, smaller.
  DrawContext sparse = MakeContext(device, 40.0f);
  mesh.Draw(sparse);
  EXPECT_EQ(device.created, 3);
  mesh.Draw(dense);
  mesh.SetText("xyz");
  mesh.Draw(dense);
  EXPECT_EQ(device.created, 5);
  EXPECT_EQ(device.textures.size(), 1u);
  // Destroying the object gives the texture back.
  world.Destroy(mesh.Object());
  world.EndFrame();
  EXPECT_TRUE(device.textures.empty());
}

// A back end that can make others like itself for the raster worker.
class SharingFontBackend : public FakeFontBackend {
 public:
  Factory WorkerFactory() const override {
    return [] { return std::make_unique<FakeFontBackend>(); };
  }
};

TEST(TextRasterWorkerTest, ALineRasterizedOnTheWorkerDrawsAsOneRasterizedInPlace) {
  RecordingDevice device;
  SharingFontBackend backend;
  ScopedFontBackend scoped{backend};
  World world;
  const auto mesh = [&world](const char* name) -> TextMesh& {
    auto& m = world.CreateObject(name).AddComponent<TextMesh>();
    m.SetText("abc\nde");
    m.SetFontSize(64);
    m.SetCharacterSize(0.1f);
    m.SetAnchor(TextAnchor::MiddleCenter);
    return m;
  };
  DrawContext context = MakeContext(device, 100.0f);
  TextMesh& inPlace = mesh("in place");
  inPlace.Draw(context);
  ASSERT_EQ(device.draws.size(), 2u);
  const std::vector<RecordingDevice::Draw> expected = device.draws;
  device.draws.clear();
  const int rasters = backend.rasterCalls;

  TextRasterWorker::Use(true);
  TextMesh& ahead = mesh("ahead");
  // Not drawn until the worker has its lines; the main thread's back end rasterizes nothing.
  for (int tries = 0; tries < 5000 && device.draws.size() < 2; ++tries) {
    device.draws.clear();
    ahead.Draw(context);
    if (device.draws.size() < 2) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(backend.rasterCalls, rasters);
  ASSERT_EQ(device.draws.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Image& want = device.textures.at(expected[i].texture);
    const Image& got = device.textures.at(device.draws[i].texture);
    EXPECT_EQ(got.width, want.width);
    EXPECT_EQ(got.height, want.height);
    EXPECT_EQ(got.rgba, want.rgba);
    ASSERT_EQ(device.draws[i].vertices.size(), expected[i].vertices.size());
    for (std::size_t v = 0; v < expected[i].vertices.size(); ++v) {
      EXPECT_FLOAT_EQ(device.draws[i].vertices[v].x, expected[i].vertices[v].x);
      EXPECT_FLOAT_EQ(device.draws[i].vertices[v].y, expected[i].vertices[v].y);
    }
  }
  // A text once shown that changes is rasterized in place: it never goes blank while it changes.
  ahead.SetText("xyz");
  device.draws.clear();
  ahead.Draw(context);
  TextRasterWorker::Use(false);
  EXPECT_EQ(device.draws.size(), 1u);
  EXPECT_EQ(backend.rasterCalls, rasters + 1);
}

TEST(TextRasterWorkerTest, ABackEndThatServesNoWorkerRasterizesInPlace) {
  RecordingDevice device;
  FakeFontBackend backend;
  ScopedFontBackend scoped{backend};
  World world;
  auto& m = world.CreateObject("label").AddComponent<TextMesh>();
  m.SetText("abc");
  TextRasterWorker::Use(true);
  DrawContext context = MakeContext(device, 100.0f);
  m.Draw(context);
  TextRasterWorker::Use(false);
  EXPECT_EQ(device.draws.size(), 1u);
  EXPECT_EQ(backend.rasterCalls, 1);
}

TEST_F(TextComponentTest, TextBoxReportsItsHeightBeforeAnyCamera) {
  GameObject& o = world.CreateObject("document");
  auto& box = o.AddComponent<TextBox>();
  box.SetFontSize(0.42f);  // an em of 0.042 units
  box.SetWrapWidth(0.5f);  // 23 characters of 0.021
  box.SetText("short");
  const float one = box.NeededHeight();
  EXPECT_NEAR(one, 0.042f, 1e-5f);
  box.SetText("a few words that will certainly need more than one line to fit in the box");
  EXPECT_GT(box.LineCount(), 2);
  EXPECT_NEAR(box.NeededHeight(), one + static_cast<float>(box.LineCount() - 1) * 0.0525f, 1e-4f);
  for (const auto& line : box.Layout().Lines()) EXPECT_LE(line.width, 0.5f + 1e-5f);
  box.SetWrapWidth(5.0f);
  EXPECT_EQ(box.LineCount(), 1);
}

TEST_F(TextComponentTest, ALongDocumentKeepsOnlyTheLinesNearTheFrame) {
  GameObject& o = world.CreateObject("document");
  auto& box = o.AddComponent<TextBox>();
  box.SetFontSize(1.0f);  // an em of 0.1 units, 10 pixels at 100 per unit
  std::string text;
  for (int i = 0; i < 400; ++i) text += "line\n";
  box.SetText(text);
  box.GetTransform().SetLocalPosition({0, 3.0f, 0});  // the top at the frame's top edge
  DrawContext context = MakeContext(device, 100.0f);
  box.Draw(context);
  // 600 pixels of a 12.5-pixel line pitch: about 50 lines drawn, not 400.
  EXPECT_GT(device.draws.size(), 40u);
  EXPECT_LT(device.draws.size(), 60u);
  // Scrolled far up: the first lines' textures are given back.
  box.GetTransform().SetLocalPosition({0, 30.0f, 0});
  device.draws.clear();
  box.Draw(context);
  EXPECT_LT(device.textures.size(), 60u);
  EXPECT_GT(device.draws.size(), 40u);
}

TEST_F(TextComponentTest, LoadsFromSceneData) {
  RegisterTextComponents();
  auto component = ComponentRegistry::Instance().Create("TextMesh");
  ASSERT_NE(dynamic_cast<TextMesh*>(component.get()), nullptr);
  const auto fields = nlohmann::json::parse(R"({
    "text": "Hello", "font": "Comfortaa-Regular", "fontSize": 44, "characterSize": 0.05,
    "anchor": "MiddleRight", "alignment": 2, "lineSpacing": 1.5, "color": "#FF000080",
    "language": "ja", "sortingOrder": 3 })");
  auto& mesh = world.CreateObject("m").AddComponent<TextMesh>();
  mesh.Load(FieldReader(fields, nullptr, "test"));
  EXPECT_EQ(mesh.Text(), "Hello");
  EXPECT_EQ(mesh.Font(), "Comfortaa-Regular");
  EXPECT_EQ(mesh.FontSize(), 44);
  EXPECT_FLOAT_EQ(mesh.CharacterSize(), 0.05f);
  EXPECT_EQ(mesh.Anchor(), TextAnchor::MiddleRight);
  EXPECT_EQ(mesh.Alignment(), TextAlignment::Right);
  EXPECT_FLOAT_EQ(mesh.LineSpacing(), 1.5f);
  EXPECT_FLOAT_EQ(mesh.GetColor().a, 128.0f / 255.0f);
  EXPECT_EQ(mesh.Language(), "ja");
  EXPECT_EQ(mesh.SortingOrder(), 3);

  auto boxComponent = ComponentRegistry::Instance().Create("TextBox");
  ASSERT_NE(dynamic_cast<TextBox*>(boxComponent.get()), nullptr);
  auto& box = world.CreateObject("b").AddComponent<TextBox>();
  box.Load(FieldReader(nlohmann::json::parse(R"({"fontSize": 0.68, "wrapWidth": 1.2,
                                                 "anchor": 0})"),
                       nullptr, "test"));
  EXPECT_FLOAT_EQ(box.FontSize(), 0.68f);
  EXPECT_FLOAT_EQ(box.WrapWidth(), 1.2f);
  EXPECT_EQ(box.Anchor(), TextAnchor::UpperLeft);
}

TEST(TextWithoutBackEnd, MeasuresZeroAndDrawsNothing) {
  RecordingDevice device;
  World world;
  auto& mesh = world.CreateObject("m").AddComponent<TextMesh>();
  mesh.SetText("abc");
  EXPECT_FLOAT_EQ(mesh.Width(), 0.0f);
  DrawContext context = MakeContext(device, 100.0f);
  mesh.Draw(context);
  EXPECT_TRUE(device.draws.empty());
}

}  // namespace
}  // namespace engine
