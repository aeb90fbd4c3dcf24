#pragma once
// A data file the program cannot run without turned out damaged or missing (a scene, a template
// of one, the SDK's templates). Whoever finds it logs the one line that names the file and what
// is wrong, then raises this; the runtime ends the run with status 2 at the end of that frame
// instead of staying on whatever screen it had. Safe from any thread.

namespace engine {

class DataFailure {
 public:
  static void Raise();
  [[nodiscard]] static bool IsRaised();
  // Forgets a failure (a new run, a test).
  static void Clear();
};

}  // namespace engine
