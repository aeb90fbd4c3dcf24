#pragma once
// The demo scene's behaviours, which show the engine at work until the game's own scenes take
// over scene 1: a preloader that moves on, idle motion, a toy that answers a tap with a pop, a
// sound and sparkles, and a ball that a finger can drag.

namespace app {

// Registers DemoPreloader, DemoIdle, DemoTapToy and DemoDrag with the component registry.
void RegisterDemoComponents();

}  // namespace app
