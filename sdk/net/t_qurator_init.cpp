/*
 * Reads a whole configuration answer into a record first and applies it only after the required
 * parts were found, so a failed read leaves the stored settings untouched.
 */
#include "sdk/net/t_qurator_init.h"

#include "engine/net/json_fields.h"

namespace Vemu {

bool TQurator_Init::Read(std::string_view _json, TQurator_Init& _init) {
  const std::optional<nlohmann::json> json = engine::JsonFields::Parse(_json);
  if (!json) return false;
  const engine::JsonFields f(*json);
  // "A" and "E" are not required here, unlike the two objects that Apply uses.
  if (!f.IsObject() || !f.HasObject("G") || !f.HasObject("R")) return false;
  _init.G = TGlobalSetting::Read(f.Object("G"));
  _init.R = TQurator_Reward::Read(f.Object("R"));
  _init.A = TRate::Read(f.Object("A"));
  f.Read("E", _init.E);
  return true;
}

bool TQurator_Init::Parse(std::string_view _json) {
  TQurator_Init init;
  if (!Read(_json, init)) return false;
  init.Apply();
  return true;
}

void TQurator_Init::Apply() const {
  if (!E.empty()) return;
  R.Apply();
  G.Apply();
}

}  // namespace Vemu
