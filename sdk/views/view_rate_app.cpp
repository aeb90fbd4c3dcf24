/*
 * Asks for a star rating and turns it into a single response for the caller and the server. Show
 * resets the stars and lays the panel out in the current language; OnClick either finishes at once
 * on cancel or records the star and starts IEChosen, which may pass through the parental gate
 * before Finish. m_starsChosen doubles as a lock: from the press of a star until Finish it is
 * above zero and further clicks are dropped. Finish hides the panel, releases the full-screen
 * views and only then reports.
 */
#include "sdk/views/view_rate_app.h"

#include <any>
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/field_reader.h"
#include "engine/text/text_mesh.h"
#include "sdk/net/net_request.h"
#include "sdk/net/t_rate.h"
#include "sdk/views/a_button.h"
#include "sdk/views/i_locales.h"
#include "sdk/views/i_vemu_center_views.h"
#include "sdk/views/i_view_parent_control.h"
#include "sdk/views/i_views_full_screens.h"
#include "sdk/views/locales.h"
#include "sdk/views/view_resources.h"

namespace Vemu {

namespace {

// Seconds the lit stars stay in view before the choice is acted on.
constexpr float kChosenLook = 0.5f;
// Lit and unlit stars share one picture and differ only in this colour.
const engine::Color kStarOn = engine::Color::FromHex("#FFD23F");
const engine::Color kStarOff = engine::Color::FromHex("#7D8A9C");

}  // namespace

// The two numbers are the font sizes for portrait and landscape, which LayOut multiplies by 500:
// 0.08 becomes 40 and 0.22 becomes 110. Cases 16 and 22 use smaller ones for their titles. The
// text points to a string literal, so the result can be kept freely.
ViewRateApp::Title ViewRateApp::GetTitleSize(int _languageID) {
  switch (_languageID) {
    case 0:
      return {"Beoordeel nou!", 0.08f, 0.22f};
    case 1:
      return {"قيم الآن", 0.08f, 0.22f};
    case 7:
      return {"Hodnotit teď!", 0.08f, 0.22f};
    case 14:
      return {"Évaluer maintenant!", 0.08f, 0.22f};
    case 15:
      return {"Jetzt bewerten!", 0.08f, 0.22f};
    case 16:
      return {"Βαθμολογήστε Τώρα!", 0.075f, 0.2f};
    case 17:
      return {"דרגו עכשיו!", 0.08f, 0.22f};
    case 20:
      return {"Nilai sekarang!", 0.08f, 0.22f};
    case 21:
      return {"Vota adesso!", 0.08f, 0.22f};
    case 22:
      return {"今すぐ評価してください!", 0.07f, 0.18f};
    case 23:
      return {"지금 평가!", 0.08f, 0.22f};
    case 26:
      return {"Vurder nå!", 0.08f, 0.22f};
    case 27:
      return {"Oceń teraz!", 0.08f, 0.22f};
    case 28:
      return {"Avalie agora!", 0.08f, 0.22f};
    case 30:
      return {"Оценить сейчас!", 0.08f, 0.22f};
    case 34:
      return {"Califica ahora!", 0.08f, 0.22f};
    case 36:
      return {"อัตราในขณะนี้!", 0.08f, 0.22f};
    case 37:
      return {"Şimdi oyla!", 0.08f, 0.22f};
    case 38:
      return {"Оцінити зараз!", 0.08f, 0.22f};
    case 40:
      return {"现在就评价吧!", 0.08f, 0.22f};
    case 41:
      return {"現在就評價吧", 0.08f, 0.22f};
    default:
      return {"Rate now!", 0.08f, 0.22f};
  }
}

void ViewRateApp::Load(const engine::FieldReader& _fields) {
  AView::Load(_fields);
  _fields.Component("mh_spRenBG", mh_spRenBG);
  _fields.Component("mh_spRenTitle", mh_spRenTitle);
  _fields.Component("mh_textTitle", mh_textTitle);
  _fields.Object("mh_transObjStars", mh_transObjStars);
  _fields.Components("mhl_spRenStars", mhl_spRenStars);
  _fields.Component("mc_butCancel", mc_butCancel);
}

ViewRateApp::~ViewRateApp() {
  if (IViewRateApp::_this() == this) IViewRateApp::Set_this(nullptr);
}

void ViewRateApp::Init() {
  if (m_isInit) return;
  m_isInit = true;
  IViewRateApp::Set_this(this);
  Hide();
}

void ViewRateApp::Show(DL_OnButtonResponce _onButtonResponce) {
  // A caller still waiting is answered before its callback is replaced, or it would never hear
  // back.
  if (DL_OnButtonResponce previous = std::move(mDL_onButtonResponce_RateApp)) {
    previous(EButtonResponse::_ESC);
  }
  mDL_onButtonResponce_RateApp = std::move(_onButtonResponce);
  // Without locales the last known language stays in use.
  if (const ILocales* locales = ILocales::_this()) m_systemLanguage = locales->GetLanguage();
  m_starsChosen = 0;
  LightStars(0);
  if (IViewsFullScreens* screens = IViewsFullScreens::_this())
    screens->Activated(true, kBackdropAlpha);
  AView::Show();
  // SetLanguage does nothing here, so this layout is what brings the title up to date with the
  // language just read.
  LayOut(m_isPortrait);
}

void ViewRateApp::OnClick(AButton& _button) {
  if (m_starsChosen > 0) return;  // the answer is on its way
  if (_button.eButton() == EButton::_CANCEL) {
    Finish(EButtonResponse::_ESC);
    return;
  }
  for (std::size_t i = 0; i < mhl_spRenStars.size(); ++i) {
    // A star's button and its sprite sit on the same object, so comparing objects finds the star's
    // index; index 3 means four stars.
    if (mhl_spRenStars[i] != nullptr && &mhl_spRenStars[i]->Object() == &_button.Object()) {
      m_starsChosen = static_cast<int>(i) + 1;
      LightStars(m_starsChosen);
      StartRoutine(IEChosen(m_starsChosen), "IEChosen");
      return;
    }
  }
}

engine::Routine ViewRateApp::IEChosen(int _stars) {
  co_await engine::WaitSeconds{kChosenLook};
  // A minimum of zero or less counts as not set, and the default of 4 applies: then 4 stars lead
  // on to the gate and 3 end in _NO.
  const int least =
      TRate::_MIN_COUNT_STAR_FOR_SHOW > 0 ? TRate::_MIN_COUNT_STAR_FOR_SHOW : kMinStarsDefault;
  if (_stars >= least) {
    // The store is a link out of the program: only past the parental gate.
    IViewParentControl* gate = IViewParentControl::_this();
    // With no gate the rating is still reported as _YES, but the store is not opened.
    if (gate == nullptr) {
      Finish(EButtonResponse::_YES);
      co_return;
    }
    // The panel stays up with its clicks locked until the gate answers. The lambda holds this, so
    // the view has to exist until then.
    gate->Show([this](EButtonResponse _gate) {
      if (_gate == EButtonResponse::_YES) {
        if (IVemuCenterViews* center = IVemuCenterViews::_this()) (void)center->RateAppGotoMarket();
      }
      // The response describes the rating, not the gate: _YES is reported even if the gate was
      // closed or failed.
      Finish(EButtonResponse::_YES);
    });
  } else {
    Finish(EButtonResponse::_NO);
  }
}

void ViewRateApp::Finish(EButtonResponse _response) {
  Hide();
  // Releases the click lock for the next opening.
  m_starsChosen = 0;
  if (IViewsFullScreens* screens = IViewsFullScreens::_this()) screens->Deactivated();
  // Emptied before the call, so that a caller which shows the panel again from its callback is not
  // answered twice.
  DL_OnButtonResponce onResponce = std::move(mDL_onButtonResponce_RateApp);
  mDL_onButtonResponce_RateApp = nullptr;
  if (onResponce) onResponce(_response);
  // Sent after the caller has been told, and built from the parameter alone, so a panel reopened
  // in the callback does not alter it. The enum's numeric value is what goes out, so renumbering
  // EButtonResponse would change the request.
  if (INetRequest* net = NetRequest::_this()) {
    net->SendRateAppResult(
        [](const std::string& _answer, const std::any&) { (void)TRate::Parse(_answer); },
        static_cast<int>(_response));
  }
}

// Colours the first _count stars as lit and the rest as unlit; 0 clears the row.
void ViewRateApp::LightStars(int _count) {
  for (std::size_t i = 0; i < mhl_spRenStars.size(); ++i) {
    if (mhl_spRenStars[i] != nullptr) {
      mhl_spRenStars[i]->SetColor(static_cast<int>(i) < _count ? kStarOn : kStarOff);
    }
  }
}

// Sizes and places everything for one orientation and remembers it for the next Show. The
// background comes first, because the cancel button is placed from its size.
void ViewRateApp::LayOut(bool _isPortrait) {
  m_isPortrait = _isPortrait;
  const ViewResources* resources = ViewResources::_this();
  if (mh_spRenBG != nullptr && resources != nullptr) {
    mh_spRenBG->SetSprite(resources->rect_180_angle_34_pivol_center());
    mh_spRenBG->SetDrawMode(engine::SpriteDrawMode::Sliced);
    mh_spRenBG->SetSize(_isPortrait ? engine::Vec2{0.9f, 0.8f} : engine::Vec2{2.33f, 1.44f});
    // The collider follows the resized background, so the touch area matches what is drawn.
    if (auto* collider = mh_spRenBG->Object().GetComponent<engine::BoxCollider2D>()) {
      const engine::LocalBounds b = mh_spRenBG->Bounds();
      collider->SetSize({b.x1 - b.x0, b.y1 - b.y0});
    }
  }
  const Title title = GetTitleSize(m_systemLanguage);
  if (mh_textTitle != nullptr) {
    mh_textTitle->SetText(title.text);
    mh_textTitle->SetLanguage(Locales::GetTextLanguage(m_systemLanguage));
    // The cast drops the fraction: 0.075 * 500 = 37.5 becomes 37.
    mh_textTitle->SetFontSize(
        static_cast<int>((_isPortrait ? title.portrait : title.landscape) * 500.0f));
    engine::Vec3 p = mh_textTitle->GetTransform().LocalPosition();
    p.y = _isPortrait ? 0.1f : 0.21f;
    mh_textTitle->GetTransform().SetLocalPosition(p);
  }
  if (mh_transObjStars != nullptr) {
    engine::Vec3 p = mh_transObjStars->GetTransform().LocalPosition();
    p.y = _isPortrait ? -0.08f : -0.2f;
    mh_transObjStars->GetTransform().SetLocalPosition(p);
  }
  for (std::size_t i = 0; i < mhl_spRenStars.size(); ++i) {
    engine::SpriteRenderer* star = mhl_spRenStars[i];
    if (star == nullptr) continue;
    // Pictures are numbered from 1, so the first star loads "1_on". If one is missing, the star
    // keeps the sprite it had.
    const auto texture =
        engine::Texture::Load("Vemu/Services/Frames/Rate/Stars/" + std::to_string(i + 1) + "_on");
    const float ppu = _isPortrait ? 600.0f : 260.0f;
    if (texture) {
      star->SetSprite(
          engine::Sprite::Create(texture, engine::SpriteRect{0, 0, 90, 86}, {0.5f, 0.5f}, ppu));
    }
    const float fi = static_cast<float>(i);
    engine::Vec3 p = star->GetTransform().LocalPosition();
    // Centres five stars on x = 0: portrait runs from -0.32 to 0.32 in steps of 0.16, landscape
    // from -0.8 to 0.8 in steps of 0.4. At 600 pixels per unit a star is 90 / 600 = 0.15 wide,
    // just under its step.
    p.x = _isPortrait ? 0.16f * fi - 0.32f : 0.4f * fi - 0.8f;
    star->GetTransform().SetLocalPosition(p);
    if (auto* collider = star->Object().GetComponent<engine::BoxCollider2D>()) {
      collider->SetSize({90.0f / ppu, 86.0f / ppu});
    }
  }
  if (mc_butCancel != nullptr && resources != nullptr && mh_spRenBG != nullptr) {
    auto sprite = ViewResources::CreateSprite(resources->butClosed(), {0.5f, 0.5f},
                                              _isPortrait ? 900.0f : 500.0f);
    const engine::Vec2 s = sprite ? sprite->Size() : engine::Vec2{0.1f, 0.1f};
    mc_butCancel->SetBgSprite(std::move(sprite));
    mc_butCancel->SetBgColliderSize(s.x, s.y);
    // The button's centre sits 0.6 of its size in from the top right corner, leaving a margin of a
    // tenth. In portrait, with half the width at 0.45 and a button 0.1 wide, x is 0.45 - 0.06 =
    // 0.39.
    const engine::Vec2 half = mh_spRenBG->Size() / 2.0f;
    mc_butCancel->trans().SetLocalPosition({half.x - s.x * 0.6f, half.y - s.y * 0.6f, -0.05f});
  }
}

void ViewRateApp::SetPortrait() {
  LayOut(true);
}

void ViewRateApp::SetLandscape() {
  LayOut(false);
}

}  // namespace Vemu
