// The building blocks the game's sounds are made of: a seeded random source, envelopes, simple
// filters, a few instrument voices, a small room reverb, loudness measurement and the OGG writer.
// Everything is deterministic: the same build writes the same samples on every run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <numbers>
#include <vector>

namespace gen {

using Buffer = std::vector<float>;

constexpr double kTau = 2.0 * std::numbers::pi;

double MidiToHz(double note);

// A small xorshift generator: std:: distributions differ between standard libraries, this does not.
class Random {
 public:
  explicit Random(std::uint64_t seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 1) {}
  double Uniform();  // [0, 1)
  double Range(double low, double high) { return low + (high - low) * Uniform(); }
  int Int(int count) { return static_cast<int>(Uniform() * count) % count; }
  double Noise() { return 2.0 * Uniform() - 1.0; }

 private:
  std::uint64_t m_state;
};

// Second-order filter (RBJ cookbook forms).
class Biquad {
 public:
  static Biquad LowPass(double rate, double hz, double q = 0.707);
  static Biquad HighPass(double rate, double hz, double q = 0.707);
  static Biquad BandPass(double rate, double hz, double q);
  static Biquad HighShelf(double rate, double hz, double gainDb);
  double Run(double x);
  void SetBandPass(double rate, double hz, double q);  // retunes in place, keeps its state
  void SetLowPass(double rate, double hz, double q = 0.707);

 private:
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// Attack rises as a raised cosine (no click), then an exponential decay; Release ends at silence.
double Attack(double t, double seconds);
double FadeOut(double t, double length, double seconds);
// Smooth 0..1..0 bump over [start, start + length].
double Bump(double t, double start, double length);

// Mixes `src` into `dst` at `at` frames, wrapping round when `loop` (so tails run into the start).
void Mix(Buffer& dst, const Buffer& src, long at, double gain, bool loop);

// Instrument notes, each returning a finished note with its own tail.
Buffer MusicBox(double rate, double hz, double seconds, double gain);
Buffer Marimba(double rate, double hz, double seconds, double gain);
Buffer Pluck(double rate, double hz, double seconds, double gain, std::uint64_t seed);
Buffer SoftBass(double rate, double hz, double seconds, double gain);
Buffer Pad(double rate, double hz, double seconds, double gain);
Buffer SoftLead(double rate, double hz, double seconds, double gain);
Buffer Kick(double rate, double gain);
Buffer Shaker(double rate, double gain, std::uint64_t seed);
Buffer Snare(double rate, double gain, std::uint64_t seed);
Buffer Chime(double rate, double hz, double seconds, double gain);

// A short, soft room: a few feedback combs and all-passes. With `loop` the reverb runs two
// passes round the buffer so that its tail at the end flows into the start.
void Reverb(Buffer& buffer, double rate, double wet, bool loop);

// Integrated loudness in LUFS (K-weighting, 400 ms blocks, absolute and relative gates). Clips
// shorter than one block are measured as one block.
double Loudness(const Buffer& buffer, double rate);
double PeakDb(const Buffer& buffer);

// Scales the clip to `lufs`, then lowers it if its peak would pass `peakDb`.
void Normalise(Buffer& buffer, double rate, double lufs, double peakDb);

// A look-ahead limiter's gain for each sample, keeping the signal under `ceilingDb`: it ducks
// smoothly over 5 ms before a peak and recovers over about 80 ms. With `loop` it works round the
// buffer, so the gain at the end meets the gain at the start.
std::vector<float> LimiterGain(const Buffer& buffer, double rate, double ceilingDb, bool loop);
void ApplyGain(Buffer& buffer, const std::vector<float>& gain);

// Music: to `lufs` with the peaks limited to `peakDb` rather than the whole track turned down.
void Master(Buffer& buffer, double rate, double lufs, double peakDb);

// Where, within the first few milliseconds, a loop should start so that it starts where the wave
// is quiet and its last sample meets its first; RotateLoop moves that point to the start.
std::size_t QuietLoopStart(const Buffer& buffer, double rate);
void RotateLoop(Buffer& buffer, std::size_t start);

// Writes a mono file; `format` is a libsndfile format, `quality` (0..1) applies to Vorbis.
bool Write(const std::filesystem::path& path, const Buffer& buffer, int rate, int format,
           double quality);

}  // namespace gen
