/*
 * Lends a garden item to one child at a time, held in c_usedPlayer, and switches between the
 * routines IEWork and IEWait of the derived class. f_UsedItems takes a child in and starts IEWork,
 * which calls f_StartWork first and f_DoneWork last; f_Down breaks the job off. Routines are
 * stopped by name, so the names given to StartRoutine must stay in step with those in StopRoutine.
 */
#include "game/levels/garden/c_garden_items.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_progressbar.h"
#include "game/core/c_touch_controller.h"
#include "game/core/c_ui.h"
#include "game/players/c_player.h"

namespace game {

void C_GardenItems::Load(const engine::FieldReader& fields) {
  fields.Objects("mg_players", mg_players);
}

engine::GameObject* C_GardenItems::PlayerPicture(int _usedPlayer) const {
  if (_usedPlayer < 0 || _usedPlayer >= static_cast<int>(mg_players.size())) return nullptr;
  return mg_players[static_cast<std::size_t>(_usedPlayer)];
}

// Folds a bad index and a null entry into one null result, so callers need a single test.
engine::Transform* C_GardenItems::f_At(const std::vector<engine::GameObject*>& _list,
                                       std::size_t _id) {
  return _id < _list.size() && _list[_id] != nullptr ? &_list[_id]->GetTransform() : nullptr;
}

void C_GardenItems::f_SetKeys(engine::AnimationCurve& _curve,
                              std::initializer_list<engine::Keyframe> _keys) {
  _curve.SetKeys(std::vector<engine::Keyframe>(_keys));
}

void C_GardenItems::f_SetColliderSize(engine::Vec3 _size) {
  if (engine::BoxCollider* box = Collider()) box->SetSize(_size);
}

void C_GardenItems::f_Init() {
  f_ClearPlayers();
  c_usedPlayer = nullptr;
  // Must come before f_StartWait, or the new wait would be stopped along with the old routines.
  StopAllRoutines();
  f_StartWait();
}

void C_GardenItems::f_ClearPlayers() {
  for (engine::GameObject* picture : mg_players) {
    if (picture != nullptr) picture->SetActive(false);
  }
}

void C_GardenItems::f_StartWait() {
  StartRoutine(IEWait(), "IEWait");
}

void C_GardenItems::f_UsedItems(C_Player* _player, int _usedPlayer) {
  if (_player == nullptr) return;
  _player->Object().SetActive(false);
  // The old job ends before the new one starts, so two IEWork routines never change the same
  // parts. A different child who held the item is sent back; the same child simply starts over.
  StopRoutine("IEWork");
  if (c_usedPlayer != nullptr && c_usedPlayer != _player) c_usedPlayer->f_ReturnPlaygraund();
  f_ClearPlayers();
  c_usedPlayer = _player;
  if (engine::GameObject* picture = PlayerPicture(_usedPlayer)) picture->SetActive(true);
  StartRoutine(IEWork(), "IEWork");
}

void C_GardenItems::f_Down(engine::Vec2 _pos) {
  (void)_pos;
  if (C_UI::mc_this == nullptr || !C_UI::mc_this->m_clik) return;
  if (c_usedPlayer != nullptr) {
    StopRoutine("IEWork");
    C_Player* player = c_usedPlayer;
    // Cleared before f_OffGarden is called, so the item already counts as free while that call
    // runs.
    c_usedPlayer = nullptr;
    player->f_OffGarden();
    f_StartWait();
  }
  f_ClearPlayers();
}

// Called from within IEWork as its last step, which is why IEWork is not stopped here.
void C_GardenItems::f_DoneWork() {
  f_StartWait();
  f_ClearPlayers();
  if (c_usedPlayer != nullptr) c_usedPlayer->f_ReturnPlaygraund();
  c_usedPlayer = nullptr;
}

void C_GardenItems::f_StartWork() {
  // NOTE: IEScale (and the tree's IEGrow) run beside IEWait, which only waits for them, so
  // stopping the reset alone would let a berry that was growing grow back while the child picks.
  StopRoutine("IEWait");
  StopRoutine("IEGrow");
  StopRoutine("IEScale");
  // Progress is added as the work begins, so a job that f_Down breaks off has already counted.
  if (C_Progressbar::mc_this != nullptr)
    C_Progressbar::mc_this->f_AddProgress(GetTransform().Position().XY());
}

void C_GardenItems::f_ClearParts(const std::vector<engine::GameObject*>& _parts) {
  for (std::size_t i = 0; i < _parts.size(); ++i) {
    if (engine::Transform* part = f_At(_parts, i)) part->SetLocalScale({0, 0, 1});
  }
}

// Holds references across its pauses, so the list and the curve must outlive the routine; the
// callers pass members.
engine::Routine C_GardenItems::IEGrowParts(const std::vector<engine::GameObject*>& _parts,
                                           engine::AnimationCurve& _curve) {
  for (std::size_t i = 0; i < _parts.size(); ++i) {
    engine::Transform* part = f_At(_parts, i);
    // Grown parts are skipped and half-grown ones continue from their size. As each is awaited,
    // five parts take about 5 * 0.5 = 2.5 s.
    if (part == nullptr || part->LocalScale().x >= 1) continue;
    co_await StartRoutine(IEScale(part, _curve), "IEScale");
  }
}

engine::Routine C_GardenItems::IEScale(engine::Transform* _part, engine::AnimationCurve& _curve) {
  if (_part == nullptr) co_return;
  // Rises from the present size to 1.2 and settles at 1; with t at 2 per second that is 0.4 s up
  // and 0.1 s back. The curve is shared by the parts and rewritten here, which works because they
  // grow one at a time.
  f_SetKeys(_curve, {{0, _part->LocalScale().x, 0, 0}, {0.8f, 1.2f, 0, 0}, {1, 1, 0, 0}});
  float t = 0;
  while (t < 1) {
    t += 2 * engine::Time::DeltaTime();
    const float s = _curve.Evaluate(t);
    _part->SetLocalScale({s, s, 1});
    co_await engine::NextFrame{};
  }
}

}  // namespace game
