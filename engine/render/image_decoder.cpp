/*
 * Keeps one process-wide shared decoder; replacing it drops only the slot's reference, so holders
 * of CurrentShared() keep the old one alive.
 */
#include "engine/render/image_decoder.h"

namespace engine {
namespace {
std::shared_ptr<ImageDecoder>& Slot() {
  static std::shared_ptr<ImageDecoder> decoder;
  return decoder;
}
}  // namespace

void ImageDecoder::SetCurrent(std::shared_ptr<ImageDecoder> decoder) {
  Slot() = std::move(decoder);
}

ImageDecoder* ImageDecoder::Current() {
  return Slot().get();
}

std::shared_ptr<ImageDecoder> ImageDecoder::CurrentShared() {
  return Slot();
}

}  // namespace engine
