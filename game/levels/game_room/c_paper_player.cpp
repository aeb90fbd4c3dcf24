/*
 * Draws one design and one colour per activation and gives them to all the parts, so the drawing
 * stays consistent.
 */
#include "game/levels/game_room/c_paper_player.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/resources/field_reader.h"

namespace game {

void C_PaperPlayer::Load(const engine::FieldReader& fields) {
  fields.Components("ms_spriteRender", ms_spriteRender);
  for (const std::string& path : fields.Strings("ms_sprite"))
    ms_sprite.push_back(engine::Sprites::Load(path));
}

void C_PaperPlayer::f_Activ() {
  const int d = engine::Random::Range(0, 3);
  const float r = engine::Random::Value();
  const float g = engine::Random::Value();
  const float b = engine::Random::Value();
  for (std::size_t j = 0; j < ms_spriteRender.size() && j < 3; ++j) {
    engine::SpriteRenderer* part = ms_spriteRender[j];
    if (part == nullptr) continue;
    part->SetColor({r, g, b, part->GetColor().a});
    // Sprites are stored design by design, three parts each: design 2, part 1 is 3 * 2 + 1 = 7. If
    // that sprite is missing, the part keeps its old picture in the new colour.
    const std::size_t at = static_cast<std::size_t>(3 * d) + j;
    if (at < ms_sprite.size() && ms_sprite[at]) part->SetSprite(ms_sprite[at]);
  }
}

}  // namespace game
