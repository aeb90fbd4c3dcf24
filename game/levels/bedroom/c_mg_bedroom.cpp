/*
 * Runs the bedroom as a chain of stages, most of them played out by a coroutine. f_StartGame puts
 * everything back to rest, IEActiv grows the stands, IEActivBlanket trades them for blankets,
 * f_ActivLight arms the lamp, f_Sleep dims the room, and f_DoneSleep brings the light back and
 * starts the countdown to the next level. The lamp collider's enabled state is also the record of
 * whether the lamp can be pressed, for a finger and for autoplay alike. Slots 0 to 2 pick the bed,
 * stand and items; the character in a slot picks their pictures.
 */
#include "game/levels/bedroom/c_mg_bedroom.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_autoplay.h"
#include "game/core/c_button.h"
#include "game/core/c_game_mananger.h"
#include "game/core/c_help.h"
#include "game/core/c_saund_controller.h"
#include "game/core/c_ui.h"
#include "game/levels/bedroom/bedroom_support.h"
#include "game/levels/bedroom/c_alarm_clock.h"
#include "game/levels/bedroom/c_blanket.h"
#include "game/levels/bedroom/c_dreams.h"
#include "game/levels/bedroom/c_pajamas.h"
#include "game/players/c_player_controller.h"

namespace game {
namespace {
constexpr int kSaundScale = 1;
constexpr int kSaundLightOff = 6;
constexpr float kSleepVeil = 0.5f;
// One move in so many is a child's slip: a drop on the wrong place, or now and then `back`.
constexpr int kSlip = 6;
constexpr int kBack = 40;

// Without a player controller this is the origin, so hints and drags still get a point.
engine::Vec2 PlayerAt(int _slot) {
  const C_PlayerController* controller = C_PlayerController::mc_this;
  return controller != nullptr ? controller->f_GetPlayerVector(_slot) : engine::Vec2{};
}
}  // namespace

void C_MG_Bedroom::Load(const engine::FieldReader& fields) {
  fields.Component("c_alarmClok", c_alarmClok);
  fields.Components("ms_bed", ms_bed);
  // Bed, pajamas and blanket pictures are indexed by character, hence six; the objects that show
  // them are indexed by slot, hence three.
  ms_bedSprite = bedroom::ReadSprites(fields, "ms_bedSprite", 6);
  fields.Objects("mt_tumba", mt_tumba);
  ac_scaleTumba = bedroom::ReadCurves(fields, "ac_scaleTumba", 3);
  fields.Components("c_pajamas", c_pajamas);
  ms_pajamas = bedroom::ReadSprites(fields, "ms_pajamas", 6);
  fields.Components("c_blanket", c_blanket);
  ms_blanket = bedroom::ReadSprites(fields, "ms_blanket", 6);
  fields.Component("ms_light", ms_light);
  ms_lightSprite = bedroom::ReadSprites(fields, "ms_lightSprite", 2);
  fields.Components("c_dreams", c_dreams);
  fields.Component("ms_spriteSleep", ms_spriteSleep);
  bedroom::CheckCount(fields, "ms_bed", ms_bed.size(), 3);
  bedroom::CheckCount(fields, "mt_tumba", fields.Strings("mt_tumba").size(), 3);
  bedroom::CheckCount(fields, "c_pajamas", c_pajamas.size(), 3);
  bedroom::CheckCount(fields, "c_blanket", c_blanket.size(), 3);
  bedroom::CheckCount(fields, "c_dreams", c_dreams.size(), 3);
}

// The -1 for a missing controller or a bad slot is meant for bedroom::At, which turns it into a
// null picture.
int C_MG_Bedroom::f_Character(int _slot) const {
  const C_PlayerController* controller = C_PlayerController::mc_this;
  if (controller == nullptr || _slot < 0 || _slot > 2) return -1;
  return controller->UsedPlayers()[static_cast<std::size_t>(_slot)];
}

bool C_MG_Bedroom::IsLightOn() const {
  return m_light == 0;
}

bool C_MG_Bedroom::IsLampActiv() const {
  return mc_collider != nullptr && mc_collider->IsEnabled();
}

// The collider's centre is local to this object and has to be transformed. Until f_StartGame has
// found the collider, the object's own position stands in.
engine::Vec3 C_MG_Bedroom::LampPoint() const {
  return mc_collider != nullptr ? GetTransform().TransformPoint(mc_collider->Center())
                                : GetTransform().Position();
}

float C_MG_Bedroom::VeilAlpha() const {
  return ms_spriteSleep != nullptr ? ms_spriteSleep->GetColor().a : 0.0f;
}

// Reading x is enough, since f_ScaleTumba gives x and y the same value.
float C_MG_Bedroom::StandScale(int _slot) const {
  const engine::GameObject* stand = bedroom::At(mt_tumba, _slot);
  return stand != nullptr ? stand->GetTransform().LocalScale().x : 0.0f;
}

void C_MG_Bedroom::f_Veil(float _alpha) {
  if (ms_spriteSleep != nullptr) ms_spriteSleep->SetColor({0, 0, 0, _alpha});
}

void C_MG_Bedroom::f_Light(int _id) {
  // Recorded before the renderer check, so IsLightOn stays right even when there is no picture to
  // change.
  m_light = _id;
  if (ms_light == nullptr) return;
  if (auto sprite = bedroom::At(ms_lightSprite, _id)) ms_light->SetSprite(std::move(sprite));
}

void C_MG_Bedroom::f_ScaleTumba(float _t) {
  for (std::size_t i = 0; i < mt_tumba.size(); ++i) {
    if (mt_tumba[i] == nullptr) continue;
    // A stand without a curve grows linearly. The clamp matters there because the callers step
    // past the ends, to slightly above 1 when growing and slightly below 0 when shrinking.
    const float s =
        i < ac_scaleTumba.size() ? ac_scaleTumba[i].Evaluate(_t) : std::clamp(_t, 0.f, 1.f);
    mt_tumba[i]->GetTransform().SetLocalScale({s, s, 1});
  }
}

void C_MG_Bedroom::f_StartGame() {
  if (mc_collider == nullptr) mc_collider = Object().GetComponent<engine::BoxCollider>();
  // Routines left from an earlier visit must end before the reset, or they would go on scaling
  // stands or fading the veil over it.
  StopAllRoutines();
  m_doneSleep = {};
  f_Veil(0);
  for (int slot = 0; slot < 3; ++slot) {
    const int character = f_Character(slot);
    engine::SpriteRenderer* bed = bedroom::At(ms_bed, slot);
    // With no picture for the character the bed keeps the one it has, whereas the pajamas and
    // blanket below are handed the null.
    if (auto sprite = bedroom::At(ms_bedSprite, character); bed != nullptr && sprite) {
      bed->SetSprite(std::move(sprite));
    }
    if (engine::GameObject* stand = bedroom::At(mt_tumba, slot)) {
      stand->GetTransform().SetLocalScale({0, 0, 1});
    }
    if (C_Pajamas* pajamas = bedroom::At(c_pajamas, slot)) {
      pajamas->f_Init(bedroom::At(ms_pajamas, character));
    }
    if (C_Blanket* blanket = bedroom::At(c_blanket, slot)) {
      blanket->f_Init(bedroom::At(ms_blanket, character));
    }
  }
  f_Light(0);
  // The lamp stays dead until f_ActivLight, so the room cannot be darkened before the deliveries
  // are done.
  if (mc_collider != nullptr) mc_collider->SetEnabled(false);
  for (C_Dreams* dreams : c_dreams) {
    if (dreams != nullptr) dreams->f_Init();
  }
  C_Level::f_StartGame();
}

engine::Routine C_MG_Bedroom::IEActiv() {
  bedroom::f_Saund(kSaundScale);
  float t = 0;
  float w = 0;
  while (t < 1) {
    // At 1.5 per second the growth takes about two thirds of a second. The sound timer w runs at 4
    // per second, so the sound repeats about every quarter second, which gives roughly three plays
    // with the one at the start.
    t += 1.5f * engine::Time::DeltaTime();
    f_ScaleTumba(t);
    w += 4.0f * engine::Time::DeltaTime();
    if (w >= 1) {
      bedroom::f_Saund(kSaundScale);
      w = 0;
    }
    co_await engine::NextFrame{};
  }
  if (!mt_tumba.empty()) {
    const int s = engine::Random::Range(0, static_cast<int>(mt_tumba.size()));
    // The hand starts where the pajamas lie on the stand, which is what a finger must take.
    const C_Pajamas* pajamas = bedroom::At(c_pajamas, s);
    const engine::GameObject* stand = bedroom::At(mt_tumba, s);
    const engine::Vec2 from = pajamas != nullptr ? pajamas->GetTransform().Position().XY()
                              : stand != nullptr ? stand->GetTransform().Position().XY()
                                                 : engine::Vec2{};
    if (C_Help::mc_this != nullptr) C_Help::mc_this->f_HelpMuve(from, PlayerAt(s));
  }
  if (C_UI::mc_this != nullptr) C_UI::mc_this->f_ActivButton(5);
  // Comes last, so the stands have finished growing and the hint is up before this call.
  if (C_UI::mc_this != nullptr) C_UI::mc_this->f_OpenLevelClik();
}

void C_MG_Bedroom::f_ActivBlanket() {
  StartRoutine(IEActivBlanket(), "IEActivBlanket");
}

engine::Routine C_MG_Bedroom::IEActivBlanket() {
  bedroom::f_Saund(kSaundScale);
  float w = 0;
  float t = 1;
  while (t > 0) {
    // The same curves are played backwards, from 1 to 0. The scale is applied after the step, so
    // the last pass is at or below 0 and leaves the stands at the start of their curves.
    t -= 1.5f * engine::Time::DeltaTime();
    f_ScaleTumba(t);
    w += 4.0f * engine::Time::DeltaTime();
    if (w >= 1) {
      bedroom::f_Saund(kSaundScale);
      w = 0;
    }
    co_await engine::NextFrame{};
  }
  for (std::size_t i = 0; i < c_blanket.size(); ++i) {
    // Staggers the blankets: the second starts 0.1 s after the first and the third 0.2 s after it.
    if (i > 0) co_await engine::WaitSeconds{0.1f};
    if (c_blanket[i] != nullptr) c_blanket[i]->f_ActivBlanket();
  }
  co_await engine::WaitSeconds{0.5f};
  if (c_blanket.empty()) co_return;
  const int s = engine::Random::Range(0, static_cast<int>(c_blanket.size()));
  // The hand starts at the blanket to take: its stand has just shrunk away.
  if (const C_Blanket* blanket = c_blanket[static_cast<std::size_t>(s)];
      blanket != nullptr && C_Help::mc_this != nullptr) {
    C_Help::mc_this->f_HelpMuve(blanket->GetTransform().Position().XY(), PlayerAt(s));
  }
}

void C_MG_Bedroom::f_ActivLight() {
  if (mc_collider == nullptr) return;
  // This alone makes IsLampActiv true, which lets OnPointerDown accept a press and makes
  // f_NextMove choose the lamp first.
  mc_collider->SetEnabled(true);
  if (C_Help::mc_this != nullptr) C_Help::mc_this->f_Help(LampPoint().XY());
}

void C_MG_Bedroom::OnPointerDown() {
  if (IsLampActiv() && bedroom::f_Clik()) f_Sleep();
}

void C_MG_Bedroom::f_Sleep() {
  // Disabled at once so that a second press cannot start the sleep again.
  if (mc_collider != nullptr) mc_collider->SetEnabled(false);
  bedroom::f_Saund(kSaundLightOff);
  f_Light(1);
  if (C_PlayerController* controller = C_PlayerController::mc_this) controller->f_Sleep();
  for (C_Dreams* dreams : c_dreams) {
    if (dreams != nullptr) dreams->f_ActivDreams();
  }
  StartRoutine(IEActivSleep(), "IEActivSleep");
}

engine::Routine C_MG_Bedroom::IEActivSleep() {
  float t = 0;
  // t serves as both seconds and alpha, so the veil reaches 0.5 after half a second. The min trims
  // the last step: 0.49 plus a 0.02 s frame gives 0.5, not 0.51.
  while (t < kSleepVeil) {
    t += engine::Time::DeltaTime();
    f_Veil(std::min(t, kSleepVeil));
    co_await engine::NextFrame{};
  }
}

void C_MG_Bedroom::f_DoneSleep() {
  if (c_alarmClok != nullptr) c_alarmClok->f_Work();
  f_Light(0);
  for (C_Dreams* dreams : c_dreams) {
    if (dreams != nullptr) dreams->f_DoneGame();
  }
  // A veil still darkening would work against the fade in IEDoneSleep, as both write the same
  // alpha. Stopping an earlier wake-up as well keeps two countdowns from each changing the level.
  StopRoutine("IEActivSleep");
  StopRoutine(m_doneSleep);
  m_doneSleep = StartRoutine(IEDoneSleep(), "IEDoneSleep");
}

engine::Routine C_MG_Bedroom::IEDoneSleep() {
  // Starts from the veil's present alpha, so waking early causes no jump. From the full 0.5 the
  // fade takes one second; with no veil the alpha is 0 and the loop is skipped.
  float a = VeilAlpha();
  while (a > 0) {
    a -= 0.5f * engine::Time::DeltaTime();
    f_Veil(std::max(a, 0.0f));
    co_await engine::NextFrame{};
  }
  for (std::size_t i = 0; i < c_blanket.size(); ++i) {
    if (i > 0) co_await engine::WaitSeconds{0.1f};
    if (c_blanket[i] != nullptr) c_blanket[i]->f_DiactivBlanket();
  }
  if (C_UI::mc_this != nullptr) C_UI::mc_this->f_ActivButton(6);
  bedroom::f_OpenClik();
  co_await engine::WaitSeconds{5.0f};
  // The timer's change and a press of `next` must not both count: from here no button reacts.
  bedroom::f_CloseClik();
  if (C_GameMananger::mc_this != nullptr) C_GameMananger::mc_this->f_ChangeLevel();
}

engine::Routine C_MG_Bedroom::IEDiactiv() {
  // When the level is left during the five-second wait, the countdown must not go on to ask for
  // another change.
  StopRoutine(m_doneSleep);
  m_doneSleep = {};
  if (C_UI::mc_this != nullptr) {
    C_UI::mc_this->f_DiactivButton(5);
    C_UI::mc_this->f_DiactivButton(6);
  }
  if (C_PlayerController* controller = C_PlayerController::mc_this) {
    // Waiting here holds the end of this routine back until the win routine has finished.
    co_await controller->StartRoutine(controller->IEWinLevel(), "IEWinLevel");
  }
}

void C_MG_Bedroom::f_Diactiv() {
  // The level can be left while the children are still asleep, so the dreams are ended here as
  // well as in f_DoneSleep.
  for (C_Dreams* dreams : c_dreams) {
    if (dreams != nullptr) dreams->f_DoneGame();
  }
  if (C_SaundController* saund = C_SaundController::mc_this) saund->f_StopPlayers();
  C_Level::f_Diactiv();
}

// Wraps f_NextMove with the slip to `back`. A faultless visit has six drags, three pajamas and
// three blankets, and at 1 in 40 each the chance of at least one slip is 1 - (39/40)^6, about 14%.
// If the button is not shown, the planned move is kept.
std::optional<S_AutoplayMove> C_MG_Bedroom::f_AutoplayMove() {
  std::optional<S_AutoplayMove> move = f_NextMove();
  // Asked every frame while there is nothing to do, and the dreams are tapped many times: only a
  // drag may turn into `back`, so that about one visit in seven is left that way.
  if (move && move->m_dropAt && engine::Random::Range(0, kBack) == 0 && C_UI::mc_this != nullptr) {
    if (C_Button* back = C_UI::mc_this->Button(5); back != nullptr && back->IsShown()) {
      return S_AutoplayMove::Tap(back);
    }
  }
  return move;
}

std::optional<S_AutoplayMove> C_MG_Bedroom::f_NextMove() {
  // An armed lamp outranks everything else; after it come deliveries, then dreams.
  if (IsLampActiv()) return S_AutoplayMove::TapAt(LampPoint());
  // Pajamas on their stands, then blankets at their waiting places: each to its owner, now and
  // then to another child.
  std::vector<C_Touch*> items;
  for (C_Pajamas* pajamas : c_pajamas) {
    if (pajamas != nullptr && pajamas->Object().IsActiveInHierarchy() && pajamas->IsColliderOn() &&
        !pajamas->IsFlying()) {
      items.push_back(pajamas);
    }
  }
  for (C_Blanket* blanket : c_blanket) {
    if (blanket != nullptr && blanket->IsColliderOn() && !blanket->IsMoving()) {
      items.push_back(blanket);
    }
  }
  if (C_Touch* item = C_Autoplay::f_Pick(items)) {
    const auto* pajamas = dynamic_cast<C_Pajamas*>(item);
    const int owner =
        pajamas != nullptr ? pajamas->m_idPajamas : static_cast<C_Blanket*>(item)->m_idBlanket;
    int slot = owner;
    // The offset is 1 or 2, so the slot is never the owner's: owner 2 gives (2 + 1) % 3 = 0 or (2
    // + 2) % 3 = 1.
    if (engine::Random::Range(0, kSlip) == 0) slot = (owner + engine::Random::Range(1, 3)) % 3;
    const engine::Vec2 at = PlayerAt(slot);
    return S_AutoplayMove::Drag(item, {at.x, at.y + 0.3f, 0});
  }
  // A dream is tapped once its picture shows, and not every time: the pictures are the show.
  std::vector<C_Touch*> dreams;
  for (C_Dreams* dream : c_dreams) {
    // Each dream showing a picture passes one time in three per call, so with three showing, about
    // 70% of calls find one to tap.
    if (dream != nullptr && dream->IsColliderOn() && dream->ShownPicture() >= 0 &&
        engine::Random::Range(0, 3) == 0) {
      dreams.push_back(dream);
    }
  }
  if (C_Touch* dream = C_Autoplay::f_Pick(dreams)) return S_AutoplayMove::Tap(dream);
  return std::nullopt;
}

}  // namespace game
