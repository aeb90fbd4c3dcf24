/*
 * Remembers a quit request in a flag that stays set, then passes it to the current Runtime if one
 * exists.
 */
#include "engine/runtime/application.h"

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace engine {
namespace {
bool g_quitRequested = false;
}

void Application::Quit() {
  g_quitRequested = true;
  Log::Info("runtime", "quit requested");
  if (Runtime* runtime = Runtime::Current()) runtime->Quit();
}

bool Application::IsQuitRequested() {
  return g_quitRequested;
}

}  // namespace engine
