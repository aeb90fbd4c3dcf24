#pragma once
// Owns every object of the running program and steps them frame by frame. One World is current
// at a time (the program's, or a test's); Time, object lookups and routines refer to it.
//
// A frame, as the runtime drives it:
//   BeginFrame(dt)   advances time; early hooks run (input, pointer presses)
//   Update()         Start for new components, Update for all, routines, LateUpdate, late hooks
//   EndFrame()       destroys what was marked, then loads a requested scene
// Components added during a frame first update in the next one.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/scene.h"
#include "engine/routine/routine_runner.h"

namespace engine {

class Component;
class GameObject;
class Transform;

enum class FramePhase { Early, Late };

class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  [[nodiscard]] static World& Current();
  [[nodiscard]] static World* CurrentOrNull();

  // Objects. A new object joins its parent's scene, or the active scene without a parent.
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // Marks the object and its descendants; they are deactivated at once and freed at EndFrame.
  void Destroy(GameObject& object);
  // Moves a root object (with its subtree) to the persistent scene that survives scene loads.
  void DontDestroyOnLoad(GameObject& object);
  // "/A/B" from a root of any scene; a bare "Name" finds the first active object of that name.
  [[nodiscard]] GameObject* Find(std::string_view path) const;
  [[nodiscard]] std::vector<GameObject*> FindWithTag(std::string_view tag) const;

  // Scenes. NewScene destroys the active scene's objects and makes an empty one active.
  [[nodiscard]] Scene& ActiveScene() { return *m_active; }
  [[nodiscard]] Scene& PersistentScene() { return *m_persistent; }
  Scene& NewScene(std::string name, int index);
  // How many times NewScene has run: caches of what scenes use are trimmed when it moves.
  [[nodiscard]] std::uint64_t SceneChanges() const { return m_sceneChanges; }
  // Called at the end of the frame in which a scene change was requested; set by the runtime.
  void RequestSceneLoad(std::function<void()> load) { m_pendingLoad = std::move(load); }

  // Frames.
  void SetFixedDeltaTime(float seconds) { m_fixedDelta = seconds; }
  [[nodiscard]] float FixedDeltaTime() const { return m_fixedDelta; }
  void BeginFrame(float deltaTime);
  void Update();
  void EndFrame();
  // BeginFrame + Update + EndFrame with the fixed step (or `deltaTime` when given).
  void Step(float deltaTime = -1.0f);

  [[nodiscard]] float DeltaTime() const { return m_delta; }
  [[nodiscard]] double Elapsed() const { return m_elapsed; }
  [[nodiscard]] std::uint64_t FrameCount() const { return m_frame; }
  [[nodiscard]] int TargetFrameRate() const { return m_targetFps; }
  void SetTargetFrameRate(int fps) { m_targetFps = fps; }
  // Asked by something that waits, this frame, on what runs in real time (another thread's
  // answer, a deadline in wall-clock seconds). Frames of a fixed step otherwise run back to back,
  // so such a wait would cost thousands of them; the main loop paces the frames that ask at the
  // target rate instead. The request lasts one frame: the loop takes it at the frame's end.
  void RequestRealTimeFrame() { m_realTimeFrame = true; }
  [[nodiscard]] bool TakeRealTimeFrame() { return std::exchange(m_realTimeFrame, false); }

  [[nodiscard]] RoutineRunner& Routines() { return m_routines; }

  // Engine systems (input, physics presses, animators of the platform) hook into the frame.
  using HookId = std::uint64_t;
  HookId AddFrameHook(FramePhase phase, std::function<void()> hook);
  void RemoveFrameHook(HookId id);

  // While building a scene or template: Awake and OnEnable wait until the outermost End, so that
  // every field and reference is in place first.
  void BeginConstruction() { ++m_construction; }
  void EndConstruction();

 private:
  friend class GameObject;
  friend class Component;
  void Register(Component& component);
  void Unregister(Component& component);
  void Activate(Component& component);    // Awake (once) + OnEnable as due
  void Deactivate(Component& component);  // OnDisable as due, routines stopped
  void DestroyMarked();
  void CompactBehaviours();
  [[nodiscard]] Scene& SceneFor(Transform* parent);

  std::unique_ptr<Scene> m_active;
  std::unique_ptr<Scene> m_persistent;
  std::uint64_t m_sceneChanges = 0;
  std::vector<Component*> m_behaviours;  // update order; null where removed
  std::vector<Component*> m_pendingActivation;
  std::vector<GameObject*> m_marked;
  RoutineRunner m_routines;
  struct Hook {
    HookId id;
    FramePhase phase;
    std::function<void()> fn;
  };
  std::vector<Hook> m_hooks;
  HookId m_nextHook = 1;
  std::function<void()> m_pendingLoad;
  int m_construction = 0;
  float m_fixedDelta = 1.0f / 60.0f;
  float m_delta = 0.0f;
  double m_elapsed = 0.0;
  std::uint64_t m_frame = 0;
  int m_targetFps = 60;
  bool m_realTimeFrame = false;
  World* m_previous = nullptr;
};

}  // namespace engine
