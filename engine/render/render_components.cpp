/*
 * Registers the render components under the names scene data uses, then exposes the sprite
 * renderer's colour channels, sprite and enabled flag as properties for animation clips. Data
 * refers to these strings, so renaming one here breaks the content that uses it.
 */
#include "engine/render/render_components.h"

#include "engine/anim/animated_property.h"
#include "engine/render/camera.h"
#include "engine/render/clip_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/resources/component_registry.h"

namespace engine {
namespace {

// One colour channel of a sprite renderer, for animation clips ("SpriteRenderer.color.a").
void RegisterColorChannel(AnimatedProperties& props, const char* name, float Color::*channel) {
  // The member pointer is captured by value, so the lambdas stay valid after this call returns and
  // one function serves all four channels.
  props.RegisterFloat<SpriteRenderer>(
      name, [channel](const SpriteRenderer& r) { return r.GetColor().*channel; },
      [channel](SpriteRenderer& r, float v) {
        // Reads the whole colour, changes one channel and writes it back, so clips on separate
        // channels of one renderer do not overwrite each other.
        Color c = r.GetColor();
        c.*channel = v;
        r.SetColor(c);
      });
}

}  // namespace

void RegisterRenderComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  registry.Register<SpriteRenderer>("SpriteRenderer");
  registry.RegisterReadAhead("SpriteRenderer", Sprites::ReadAheadOf({"sprite"}));
  registry.Register<Camera>("Camera");
  registry.Register<ClipMask>("ClipMask");

  AnimatedProperties& props = AnimatedProperties::Instance();
  RegisterColorChannel(props, "SpriteRenderer.color.r", &Color::r);
  RegisterColorChannel(props, "SpriteRenderer.color.g", &Color::g);
  RegisterColorChannel(props, "SpriteRenderer.color.b", &Color::b);
  RegisterColorChannel(props, "SpriteRenderer.color.a", &Color::a);
  // Sprites are cached by path after their first load, so a clip may set one every frame.
  props.RegisterResource<SpriteRenderer>(
      "SpriteRenderer.sprite",
      [](SpriteRenderer& r, const std::string& path) { r.SetSprite(Sprites::Load(path)); });
  props.RegisterBool<SpriteRenderer>("SpriteRenderer.enabled",
                                     [](SpriteRenderer& r, bool on) { r.SetEnabled(on); });
}

}  // namespace engine
