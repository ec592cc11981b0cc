/*
 * Tests the engine's audio and movie calls against the fake players. For music there are two
 * players: a change with no fade reuses the current player, and a cross fade hands the new track
 * to the other one, with volume ramps run on stage#2. Sound and voice are only stopped while skip
 * mode is on. A missing sound is reported, movies play and stop, and common sounds are loaded from
 * a numbered path format. MusicTest builds the scene engine in SetUp and keeps both music players
 * for level checks.
 */
#include "tests/drama/DramaFixture.h"

#include <filesystem>
#include <fstream>

namespace
{

class MusicTest : public DramaTest
{
protected:
    void SetUp() override
    {
        DramaTest::SetUp();
        SceneConfig();
        ASSERT_NE(Make(), nullptr);
        ASSERT_EQ(host.musicPlayers.size(), 2u);
        first = host.musicPlayers[0];
        second = host.musicPlayers[1];
    }
    // Queues the music change and runs one Update, which is where the change takes effect. It
    // keeps only the music entries and the stage#2 Create and Start entries (prefixes of 5, 14 and
    // 13 characters), so each expectation reads as the calls that one update makes.
    std::vector<std::string> Apply(int fade, const char16_t* path)
    {
        _drama->SetMusic(fade, path);
        std::size_t mark = Mark();
        _drama->Update();
        std::vector<std::string> out;
        for (const auto& entry : Since(mark))
        {
            if (entry.compare(0, 5, "music") == 0 || entry.compare(0, 14, "stage#2.Create") == 0
                || entry.compare(0, 13, "stage#2.Start") == 0)
                out.push_back(entry);
        }
        return out;
    }
    IGSystem::IPlayer* first = nullptr;
    IGSystem::IPlayer* second = nullptr;
};

TEST_F(MusicTest, WithoutFadeTheCurrentPlayerSwitchesTracks)
{
    // Every update first stops player 2; player 1 then reopens the track looping forever (-1) at
    // full level.
    EXPECT_EQ(Apply(0, u"tav/mus/mus01.mlf"),
        (std::vector<std::string> { "music2.Stop", "music1.Stop", "music1.Open(tav/mus/mus01.mlf)",
            "music1.SetLoops(-1)", "music1.SetLevel(1.00)", "music1.Play" }));
    // The same path again only makes sure it plays at full level.
    EXPECT_EQ(Apply(0, u"tav/mus/mus01.mlf"), (std::vector<std::string> { "music2.Stop", "music1.SetLevel(1.00)" }));
    // A null path stops player 1 and opens nothing.
    EXPECT_EQ(Apply(0, nullptr), (std::vector<std::string> { "music2.Stop", "music1.Stop" }));
}

TEST_F(MusicTest, SamePathAtFullLevelDoesNotRestart)
{
    Apply(0, u"tav/mus/mus01.mlf");
    auto calls = Apply(30, u"tav/mus/mus01.mlf");
    // Playing the same path at full level does nothing even with a fade of 30, and player 1 stays
    // current.
    EXPECT_EQ(calls, (std::vector<std::string> { "music2.Stop" }));
    EXPECT_EQ(_drama->GetAudio().GetCurrentMusic(), 0);
    EXPECT_FALSE(first->IsStopped());
}

TEST_F(MusicTest, CrossFadeGivesTheNewTrackToTheQuieterPlayer)
{
    Apply(0, u"tav/mus/mus01.mlf");
    // Player 1 ramps from 1.00 to 0.00 while player 2 opens the new track at 0.00 and ramps to
    // 1.00, and player 2 becomes current (index 1).
    EXPECT_EQ(Apply(20, u"tav/mus/mus02.mlf"),
        (std::vector<std::string> { "music2.Stop", "stage#2.CreateRamp(1.00,0.00)", "stage#2.CreateVolumeFade(music1)",
            "stage#2.Start(VolumeFade(music1))", "music2.Open(tav/mus/mus02.mlf)", "music2.SetLoops(-1)",
            "music2.SetLevel(0.00)", "music2.Play", "stage#2.CreateRamp(0.00,1.00)", "stage#2.CreateVolumeFade(music2)",
            "stage#2.Start(VolumeFade(music2))" }));
    EXPECT_EQ(_drama->GetAudio().GetCurrentMusic(), 1);
}

TEST_F(MusicTest, FadingOutThenTheSamePathFadesBackIn)
{
    Apply(0, u"tav/mus/mus01.mlf");
    // A fade to silence starts nothing new.
    EXPECT_EQ(Apply(20, nullptr),
        (std::vector<std::string> { "music2.Stop", "stage#2.CreateRamp(1.00,0.00)", "stage#2.CreateVolumeFade(music1)",
            "stage#2.Start(VolumeFade(music1))" }));
    // Set directly on the fake player, as if a fade were half done.
    first->SetLevel(0.5f); // half way out
    auto calls = Apply(20, u"tav/mus/mus01.mlf");
    // The ramp starts from the player's present level, 0.50, and player 1 keeps the track instead
    // of opening it on player 2.
    EXPECT_EQ(calls,
        (std::vector<std::string> { "music2.Stop", "stage#2.CreateRamp(0.50,1.00)", "stage#2.CreateVolumeFade(music1)",
            "stage#2.Start(VolumeFade(music1))" }));
    EXPECT_EQ(_drama->GetAudio().GetCurrentMusic(), 0);
}

TEST_F(MusicTest, FadeMusicUsesTheCrossFadeLengthOnlyWithEffects)
{
    _drama->FadeMusic(u"tav/mus/mus01.mlf"); // TrsDur 0: no fade
    std::size_t mark = Mark();
    _drama->Update();
    // The stage length follows the cross-fade length, which is 0 because SceneConfig sets no
    // TrsDur.
    EXPECT_TRUE(Has(mark, "stage#2.SetLength(0)"));
}

TEST_F(MusicTest, SoundWhileSkippingIsNotPlayed)
{
    _drama->SetSkip(1);
    _drama->SetSound(u"tav/snd/snd001.wav");
    _drama->SetVoice(u"tav/vce/a.wav");
    std::size_t mark = Mark();
    _drama->Update();
    // In skip mode each player is only stopped and nothing is opened.
    EXPECT_EQ(Since(mark, "sound3."), (std::vector<std::string> { "sound3.Stop" }));
    EXPECT_EQ(Since(mark, "voice4."), (std::vector<std::string> { "voice4.Stop" }));
    _drama->SetSkip(0);
    _drama->SetSound(nullptr); // null stops and plays nothing
    mark = Mark();
    _drama->Update();
    // With skip mode off, a null sound still logs a stop, an Open with a null path and a Play.
    EXPECT_EQ(
        Since(mark, "sound3."), (std::vector<std::string> { "sound3.Stop", "sound3.Open((null))", "sound3.Play" }));
}

TEST_F(MusicTest, MissingSoundIsReportedAndTheSceneGoesOn)
{
    // Paths in host.missing fail to open; the warning names the path and WaitFrames still answers
    // 1.
    host.missing.insert(u"tav/snd/none.wav");
    _drama->SetSound(u"tav/snd/none.wav");
    EXPECT_EQ(_drama->WaitFrames(1), 1);
    EXPECT_TRUE(Reported("W CEDrama::SetSound: NotFound: (tav/snd/none.wav)"));
}

TEST_F(MusicTest, MoviesPlayAndStop)
{
    _drama->SetSkip(1);
    std::size_t mark = Mark();
    _drama->PlayMovie(u"tav/mov/op.mpg");
    // The movie is opened and played, then opened with a null path, and the timer is reset;
    // afterwards skip mode is off.
    EXPECT_EQ(Since(mark),
        (std::vector<std::string> { "movie.Open(tav/mov/op.mpg)", "movie.Play", "movie.Open((null))", "timer.Reset" }));
    EXPECT_EQ(_drama->IsSkip(), 0);
    mark = Mark();
    _drama->PlayMovie(nullptr);
    EXPECT_EQ(Since(mark), (std::vector<std::string> { "movie.Stop", "movie.Open((null))", "timer.Reset" }));
}

class CommonSoundTest : public DramaTest
{
};

// The first three files are written to disk; cmn03 is not. The count is still 4.
TEST_F(CommonSoundTest, FourCommonSoundsFromThePathFormat)
{
    std::filesystem::create_directories("snd_fixtures");
    for (int i = 0; i < 3; ++i) // the fourth file is missing
        std::ofstream("snd_fixtures/cmn0" + std::to_string(i) + ".wav") << "RIFF";
    Set("CmnSnd", u"snd_fixtures/cmn%02d.wav");
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    EXPECT_EQ(drama->GetAudio().CommonCount(), 4);
    // Players 1 and 2 are the music, 3 the sound, 4 the voice.
    EXPECT_EQ(host.Count("sound5.Open(snd_fixtures/cmn00.wav)"), 1);
    EXPECT_EQ(host.Count("sound7.Open(snd_fixtures/cmn02.wav)"), 1);
    // The missing file is never opened, yet index 3 still logs sound8.Play. Indexes 4 and -1 are
    // out of range and log nothing.
    EXPECT_TRUE(host.Entries("sound8.Open").empty());
    EXPECT_TRUE(Reported("NotFound: (snd_fixtures/cmn03.wav)"));
    std::size_t mark = Mark();
    for (int index : { 0, 1, 2, 3, 4, -1 })
        drama->PlayCommonSound(index);
    EXPECT_EQ(Since(mark), (std::vector<std::string> { "sound5.Play", "sound6.Play", "sound7.Play", "sound8.Play" }));
}

TEST_F(CommonSoundTest, AFormatWithATextConversionIsRefused)
{
    // A %s conversion makes the format unusable: there are no common sounds, and an error names
    // the key and its value.
    Set("CmnSnd", u"tav/snd/%s.wav");
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    EXPECT_EQ(drama->GetAudio().CommonCount(), 0);
    EXPECT_TRUE(Reported("Error: CmnSnd (tav/snd/%s.wav)"));
}

} // namespace
