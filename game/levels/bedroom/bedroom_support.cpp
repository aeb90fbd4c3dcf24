/*
 * Gives the bedroom code null-guarded access to the click gate and the sound controller, and turns
 * scene fields into tables. Each reader collects what its field yields and passes the resulting
 * length to CheckCount, which logs a mismatch but changes nothing. A table can therefore come back
 * short, which is why look-ups by index go through At.
 */
#include "game/levels/bedroom/bedroom_support.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/curve_reader.h"
#include "engine/core/log.h"
#include "engine/render/sprites.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_game_mananger.h"
#include "game/core/c_saund_controller.h"
#include "game/core/c_ui.h"

namespace game::bedroom {

bool f_Clik() {
  return C_UI::mc_this != nullptr && C_UI::mc_this->m_clik;
}

void f_CloseClik() {
  if (C_UI::mc_this != nullptr) C_UI::mc_this->m_clik = false;
}

void f_OpenClik() {
  // Goes through the method because opening can be refused during a level change; closing has no
  // such condition and writes the flag directly.
  if (C_UI::mc_this != nullptr) C_UI::mc_this->f_OpenClik();
}

void f_Saund(int _id) {
  if (C_SaundController::mc_this != nullptr) C_SaundController::mc_this->f_PlayOtherSaund(_id);
}

void CheckCount(const engine::FieldReader& _fields, std::string_view _name, std::size_t _size,
                std::size_t _count) {
  // A _count of 0 turns the check off. The name is a string_view, which need not end in a null
  // character, so it is printed with an explicit length.
  if (_count > 0 && _size != _count) {
    engine::Log::Error("game", "%s: %.*s has %zu elements, not %zu", _fields.Context().c_str(),
                       static_cast<int>(_name.size()), _name.data(), _size, _count);
  }
}

std::vector<engine::AnimationCurve> ReadCurves(const engine::FieldReader& _fields,
                                               std::string_view _name, std::size_t _count) {
  std::vector<engine::AnimationCurve> curves;
  const nlohmann::json& raw = _fields.Raw(_name);
  if (raw.is_array()) {
    const std::string context = _fields.Context() + ":" + std::string(_name);
    for (const nlohmann::json& element : raw) {
      // A curve that fails to parse leaves no gap: if the second of three fails, the third lands
      // at index 1 and the count is logged as 2, not 3.
      if (auto curve = engine::ParseCurve(element, context)) curves.push_back(std::move(*curve));
    }
  }
  CheckCount(_fields, _name, curves.size(), _count);
  return curves;
}

std::vector<engine::Vec3> ReadPositions(const engine::FieldReader& _fields, std::string_view _name,
                                        std::size_t _count) {
  std::vector<engine::Vec3> positions;
  const nlohmann::json& raw = _fields.Raw(_name);
  if (raw.is_array()) {
    for (const nlohmann::json& p : raw) {
      // The size is tested first, because indexing a const JSON array past its end is undefined.
      if (!p.is_array() || p.size() < 2 || !p[0].is_number() || !p[1].is_number()) {
        engine::Log::Error("game", "%s: %.*s holds a value that is not a position",
                           _fields.Context().c_str(), static_cast<int>(_name.size()), _name.data());
        continue;
      }
      // The third number is optional: [1, 2] becomes (1, 2, 0).
      positions.push_back({p[0].get<float>(), p[1].get<float>(),
                           p.size() > 2 && p[2].is_number() ? p[2].get<float>() : 0.0f});
    }
  }
  CheckCount(_fields, _name, positions.size(), _count);
  return positions;
}

std::vector<std::shared_ptr<const engine::Sprite>> ReadSprites(const engine::FieldReader& _fields,
                                                               std::string_view _name,
                                                               std::size_t _count) {
  std::vector<std::shared_ptr<const engine::Sprite>> sprites;
  for (const std::string& path : _fields.Strings(_name))
    sprites.push_back(engine::Sprites::Load(path));
  CheckCount(_fields, _name, sprites.size(), _count);
  return sprites;
}

}  // namespace game::bedroom
