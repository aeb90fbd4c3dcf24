// The music room through touches: children dragged onto the instruments play in step, the star
// timer fills the bar and `next` leads to the ride home; leaving by `back` or `next`, with the bar
// full or not, gives the rest of the session its background music; a swap on the only instrument
// in use changes nothing; the last child taken off brings a new background track; the speakers
// pump once at a time; the autoplay drags children onto the instruments.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/core/c_autoplay.h"
#include "game/core/c_button.h"
#include "game/core/c_progressbar.h"
#include "game/core/c_saund_controller.h"
#include "game/core/c_star.h"
#include "game/levels/music_room/c_mg_music.h"
#include "game/levels/music_room/c_music_instrument.h"
#include "game/levels/music_room/c_speaker_work.h"
#include "game/players/c_player.h"
#include "game/players/c_player_controller.h"
#include "tests/game/game_fixture.h"

namespace kg_test {
namespace {

using game::C_MG_Music;
using game::C_MusicInstrument;
using game::C_Player;
using game::C_PlayerController;

constexpr int kMusik = 7;

class MusicRoom : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    StartGameAt(kMusik);
    ASSERT_TRUE(Until([&] { return Ui().m_clik; }, 3));
    room = C_MG_Music::f_Current();
    ASSERT_NE(room, nullptr);
  }

  static C_Player& Child(int _slot) { return *C_PlayerController::mc_this->PlayerInSlot(_slot); }
  C_MusicInstrument& Instrument(int _id) {
    return *room->Instruments()[static_cast<std::size_t>(_id)];
  }
  engine::AudioSource& Track(int _id) {
    engine::GameObject* source = world->Find("/Saund/M" + std::to_string(_id));
    return *source->GetComponent<engine::AudioSource>();
  }
  static engine::AudioSource& Background() { return *game::C_SaundController::mc_this->Bg(); }
  // Where a child must be let go over an instrument: its ray starts 0.1 above its feet.
  engine::Vec3 Over(int _id) {
    engine::Vec3 p = CenterOf(Instrument(_id));
    return {p.x, p.y - 0.1f, 0};
  }
  void DropOn(int _slot, int _id) {
    Drag(Child(_slot), Over(_id));
    ASSERT_EQ(Instrument(_id).UsedPlayer(), &Child(_slot));
  }
  static bool StarOnItsWay() {
    for (game::C_Star* star : game::C_Progressbar::mc_this->Stars()) {
      if (!star->IsFree()) return true;
    }
    return false;
  }

  C_MG_Music* room = nullptr;
};

TEST_F(MusicRoom, ChildrenPlayToAFullBarAndNextLeadsToTheRideHome) {
  EXPECT_TRUE(Background().IsPlaying()) << "silent room: the background music plays";
  EXPECT_FALSE(room->FloorLight()->IsActiveSelf());
  DropOn(0, 0);
  EXPECT_EQ(room->Count(), 1);
  EXPECT_FALSE(Child(0).IsColliderOn());
  EXPECT_FALSE(Background().IsEnabled()) << "the children's music replaces the background";
  EXPECT_TRUE(room->FloorLight()->IsActiveSelf());
  for (game::C_SpeakerWork* speaker : room->Speakers()) {
    EXPECT_TRUE(speaker->IsPumping());
    EXPECT_TRUE(speaker->IsEmitting());
  }
  DropOn(1, 1);
  DropOn(2, 2);
  EXPECT_EQ(room->Count(), 3);
  // Ten stars, one every 5 s.
  ASSERT_TRUE(Until([&] { return Ui().Button(6)->IsShown(); }, 56));
  EXPECT_GT(Manager().m_idWorkLevel, 0);
  Tap(*Ui().Button(6));
  ASSERT_TRUE(Until([&] { return Manager().m_idWorkLevel == 8 && Manager().m_game; }, 15));
  for (int id = 0; id < 3; ++id) EXPECT_EQ(Track(id).Clip(), nullptr) << "track " << id;
  EXPECT_TRUE(Background().IsEnabled());
  EXPECT_TRUE(Background().IsPlaying()) << "the ride home has its music";
}

// The room is left in every way a child can: its instrument tracks stop and the background
// source is back for the rest of the session, also when `back` cuts the win routine short.
struct Leaving {
  const char* name;
  bool fullBar;
  int button;  // 5 back, 6 next
  int nextLevel;
};

class MusicRoomLeaving : public MusicRoom, public ::testing::WithParamInterface<Leaving> {};

TEST_P(MusicRoomLeaving, StopsTheTracksAndGivesTheBackgroundBack) {
  const Leaving& leaving = GetParam();
  DropOn(0, 1);
  DropOn(1, 2);
  if (leaving.fullBar) {
    ASSERT_TRUE(Until([&] { return Ui().Button(6)->IsShown(); }, 56));
  } else {
    Frames(60);
  }
  EXPECT_FALSE(Background().IsEnabled());
  Tap(*Ui().Button(leaving.button));
  ASSERT_TRUE(
      Until([&] { return Manager().m_idWorkLevel == leaving.nextLevel && Manager().m_game; }, 15));
  for (int id = 0; id < 3; ++id) {
    EXPECT_EQ(Track(id).Clip(), nullptr) << "track " << id;
    EXPECT_FALSE(Track(id).IsPlaying()) << "track " << id;
  }
  EXPECT_TRUE(Background().IsEnabled());
  EXPECT_TRUE(Background().IsPlaying()) << "the next level has its music";
}

INSTANTIATE_TEST_SUITE_P(Ways, MusicRoomLeaving,
                         ::testing::Values(Leaving{"BackEarly", false, 5, 0},
                                           Leaving{"BackWithFullBar", true, 5, 0},
                                           Leaving{"NextWithFullBar", true, 6, 8}),
                         [](const auto& _info) { return std::string(_info.param.name); });

TEST_F(MusicRoom, InstrumentTracksStartTogetherAndStayInStep) {
  DropOn(0, 0);
  for (int id = 0; id < 3; ++id) EXPECT_TRUE(Track(id).IsPlaying()) << "track " << id;
  EXPECT_FLOAT_EQ(Track(0).Volume(), 1.0f);
  EXPECT_FLOAT_EQ(Track(1).Volume(), 0.0f);
  EXPECT_FLOAT_EQ(Track(2).Volume(), 0.0f);
  Frames(70);
  DropOn(1, 2);
  Frames(30);
  EXPECT_FLOAT_EQ(Track(2).Volume(), 1.0f);
  for (int id = 1; id < 3; ++id) {
    EXPECT_FLOAT_EQ(Track(id).PlaybackTime(), Track(0).PlaybackTime()) << "track " << id;
  }
  // One song: the three tracks of one variant share their length, so they wrap together.
  EXPECT_FLOAT_EQ(Track(0).Clip()->Length(), Track(1).Clip()->Length());
  EXPECT_FLOAT_EQ(Track(0).Clip()->Length(), Track(2).Clip()->Length());
}

TEST_F(MusicRoom, ASwapOnTheOnlyInstrumentInUseChangesNothing) {
  DropOn(0, 1);
  const std::array<const engine::AudioClip*, 3> clips{Track(0).Clip(), Track(1).Clip(),
                                                      Track(2).Clip()};
  Frames(125);  // 2.5 s of the first star's 5
  const float played = Track(1).PlaybackTime();
  DropOn(1, 1);
  EXPECT_EQ(room->Count(), 1);
  EXPECT_TRUE(room->Play());
  EXPECT_FALSE(Background().IsEnabled());
  for (int id = 0; id < 3; ++id) EXPECT_EQ(Track(id).Clip(), clips[static_cast<std::size_t>(id)]);
  EXPECT_GT(Track(1).PlaybackTime(), played) << "the song goes on, not from its start";
  EXPECT_FLOAT_EQ(Track(1).Volume(), 1.0f);
  // The first child walks back to its place and can be dragged again.
  EXPECT_TRUE(Child(0).IsColliderOn());
  EXPECT_EQ(&Child(0).GetTransform().Parent()->Object(), world->Find("/Levels/MusicRoom/Slot0"));
  // The star timer was not restarted: the first star still comes 5 s after the first drop.
  EXPECT_TRUE(Until([&] { return StarOnItsWay(); }, 2.6f));
}

TEST_F(MusicRoom, TakingTheLastChildOffBringsANewBackgroundAndRestartsTheStarTimer) {
  DropOn(0, 0);
  Frames(100);
  Tap(Instrument(0));  // lifted and let go in the same place: back on the kit
  EXPECT_EQ(Instrument(0).UsedPlayer(), &Child(0));
  EXPECT_EQ(room->Count(), 1);
  // Taken off and carried to the wall, where there is no instrument: it walks back.
  const engine::Vec2 from = ScreenOf(CenterOf(Instrument(0)));
  Down(from);
  Frames(1);
  EXPECT_EQ(Instrument(0).UsedPlayer(), nullptr);
  EXPECT_EQ(room->Count(), 0);
  EXPECT_TRUE(Background().IsEnabled());
  EXPECT_TRUE(Background().IsPlaying()) << "a new background track sounds at once";
  EXPECT_FALSE(room->IsWaitingProgress());
  EXPECT_FALSE(room->FloorLight()->IsActiveSelf());
  for (game::C_SpeakerWork* speaker : room->Speakers()) EXPECT_FALSE(speaker->IsPumping());
  for (int id = 0; id < 3; ++id) EXPECT_FLOAT_EQ(Track(id).Volume(), 0.0f);
  const engine::Vec2 wall = ScreenOf({0, 0.75f, 0});
  for (int step = 1; step <= 10; ++step) {
    engine::Input::Current().FeedMove(0, from + (wall - from) * (static_cast<float>(step) / 10));
    Frames(1);
  }
  Up(wall);
  Frames(1);
  EXPECT_EQ(room->Count(), 0);
  ASSERT_TRUE(Until([&] { return !Child(0).IsWalking() && Child(0).IsColliderOn(); }, 1));
  EXPECT_FLOAT_EQ(Child(0).GetTransform().LocalScale().x, 0.72f) << "its waiting size again";
  // Playing again starts the star timer from 5 s.
  DropOn(0, 2);
  Frames(240);
  EXPECT_FALSE(StarOnItsWay());
  EXPECT_TRUE(Until([&] { return StarOnItsWay(); }, 0.3f));
}

TEST_F(MusicRoom, ASpeakerSwitchedOnAgainPumpsOnce) {
  game::C_SpeakerWork& speaker = *room->Speakers()[0];
  speaker.f_ActivSpeaker(true);
  speaker.f_ActivSpeaker(true);
  EXPECT_EQ(world->Routines().CountOf(&speaker), 1u);
  Frames(150);  // past the end of a beat, which starts the next one
  EXPECT_EQ(world->Routines().CountOf(&speaker), 1u);
  speaker.f_ActivSpeaker(false);
  EXPECT_EQ(world->Routines().CountOf(&speaker), 0u);
  EXPECT_FALSE(speaker.IsEmitting());
}

class MusicRoomAutoplay : public MusicRoom {
 protected:
  void SetUp() override {
    game::C_Autoplay::SetForced(true);
    MusicRoom::SetUp();
  }
  void TearDown() override {
    game::C_Autoplay::SetForced(false);
    MusicRoom::TearDown();
  }
};

TEST_F(MusicRoomAutoplay, DragsChildrenOntoTheInstruments) {
  auto* autoplay = world->Find("/Autoplay")->GetComponent<game::C_Autoplay>();
  ASSERT_NE(autoplay, nullptr);
  int most = 0;
  for (int second = 0; second < 40 && C_MG_Music::f_Current() == room; ++second) {
    Frames(50);
    most = std::max(most, room->Count());
  }
  EXPECT_GT(autoplay->Drags(), 5);
  EXPECT_GE(most, 2) << "several children played together";
}

}  // namespace
}  // namespace kg_test
