// Every clip the game loads from Saund/ is shipped as a decodable OGG of a length that suits its
// use, with headroom, and loops that meet themselves without a click.
#include <sndfile.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The kind picks two checks in the first test below: the allowed length in its switch and, through
// Loops(), the rule for the clip's edges. A new kind needs a place in both, or its clips are held
// to no length and are treated as one-shots.
enum class Kind {
  kMusic,   // a level's background: 20-40 s, loops
  kLayer,   // a music room instrument track: loops
  kLoop,    // a looping effect or voice
  kEffect,  // a click or one-shot effect: under 1.5 s
  kVoice,   // a child's one-shot voice (yawns run a little longer)
};

// The path has no extension and is relative to the resource folder, since FileOf() adds both. It
// points at a string literal, so nothing has to be freed.
struct Expected {
  const char* path;
  Kind kind;
};

// A clip that is played both ways is listed once, under the looping kind, and so gets the seam
// check instead of the silent-edge check. Order matters only on failure: the first clip that can't
// be decoded ends the test, leaving the entries after it unchecked.
constexpr Expected kClips[] = {
    {"Saund/BG/0_Start", Kind::kMusic},
    {"Saund/BG/1_GameRoom", Kind::kMusic},
    {"Saund/BG/2_Garden", Kind::kMusic},
    {"Saund/BG/3_Kitchen", Kind::kMusic},
    {"Saund/BG/4_Bedroom", Kind::kMusic},
    {"Saund/BG/5_Playground", Kind::kMusic},
    {"Saund/BG/6_SwimmingPool", Kind::kMusic},
    {"Saund/BG/7_Music", Kind::kMusic},
    {"Saund/BG/8_Final", Kind::kMusic},
    {"Saund/UI/ButtonNextReturn", Kind::kEffect},
    {"Saund/UI/ButtonOff", Kind::kEffect},
    {"Saund/UI/ButtonOn", Kind::kEffect},
    {"Saund/UI/ButtonPlay", Kind::kEffect},
    {"Saund/UI/ButtonQuit", Kind::kEffect},
    {"Saund/UI/ButtonRandom", Kind::kEffect},
    {"Saund/UI/ButtonRate", Kind::kEffect},
    {"Saund/UI/ButtonRestart", Kind::kEffect},
    {"Saund/UI/ButtonSite", Kind::kEffect},
    {"Saund/UI/ChoiseGame", Kind::kEffect},
    {"Saund/UI/ChoisePlayer", Kind::kEffect},
    {"Saund/Start/Kindergarden", Kind::kLoop},
    {"Saund/GoToKindergarden/BussOn", Kind::kLoop},
    {"Saund/GoToKindergarden/BussOff", Kind::kLoop},
    {"Saund/GameRoom/Draw", Kind::kLoop},
    {"Saund/GameRoom/Car", Kind::kLoop},
    {"Saund/GameRoom/Robot", Kind::kLoop},
    {"Saund/GameRoom/Airplane", Kind::kLoop},
    {"Saund/GameRoom/Bubble", Kind::kLoop},
    {"Saund/GameRoom/JumpRope", Kind::kLoop},
    {"Saund/SwimmingPool/CountSwim", Kind::kLoop},
    {"Saund/SwimmingPool/Swim", Kind::kLoop},
    {"Saund/Garden/Water", Kind::kLoop},  // also played once, from the one-shot table
    {"Saund/Start/Bus", Kind::kLoop},
    {"Saund/Choise/MuveButtonPlayer", Kind::kEffect},
    {"Saund/Choise/ScaleButtonPlayer", Kind::kEffect},
    {"Saund/Other/Help", Kind::kEffect},
    {"Saund/Other/Particle", Kind::kEffect},
    {"Saund/Other/ParticleLitle", Kind::kEffect},
    {"Saund/Bedroom/AlarmClock", Kind::kEffect},
    {"Saund/Bedroom/LightOff", Kind::kEffect},
    {"Saund/Bedroom/Blanket", Kind::kEffect},
    {"Saund/Bedroom/BlanketDone", Kind::kEffect},
    {"Saund/Other/StarProgress", Kind::kEffect},
    {"Saund/ClassRoom/Choise", Kind::kEffect},
    {"Saund/SwimmingPool/ClikLifebouys", Kind::kEffect},
    {"Saund/SwimmingPool/Start", Kind::kEffect},
    {"Saund/SwimmingPool/WinSwim", Kind::kEffect},
    {"Saund/Kitchen/EatScale", Kind::kEffect},
    {"Saund/Garden/Digging", Kind::kEffect},
    {"Saund/Garden/Apple", Kind::kEffect},
    {"Saund/Garden/Fence", Kind::kEffect},
    {"Saund/Players/1", Kind::kVoice},
    {"Saund/Players/2", Kind::kVoice},
    {"Saund/Players/3", Kind::kVoice},
    {"Saund/Players/4", Kind::kVoice},
    {"Saund/Players/5", Kind::kVoice},
    {"Saund/Players/6", Kind::kVoice},
    {"Saund/Players/7", Kind::kVoice},
    {"Saund/Players/8", Kind::kVoice},
    {"Saund/Players/MuvePlayers", Kind::kLoop},
    {"Saund/Players/Froze_0", Kind::kLoop},
    {"Saund/Players/Froze_1", Kind::kLoop},
    {"Saund/Players/Froze_2", Kind::kLoop},
    {"Saund/Players/Yawning_0", Kind::kVoice},
    {"Saund/Players/Yawning_1", Kind::kVoice},
    {"Saund/Players/Yawning_2", Kind::kVoice},
    {"Saund/Players/Sleep", Kind::kLoop},
    {"Saund/Playgraund/BallPool", Kind::kVoice},
    {"Saund/Playgraund/JumpingTrampoline", Kind::kVoice},
    {"Saund/Playgraund/PulledDownHill", Kind::kVoice},
    {"Saund/Playgraund/RideSwing", Kind::kVoice},
    {"Saund/Playgraund/RidingCar", Kind::kVoice},
    {"Saund/ClassRoom/Chancellery", Kind::kVoice},
    {"Saund/ClassRoom/Scores", Kind::kVoice},
    {"Saund/SwimmingPool/GoWater", Kind::kVoice},
    {"Saund/Players/Eat_0", Kind::kVoice},  // also the garden's berry one-shot
    {"Saund/Players/Eat_1", Kind::kVoice},
    {"Saund/Players/Eat_2", Kind::kVoice},
    {"Saund/Players/Drink_0", Kind::kVoice},
    {"Saund/Players/Drink_1", Kind::kVoice},
    {"Saund/Players/Drink_2", Kind::kVoice},
    {"Saund/Music/Drum_0", Kind::kLayer},
    {"Saund/Music/Drum_1", Kind::kLayer},
    {"Saund/Music/Drum_2", Kind::kLayer},
    {"Saund/Music/Guitar_0", Kind::kLayer},
    {"Saund/Music/Guitar_1", Kind::kLayer},
    {"Saund/Music/Guitar_2", Kind::kLayer},
    {"Saund/Music/Synthesizer_0", Kind::kLayer},
    {"Saund/Music/Synthesizer_1", Kind::kLayer},
    {"Saund/Music/Synthesizer_2", Kind::kLayer},
};

// Holds one value per frame whatever the channel count, so samples.size() / rate is the length in
// seconds. A failed open leaves the defaults, with ok false and no samples.
struct Decoded {
  bool ok = false;
  int format = 0;
  int rate = 0;
  std::vector<float> samples;  // first channel
};

Decoded Decode(const std::string& path) {
  Decoded out;
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (file == nullptr) return out;
  // libsndfile interleaves the channels, so the buffer needs frames times channels values: 1000
  // stereo frames take 2000 floats.
  std::vector<float> all(static_cast<std::size_t>(info.frames * info.channels));
  // The readf variant counts in frames, not single values, which is why its result can be compared
  // with info.frames.
  const sf_count_t read = sf_readf_float(file, all.data(), info.frames);
  sf_close(file);
  // Both a short read and an empty file count as failure. Callers depend on this: once ok is true,
  // front(), back() and a division by the sample count are valid.
  out.ok = read == info.frames && info.frames > 0;
  out.format = info.format;
  out.rate = info.samplerate;
  // Steps over whole frames to keep the first channel: in stereo, frame 3 is taken from index 6.
  // The bound is what was really read, so zeros left by a short read never get in.
  for (sf_count_t i = 0; i < read; ++i) {
    out.samples.push_back(all[static_cast<std::size_t>(i * info.channels)]);
  }
  return out;
}

// Turns "Saund/UI/ButtonOn" into the resource folder followed by "/Saund/UI/ButtonOn.ogg".
std::string FileOf(const char* path) {
  return std::string(KG_RESOURCE_DIR) + "/" + path + ".ogg";
}

bool Loops(Kind kind) {
  return kind == Kind::kMusic || kind == Kind::kLayer || kind == Kind::kLoop;
}

TEST(GameSoundsTest, EveryClipIsAnOggOfItsKindWithHeadroomAndCleanEdges) {
  for (const Expected& clip : kClips) {
    SCOPED_TRACE(clip.path);
    const Decoded sound = Decode(FileOf(clip.path));
    // This has to be an ASSERT, because the code below reads the first and last sample and divides
    // by the count. The null argument asks libsndfile for the error of the last failed open, as no
    // handle exists then.
    ASSERT_TRUE(sound.ok) << sf_strerror(nullptr);
    // The format word packs container and codec into separate bit fields, so each is masked out
    // and compared by itself.
    EXPECT_EQ(sound.format & SF_FORMAT_TYPEMASK, SF_FORMAT_OGG);
    EXPECT_EQ(sound.format & SF_FORMAT_SUBMASK, SF_FORMAT_VORBIS);

    const double seconds = static_cast<double>(sound.samples.size()) / sound.rate;
    switch (clip.kind) {
      case Kind::kMusic:
        EXPECT_GE(seconds, 20.0);
        EXPECT_LE(seconds, 40.0);
        break;
      case Kind::kLayer:
        EXPECT_GE(seconds, 8.0);
        EXPECT_LE(seconds, 40.0);
        break;
      case Kind::kLoop:
        EXPECT_GE(seconds, 0.5);
        EXPECT_LE(seconds, 12.0);
        break;
      // The upper bound is strict here, unlike the other kinds: an effect of exactly 1.5 s fails.
      case Kind::kEffect:
        EXPECT_GE(seconds, 0.05);
        EXPECT_LT(seconds, 1.5);
        break;
      case Kind::kVoice:
        EXPECT_GE(seconds, 0.3);
        EXPECT_LE(seconds, 2.1);
        break;
    }

    // Summed in double, since a 40 s clip adds up a great many tiny squares and a float total
    // would lose them.
    double peak = 0;
    double energy = 0;
    for (const float s : sound.samples) {
      peak = std::max(peak, static_cast<double>(std::fabs(s)));
      energy += static_cast<double>(s) * s;
    }
    const double rms = std::sqrt(energy / static_cast<double>(sound.samples.size()));
    // Converts decibels to amplitude: -1 dB is about 0.891 of full scale. The floor on the next
    // line, -45 dB, is about 0.0056, and it is held against the RMS, so one loud click can't make
    // a silent clip pass.
    EXPECT_LT(peak, std::pow(10.0, -1.0 / 20.0)) << "peak must stay under -1 dBFS";
    EXPECT_GT(rms, std::pow(10.0, -45.0 / 20.0)) << "audible";

    const double first = sound.samples.front();
    const double last = sound.samples.back();
    // A loop may start and end away from zero as long as both ends agree: 0.30 meeting 0.33
    // passes, while 0.30 meeting -0.30 is a jump of 0.6 and fails. A one-shot has no partner for
    // its edges, so each is compared with silence.
    if (Loops(clip.kind)) {
      // The seam: the last sample runs on into the first as any two neighbours do.
      EXPECT_LT(std::fabs(last - first), 0.05) << "first " << first << " last " << last;
    } else {
      // One-shots start softly and end in silence.
      EXPECT_LT(std::fabs(first), 0.02);
      EXPECT_LT(std::fabs(last), 0.02);
    }
  }
}

// Layers that start together stay together over repeats only if they wrap at the same moment, so
// the lengths are compared in exact samples and not in rounded seconds.
TEST(GameSoundsTest, MusicRoomLayersOfOneVariantShareRateAndLength) {
  for (const char* k : {"0", "1", "2"}) {
    SCOPED_TRACE(k);
    // The joined path is a temporary, but it lives to the end of the full expression, so the
    // c_str() pointer stays valid while Decode() runs.
    const Decoded drum = Decode(FileOf((std::string("Saund/Music/Drum_") + k).c_str()));
    const Decoded guitar = Decode(FileOf((std::string("Saund/Music/Guitar_") + k).c_str()));
    const Decoded synth = Decode(FileOf((std::string("Saund/Music/Synthesizer_") + k).c_str()));
    // Without this, three missing files would all have rate 0 and no samples, and the comparisons
    // below would pass.
    ASSERT_TRUE(drum.ok && guitar.ok && synth.ok);
    EXPECT_EQ(drum.rate, guitar.rate);
    EXPECT_EQ(drum.rate, synth.rate);
    EXPECT_EQ(drum.samples.size(), guitar.samples.size());
    EXPECT_EQ(drum.samples.size(), synth.samples.size());
  }
}

// The three children playing at once hear the three layers at full volume, summed by the mixer:
// the band must not clip and must sound about as loud as a level's background music.
TEST(GameSoundsTest, MusicRoomLayersOfOneVariantSumToABackgroundLevelMixWithoutClipping) {
  // Divides by the sample count, so it needs a non-empty input; the ok checks before its use
  // guarantee that.
  const auto rms = [](const std::vector<float>& _samples) {
    double energy = 0;
    for (const float s : _samples) energy += static_cast<double>(s) * s;
    return std::sqrt(energy / static_cast<double>(_samples.size()));
  };
  const Decoded background = Decode(FileOf("Saund/BG/7_Music"));
  ASSERT_TRUE(background.ok);
  for (const char* k : {"0", "1", "2"}) {
    SCOPED_TRACE(k);
    const Decoded drum = Decode(FileOf((std::string("Saund/Music/Drum_") + k).c_str()));
    const Decoded guitar = Decode(FileOf((std::string("Saund/Music/Guitar_") + k).c_str()));
    const Decoded synth = Decode(FileOf((std::string("Saund/Music/Synthesizer_") + k).c_str()));
    ASSERT_TRUE(drum.ok && guitar.ok && synth.ok);
    // Equal lengths are asserted, not just expected, because the mixing loop uses one index for
    // the three layers.
    ASSERT_EQ(drum.samples.size(), guitar.samples.size());
    ASSERT_EQ(drum.samples.size(), synth.samples.size());
    std::vector<float> band(drum.samples.size());
    double peak = 0;
    for (std::size_t i = 0; i < band.size(); ++i) {
      // Layers that pass the peak check alone can still clip together: three that reach 0.4 at the
      // same sample add up to 1.2.
      band[i] = drum.samples[i] + guitar.samples[i] + synth.samples[i];
      peak = std::max(peak, static_cast<double>(std::fabs(band[i])));
    }
    EXPECT_LT(peak, std::pow(10.0, -1.0 / 20.0)) << "the band's peak must stay under -1 dBFS";
    // An amplitude ratio in decibels: a band RMS of 0.12 against 0.10 gives about +1.6 dB. The
    // limit works both ways, so the ratio must lie between about 0.71 and 1.41.
    const double db = 20.0 * std::log10(rms(band) / rms(background.samples));
    EXPECT_LT(std::fabs(db), 3.0) << "the band is " << db << " dB from the background music";
  }
}

}  // namespace
