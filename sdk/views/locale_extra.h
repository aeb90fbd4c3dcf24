#pragma once
// One offered language: its column in the text table and its flag.

#include <memory>

namespace engine {
class Sprite;
}

namespace Vemu {

class LocaleExtra {
 public:
  LocaleExtra() = default;
  LocaleExtra(int _languageIndex, std::shared_ptr<const engine::Sprite> _flag)
      : m_languageIndex(_languageIndex), m_flag(std::move(_flag)) {}

  [[nodiscard]] int languageIndex() const { return m_languageIndex; }
  [[nodiscard]] const std::shared_ptr<const engine::Sprite>& flag() const { return m_flag; }

 private:
  int m_languageIndex = 0;
  std::shared_ptr<const engine::Sprite> m_flag;
};

}  // namespace Vemu
