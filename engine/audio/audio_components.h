#pragma once
// Registers the audio module's scene types ("AudioSource") with the ComponentRegistry; the
// runtime calls it once at start-up, before any scene is built.

namespace engine {

void RegisterAudioComponents();

}  // namespace engine
