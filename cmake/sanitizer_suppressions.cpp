// Compiled into every executable of a sanitizer build (cmake/ProjectOptions.cmake), so that the
// tests, the program and the tools run under the same rules wherever they are started.
//
// SDL connects to the session bus at SDL_Init. Without one (a bare X server, ssh -X) libdbus tries
// to start one through the X display and, on that failing path, keeps one buffer it never frees.
// The leak is the system library's own, once per process; the rule names only that library, so
// that every leak of this project's code is still reported.
extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}
