// The server answers as the SDK reads them: init, reward caps, rate-app, analytics count and the
// scenario list, from any text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "sdk/net/t_events.h"
#include "sdk/net/t_qurator_init.h"
#include "sdk/net/t_qurator_reward.h"
#include "sdk/net/t_qurator_scenario.h"
#include "sdk/net/t_rate.h"
#include "tests/fuzz/fuzz_quiet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kg_fuzz::Quiet();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Vemu::TQurator_Init init;
  (void)Vemu::TQurator_Init::Read(text, init);
  (void)Vemu::TQurator_Reward::Parse(text);
  (void)Vemu::TRate::Parse(text);
  (void)Vemu::TEvents::Parse(text);
  (void)Vemu::TQurator_Scenario::ParseScenario(Vemu::EAdUnitType::_SELECT, text, false);
  return 0;
}
