#pragma once
// Plays everything the game sounds, by index into fixed clip tables loaded once from their resource
// paths: the level music, button clicks, one looping and one one-shot effect channel, a voice per
// child slot and the music room's three tracks. Music needs the SDK's music switch and the game's
// own toggle ("Saund" in the stored preferences, 0 = on); effects and voices need the SDK's sound
// switch and the toggle. An index outside its table does nothing but log one line; a clip that
// failed to load plays silence.

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "sdk/seam/i_vemu_audio_controller.h"

namespace engine {
class AudioClip;
class AudioSource;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

enum class E_Buttons : int;

class C_SaundController : public engine::Component, public Vemu::IVemuAudioController {
 public:
  void Load(const engine::FieldReader& fields) override;
  // The registry's read-ahead: the button's sprites and every clip of the tables, read into the
  // clip cache off the main thread so that f_AddSaund (in the scene's first frame) finds them.
  static void ReadAhead(const engine::FieldReader& fields,
                        std::vector<std::shared_ptr<const void>>& keep);
  ~C_SaundController() override;

  void f_Init();
  void f_AddSaund();
  void UpdateChange() override;
  void SetPauseOn() override;
  void SetPauseOff() override;
  void f_SetButtonSprite(bool _activ);
  void f_SetSaund();
  void f_BG(int _id);
  void f_Volume(float _volume);
  void f_OffAllSaund();
  void f_Clik(E_Buttons _enum);
  void f_PlayOtherSaund(int _id);
  void f_PlayOtherSaundLoop(int _id, bool _activ);
  void f_Players(int _idSaund, int _idPlayer);
  void f_StopPlayers(int _idPlayers);
  void f_StopPlayers();
  [[nodiscard]] static bool f_LoopPlayers(int _id);
  void f_StartMusikRoom();
  void f_StopMusikRoom();
  void f_PlayMusicRoom(bool _activ, int _id);

  [[nodiscard]] bool IsMusicGateOpen() const { return m_isMusic && m_saund; }
  [[nodiscard]] bool IsSoundGateOpen() const { return m_isSound && m_saund; }
  [[nodiscard]] bool Saund() const { return m_saund; }
  [[nodiscard]] engine::AudioSource* Bg() const { return ma_bg; }
  [[nodiscard]] engine::AudioSource* OtherLoop() const { return ma_otherLoop; }
  [[nodiscard]] engine::AudioSource* Other() const { return ma_other; }
  [[nodiscard]] engine::AudioSource* PlayerSource(int _slot) const;

  static inline C_SaundController* mc_this = nullptr;
  static inline bool m_isMusic = true;
  static inline bool m_isSound = true;

 private:
  // The clip at _id of _table, or null (one log line) when _id lies outside it.
  [[nodiscard]] static const engine::AudioClip* f_At(
      const std::vector<const engine::AudioClip*>& _table, int _id, std::string_view _name);
  static void f_Clear(engine::AudioSource* _source);

  engine::AudioSource* ma_bg = nullptr;
  std::vector<const engine::AudioClip*> ma_bgClip;
  engine::AudioSource* ma_ui = nullptr;
  std::vector<const engine::AudioClip*> ma_uiClip;
  engine::AudioSource* ma_otherLoop = nullptr;
  std::vector<const engine::AudioClip*> ma_otherLoopClip;
  engine::AudioSource* ma_other = nullptr;
  std::vector<const engine::AudioClip*> ma_otherClip;
  std::vector<engine::AudioSource*> ma_players;
  std::vector<const engine::AudioClip*> ma_playersClip;
  std::vector<engine::AudioSource*> ma_musicRoom;
  std::vector<const engine::AudioClip*> ma_masicRoomClip;
  engine::SpriteRenderer* ms_buttonSaund = nullptr;
  std::shared_ptr<const engine::Sprite> ms_spriteOn;
  std::shared_ptr<const engine::Sprite> ms_spriteOff;
  bool m_saund = true;
};

}  // namespace game
