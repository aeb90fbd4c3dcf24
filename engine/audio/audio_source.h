#pragma once
// Plays one clip at a time on the installed output, once or looping, at its own volume. The
// source keeps its playhead in frame time (Time::DeltaTime), advanced at the start of every frame
// while it plays, so what it reports is exact and the same with or without a sound device and at
// any fixed step: a clip of length L started in frame N is playing through the frames whose summed
// time since N is below L, and stops (or wraps, when looping) in the first frame that reaches L.
//
// What sources start, pause or stop reaches the output at the end of the frame's scripts (the
// device's Commit), so that sources started in one frame sound in step.
//
// Stopping is the one way a sound ends early: Stop, a new clip (or none), or disabling the source.
// Scene fields: "clip" (resource path), "loop", "volume", "playOnAwake" (default true: play each
// time the source becomes enabled, when it has a clip).

#include <cstdint>

#include "engine/audio/audio_device.h"
#include "engine/core/component.h"

namespace engine {

class AudioClip;
class World;

class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  [[nodiscard]] const AudioClip* Clip() const { return m_clip; }
  // Another clip, or none, stops the source first; the same clip again changes nothing.
  void SetClip(const AudioClip* clip);
  [[nodiscard]] bool IsLooping() const { return m_loop; }
  // Takes effect at the end of the clip: a looping source wraps there, a non-looping one stops.
  void SetLoop(bool loop) { m_loop = loop; }
  [[nodiscard]] float Volume() const { return m_volume; }
  // 0..1, clamped; applies at once to what is sounding.
  void SetVolume(float volume);
  [[nodiscard]] bool PlaysOnAwake() const { return m_playOnAwake; }
  void SetPlayOnAwake(bool play) { m_playOnAwake = play; }

  // Starts the clip from the beginning, cutting off what was sounding; a paused source resumes
  // instead. Without a clip, or on a disabled source, nothing plays.
  void Play();
  // Holds the playhead; IsPlaying is false until UnPause (or Play).
  void Pause();
  void UnPause();
  void Resume() { UnPause(); }
  // Ends playback and sets the playhead back to 0.
  void Stop();

  // Playing and not paused.
  [[nodiscard]] bool IsPlaying() const { return m_playing && !m_paused; }
  [[nodiscard]] bool IsPaused() const { return m_playing && m_paused; }
  // Seconds into the clip; 0 when stopped.
  [[nodiscard]] float PlaybackTime() const { return static_cast<float>(m_time); }

  void Load(const FieldReader& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct AudioSourceFrames;
  // Moves the playhead on by one frame; the start-of-frame step of every enabled source.
  void Advance(double deltaTime, std::uint64_t frame);
  void StartVoice();
  void StopVoice();
  [[nodiscard]] VoiceId LiveVoice() const;
  [[nodiscard]] std::uint64_t CurrentFrame() const;

  const AudioClip* m_clip = nullptr;
  bool m_loop = false;
  float m_volume = 1.0f;
  bool m_playOnAwake = true;

  bool m_playing = false;
  bool m_paused = false;
  double m_time = 0.0;
  // The frame in which play began or resumed: its own time does not count.
  std::uint64_t m_heldFrame = 0;

  VoiceId m_voice = kNoVoice;
  std::uint64_t m_voiceGeneration = 0;
  bool m_voiceLoops = false;
  World* m_registeredWorld = nullptr;
};

}  // namespace engine
