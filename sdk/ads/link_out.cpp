/*
 * Refuses a link early when it can, otherwise blocks touches, marks the gate as up and shows it;
 * the answer callback undoes both and opens the address on _YES.
 */
#include "sdk/ads/link_out.h"

#include <string>

#include "engine/core/log.h"
#include "sdk/base/url_join.h"
#include "sdk/views/i_vemu_center_views.h"
#include "sdk/views/i_view_parent_control.h"
#include "sdk/views/i_views_full_screens.h"

namespace Vemu {

bool LinkOut::Open(std::string_view _domain, std::string_view _path) {
  // One gate at a time: a second tap while it is up must not replace the first one's answer.
  if (IViewParentControl::isLinkOut()) return false;
  std::string url = UrlJoin::Join(_domain, _path);
  if (url.empty()) return false;
  IViewParentControl* gate = IViewParentControl::_this();
  if (gate == nullptr) {
    engine::Log::Warning("sdk", "link not opened: no parental gate");
    return false;
  }
  IViewsFullScreens* screens = IViewsFullScreens::_this();
  // Only blockers raised by this call are lowered later, so blocking that was already on stays on.
  const bool raise = screens != nullptr && !screens->isBlocking();
  if (raise) screens->Activated(false);
  // Set before Show: if the gate answered inside Show, setting it afterwards would leave it on and
  // refuse every later link.
  IViewParentControl::SetLinkOut(true);
  gate->Show([url = std::move(url), raise](EButtonResponse _response) {
    IViewParentControl::SetLinkOut(false);
    if (raise) {
      if (IViewsFullScreens* blockers = IViewsFullScreens::_this()) blockers->Deactivated();
    }
    if (_response != EButtonResponse::_YES) return;
    if (IVemuCenterViews* center = IVemuCenterViews::_this()) center->OpenUrl(url);
  });
  return true;
}

}  // namespace Vemu
