#include "engine/render/render_device.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {
std::uint64_t g_nextSerial = 1;

// Devices are few (one per window, a handful in tests), so a plain list serves. Never freed:
// textures held in static caches ask it while the process exits.
std::vector<RenderDevice*>& LiveDevices() {
  static auto* devices = new std::vector<RenderDevice*>();
  return *devices;
}
}  // namespace

RenderDevice::RenderDevice() : m_serial(g_nextSerial++) {
  LiveDevices().push_back(this);
}

RenderDevice::~RenderDevice() {
  auto& devices = LiveDevices();
  devices.erase(std::remove(devices.begin(), devices.end(), this), devices.end());
}

RenderDevice* RenderDevice::FromSerial(std::uint64_t serial) {
  for (RenderDevice* device : LiveDevices()) {
    if (device->Serial() == serial) return device;
  }
  return nullptr;
}

}  // namespace engine
