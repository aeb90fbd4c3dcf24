#pragma once
// The global settings of a configuration answer ("G"): server domains for house creatives and
// clicks, the session-report period, kids mode, the content rating and the nominal sizes of the
// house creatives' pictures. Fields are named as the answer's members; absent ones stay 0 or "".

#include <string>

namespace engine {
class JsonFields;
}

namespace Vemu {

struct TGlobalSetting {
  std::string P;   // image domain
  std::string RD;  // click domain
  std::string V;   // video domain
  int SessionPeriod = 0;
  int K = 0;   // kids mode when not zero
  int CR = 0;  // content rating (EContentRating)
  float Banner_IO_Screen_H = 0.0f;
  float Banner_IO_Screen_W = 0.0f;
  float Banner_Icon_H = 0.0f;
  float Banner_Screen_H = 0.0f;
  float Banner_Screen_W = 0.0f;
  float Inter_Icon_H = 0.0f;
  float Inter_Screen_H = 0.0f;
  float Inter_Screen_W = 0.0f;

  [[nodiscard]] static TGlobalSetting Read(const engine::JsonFields& _fields);
  // Stores the period and the non-empty domains, sets the picture sizes of the ad views, hands
  // the rating to the SDK core and sets the facade's kids mode (each target that exists).
  void Apply() const;
};

}  // namespace Vemu
