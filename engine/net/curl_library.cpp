#include "engine/net/curl_library.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>

#include "engine/core/log.h"

namespace engine {
namespace {

// The soname of libcurl's ABI 4, which every libcurl 7.x and 8.x keeps.
constexpr const char* kSoname = "libcurl.so.4";

template <typename Fn>
bool Resolve(void* handle, const char* name, Fn& out) {
  void* const symbol = dlsym(handle, name);
  if (symbol == nullptr) {
    const char* const why = dlerror();
    Log::Error("net", "libcurl lacks %s: %s", name, why != nullptr ? why : "not found");
    return false;
  }
  out = reinterpret_cast<Fn>(symbol);
  return true;
}

bool Load(CurlLibrary& lib) {
  void* const handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* const why = dlerror();
    Log::Error("net", "%s cannot be loaded, no request will be sent: %s", kSoname,
               why != nullptr ? why : "unknown error");
    return false;
  }
  // The handle is kept for the process's life: libcurl's resolver threads may outlive a client.
  const bool resolved =
      Resolve(handle, "curl_global_init", lib.globalInit) &&
      Resolve(handle, "curl_version_info", lib.versionInfo) &&
      Resolve(handle, "curl_easy_init", lib.easyInit) &&
      Resolve(handle, "curl_easy_cleanup", lib.easyCleanup) &&
      Resolve(handle, "curl_easy_setopt", lib.easySetopt) &&
      Resolve(handle, "curl_easy_getinfo", lib.easyGetinfo) &&
      Resolve(handle, "curl_easy_strerror", lib.easyStrerror) &&
      Resolve(handle, "curl_free", lib.free) && Resolve(handle, "curl_multi_init", lib.multiInit) &&
      Resolve(handle, "curl_multi_cleanup", lib.multiCleanup) &&
      Resolve(handle, "curl_multi_add_handle", lib.multiAddHandle) &&
      Resolve(handle, "curl_multi_remove_handle", lib.multiRemoveHandle) &&
      Resolve(handle, "curl_multi_perform", lib.multiPerform) &&
      Resolve(handle, "curl_multi_info_read", lib.multiInfoRead) &&
      Resolve(handle, "curl_multi_strerror", lib.multiStrerror) &&
      Resolve(handle, "curl_slist_append", lib.slistAppend) &&
      Resolve(handle, "curl_slist_free_all", lib.slistFreeAll) &&
      Resolve(handle, "curl_mime_init", lib.mimeInit) &&
      Resolve(handle, "curl_mime_addpart", lib.mimeAddpart) &&
      Resolve(handle, "curl_mime_name", lib.mimeName) &&
      Resolve(handle, "curl_mime_data", lib.mimeData) &&
      Resolve(handle, "curl_mime_type", lib.mimeType) &&
      Resolve(handle, "curl_mime_free", lib.mimeFree) && Resolve(handle, "curl_url", lib.url) &&
      Resolve(handle, "curl_url_set", lib.urlSet) && Resolve(handle, "curl_url_get", lib.urlGet) &&
      Resolve(handle, "curl_url_cleanup", lib.urlCleanup);
  if (!resolved) return false;
  if (lib.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    Log::Error("net", "libcurl cannot be initialised");
    return false;
  }
  const curl_version_info_data* const info = lib.versionInfo(CURLVERSION_NOW);
  if (info != nullptr && (info->features & CURL_VERSION_ASYNCHDNS) == 0) {
    // Without an asynchronous resolver a name lookup would block inside Poll.
    Log::Warning("net", "libcurl resolves host names synchronously; Poll may stall on DNS");
  }
  return true;
}

}  // namespace

namespace {
std::atomic<bool> g_isLoaded{false};
}  // namespace

const CurlLibrary* CurlLibrary::Get() {
  static CurlLibrary library;
  static bool loaded = false;
  static std::once_flag once;
  std::call_once(once, [] {
    loaded = Load(library);
    g_isLoaded = loaded;
  });
  return loaded ? &library : nullptr;
}

bool CurlLibrary::IsLoaded() {
  return g_isLoaded;
}

}  // namespace engine
