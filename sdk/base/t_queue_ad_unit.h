#pragma once
// The records of one queue of a scenario answer: the queue (one ad unit type), its rules, and the
// creatives of a cross-promotion rule. Fields are named as the answer's members; a member that is
// absent keeps the starting value (0 or empty).

#include <optional>
#include <string>
#include <vector>

namespace engine {
class JsonFields;
}

namespace Vemu {

// One house creative of a cross-promotion rule.
struct TBlock {
  std::string Y;  // creative id, sent back as "VemuAdId"
  std::string C;  // click path
  std::string S;  // full picture path
  std::string I;  // icon path
  std::string V;  // video path
  std::string T;  // title
  std::string D;  // description

  [[nodiscard]] static TBlock Read(const engine::JsonFields& _fields);
};

// One showing rule.
struct TRules {
  int U = 0;  // rule id
  int A = 0;  // ad network index
  int L = 0;  // showing limit: -1 none, 0 ignore the rule
  int V = 0;  // times shown already
  int S = 0;  // show time in seconds
  int P = 0;  // price level
  std::vector<TBlock> B;
  // One game of a game-top queue.
  std::string T;
  std::string D;
  std::string I;
  std::string C;
  std::string Y;
  int iP = 0;
  int iB = 0;
  int R = 0;  // read, not used

  [[nodiscard]] static TRules Read(const engine::JsonFields& _fields);
};

// The rules of one ad unit type, in showing order; no "R" at all is told apart from an empty one.
struct TQueueAdUnit {
  int A = 0;
  std::optional<std::vector<TRules>> R;

  [[nodiscard]] static TQueueAdUnit Read(const engine::JsonFields& _fields);
};

}  // namespace Vemu
