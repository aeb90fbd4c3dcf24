// The yardstick for start-up: a bare SDL2 program that opens a window and a renderer, clears,
// presents N frames (default 1) and quits. vs_sdl.sh times it beside the game; it prints the
// wall-clock time of its first present and the CPU time spent by then, as the game logs its own
// first frame.
// Usage: bare_window [FRAMES]
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 1;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare_window", SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, 1280, 720, SDL_WINDOW_SHOWN);
  SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (renderer == nullptr) return 1;
  for (int i = 0; i < frames; ++i) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
    }
    SDL_SetRenderDrawColor(renderer, 0x8F, 0xD3, 0xFF, 0xFF);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (i == 0) {
      const double unix =
          std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
              .count();
      timespec thread{};
      timespec process{};
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &thread);
      clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &process);
      std::printf(
          "first frame presented (CPU %.1f ms main thread, %.1f ms process) at unix time %.6f s\n",
          static_cast<double>(thread.tv_sec) * 1e3 + static_cast<double>(thread.tv_nsec) * 1e-6,
          static_cast<double>(process.tv_sec) * 1e3 + static_cast<double>(process.tv_nsec) * 1e-6,
          unix);
      std::fflush(stdout);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
