#pragma once
// A shared library opened at run time (dlopen) rather than by the dynamic loader before main: for
// libraries whose loading, with their dependency trees, every start would otherwise pay before
// its first frame, though the program needs them only later or never. A library is opened once
// and kept for the process's life; every failure logs one line with the caller's subsystem prefix
// and answers null or false, and the caller carries on without the library.

#include <mutex>

namespace engine {

class SharedLibrary {
 public:
  // The handle of `soname`, or null when it cannot be loaded; `without` says what the program
  // then goes without ("no request will be sent").
  [[nodiscard]] static void* Open(const char* soname, const char* subsystem, const char* without);
  // Sets `out` to the function `name` of the library; false when the library lacks it.
  template <typename Fn>
  [[nodiscard]] static bool Resolve(void* handle, const char* name, const char* subsystem,
                                    Fn& out) {
    void* const symbol = Symbol(handle, name, subsystem);
    if (symbol == nullptr) return false;
    out = reinterpret_cast<Fn>(symbol);
    return true;
  }
  // The table of a library's functions that `load` fills, filled once for the process whichever
  // thread asks first (the others wait); null, every time, when `load` failed. One load function
  // per table type.
  template <typename Table>
  [[nodiscard]] static const Table* LoadOnce(bool (*load)(Table&)) {
    static Table table;
    static bool loaded = false;
    static std::once_flag once;
    std::call_once(once, [load] { loaded = load(table); });
    return loaded ? &table : nullptr;
  }

 private:
  static void* Symbol(void* handle, const char* name, const char* subsystem);
};

}  // namespace engine
