/*
 * Builds musical notes and drum hits as mono float buffers, then mixes, reverberates, levels and
 * saves them. The instruments shape oscillators or filtered noise with Attack() and FadeOut(), so
 * they begin and end at silence. Biquad and Random carry state from call to call, so samples must
 * pass through them in order. Levelling starts from Loudness(): Normalise() applies one gain,
 * while Master() also limits peaks. Where a loop flag is set, positions wrap and a first pass
 * settles the state, so the end flows into the start. Write() encodes a buffer and makes Ogg
 * output repeatable.
 */
#include "dsp.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace gen {

// Note 69 is 440 Hz and 12 notes double the frequency, so 81 gives 880 Hz. Fractional notes work
// too.
double MidiToHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// A xorshift step on the 64-bit state. The state must not be zero, because zero maps to itself and
// the output would stay 0.
double Random::Uniform() {
  m_state ^= m_state << 13;
  m_state ^= m_state >> 7;
  m_state ^= m_state << 17;
  // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2 to the 53rd, so the
  // result is at least 0 and below 1.
  return static_cast<double>(m_state >> 11) * (1.0 / 9007199254740992.0);
}

Biquad Biquad::LowPass(double rate, double hz, double q) {
  Biquad f;
  f.SetLowPass(rate, hz, q);
  return f;
}

// Changes the coefficients only and leaves the stored past samples alone, so the cutoff can be
// swept during a sound without restarting the filter.
void Biquad::SetLowPass(double rate, double hz, double q) {
  // The cutoff is held under half the sample rate, where the design breaks down: at 22050 Hz it
  // stops at 9922.5 Hz.
  const double w = kTau * std::min(hz, rate * 0.45) / rate;
  const double alpha = std::sin(w) / (2 * q);
  const double c = std::cos(w);
  const double a0 = 1 + alpha;
  b0 = (1 - c) / 2 / a0;
  b1 = (1 - c) / a0;
  b2 = b0;
  a1 = -2 * c / a0;
  a2 = (1 - alpha) / a0;
}

// The cutoff is used as given, so it must lie below half the sample rate. The three b coefficients
// sum to zero, which removes any constant offset.
Biquad Biquad::HighPass(double rate, double hz, double q) {
  Biquad f;
  const double w = kTau * hz / rate;
  const double alpha = std::sin(w) / (2 * q);
  const double c = std::cos(w);
  const double a0 = 1 + alpha;
  f.b0 = (1 + c) / 2 / a0;
  f.b1 = -(1 + c) / a0;
  f.b2 = f.b0;
  f.a1 = -2 * c / a0;
  f.a2 = (1 - alpha) / a0;
  return f;
}

Biquad Biquad::BandPass(double rate, double hz, double q) {
  Biquad f;
  f.SetBandPass(rate, hz, q);
  return f;
}

void Biquad::SetBandPass(double rate, double hz, double q) {
  const double w = kTau * std::min(hz, rate * 0.45) / rate;
  const double alpha = std::sin(w) / (2 * q);
  const double c = std::cos(w);
  const double a0 = 1 + alpha;
  // With this scaling the gain is 1 at the centre frequency whatever q is; a higher q only narrows
  // the band.
  b0 = alpha / a0;
  b1 = 0;
  b2 = -alpha / a0;
  a1 = -2 * c / a0;
  a2 = (1 - alpha) / a0;
}

Biquad Biquad::HighShelf(double rate, double hz, double gainDb) {
  Biquad f;
  // Dividing by 40 gives the square root of the amplitude gain, since the shelf formula reaches a
  // squared at the top: 4 dB makes a about 1.26 and the top gain about 1.58. Low frequencies keep
  // a gain of 1.
  const double a = std::pow(10.0, gainDb / 40.0);
  const double w = kTau * hz / rate;
  const double c = std::cos(w);
  const double alpha = std::sin(w) / 2 * std::sqrt(2.0);
  const double sa = 2 * std::sqrt(a) * alpha;
  const double a0 = (a + 1) - (a - 1) * c + sa;
  f.b0 = a * ((a + 1) + (a - 1) * c + sa) / a0;
  f.b1 = -2 * a * ((a - 1) + (a + 1) * c) / a0;
  f.b2 = a * ((a + 1) + (a - 1) * c - sa) / a0;
  f.a1 = 2 * ((a - 1) - (a + 1) * c) / a0;
  f.a2 = ((a + 1) - (a - 1) * c - sa) / a0;
  return f;
}

double Biquad::Run(double x) {
  const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
  // The older value is moved before the newer one is overwritten; swapping the two lines would
  // lose a sample of history.
  x2 = x1;
  x1 = x;
  y2 = y1;
  y1 = y;
  return y;
}

// A half-cosine rise, 0.5 at the midpoint, with no corner at either end to click. A length of zero
// is caught by the first two tests, so the division is never reached.
double Attack(double t, double seconds) {
  if (t >= seconds) return 1.0;
  if (t <= 0) return 0.0;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * t / seconds);
}

// The attack curve read backwards from the end: 1 until `seconds` before `length`, 0 at `length`
// and after.
double FadeOut(double t, double length, double seconds) {
  return Attack(length - t, seconds);
}

// Rises to 1 in the middle of the span and returns to 0. A zero or negative length gives 0
// throughout.
double Bump(double t, double start, double length) {
  if (t <= start || t >= start + length) return 0.0;
  return 0.5 - 0.5 * std::cos(kTau * (t - start) / length);
}

void Mix(Buffer& dst, const Buffer& src, long at, double gain, bool loop) {
  const long size = static_cast<long>(dst.size());
  // Also guards the remainder below against division by zero.
  if (size == 0) return;
  for (std::size_t i = 0; i < src.size(); ++i) {
    long k = at + static_cast<long>(i);
    if (loop) {
      // The remainder of a negative number is negative in C++, so size is added and the remainder
      // taken again: with size 10, -1 becomes 9. A source longer than the loop wraps as often as
      // needed and adds onto itself.
      k = ((k % size) + size) % size;
    } else if (k < 0 || k >= size) {
      continue;
    }
    dst[static_cast<std::size_t>(k)] += static_cast<float>(gain * src[i]);
  }
}

namespace {

// Gives at least one sample, even for a zero or negative length.
Buffer Make(double rate, double seconds) {
  return Buffer(static_cast<std::size_t>(std::max(1.0, seconds * rate)), 0.0f);
}

// Sum of decaying partials: {ratio, level, decay seconds}.
struct Partial {
  double ratio, level, decay;
};

Buffer Partials(double rate, double hz, double seconds, double gain, double attack,
                const std::vector<Partial>& partials) {
  Buffer out = Make(rate, seconds);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    double s = 0;
    for (const Partial& p : partials) {
      // Partials near or above half the sample rate would fold back as false low tones, so they
      // are dropped: at 22050 Hz a 2000 Hz note loses its 5.4 partial at 10800 Hz.
      if (hz * p.ratio > rate * 0.45) continue;
      s += p.level * std::exp(-t / p.decay) * std::sin(kTau * hz * p.ratio * t);
    }
    out[i] = static_cast<float>(gain * s * Attack(t, attack) * FadeOut(t, seconds, 0.05));
  }
  return out;
}

}  // namespace

// The upper partials fade much sooner than the base tone, so a bright strike settles into a nearly
// pure note. The ratios 3.01 and 5.4 are off the harmonic series, which gives the metallic edge.
Buffer MusicBox(double rate, double hz, double seconds, double gain) {
  return Partials(rate, hz, seconds, gain, 0.003,
                  {{1, 1.0, 0.9}, {2, 0.25, 0.35}, {3.01, 0.08, 0.2}, {5.4, 0.05, 0.08}});
}

Buffer Marimba(double rate, double hz, double seconds, double gain) {
  return Partials(rate, hz, seconds, gain, 0.004,
                  {{1, 1.0, 0.45}, {3.93, 0.18, 0.06}, {10.0, 0.04, 0.02}});
}

Buffer Chime(double rate, double hz, double seconds, double gain) {
  return Partials(rate, hz, seconds, gain, 0.004,
                  {{1, 1.0, 0.6}, {2.76, 0.3, 0.25}, {5.4, 0.1, 0.1}});
}

Buffer Pluck(double rate, double hz, double seconds, double gain, std::uint64_t seed) {
  // Karplus-Strong: a soft noise burst circulating in a delay line with a gentle low-pass.
  Random random(seed);
  // The delay length sets the pitch and must be whole samples: at 22050 Hz, 440 Hz needs 50.1, is
  // rounded to 50, and sounds at 441 Hz. High notes are therefore the least exact.
  const int period = std::max(2, static_cast<int>(std::lround(rate / hz)));
  std::vector<double> line(static_cast<std::size_t>(period));
  Biquad soften = Biquad::LowPass(rate, 2200.0);
  for (double& v : line) v = soften.Run(random.Noise());
  Buffer out = Make(rate, seconds);
  std::size_t at = 0;
  double previous = 0;
  Biquad body = Biquad::LowPass(rate, 3000.0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double v = line[at];
    // Averaging two neighbours dulls the tone a little on each trip round the line, and 0.996
    // makes it die away. `previous` must hold the value as read, not the one written back.
    line[at] = 0.996 * 0.5 * (v + previous);
    previous = v;
    at = (at + 1) % line.size();
    out[i] = static_cast<float>(gain * body.Run(v) * Attack(t, 0.002) * FadeOut(t, seconds, 0.08));
  }
  return out;
}

Buffer SoftBass(double rate, double hz, double seconds, double gain) {
  Buffer out = Make(rate, seconds);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double p = kTau * hz * t;
    const double s = std::sin(p) + 0.2 * std::sin(2 * p) + 0.05 * std::sin(3 * p);
    out[i] = static_cast<float>(gain * s * Attack(t, 0.01) * std::exp(-t / 0.7) *
                                FadeOut(t, seconds, 0.06));
  }
  return out;
}

Buffer Pad(double rate, double hz, double seconds, double gain) {
  Buffer out = Make(rate, seconds);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    double s = 0;
    // The outer voices are 0.3 percent off, so they drift against the middle one: at 220 Hz they
    // beat about 0.66 times a second.
    for (const double detune : {0.997, 1.0, 1.003}) {
      const double p = kTau * hz * detune * t;
      s += std::sin(p) + 0.15 * std::sin(2 * p);
    }
    // The rise and the fade together take 0.6 s, so a shorter pad never reaches its full level.
    out[i] = static_cast<float>(gain * s / 3 * Attack(t, 0.25) * FadeOut(t, seconds, 0.35));
  }
  return out;
}

Buffer SoftLead(double rate, double hz, double seconds, double gain) {
  // A rounded square through a low-pass, with a late, light vibrato: a friendly toy synth.
  Buffer out = Make(rate, seconds);
  Biquad tone = Biquad::LowPass(rate, std::min(hz * 4.0, 5000.0), 0.8);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double vibrato = 1.0 + 0.004 * std::sin(kTau * 5.5 * t) * Attack(t, 0.3);
    // The phase is added up step by step because the frequency changes. Multiplying the changing
    // frequency by t would make the pitch swing grow as the note goes on.
    phase += kTau * hz * vibrato / rate;
    const double s = std::tanh(2.0 * std::sin(phase)) * 0.8;
    out[i] = static_cast<float>(gain * tone.Run(s) * Attack(t, 0.012) * std::exp(-t / 1.2) *
                                FadeOut(t, seconds, 0.06));
  }
  return out;
}

Buffer Kick(double rate, double gain) {
  Buffer out = Make(rate, 0.35);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // The pitch drops from 120 Hz towards 50 Hz and is near 76 Hz after 30 ms; that fall makes the
    // thump. The phase is accumulated because the frequency moves.
    phase += kTau * (50.0 + 70.0 * std::exp(-t / 0.03)) / rate;
    out[i] = static_cast<float>(gain * std::sin(phase) * Attack(t, 0.002) * std::exp(-t / 0.09) *
                                FadeOut(t, 0.35, 0.03));
  }
  return out;
}

Buffer Shaker(double rate, double gain, std::uint64_t seed) {
  // The generator is local and seeded by the caller, so the same seed gives the same hit and
  // different seeds vary it.
  Random random(seed);
  Buffer out = Make(rate, 0.09);
  Biquad band = Biquad::BandPass(rate, std::min(6500.0, rate * 0.4), 1.2);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    out[i] = static_cast<float>(gain * band.Run(random.Noise()) * Attack(t, 0.01) *
                                std::exp(-t / 0.025) * FadeOut(t, 0.09, 0.02));
  }
  return out;
}

Buffer Snare(double rate, double gain, std::uint64_t seed) {
  // A brushed, padded snare: a short tone under band-passed noise.
  Random random(seed);
  Buffer out = Make(rate, 0.25);
  Biquad band = Biquad::BandPass(rate, 2500.0, 0.8);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // The tone dies faster than the noise, 40 ms against 70 ms, so the hit starts with a pitch and
    // ends as a hiss.
    const double tone = 0.5 * std::sin(kTau * 190.0 * t) * std::exp(-t / 0.04);
    const double noise = band.Run(random.Noise()) * std::exp(-t / 0.07);
    out[i] = static_cast<float>(gain * (tone + noise) * Attack(t, 0.003) * FadeOut(t, 0.25, 0.04));
  }
  return out;
}

// Four comb filters in parallel build the echoes, and two all-pass filters in series thicken them.
// The result is added to the dry sound at `wet`.
void Reverb(Buffer& buffer, double rate, double wet, bool loop) {
  // The delay lengths are for 44100 Hz and are scaled to keep the same times: at 22050 Hz, 1557
  // becomes 778.
  const double scale = rate / 44100.0;
  const int combLengths[] = {1557, 1617, 1491, 1422};
  const int allLengths[] = {225, 556};
  std::vector<std::vector<double>> combs;
  std::vector<std::vector<double>> alls;
  for (const int l : combLengths) combs.emplace_back(static_cast<std::size_t>(l * scale), 0.0);
  for (const int l : allLengths) alls.emplace_back(static_cast<std::size_t>(l * scale), 0.0);
  std::vector<std::size_t> combAt(combs.size(), 0), allAt(alls.size(), 0);
  std::vector<double> damp(combs.size(), 0.0);
  // The input is read from a copy because the buffer is overwritten as the loop goes.
  const Buffer dry = buffer;
  const std::size_t size = dry.size();
  // For a loop, the first pass only fills the delay lines, so the written second pass already has
  // the tail of the loop's end ringing over its start.
  const std::size_t passes = loop ? 2 : 1;
  Buffer tail(loop ? 0 : static_cast<std::size_t>(rate * 0.6), 0.0f);
  const std::size_t total = size * passes + tail.size();
  for (std::size_t n = 0; n < total; ++n) {
    const std::size_t i = n % size;
    const double in = n < size * passes ? dry[i] : 0.0;
    double out = 0;
    for (std::size_t c = 0; c < combs.size(); ++c) {
      double& slot = combs[c][combAt[c]];
      out += slot;
      // The echo is low-passed before it is fed back, so repeats grow darker as well as quieter.
      // The feedback of 0.78 must stay below 1 or the echoes would build up.
      damp[c] = slot * 0.7 + damp[c] * 0.3;
      slot = in + damp[c] * 0.78;
      combAt[c] = (combAt[c] + 1) % combs[c].size();
    }
    out *= 0.25;
    for (std::size_t a = 0; a < alls.size(); ++a) {
      double& slot = alls[a][allAt[a]];
      // The old slot value must be used before the next line replaces it. The pair of 0.5 factors
      // leaves the level of the frequencies unchanged and only smears them in time.
      const double y = slot - 0.5 * out;
      slot = out + 0.5 * y;
      out = y;
      allAt[a] = (allAt[a] + 1) % alls[a].size();
    }
    if (loop) {
      if (n >= size) buffer[i] = static_cast<float>(dry[i] + wet * out);
    } else if (n < size) {
      buffer[i] = static_cast<float>(dry[i] + wet * out);
    }
  }
  // One-shot clips keep their length: the reverb tail is cut where the clip already fades out.
}

double Loudness(const Buffer& buffer, double rate) {
  // The shelf and the high-pass weight the signal as the ear does, lifting treble and cutting deep
  // bass, before power is measured.
  Biquad shelf = Biquad::HighShelf(rate, 1681.974, 3.99984);
  Biquad high = Biquad::HighPass(rate, 38.13547, 0.5003);
  std::vector<double> weighted(buffer.size());
  for (std::size_t i = 0; i < buffer.size(); ++i) weighted[i] = high.Run(shelf.Run(buffer[i]));
  const auto block = static_cast<std::size_t>(0.4 * rate);
  // Blocks of 0.4 s start every 0.1 s, so neighbours share three quarters of their samples. A clip
  // no longer than one block is measured whole.
  const auto hop = static_cast<std::size_t>(0.1 * rate);
  std::vector<double> powers;
  if (weighted.size() <= block) {
    double sum = 0;
    for (const double v : weighted) sum += v * v;
    powers.push_back(sum / static_cast<double>(std::max<std::size_t>(weighted.size(), 1)));
  } else {
    for (std::size_t start = 0; start + block <= weighted.size(); start += hop) {
      double sum = 0;
      for (std::size_t i = start; i < start + block; ++i) sum += weighted[i] * weighted[i];
      powers.push_back(sum / static_cast<double>(block));
    }
  }
  // The tiny added power keeps the logarithm finite for silence, which comes out near -200.
  const auto lufs = [](double power) { return -0.691 + 10.0 * std::log10(power + 1e-20); };
  // Averages powers, not decibels, over the blocks louder than the gate. If none pass, it returns
  // a near-zero power instead of dividing by zero.
  const auto gatedMean = [&](double gate) {
    double sum = 0;
    int count = 0;
    for (const double p : powers) {
      if (lufs(p) > gate) {
        sum += p;
        ++count;
      }
    }
    return count > 0 ? sum / count : 1e-20;
  };
  const double absolute = gatedMean(-70.0);
  // The second gate depends on the first result: with a first mean of -20, blocks at -30 or below
  // are left out, so pauses don't make a clip seem quieter than it sounds.
  return lufs(gatedMean(lufs(absolute) - 10.0));
}

double PeakDb(const Buffer& buffer) {
  float peak = 0;
  for (const float s : buffer) peak = std::max(peak, std::fabs(s));
  return 20.0 * std::log10(peak + 1e-12);
}

void Normalise(Buffer& buffer, double rate, double lufs, double peakDb) {
  double gainDb = lufs - Loudness(buffer, rate);
  // The peak limit wins over the loudness target. A clip at -26 aiming for -16 asks for +10 dB,
  // but with a peak of -8 dB and a limit of -1 dB it gets +7 and ends at -19.
  gainDb = std::min(gainDb, peakDb - PeakDb(buffer));
  const double gain = std::pow(10.0, gainDb / 20.0);
  for (float& s : buffer) s = static_cast<float>(s * gain);
}

std::vector<float> LimiterGain(const Buffer& buffer, double rate, double ceilingDb, bool loop) {
  const double ceiling = std::pow(10.0, ceilingDb / 20.0);
  const std::size_t size = buffer.size();
  // Looks 5 ms ahead, 110 samples at 22050 Hz, so the gain is already down when a peak arrives.
  const auto ahead = std::max<std::size_t>(1, static_cast<std::size_t>(0.005 * rate));
  const auto at = [&](long i) {
    const long n = static_cast<long>(size);
    if (loop) return buffer[static_cast<std::size_t>(((i % n) + n) % n)];
    return (i >= 0 && i < n) ? buffer[static_cast<std::size_t>(i)] : 0.0f;
  };
  // Needed gain, its minimum over the look-ahead window, then a moving average of that: the
  // average of minima over a window twice as long never exceeds what any sample needs.
  std::vector<double> needed(size + 2 * ahead);
  // Entry k belongs to sample k - ahead, so the list reaches one window beyond both ends of the
  // buffer. There a loop reads its other end and a one-shot reads silence.
  for (std::size_t k = 0; k < needed.size(); ++k) {
    const double v = std::fabs(at(static_cast<long>(k) - static_cast<long>(ahead)));
    // A sample of 1.5 under a ceiling of 0.9 needs a gain of 0.6; quieter samples need none.
    needed[k] = v > ceiling ? ceiling / v : 1.0;
  }
  std::vector<double> minimum(size + ahead);
  for (std::size_t k = 0; k < minimum.size(); ++k) {
    double m = 1.0;
    for (std::size_t j = 0; j <= ahead && k + j < needed.size(); ++j)
      m = std::min(m, needed[k + j]);
    minimum[k] = m;
  }
  std::vector<float> gain(size);
  const double release = 1.0 - std::exp(-1.0 / (0.08 * rate));
  const std::size_t passes = loop ? 2 : 1;
  double held = 1.0;
  for (std::size_t n = 0; n < size * passes; ++n) {
    const std::size_t i = n % size;
    double average = 0;
    // The averaged minima i to i + ahead - 1 have windows that each contain sample i, so none
    // exceeds what that sample needs, and neither does their average.
    for (std::size_t j = 0; j < ahead; ++j) average += minimum[std::min(i + j, minimum.size() - 1)];
    average /= static_cast<double>(ahead);
    // The gain drops at once with the average but climbs back with a time constant of 80 ms, so
    // the level doesn't pump after a peak.
    held = std::min(average, held + (1.0 - held) * release);
    // True only in the last pass. For a loop the first pass settles `held`, so the gain at the
    // start follows on from the gain at the end.
    if (n + size >= size * passes) gain[i] = static_cast<float>(held);
  }
  return gain;
}

void ApplyGain(Buffer& buffer, const std::vector<float>& gain) {
  for (std::size_t i = 0; i < buffer.size() && i < gain.size(); ++i) buffer[i] *= gain[i];
}

void Master(Buffer& buffer, double rate, double lufs, double peakDb) {
  // Two rounds: limiting lowers the loudness a little, the second round makes it up.
  for (int round = 0; round < 2; ++round) {
    // Each round ends with the limiter, so the ceiling has the last word and the loudness may land
    // slightly under the target. The limiter is told the buffer loops, so it suits loops.
    const double gain = std::pow(10.0, (lufs - Loudness(buffer, rate)) / 20.0);
    for (float& s : buffer) s = static_cast<float>(s * gain);
    ApplyGain(buffer, LimiterGain(buffer, rate, peakDb, true));
  }
}

std::size_t QuietLoopStart(const Buffer& buffer, double rate) {
  const std::size_t size = buffer.size();
  // Looks only at the first 4 ms, 88 samples at 22050 Hz, so the beat moves by no more than that.
  const auto search = std::min(size, static_cast<std::size_t>(rate * 0.004));
  std::size_t best = 0;
  double bestScore = 1e9;
  for (std::size_t r = 0; r < search; ++r) {
    const double here = buffer[r];
    const double before = buffer[(r + size - 1) % size];
    // Favours a start that is near zero and close to the sample before it, which for r = 0 is the
    // last one. A value of 0.01 after -0.02 scores 0.03 + 0.01 = 0.04. Ties keep the earliest.
    const double score = std::fabs(here - before) + std::fabs(here);
    if (score < bestScore) {
      bestScore = score;
      best = r;
    }
  }
  return best;
}

// Keeps the samples in the same circular order, so the loop sounds the same and only its starting
// point moves. A start past the end, or an empty buffer, changes nothing.
void RotateLoop(Buffer& buffer, std::size_t start) {
  if (start >= buffer.size()) return;
  std::rotate(buffer.begin(), buffer.begin() + static_cast<long>(start), buffer.end());
}

namespace {

// libsndfile gives every Ogg stream a random serial number; a fixed one keeps the files the same
// from run to run. Each page carries the serial at byte 14 and a CRC of the page at byte 22.
bool FixOggSerial(const std::filesystem::path& path) {
  // Opens for update without emptying the file, which is read whole first and then overwritten.
  std::FILE* file = std::fopen(path.c_str(), "r+b");
  if (file == nullptr) return false;
  std::vector<unsigned char> bytes;
  unsigned char chunk[4096];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
    bytes.insert(bytes.end(), chunk, chunk + got);
  // The Ogg checksum takes the highest bit first and starts from zero, so the common bit-reversed
  // CRC-32 table would not fit here.
  std::uint32_t table[256];
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t r = i << 24;
    for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
    table[i] = r;
  }
  std::size_t at = 0;
  while (at + 27 <= bytes.size() && std::equal(bytes.begin() + static_cast<long>(at),
                                               bytes.begin() + static_cast<long>(at) + 4, "OggS")) {
    const std::size_t segments = bytes[at + 26];
    std::size_t length = 27 + segments;
    // Checked before the segment table is read, and checked again once the body is added, so a
    // cut-off page ends the walk instead of reading past the data.
    if (at + length > bytes.size()) break;
    // The page size is the header, the table and the sum of the table's entries: segments of 255,
    // 255 and 40 give 27 + 3 + 550 = 580 bytes.
    for (std::size_t s = 0; s < segments; ++s) length += bytes[at + 27 + s];
    if (at + length > bytes.size()) break;
    const unsigned char serial[4] = {0x4B, 0x47, 0x53, 0x44};
    std::copy(serial, serial + 4, bytes.begin() + static_cast<long>(at + 14));
    // The checksum is defined with its own field set to zero, so the field is cleared before the
    // sum and filled in after it, lowest byte first.
    std::fill(bytes.begin() + static_cast<long>(at + 22),
              bytes.begin() + static_cast<long>(at + 26), 0);
    std::uint32_t crc = 0;
    for (std::size_t i = at; i < at + length; ++i)
      crc = (crc << 8) ^ table[((crc >> 24) ^ bytes[i]) & 0xFF];
    for (int k = 0; k < 4; ++k)
      bytes[at + 22 + static_cast<std::size_t>(k)] = static_cast<unsigned char>(crc >> (8 * k));
    at += length;
  }
  // True only if the pages ended exactly at the end of the file; leftover bytes or a cut-off page
  // make the function report failure.
  const bool whole = at == bytes.size();
  // C requires repositioning between reading and writing on the same stream. The byte count hasn't
  // changed, so the old content is fully covered.
  std::fseek(file, 0, SEEK_SET);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  std::fclose(file);
  return whole && written;
}

}  // namespace

bool Write(const std::filesystem::path& path, const Buffer& buffer, int rate, int format,
           double quality) {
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
    // The quality must be set before the first samples are written, and it applies only to the Ogg
    // container.
    sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  }
  const auto frames = static_cast<sf_count_t>(buffer.size());
  const bool ok = sf_writef_float(file, buffer.data(), frames) == frames;
  // Closing writes out the last pages, so it has to come before the serial is changed on disk.
  sf_close(file);
  if ((format & SF_FORMAT_TYPEMASK) == SF_FORMAT_OGG && !FixOggSerial(path)) {
    std::fprintf(stderr, "gen_sounds: cannot fix the stream serial of %s\n", path.c_str());
    return false;
  }
  return ok;
}

}  // namespace gen
