// The game's music: one background loop per level and the music room's three variants of
// drum, guitar and synthesizer layers. Every piece is a whole number of bars mixed round a
// circular buffer, so its end flows into its start; the layers of one variant share tempo, key,
// length and loop point, so started together they stay in step.
#pragma once

#include "dsp.h"

namespace gen {

constexpr int kMusicRate = 32000;

// `level` 0..8 in the order of the level chain; normalised to about -16 LUFS.
Buffer Background(int level);

struct Layers {
  Buffer drum, guitar, synthesizer;
};

// `variant` 0..2; normalised together so that the three at full volume sum to about -16 LUFS.
Layers MusicRoom(int variant);

}  // namespace gen
