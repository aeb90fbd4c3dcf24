#pragma once
// What the desktop plug-in answers where a phone would ask the system or an ad network: the
// install referrer, the window's size and density, the camera-permission answer, and per network
// how its test ads behave. The host (the app, a test) sets them; every plug-in object reads them
// when it needs them, so a change applies to the next call. Safe to use from any thread.

#include <string>
#include <string_view>

namespace plugin {

struct ClientSettings {
  std::string installReferrer;     // the referrer the install came with; none on the desktop
  int windowWidth = 0;             // pixels; 0: the program's window as it is now
  int windowHeight = 0;            // pixels; 0: the program's window as it is now
  float density = 1.0f;            // pixels per density-independent pixel
  int cameraPermissionAnswer = 0;  // the dialog answer: 0 yes, 1 no, 2 later, 3 escape
  int answerDelayMs = 10;          // how long the plug-in takes to answer a request
};

struct TestAdSettings {
  int loadDelayMs = 300;  // from Load to its answer
  float fillRate = 1.0f;  // share of loads that fill, 0..1; spread evenly, not at random
  int failureCode = 3;    // the network's code for a load that does not fill (3: no fill)
  std::string failureMessage = "No fill.";
  int showMs = 2000;                  // how long a full-screen test ad stays up
  bool watchedToEnd = true;           // a rewarded test ad is watched to the end (earns the reward)
  bool clickOnShow = false;           // the player taps every test ad shown
  bool neverAnswerLoad = false;       // a Load is never answered (a network that hangs)
  bool neverCloseFullScreen = false;  // a full-screen test ad never closes
  std::string initError;              // non-empty: starting the network fails with this text
};

class PluginSettings {
 public:
  [[nodiscard]] static ClientSettings Client();
  static void SetClient(const ClientSettings& settings);

  // The settings of one network by its name ("_ADMOB"): its own if set, else the shared ones.
  [[nodiscard]] static TestAdSettings Ads(std::string_view network);
  // Sets the shared settings (an empty name) or those of one network.
  static void SetAds(const TestAdSettings& settings, std::string_view network = {});
  // Back to the defaults above, for every network.
  static void Reset();
  // The shared test-ad settings from the runtime's --config file, where it names them:
  // "testAdFillRate", "testAdFailureCode", "testAdLoadDelayMs", "testAdShowMs",
  // "testAdNeverAnswerLoad", "testAdNeverCloseFullScreen".
  static void ApplyConfig();
};

}  // namespace plugin
