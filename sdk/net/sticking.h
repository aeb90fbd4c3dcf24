#pragma once
// Pins an object to a side edge of the screen when it starts: middle right (5) moves it
// horizontally to the right edge, middle left (3) to the left edge, as the main camera sees them;
// its y and z stay. Any other anchor, or a scene without a camera, leaves it where it is. The
// objects that carry it are set up in the scenes (field "me_position": an anchor number or name).
// Main thread only.

#include "engine/core/component.h"
#include "engine/text/text_anchor.h"

namespace Tandri::Common {

class Sticking final : public engine::Component {
 public:
  void Load(const engine::FieldReader& _fields) override;
  void Start() override;

  engine::TextAnchor me_position = engine::TextAnchor::UpperLeft;
};

// Makes "Sticking" known to scene and template loading.
void RegisterStickingComponent();

}  // namespace Tandri::Common
