// Plays the demo's music loop and a tap sound over it for a few seconds, on the sound card when
// there is one (and silently otherwise), printing what the sources report as time goes by.
//
//   example_audio [seconds]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/sdl/sdl_audio_device.h"

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 6.0;

  // No device (headless, CI): the null output keeps everything else the same.
  engine::Audio::SetDevice(engine::sdl::SdlAudioDevice::Open());

  const engine::AudioClip* music = engine::AudioClip::Load("Saund/demo/music");
  const engine::AudioClip* tap = engine::AudioClip::Load("Saund/demo/tap");
  if (music == nullptr || tap == nullptr) return 1;
  {
    engine::World world;
    engine::GameObject& speaker = world.CreateObject("speaker");
    auto& background = speaker.AddComponent<engine::AudioSource>();
    background.SetClip(music);
    background.SetLoop(true);
    background.SetVolume(0.6f);
    background.Play();
    auto& effect = speaker.AddComponent<engine::AudioSource>();
    effect.SetClip(tap);

    constexpr double kFrame = 1.0 / 60.0;
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 1; frame * kFrame <= seconds; ++frame) {
      world.Step(static_cast<float>(kFrame));
      // A tap every 0.75 s, dropped while the previous one still sounds.
      if (frame % 45 == 0 && !effect.IsPlaying()) effect.Play();
      // Fade the music out over the last second, as a level change does.
      const double left = seconds - frame * kFrame;
      if (left < 1.0) background.SetVolume(0.6f * static_cast<float>(left));
      if (frame % 60 == 0) {
        std::printf("%5.2f s  music at %.2f s  tap %s\n", frame * kFrame,
                    static_cast<double>(background.PlaybackTime()),
                    effect.IsPlaying() ? "sounding" : "quiet");
      }
      std::this_thread::sleep_until(start + std::chrono::duration<double>(frame * kFrame));
    }
  }
  engine::Audio::SetDevice(nullptr);  // close the sound card before the program ends
  return 0;
}
