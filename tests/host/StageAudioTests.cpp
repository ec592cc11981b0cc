/*
 * Tests of the headless host's stage effects (dissolve, mask wipe, volume fade), its audio players
 * and its movie. Each test drives an effect or player frame by frame and checks the back-buffer
 * pixels, levels or done flags it produces. It also checks the host's recorded draws, loads, plays
 * and movie actions, in the order they were logged.
 */
#include "host/headless/HeadlessSystem.h"

#include <gtest/gtest.h>

namespace
{

using GHost::HeadlessOptions;
using GHost::HeadlessSystem;
using GHost::PlayAction;

// Every test starts from a 4×4 back buffer with services turned off, so pixels can be read back
// and nothing outside the host is needed.
HeadlessOptions Small()
{
    HeadlessOptions options;
    options.width = 4;
    options.height = 4;
    options.services = false;
    return options;
}

TEST(HeadlessStage, DissolveFadesTheOldPictureOutAndReachesItsEnd)
{
    HeadlessSystem host(Small());
    IGSystem::IScreen* screen = host.GetScreen();
    screen->Draw(nullptr, nullptr, nullptr, 0, 0xFFFF0000);
    IGSystem::ISurface* old = screen->Capture();

    IGSystem::IStage* stage = host.CreateStage();
    stage->SetLength(4);
    stage->SetPosition(0);
    IGSystem::IStage::IPart* ramp = stage->CreateColourRamp(0xFFFFFFFF, 0x00FFFFFF);
    IGSystem::IStage::IPart* dissolve = stage->CreateDissolve(old, ramp);
    ASSERT_NE(dissolve, nullptr);
    stage->Start(dissolve);
    dissolve->Release();
    ramp->Release();
    old->Release(); // the effect keeps its own hold on the picture

    // Each frame: the new state (blue) under the old picture at the ramp's alpha.
    const std::uint32_t expectedRed[] = { 255, 191, 128, 64, 0 };
    for (int frame = 0; frame <= 4; ++frame)
    {
        screen->Draw(nullptr, nullptr, nullptr, 0, 0xFF0000FF);
        stage->DrawEffect();
        std::uint32_t pixel = host.BackBufferImage().At(2, 2);
        EXPECT_EQ((pixel >> 16) & 0xFF, expectedRed[frame]) << "frame " << frame;
        // The old red and the new blue are blended with weights that add up to one, so their two
        // channels always sum to 255.
        EXPECT_EQ((pixel & 0xFF) + ((pixel >> 16) & 0xFF), 255u) << "frame " << frame;
        // The effect reports done only once the position reaches the length, not before.
        EXPECT_EQ(stage->IsDone(), frame == 4 ? 1 : 0);
        stage->Advance(1);
    }
    // Advancing past the end keeps the effect done rather than failing or wrapping.
    stage->Advance(10);
    EXPECT_EQ(stage->IsDone(), 1);

    const auto& draws = host.Recorded().draws;
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws.back().kind, GHost::DrawKind::Effect);
    EXPECT_EQ(draws.back().what, u"dissolve");
    // The ramp ends at 0x00FFFFFF, so the last recorded dissolve draw has an alpha of zero.
    EXPECT_EQ(draws.back().argb >> 24, 0u);
    stage->Clear();
    stage->Release();
}

TEST(HeadlessStage, MaskWipeWithoutAMaskFileStillEndsAndIsRecordedAsALoad)
{
    HeadlessSystem host(Small());
    IGSystem::IScreen* screen = host.GetScreen();
    screen->Draw(nullptr, nullptr, nullptr, 0, 0xFFFF0000);
    IGSystem::ISurface* old = screen->Capture();
    IGSystem::IStage* stage = host.CreateStage();
    stage->SetLength(2);
    // The mask file does not exist, yet the wipe below must still run and end.
    IGSystem::IStage::IPart* mask = stage->LoadMask(u"tav/trs/none.png");
    IGSystem::IStage::IPart* ramp = stage->CreateRamp(1.0f, 0.0f);
    IGSystem::IStage::IPart* softness = stage->CreateSoftness(0.5f);
    IGSystem::IStage::IPart* wipe = stage->CreateMaskWipe(old, mask, ramp, softness);
    stage->Start(wipe);
    for (IGSystem::IStage::IPart* part : { mask, ramp, softness, wipe })
        part->Release();
    old->Release();

    // Complete jumps straight to the end without any Advance calls.
    stage->Complete();
    EXPECT_EQ(stage->IsDone(), 1);
    screen->Draw(nullptr, nullptr, nullptr, 0, 0xFF0000FF);
    stage->DrawEffect();
    EXPECT_EQ(host.BackBufferImage().At(0, 0), 0xFF0000FFu) << "at its end the old picture is gone";
    ASSERT_EQ(host.Recorded().loads.size(), 1u);
    EXPECT_EQ(host.Recorded().loads[0].kind, GHost::LoadKind::Mask);
    EXPECT_FALSE(host.Recorded().loads[0].found);
    stage->Release();
}

TEST(HeadlessStage, VolumeFadesSetTheLevelAlongTheRamp)
{
    HeadlessSystem host(Small());
    IGSystem::IPlayer* player = host.GetAudio()->GetMusic()->CreatePlayer();
    IGSystem::IStage* stage = host.CreateStage();
    stage->SetPosition(0);
    stage->SetLength(4);
    IGSystem::IStage::IPart* ramp = stage->CreateRamp(0.0f, 1.0f);
    IGSystem::IStage::IPart* fade = stage->CreateVolumeFade(player, ramp);
    stage->Start(fade);
    fade->Release();
    ramp->Release();
    EXPECT_FLOAT_EQ(player->GetLevel(), 0.0f);
    stage->Advance(1);
    // The ramp goes from 0 to 1 over a length of 4: position 1 gives 0.25, and two more frames
    // reach position 3, which gives 0.75.
    EXPECT_FLOAT_EQ(player->GetLevel(), 0.25f);
    stage->Advance(2);
    EXPECT_FLOAT_EQ(player->GetLevel(), 0.75f);
    stage->Complete();
    EXPECT_FLOAT_EQ(player->GetLevel(), 1.0f);
    player->Release(); // the fade still holds the player
    stage->Clear();
    stage->Release();
}

struct PlayCase
{
    const char* name;
    // The number of plays is loops + 1, so 0 plays once and 1 plays twice. -1 loops forever.
    int length;
    int loops;
    int framesToFinish; // -1: never
};

TEST(HeadlessAudio, PlayersFinishAfterTheirLengthTimesTheirPlays)
{
    // clang-format off
    const PlayCase cases[] = {
        { "three frames",    3,  0, 3 },
        { "played twice",    3,  1, 6 },
        { "looped forever",  3, -1, -1 },
        { "empty sound",     0,  0, 1 },
    };
    // clang-format on
    for (const PlayCase& row : cases)
    {
        SCOPED_TRACE(row.name);
        HeadlessSystem host(Small());
        // A default length of 60 frames applies to every sound. The length set for this uppercase,
        // backslash spelling still applies to the lowercase, slash path opened below, as the
        // expected frame counts show.
        host.SetPlayLength(60);
        host.SetPlayLength(u"TAV\\VCE\\a.wav", row.length);
        IGSystem::IPlayer* voice = host.GetAudio()->GetVoice()->CreatePlayer();
        EXPECT_EQ(voice->IsDone(), 1) << "nothing played yet";
        ASSERT_EQ(voice->Open(u"tav/vce/a.wav"), 1);
        EXPECT_EQ(std::u16string(voice->GetPath()), u"tav/vce/a.wav");
        voice->SetLoops(row.loops);
        voice->Play();
        int finished = -1;
        // The loop gives up after 20 frames, which leaves finished at -1 for the looping case.
        for (int frame = 1; frame <= 20 && finished < 0; ++frame)
        {
            // IsDone is checked before each wait, so a player must not be done on the frame it
            // started.
            EXPECT_EQ(voice->IsDone(), 0);
            host.GetTimer()->Wait();
            if (voice->IsDone())
                finished = frame;
        }
        EXPECT_EQ(finished, row.framesToFinish);
        voice->Stop();
        voice->Open(nullptr);
        EXPECT_EQ(std::u16string(voice->GetPath()), u"");

        const auto& plays = host.Recorded().plays;
        std::vector<PlayAction> actions;
        for (const auto& play : plays)
        {
            EXPECT_EQ(play.device, GHost::AudioDevice::Voice);
            actions.push_back(play.action);
        }
        // A sound that loops forever never finishes, so Stop is recorded in place of Finish.
        // Open(nullptr) records the Close.
        std::vector<PlayAction> expected { PlayAction::Open, PlayAction::Play,
            row.framesToFinish < 0 ? PlayAction::Stop : PlayAction::Finish, PlayAction::Close };
        EXPECT_EQ(actions, expected);
        voice->Release();
    }
}

TEST(HeadlessAudio, MissingDevicesAndMovieFollowTheOptions)
{
    HeadlessOptions options = Small();
    options.voice = false;
    options.movie = false;
    HeadlessSystem host(options);
    EXPECT_NE(host.GetAudio()->GetMusic(), nullptr);
    EXPECT_EQ(host.GetAudio()->GetVoice(), nullptr);
    EXPECT_EQ(host.GetMovie(), nullptr);
    options.audio = false;
    // With audio turned off, no audio interface exists at all, not even the music device.
    HeadlessSystem silent(options);
    EXPECT_EQ(silent.GetAudio(), nullptr);

    IGSystem::IAudioDevice* music = host.GetAudio()->GetMusic();
    music->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(music->GetVolume(), 0.5f);
    // The volume is clamped to 1.
    music->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(music->GetVolume(), 1.0f);
}

TEST(HeadlessMovie, PlaysForItsLengthOrUntilStopped)
{
    HeadlessSystem host(Small());
    IGSystem::IMovie* movie = host.GetMovie();
    movie->Open(u"op.mpg");
    // Play advances the host clock by the movie's length, so a length of 0 leaves the frame at 0.
    movie->Play(); // length 0: ends at once
    EXPECT_EQ(host.Frame(), 0);
    EXPECT_EQ(movie->IsDone(), 1);

    host.SetMovieLength(10);
    movie->Play();
    EXPECT_EQ(host.Frame(), 10) << "the clock ran while the movie played";
    movie->Open(nullptr);
    // After Open(nullptr) nothing is open, so this Play adds nothing to the record.
    movie->Play(); // nothing open: nothing plays

    std::vector<GHost::MovieAction> actions;
    for (const auto& record : host.Recorded().movies)
        actions.push_back(record.action);
    using A = GHost::MovieAction;
    EXPECT_EQ(actions, (std::vector<A> { A::Open, A::Play, A::End, A::Play, A::End, A::Close }));
}

} // namespace
