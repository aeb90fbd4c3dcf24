/*
 * Creates the SDK's screens from a template and keeps them in step with the language and the
 * output's shape. Create queues the loading, Load reads the parts, and Init publishes the shared
 * pointers before it starts the parts, sets the texts and makes the first layout. Later shape
 * changes come through ChangeOrientation or Update and meet in ApplyOrientation, which measures
 * the edges and then calls LayOut if needed. The done callback also runs when the template is
 * absent or unreadable, so a caller must not take it as proof that an instance exists.
 */
#include "sdk/views/vemu_views.h"

#include <algorithm>

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/resources/field_reader.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_loader.h"
#include "engine/text/text_mesh.h"
#include "engine/text/text_renderer.h"
#include "sdk/base/umtd.h"
#include "sdk/views/a_view.h"
#include "sdk/views/fader.h"
#include "sdk/views/languages_button.h"
#include "sdk/views/locales.h"
#include "sdk/views/views_full_screens.h"

namespace Vemu {

namespace {

// Set in Init and cleared in the destructor; it does not own the object, which belongs to the
// world.
VemuViews* g_instance = nullptr;

}  // namespace

VemuViews* VemuViews::Instance() {
  return g_instance;
}

void VemuViews::Create(DL_OnDone _onDone) {
  if (g_instance != nullptr) {
    if (_onDone) _onDone();
    return;
  }
  UMTD::Enqueue([onDone = std::move(_onDone)]() mutable {
    // Checked again because several Create calls can be queued before the first one runs; the
    // later ones then only report done.
    if (g_instance != nullptr) {
      if (onDone) onDone();
      return;
    }
    // Without the screens the SDK still reports ready, so that the game goes on (without the
    // SDK's screens and fader) instead of waiting behind a black screen.
    if (!engine::Resources::Find(kTemplatePath, {".json"})) {
      engine::Log::Error("sdk", "views: no template %s; going on without the SDK's screens",
                         kTemplatePath);
      if (onDone) onDone();
      return;
    }
    engine::GameObject* object = engine::SceneLoader::Instantiate(kTemplatePath);
    auto* views = object != nullptr ? object->GetComponent<VemuViews>() : nullptr;
    if (views == nullptr) {
      engine::Log::Error("sdk",
                         "views: template %s is unreadable; going on without the SDK's screens",
                         kTemplatePath);
      // The template may have produced an object without this component; it is destroyed so that
      // it does not stay in the world.
      if (object != nullptr) object->GetWorld().Destroy(*object);
      if (onDone) onDone();
      return;
    }
    // ComputeEdges measures the left edge relative to this position.
    object->GetTransform().SetPosition({20.0f, 20.0f, -20.0f});
    views->Init(std::move(onDone));
  });
}

void VemuViews::Load(const engine::FieldReader& _fields) {
  mc_viewResources.Load(_fields.Record("mc_viewResources"));
  _fields.Component("mc_fader", mc_fader);
  _fields.Component("mc_ViewBannerFon", mc_ViewBannerFon);
  _fields.Component("mc_ViewBanner", mc_ViewBanner);
  _fields.Component("mc_viewsFullScreens", mc_viewsFullScreens);
  _fields.Component("mc_ViewGameTop", mc_ViewGameTop);
  _fields.Component("mc_camera", mc_camera);
  mac_buttonClick = engine::ReadCurve(_fields, "mac_buttonClick");
  mac_movingChange = engine::ReadCurve(_fields, "mac_movingChange");
  mac_lerpScroll = engine::ReadCurve(_fields, "mac_lerpScroll");
}

VemuViews::~VemuViews() {
  // Each shared pointer is cleared only if it still points here, so destroying an old instance
  // does not unhook a newer one.
  if (g_instance == this) g_instance = nullptr;
  if (IVemuViews::_this() == this) IVemuViews::Set_this(nullptr);
  if (ViewResources::_this() == &mc_viewResources) ViewResources::Set_this(nullptr);
  me_screenOrientation = kNotLaidOut;
}

void VemuViews::Init(DL_OnDone _onDone) {
  // Repeated calls skip the setup but still run their callback.
  if (!m_isInit) {
    m_isInit = true;
    // The pointers are published before the parts' Init calls, so a part that looks them up while
    // starting finds them.
    g_instance = this;
    IVemuViews::Set_this(this);
    if (Object().Parent() == nullptr) Object().GetWorld().DontDestroyOnLoad(Object());
    Locales::Create();
    mc_viewResources.Init();
    if (mc_fader != nullptr) mc_fader->Init();
    for (AView* view : {mc_ViewBannerFon, mc_ViewBanner}) {
      if (view != nullptr) view->Init();
    }
    if (mc_viewsFullScreens != nullptr) mc_viewsFullScreens->Init();
    if (mc_ViewGameTop != nullptr) mc_ViewGameTop->Init();
    // The texts are set before the layout, so that labels are fitted with their real words.
    SetLanguage();
    ApplyOrientation(CurrentOrientation(), false);
  }
  if (_onDone) _onDone();
}

// Gives only 1 for portrait or 3 for landscape; 2 and 4 can come in through ChangeOrientation.
int VemuViews::CurrentOrientation() {
  return engine::Screen::Orientation() == engine::ScreenOrientation::Portrait ? 1 : 3;
}

void VemuViews::SetLanguage() {
  // Chinese, Japanese and Korean share characters that each draws its own way: every text of
  // the screens takes the active language's hint, but the language buttons, whose names are
  // each in their own language.
  if (const ILocales* locales = ILocales::_this()) {
    const std::string hint = Locales::GetTextLanguage(locales->GetLanguage());
    std::vector<engine::TextRenderer*> texts;
    Object().GetComponentsInChildren(texts, true);
    for (engine::TextRenderer* text : texts) {
      // Only the direct parent is looked at, so a name nested deeper in a language button would
      // still take the hint.
      const engine::GameObject* parent = text->Object().Parent();
      if (parent != nullptr && parent->GetComponent<LanguagesButton>() != nullptr) continue;
      text->SetLanguage(hint);
    }
  }
  for (AView* view : {mc_ViewBannerFon, mc_ViewBanner}) {
    if (view != nullptr) view->SetLanguage();
  }
  if (mc_viewsFullScreens != nullptr) mc_viewsFullScreens->SetLanguage();
  if (mc_ViewGameTop != nullptr) mc_ViewGameTop->SetLanguage();
}

void VemuViews::ChangeOrientation(int _screenOrientation) {
  UMTD::Enqueue([this, _screenOrientation] {
    // The object may be destroyed before the queued call runs. Comparing the pointers does not
    // touch it, and the destructor has cleared g_instance by then.
    if (g_instance == this) ApplyOrientation(_screenOrientation, false);
  });
}

void VemuViews::Update() {
  // The desktop window can change shape at any time; the screens follow it.
  const int width = engine::Camera::OutputWidth();
  const int height = engine::Camera::OutputHeight();
  if (width == m_outputWidth && height == m_outputHeight) return;
  // Forced, because a resize can keep the orientation: 1920x1080 to 1280x1080 stays landscape but
  // needs new edges. ComputeEdges stores the new size, so the next frame returns early.
  ApplyOrientation(CurrentOrientation(), true);
}

void VemuViews::ComputeEdges() {
  m_outputWidth = engine::Camera::OutputWidth();
  m_outputHeight = engine::Camera::OutputHeight();
  if (mc_camera != nullptr) {
    const engine::Vec3 corner =
        mc_camera->ScreenToWorld(engine::Vec3(0.0f, static_cast<float>(m_outputHeight), 10.0f));
    m_xLeft = corner.x - GetTransform().Position().x;
  } else {
    // Half the width of a view 2 units high equals its aspect: at 1.78 the left edge is -1.78 and
    // the full width 3.56.
    m_xLeft = -engine::Camera::Aspect();
  }
  m_screenFullSize = {m_xLeft * -2.0f, 2.0f};
}

void VemuViews::ApplyOrientation(int _screenOrientation, bool _force) {
  const bool portrait = _screenOrientation == 1 || _screenOrientation == 2;
  const bool landscape = _screenOrientation == 3 || _screenOrientation == 4;
  // Other values leave the edges and the recorded orientation untouched.
  if (!portrait && !landscape) return;
  ComputeEdges();
  const bool wasPortrait = me_screenOrientation == 1 || me_screenOrientation == 2;
  const bool wasLandscape = me_screenOrientation == 3 || me_screenOrientation == 4;
  // Going from 1 to 2 is no change, but 1 to 3 is. A recorded value outside 1 to 4 counts as
  // neither, so the first valid orientation leads to a layout.
  const bool changed = portrait ? !wasPortrait : !wasLandscape;
  me_screenOrientation = _screenOrientation;
  if (changed || _force) LayOut(portrait);
}

void VemuViews::LayOut(bool _isPortrait) {
  if (_isPortrait) {
    // The resources switch first, so a view that reads them during its layout gets the new
    // orientation's values.
    mc_viewResources.SetPortrait();
  } else {
    mc_viewResources.SetLandscape();
  }
  // Relies on ComputeEdges having run, as ApplyOrientation makes sure.
  if (mc_fader != nullptr) mc_fader->SetOrientation(m_screenFullSize.x, m_screenFullSize.y);
  const auto layOut = [_isPortrait](IAView* _view) {
    if (_view == nullptr) return;
    if (_isPortrait) {
      _view->SetPortrait();
    } else {
      _view->SetLandscape();
    }
  };
  layOut(mc_ViewBannerFon);
  layOut(mc_ViewBanner);
  if (mc_viewsFullScreens != nullptr) {
    if (_isPortrait) {
      mc_viewsFullScreens->SetPortrait();
    } else {
      mc_viewsFullScreens->SetLandscape();
    }
  }
  layOut(mc_ViewGameTop);
}

// Not divided by the mesh's scale, unlike TextFit::LocalWidth.
float VemuViews::GetWidthTextMesh(const engine::TextMesh& _textMesh) const {
  return _textMesh.Width();
}

// Finds the widest single word, split at blanks and line breaks: "a bb\nccc" measures "a", "bb"
// and "ccc" separately. An empty text gives 0.
float VemuViews::GetWidthTextMeshWithSpace(const engine::TextMesh& _textMesh) const {
  const std::string& text = _textMesh.Text();
  float widest = 0.0f;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find_first_of(" \n", start);
    if (end == std::string::npos) end = text.size();
    // Blanks in a row leave empty pieces, which are skipped.
    if (end > start) {
      widest = std::max(widest,
                        _textMesh.MeasureWidth(std::string_view(text).substr(start, end - start)));
    }
    // After the last word end is the text's size, so start passes it and the loop ends.
    start = end + 1;
  }
  return widest;
}

}  // namespace Vemu
