#pragma once
// The SDK's plain completion callbacks: a step that has finished (DL_OnDone), and a step that is
// handed the continuation to call once it has finished its own work (DL_OnDoneOnDone).

#include <functional>

namespace Vemu {

using DL_OnDone = std::function<void()>;
using DL_OnDoneOnDone = std::function<void(DL_OnDone _onDone)>;

}  // namespace Vemu
