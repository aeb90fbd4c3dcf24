#pragma once
// The ads facade as the SDK's services see it: its identity at the SDK's servers, the store, the
// audience settings that the server's configuration may change. (The game's ad operations belong
// here too; they come with the facade itself.) The facade sets the process-wide slot when it
// initialises; until then _this() is null.
//
// The account id and the token are secrets: callers put them only into request addresses, never
// into a log line.
// Main thread only.

#include <string>

#include "sdk/core/e_content_rating.h"
#include "sdk/core/e_store_type.h"

namespace Vemu {

class IRodoZor {
 public:
  IRodoZor() = default;
  IRodoZor(const IRodoZor&) = delete;
  IRodoZor& operator=(const IRodoZor&) = delete;
  virtual ~IRodoZor() = default;

  [[nodiscard]] virtual std::string _rodoZorAccountId() const = 0;
  [[nodiscard]] virtual std::string _rodoZorToken() const = 0;
  [[nodiscard]] virtual bool _isKidsMode() const = 0;
  [[nodiscard]] virtual EStoreType _eStoreType() const = 0;
  [[nodiscard]] virtual EContentRating _eContentRating() const = 0;

  // The configuration's kids mode ("K" not zero).
  virtual void SetKidsMode(bool _isKidsMode) = 0;

  [[nodiscard]] static IRodoZor* _this() { return mi_this; }
  static void Set_this(IRodoZor* _rodoZor) { mi_this = _rodoZor; }

 private:
  static inline IRodoZor* mi_this = nullptr;
};

}  // namespace Vemu
