/*
 * Binds the type name "AudioSource" to its class in the registry's single shared instance.
 */
#include "engine/audio/audio_components.h"

#include "engine/audio/audio_source.h"
#include "engine/resources/component_registry.h"

namespace engine {

void RegisterAudioComponents() {
  ComponentRegistry::Instance().Register<AudioSource>("AudioSource");
}

}  // namespace engine
