/*
 * Turns frame durations into whole seconds and hangs the once-a-second work on them. Control runs
 * from IECounting through OnFrame to OnSecond, which reports the session time first and then
 * counts the banner down. A function-local static owns the single timer and mi_this is the plain
 * pointer to it, so Create and Destroy change both together.
 */
#include "sdk/net/thread_timer.h"

#include <memory>

#include "engine/core/component.h"
#include "engine/core/time.h"
#include "sdk/base/i_ad_unit_loader.h"
#include "sdk/base/i_scenario_banner.h"
#include "sdk/base/sdk_slots.h"
#include "sdk/net/net_request.h"
#include "sdk/net/unix_clock.h"

namespace Vemu {

namespace {

// The object in the slot, owned here; emptied by Destroy or SdkSlots::ResetAll.
std::unique_ptr<ThreadTimer>& OwnedThreadTimer() {
  static std::unique_ptr<ThreadTimer> owned;
  return owned;
}

}  // namespace

ThreadTimer* ThreadTimer::mi_this = nullptr;

void ThreadTimer::Create() {
  if (mi_this != nullptr) return;
  OwnedThreadTimer().reset(new ThreadTimer());
  mi_this = OwnedThreadTimer().get();
  SdkSlots::Track(&mi_this, &ThreadTimer::Destroy);
}

IThreadTimer* ThreadTimer::_this() {
  return mi_this;
}

void ThreadTimer::Destroy() {
  if (mi_this == nullptr) return;
  SdkSlots::Forget(&mi_this);
  // The routine runs on this object's members, so it is stopped before the object is deleted.
  if (mi_this->m_routineHost != nullptr) mi_this->m_routineHost->StopRoutine(mi_this->m_routine);
  OwnedThreadTimer().reset();
  mi_this = nullptr;
}

int ThreadTimer::GetUnixTimeStampSeconds() {
  return UnixClock::GetUnixTimeStampSeconds();
}

std::int64_t ThreadTimer::GetUnixTimeStampMiliSeconds() {
  return UnixClock::GetUnixTimeStampMiliSeconds();
}

void ThreadTimer::Init(engine::Component& _routineHost) {
  if (m_routineHost != nullptr) return;
  m_routineHost = &_routineHost;
  m_routine = _routineHost.StartRoutine(IECounting(), "ThreadTimer");
}

void ThreadTimer::Stop() {
  // Nothing sets the flag back to true and Init returns early once a host is set, so a stopped
  // timer stays stopped.
  m_isRun = false;
  if (m_routineHost != nullptr) m_routineHost->StopAllRoutines();
}

void ThreadTimer::BannerFinishTimer() {
  // The show does not end here: OnSecond picks up the 0 at the next counted second in which the
  // banner is showing and not paused.
  if (mc_adUnitLoader != nullptr) mc_adUnitLoader->_showTime(0);
}

int ThreadTimer::GetActiveTimeInSecond(int _addTime) {
  m_activeTimeSecond += _addTime;
  return m_activeTimeSecond;
}

engine::Routine ThreadTimer::IECounting() {
  while (m_isRun) {
    co_await engine::NextFrame{};
    if (m_isRun) OnFrame(engine::Time::DeltaTime());
  }
}

void ThreadTimer::OnFrame(float _deltaTime) {
  if (m_isAppPause) return;
  m_timeSecOne += _deltaTime;
  if (m_timeSecOne <= 1.0f) return;
  m_timeSecOne -= 1.0f;
  ++m_activeTimeSecond;
  OnSecond();
}

void ThreadTimer::OnSecond() {
  // One period is reported per counted second: if the active time jumps from 0 to 30 at period 13,
  // reports 13 and 26 go out in successive seconds.
  if (m_activeTimeSecond - m_sessionTime >= m_sessionSendPeriod) {
    m_sessionTime += m_sessionSendPeriod;
    if (INetRequest* net = NetRequest::_this()) net->SendSessionTime(m_sessionTime);
  }
  IScenarioBanner* banner = IScenarioBanner::_this();
  if (banner == nullptr || mc_adUnitLoader == nullptr) return;
  if (!banner->_isShowing() || banner->_isPause()) return;
  // A show time of 1 or less (0 after a click) ends with this second.
  const int before = mc_adUnitLoader->_showTime();
  // A show time of 3 goes to 2, then 1, then ends in the third second.
  if (before > 1) {
    mc_adUnitLoader->_showTime(before - 1);
    return;
  }
  // Written before the callback, so a new show time set inside OnTimerFinish is not overwritten.
  mc_adUnitLoader->_showTime(-1);
  banner->OnTimerFinish();
}

}  // namespace Vemu
