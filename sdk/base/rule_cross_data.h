#pragma once
// One house creative as a showing rule carries it: ids, paths (relative to the image, video and
// click domains) and texts, from a cross-promotion block or a game of the game top.

#include <string>

namespace Vemu {

struct TBlock;
struct TRules;

class RuleCrossData {
 public:
  RuleCrossData() = default;
  // "Y", "C", "S", "I", "V", "T", "D" of a block; not paid, not best.
  explicit RuleCrossData(const TBlock& _block);

  // Id, click path, icon path, title, description, paid and best of a game-top game (it has no
  // picture and no video).
  void SetDataFromGameTop(std::string _vemuAdId, std::string _urlClick, std::string _urlIcon,
                          std::string _title, std::string _description, int _isPayed, int _isBest);
  void SetDataFromGameTop(const TRules& _rule);

  [[nodiscard]] const std::string& _vemuAdId() const { return m_vemuAdId; }
  [[nodiscard]] const std::string& _urlClick() const { return m_urlClick; }
  [[nodiscard]] const std::string& _urlScreen() const { return m_urlScreen; }
  [[nodiscard]] const std::string& _urlIcon() const { return m_urlIcon; }
  [[nodiscard]] const std::string& _urlVideo() const { return m_urlVideo; }
  [[nodiscard]] const std::string& _title() const { return m_title; }
  [[nodiscard]] const std::string& _description() const { return m_description; }
  [[nodiscard]] int _isPayed() const { return m_isPayed; }
  [[nodiscard]] int _isBest() const { return m_isBest; }

 private:
  std::string m_vemuAdId;
  std::string m_urlClick;
  std::string m_urlScreen;
  std::string m_urlIcon;
  std::string m_urlVideo;
  std::string m_title;
  std::string m_description;
  int m_isPayed = 0;
  int m_isBest = 0;
};

}  // namespace Vemu
