#pragma once
// What to send: a GET, or a POST whose body is a multipart form with one form-data part per
// field, in the given order, each value as UTF-8 text. Plain data; HttpClient::Send checks it.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpHeader {
  std::string name;
  // An empty value sends the header with an empty value ("Accept-Encoding:"), it does not drop it.
  std::string value;
};

struct HttpFormField {
  std::string name;
  std::string value;
};

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  // An absolute http:// or https:// address; any other scheme is refused.
  std::string url;
  // Sent as given, after the client's own. A name or value holding CR or LF, or a name that is
  // empty or holds ":", makes the request fail as InvalidRequest (it could smuggle headers).
  std::vector<HttpHeader> headers;
  // POST only; ignored for GET. An empty list posts an empty multipart form. Values may hold any
  // bytes; a name holding NUL makes the request fail as InvalidRequest.
  std::vector<HttpFormField> form;
  // Overrides the client's body cap for this request (image downloads use a smaller one).
  std::optional<std::size_t> maxBodyBytes;
  // Overrides the client's whole-request time-out for this request (large downloads use a longer
  // one); the stall time-out applies to every request whatever this says.
  std::optional<double> totalTimeoutSeconds;

  [[nodiscard]] static HttpRequest Get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
  }
  [[nodiscard]] static HttpRequest Post(std::string url, std::vector<HttpFormField> form) {
    HttpRequest r;
    r.method = HttpMethod::Post;
    r.url = std::move(url);
    r.form = std::move(form);
    return r;
  }
};

}  // namespace engine
