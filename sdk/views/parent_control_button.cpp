/*
 * Stores a button's number and writes it to the label if there is one; picture and collider size
 * go to the base button.
 */
#include "sdk/views/parent_control_button.h"

#include <string>

#include "engine/text/text_mesh.h"

namespace Vemu {

void ParentControlButton::SetNumber(int _number) {
  m_number = _number;
  if (mh_text != nullptr) mh_text->SetText(std::to_string(_number));
}

void ParentControlButton::SetSprite(std::shared_ptr<const engine::Sprite> _sprite, float _x,
                                    float _y) {
  SetBgSprite(std::move(_sprite));
  SetBgColliderSize(_x, _y);
}

}  // namespace Vemu
