#include "engine/core/shared_library.h"

#include <dlfcn.h>

#include "engine/core/log.h"

namespace engine {

void* SharedLibrary::Open(const char* soname, const char* subsystem, const char* without) {
  // Its own symbols stay local: nothing else in the process resolves against it by accident.
  void* const handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* const why = dlerror();
    Log::Error(subsystem, "%s cannot be loaded, %s: %s", soname, without,
               why != nullptr ? why : "unknown error");
  }
  return handle;
}

void* SharedLibrary::Symbol(void* handle, const char* name, const char* subsystem) {
  void* const symbol = dlsym(handle, name);
  if (symbol == nullptr) {
    const char* const why = dlerror();
    Log::Error(subsystem, "the library lacks %s: %s", name, why != nullptr ? why : "not found");
  }
  return symbol;
}

}  // namespace engine
