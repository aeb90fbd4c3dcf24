// Button clicks, the levels' one-shot effects and their looping effects. Every one-shot starts
// with a rounded attack of a few milliseconds and fades to silence before its end; loops are
// closed by CloseLoop. Pitches stay in C major so effects sit well over any level's music.
#include <algorithm>
#include <cmath>

#include "clip.h"

namespace gen {
namespace {

// Synthesises the effects as float buffers at rate R and lists them as clips for the rest of the
// program. Blip, Noise and Notes each render a sound into a new buffer, and the effect functions
// layer such buffers with Add at offsets in seconds. Most looping effects render a take longer
// than the loop, and CloseLoop folds the surplus onto the start. Oscillator phases, filters and
// random sources are locals of the function that uses them, so one effect's settings do not leak
// into another. EffectClips renders nothing itself: a sound is computed when its clip's make
// function is called.
constexpr double R = kEffectRate;

// A sine (with a little octave) gliding from hz0 to hz1 over `glide` seconds, decaying.
Buffer Blip(double seconds, double hz0, double hz1, double glide, double decay,
            double octave = 0.15) {
  Buffer out = Silence(seconds);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / R;
    const double x = std::min(t / glide, 1.0);
    // The glide is exponential in pitch and eased, fast at first and slowing into hz1, where it
    // stays once x reaches 1. Going from 880 to 440 over 0.15 s, t = 0.075 gives x = 0.5, exponent
    // 0.75 and about 523 Hz. Both pitches must be above zero for the ratio to work, and `glide`
    // must be too, since it divides t.
    const double hz = hz0 * std::pow(hz1 / hz0, 1.0 - (1.0 - x) * (1.0 - x));
    // The phase is summed sample by sample because the pitch moves; computing it as hz times t
    // would make it jump whenever hz changed.
    phase += kTau * hz / R;
    const double s = std::sin(phase) + octave * std::sin(2 * phase);
    // `decay` is a time constant, the time to fall to about 37%, so the note is rarely silent by
    // `seconds`; the 20 ms FadeOut takes away what is left.
    out[i] =
        static_cast<float>(s * Attack(t, 0.004) * std::exp(-t / decay) * FadeOut(t, seconds, 0.02));
  }
  return out;
}

// Band-passed noise whose centre glides from hz0 to hz1; `shape` gives the level over 0..1.
template <typename Shape>
Buffer Noise(double seconds, double hz0, double hz1, double q, Shape shape, std::uint64_t seed) {
  Buffer out = Silence(seconds);
  Random random(seed);
  Biquad band;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / R;
    const double x = t / seconds;
    // Retuning every 16 samples saves work and is fine enough for a smooth glide. The first retune
    // falls on sample 0, before the first Run, because a default Biquad passes its input through
    // unfiltered.
    if (i % 16 == 0) band.SetBandPass(R, hz0 * std::pow(hz1 / hz0, x), q);
    out[i] = static_cast<float>(band.Run(random.Noise()) * shape(x) * FadeOut(t, seconds, 0.01));
  }
  return out;
}

// Plays the notes `step` seconds apart, or as a chord when `step` is 0. Each one is asked to ring
// until 10 ms before the end: with step 0.08 and 0.6 s, three notes start at 0.005, 0.085 and
// 0.165 s and last 0.585, 0.505 and 0.425 s. The 0.1 s floor keeps a late note from getting a tiny
// or negative length.
Buffer Notes(std::initializer_list<int> midi, double step, double seconds, bool marimba) {
  Buffer out = Silence(seconds);
  double at = 0.005;
  for (const int m : midi) {
    const double length = std::max(0.1, seconds - at - 0.01);
    Add(out, marimba ? Marimba(R, MidiToHz(m), length, 1.0) : MusicBox(R, MidiToHz(m), length, 1.0),
        at);
    at += step;
  }
  return out;
}

// Scatters chimes over roughly the first 55% of the clip, so that the last ones still have room to
// ring.
Buffer Sparkles(double seconds, int count, std::uint64_t seed) {
  Random random(seed);
  Buffer out = Silence(seconds);
  static constexpr int kHigh[] = {84, 88, 91, 93, 96, 100};
  for (int k = 0; k < count; ++k) {
    const double at = 0.005 + random.Range(0.0, seconds * 0.55);
    // The 6 must match the size of kHigh, which holds only C, E, G and A, so randomly overlapping
    // chimes stay consonant.
    const double hz = MidiToHz(kHigh[random.Int(6)]);
    // Later chimes are quieter: one halfway through the clip is scaled by 0.7. The length is cut
    // to end 10 ms before the clip does.
    Add(out, Chime(R, hz, std::min(0.45, seconds - at - 0.01), 1.0), at,
        random.Range(0.35, 0.8) * (1.0 - 0.6 * at / seconds));
  }
  return out;
}

// The pitch move is over in 30 ms whatever the length, and a decay of a quarter of the length
// leaves about 2% of the level by the end.
Buffer Pop(double seconds, double hz0, double hz1) {
  return Blip(seconds, hz0, hz1, 0.03, seconds / 4);
}

// --- Looping effects: takes a little longer than the loop, closed by cross-fading. -----------

Buffer Chirp(double seconds, double hz0, double hz1) {
  Buffer out = Blip(seconds, hz0, hz1, seconds, seconds, 0.05);
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<float>(out[i] * Bump(static_cast<double>(i) / R, 0, seconds));
  }
  return out;
}

Buffer Kindergarden() {
  // A sunny yard: a soft breeze, birds now and then, and a far-off murmur of play.
  const double length = 10.0;
  // The take is 1 s longer than the loop to give CloseLoop its overlap. The shape's x spans the
  // whole 11 s take, so its sine makes three swells over 11 s, not over the loop.
  Buffer take = Noise(
      length + 1.0, 300, 500, 0.5, [](double x) { return 0.15 + 0.08 * std::sin(kTau * 3 * x); },
      501);
  Random random(502);
  for (int k = 0; k < 14; ++k) {
    // A call may start just before 10 s and run past the loop's end. At most it finishes near
    // 10.37 s, still inside the take, and CloseLoop carries that tail to the start.
    const double at = random.Range(0.0, length);
    const double base = random.Range(2400, 3600);
    const int chirps = 2 + random.Int(3);
    for (int c = 0; c < chirps; ++c) {
      Add(take, Chirp(0.07, base, base * random.Range(1.2, 1.5)), at + c * 0.1, 0.25);
    }
  }
  Buffer murmur = Noise(
      length + 1.0, 700, 900, 2.0, [&](double x) { return 0.5 + 0.5 * std::sin(kTau * 23 * x); },
      503);
  Add(take, murmur, 0, 0.25);
  return CloseLoop(take, static_cast<std::size_t>(length * R));
}

// An engine: firing pulses through a low-pass, with a slow wobble of the revs.
Buffer Engine(double length, double hz, double bright, double rumble, std::uint64_t seed) {
  Buffer take = Silence(length + 0.5);
  Random random(seed);
  Biquad tone = Biquad::LowPass(R, bright, 0.9);
  Biquad road = Biquad::LowPass(R, 400, 0.7);
  double phase = 0;
  for (std::size_t i = 0; i < take.size(); ++i) {
    const double t = static_cast<double>(i) / R;
    // This phase counts cycles, not radians, so its fractional part is the position within one
    // firing.
    phase += hz * (1.0 + 0.03 * std::sin(kTau * 0.7 * t)) / R;
    const double frac = phase - std::floor(phase);
    // Each firing jumps to 0.7 and falls away to about -0.3; the subtraction makes the pulse swing
    // to both sides of zero.
    const double pulse = std::exp(-frac * 6.0) - 0.3;
    take[i] = static_cast<float>(0.6 * tone.Run(pulse) + rumble * road.Run(random.Noise()));
  }
  return CloseLoop(take, static_cast<std::size_t>(length * R));
}

Buffer Draw() {
  // Crayon on paper: strokes back and forth, each a little grainy rasp.
  const double length = 2.0;
  Buffer take = Silence(length + 0.3);
  Random random(511);
  double at = 0;
  int k = 0;
  // Strokes go on starting until 2.1 s, past the 2 s loop, so that the overlap holds drawing sound
  // and not silence.
  while (at < length + 0.1) {
    const double stroke = random.Range(0.18, 0.3);
    Add(take,
        Noise(
            stroke, 2500 + 300 * (k % 2), 3200 - 200 * (k % 2), 2.0,
            [](double x) { return std::sin(std::numbers::pi * x); }, 512 + k),
        at, 0.7);
    at += stroke + 0.04;
    ++k;
  }
  return CloseLoop(take, static_cast<std::size_t>(length * R));
}

Buffer Car() {
  // A wind-up toy car: a quick whirr with a gentle rise and fall, and tiny wheel ticks.
  const double length = 2.0;
  Buffer take = Silence(length + 0.3);
  Biquad tone = Biquad::LowPass(R, 1500, 0.8);
  double phase = 0;
  for (std::size_t i = 0; i < take.size(); ++i) {
    const double t = static_cast<double>(i) / R;
    // The 1 Hz rise and fall and the 14 Hz flutter below both complete whole cycles in 2 s, so
    // they are at the same point at both sides of the seam. A new length should keep that.
    const double hz = 180 * (1.0 + 0.12 * std::sin(kTau * 1.0 * t));
    phase += hz / R;
    const double saw = 2.0 * (phase - std::floor(phase)) - 1.0;
    take[i] = static_cast<float>(0.5 * tone.Run(saw) * (0.8 + 0.2 * std::sin(kTau * 14 * t)));
  }
  // Sixteen ticks fill the loop exactly, and the ones at 2.0 and 2.125 s fall in the overlap right
  // on top of those at 0 and 0.125 s, so the rhythm holds across the seam.
  for (double at = 0.0; at < length + 0.2; at += 0.125) Add(take, Pop(0.03, 2600, 2400), at, 0.08);
  return CloseLoop(take, static_cast<std::size_t>(length * R));
}

Buffer Robot() {
  // A toy robot walking: a servo hum rising and falling with each step, and beep-boops.
  const double length = 2.4;
  Buffer take = Silence(length + 0.3);
  Biquad tone = Biquad::LowPass(R, 1800, 0.8);
  double phase = 0;
  for (std::size_t i = 0; i < take.size(); ++i) {
    const double t = static_cast<double>(i) / R;
    // Position within the current step, 0 to 1. Four steps of 0.6 s make up the 2.4 s loop, so the
    // length has to stay a multiple of 0.6.
    const double step = std::fmod(t, 0.6) / 0.6;
    phase += (300 + 180 * std::sin(std::numbers::pi * step)) / R;
    // The tanh flattens the sine's peaks into a square wave with rounded edges, which is less
    // harsh than a hard one.
    const double square = std::tanh(4.0 * std::sin(kTau * phase));
    take[i] = static_cast<float>(0.22 * tone.Run(square) * std::sin(std::numbers::pi * step));
  }
  const int beeps[] = {84, 79, 88, 76};
  for (int k = 0; k < 4; ++k) {
    // The beeps start at 0.3, 0.9, 1.5 and 2.1 s, the middle of each step, where the hum is
    // highest and loudest. Start and end pitch are equal, so nothing glides.
    Add(take, Blip(0.14, MidiToHz(beeps[k]), MidiToHz(beeps[k]), 0.01, 0.08, 0.3), 0.3 + k * 0.6,
        0.5);
  }
  return CloseLoop(take, static_cast<std::size_t>(length * R));
}

Buffer Airplane() {
  // A toy propeller: a buzz chopped by the blades, swelling as it loops past.
  const double length = 3.0;
  Buffer take = Silence(length + 0.4);
  Biquad tone = Biquad::LowPass(R, 900, 0.8);
  double phase = 0;
  for (std::size_t i = 0; i < take.size(); ++i) {
    const double t = static_cast<double>(i) / R;
    // The swell's period is the loop length, and the 28 Hz blade chop fits 84 times into it, so
    // both meet at the seam. The pitch uses the same sine, so the buzz is highest when it is
    // loudest.
    const double swell = 0.75 + 0.25 * std::sin(kTau * t / 3.0);
    phase += (140 + 20 * std::sin(kTau * t / 3.0)) / R;
    const double saw = 2.0 * (phase - std::floor(phase)) - 1.0;
    const double blades = 0.6 + 0.4 * std::sin(kTau * 28 * t);
    take[i] = static_cast<float>(0.5 * tone.Run(saw) * blades * swell);
  }
  return CloseLoop(take, static_cast<std::size_t>(length * R));
}

// The glide takes 50 of the 60 ms while the level decays with a 20 ms constant, so most of the
// rise is heard as the bubble fades. Octave 0 leaves a pure sine.
Buffer BubblePop(double hz) {
  // A bubble: a short sine that rises as it closes.
  return Blip(0.06, hz, hz * 1.8, 0.05, 0.02, 0.0);
}

Buffer Bubble() {
  const double length = 2.5;
  Buffer take = Silence(length + 0.3);
  Random random(521);
  for (int k = 0; k < 26; ++k) {
    // Starts run 0.2 s past the loop so the overlap has bubbles too; the latest one ends at about
    // 2.76 s, within the 2.8 s take.
    Add(take, BubblePop(random.Range(600, 1400)), random.Range(0.0, length + 0.2),
        random.Range(0.3, 0.7));
  }
  return CloseLoop(take, static_cast<std::size_t>(length * R));
}

Buffer JumpRope() {
  // Swish of the rope and a light hop, four jumps in the loop.
  const double length = 2.4;
  Buffer take = Silence(length + 0.3);
  // The loop holds four jumps; the fifth swish starts at 2.4 s, in the overlap, and so blends with
  // the first one when the loop is closed.
  for (int k = 0; k < 5; ++k) {
    const double at = k * 0.6;
    Add(take, Swoosh(0.3, 600, 2200, 530 + k), at, 0.6);
    Add(take, Blip(0.12, 140, 90, 0.05, 0.04, 0.0), at + 0.32, 0.6);
  }
  return CloseLoop(take, static_cast<std::size_t>(length * R));
}

Buffer CountSwim() {
  // A one-second countdown tick: one gentle beep a second.
  Buffer loop = Silence(1.0);
  Add(loop, Marimba(R, MidiToHz(81), 0.45, 1.0), 0.005);
  Add(loop, Marimba(R, MidiToHz(93), 0.3, 0.3), 0.005);
  return loop;
}

// Spaces the splashes evenly with up to 80 ms of random delay, so six in 3 s come about every half
// second without sounding mechanical. The result is the raw take, 0.4 s over length, which the
// caller must close.
Buffer Splashes(double length, int count, std::uint64_t seed) {
  Buffer take = Silence(length + 0.4);
  Random random(seed);
  for (int k = 0; k < count; ++k) {
    const double at = k * (length / count) + random.Range(0.0, 0.08);
    Add(take,
        Noise(
            0.35, 2200, 900, 0.9, [](double x) { return std::pow(1.0 - x, 2.0) * Attack(x, 0.1); },
            seed + k),
        at, 0.7);
    for (int b = 0; b < 3; ++b) {
      Add(take, BubblePop(random.Range(500, 1100)), at + random.Range(0.05, 0.3), 0.25);
    }
  }
  return take;
}

Buffer Swim() {
  const double length = 3.0;
  return CloseLoop(Splashes(length, 6, 541), static_cast<std::size_t>(length * R));
}

Buffer Water() {
  // A watering can: a steady trickle with a bubbling gurgle.
  const double length = 3.0;
  Buffer take = Noise(
      length + 0.4, 1800, 2200, 0.7, [](double) { return 0.45; }, 551);
  Random random(552);
  for (int k = 0; k < 40; ++k) {
    Add(take, BubblePop(random.Range(400, 1000)), random.Range(0.0, length + 0.3), 0.2);
  }
  return CloseLoop(take, static_cast<std::size_t>(length * R));
}

// --- One-shot effects ------------------------------------------------------------------------

Buffer AlarmClock() {
  // A small bell clock: the hammer rings it fast, then it dies away.
  Buffer out = Silence(1.45);
  // Sixteen strikes, the last at about 0.94 s. Each chime is asked for 0.4 s, so around six ring
  // at once and blend into one bell, and the final one has time to fade before 1.45 s.
  for (double at = 0.005; at < 1.0; at += 1.0 / 16.0) {
    Add(out, Chime(R, 1568, 0.4, 1.0), at, 0.35);
  }
  return out;
}

Buffer LightOff() {
  Buffer out = Silence(0.5);
  Add(out, Pop(0.025, 3000, 2000), 0.005, 0.4);
  // The tone drops an octave just after the click and ends at 0.48 s, inside the buffer.
  Add(out, Blip(0.45, 523, 262, 0.35, 0.25), 0.03, 0.6);
  return out;
}

Buffer Rustle(double seconds, std::uint64_t seed) {
  return Noise(
      seconds, 900, 600, 0.6,
      [](double x) { return std::sin(std::numbers::pi * x) * (0.7 + 0.3 * std::sin(40 * x)); },
      seed);
}

Buffer BlanketDone() {
  Buffer out = Silence(1.2);
  Add(out, Rustle(0.5, 561), 0.0, 0.6);
  // The chimes come in at 0.4 s, while the rustle is still fading out until 0.5 s, so there is no
  // gap between the two.
  Add(out, Notes({72, 79, 84}, 0.14, 0.75, false), 0.4, 0.7);
  return out;
}

Buffer StarProgress() {
  Buffer out = Silence(0.9);
  Add(out, Swoosh(0.6, 1500, 6000, 571), 0.0, 0.35);
  Add(out, Notes({84, 88, 91, 96}, 0.07, 0.8, false), 0.02, 0.6);
  return out;
}

Buffer Squeak() {
  Buffer out = Silence(0.22);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / R;
    // Climbs from 900 to 1300 Hz over the clip with a 30 Hz vibrato of 40 Hz either way. The 0.22
    // here and in Bump must match the buffer's length.
    phase += kTau * (900 + 400 * t / 0.22 + 40 * std::sin(kTau * 30 * t)) / R;
    out[i] = static_cast<float>(std::sin(phase) * Bump(t, 0, 0.22));
  }
  return out;
}

Buffer Whistle() {
  // A friendly start whistle: a round tone with a pea trill and a breath of air.
  Buffer out = Silence(0.7);
  Random random(581);
  Biquad air = Biquad::BandPass(R, 1800, 1.0);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / R;
    phase += kTau * (1760 + 60 * std::sin(kTau * 26 * t)) / R;
    // The trill reuses the pitch sine, so the level, 0.4 to 1, rises and falls together with the
    // pitch, 1700 to 1820 Hz. The breath noise is left out of the trill and stays steady.
    const double trill = 0.7 + 0.3 * std::sin(kTau * 26 * t);
    const double s = 0.8 * std::sin(phase) * trill + 0.1 * air.Run(random.Noise());
    out[i] = static_cast<float>(s * Attack(t, 0.03) * FadeOut(t, 0.7, 0.15));
  }
  return out;
}

Buffer Fanfare() {
  Buffer out = Silence(1.45);
  Add(out, Notes({72, 76, 79}, 0.12, 0.5, true), 0.0);
  // The top note sounds at 0.385 s, just over one step after the run's last note at 0.245 s, so it
  // lands as the goal of the run, with the chord beneath it.
  Add(out, Notes({84}, 0.0, 1.0, true), 0.38);
  Add(out, Notes({76, 79}, 0.0, 1.0, false), 0.38, 0.5);
  Add(out, Sparkles(1.0, 8, 591), 0.4, 0.3);
  return out;
}

Buffer Boing(double seconds, double hz) {
  Buffer out = Silence(seconds);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / R;
    const double wobble = 1.0 + 0.18 * std::sin(kTau * 9 * t) * std::exp(-t / 0.2);
    // The pitch climbs quickly towards 1.6 times hz, so 520 heads for 832 Hz, while the 9 Hz
    // wobble starts at up to 18% and dies out, like a spring settling.
    phase += kTau * hz * (1.0 + 0.6 * (1 - std::exp(-t / 0.05))) * wobble / R;
    out[i] = static_cast<float>(std::sin(phase) * Attack(t, 0.004) * std::exp(-t / (seconds / 3)) *
                                FadeOut(t, seconds, 0.03));
  }
  return out;
}

Buffer Crunch(double seconds, double hz, std::uint64_t seed) {
  // Grains of noise: soil, a crisp bite.
  Buffer out = Silence(seconds);
  Random random(seed);
  // About 90 grains a second: 0.35 s gives 31.
  const int grains = static_cast<int>(seconds * 90);
  for (int k = 0; k < grains; ++k) {
    const double at = random.Range(0.0, seconds * 0.8);
    // Grains are loudest in the middle of the burst and near silent at its edges. They start
    // within the first 80%, leaving room for the last 25 ms grain.
    const double level = std::sin(std::numbers::pi * at / (seconds * 0.8));
    Add(out,
        Noise(
            0.025, hz * random.Range(0.7, 1.3), hz, 1.5, [](double x) { return std::exp(-x * 4); },
            seed * 100 + k),
        at, level);
  }
  return out;
}

Buffer Digging() {
  Buffer out = Silence(1.0);
  Add(out, Crunch(0.35, 900, 601), 0.02);
  Add(out, Crunch(0.35, 700, 602), 0.5);
  Add(out, Blip(0.12, 120, 80, 0.05, 0.04, 0), 0.08, 0.5);
  return out;
}

Buffer Apple() {
  Buffer out = Silence(0.5);
  Add(out, Pop(0.1, 500, 260), 0.005, 0.8);
  Add(out, Blip(0.2, 150, 90, 0.08, 0.05, 0), 0.22, 0.5);
  return out;
}

Buffer Fence() {
  Buffer out = Silence(1.0);
  // The two swooshes sweep in opposite directions, down and then up, with a short pause between
  // them.
  Add(out, Swoosh(0.38, 1200, 700, 611), 0.0, 0.6);
  Add(out, Swoosh(0.38, 800, 1300, 612), 0.45, 0.6);
  return out;
}

// One-shots share a single target of -20 LUFS; loops state their own in Loop. `make` is stored,
// not called.
Clip Effect(const char* path, std::function<Buffer()> make) {
  return {path, -20.0, false, std::move(make)};
}

Clip Loop(const char* path, double lufs, std::function<Buffer()> make) {
  return {path, lufs, true, std::move(make)};
}

}  // namespace

// Swoosh and CloseLoop sit outside the unnamed namespace so that other sources can link to them.
// The half-sine level starts and ends at zero, so the result needs no further fade.
Buffer Swoosh(double seconds, double hz0, double hz1, std::uint64_t seed) {
  return Noise(
      seconds, hz0, hz1, 1.5, [](double x) { return std::sin(std::numbers::pi * x); }, seed);
}

// Returns the first `frames` samples with the surplus of the take cross-faded over their start.
// Sample 0 is then almost purely take[frames], the natural successor of the last sample, so the
// repeat runs on without a click. A take no longer than `frames` comes back unfaded, and a shorter
// one stays short.
Buffer CloseLoop(const Buffer& take, std::size_t frames) {
  Buffer out(take.begin(), take.begin() + static_cast<long>(std::min(frames, take.size())));
  // The fade uses all the surplus, but at most half the loop. A 2.3 s take for a 2 s loop fades
  // over 0.3 s.
  const std::size_t fade = std::min(take.size() - out.size(), frames / 2);
  for (std::size_t i = 0; i < fade; ++i) {
    const double x = (static_cast<double>(i) + 0.5) / static_cast<double>(fade);
    // The squares of sine and cosine add up to 1, so two unrelated signals keep a steady loudness
    // through the fade; straight-line gains would dip in the middle.
    const double in = std::sin(0.5 * std::numbers::pi * x);
    const double outGain = std::cos(0.5 * std::numbers::pi * x);
    out[i] = static_cast<float>(out[i] * in + take[frames + i] * outGain);
  }
  return out;
}

std::vector<Clip> EffectClips() {
  std::vector<Clip> clips = {
      // Clicks of the buttons.
      Effect("Saund/UI/ButtonNextReturn", [] { return Pop(0.14, 600, 950); }),
      Effect("Saund/UI/ButtonOff", [] { return Blip(0.2, 880, 440, 0.15, 0.08); }),
      Effect("Saund/UI/ButtonOn", [] { return Blip(0.2, 440, 990, 0.12, 0.08); }),
      Effect("Saund/UI/ButtonPlay",
             [] {
               return Notes({72, 79, 84}, 0.08, 0.6, true);
             }),
      Effect("Saund/UI/ButtonQuit", [] { return Blip(0.28, 392, 262, 0.12, 0.08); }),
      Effect("Saund/UI/ButtonRandom",
             [] {
               return Notes({79, 76, 84, 81, 88}, 0.06, 0.55, false);
             }),
      Effect("Saund/UI/ButtonRate",
             [] {
               return Notes({72, 76, 79, 84}, 0.09, 0.8, false);
             }),
      Effect("Saund/UI/ButtonRestart",
             [] {
               Buffer out = Swoosh(0.35, 500, 2500, 621);
               Add(out, Pop(0.1, 700, 1100), 0.22, 2.0);
               return out;
             }),
      Effect("Saund/UI/ButtonSite",
             [] {
               Buffer out = Silence(0.28);
               Add(out, BubblePop(700), 0.005);
               Add(out, BubblePop(1000), 0.12);
               return out;
             }),
      Effect("Saund/UI/ChoiseGame",
             [] {
               return Notes({76, 81}, 0.1, 0.45, true);
             }),
      Effect("Saund/UI/ChoisePlayer",
             [] {
               Buffer out = Pop(0.12, 700, 1000);
               // Pop returns only 0.12 s, so the buffer is padded with silence to hold the boing,
               // which ends at 0.36 s.
               out.resize(static_cast<std::size_t>(0.4 * R), 0.0f);
               Add(out, Boing(0.3, 440), 0.06, 0.5);
               return out;
             }),
      // Looping effects.
      Loop("Saund/Start/Kindergarden", -26.0, Kindergarden),
      Loop("Saund/GoToKindergarden/BussOn", -22.0, [] { return Engine(2.0, 38, 700, 0.15, 631); }),
      Loop("Saund/GoToKindergarden/BussOff", -24.0, [] { return Engine(2.0, 26, 450, 0.08, 632); }),
      Loop("Saund/Start/Bus", -22.0, [] { return Engine(3.0, 48, 800, 0.25, 633); }),
      Loop("Saund/GameRoom/Draw", -22.0, Draw),
      Loop("Saund/GameRoom/Car", -22.0, Car),
      Loop("Saund/GameRoom/Robot", -22.0, Robot),
      Loop("Saund/GameRoom/Airplane", -22.0, Airplane),
      Loop("Saund/GameRoom/Bubble", -22.0, Bubble),
      Loop("Saund/GameRoom/JumpRope", -22.0, JumpRope),
      Loop("Saund/SwimmingPool/CountSwim", -20.0, CountSwim),
      Loop("Saund/SwimmingPool/Swim", -22.0, Swim),
      Loop("Saund/Garden/Water", -22.0, Water),
      // One-shots.
      Effect("Saund/Choise/MuveButtonPlayer", [] { return Swoosh(0.4, 700, 2400, 641); }),
      Effect("Saund/Choise/ScaleButtonPlayer", [] { return Pop(0.12, 520, 820); }),
      Effect("Saund/Other/Help",
             [] {
               Buffer out = Marimba(R, MidiToHz(84), 0.3, 1.0);
               Add(out, Chime(R, MidiToHz(96), 0.25, 0.3), 0.02);
               return out;
             }),
      Effect("Saund/Other/Particle", [] { return Sparkles(0.9, 12, 651); }),
      Effect("Saund/Other/ParticleLitle", [] { return Sparkles(0.55, 5, 652); }),
      Effect("Saund/Bedroom/AlarmClock", AlarmClock),
      Effect("Saund/Bedroom/LightOff", LightOff),
      Effect("Saund/Bedroom/Blanket", [] { return Rustle(0.7, 661); }),
      Effect("Saund/Bedroom/BlanketDone", BlanketDone),
      Effect("Saund/Other/StarProgress", StarProgress),
      Effect("Saund/ClassRoom/Choise", [] { return Notes({79}, 0.0, 0.35, true); }),
      Effect("Saund/SwimmingPool/ClikLifebouys", Squeak),
      Effect("Saund/SwimmingPool/Start", Whistle),
      Effect("Saund/SwimmingPool/WinSwim", Fanfare),
      Effect("Saund/Kitchen/EatScale", [] { return Boing(0.3, 520); }),
      Effect("Saund/Garden/Digging", Digging),
      Effect("Saund/Garden/Apple", Apple),
      Effect("Saund/Garden/Fence", Fence),
  };
  return clips;
}

}  // namespace gen
