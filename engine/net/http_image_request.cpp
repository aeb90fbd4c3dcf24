#include "engine/net/http_image_request.h"

#include "engine/core/log.h"

namespace engine {

HttpImageRequest::HttpImageRequest(std::shared_ptr<HttpTransfer> transfer, HttpImageLimits limits)
    : m_transfer(std::move(transfer)), m_limits(limits) {}

void HttpImageRequest::Cancel() {
  if (m_done) return;
  m_transfer->Cancel();
  m_done = true;
}

WaitUntil HttpImageRequest::WaitDone() {
  return WaitUntil{[self = shared_from_this()] { return self->IsDone(); }};
}

void HttpImageRequest::Complete(const HttpImageDecoder& decoder) {
  m_done = true;
  if (!m_transfer->IsSuccess()) return;
  if (!decoder) {
    Log::Error("net", "image download: no image decoder is set");
    return;
  }
  std::optional<Image> decoded = decoder(m_transfer->Body(), m_limits.maxSide);
  // The encoded bytes are no longer needed once decoded (or refused).
  (void)m_transfer->TakeBody();
  if (!decoded) {
    Log::Warning("net", "image download: the picture cannot be decoded");
    return;
  }
  // Trust nothing of the decoder's result: sides within the limits, and exactly w * h * 4 bytes.
  if (decoded->width <= 0 || decoded->height <= 0 || decoded->width > m_limits.maxSide ||
      decoded->height > m_limits.maxSide || !decoded->IsValid()) {
    Log::Warning("net", "image download: picture of %dx%d refused", decoded->width,
                 decoded->height);
    return;
  }
  m_image = std::move(*decoded);
}

}  // namespace engine
