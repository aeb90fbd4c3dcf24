// Writes the game's sounds, synthesised so that they are ours to ship:
//   gen_sounds --game <resources> <voices>  every clip the game loads from Saund/ (music, clicks,
//                                           effects, children's voices); <voices> holds the
//                                           spoken cheers (regenerate.sh renders them first)
//   gen_sounds --demo <resources>           Saund/demo/tap.ogg (a soft pop) and
//                                           Saund/demo/music.ogg (a gentle 4-second loop)
//   gen_sounds --test-data <folder>         tone.wav (0.5 s) and tone.ogg (0.8 s) for the tests
// Music is mixed into circular buffers, so note tails run over into the start and the loops
// have no seam. Every clip is normalised for loudness with its peak kept below -1.5 dBFS.
#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "clip.h"
#include "dsp.h"
#include "music.h"

namespace {

constexpr int kRate = 44100;
constexpr double kTau = 2.0 * std::numbers::pi;

double MidiToHz(int note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

void Normalise(std::vector<float>& samples, float peak) {
  float max = 0.0f;
  for (const float s : samples) max = std::fmax(max, std::fabs(s));
  if (max <= 0.0f) return;
  for (float& s : samples) s *= peak / max;
}

bool Write(const std::filesystem::path& path, const std::vector<float>& samples, int rate,
           int format) {
  const bool ok = gen::Write(path, samples, rate, format, 0.6);
  std::printf("gen_sounds: %s, %.3f s\n", path.c_str(), static_cast<double>(samples.size()) / rate);
  return ok;
}

// A rounded, bell-like tone: a sine with a little of its octave and twelfth.
double Voice(double phase) {
  return std::sin(phase) + 0.22 * std::sin(2.0 * phase) + 0.06 * std::sin(3.0 * phase);
}

// A quick upward "bloop": the pitch rises over the first 45 ms while the sound dies away.
std::vector<float> Tap() {
  const int frames = kRate * 18 / 100;
  std::vector<float> out(static_cast<std::size_t>(frames));
  double phase = 0.0;
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double sweep = std::fmin(t / 0.045, 1.0);
    const double hz = 420.0 * std::pow(900.0 / 420.0, 1.0 - std::pow(1.0 - sweep, 2.0));
    phase += kTau * hz / kRate;
    const double attack = std::fmin(t / 0.003, 1.0);
    const double decay = std::exp(-t / 0.032);
    const double tail = std::fmin((0.18 - t) / 0.01, 1.0);  // ends at silence, never a click
    out[static_cast<std::size_t>(i)] =
        static_cast<float>(attack * decay * tail * (std::sin(phase) + 0.15 * std::sin(2 * phase)));
  }
  Normalise(out, 0.5f);
  return out;
}

struct Note {
  double start;  // seconds into the loop
  int midi;
  double gain;
  double decay;  // seconds for the level to fall to 1/e
};

void AddNote(std::vector<float>& loop, const Note& note) {
  const double hz = MidiToHz(note.midi);
  const int length = static_cast<int>(note.decay * 6.0 * kRate);  // down to -52 dB
  const auto size = static_cast<int>(loop.size());
  const int first = static_cast<int>(std::lround(note.start * kRate));
  for (int i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double attack = std::fmin(t / 0.012, 1.0);
    const double level = note.gain * attack * std::exp(-t / note.decay);
    loop[static_cast<std::size_t>((first + i) % size)] +=
        static_cast<float>(level * Voice(kTau * hz * t));
  }
}

// Two bars of eighth notes at 120 beats a minute over a C - G - Am - G bass.
std::vector<float> Music() {
  std::vector<float> loop(static_cast<std::size_t>(kRate * 4), 0.0f);
  constexpr double kEighth = 0.25;
  struct Step {
    int slot, midi;
  };
  // C5 60+12=72, D5 74, E5 76, G5 79, A5 81.
  constexpr Step kMelody[] = {{0, 76},  {2, 79},  {4, 81},  {5, 79},  {6, 76}, {8, 74},
                              {10, 72}, {11, 74}, {12, 76}, {14, 74}, {15, 72}};
  for (const Step& s : kMelody) AddNote(loop, {s.slot * kEighth, s.midi, 0.30, 0.32});
  constexpr Step kBass[] = {{0, 48}, {4, 43}, {8, 45}, {12, 43}};
  for (const Step& s : kBass) AddNote(loop, {s.slot * kEighth, s.midi, 0.34, 0.55});
  // A quiet fifth above each bass note fills the chord without getting in the way.
  constexpr Step kPad[] = {{0, 55}, {4, 50}, {8, 52}, {12, 50}};
  for (const Step& s : kPad) AddNote(loop, {s.slot * kEighth + 0.01, s.midi, 0.12, 0.7});
  Normalise(loop, 0.42f);
  return loop;
}

std::vector<float> Tone(int rate, int frames, double hz) {
  std::vector<float> out(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    out[static_cast<std::size_t>(i)] = static_cast<float>(0.3 * std::sin(kTau * hz * i / rate));
  }
  return out;
}

// Normalises, writes and reports one clip; returns its size in bytes, or -1 on failure.
long WriteClip(const std::filesystem::path& resources, const std::string& path, gen::Buffer buffer,
               int rate, double lufs, bool loop) {
  gen::Normalise(buffer, rate, lufs, -1.5);
  const std::filesystem::path file = resources / (path + ".ogg");
  const double quality = rate == gen::kMusicRate ? 0.35 : 0.4;
  if (!gen::Write(file, buffer, rate, SF_FORMAT_OGG | SF_FORMAT_VORBIS, quality)) return -1;
  const auto bytes = static_cast<long>(std::filesystem::file_size(file));
  std::printf("%-40s %6.2f s %6.1f LUFS %5.1f dBFS peak %4s %6ld KB\n", path.c_str(),
              static_cast<double>(buffer.size()) / rate, gen::Loudness(buffer, rate),
              gen::PeakDb(buffer), loop ? "loop" : "", bytes / 1024);
  return bytes;
}

bool Game(const std::filesystem::path& resources, const std::string& voices) {
  static constexpr const char* kBackground[9] = {
      "Saund/BG/0_Start",        "Saund/BG/1_GameRoom", "Saund/BG/2_Garden",
      "Saund/BG/3_Kitchen",      "Saund/BG/4_Bedroom",  "Saund/BG/5_Playground",
      "Saund/BG/6_SwimmingPool", "Saund/BG/7_Music",    "Saund/BG/8_Final"};
  long total = 0;
  bool ok = true;
  const auto account = [&](long bytes) {
    ok = ok && bytes >= 0;
    total += bytes;
  };
  for (int level = 0; level < 9; ++level) {
    account(WriteClip(resources, kBackground[level], gen::Background(level), gen::kMusicRate, -16.0,
                      true));
  }
  for (int variant = 0; variant < 3; ++variant) {
    // The three layers are already balanced against each other: written as they are.
    const gen::Layers layers = gen::MusicRoom(variant);
    const std::string k = std::to_string(variant);
    const std::pair<std::string, const gen::Buffer*> parts[] = {
        {"Saund/Music/Drum_" + k, &layers.drum},
        {"Saund/Music/Guitar_" + k, &layers.guitar},
        {"Saund/Music/Synthesizer_" + k, &layers.synthesizer}};
    for (const auto& [path, buffer] : parts) {
      const std::filesystem::path file = resources / (path + ".ogg");
      ok = ok && gen::Write(file, *buffer, gen::kMusicRate, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0.35);
      const auto bytes = static_cast<long>(std::filesystem::file_size(file));
      total += bytes;
      std::printf("%-40s %6.2f s %6.1f LUFS %5.1f dBFS peak loop %6ld KB\n", path.c_str(),
                  static_cast<double>(buffer->size()) / gen::kMusicRate,
                  gen::Loudness(*buffer, gen::kMusicRate), gen::PeakDb(*buffer), bytes / 1024);
    }
  }
  std::vector<gen::Clip> clips = gen::EffectClips();
  for (gen::Clip& clip : gen::VoiceClips(voices)) clips.push_back(std::move(clip));
  for (const gen::Clip& clip : clips) {
    account(WriteClip(resources, clip.path, clip.make(), gen::kEffectRate, clip.lufs, clip.loop));
  }
  std::printf("gen_sounds: %.1f MB in all\n", static_cast<double>(total) / (1024.0 * 1024.0));
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "--game" && argc == 4) return Game(argv[2], argv[3]) ? 0 : 1;
  if (argc != 3) {
    std::fprintf(stderr,
                 "usage: gen_sounds --game <resources> <voices> | --demo <resources> | "
                 "--test-data <folder>\n");
    return 2;
  }
  const std::filesystem::path dir = argv[2];
  constexpr int kOgg = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  bool ok = false;
  if (mode == "--demo") {
    ok = Write(dir / "Saund" / "demo" / "tap.ogg", Tap(), kRate, kOgg) &&
         Write(dir / "Saund" / "demo" / "music.ogg", Music(), kRate, kOgg);
  } else if (mode == "--test-data") {
    ok = Write(dir / "tone.wav", Tone(8000, 4000, 440.0), 8000, SF_FORMAT_WAV | SF_FORMAT_PCM_16) &&
         Write(dir / "tone.ogg", Tone(22050, 17640, 330.0), 22050, kOgg);
  } else {
    std::fprintf(stderr, "gen_sounds: unknown mode %s\n", argv[1]);
    return 2;
  }
  return ok ? 0 : 1;
}
