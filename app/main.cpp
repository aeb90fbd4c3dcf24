// The kindergarten program: parses the command line, registers the scene types of the program
// above the engine and the desktop plug-in, installs the SDK's entry (scene 0, the preloader,
// starts the SDK), and hands the runtime the platform it runs on.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/placeholder_presenter.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "engine/prefs/player_folder_move.h"
#include "engine/prefs/preferences.h"
#include "engine/prefs/prefs_file.h"
#include "engine/resources/resource_locator.h"
#include "engine/resources/resources.h"
#include "engine/runtime/command_line.h"
#include "engine/runtime/runtime.h"
#include "game/top/game_components.h"
#include "plugin/client_identity.h"
#include "plugin/plugin.h"
#include "plugin/plugin_settings.h"
#include "sdk/base/sdk_slots.h"
#include "sdk/core/notification.h"
#include "sdk/core/sdk_components.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#ifndef KG_VERSION
#define KG_VERSION "unknown"
#endif

namespace {

// Every block of 128 KiB and more its own mapping, returned to the system when freed. glibc
// otherwise raises that bound to the largest block freed so far, after which the rasters, decoded
// sounds and upload buffers of the worker threads come from their arenas and stay resident there
// once freed (about 10 MiB of the game's memory).
void KeepLargeBlocksMapped() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

// Earlier versions kept the player's files in the folder named like the game's installed data;
// they move once to the player's own folder, before anything reads them.
void MovePlayersFilesOnce(const engine::RuntimeOptions& options) {
  if (!options.dataDir.empty()) return;
  const std::string_view playerFiles[] = {
      engine::PrefsFile::kFileName,    engine::PrefsFile::kTempName,
      engine::PrefsFile::kCorruptName, engine::PrefsFile::kLockName,
      Vemu::Notification::kRecordFile, plugin::ClientIdentity::kFileName,
  };
  (void)engine::PlayerFolderMove::FromEarlierFolder(engine::Preferences::DataDirectory(),
                                                    playerFiles);
}

}  // namespace

int main(int argc, char** argv) {
  KeepLargeBlocksMapped();
  const std::vector<std::string> args(argv + 1, argv + argc);
  const engine::CommandLineResult parsed = engine::CommandLine::Parse(args);
  if (!parsed.options) {
    std::fprintf(stderr, "kindergarten: %s\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.options->help) {
    std::fputs(engine::CommandLine::Usage(), stdout);
    return 0;
  }
  if (parsed.options->version) {
    std::puts("kindergarten " KG_VERSION);
    return 0;
  }

  const char* environment = std::getenv(engine::ResourceLocator::kEnvironmentVariable);
  const auto resources = engine::ResourceLocator::Locate(parsed.options->resourcesDir, environment,
                                                         engine::ResourceLocator::ProgramDir());
  if (!resources) {
    const std::string where = !parsed.options->resourcesDir.empty() ? parsed.options->resourcesDir
                              : environment != nullptr && *environment != '\0'
                                  ? std::string(environment) + " (from " +
                                        engine::ResourceLocator::kEnvironmentVariable + ")"
                                  : "the share/kindergarten folder beside the program";
    std::fprintf(stderr, "kindergarten: no game data in %s (give the folder with --resources)\n",
                 where.c_str());
    return 2;
  }
  engine::Resources::SetRoot(*resources);
  MovePlayersFilesOnce(*parsed.options);

  game::RegisterGameComponents();
  plugin::RegisterPluginClasses();
  Vemu::RegisterSdkComponents();

  engine::Runtime runtime(*parsed.options, std::make_unique<engine::sdl::SdlPlatform>());
  std::string error;
  if (!runtime.Init(error)) {
    std::fprintf(stderr, "kindergarten: %s\n", error.c_str());
    return 2;
  }
  // The desktop plug-in's test ads as the --config file (read by Init) sets them, drawn as
  // placeholders by the SDK.
  plugin::PluginSettings::ApplyConfig();
  plugin::TestAdPresenter::Set(std::make_shared<app::PlaceholderPresenter>());
  const int status = runtime.Run();
  plugin::TestAdPresenter::Set(nullptr);
  // The SDK's process-wide objects go while the world they run in still stands.
  Vemu::SdkSlots::ResetAll();
  return status;
}
