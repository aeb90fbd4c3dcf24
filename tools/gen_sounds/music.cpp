#include "music.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gen {
namespace {

enum class Lead { kMusicBox, kMarimba, kPluck, kSynth };
enum class Comp { kPluckChords, kMarimbaArp, kPad, kMusicBoxArp };

struct Song {
  double bpm;
  int beatsPerBar;
  int bars;       // a multiple of 4: four-bar phrases A A' B A
  int key;        // MIDI note of the tonic, octave 4
  int chords[4];  // scale degrees (0 I, 2 ii, 4 iii, 5 IV, 7 V, 9 vi) of one phrase, a bar each
  int bridge[4];  // the B phrase
  Lead lead;
  Comp comp;
  int drums;  // 0 none, 1 shaker only, 2 soft kit
  std::uint64_t seed;
};

// Levels: start, game room, garden, kitchen, bedroom, playground, swimming pool, music, ride home.
constexpr Song kSongs[9] = {
    {104, 4, 16, 60, {0, 5, 7, 0}, {9, 5, 2, 7}, Lead::kMusicBox, Comp::kMarimbaArp, 1, 11},
    {116, 4, 16, 65, {0, 9, 5, 7}, {5, 0, 2, 7}, Lead::kMarimba, Comp::kPluckChords, 2, 23},
    {100, 4, 12, 67, {0, 5, 0, 7}, {5, 9, 2, 7}, Lead::kPluck, Comp::kMusicBoxArp, 1, 37},
    {120, 4, 16, 62, {0, 7, 9, 5}, {5, 7, 0, 7}, Lead::kMarimba, Comp::kPluckChords, 2, 41},
    {84, 3, 12, 65, {0, 5, 7, 0}, {9, 5, 2, 7}, Lead::kMusicBox, Comp::kPad, 0, 53},
    {126, 4, 16, 69, {0, 5, 9, 7}, {5, 7, 0, 7}, Lead::kSynth, Comp::kPluckChords, 2, 67},
    {110, 4, 16, 58, {0, 9, 2, 7}, {5, 0, 5, 7}, Lead::kMarimba, Comp::kMusicBoxArp, 1, 71},
    {112, 4, 16, 60, {0, 7, 9, 5}, {2, 5, 0, 7}, Lead::kPluck, Comp::kMarimbaArp, 2, 83},
    {96, 4, 12, 67, {0, 5, 7, 0}, {9, 2, 5, 7}, Lead::kMusicBox, Comp::kPluckChords, 1, 97},
};

constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};

// The triad on a degree of the major scale, as semitones above the tonic.
void Triad(int degree, int out[3]) {
  int index = 0;
  for (int i = 0; i < 7; ++i) {
    if (kMajor[i] == degree) index = i;
  }
  for (int k = 0; k < 3; ++k) {
    const int step = index + 2 * k;
    out[k] = kMajor[step % 7] + 12 * (step / 7);
  }
}

// Pentatonic steps (semitones above the tonic) across two octaves: always consonant.
constexpr int kPenta[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24};
constexpr int kPentaCount = static_cast<int>(sizeof kPenta / sizeof kPenta[0]);

struct Renderer {
  double rate;
  double beat;  // seconds
  Buffer* out;

  void Put(const Buffer& note, double at, double gain) const {
    Mix(*out, note, std::lround(at * rate), gain, true);
  }
};

Buffer LeadNote(Lead lead, double rate, double hz, double seconds, std::uint64_t seed) {
  switch (lead) {
    case Lead::kMusicBox:
      return MusicBox(rate, hz, std::max(seconds, 1.2), 0.5);
    case Lead::kMarimba:
      return Marimba(rate, hz, std::max(seconds, 0.9), 0.55);
    case Lead::kPluck:
      return Pluck(rate, hz, std::max(seconds, 1.0), 0.6, seed);
    case Lead::kSynth:
      return SoftLead(rate, hz, seconds, 0.32);
  }
  return {};
}

// One bar of melody: eighth-note slots with a rhythm, pitches moving by small steps and landing
// on chord tones on the strong beats.
struct MelodyNote {
  int slot;    // eighth notes from the bar's start
  int length;  // in eighth notes
  int pitch;   // semitones above the tonic
};

std::vector<MelodyNote> MelodyBar(Random& random, int slots, const int chord[3], int& position) {
  static constexpr int kRhythms4[][8] = {{2, 0, 1, 1, 2, 0, 2, 0},
                                         {1, 1, 1, 1, 2, 0, 2, 0},
                                         {2, 0, 2, 0, 1, 1, 2, 0},
                                         {3, 0, 0, 1, 2, 0, 2, 0},
                                         {1, 1, 2, 0, 1, 1, 2, 0}};
  static constexpr int kRhythms3[][6] = {
      {2, 0, 2, 0, 2, 0}, {2, 0, 1, 1, 2, 0}, {4, 0, 0, 0, 2, 0}};
  const int* rhythm = slots == 8 ? kRhythms4[random.Int(5)] : kRhythms3[random.Int(3)];
  std::vector<MelodyNote> notes;
  for (int s = 0; s < slots; ++s) {
    if (rhythm[s] == 0) continue;
    position = std::clamp(position + random.Int(5) - 2, 2, kPentaCount - 2);
    int pitch = kPenta[position];
    if (s % 4 == 0) {
      // Strong beat: the nearest chord tone (in the melody's octave).
      int best = pitch;
      int distance = 99;
      for (int k = 0; k < 3; ++k) {
        for (const int octave : {0, 12, 24}) {
          const int candidate = chord[k] + octave;
          if (std::abs(candidate - pitch) < distance) {
            distance = std::abs(candidate - pitch);
            best = candidate;
          }
        }
      }
      pitch = best;
    }
    notes.push_back({s, rhythm[s], pitch});
  }
  return notes;
}

void RenderComp(const Song& song, const Renderer& r, const int chord[3], int root, double barStart,
                std::uint64_t seed) {
  const int base = song.key + root - 12;  // accompaniment an octave below the melody
  const double bar = r.beat * song.beatsPerBar;
  switch (song.comp) {
    case Comp::kPluckChords:
      for (int b = 0; b < song.beatsPerBar; ++b) {
        if (b == 0) continue;  // the bass has the downbeat
        for (int k = 0; k < 3; ++k) {
          const double hz = MidiToHz(song.key + chord[k] - 12 + (k == 0 ? 12 : 0));
          r.Put(Pluck(r.rate, hz, 0.8, 0.28, seed + 17 * b + k), barStart + b * r.beat + 0.012 * k,
                1.0);
        }
      }
      break;
    case Comp::kMarimbaArp:
    case Comp::kMusicBoxArp:
      for (int s = 0; s < song.beatsPerBar * 2; ++s) {
        const int tone = chord[(s % 4 == 3) ? 1 : (s % 4) % 3];
        const double hz = MidiToHz(song.key + tone - 12 + 12 * (s % 4 == 2 ? 1 : 0));
        const Buffer note = song.comp == Comp::kMarimbaArp ? Marimba(r.rate, hz, 0.6, 0.22)
                                                           : MusicBox(r.rate, hz, 0.9, 0.18);
        r.Put(note, barStart + s * r.beat / 2, 1.0);
      }
      break;
    case Comp::kPad:
      for (int k = 0; k < 3; ++k) {
        r.Put(Pad(r.rate, MidiToHz(song.key + chord[k] - 12), bar + 0.3, 0.12), barStart, 1.0);
      }
      break;
  }
  // Bass: root on the downbeat, fifth half-way through the bar.
  r.Put(SoftBass(r.rate, MidiToHz(base - 12), bar * 0.55, 0.5), barStart, 1.0);
  if (song.beatsPerBar == 4) {
    r.Put(SoftBass(r.rate, MidiToHz(base - 12 + 7), bar * 0.45, 0.38), barStart + 2 * r.beat, 1.0);
  }
}

void RenderDrums(int style, int beatsPerBar, const Renderer& r, double barStart, int barIndex,
                 std::uint64_t seed) {
  if (style == 0) return;
  for (int s = 0; s < beatsPerBar * 2; ++s) {
    const double gain = (s % 2 == 0) ? 0.16 : 0.10;
    r.Put(Shaker(r.rate, gain, seed + 31 * barIndex + s), barStart + s * r.beat / 2, 1.0);
  }
  if (style < 2) return;
  for (int b = 0; b < beatsPerBar; ++b) {
    const double at = barStart + b * r.beat;
    if (b % 2 == 0) r.Put(Kick(r.rate, 0.55), at, 1.0);
    if (b % 2 == 1) r.Put(Snare(r.rate, 0.22, seed + 7 * barIndex + b), at, 1.0);
  }
}

// Mixes one layer of a song: melody, accompaniment and drums can be drawn into separate buffers.
struct Targets {
  Buffer* melody;
  Buffer* comp;
  Buffer* drums;
};

void RenderSong(const Song& song, double rate, const Targets& targets) {
  const double beat = 60.0 / song.bpm;
  const double bar = beat * song.beatsPerBar;
  const int slots = song.beatsPerBar * 2;
  const double lead = 0.006;  // notes start just after the loop point
  Random random(song.seed);
  // Phrase A is drawn once and repeated, so the tune is easy to recognise.
  std::vector<std::vector<MelodyNote>> phraseA, phraseB;
  int position = 5;
  for (int b = 0; b < 4; ++b) {
    int chord[3];
    Triad(song.chords[b], chord);
    phraseA.push_back(MelodyBar(random, slots, chord, position));
  }
  for (int b = 0; b < 4; ++b) {
    int chord[3];
    Triad(song.bridge[b], chord);
    phraseB.push_back(MelodyBar(random, slots, chord, position));
  }
  // The last bar of each phrase ends on a long chord tone, the tonic at the end of A.
  phraseA[3] = {{0, 2, 4}, {2, 2, 2}, {4, slots - 4, 0 + 12}};
  phraseA[3].back().pitch = 12;
  const int phrases = song.bars / 4;
  for (int p = 0; p < phrases; ++p) {
    const bool bridge = (p % 4 == 2);
    const int* chords = bridge ? song.bridge : song.chords;
    const auto& melody = bridge ? phraseB : phraseA;
    for (int b = 0; b < 4; ++b) {
      const int barIndex = p * 4 + b;
      const double barStart = lead + barIndex * bar;
      int chord[3];
      Triad(chords[b], chord);
      if (targets.melody != nullptr) {
        const Renderer r{rate, beat, targets.melody};
        for (const MelodyNote& n : melody[static_cast<std::size_t>(b)]) {
          // The repeat of A moves its last bar's ending up a step, like an answer.
          const int pitch = (p % 4 == 1 && b == 3 && n.slot >= 4) ? n.pitch + 2 : n.pitch;
          const double hz = MidiToHz(song.key + pitch);
          const double length = n.length * beat / 2;
          r.Put(LeadNote(song.lead, rate, hz, length * 1.1,
                         song.seed * 1000 + static_cast<std::uint64_t>(barIndex * 16 + n.slot)),
                barStart + n.slot * beat / 2, 1.0);
        }
      }
      if (targets.comp != nullptr) {
        RenderComp(song, {rate, beat, targets.comp}, chord, chords[b], barStart,
                   song.seed * 77 + static_cast<std::uint64_t>(barIndex));
      }
      if (targets.drums != nullptr) {
        RenderDrums(song.drums, song.beatsPerBar, {rate, beat, targets.drums}, barStart, barIndex,
                    song.seed);
      }
    }
  }
}

std::size_t Frames(const Song& song, double rate) {
  return static_cast<std::size_t>(
      std::lround(song.bars * song.beatsPerBar * 60.0 / song.bpm * rate));
}

}  // namespace

Buffer Background(int level) {
  const Song& song = kSongs[level];
  const double rate = kMusicRate;
  Buffer out(Frames(song, rate), 0.0f);
  RenderSong(song, rate, {&out, &out, &out});
  Reverb(out, rate, 0.22, true);
  RotateLoop(out, QuietLoopStart(out, rate));
  Master(out, rate, -16.0, -1.5);
  return out;
}

Layers MusicRoom(int variant) {
  // A band in three parts: drums, strummed guitar with bass, and a synthesizer tune.
  static constexpr Song kBand[3] = {
      {112, 4, 16, 60, {0, 9, 5, 7}, {5, 7, 0, 7}, Lead::kSynth, Comp::kPluckChords, 2, 301},
      {120, 4, 16, 67, {0, 5, 7, 0}, {9, 5, 2, 7}, Lead::kSynth, Comp::kPluckChords, 2, 302},
      {100, 4, 16, 65, {0, 7, 9, 5}, {2, 5, 0, 7}, Lead::kSynth, Comp::kPluckChords, 2, 303},
  };
  const Song& song = kBand[variant];
  const double rate = kMusicRate;
  Layers layers;
  layers.drum.assign(Frames(song, rate), 0.0f);
  layers.guitar.assign(Frames(song, rate), 0.0f);
  layers.synthesizer.assign(Frames(song, rate), 0.0f);
  RenderSong(song, rate, {&layers.synthesizer, &layers.guitar, &layers.drum});
  for (Buffer* b : {&layers.drum, &layers.guitar, &layers.synthesizer}) Reverb(*b, rate, 0.2, true);
  // The kit sits under the others in a full song; alone on stage it needs more body.
  for (float& s : layers.drum) s *= 2.0f;
  Buffer sum(layers.drum.size(), 0.0f);
  const auto add = [&] {
    for (std::size_t i = 0; i < sum.size(); ++i) {
      sum[i] = layers.drum[i] + layers.guitar[i] + layers.synthesizer[i];
    }
  };
  add();
  // One loop point, one gain and one limiter curve for all three, so that they stay in step and
  // in balance: the three together are mastered like a background track.
  const std::size_t start = QuietLoopStart(sum, rate);
  for (Buffer* b : {&layers.drum, &layers.guitar, &layers.synthesizer}) RotateLoop(*b, start);
  for (int round = 0; round < 2; ++round) {
    add();
    const auto gain = static_cast<float>(std::pow(10.0, (-16.0 - Loudness(sum, rate)) / 20.0));
    for (float& s : sum) s *= gain;
    const std::vector<float> limit = LimiterGain(sum, rate, -1.5, true);
    for (Buffer* b : {&layers.drum, &layers.guitar, &layers.synthesizer}) {
      for (float& s : *b) s *= gain;
      ApplyGain(*b, limit);
    }
  }
  return layers;
}

}  // namespace gen
