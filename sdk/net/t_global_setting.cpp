/*
 * Copies the global settings out of a parsed configuration object and hands them to the local
 * store, the ad views, the SDK core and the ads facade. Read only fills a record; Apply does the
 * writing, through process-wide slots that may each be null, so a missing target loses only its
 * own settings.
 */
#include "sdk/net/t_global_setting.h"

#include "engine/core/log.h"
#include "engine/net/json_fields.h"
#include "sdk/base/i_view_ad_units.h"
#include "sdk/base/i_vsdk.h"
#include "sdk/base/url_join.h"
#include "sdk/net/db_local.h"
#include "sdk/seam/i_rodo_zor.h"

namespace Vemu {

TGlobalSetting TGlobalSetting::Read(const engine::JsonFields& _fields) {
  TGlobalSetting g;
  _fields.Read("P", g.P);
  _fields.Read("RD", g.RD);
  _fields.Read("V", g.V);
  _fields.Read("SessionPeriod", g.SessionPeriod);
  _fields.Read("K", g.K);
  _fields.Read("CR", g.CR);
  _fields.Read("Banner_IO_Screen_H", g.Banner_IO_Screen_H);
  _fields.Read("Banner_IO_Screen_W", g.Banner_IO_Screen_W);
  _fields.Read("Banner_Icon_H", g.Banner_Icon_H);
  _fields.Read("Banner_Screen_H", g.Banner_Screen_H);
  _fields.Read("Banner_Screen_W", g.Banner_Screen_W);
  _fields.Read("Inter_Icon_H", g.Inter_Icon_H);
  _fields.Read("Inter_Screen_H", g.Inter_Screen_H);
  _fields.Read("Inter_Screen_W", g.Inter_Screen_W);
  return g;
}

void TGlobalSetting::Apply() const {
  if (IdbLocal* store = dbLocal::_this()) {
    store->_sessionPeriod(SessionPeriod);
    // A domain is checked before it is stored, so one bad answer cannot spoil later runs.
    const auto keep = [](const std::string& _domain, const char* _what) {
      // An empty domain means that the answer named none, so it is passed over without a warning.
      if (_domain.empty()) return false;
      if (UrlJoin::IsDomainValid(_domain)) return true;
      engine::Log::Warning("sdk", "configuration: %s domain refused, the stored one is kept",
                           _what);
      return false;
    };
    if (keep(RD, "click")) store->_domenUrlClick(RD);
    if (keep(P, "image")) store->_domenUrlImage(P);
    if (keep(V, "video")) store->_domenUrlVideo(V);
  } else {
    engine::Log::Error("sdk", "configuration: no local store for the global settings");
  }
  // The first call takes the five banner sizes and the second the three interstitial ones. They
  // are all plain floats, so two swapped arguments would still compile; keep height before width.
  if (IViewAdUnits* views = IViewAdUnits::_this()) {
    views->Set(Banner_IO_Screen_H, Banner_IO_Screen_W, Banner_Icon_H, Banner_Screen_H,
               Banner_Screen_W);
    views->Set(Inter_Icon_H, Inter_Screen_H, Inter_Screen_W);
  }
  if (IVSDK* core = IVSDK::_this()) core->SetContentRating(CR);
  if (IRodoZor* ads = IRodoZor::_this()) ads->SetKidsMode(K != 0);
}

}  // namespace Vemu
