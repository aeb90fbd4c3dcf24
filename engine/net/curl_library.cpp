/*
 * Fills a table of libcurl function pointers at run time and hands it out through Get. The first
 * Get runs Load through SharedLibrary::LoadOnce: open the library, resolve the functions,
 * initialise libcurl, check its resolver. A failure in any step but the resolver check makes Load
 * return false. g_isLoaded is kept apart from the table so that IsLoaded can answer without
 * starting a load.
 */
#include "engine/net/curl_library.h"

#include <atomic>

#include "engine/core/log.h"
#include "engine/core/shared_library.h"

namespace engine {
namespace {

// The soname of libcurl's ABI 4, which every libcurl 7.x and 8.x keeps.
constexpr const char* kSoname = "libcurl.so.4";

bool Load(CurlLibrary& lib) {
  void* const handle = SharedLibrary::Open(kSoname, "net", "no request will be sent");
  if (handle == nullptr) return false;
  // The handle is kept for the process's life: libcurl's resolver threads may outlive a client.
  const auto resolve = [handle](const char* name, auto& out) {
    return SharedLibrary::Resolve(handle, name, "net", out);
  };
  // The chain stops at the first name that cannot be resolved and leaves the later pointers
  // untouched, so the table is fit for use only after Load returns true.
  const bool resolved =
      resolve("curl_global_init", lib.globalInit) &&
      resolve("curl_version_info", lib.versionInfo) && resolve("curl_easy_init", lib.easyInit) &&
      resolve("curl_easy_cleanup", lib.easyCleanup) &&
      resolve("curl_easy_setopt", lib.easySetopt) &&
      resolve("curl_easy_getinfo", lib.easyGetinfo) &&
      resolve("curl_easy_strerror", lib.easyStrerror) && resolve("curl_free", lib.free) &&
      resolve("curl_multi_init", lib.multiInit) &&
      resolve("curl_multi_cleanup", lib.multiCleanup) &&
      resolve("curl_multi_add_handle", lib.multiAddHandle) &&
      resolve("curl_multi_remove_handle", lib.multiRemoveHandle) &&
      resolve("curl_multi_perform", lib.multiPerform) &&
      resolve("curl_multi_info_read", lib.multiInfoRead) &&
      resolve("curl_multi_strerror", lib.multiStrerror) &&
      resolve("curl_slist_append", lib.slistAppend) &&
      resolve("curl_slist_free_all", lib.slistFreeAll) && resolve("curl_mime_init", lib.mimeInit) &&
      resolve("curl_mime_addpart", lib.mimeAddpart) && resolve("curl_mime_name", lib.mimeName) &&
      resolve("curl_mime_data", lib.mimeData) && resolve("curl_mime_type", lib.mimeType) &&
      resolve("curl_mime_free", lib.mimeFree) && resolve("curl_url", lib.url) &&
      resolve("curl_url_set", lib.urlSet) && resolve("curl_url_get", lib.urlGet) &&
      resolve("curl_url_cleanup", lib.urlCleanup);
  if (!resolved) return false;
  // Must follow the resolving, since it calls through the table, and must come before any handle
  // is made, as libcurl requires its global set-up first.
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
// Set only after a successful load and never cleared; atomic because Get and IsLoaded may run on
// different threads.
std::atomic<bool> g_isLoaded{false};
}  // namespace

const CurlLibrary* CurlLibrary::Get() {
  const CurlLibrary* const library = SharedLibrary::LoadOnce<CurlLibrary>(&Load);
  if (library != nullptr) g_isLoaded = true;
  return library;
}

bool CurlLibrary::IsLoaded() {
  return g_isLoaded;
}

}  // namespace engine
