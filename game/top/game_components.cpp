/*
 * Fills the engine's component registry with the game's component types, pairing each C++ type
 * with the name it is registered under. Two kinds of entry are made: Register ties a type to its
 * name, and RegisterReadAhead attaches to a name a function that reads resources before the scene
 * is built. The name string is the link between the two, so it has to be spelled the same in both.
 * Control runs straight down once, with no branches and no result, and the registry is the state
 * that outlives the call.
 */
#include "game/top/game_components.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/render/sprites.h"
#include "engine/resources/component_registry.h"
#include "game/core/c_autoplay.h"
#include "game/core/c_button.h"
#include "game/core/c_fader.h"
#include "game/core/c_game_mananger.h"
#include "game/core/c_help.h"
#include "game/core/c_particle.h"
#include "game/core/c_progressbar.h"
#include "game/core/c_saund_controller.h"
#include "game/core/c_sky.h"
#include "game/core/c_star.h"
#include "game/core/c_touch_controller.h"
#include "game/core/c_ui.h"
#include "game/levels/bedroom/c_alarm_clock.h"
#include "game/levels/bedroom/c_blanket.h"
#include "game/levels/bedroom/c_dreams.h"
#include "game/levels/bedroom/c_mg_bedroom.h"
#include "game/levels/bedroom/c_pajamas.h"
#include "game/levels/game_room/c_airplane.h"
#include "game/levels/game_room/c_bubble_particle.h"
#include "game/levels/game_room/c_car.h"
#include "game/levels/game_room/c_game_room_item.h"
#include "game/levels/game_room/c_mg_game_room.h"
#include "game/levels/game_room/c_paper_draw.h"
#include "game/levels/game_room/c_paper_player.h"
#include "game/levels/game_room/c_robot.h"
#include "game/levels/garden/c_berry_bush.h"
#include "game/levels/garden/c_butterfly.h"
#include "game/levels/garden/c_fence_garden.h"
#include "game/levels/garden/c_flowerbed.h"
#include "game/levels/garden/c_garden.h"
#include "game/levels/garden/c_mg_garden.h"
#include "game/levels/garden/c_tree.h"
#include "game/levels/going_home/c_backpacks.h"
#include "game/levels/going_home/c_mg_final.h"
#include "game/levels/kitchen/c_apron.h"
#include "game/levels/kitchen/c_eat.h"
#include "game/levels/kitchen/c_eat_activ.h"
#include "game/levels/kitchen/c_mg_kitchen.h"
#include "game/levels/music_room/c_drum.h"
#include "game/levels/music_room/c_mg_music.h"
#include "game/levels/music_room/c_scene.h"
#include "game/levels/music_room/c_speaker_work.h"
#include "game/levels/music_room/c_synthesizer.h"
#include "game/levels/playground/c_mg_playground.h"
#include "game/levels/playground/c_playgraund_items.h"
#include "game/levels/start/c_bus.h"
#include "game/levels/start/c_mg_start.h"
#include "game/levels/swimming_pool/c_lifebouys.h"
#include "game/levels/swimming_pool/c_mg_swimming_pool.h"
#include "game/levels/swimming_pool/c_player_swim.h"
#include "game/levels/swimming_pool/c_progress_swim.h"
#include "game/levels/swimming_pool/c_swim_button.h"
#include "game/levels/swimming_pool/c_timer_swimming_pool.h"
#include "game/players/c_player.h"
#include "game/players/c_player_controller.h"

namespace game {

void RegisterGameComponents() {
  // Bound by reference, so the entries go into the shared registry instance and not into a local
  // copy.
  auto& r = engine::ComponentRegistry::Instance();
  // The name is a separate literal and the compiler doesn't compare it with the type. A mistyped
  // string still builds, and the component is then registered under the wrong name. Odd spellings
  // such as this one are part of the key, so correcting one here alone changes the name that
  // lookups have to use.
  r.Register<C_GameMananger>("C_GameMananger");
  r.Register<C_Fader>("C_Fader");
  r.Register<C_TouchController>("C_TouchController");
  r.Register<C_SaundController>("C_SaundController");
  // This type brings its own ReadAhead function, where the components in the table below are
  // served by a list of sprite field names. The string has to repeat the one given to Register
  // just above.
  r.RegisterReadAhead("C_SaundController", &C_SaundController::ReadAhead);
  r.Register<C_UI>("C_UI");
  r.Register<C_Button>("C_Button");
  r.Register<C_Progressbar>("C_Progressbar");
  r.Register<C_Star>("C_Star");
  r.Register<C_Sky>("C_Sky");
  r.Register<C_Help>("C_Help");
  r.Register<C_Particle>("C_Particle");
  r.Register<C_Autoplay>("C_Autoplay");
  r.Register<C_PlayerController>("C_PlayerController");
  // Handled like C_SaundController: the class supplies the function itself, so it has no row in
  // the table.
  r.RegisterReadAhead("C_PlayerController", &C_PlayerController::ReadAhead);
  // The sprites the levels' components load with the scene, read with it ahead of its build.
  const std::pair<const char*, std::vector<std::string>> spriteFields[] = {
      {"C_Help", {"ms_sprite"}},
      {"C_Airplane", {"ms_sprite"}},
      {"C_PaperPlayer", {"ms_sprite"}},
      {"C_Backpacks", {"ms_sprite"}},
      {"C_FenceGarden", {"ms_brushSprite", "ms_bucketSprite"}},
      {"C_Flowerbed", {"ms_flowerSprite"}},
      {"C_MG_Bedroom", {"ms_bedSprite", "ms_pajamas", "ms_blanket", "ms_lightSprite"}},
      {"C_Apron", {"ms_sprite"}},
      {"C_Eat", {"ms_sprite"}},
      {"C_PlaygraundItems", {"ms_carSprite"}},
      {"C_Lifebouys", {"ms_sprite"}},
      {"C_TimerSwimmingPool", {"ms_sprite"}},
  };
  // Makes one read-ahead entry per row, however many fields the row names: C_FenceGarden gets a
  // single function covering ms_brushSprite and ms_bucketSprite, and C_MG_Bedroom one covering
  // four names. Apart from C_Help, the types in the table are passed to Register only further
  // down, so this step works from the name string alone.
  for (const auto& [type, names] : spriteFields) {
    // The field names are plain strings too, so renaming a sprite field means changing its row as
    // well. The table is local and ends with this function, so a function kept for later must not
    // depend on it.
    r.RegisterReadAhead(type, engine::Sprites::ReadAheadOf(names));
  }
  // From here on there are only Register calls. A new component needs its header included above
  // and a line here, plus a table row if it has sprite fields to be read ahead.
  r.Register<C_Player>("C_Player");
  r.Register<C_MG_Start>("C_MG_Start");
  r.Register<C_Bus>("C_Bus");
  r.Register<C_MG_GameRoom>("C_MG_GameRoom");
  r.Register<C_GameRoomItem>("C_GameRoomItem");
  r.Register<C_Robot>("C_Robot");
  r.Register<C_Car>("C_Car");
  r.Register<C_Airplane>("C_Airplane");
  r.Register<C_BubbleParticle>("C_BubbleParticle");
  r.Register<C_PaperDraw>("C_PaperDraw");
  r.Register<C_PaperPlayer>("C_PaperPlayer");
  r.Register<C_AlarmClock>("C_AlarmClock");
  r.Register<C_Backpacks>("C_Backpacks");
  r.Register<C_MG_Final>("C_MG_Final");
  r.Register<C_MG_Garden>("C_MG_Garden");
  r.Register<C_BerryBush>("C_BerryBush");
  r.Register<C_Blanket>("C_Blanket");
  r.Register<C_Butterfly>("C_Butterfly");
  r.Register<C_Dreams>("C_Dreams");
  r.Register<C_FenceGarden>("C_FenceGarden");
  r.Register<C_Flowerbed>("C_Flowerbed");
  r.Register<C_Garden>("C_Garden");
  r.Register<C_MG_Bedroom>("C_MG_Bedroom");
  r.Register<C_MG_Garden>("C_MG_Garden");
  r.Register<C_Pajamas>("C_Pajamas");
  r.Register<C_Tree>("C_Tree");
  r.Register<C_MG_Kitchen>("C_MG_Kitchen");
  r.Register<C_Apron>("C_Apron");
  r.Register<C_EatActiv>("C_EatActiv");
  r.Register<C_Eat>("C_Eat");
  r.Register<C_Drum>("C_Drum");
  r.Register<C_MG_Music>("C_MG_Music");
  r.Register<C_MG_Playground>("C_MG_Playground");
  // No include above is named after this type, so its declaration arrives through one of the other
  // headers. Check this line before removing an include that seems unneeded.
  r.Register<C_MusicInstrument>("C_MusicInstrument");
  r.Register<C_PlaygraundItems>("C_PlaygraundItems");
  r.Register<C_Scene>("C_Scene");
  r.Register<C_SpeakerWork>("C_SpeakerWork");
  r.Register<C_Lifebouys>("C_Lifebouys");
  r.Register<C_MG_SwimmingPool>("C_MG_SwimmingPool");
  r.Register<C_PlayerSwim>("C_PlayerSwim");
  r.Register<C_ProgressSwim>("C_ProgressSwim");
  r.Register<C_SwimButton>("C_SwimButton");
  // Its header belongs to the music room although its neighbours are swimming pool types. The list
  // isn't strictly grouped by level, so search all of it for a type before adding one.
  r.Register<C_Synthesizer>("C_Synthesizer");
  r.Register<C_TimerSwimmingPool>("C_TimerSwimmingPool");
}

}  // namespace game
