#pragma once
// Opens an address in the user's browser or store app by starting the desktop's opener
// (xdg-open) with the address as its one argument: no shell sees it, so quotes, semicolons and
// "$(...)" in an address stay characters of the address. The opener runs on its own; a waiter
// thread collects it when it exits, so the frame never waits for it.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UrlOpener {
 public:
  // Starts the opener. False (logged) when the address is refused (empty, a control character,
  // or a leading '-' that the opener would read as an option) or the opener cannot be started.
  static bool Open(std::string_view url);
  [[nodiscard]] static bool IsAcceptable(std::string_view url);

  // The program and leading arguments run for an address (default {"xdg-open"}); the address is
  // appended as the last argument. The program is looked up in PATH. Empty restores the default.
  static void SetCommand(std::vector<std::string> command);
  // Waits until every opener started so far has exited (tests, shutdown).
  static void WaitForOpeners();
};

}  // namespace engine
