// Scenes and templates built from data: fields by name, references resolved before Awake,
// template overrides, unknown types skipped, the build list, and hostile documents (wrong
// shapes, deep nesting) refused without a throw or a stack overflow.
#include "engine/resources/scene_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/field_reader.h"
#include "engine/resources/resources.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

// Component built from data in these tests. Load fills the first five fields, and Awake records
// whether the reference was already in place by then, so one look at a built object shows both
// what was read and in what order the loader worked.
class Probe : public Component {
 public:
  float speed = 0;
  std::string label;
  Color tint;
  Vec2 offset;
  GameObject* target = nullptr;
  bool targetSeenInAwake = false;

  void Load(const FieldReader& f) override {
    // The fallback differs from the member's initial 0, so a speed of 1 shows that Load ran and
    // found no value, while 0 would mean it did not run.
    speed = f.Float("speed", 1.0f);
    label = f.String("label");
    tint = f.Colour("tint", Color::White());
    offset = f.Vector2("offset");
    // The pointer is handed over by reference, and Awake then looks at it. The loader must
    // therefore have every object a reference may name built before the first Awake.
    f.Object("target", target);
  }
  void Awake() override { targetSeenInAwake = target != nullptr; }
};

// The loader's calls take no world, yet the tests look for the results in this member. It is
// constructed with the fixture, before SetUp and before any scene is loaded.
struct SceneLoaderTest : ::testing::Test {
  void SetUp() override {
    // The path is made by joining adjacent literals, so the macro must expand to a quoted string.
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
  // Compares addresses, not names: the reference has to lead to the very object built in this
  // load, although that object is a child of the one holding it.
  EXPECT_EQ(p->target, world.Find("/Root/Kid"));
  EXPECT_TRUE(p->targetSeenInAwake);

  GameObject* kid = world.Find("/Root/Kid");
  // Find returned the object although it is inactive; a lookup that skipped inactive objects would
  // give null here.
  EXPECT_FALSE(kid->IsActiveSelf());
  EXPECT_EQ(kid->Components().size(), 1u);  // the unknown type was skipped
  EXPECT_FLOAT_EQ(kid->GetComponent<Probe>()->speed, 1.0f);
}

TEST_F(SceneLoaderTest, TemplateInstanceKeepsItsOwnReferencesAndTakesOverrides) {
  ASSERT_TRUE(SceneLoader::LoadScene(0));
  GameObject* ball = world.Find("/Root/Ball1");
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->GetTransform().LocalPosition(), (Vec3{4, 0, 0}));
  // The target must be the Shine inside this instance. The second instance below makes the same
  // check, which would fail if references were tied to the first copy built.
  EXPECT_EQ(ball->GetComponent<Probe>()->target, ball->Find("Shine"));

  GameObject* second = SceneLoader::Instantiate("Templates/ball");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetComponent<Probe>()->target, second->Find("Shine"));
  EXPECT_EQ(SceneLoader::Instantiate("Templates/missing"), nullptr);
  // The path leaves the root and comes back into the same folder, and is refused all the same:
  // going up is enough for a refusal, wherever the path ends.
  EXPECT_EQ(SceneLoader::Instantiate("../scenes/first"), nullptr);
}

TEST_F(SceneLoaderTest, LoadingBySceneIndexReplacesTheSceneAtTheEndOfTheFrame) {
  ASSERT_TRUE(SceneLoader::LoadScene(0));
  EXPECT_EQ(SceneLoader::SceneCount(), 2);
  SceneLoader::RequestLoadScene(1);
  // The request only notes the scene. The old one stays whole until Step finishes the frame, so
  // code running in that frame can go on using its objects.
  EXPECT_NE(world.Find("/Root"), nullptr);
  world.Step();
  EXPECT_EQ(world.Find("/Root"), nullptr);
  EXPECT_NE(world.Find("/Only"), nullptr);
  // Only two scenes are listed, so index 7 fails, and it must fail before the current scene is
  // torn down: the next line still finds its object.
  EXPECT_FALSE(SceneLoader::LoadScene(7));
  EXPECT_NE(world.Find("/Only"), nullptr);
}

// The checks see the built scene, not whether its text came from memory or from disk. They hold
// the result to be the same either way.
TEST_F(SceneLoaderTest, AScenePrefetchedIsBuiltAsIfReadThen) {
  ASSERT_TRUE(SceneLoader::LoadScene(0));
  SceneLoader::Prefetch(1);
  SceneLoader::Prefetch(1);  // once is enough
  SceneLoader::Prefetch(7);  // no such scene: nothing
  ASSERT_TRUE(SceneLoader::LoadScene(1));
  EXPECT_NE(world.Find("/Only"), nullptr);
  EXPECT_EQ(world.Find("/Root"), nullptr);
  // Read ahead for one scene, another loaded: that one is read then; the one ahead still serves.
  SceneLoader::Prefetch(0);
  ASSERT_TRUE(SceneLoader::LoadScene(1));
  EXPECT_NE(world.Find("/Only"), nullptr);
  ASSERT_TRUE(SceneLoader::LoadScene(0));
  EXPECT_NE(world.Find("/Root"), nullptr);
  // Used once: loading it again reads the file again.
  ASSERT_TRUE(SceneLoader::LoadScene(0));
  EXPECT_NE(world.Find("/Root"), nullptr);
}

TEST_F(SceneLoaderTest, AReadAheadStoppedAtTheEndIsNotUsedPartRead) {
  SceneLoader::Prefetch(1);
  // The read may be unstarted, halfway or done at this moment. The load below must succeed in each
  // case, reading the file anew where nothing complete was kept.
  SceneLoader::StopReadAhead();
  SceneLoader::StopReadAhead();  // nothing ahead: nothing to wait for
  ASSERT_TRUE(SceneLoader::LoadScene(1));
  EXPECT_NE(world.Find("/Only"), nullptr);
}

// A scene read ahead runs its components' read-aheads, those of its templates too, off the main
// thread, and is built from the templates read then (a template gone from the disk since).
TEST(SceneReadAhead, RunsComponentReadAheadsOffTheMainThreadAndBuildsFromTheTemplatesReadThen) {
  kg_test::TempDir root;
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the loader looks for it.
  auto write = [&root](const std::string& name, const std::string& text) {
    std::ofstream(root.Path() / name) << text;
  };
  write("scenes.json", R"({"scenes": ["ahead"]})");
  write("ahead.json", R"({"objects": [
      {"name": "Own", "components": [{"type": "AheadReader", "file": "own"}]},
      {"template": "kid", "name": "Kid"}]})");
  write("kid.json", R"({"object": {"components": [{"type": "AheadReader", "file": "kid"}],
      "children": [{"name": "Hand", "components": [{"type": "AheadReader", "file": "hand"}]}]}})");
  Resources::SetRoot(root.Path());
  // Guards the list and the flag below, which the read-ahead callback writes from another thread
  // while the test reads them.
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> read;
  bool onMain = false;
  const auto mainThread = std::this_thread::get_id();
  // The same class under a second name. The build needs this registration; the read-ahead callback
  // is registered separately under that name.
  ComponentRegistry::Instance().Register<Probe>("AheadReader");
  ComponentRegistry::Instance().RegisterReadAhead(
      "AheadReader", [&](const FieldReader& fields, ComponentRegistry::Keep& keep) {
        const std::lock_guard lock(mutex);
        read.push_back(fields.String("file"));
        // Once true it stays true, so a single call on the main thread is enough to fail the
        // check.
        onMain = onMain || std::this_thread::get_id() == mainThread;
        keep.push_back(std::make_shared<int>(1));
        changed.notify_all();
      });
  World world;
  SceneLoader::Prefetch(0);
  // Prefetch returns at once; LoadScene waits for the read ahead before building.
  ASSERT_TRUE(SceneLoader::LoadScene(0));
  {
    const std::lock_guard lock(mutex);
    // The order in which the callbacks run is not promised, so the names are sorted before they
    // are compared.
    std::sort(read.begin(), read.end());
    EXPECT_EQ(read, (std::vector<std::string>{"hand", "kid", "own"}));
    EXPECT_FALSE(onMain);
  }
  EXPECT_NE(world.Find("/Kid/Hand"), nullptr);

  // Read ahead, then the template goes: the build uses what was read. The template's child is
  // walked after the template was read.
  SceneLoader::Prefetch(0);
  {
    std::unique_lock lock(mutex);
    // The list still holds three names from the first pass, so six means the second pass has made
    // its three calls. One of those comes from a child inside the template, so the template file
    // has been read and can be removed.
    changed.wait(lock, [&read] { return read.size() == 6; });
  }
  std::filesystem::remove(root.Path() / "kid.json");
  ASSERT_TRUE(SceneLoader::LoadScene(0));
  EXPECT_NE(world.Find("/Kid/Hand"), nullptr);
  // The callback holds references to this test's locals, so it is replaced before they go out of
  // scope.
  ComponentRegistry::Instance().RegisterReadAhead("AheadReader", nullptr);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Panel and Button name no layer and get 5, Button through Panel. Game names 0, which must count
// as a given value and not as a missing one, or it would get 5 too.
TEST_F(SceneLoaderTest, ALayerAppliesToTheChildrenBuiltBelowItUnlessOneNamesItsOwn) {
  const auto desc = nlohmann::json::parse(R"({"name": "Overlay", "layer": 5, "children": [
      {"name": "Panel", "children": [{"name": "Button"}]}, {"name": "Game", "layer": 0}]})");
  GameObject* root = SceneLoader::Build(desc, nullptr, "test");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Find("Panel")->Layer(), 5);
  EXPECT_EQ(root->Find("Panel/Button")->Layer(), 5);
  EXPECT_EQ(root->Find("Game")->Layer(), 0);
}

// Files a hostile or broken resource folder may hold: none may end the program.
struct HostileSceneTest : ::testing::Test {
  kg_test::TempDir root;
  World world;
  std::vector<std::string> errors;

  void SetUp() override {
    Resources::SetRoot(root.Path());
    // The sink holds a pointer to this fixture, so TearDown has to clear it before the fixture is
    // destroyed.
    Log::SetSink([this](LogLevel level, std::string_view, std::string_view text) {
      if (level == LogLevel::Error) errors.emplace_back(text);
    });
  }
  void TearDown() override {
    Log::SetSink({});
    // The temporary folder goes with the fixture, so the root is set back to the lasting test
    // data.
    Resources::SetRoot(KG_TEST_DATA_DIR "/scenes");
  }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(root.Path() / (name + ".json")) << text;
  }
};

TEST_F(HostileSceneTest, DocumentsOfTheWrongShapeAreRefusedOrReadWithDefaults) {
  Write("scenes", R"({"scenes": ["array", "badname", "objectsnotlist"]})");
  Write("array", "[1, 2]");
  Write("badname", R"({"name": 5, "objects": [{"name": ["x"], "children": 3}]})");
  Write("objectsnotlist", R"({"objects": {"a": 1}})");
  // A document that is not an object is refused outright, and so is one whose object list is not a
  // list (scene 2). A wrong name or child list inside a sound document only falls back to a
  // default.
  EXPECT_FALSE(SceneLoader::LoadScene(0));
  ASSERT_TRUE(SceneLoader::LoadScene(1));
  // The name in the file is a number, so the scene takes the name it has in the build list.
  EXPECT_EQ(world.ActiveScene().Name(), "badname");
  ASSERT_EQ(world.ActiveScene().Roots().size(), 1u);
  EXPECT_EQ(world.ActiveScene().Roots()[0]->Name(), "Object");
  EXPECT_FALSE(SceneLoader::LoadScene(2));

  for (const char* text : {"[]", "3", R"({"object": 3})", R"({"object": [{}]})", "\"x\""}) {
    Write("tpl", text);
    EXPECT_EQ(SceneLoader::Instantiate("tpl"), nullptr) << text;
  }
  // The same file was refused five times above and now works, so a failed read must not be
  // remembered. The numeric name and template and both bad components are passed over.
  Write("tpl", R"({"object": {"name": 7, "template": 9, "components": [{"type": 1}, 5]}})");
  GameObject* object = SceneLoader::Instantiate("tpl");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->Name(), "Object");

  Write("scenes", "[\"array\"]");
  // The list must sit under a key of an object. The count drops from three to zero without a new
  // SetRoot, so the changed file is noticed.
  EXPECT_EQ(SceneLoader::SceneCount(), 0);
}

TEST_F(HostileSceneTest, NestingPastTheLimitIsLeftOutWithOneLine) {
  constexpr int kLevels = 30000;
  std::string deep;
  // Each turn opens an object and its child list, so the text holds 30001 objects, one inside the
  // other, with the empty one innermost.
  for (int i = 0; i < kLevels; ++i) deep += R"({"children": [)";
  deep += "{}";
  for (int i = 0; i < kLevels; ++i) deep += "]}";
  Write("scenes", R"({"scenes": ["deep"]})");
  Write("deep", R"({"objects": [)" + deep + "]}");
  ASSERT_TRUE(SceneLoader::LoadScene(0));
  int levels = 0;
  // Walks down by first child in a loop, counting the root as level one, so the limit includes the
  // root.
  for (const Transform* t = &world.ActiveScene().Roots().at(0)->GetTransform(); t != nullptr;
       t = t->ChildCount() > 0 ? t->Children()[0] : nullptr) {
    ++levels;
  }
  EXPECT_EQ(levels, SceneLoader::kMaxNesting);
  EXPECT_EQ(std::count_if(
                errors.begin(), errors.end(),
                [](const std::string& e) { return e.find("nest deeper") != std::string::npos; }),
            1);
}

}  // namespace
}  // namespace engine
