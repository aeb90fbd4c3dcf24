#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/field_reader.h"

namespace engine {

// The enabled sources of each world, stepped by one early frame hook per world, so that every
// component sees the same playing state for the whole frame.
struct AudioSourceFrames {
  struct Entry {
    World* world;
    World::HookId hook;
    World::HookId commit;
    std::vector<AudioSource*> sources;
  };

  // NOTE: never destroyed, so a world torn down during static destruction still finds it.
  static std::vector<Entry>& Entries() {
    static auto* entries = new std::vector<Entry>;
    return *entries;
  }

  static void Add(World& world, AudioSource& source) {
    auto& entries = Entries();
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const Entry& e) { return e.world == &world; });
    if (it == entries.end()) {
      World* w = &world;
      const World::HookId hook = world.AddFrameHook(FramePhase::Early, [w] { Step(*w); });
      // What the frame's scripts started, paused or stopped reaches the output together.
      const World::HookId commit =
          world.AddFrameHook(FramePhase::Late, [] { Audio::Device().Commit(); });
      entries.push_back({w, hook, commit, {}});
      it = std::prev(entries.end());
    }
    it->sources.push_back(&source);
  }

  static void Remove(World& world, AudioSource& source) {
    auto& entries = Entries();
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const Entry& e) { return e.world == &world; });
    if (it == entries.end()) return;
    std::erase(it->sources, &source);
    if (it->sources.empty()) {
      world.RemoveFrameHook(it->hook);
      world.RemoveFrameHook(it->commit);
      entries.erase(it);
    }
  }

  static void Step(World& world) {
    auto& entries = Entries();
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const Entry& e) { return e.world == &world; });
    if (it == entries.end()) return;
    // Advancing never enables or disables a source, so the list holds still meanwhile.
    for (AudioSource* source : it->sources) source->Advance(world.DeltaTime(), world.FrameCount());
    // What changed since the last frame's scripts ran (a scene loaded at its end) and the
    // restarts of looping sources just made.
    Audio::Device().Commit();
  }
};

AudioSource::~AudioSource() {
  StopVoice();
  if (m_registeredWorld != nullptr) AudioSourceFrames::Remove(*m_registeredWorld, *this);
}

void AudioSource::SetClip(const AudioClip* clip) {
  if (clip == m_clip) return;
  Stop();
  m_clip = clip;
}

void AudioSource::SetVolume(float volume) {
  m_volume = ClampVolume(volume);
  if (const VoiceId voice = LiveVoice(); voice != kNoVoice) {
    Audio::Device().SetVolume(voice, m_volume);
  }
}

void AudioSource::Play() {
  if (m_clip == nullptr) return;
  if (!IsActiveAndEnabled()) {
    Log::Warning("audio", "cannot play '%s' on a disabled source of '%s'", m_clip->Name().c_str(),
                 Object().Name().c_str());
    return;
  }
  if (IsPaused()) {
    UnPause();
    return;
  }
  StopVoice();
  m_playing = true;
  m_paused = false;
  m_time = 0.0;
  m_heldFrame = CurrentFrame();
  StartVoice();
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  m_paused = true;
  if (const VoiceId voice = LiveVoice(); voice != kNoVoice) Audio::Device().Pause(voice);
}

void AudioSource::UnPause() {
  if (!IsPaused()) return;
  m_paused = false;
  m_heldFrame = CurrentFrame();
  if (const VoiceId voice = LiveVoice(); voice != kNoVoice) Audio::Device().Resume(voice);
}

void AudioSource::Stop() {
  StopVoice();
  m_playing = false;
  m_paused = false;
  m_time = 0.0;
}

void AudioSource::Load(const FieldReader& fields) {
  const std::string clip = fields.String("clip");
  if (!clip.empty()) m_clip = AudioClip::Load(clip);
  m_loop = fields.Bool("loop", false);
  m_volume = ClampVolume(fields.Float("volume", 1.0f));
  m_playOnAwake = fields.Bool("playOnAwake", true);
}

void AudioSource::OnEnable() {
  if (m_registeredWorld == nullptr) {
    m_registeredWorld = &Object().GetWorld();
    AudioSourceFrames::Add(*m_registeredWorld, *this);
  }
  if (m_playOnAwake && m_clip != nullptr) Play();
}

void AudioSource::OnDisable() {
  Stop();
  if (m_registeredWorld != nullptr) {
    AudioSourceFrames::Remove(*m_registeredWorld, *this);
    m_registeredWorld = nullptr;
  }
}

void AudioSource::Advance(double deltaTime, std::uint64_t frame) {
  if (!IsPlaying() || frame == m_heldFrame) return;
  m_time += deltaTime;
  const double length = m_clip->Length();
  if (m_time < length) return;
  if (!m_loop) {
    Stop();
    return;
  }
  m_time = std::fmod(m_time, length);
  // A voice started without looping has ended on the device; the next round needs a new one.
  if (!m_voiceLoops) {
    StopVoice();
    StartVoice();
  }
}

void AudioSource::StartVoice() {
  m_voice = kNoVoice;
  m_voiceGeneration = Audio::DeviceGeneration();
  m_voiceLoops = m_loop;
  const SoundId sound = m_clip->Sound();
  if (sound != kNoSound) m_voice = Audio::Device().Play(sound, m_volume, m_loop);
}

void AudioSource::StopVoice() {
  if (const VoiceId voice = LiveVoice(); voice != kNoVoice) Audio::Device().Stop(voice);
  m_voice = kNoVoice;
}

VoiceId AudioSource::LiveVoice() const {
  return m_voiceGeneration == Audio::DeviceGeneration() ? m_voice : kNoVoice;
}

std::uint64_t AudioSource::CurrentFrame() const {
  return Object().GetWorld().FrameCount();
}

}  // namespace engine
