#pragma once
// A picture download: the HTTP GET and then its decoding through the client's HttpImageDecoder.
// Done once the picture is decoded or the download or decoding has failed; a failed one holds an
// empty image. As with transfers, dropping the last handle cancels the download.

#include <memory>

#include "engine/net/http_image_decoder.h"
#include "engine/net/http_transfer.h"
#include "engine/render/image.h"

namespace engine {

class HttpImageRequest : public std::enable_shared_from_this<HttpImageRequest> {
 public:
  HttpImageRequest(std::shared_ptr<HttpTransfer> transfer, HttpImageLimits limits);
  HttpImageRequest(const HttpImageRequest&) = delete;
  HttpImageRequest& operator=(const HttpImageRequest&) = delete;

  [[nodiscard]] bool IsDone() const { return m_done; }
  [[nodiscard]] bool IsSuccess() const { return m_done && m_image.IsValid(); }
  // The decoded picture; an empty (invalid) image until done and after a failure.
  [[nodiscard]] const Image& GetImage() const { return m_image; }
  [[nodiscard]] Image TakeImage() { return std::move(m_image); }
  // The download underneath, for its status and result.
  [[nodiscard]] const HttpTransfer& Transfer() const { return *m_transfer; }

  void Cancel();
  [[nodiscard]] WaitUntil WaitDone();

 private:
  friend class HttpClient;
  // Decodes the finished download; called once by the client.
  void Complete(const HttpImageDecoder& decoder);

  std::shared_ptr<HttpTransfer> m_transfer;
  HttpImageLimits m_limits;
  Image m_image;
  bool m_done = false;
};

}  // namespace engine
