// Writes the demo's sounds, synthesised so that they are ours to ship:
//   gen_sounds --demo <resources>     Saund/demo/tap.ogg (a soft pop) and Saund/demo/music.ogg
//                                     (a gentle 4-second loop in C major pentatonic)
//   gen_sounds --test-data <folder>   tone.wav (0.5 s) and tone.ogg (0.8 s) for the audio tests
// The music is mixed into a circular buffer, so note tails run over into the start and the loop
// has no seam. Peaks are normalised well below full scale; nothing here is meant to be loud.
#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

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
  std::filesystem::create_directories(path.parent_path());
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = 1;
  info.format = format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (file == nullptr) {
    std::fprintf(stderr, "gen_sounds: cannot write %s: %s\n", path.c_str(), sf_strerror(nullptr));
    return false;
  }
  if ((format & SF_FORMAT_TYPEMASK) == SF_FORMAT_OGG) {
    double quality = 0.6;  // 0..1: plenty for soft tones, small files
    sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  }
  const auto frames = static_cast<sf_count_t>(samples.size());
  const bool ok = sf_writef_float(file, samples.data(), frames) == frames;
  sf_close(file);
  std::printf("gen_sounds: %s, %.3f s\n", path.c_str(), static_cast<double>(frames) / rate);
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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: gen_sounds --demo <resources> | --test-data <folder>\n");
    return 2;
  }
  const std::string_view mode = argv[1];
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
