#include "sdk/core/vemu_preloader.h"

#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "engine/resources/scene_loader.h"
#include "sdk/base/e_vemu_result.h"
#include "sdk/base/umtd.h"
#include "sdk/core/vemu_center.h"
#include "sdk/seam/i_fader.h"

namespace Vemu {

void VemuPreloader::Install() {
  IVemuPreloader::Set_this(&m_entry);
}

void VemuPreloader::Uninstall() {
  if (IVemuPreloader::_this() == &m_entry) IVemuPreloader::Set_this(nullptr);
}

void VemuPreloader::Start() {
  IsVemu(&VemuPreloader::LoadNextScena);
}

void VemuPreloader::IsVemu(DL_OnDone _onDone) {
  if (VemuCenter* center = VemuCenter::Instance()) {
    // The centre exists from the start of its start-up: the screens and the facade may not yet.
    center->WhenReady(std::move(_onDone));
    return;
  }
  CreateVemu(std::move(_onDone));
}

void VemuPreloader::CreateVemu(DL_OnDone _onDone) {
  auto onDone = std::make_shared<DL_OnDone>(std::move(_onDone));
  VemuCenter::Create([onDone](EVemuResult _eVemuResult) {
    // Without a readable template there is no SDK to wait for: the game goes on without it
    // (the centre has said so in the log) rather than behind a black screen.
    if (_eVemuResult != EVemuResult::_ERROR || VemuCenter::templateBroken()) {
      if (*onDone) (*onDone)();
      return;
    }
    engine::Log::Error("vemu",
                       "FramePreloader: CreateVemu: _eVemuResult = _ERROR : attempt to enter the "
                       "game");
    if (m_taskReCreateVemu) return;
    m_taskReCreateVemu = true;
    UMTD::Enqueue(TaskReCreateVemu(1, *onDone));
  });
}

engine::Routine VemuPreloader::TaskReCreateVemu(int _secondWating, DL_OnDone _onDone) {
  co_await engine::WaitSeconds{static_cast<float>(_secondWating)};
  // Cleared before the new attempt, so that another failure can queue the next retry.
  m_taskReCreateVemu = false;
  CreateVemu(std::move(_onDone));
}

void VemuPreloader::LoadNextScena() {
  IFader* fader = IFader::_this();
  // With no fader nothing would call back, so the scene is requested directly.
  if (fader == nullptr) {
    engine::SceneLoader::RequestLoadScene(kNextScene);
    return;
  }
  fader->StartingTo50([] { engine::SceneLoader::RequestLoadScene(kNextScene); });
}

}  // namespace Vemu
