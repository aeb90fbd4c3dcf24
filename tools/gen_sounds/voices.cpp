// The children's voices. Cheers are spoken by the speech synthesiser in a high voice, then
// raised a little further (pitch and formants together, as a child's voice is) and given a small
// room; laughs, yawns, shivers, breathing, munching and gulps come from a small formant voice: a
// glottal pulse at a child's pitch through three vowel resonances, with breath noise.
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "clip.h"

namespace gen {
namespace {

// A double, so that sample indexes divided by it give fractional seconds and lengths in seconds
// multiply straight into frame counts.
constexpr double R = kEffectRate;

struct Vowel {
  double f1, f2, f3;
};

// A child's vowels: formants sit about a quarter above a grown-up's.
constexpr Vowel kA{1000, 1650, 3300};
constexpr Vowel kE{650, 2500, 3500};
constexpr Vowel kI{420, 3100, 3800};
constexpr Vowel kO{650, 1150, 3300};
constexpr Vowel kU{450, 1100, 3100};
constexpr Vowel kM{300, 1300, 2700};  // a closed-mouth hum

// Moves each formant in a straight line from a (x = 0) to b (x = 1). Blend(kE, kA, 0.5) gives 825,
// 2075 and 3400 Hz. x is not clamped here, so callers keep it within 0..1; beyond that the
// formants would be extrapolated.
Vowel Blend(const Vowel& a, const Vowel& b, double x) {
  return {a.f1 + (b.f1 - a.f1) * x, a.f2 + (b.f2 - a.f2) * x, a.f3 + (b.f3 - a.f3) * x};
}

// What the voice does at time t: its pitch, vowel, loudness and how breathy it is (0..1).
struct VoiceState {
  double hz;
  Vowel vowel;
  // Applied after the filters, so a level of 0 silences the output at once, even while the
  // resonances are still ringing.
  double level;
  // Crossfades the excitation: 0 leaves only the glottal pulse, 1 only noise, in which case hz has
  // no audible effect.
  double breath;
};

// Renders a voice by asking score(t) for its state at every sample, building a pulse-and-noise
// excitation from it and running that through three parallel band-passes. The score must be a pure
// function of time: it holds the whole performance, while the oscillator phase, pitch jitter and
// filter memory live here and carry on smoothly when the score changes. The laughs, yawns,
// shivers, breaths, hums and gulps below differ only in their scores.
template <typename Score>
Buffer Sing(double seconds, Score score, std::uint64_t seed) {
  Buffer out = Silence(seconds);
  Random random(seed);
  Biquad f1, f2, f3;
  double phase = 0;
  double jitter = 0;
  double previous = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / R;
    const VoiceState v = score(t);
    // Formants move slowly, so the filters are retuned only once every 32 samples. Sample 0 is
    // included, which sets them up before their first Run. Updating the jitter here too makes it a
    // slow wander of the pitch rather than hiss.
    if (i % 32 == 0) {
      f1.SetBandPass(R, v.vowel.f1, 6.0);
      f2.SetBandPass(R, v.vowel.f2, 10.0);
      f3.SetBandPass(R, v.vowel.f3, 14.0);
      jitter = 0.98 * jitter + 0.02 * random.Noise();
    }
    // Phase counts cycles, not radians, and is accumulated so that a gliding pitch never makes the
    // waveform jump. One subtraction is enough to wrap it as long as the pitch stays below the
    // sample rate.
    phase += v.hz * (1.0 + 0.01 * jitter) / R;
    if (phase >= 1.0) phase -= 1.0;
    // Rosenberg-like glottal pulse, differentiated: bright enough to carry formants, no buzz.
    const double open = 0.6;
    // The pulse rises from 0 to 1 over the first 60% of the cycle and falls back to 0 over the
    // rest. Both halves meet at 1 and the cycle ends where it began, so the difference taken below
    // has no spikes.
    const double g = phase < open ? 0.5 * (1 - std::cos(std::numbers::pi * phase / open))
                                  : std::cos(0.5 * std::numbers::pi * (phase - open) / (1 - open));
    const double source = (g - previous) * 40.0;
    previous = g;
    const double excitation = (1.0 - v.breath) * source + v.breath * 0.7 * random.Noise();
    const double s = f1.Run(excitation) + 0.6 * f2.Run(excitation) + 0.3 * f3.Run(excitation);
    out[i] = static_cast<float>(v.level * s * FadeOut(t, seconds, 0.02));
  }
  return out;
}

// "Ha-ha-ha" or "hee-hee-hee": syllables with a breathy onset, each a little lower.
Buffer Laugh(int syllables, double step, double hz, const Vowel& vowel, std::uint64_t seed) {
  // The last 0.15 s is silence, since the score's level is 0 once the syllables are over.
  const double seconds = syllables * step + 0.15;
  return Sing(
      seconds,
      [=](double t) {
        // Clamped so that the silent tail still counts as the last syllable. With step 0.15 and hz
        // 440, t = 0.3 starts syllable 2: its pitch falls from 440 * 0.9 * 1.08 = 428 Hz to 396 Hz
        // while x runs from 0 to 1.
        const int k = std::min(static_cast<int>(t / step), syllables - 1);
        const double x = (t - k * step) / step;
        const double pitch = hz * (1.0 - 0.05 * k) * (1.0 + 0.08 * (1 - x));
        const double level = Bump(x, 0.0, 0.8) * (1.0 - 0.08 * k);
        const double breath = 0.15 + 0.75 * FadeOut(x, 0.3, 0.15);  // "h" melting into the vowel
        return VoiceState{pitch, vowel, t < syllables * step ? level : 0.0, breath};
      },
      seed);
}

Buffer Yawn(double hz, double seconds, std::uint64_t seed) {
  // Mouth opens wide on a rising "aaah", closes to "oh" and a hum as the pitch sinks.
  return Sing(
      seconds,
      [=](double t) {
        const double x = t / seconds;
        // The two pieces meet at 1.35 when x = 0.3, so the pitch does not jump there; it ends at
        // 0.6. A yawn at 360 Hz climbs to 486 Hz and sinks to 216 Hz.
        const double pitch = hz * (x < 0.3 ? 1.0 + 0.35 * x / 0.3 : 1.35 - 0.75 * (x - 0.3) / 0.7);
        // The mouth is fully open at x = 0.3 and holds kA until 0.6, then reaches kO at 0.85. From
        // there the weight is already 1, so the rest is kM alone.
        const Vowel v = x < 0.6 ? Blend(kE, kA, std::min(x / 0.3, 1.0))
                                : Blend(kA, x < 0.85 ? kO : kM, std::min((x - 0.6) / 0.25, 1.0));
        const double level = Attack(t, 0.25) * FadeOut(t, seconds, 0.4);
        return VoiceState{pitch, v, level, 0.45 + 0.3 * x};
      },
      seed);
}

Buffer Shiver(double hz, double length, std::uint64_t seed) {
  // "Brrr": lips trilling on an "oo", the pitch trembling, then a shaky breath in.
  Buffer take = Sing(
      length + 0.4,
      [=](double t) {
        // Time wraps at the loop length, so the extra 0.4 s of the take repeats the opening
        // envelope and gives CloseLoop material beyond the loop point that matches the start.
        const double cycle = std::fmod(t, length);
        const double brr = Bump(cycle, 0.0, length * 0.65);
        // The "brr" ends at 65% of the cycle and the breath begins at 68%. The vowel and
        // breathiness switch at 66%, inside that gap, so the abrupt change is not heard. Keep the
        // switch between the two bumps if their timing changes.
        const double breathIn = Bump(cycle, length * 0.68, length * 0.28) * 0.35;
        const double trill = 0.55 + 0.45 * std::sin(kTau * 27 * t);
        const double pitch = hz * (1.0 + 0.05 * std::sin(kTau * 7 * t));
        return VoiceState{pitch, cycle < length * 0.66 ? kU : kA, brr * trill + breathIn,
                          cycle < length * 0.66 ? 0.25 : 0.95};
      },
      seed);
  return CloseLoop(take, static_cast<std::size_t>(length * R));
}

Buffer Sleep() {
  // Slow breathing: a soft breath in, a long breath out with a tiny purring snore.
  const double length = 4.0;
  Buffer take = Sing(
      length + 0.5,
      [=](double t) {
        // One breath per 4 s cycle: in from 0.1 to 1.5 s, out from 1.6 to 3.7 s, then a short rest
        // across the loop point. The vowel switches at 1.5 s, in the pause between the two.
        const double c = std::fmod(t, length);
        const double in = Bump(c, 0.1, 1.4) * 0.6;
        const double out = Bump(c, 1.6, 2.1);
        const double purr = 0.6 + 0.4 * std::sin(kTau * 22 * t);
        return VoiceState{180, c < 1.5 ? kA : kO, in + out * purr * 0.9, c < 1.5 ? 1.0 : 0.8};
      },
      701);
  // Breath is mostly below 2 kHz when one sleeps.
  Biquad soft = Biquad::LowPass(R, 1800, 0.7);
  // Filtered before the loop is closed: the filter starts from rest, so running it over a finished
  // loop would make the start disagree with the end.
  for (float& s : take) s = static_cast<float>(soft.Run(s));
  return CloseLoop(take, static_cast<std::size_t>(length * R));
}

Buffer Hum(double seconds, double hz, std::uint64_t seed) {
  return Sing(
      seconds,
      [=](double t) {
        return VoiceState{hz * (1.0 + 0.1 * std::sin(std::numbers::pi * t / seconds)), kM,
                          Bump(t, 0.0, seconds), 0.2};
      },
      seed);
}

Buffer Bite(double seconds, std::uint64_t seed) {
  // A crisp bite: a burst of short noise grains.
  Buffer out = Silence(seconds);
  Random random(seed);
  for (int k = 0; k < 14; ++k) {
    // Grains start within the first 70% of the clip and are weighted by half a sine over that
    // span, so the bite swells and fades. For 0.18 s the last grain starts before 0.126 s and is
    // over by 0.146 s.
    const double at = random.Range(0.0, seconds * 0.7);
    Buffer grain = Silence(0.02);
    Biquad band = Biquad::BandPass(R, random.Range(1200, 2600), 1.4);
    for (std::size_t i = 0; i < grain.size(); ++i) {
      const double t = static_cast<double>(i) / R;
      grain[i] =
          static_cast<float>(band.Run(random.Noise()) * std::exp(-t / 0.005) * Attack(t, 0.001));
    }
    Add(out, grain, at, std::sin(std::numbers::pi * at / (seconds * 0.7)));
  }
  return out;
}

Buffer Eat(int variant) {
  // Munch, munch, and a happy "mmm".
  Buffer out = Silence(0.95);
  // Seeds are 10 apart per variant and each part takes its own offset, so no two variants or parts
  // share a noise sequence. Drink does the same from 740.
  const std::uint64_t seed = 710 + static_cast<std::uint64_t>(variant) * 10;
  Add(out, Bite(0.18, seed), 0.01, 0.8);
  Add(out, Bite(0.18, seed + 1), 0.24, 0.7);
  // The bites end at 0.19 and 0.42 s, so the hum starts just after the second one and finishes at
  // 0.90 s, inside the 0.95 s buffer.
  Add(out, Hum(0.45, 360 + 30 * variant, seed + 2), 0.45, 0.9);
  return out;
}

Buffer Gulp(double hz, std::uint64_t seed) {
  // A swallow: a low, quick "glk" with the mouth closed.
  return Sing(
      0.16,
      [=](double t) {
        return VoiceState{hz * (1.0 - 0.4 * t / 0.16), Blend(kU, kM, t / 0.16), Bump(t, 0, 0.16),
                          0.3};
      },
      seed);
}

Buffer Drink(int variant) {
  Buffer out = Silence(0.95);
  const std::uint64_t seed = 740 + static_cast<std::uint64_t>(variant) * 10;
  // Variants 0 and 2 take two gulps, variant 1 takes three. Each lasts 0.16 s and they start 0.26
  // s apart, leaving a 0.1 s pause; the "ahh" follows in the slot after the last gulp.
  const int gulps = 2 + variant % 2;
  for (int k = 0; k < gulps; ++k) {
    Add(out, Gulp(260 + 20 * variant, seed + k), 0.02 + k * 0.26, 1.0);
  }
  Add(out,
      Sing(
          0.3,
          [](double t) {
            return VoiceState{300, kA, Bump(t, 0, 0.3) * 0.5, 0.95};  // a contented "ahh"
          },
          seed + 9),
      0.02 + gulps * 0.26);
  return out;
}

Buffer Footsteps() {
  // Small shoes on a hard floor: four light steps, left and right a little different.
  const double length = 1.6;
  Buffer loop = Silence(length);
  Random random(751);
  for (int k = 0; k < 4; ++k) {
    Buffer step = Silence(0.12);
    Biquad body = Biquad::LowPass(R, k % 2 == 0 ? 900 : 750, 1.2);
    for (std::size_t i = 0; i < step.size(); ++i) {
      const double t = static_cast<double>(i) / R;
      const double thump = std::sin(kTau * (k % 2 == 0 ? 110 : 95) * t) * std::exp(-t / 0.02);
      const double scuff = body.Run(random.Noise()) * std::exp(-t / 0.03);
      step[i] = static_cast<float>((0.7 * thump + 0.8 * scuff) * Attack(t, 0.002) *
                                   FadeOut(t, 0.12, 0.02));
    }
    // Steps start at 0.02, 0.42, 0.82 and 1.22 s. The next pass begins its first step at 1.62 s,
    // so the 0.4 s stride stays even across the loop point.
    Mix(loop, step, std::lround((0.02 + k * length / 4) * R), 1.0, true);
  }
  return loop;
}

// --- Spoken cheers -----------------------------------------------------------------------------

Buffer ReadWav(const std::string& path) {
  // Zeroed because libsndfile expects the format field to be 0 when a file is opened for reading.
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (file == nullptr) {
    std::fprintf(stderr, "gen_sounds: cannot read %s (run regenerate.sh)\n", path.c_str());
    // An empty buffer stands for an unreadable take; Brighten turns it into 0.3 s of silence, so
    // the remaining clips are still made.
    return {};
  }
  std::vector<float> data(static_cast<std::size_t>(info.frames * info.channels));
  sf_readf_float(file, data.data(), info.frames);
  sf_close(file);
  Buffer mono(static_cast<std::size_t>(info.frames));
  for (std::size_t i = 0; i < mono.size(); ++i) {
    // Samples are interleaved by channel; only the first channel is kept.
    mono[i] = data[i * static_cast<std::size_t>(info.channels)];
  }
  // Resample to our rate (the synthesiser writes 22.05 kHz, so this is normally a copy).
  if (info.samplerate == static_cast<int>(R)) return mono;
  const double ratio = info.samplerate / R;
  Buffer out(static_cast<std::size_t>(static_cast<double>(mono.size()) / ratio));
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Takes the input sample at or just before each output time, without interpolation, and clamps
    // the index to the last one. If mono is empty, so is out, and the size() - 1 is never reached.
    out[i] =
        mono[std::min(mono.size() - 1, static_cast<std::size_t>(static_cast<double>(i) * ratio))];
  }
  return out;
}

// Raises a spoken take by `ratio` (pitch and formants together), trims its silences, gives it
// soft edges and a little room.
Buffer Brighten(const Buffer& spoken, double ratio) {
  if (spoken.empty()) return Silence(0.3);
  // Trims from both ends to the first and last samples of at least 0.01. In a take quieter than
  // that throughout, first meets last, frames becomes 0 and only the tail below is left.
  std::size_t first = 0, last = spoken.size();
  while (first < last && std::fabs(spoken[first]) < 0.01f) ++first;
  while (last > first && std::fabs(spoken[last - 1]) < 0.01f) --last;
  // Reading the input `ratio` samples at a time raises the pitch and shortens the take alike: at
  // 1.25, one second of speech lasts 0.8 s. The extra 0.25 s leaves room for the reverb to ring
  // on.
  const double frames = static_cast<double>(last - first) / ratio;
  Buffer out(static_cast<std::size_t>(frames + 0.25 * R), 0.0f);
  // Takes the edge off the highest frequencies, where the raised spectrum and the linear
  // interpolation would sound harsh.
  Biquad guard = Biquad::LowPass(R, 7000, 0.7);
  for (std::size_t i = 0; i < static_cast<std::size_t>(frames); ++i) {
    const double x = static_cast<double>(first) + static_cast<double>(i) * ratio;
    const auto k = static_cast<std::size_t>(x);
    const double f = x - static_cast<double>(k);
    const double a = spoken[std::min(k, spoken.size() - 1)];
    const double b = spoken[std::min(k + 1, spoken.size() - 1)];
    const double t = static_cast<double>(i) / R;
    out[i] = static_cast<float>(guard.Run(a + (b - a) * f) * Attack(t, 0.01) *
                                FadeOut(t, frames / R, 0.03));
  }
  Reverb(out, R, 0.18, false);
  const double seconds = static_cast<double>(out.size()) / R;
  for (std::size_t i = 0; i < out.size(); ++i) {
    // The reverb may still be sounding where the buffer ends, so the last 80 ms are faded to avoid
    // a click.
    out[i] = static_cast<float>(out[i] * FadeOut(static_cast<double>(i) / R, seconds, 0.08));
  }
  return out;
}

Buffer Cheer(const std::string& voiceDir, const char* name, double ratio) {
  return Brighten(ReadWav(voiceDir + "/" + name + ".wav"), ratio);
}

// A ride sound: the ride's own noise with a child's delight on top.
Buffer Ride(Buffer noise, const Buffer& voice, double at, double gain) {
  // Lengthens the noise with silence when the voice would run past its end. The voice's length
  // depends on the spoken take, so it is not known beforehand.
  if (noise.size() < voice.size() + static_cast<std::size_t>(at * R)) {
    noise.resize(voice.size() + static_cast<std::size_t>(at * R), 0.0f);
  }
  Add(noise, voice, at, gain);
  return noise;
}

Buffer Clatter(double seconds, int count, std::uint64_t seed) {
  // Hollow plastic balls knocking together.
  Buffer out = Silence(seconds);
  Random random(seed);
  for (int k = 0; k < count; ++k) {
    const double hz = random.Range(900, 2000);
    // Knocks start in the first 60% of the clip, which leaves each 0.08 s note room to finish
    // before the end.
    Add(out, Marimba(R, hz, 0.08, 1.0), random.Range(0.0, seconds * 0.6), random.Range(0.2, 0.6));
  }
  return out;
}

Buffer Spring(double seconds, double hz) {
  Buffer out = Silence(seconds);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / R;
    // The pitch changes at every sample, so its phase is summed step by step. It climbs from 1 to
    // 1.8 times hz over the clip, with a 12 Hz wobble of 15% on top that gives the twang.
    phase += kTau * hz * (1.0 + 0.8 * t / seconds + 0.15 * std::sin(kTau * 12 * t)) / R;
    out[i] = static_cast<float>(std::sin(phase) * Attack(t, 0.005) * std::exp(-t / 0.2) *
                                FadeOut(t, seconds, 0.03));
  }
  return out;
}

Buffer Horn() {
  // A toy car horn, "beep beep", and a "brum" of its little motor.
  Buffer out = Silence(1.5);
  for (const double at : {0.01, 0.24}) {
    Buffer beep = Silence(0.16);
    for (std::size_t i = 0; i < beep.size(); ++i) {
      const double t = static_cast<double>(i) / R;
      // tanh flattens the 660 Hz sine towards a square wave, adding the odd harmonics of a reedy
      // horn; the low-pass below then softens them.
      const double s = std::tanh(2.0 * std::sin(kTau * 660 * t)) + 0.5 * std::sin(kTau * 830 * t);
      beep[i] = static_cast<float>(0.5 * s * Attack(t, 0.01) * FadeOut(t, 0.16, 0.03));
    }
    Biquad soft = Biquad::LowPass(R, 2500, 0.7);
    for (float& s : beep) s = static_cast<float>(soft.Run(s));
    Add(out, beep, at);
  }
  Buffer brum = Sing(
      0.8,
      [](double t) {
        return VoiceState{150 + 40 * std::sin(kTau * 2 * t), kU, Bump(t, 0, 0.8) * 0.6, 0.2};
      },
      761);
  Add(out, brum, 0.55);
  return out;
}

Buffer Splash(std::uint64_t seed) {
  Buffer out = Silence(1.1);
  Random random(seed);
  Add(out, Swoosh(0.5, 2500, 700, seed), 0.0, 1.0);
  for (int k = 0; k < 10; ++k) {
    // Droplets start between 0.1 and 0.7 s, so they overlap the swoosh and go on after it ends at
    // 0.5 s.
    Add(out, Marimba(R, random.Range(500, 1200), 0.06, 1.0), 0.1 + random.Range(0.0, 0.6), 0.15);
  }
  return out;
}

// The common case: a one-shot at -19 LUFS. Loops and quieter clips are spelled out in full in
// VoiceClips.
Clip Voice(const char* path, std::function<Buffer()> make) {
  return {path, -19.0, false, std::move(make)};
}

}  // namespace

// Builds only the list; no sound is made and no take is read until the caller runs each clip's
// make. The lambdas therefore hold the folder by value, since a reference to voiceDir could be
// dangling by then.
std::vector<Clip> VoiceClips(const std::string& voiceDir) {
  const std::string d = voiceDir;
  std::vector<Clip> clips = {
      Voice("Saund/Players/1", [d] { return Cheer(d, "yay", 1.22); }),
      Voice("Saund/Players/2", [d] { return Cheer(d, "wow", 1.25); }),
      Voice("Saund/Players/3", [d] { return Cheer(d, "hooray", 1.2); }),
      Voice("Saund/Players/4", [] { return Laugh(5, 0.15, 440, kA, 801); }),
      Voice("Saund/Players/5", [d] { return Cheer(d, "yippee", 1.22); }),
      Voice("Saund/Players/6", [] { return Laugh(6, 0.11, 540, kI, 802); }),
      Voice("Saund/Players/7", [d] { return Cheer(d, "wheee", 1.2); }),
      Voice("Saund/Players/8", [d] { return Cheer(d, "yeah", 1.25); }),
      {"Saund/Players/MuvePlayers", -24.0, true, Footsteps},
      {"Saund/Players/Froze_0", -21.0, true, [] { return Shiver(380, 1.8, 811); }},
      {"Saund/Players/Froze_1", -21.0, true, [] { return Shiver(430, 1.6, 812); }},
      {"Saund/Players/Froze_2", -21.0, true, [] { return Shiver(340, 2.0, 813); }},
      Voice("Saund/Players/Yawning_0", [] { return Yawn(360, 1.8, 821); }),
      Voice("Saund/Players/Yawning_1", [] { return Yawn(420, 1.6, 822); }),
      Voice("Saund/Players/Yawning_2", [] { return Yawn(320, 2.0, 823); }),
      {"Saund/Players/Sleep", -26.0, true, Sleep},
      Voice("Saund/Playgraund/BallPool",
            [d] { return Ride(Clatter(1.6, 40, 831), Laugh(4, 0.12, 500, kI, 832), 0.35, 0.8); }),
      Voice("Saund/Playgraund/JumpingTrampoline", [] { return Spring(0.6, 220); }),
      Voice("Saund/Playgraund/PulledDownHill",
            [d] { return Ride(Swoosh(1.4, 600, 2400, 841), Cheer(d, "wheee", 1.2), 0.1, 1.2); }),
      Voice("Saund/Playgraund/RideSwing",
            [] {
              Buffer out = Swoosh(1.4, 500, 900, 851);
              Add(out, Laugh(3, 0.13, 480, kA, 852), 0.6, 0.9);
              return out;
            }),
      Voice("Saund/Playgraund/RidingCar", Horn),
      Voice("Saund/ClassRoom/Chancellery",
            [] {
              Buffer out = Swoosh(0.25, 2500, 3200, 861);
              Add(out, Swoosh(0.25, 2800, 2400, 862), 0.3);
              Add(out, Silence(1.0), 0.0);
              // Fixes the clip at exactly one second before the laugh goes in. The laugh's three
              // syllables run from 0.6 to 0.93 s, and what follows them is its silent tail.
              out.resize(static_cast<std::size_t>(1.0 * R), 0.0f);
              Add(out, Laugh(3, 0.11, 520, kE, 863), 0.6, 0.8);
              return out;
            }),
      Voice("Saund/ClassRoom/Scores",
            [d] {
              Buffer out = Silence(1.3);
              for (int k = 0; k < 3; ++k) {
                // The notes are 72, 76 and 79, a rising major triad: the third step is one
                // semitone short of 4, hence the correction at k = 2. They start 0.1 s apart,
                // before the cheer at 0.3 s.
                Add(out, MusicBox(R, MidiToHz(72 + 4 * k - (k == 2 ? 1 : 0)), 0.8, 1.0),
                    0.01 + 0.1 * k, 0.4);
              }
              Add(out, Cheer(d, "yay", 1.22), 0.3, 1.0);
              return out;
            }),
      Voice("Saund/SwimmingPool/GoWater", [] { return Splash(871); }),
      Voice("Saund/Players/Eat_0", [] { return Eat(0); }),
      Voice("Saund/Players/Eat_1", [] { return Eat(1); }),
      Voice("Saund/Players/Eat_2", [] { return Eat(2); }),
      Voice("Saund/Players/Drink_0", [] { return Drink(0); }),
      Voice("Saund/Players/Drink_1", [] { return Drink(1); }),
      Voice("Saund/Players/Drink_2", [] { return Drink(2); }),
  };
  return clips;
}

}  // namespace gen
