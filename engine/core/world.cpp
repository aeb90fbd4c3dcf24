/*
 * Drives components through their life cycle and frees objects at points where no update loop is
 * running over them. The two scenes own the objects; the update list, the activation queue and the
 * destroy queue hold raw pointers, which have to be cleared before their targets go. Removing a
 * component only blanks its place in the update list, and the gaps are closed at the end of the
 * frame. Worlds nest: each remembers the one that was current before it and restores it when it
 * ends.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {
namespace {
World* g_current = nullptr;
}

World::World()
    : m_active(std::make_unique<Scene>("Untitled", -1)),
      m_persistent(std::make_unique<Scene>("DontDestroyOnLoad", -1)),
      m_previous(g_current) {
  g_current = this;
}

World::~World() {
  // Tear down while this world is still current, so component destructors can reach it.
  m_hooks.clear();
  // Freed here by hand, because members are otherwise destroyed after this body, when g_current
  // would already name the previous world.
  m_active.reset();
  m_persistent.reset();
  // Puts back what was current at construction, so nested worlds must end in reverse order of
  // creation.
  g_current = m_previous;
}

World& World::Current() {
  KG_ASSERT(g_current != nullptr, "no World exists");
  return *g_current;
}

World* World::CurrentOrNull() {
  return g_current;
}

Scene& World::SceneFor(Transform* parent) {
  if (parent != nullptr && parent->Object().GetScene() != nullptr) {
    return *parent->Object().GetScene();
  }
  return *m_active;
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
  Scene& scene = SceneFor(parent);
  auto object = std::make_unique<GameObject>(*this, &scene, std::move(name));
  GameObject& ref = *object;
  scene.m_objects.push_back(std::move(object));
  // Local values are kept, so the new object starts at its parent's origin.
  if (parent != nullptr) ref.GetTransform().SetParent(parent, false);
  return ref;
}

void World::Destroy(GameObject& object) {
  // An object marked already is not queued again; DestroyMarked would otherwise meet its pointer
  // after freeing it.
  if (object.IsDestroyed()) return;
  object.SetActive(false);
  object.MarkDestroyed();
  m_marked.push_back(&object);
}

void World::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->Parent() != nullptr) root = root->Parent();
  if (root != &object) Log::Warning("core", "DontDestroyOnLoad on a child; keeping its root");
  Scene* from = root->GetScene();
  if (from == m_persistent.get()) return;
  // Move the subtree's objects, keeping their relative creation order.
  std::vector<std::unique_ptr<GameObject>> moved;
  auto& objects = from->m_objects;
  for (auto it = objects.begin(); it != objects.end();) {
    // This holds for the root as well, so it moves along with its descendants.
    if ((*it)->GetTransform().IsChildOf(root->GetTransform())) {
      (*it)->m_scene = m_persistent.get();
      moved.push_back(std::move(*it));
      it = objects.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& o : moved) m_persistent->m_objects.push_back(std::move(o));
}

GameObject* World::Find(std::string_view path) const {
  // With a slash the path starts at a root and may lead to an inactive object; a bare name matches
  // at any depth, but only active objects. "/A" still takes this branch: once its slash is cut,
  // the rest is empty and the root A is the answer.
  if (path.find('/') != std::string_view::npos) {
    if (path.front() == '/') path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (const Scene* scene : {m_active.get(), m_persistent.get()}) {
      // The roots in creation order, without collecting them: a scene's references are
      // resolved through here, each one a walk over the scene's objects.
      for (const auto& o : scene->Objects()) {
        GameObject* root = o.get();
        if (root->Name() != rootName || root->Parent() != nullptr || root->IsDestroyed()) continue;
        // A root that lacks the rest of the path does not end the search; later roots of the same
        // name are tried too.
        if (GameObject* found = rest.empty() ? root : root->Find(rest)) return found;
      }
    }
    return nullptr;
  }
  for (const Scene* scene : {m_active.get(), m_persistent.get()}) {
    for (const auto& o : scene->Objects()) {
      if (o->Name() == path && o->IsActiveInHierarchy()) return o.get();
    }
  }
  return nullptr;
}

std::vector<GameObject*> World::FindWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (const Scene* scene : {m_active.get(), m_persistent.get()}) {
    for (const auto& o : scene->Objects()) {
      if (o->CompareTag(tag) && o->IsActiveInHierarchy()) found.push_back(o.get());
    }
  }
  return found;
}

Scene& World::NewScene(std::string name, int index) {
  for (const auto& o : m_active->Objects()) {
    if (!o->IsDestroyed()) {
      o->SetActive(false);
      o->MarkDestroyed();
    }
  }
  // A separate pass, so that each OnDestroy runs when the scene's objects are all marked but none
  // is freed yet.
  for (const auto& o : m_active->Objects()) {
    for (const auto& c : o->Components()) c->OnDestroy();
  }
  // Objects queued earlier by Destroy are freed with their scene below, so their pointers must
  // leave the queue first.
  m_marked.erase(std::remove_if(m_marked.begin(), m_marked.end(),
                                [&](GameObject* o) { return o->GetScene() == m_active.get(); }),
                 m_marked.end());
  // The unique_ptr takes the new scene before it deletes the old one, so destructors running here
  // already find the new scene active.
  m_active = std::make_unique<Scene>(std::move(name), index);
  ++m_sceneChanges;
  return *m_active;
}

void World::Register(Component& component) {
  component.m_updateSlot = m_behaviours.size();
  m_behaviours.push_back(&component);
}

void World::Unregister(Component& component) {
  m_routines.StopAll(&component);
  // The slot is kept up to date by compaction, so removal is O(1) even for large scenes.
  if (component.m_updateSlot < m_behaviours.size() &&
      m_behaviours[component.m_updateSlot] == &component) {
    // Blanked rather than erased, so that a running update loop and the slots of other components
    // stay right.
    m_behaviours[component.m_updateSlot] = nullptr;
  }
  if (component.m_activationPending) {
    std::replace(m_pendingActivation.begin(), m_pendingActivation.end(), &component,
                 static_cast<Component*>(nullptr));
  }
}

void World::Activate(Component& c) {
  // While construction is open, components are only queued, and the pending flag keeps each from
  // being queued twice.
  if (m_construction > 0) {
    if (!c.m_activationPending) {
      c.m_activationPending = true;
      m_pendingActivation.push_back(&c);
    }
    return;
  }
  if (!c.m_awoken) {
    c.m_awoken = true;
    c.Awake();
  }
  // Tested after Awake, which may have switched the component or its object off. The flag is set
  // before the call, so a nested Activate does not run OnEnable twice.
  if (c.m_enabled && !c.m_enabledCalled && c.m_object->IsActiveInHierarchy()) {
    c.m_enabledCalled = true;
    c.OnEnable();
  }
}

void World::Deactivate(Component& c) {
  m_routines.StopAll(&c);
  // OnDisable answers an earlier OnEnable; a component that was never enabled gets none.
  if (c.m_enabledCalled) {
    c.m_enabledCalled = false;
    c.OnDisable();
  }
}

void World::EndConstruction() {
  KG_ASSERT(m_construction > 0, "EndConstruction without BeginConstruction");
  // With two Begins open, the first End lowers the count from 2 to 1 and returns here; the second
  // goes on.
  if (--m_construction > 0) return;
  std::vector<Component*> pending;
  // The queue is emptied first, so a construction started inside one of the callbacks below fills
  // a fresh list.
  pending.swap(m_pendingActivation);
  for (Component* c : pending) {
    if (c != nullptr) c->m_activationPending = false;
  }
  // All Awakes first, then the enables, as a loaded scene expects.
  for (Component* c : pending) {
    if (c != nullptr && !c->m_awoken && c->m_object->IsActiveInHierarchy()) {
      c->m_awoken = true;
      c->Awake();
    }
  }
  for (Component* c : pending) {
    if (c != nullptr && c->m_object->IsActiveInHierarchy()) Activate(*c);
  }
}

World::HookId World::AddFrameHook(FramePhase phase, std::function<void()> hook) {
  m_hooks.push_back({m_nextHook, phase, std::move(hook)});
  return m_nextHook++;
}

void World::RemoveFrameHook(HookId id) {
  m_hooks.erase(
      std::remove_if(m_hooks.begin(), m_hooks.end(), [id](const Hook& h) { return h.id == id; }),
      m_hooks.end());
}

void World::BeginFrame(float deltaTime) {
  ++m_frame;
  m_delta = deltaTime;
  m_elapsed += deltaTime;
  m_routines.BeginFrame(m_frame);
  for (std::size_t i = 0; i < m_hooks.size(); ++i) {
    if (m_hooks[i].phase == FramePhase::Early) m_hooks[i].fn();
  }
}

void World::Update() {
  // The count is taken once: with five components listed and a sixth added by a Start, the loops
  // still cover slots 0 to 4. The Start loop finishes before the first Update is called.
  const std::size_t count = m_behaviours.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = m_behaviours[i];
    if (c == nullptr || c->m_started || !c->m_awoken || !c->IsActiveAndEnabled()) continue;
    c->m_started = true;
    c->Start();
  }
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = m_behaviours[i];
    // A component switched on during this loop may not have had its Start yet; it is passed over
    // until the next frame.
    if (c != nullptr && c->m_started && c->IsActiveAndEnabled()) c->Update();
  }
  m_routines.Tick(m_delta);
  for (std::size_t i = 0; i < count && i < m_behaviours.size(); ++i) {
    Component* c = m_behaviours[i];
    if (c != nullptr && c->m_started && c->IsActiveAndEnabled()) c->LateUpdate();
  }
  for (std::size_t i = 0; i < m_hooks.size(); ++i) {
    if (m_hooks[i].phase == FramePhase::Late) m_hooks[i].fn();
  }
}

void World::DestroyMarked() {
  // OnDestroy or a destructor may mark further objects, so this repeats until the queue stays
  // empty.
  while (!m_marked.empty()) {
    std::vector<GameObject*> marked;
    marked.swap(m_marked);
    for (GameObject* root : marked) {
      Scene* scene = root->GetScene();
      // Collect the subtree, then free it children first.
      std::vector<GameObject*> subtree;
      for (const auto& o : scene->Objects()) {
        if (o->GetTransform().IsChildOf(root->GetTransform())) subtree.push_back(o.get());
      }
      for (GameObject* o : subtree) {
        for (const auto& c : o->Components()) c->OnDestroy();
      }
      // The surviving parent must drop the root from its child list, or it would keep a pointer to
      // freed memory.
      root->GetTransform().Detach();
      auto& objects = scene->m_objects;
      // Children created under a parent stand after it in the list, so walking backwards frees
      // them before it.
      for (auto it = objects.rbegin(); it != objects.rend();) {
        if (std::find(subtree.begin(), subtree.end(), it->get()) != subtree.end()) {
          // A reverse iterator's base lies one past its element, hence the std::next. After C is
          // erased from [A, B, C], the new iterator stands on B.
          it = decltype(it)(objects.erase(std::next(it).base()));
        } else {
          ++it;
        }
      }
    }
  }
  CompactBehaviours();
}

// Moves live entries down in order and renews the slots Unregister relies on: [A, null, B] becomes
// [A, B], and B's slot goes from 2 to 1.
void World::CompactBehaviours() {
  std::size_t kept = 0;
  for (Component* c : m_behaviours) {
    if (c == nullptr) continue;
    c->m_updateSlot = kept;
    m_behaviours[kept++] = c;
  }
  m_behaviours.resize(kept);
}

void World::EndFrame() {
  DestroyMarked();
  if (m_pendingLoad) {
    // Taken out and cleared before it runs, so a request made during the load is kept for the end
    // of the next frame.
    auto load = std::move(m_pendingLoad);
    m_pendingLoad = nullptr;
    load();
    DestroyMarked();
  }
}

void World::Step(float deltaTime) {
  // Any negative value, such as the default -1, selects the fixed step; 0 is a real frame in which
  // no time passes.
  BeginFrame(deltaTime >= 0.0f ? deltaTime : m_fixedDelta);
  Update();
  EndFrame();
}

}  // namespace engine
