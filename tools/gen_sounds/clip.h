// One sound of the game as the generator knows it: where it goes, how loud it is meant to be,
// whether it loops, and the function that makes it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dsp.h"

namespace gen {

constexpr int kEffectRate = 22050;

struct Clip {
  std::string path;  // under resources/, without extension, e.g. "Saund/UI/ButtonOn"
  double lufs;       // loudness target
  bool loop;         // made so that its end flows into its start
  std::function<Buffer()> make;
};

// Effects of the buttons and the levels (effects.cpp) and the children's voices (voices.cpp).
// `voiceDir` holds the spoken cheers rendered by the speech synthesiser beforehand.
std::vector<Clip> EffectClips();
std::vector<Clip> VoiceClips(const std::string& voiceDir);

inline Buffer Silence(double seconds) {
  return Buffer(static_cast<std::size_t>(seconds * kEffectRate), 0.0f);
}

// Mixes `src` into `dst` from `at` seconds on; what runs past the end is dropped.
inline void Add(Buffer& dst, const Buffer& src, double at, double gain = 1.0) {
  Mix(dst, src, static_cast<long>(at * kEffectRate + 0.5), gain, false);
}

// Air rushing past: band-passed noise swelling and fading while its band glides.
Buffer Swoosh(double seconds, double hz0, double hz1, std::uint64_t seed);

// Makes a loop of `frames` from a longer take: the take's overrun is cross-faded into its start
// with equal power, so the seam carries on the take where it left off.
Buffer CloseLoop(const Buffer& take, std::size_t frames);

}  // namespace gen
