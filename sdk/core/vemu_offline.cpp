/*
 * Answers the SDK's interfaces with one object that has no screens or ads of its own. Awake puts
 * it in five static slots, Start asks for the next scene through the entry, and the destructor
 * empties the slots it still holds. Fades wait in ml_fades, and Update plays the front one on the
 * alpha of a black sprite.
 */
#include "sdk/core/vemu_offline.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/prefs/preferences.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/field_reader.h"
#include "engine/resources/scene_loader.h"
#include "engine/runtime/application.h"

namespace Vemu {
namespace {
constexpr float kFadeSeconds = 0.81f;

// A stored 0 means on and any other value means off, so a missing key, written as 0 here, reads as
// on.
bool ReadSwitch(const char* _key) {
  if (!engine::Preferences::HasKey(_key)) engine::Preferences::SetInt(_key, 0);
  return engine::Preferences::GetInt(_key, 0) == 0;
}
}  // namespace

void VemuOffline::Load(const engine::FieldReader& fields) {
  fields.Component("mh_black", mh_black);
  m_nextScene = fields.Int("nextScene", m_nextScene);
}

void VemuOffline::Awake() {
  // The object must outlive its scene, because Start loads another one while the slots still point
  // here.
  engine::World::Current().DontDestroyOnLoad(Object());
  f_Alpha(0);
  IFader::Set_this(this);
  IRodoZor::Set_this(this);
  IVemuCenter::Set_this(this);
  IVemuCenterExtra::Set_this(this);
  IVemuPreloader::Set_this(this);
}

void VemuOffline::Start() {
  // The callback captures the number and not this object, so it does not depend on the component's
  // lifetime.
  const int next = m_nextScene;
  IVemuPreloader::IsVemu([next] { engine::SceneLoader::RequestLoadScene(next); });
}

VemuOffline::~VemuOffline() {
  // A slot is emptied only while it still points here, so a replacement installed in the meantime
  // keeps its place.
  if (IFader::_this() == this) IFader::Set_this(nullptr);
  if (IRodoZor::_this() == this) IRodoZor::Set_this(nullptr);
  if (IVemuCenter::_this() == this) IVemuCenter::Set_this(nullptr);
  if (IVemuCenterExtra::_this() == this) IVemuCenterExtra::Set_this(nullptr);
  if (IVemuPreloader::_this() == this) IVemuPreloader::Set_this(nullptr);
}

void VemuOffline::OnIsVemu(DL_OnDone _onDone) {
  if (_onDone) _onDone();
}

void VemuOffline::f_Alpha(float _alpha) {
  // Without a sprite the queued fades still take their time and call back; only the drawing is
  // missing.
  if (mh_black != nullptr) mh_black->SetColor({0, 0, 0, _alpha});
}

// Appends, so a fade asked for during another one waits its turn and both callbacks are kept.
void VemuOffline::f_Queue(float _from, float _to, float _seconds, OnFader _done) {
  ml_fades.push_back({_from, _to, _seconds, 0, std::move(_done)});
}

void VemuOffline::StartingTo50(OnFader _onFader50) {
  f_Queue(0, 1, kFadeSeconds, std::move(_onFader50));
}

void VemuOffline::StartingFrom50(OnFader _onFader100) {
  f_Alpha(1);
  f_Queue(1, 0, kFadeSeconds, std::move(_onFader100));
}

void VemuOffline::StartingTo100(OnFader _onFader50, OnFader _onFader100) {
  f_Queue(0, 1, kFadeSeconds, std::move(_onFader50));
  f_Queue(1, 0, kFadeSeconds, std::move(_onFader100));
}

void VemuOffline::BlackToTransparent(OnFader _onFader) {
  const bool black = mh_black != nullptr && mh_black->GetColor().a > 0.5f;
  if (!black) {
    if (_onFader) _onFader();
    return;
  }
  f_Queue(1, 0, kFadeSeconds, std::move(_onFader));
}

void VemuOffline::Update() {
  if (ml_fades.empty()) return;
  Fade& fade = ml_fades.front();
  fade.time += engine::Time::DeltaTime();
  // k is the finished share of the fade, capped at 1: 0.405 s into 0.81 s gives 0.5, so a fade
  // from 1 to 0 shows alpha 0.5. A length of zero finishes in its first frame.
  const float k = fade.seconds > 0 ? std::min(1.0f, fade.time / fade.seconds) : 1.0f;
  f_Alpha(fade.from + (fade.to - fade.from) * k);
  if (k < 1.0f) return;
  // The callback is moved out and the entry erased before the call, because the callback may queue
  // another fade, and growing the vector could invalidate `fade`.
  OnFader done = std::move(fade.done);
  ml_fades.erase(ml_fades.begin());
  if (done) done();
}

void VemuOffline::InterstitialShow(DL_OnBeforeShowing _onInterstitialBeforeShowing,
                                   DL_OnInterstitialClosed _onInterstitialClosed) {
  (void)_onInterstitialBeforeShowing;
  // No ad is ever ready offline: closed at once, without any before-showing call.
  if (_onInterstitialClosed) _onInterstitialClosed(0);
}

bool VemuOffline::GetMusic() const {
  return ReadSwitch(mk_music);
}

bool VemuOffline::GetSound() const {
  return ReadSwitch(mk_sound);
}

void VemuOffline::ShowSetting(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) {
  if (_onBeforeShowing) {
    _onBeforeShowing(true);
    _onBeforeShowing(false);
  }
  if (_onFinish) _onFinish();
}

void VemuOffline::AppQuit() {
  engine::Application::Quit();
}

void VemuOffline::AppQuitTry(DL_OnButtonResponce _onButtonResponce) {
  if (_onButtonResponce) _onButtonResponce(EButtonResponse::_NO);
}

}  // namespace Vemu
