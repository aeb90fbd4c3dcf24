// Scenes and templates built from data: fields by name, references resolved before Awake,
// template overrides, unknown types skipped, and the build list.
#include "engine/resources/scene_loader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/field_reader.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

class Probe : public Component {
 public:
  float speed = 0;
  std::string label;
  Color tint;
  Vec2 offset;
  GameObject* target = nullptr;
  bool targetSeenInAwake = false;

  void Load(const FieldReader& f) override {
    speed = f.Float("speed", 1.0f);
    label = f.String("label");
    tint = f.Colour("tint", Color::White());
    offset = f.Vector2("offset");
    f.Object("target", target);
  }
  void Awake() override { targetSeenInAwake = target != nullptr; }
};

struct SceneLoaderTest : ::testing::Test {
  void SetUp() override {
    Resources::SetRoot(KG_TEST_DATA_DIR "/scenes");
    ComponentRegistry::Instance().Register<Probe>("Probe");
  }
  World world;
};

TEST_F(SceneLoaderTest, BuildsObjectsFieldsAndReferences) {
  ASSERT_TRUE(SceneLoader::LoadScene(0));
  GameObject* root = world.Find("/Root");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Tag(), "Items");
  EXPECT_EQ(root->GetTransform().LocalScale(), (Vec3{2, 2, 2}));
  EXPECT_FLOAT_EQ(root->GetTransform().LocalRotation(), 45.0f);
  const Probe* p = root->GetComponent<Probe>();
  ASSERT_NE(p, nullptr);
  EXPECT_FLOAT_EQ(p->speed, 2.5f);
  EXPECT_EQ(p->tint, *Color::Parse("#FF5A5F"));
  EXPECT_EQ(p->offset, (Vec2{0.5f, -1}));
  EXPECT_EQ(p->target, world.Find("/Root/Kid"));
  EXPECT_TRUE(p->targetSeenInAwake);

  GameObject* kid = world.Find("/Root/Kid");
  EXPECT_FALSE(kid->IsActiveSelf());
  EXPECT_EQ(kid->Components().size(), 1u);  // the unknown type was skipped
  EXPECT_FLOAT_EQ(kid->GetComponent<Probe>()->speed, 1.0f);
}

TEST_F(SceneLoaderTest, TemplateInstanceKeepsItsOwnReferencesAndTakesOverrides) {
  ASSERT_TRUE(SceneLoader::LoadScene(0));
  GameObject* ball = world.Find("/Root/Ball1");
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->GetTransform().LocalPosition(), (Vec3{4, 0, 0}));
  EXPECT_EQ(ball->GetComponent<Probe>()->target, ball->Find("Shine"));

  GameObject* second = SceneLoader::Instantiate("Templates/ball");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetComponent<Probe>()->target, second->Find("Shine"));
  EXPECT_EQ(SceneLoader::Instantiate("Templates/missing"), nullptr);
  EXPECT_EQ(SceneLoader::Instantiate("../scenes/first"), nullptr);
}

TEST_F(SceneLoaderTest, LoadingBySceneIndexReplacesTheSceneAtTheEndOfTheFrame) {
  ASSERT_TRUE(SceneLoader::LoadScene(0));
  EXPECT_EQ(SceneLoader::SceneCount(), 2);
  SceneLoader::RequestLoadScene(1);
  EXPECT_NE(world.Find("/Root"), nullptr);
  world.Step();
  EXPECT_EQ(world.Find("/Root"), nullptr);
  EXPECT_NE(world.Find("/Only"), nullptr);
  EXPECT_FALSE(SceneLoader::LoadScene(7));
  EXPECT_NE(world.Find("/Only"), nullptr);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(SceneLoaderTest, ALayerAppliesToTheChildrenBuiltBelowItUnlessOneNamesItsOwn) {
  const auto desc = nlohmann::json::parse(R"({"name": "Overlay", "layer": 5, "children": [
      {"name": "Panel", "children": [{"name": "Button"}]}, {"name": "Game", "layer": 0}]})");
  GameObject* root = SceneLoader::Build(desc, nullptr, "test");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Find("Panel")->Layer(), 5);
  EXPECT_EQ(root->Find("Panel/Button")->Layer(), 5);
  EXPECT_EQ(root->Find("Game")->Layer(), 0);
}

}  // namespace
}  // namespace engine
