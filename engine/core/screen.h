#pragma once
// The size of the screen the game draws to, in pixels, and its orientation. The runtime keeps it
// current (window resizes, --size); tests set it directly.

namespace engine {

enum class ScreenOrientation { Landscape, Portrait };

class Screen {
 public:
  [[nodiscard]] static int Width();
  [[nodiscard]] static int Height();
  [[nodiscard]] static ScreenOrientation Orientation();
  static void SetSize(int width, int height);
  // Keeping the display awake and leaving the program are carried out by the runtime.
  static void SetKeepAwake(bool awake);
  [[nodiscard]] static bool IsKeepAwake();
};

}  // namespace engine
