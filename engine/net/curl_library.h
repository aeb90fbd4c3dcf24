#pragma once
// libcurl, loaded when the network is first needed rather than by the dynamic loader before
// main: the library and its dependency tree (TLS, Kerberos, LDAP, SSH) cost start-up time even
// when nothing is sent. Get loads "libcurl.so.4" once, from any thread, resolves the functions the
// HTTP client and Url use and runs curl_global_init; it returns null, after logging one line, when
// the library or one of those functions is missing, and every later call returns the same.
//
// Call through the table, never the names from <curl/curl.h>: under GCC curl_easy_setopt and
// curl_easy_getinfo are type-checking macros, and the names themselves are not linked.

#include <curl/curl.h>

namespace engine {

class CurlLibrary {
 public:
  // The loaded library, or null when it cannot be loaded; never unloaded.
  [[nodiscard]] static const CurlLibrary* Get();
  // Whether Get has loaded it in this process (for the log and for tests of what stays unloaded).
  [[nodiscard]] static bool IsLoaded();

  decltype(&::curl_global_init) globalInit = nullptr;
  decltype(&::curl_version_info) versionInfo = nullptr;
  decltype(&::curl_easy_init) easyInit = nullptr;
  decltype(&::curl_easy_cleanup) easyCleanup = nullptr;
  // Variadic: the third argument's type is the one the option names (long, pointer, curl_off_t).
  CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
  CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
  decltype(&::curl_easy_strerror) easyStrerror = nullptr;
  decltype(&::curl_free) free = nullptr;
  decltype(&::curl_multi_init) multiInit = nullptr;
  decltype(&::curl_multi_cleanup) multiCleanup = nullptr;
  decltype(&::curl_multi_add_handle) multiAddHandle = nullptr;
  decltype(&::curl_multi_remove_handle) multiRemoveHandle = nullptr;
  decltype(&::curl_multi_perform) multiPerform = nullptr;
  decltype(&::curl_multi_info_read) multiInfoRead = nullptr;
  decltype(&::curl_multi_strerror) multiStrerror = nullptr;
  decltype(&::curl_slist_append) slistAppend = nullptr;
  decltype(&::curl_slist_free_all) slistFreeAll = nullptr;
  decltype(&::curl_mime_init) mimeInit = nullptr;
  decltype(&::curl_mime_addpart) mimeAddpart = nullptr;
  decltype(&::curl_mime_name) mimeName = nullptr;
  decltype(&::curl_mime_data) mimeData = nullptr;
  decltype(&::curl_mime_type) mimeType = nullptr;
  decltype(&::curl_mime_free) mimeFree = nullptr;
  decltype(&::curl_url) url = nullptr;
  decltype(&::curl_url_set) urlSet = nullptr;
  decltype(&::curl_url_get) urlGet = nullptr;
  decltype(&::curl_url_cleanup) urlCleanup = nullptr;
};

}  // namespace engine
