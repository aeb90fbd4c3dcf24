#pragma once
// Shared by the fuzz targets: the engine's log lines are swallowed, since hostile input makes
// many of them and printing them would slow every run down.

#include <string_view>

#include "engine/core/log.h"

namespace kg_fuzz {

inline void Quiet() {
  static const bool once = [] {
    engine::Log::SetSink([](engine::LogLevel, std::string_view, std::string_view) {});
    return true;
  }();
  (void)once;
}

}  // namespace kg_fuzz
