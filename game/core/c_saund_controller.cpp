/*
 * Plays the game's audio through a fixed set of sources: one each for background, clicks,
 * one-shots and loops, and one per slot for the children's voices and the music room. Callers name
 * a sound by its position in a path table, and f_Init loads those tables into clip tables with the
 * same positions. Play requests first pass a music or sound gate, while silencing works whatever
 * the switches say. The player's own on/off choice is kept in the preferences, and the SDK's music
 * and sound switches are copied in by UpdateChange.
 */
#include "game/core/c_saund_controller.h"

#include <algorithm>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/prefs/preferences.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/resources/field_reader.h"
#include "engine/resources/scene_loader.h"
#include "game/core/c_ui.h"
#include "game/core/e_buttons.h"
#include "sdk/seam/i_vemu_center.h"

namespace game {
namespace {
// The stored value is inverted: 1 means the sound is off, anything else that it is on.
constexpr std::string_view kSaundKey = "Saund";

// The position is the id given to f_BG, so the order matters; f_StartMusikRoom also draws from
// positions 3 to 8.
const std::vector<std::string>& BgPaths() {
  static const std::vector<std::string> paths = {
      "Saund/BG/0_Start",        "Saund/BG/1_GameRoom", "Saund/BG/2_Garden",
      "Saund/BG/3_Kitchen",      "Saund/BG/4_Bedroom",  "Saund/BG/5_Playground",
      "Saund/BG/6_SwimmingPool", "Saund/BG/7_Music",    "Saund/BG/8_Final"};
  return paths;
}

// Positions are chosen by ClickClip, so reordering this list means changing the numbers there.
const std::vector<std::string>& UiPaths() {
  static const std::vector<std::string> paths = {
      "Saund/UI/ButtonNextReturn", "Saund/UI/ButtonOff",     "Saund/UI/ButtonOn",
      "Saund/UI/ButtonPlay",       "Saund/UI/ButtonQuit",    "Saund/UI/ButtonRandom",
      "Saund/UI/ButtonRate",       "Saund/UI/ButtonRestart", "Saund/UI/ButtonSite",
      "Saund/UI/ChoiseGame",       "Saund/UI/ChoisePlayer"};
  return paths;
}

// The ids of f_PlayOtherSaundLoop are positions here, from 0 to 12: 3 is Draw and 12 is Start/Bus.
// A path inserted in the middle would shift the ids after it, so new ones belong at the end.
const std::vector<std::string>& LoopPaths() {
  static const std::vector<std::string> paths = {"Saund/Start/Kindergarden",
                                                 "Saund/GoToKindergarden/BussOn",
                                                 "Saund/GoToKindergarden/BussOff",
                                                 "Saund/GameRoom/Draw",
                                                 "Saund/GameRoom/Car",
                                                 "Saund/GameRoom/Robot",
                                                 "Saund/GameRoom/Airplane",
                                                 "Saund/GameRoom/Bubble",
                                                 "Saund/GameRoom/JumpRope",
                                                 "Saund/SwimmingPool/CountSwim",
                                                 "Saund/SwimmingPool/Swim",
                                                 "Saund/Garden/Water",
                                                 "Saund/Start/Bus"};
  return paths;
}

// The ids of f_PlayOtherSaund, from 0 to 19. The progress bar, for one, asks for 9, which is
// StarProgress. Garden/Water stands both here and in the loop table, under separate ids, because
// the two tables play through different sources.
const std::vector<std::string>& OtherPaths() {
  static const std::vector<std::string> paths = {"Saund/Choise/MuveButtonPlayer",
                                                 "Saund/Choise/ScaleButtonPlayer",
                                                 "Saund/Other/Help",
                                                 "Saund/Other/Particle",
                                                 "Saund/Other/ParticleLitle",
                                                 "Saund/Bedroom/AlarmClock",
                                                 "Saund/Bedroom/LightOff",
                                                 "Saund/Bedroom/Blanket",
                                                 "Saund/Bedroom/BlanketDone",
                                                 "Saund/Other/StarProgress",
                                                 "Saund/ClassRoom/Choise",
                                                 "Saund/SwimmingPool/ClikLifebouys",
                                                 "Saund/SwimmingPool/Start",
                                                 "Saund/SwimmingPool/WinSwim",
                                                 "Saund/Kitchen/EatScale",
                                                 "Saund/Garden/Digging",
                                                 "Saund/Garden/Apple",
                                                 "Saund/Garden/Water",
                                                 "Saund/Players/Eat_0",
                                                 "Saund/Garden/Fence"};
  return paths;
}

// Builds the voice ids by order of insertion: 0 to 7 are the files 1 to 8, 8 is MuvePlayers, 9 to
// 11 Froze, 12 to 14 Yawning, 15 Sleep, 16 to 23 the rest of the named list, 24 to 26 Eat and 27
// to 29 Drink. f_LoopPlayers relies on these numbers, so a change of order here must be carried
// over there.
std::vector<std::string> PlayerPaths() {
  std::vector<std::string> paths;
  for (int i = 1; i <= 8; ++i) paths.push_back("Saund/Players/" + std::to_string(i));
  paths.push_back("Saund/Players/MuvePlayers");
  for (int i = 0; i < 3; ++i) paths.push_back("Saund/Players/Froze_" + std::to_string(i));
  for (int i = 0; i < 3; ++i) paths.push_back("Saund/Players/Yawning_" + std::to_string(i));
  for (const char* p :
       {"Saund/Players/Sleep", "Saund/Playgraund/BallPool", "Saund/Playgraund/JumpingTrampoline",
        "Saund/Playgraund/PulledDownHill", "Saund/Playgraund/RideSwing",
        "Saund/Playgraund/RidingCar", "Saund/ClassRoom/Chancellery", "Saund/ClassRoom/Scores",
        "Saund/SwimmingPool/GoWater"}) {
    paths.emplace_back(p);
  }
  for (int i = 0; i < 3; ++i) paths.push_back("Saund/Players/Eat_" + std::to_string(i));
  for (int i = 0; i < 3; ++i) paths.push_back("Saund/Players/Drink_" + std::to_string(i));
  return paths;
}

// Three variants for each instrument, laid out as instrument * 3 + variant: Guitar is instrument
// 1, so its variant 2 sits at 5. f_StartMusikRoom computes the same index.
std::vector<std::string> MusicRoomPaths() {
  std::vector<std::string> paths;
  for (const char* name : {"Drum", "Guitar", "Synthesizer"}) {
    for (int k = 0; k < 3; ++k)
      paths.push_back(std::string("Saund/Music/") + name + "_" + std::to_string(k));
  }
  return paths;
}

// Every table's paths, in the order f_AddSaund loads them.
const std::vector<std::vector<std::string>>& AllTables() {
  // Built once, on the first call, and shared by ReadAhead and f_AddSaund, so what is read ahead
  // is exactly what is loaded later.
  static const std::vector<std::vector<std::string>> tables = {
      BgPaths(), UiPaths(), LoopPaths(), OtherPaths(), PlayerPaths(), MusicRoomPaths()};
  return tables;
}

// Adds one entry per path whatever the load returns, so a clip's position always equals its path's
// position.
std::vector<const engine::AudioClip*> LoadTable(const std::vector<std::string>& _paths) {
  std::vector<const engine::AudioClip*> table;
  table.reserve(_paths.size());
  for (const std::string& path : _paths) table.push_back(engine::AudioClip::Load(path));
  return table;
}

// Maps a button to its position in UiPaths. Quit and swim share clip 4, and buttons without a case
// of their own, such as back and next, get the ButtonNextReturn clip at 0.
int ClickClip(E_Buttons _enum) {
  switch (_enum) {
    case E_Buttons::quit:
      return 4;
    case E_Buttons::rate:
      return 6;
    case E_Buttons::vemu:
      return 8;
    case E_Buttons::play:
      return 3;
    case E_Buttons::swim:
      return 4;
    case E_Buttons::on:
      return 2;
    case E_Buttons::off:
      return 1;
    default:
      return 0;
  }
}
}  // namespace

void C_SaundController::Load(const engine::FieldReader& fields) {
  fields.Component("ma_bg", ma_bg);
  fields.Component("ma_ui", ma_ui);
  fields.Component("ma_otherLoop", ma_otherLoop);
  fields.Component("ma_other", ma_other);
  fields.Components("ma_players", ma_players);
  fields.Components("ma_musicRoom", ma_musicRoom);
  fields.Component("ms_buttonSaund", ms_buttonSaund);
  // Both sprites are optional: without the field the pointer stays as it was, and the places that
  // use it check it first.
  if (fields.Has("ms_spriteOn")) ms_spriteOn = engine::Sprites::Load(fields.String("ms_spriteOn"));
  if (fields.Has("ms_spriteOff"))
    ms_spriteOff = engine::Sprites::Load(fields.String("ms_spriteOff"));
}

// Reads the two button sprites and every clip of every table before they are needed.
void C_SaundController::ReadAhead(const engine::FieldReader& fields,
                                  std::vector<std::shared_ptr<const void>>& keep) {
  static const auto sprites = engine::Sprites::ReadAheadOf({"ms_spriteOn", "ms_spriteOff"});
  sprites(fields, keep);
  for (const std::vector<std::string>& table : AllTables()) {
    for (const std::string& path : table) {
      // Asked before each clip rather than once per table, so a request to stop waits for one clip
      // at most.
      if (engine::SceneLoader::ReadAheadStopping()) return;
      (void)engine::AudioClip::ReadAhead(path);
    }
  }
}

C_SaundController::~C_SaundController() {
  if (mc_this == this) mc_this = nullptr;
}

// Gives null for a slot outside the list, so callers can test the pointer instead of the range.
engine::AudioSource* C_SaundController::PlayerSource(int _slot) const {
  if (_slot < 0 || _slot >= static_cast<int>(ma_players.size())) return nullptr;
  return ma_players[static_cast<std::size_t>(_slot)];
}

// The one bounds check for all clip tables. An id outside the table is logged with the table's
// name and gives null; an id inside may still give null if that entry is null, so callers test the
// result. The name is printed with an explicit length because a string_view need not end in a
// zero.
const engine::AudioClip* C_SaundController::f_At(
    const std::vector<const engine::AudioClip*>& _table, int _id, std::string_view _name) {
  if (_id < 0 || _id >= static_cast<int>(_table.size())) {
    engine::Log::Warning("game", "C_SaundController: %.*s index %d outside 0..%d",
                         static_cast<int>(_name.size()), _name.data(), _id,
                         static_cast<int>(_table.size()) - 1);
    return nullptr;
  }
  return _table[static_cast<std::size_t>(_id)];
}

// Silences a source by taking its clip away, so a later Play on it has to be preceded by a new
// SetClip.
void C_SaundController::f_Clear(engine::AudioSource* _source) {
  if (_source != nullptr) _source->SetClip(nullptr);
}

void C_SaundController::f_Init() {
  if (mc_this == nullptr) mc_this = this;
  // Comes first because f_SetButtonSprite below reads m_isMusic, which is set here.
  UpdateChange();
  // A first run stores 0, which means the sound starts switched on.
  if (!engine::Preferences::HasKey(kSaundKey)) engine::Preferences::SetInt(kSaundKey, 0);
  m_saund = engine::Preferences::GetInt(kSaundKey, 0) != 1;
  f_SetButtonSprite(m_saund);
  f_AddSaund();
}

// The numbers are positions in AllTables, so the two lists must be kept in the same order.
void C_SaundController::f_AddSaund() {
  const auto& tables = AllTables();
  ma_bgClip = LoadTable(tables[0]);
  ma_uiClip = LoadTable(tables[1]);
  ma_otherLoopClip = LoadTable(tables[2]);
  ma_otherClip = LoadTable(tables[3]);
  ma_playersClip = LoadTable(tables[4]);
  ma_masicRoomClip = LoadTable(tables[5]);
}

// Without an SDK centre both switches keep the values they had.
void C_SaundController::UpdateChange() {
  if (const Vemu::IVemuCenter* center = Vemu::IVemuCenter::_this()) {
    m_isMusic = center->GetMusic();
    m_isSound = center->GetSound();
  }
}

// Pauses rather than stops, so SetPauseOff can carry on from the same place in the track.
void C_SaundController::SetPauseOn() {
  if (ma_bg != nullptr) ma_bg->Pause();
}

void C_SaundController::SetPauseOff() {
  // The game's own toggle counts as much as the SDK's switch.
  if (!IsMusicGateOpen() || ma_bg == nullptr) return;
  // A source that never got a clip falls back to the first background track.
  if (ma_bg->Clip() == nullptr && !ma_bgClip.empty()) ma_bg->SetClip(ma_bgClip[0]);
  // A paused track continues, a stopped one starts, and one already playing is left alone rather
  // than restarted.
  if (ma_bg->IsPaused()) {
    ma_bg->UnPause();
  } else if (!ma_bg->IsPlaying()) {
    ma_bg->Play();
  }
}

// Sets the music together with the icon: on resumes or starts the background, off pauses it. With
// the SDK's music switch off neither is touched.
void C_SaundController::f_SetButtonSprite(bool _activ) {
  if (!m_isMusic || ms_buttonSaund == nullptr) return;
  if (_activ) {
    if (ma_bg != nullptr && !ma_bg->IsPlaying()) {
      if (ma_bg->IsPaused()) {
        ma_bg->UnPause();
      } else {
        ma_bg->Play();
      }
    }
    if (ms_spriteOn) ms_buttonSaund->SetSprite(ms_spriteOn);
  } else {
    if (ma_bg != nullptr) ma_bg->Pause();
    if (ms_spriteOff) ms_buttonSaund->SetSprite(ms_spriteOff);
  }
}

// Flips the player's choice, stores it and applies it at once.
void C_SaundController::f_SetSaund() {
  if (ms_buttonSaund != nullptr) {
    if (m_saund) {
      engine::Preferences::SetInt(kSaundKey, 1);
      m_saund = false;
      // Set here as well because f_SetButtonSprite returns early when the SDK's music switch is
      // off, and the icon must still show the new choice.
      if (ms_spriteOff) ms_buttonSaund->SetSprite(ms_spriteOff);
      f_SetButtonSprite(false);
      // The background is only paused by the call above; this silences the effects and the voices,
      // which do not pass through it.
      f_OffAllSaund();
    } else {
      engine::Preferences::SetInt(kSaundKey, 0);
      m_saund = true;
      f_SetButtonSprite(true);
    }
  }
  // The button's press closed the click gate, so it is reopened here whether or not anything was
  // toggled.
  if (C_UI::mc_this != nullptr) C_UI::mc_this->f_OpenClik();
}

void C_SaundController::f_BG(int _id) {
  if (!IsMusicGateOpen()) return;
  // A new background track marks a new scene, so leftover effects and voices end with the old one.
  f_OffAllSaund();
  if (ma_bg == nullptr) return;
  const engine::AudioClip* clip = f_At(ma_bgClip, _id, "background");
  // An id outside the table leaves the current track as it is. A null entry inside the table goes
  // on and replaces the clip, so the former track does not play on under the wrong level.
  if (clip == nullptr && (_id < 0 || _id >= static_cast<int>(ma_bgClip.size()))) return;
  ma_bg->SetClip(clip);
  ma_bg->Play();
}

// Takes the fader's darkness, not a loudness: 0.25 dark gives a volume of 0.75. The clamp is
// needed because the fader's step can run slightly past 1 or below 0 on its last frame.
void C_SaundController::f_Volume(float _volume) {
  if (!m_saund || ma_bg == nullptr) return;
  ma_bg->SetVolume(std::clamp(1.0f - _volume, 0.0f, 1.0f));
}

// Leaves the background and the music room tracks alone; those have their own ways to stop.
void C_SaundController::f_OffAllSaund() {
  f_Clear(ma_other);
  f_Clear(ma_otherLoop);
  for (engine::AudioSource* source : ma_players) f_Clear(source);
  f_Clear(ma_ui);
}

void C_SaundController::f_Clik(E_Buttons _enum) {
  // A click that comes while another is still sounding is dropped, not queued.
  if (!IsSoundGateOpen() || ma_ui == nullptr || ma_ui->IsPlaying()) return;
  ma_ui->SetClip(f_At(ma_uiClip, ClickClip(_enum), "click"));
  ma_ui->Play();
}

// One-shots share one source and do not interrupt each other: a request made while one is playing
// is lost, so a caller cannot count on its sound being heard.
void C_SaundController::f_PlayOtherSaund(int _id) {
  if (!IsSoundGateOpen() || ma_other == nullptr || ma_other->IsPlaying()) return;
  const engine::AudioClip* clip = f_At(ma_otherClip, _id, "one-shot");
  if (clip == nullptr) return;
  ma_other->SetClip(clip);
  ma_other->Play();
}

// There is a single loop source, so starting a loop replaces the running one. Switching off
// ignores the id: a call with 3 and false also ends loop 5.
void C_SaundController::f_PlayOtherSaundLoop(int _id, bool _activ) {
  if (ma_otherLoop == nullptr) return;
  if (!_activ) {
    // Silencing is allowed whatever the switches: a loop must never outlive its show.
    f_Clear(ma_otherLoop);
    return;
  }
  if (!IsSoundGateOpen()) return;
  const engine::AudioClip* clip = f_At(ma_otherLoopClip, _id, "loop");
  if (clip == nullptr) return;
  ma_otherLoop->SetClip(clip);
  ma_otherLoop->Play();
}

void C_SaundController::f_Players(int _idSaund, int _idPlayer) {
  if (!IsSoundGateOpen() || ma_players.empty()) return;
  // A slot outside the list, such as -1, means any child: with three sources, one of slots 0 to 2
  // is drawn, since the upper bound is exclusive.
  if (_idPlayer < 0 || _idPlayer >= static_cast<int>(ma_players.size())) {
    _idPlayer = engine::Random::Range(0, static_cast<int>(ma_players.size()));
  }
  engine::AudioSource* source = ma_players[static_cast<std::size_t>(_idPlayer)];
  const engine::AudioClip* clip = f_At(ma_playersClip, _idSaund, "voice");
  if (source == nullptr || clip == nullptr) return;
  // Unlike the one-shots, a new voice cuts off the one its slot is playing.
  source->Stop();
  source->SetClip(clip);
  // Set on every play because the source is reused: after the looping Sleep, voice 0 must play
  // only once.
  source->SetLoop(f_LoopPlayers(_idSaund));
  source->Play();
}

void C_SaundController::f_StopPlayers(int _idPlayers) {
  if (engine::AudioSource* source = PlayerSource(_idPlayers)) f_Clear(source);
}

void C_SaundController::f_StopPlayers() {
  for (engine::AudioSource* source : ma_players) f_Clear(source);
}

// Positions in PlayerPaths: 8 is MuvePlayers, 9 to 11 are the Froze clips and 15 is Sleep. These
// go on until f_StopPlayers, f_OffAllSaund or another voice in the same slot ends them.
bool C_SaundController::f_LoopPlayers(int _id) {
  return _id == 8 || _id == 9 || _id == 10 || _id == 11 || _id == 15;
}

// Prepares the instrument tracks silently; f_PlayMusicRoom starts them and makes them heard.
void C_SaundController::f_StartMusikRoom() {
  if (!m_saund) return;
  f_BG(engine::Random::Range(3, 9));
  // One variant is drawn for all instruments so that their tracks belong together: 1 gives
  // positions 1, 4 and 7, that is Drum_1, Guitar_1 and Synthesizer_1.
  const int k = engine::Random::Range(0, 3);
  for (int i = 0; i < static_cast<int>(ma_musicRoom.size()) && i < 3; ++i) {
    engine::AudioSource* source = ma_musicRoom[static_cast<std::size_t>(i)];
    if (source == nullptr) continue;
    source->SetClip(f_At(ma_masicRoomClip, i * 3 + k, "music room"));
    source->SetVolume(0);
    source->Stop();
  }
}

void C_SaundController::f_StopMusikRoom() {
  for (engine::AudioSource* source : ma_musicRoom) f_Clear(source);
}

// Starts every idle track in the same call and then changes only the volume of the one asked for.
// The instruments thus run side by side, and one switched on later joins at the current place in
// the music instead of at its beginning. Switching off mutes the track but lets it run.
void C_SaundController::f_PlayMusicRoom(bool _activ, int _id) {
  if (!IsMusicGateOpen()) return;
  for (engine::AudioSource* source : ma_musicRoom) {
    if (source != nullptr && !source->IsPlaying()) source->Play();
  }
  if (_id < 0 || _id >= static_cast<int>(ma_musicRoom.size())) {
    engine::Log::Warning("game", "C_SaundController: music room track %d outside 0..%d", _id,
                         static_cast<int>(ma_musicRoom.size()) - 1);
    return;
  }
  if (engine::AudioSource* source = ma_musicRoom[static_cast<std::size_t>(_id)]) {
    source->SetVolume(_activ ? 1.0f : 0.0f);
  }
}

}  // namespace game
