/*
 * Drives the audio manager and the music player by hand, passing in the time that goes by, so that
 * fades and voices can be checked at exact moments without waiting. The first tests cover the
 * effects: how many copies sound at once, what a missing clip does, and how queued copies follow
 * each other. The later ones cover music, first through the manager with its mute, then on the
 * player alone with its states.
 */
#include <gtest/gtest.h>

#include "frame/AudioManager.h"
#include "frame/audio/SoundRegistry.h"

namespace fluffin {
namespace {

class Sound : public testing::Test {
protected:
    Sound() {
        audio.Initialize();
        for (const RegisteredSound& sound : kSoundRegistry) audio.RegistAudio(sound.path, sound.key);
    }

    AudioManager audio;
};

TEST_F(Sound, EveryKeyHasItsClip) {
    for (const RegisteredSound& sound : kSoundRegistry) EXPECT_TRUE(AudioClip::Load(sound.path)) << sound.key;
}

TEST_F(Sound, FiveCopiesOfAnEffectMaySoundAtOnce) {
    audio.SetMuteSE(true);
    // The refused call must not take up a voice, or the fifth copy below would fail.
    EXPECT_FALSE(audio.playSe2("SE_BALL_COL"));
    audio.SetMuteSE(false);

    for (int copy = 0; copy < 5; ++copy) EXPECT_TRUE(audio.playSe2("SE_BALL_COL"));
    audio.Update(0.01f);
    EXPECT_FALSE(audio.playSe2("SE_BALL_COL"));
    EXPECT_TRUE(audio.playSe2("SE_BALL_COL_PLATE"));
    EXPECT_FALSE(audio.playSe2("NO_SUCH_KEY"));
    // Five seconds outlast the effect, so its voices are free again; the hundredth of a second
    // above was too short for that.
    audio.Update(5);
    EXPECT_TRUE(audio.playSe2("SE_BALL_COL"));
}

TEST_F(Sound, AMissingClipHoldsItsVoiceForNoTime) {
    audio.RegistAudio("Audio/SFX/NoSuchClip", "MISSING");
    // Empties the record of what has been played, so that the last line sees this test's sounds
    // alone.
    Audio::TakePlayed();
    for (int copy = 0; copy < 5; ++copy) EXPECT_TRUE(audio.playSe2("MISSING"));
    EXPECT_FALSE(audio.playSe2("MISSING"));
    audio.Update(kFrameTime);
    EXPECT_TRUE(audio.playSe2("MISSING"));
    EXPECT_TRUE(Audio::TakePlayed().empty());
}

// Six copies are queued a second apart. One sounds in each of the first five seconds, and the
// sixth is dropped rather than played late.
TEST_F(Sound, QueuedCopiesFollowEachOther) {
    Audio::TakePlayed();
    for (int copy = 0; copy < 6; ++copy) audio.SetInfoDlay("TRUE", 60, 1);
    for (int second = 1; second <= 6; ++second) {
        audio.Update(1);
        EXPECT_EQ(Audio::TakePlayed().size(), second <= 5 ? 1u : 0u);
    }
}

TEST_F(Sound, MusicFadesInAndChangesEvenWhileMuted) {
    audio.PlayBgm("TitleBGM", 2);
    audio.Update(0.5f);
    // Half a second into a fade of two seconds: 0.5 / 2 = 0.25.
    EXPECT_FLOAT_EQ(audio.CurrentBgm()->Volume(), 0.25f);

    audio.SetMuteBGM(true);
    audio.PlayBgm("HomeBGM", 2);
    audio.Update(3);
    EXPECT_EQ(audio.GetCurrentBGMName(), "HomeBGM");
    EXPECT_EQ(audio.CurrentBgm()->Volume(), 0);
    audio.SetMuteBGM(false);
    // The mute hides the volume but does not stop the fade, so the new music is at full volume at
    // once, without another update.
    EXPECT_EQ(audio.CurrentBgm()->Volume(), 1);
}

TEST(Music, FadesOutFromWhereItStoodAndHoldsStillWhilePaused) {
    BgmPlayer player("Audio/BGM/Title", "TitleBGM");
    player.PlayBgm(2);
    player.Update(1, 1);
    player.StopBgm(2);
    player.PauseBgm();
    player.Update(9, 1);
    player.PlayBgm();
    player.Update(1, 1);
    // The fade-in stood at 0.5 when the stop came, and the nine paused seconds do not count. One
    // of the two seconds of fading out then leaves half of 0.5.
    EXPECT_FLOAT_EQ(player.Volume(), 0.25f);
    player.Update(1, 1);
    EXPECT_EQ(player.State(), BgmPlayer::eState::eWait);
}

TEST(Music, TakesOnlyTheRequestsThatItsStateAnswers) {
    using enum BgmPlayer::eState;
    BgmPlayer quiet("Audio/BGM/Title", "TitleBGM");
    quiet.StopBgm(2);
    EXPECT_EQ(quiet.State(), eWait);
    quiet.SetVolume(0.5f);
    quiet.PlayBgm(0);
    EXPECT_EQ(quiet.State(), ePlaying);
    EXPECT_EQ(quiet.Volume(), 0.5f) << "no fade, so it keeps its volume";

    BgmPlayer player("Audio/BGM/Title", "TitleBGM");
    player.PlayBgm(2);
    player.Update(1, 1);
    player.PlayBgm(2);
    player.Update(0.5f, 1);
    EXPECT_FLOAT_EQ(player.Volume(), 0.75f) << "a second start leaves the fade-in running";
    // The second argument is the volume that the fade ends at, so the ten seconds stop at 0.8.
    player.Update(10, 0.8f);
    EXPECT_EQ(player.State(), ePlaying);
    EXPECT_EQ(player.Volume(), 0.8f);

    player.StopBgm(2);
    // A start during the fade-out is ignored: the music still falls to 0 and then waits.
    player.PlayBgm(2);
    EXPECT_EQ(player.State(), eFadeOut);
    player.Update(10, 1);
    EXPECT_EQ(player.State(), eWait);
    EXPECT_EQ(player.Volume(), 0);
    EXPECT_TRUE(player.HadFadeOut);
}

}  // namespace
}  // namespace fluffin
