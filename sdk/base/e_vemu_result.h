#pragma once
// How the SDK's creation ended, and its callback: _INSTA when it was made now, _ALREADY_INSTALLED
// when it existed, _ERROR when it could not be made.

#include <cstdint>
#include <functional>

namespace Vemu {

enum class EVemuResult : std::int32_t { _INSTA = 0, _ALREADY_INSTALLED = 1, _ERROR = 99 };

using DL_OnResult = std::function<void(EVemuResult _eVemuResult)>;

}  // namespace Vemu
