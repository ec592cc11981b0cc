// The title phase, the title screen's clicks, the collection mode and the
// game loop, with fakes of the engine's objects and the stand-in libraries.
#include "tests/main/Fakes.h"

#include <gtest/gtest.h>

namespace
{

using namespace MainTest;
using GTav::CGTav;

// The left button's bit, the only button the title frames use.
constexpr std::uint32_t kLeft = IGSystem::kMouseLeft;

// A frame holds the bits pressed in it, the bits released in it and the id of the button under the
// mouse; Hover changes no button.
TitleFrame Hover(int id)
{
    return { 0, 0, id };
}
TitleFrame Press(int id)
{
    return { kLeft, 0, id };
}
TitleFrame Lift(int id)
{
    return { 0, kLeft, id };
}
// One click is a press and a release on the same button in consecutive frames.
std::vector<TitleFrame> Click(int id)
{
    return { Press(id), Lift(id) };
}

// True when every expected note appears in the notes in this order.
::testing::AssertionResult InOrder(const std::vector<std::string>& notes, const std::vector<std::string>& expected)
{
    // at moves past each match, so each expected note needs its own occurrence: notes a, b, a
    // satisfy a, a but not b, b.
    std::size_t at = 0;
    for (const std::string& want : expected)
    {
        while (at < notes.size() && notes[at] != want)
            ++at;
        // On failure the message names the first note not found in order and lists every note.
        if (at == notes.size())
        {
            std::string all;
            for (const std::string& note : notes)
                all += "\n  " + note;
            return ::testing::AssertionFailure() << "missing in order: " << want << "\nnotes:" << all;
        }
        ++at;
    }
    return ::testing::AssertionSuccess();
}

std::size_t Count(const std::vector<std::string>& notes, const std::string& note)
{
    return static_cast<std::size_t>(std::count(notes.begin(), notes.end(), note));
}

class TitlePhaseTest : public ::testing::Test
{
protected:
    // scope must be built first: host binds to the system it holds, and parts is built on host, in
    // declaration order.
    TitlePhaseTest()
        : scope(kGoodConfig)
        , host(*scope.host)
        , parts(&host)
    {
    }

    // Runs the whole phase over the frames; the title phase ends when they
    // are used up (the title screen then answers -1).
    std::vector<std::string> RunTitle(std::vector<TitleFrame> frames)
    {
        parts.drama.frames = std::move(frames);
        {
            // The game object lives only in this block, so its destructor's releases and unloads
            // are among the notes before they are read.
            CGTav tav(&host, &parts);
            EXPECT_EQ(tav.Run(), 0);
        }
        std::vector<std::string> notes = Notes(host);
        // Notes containing ".proc " are dropped, so the expectations compare only the game's own
        // calls.
        std::erase_if(notes, [](const std::string& note) { return note.find(".proc ") != std::string::npos; });
        return notes;
    }

    void Then(std::vector<TitleFrame>& frames, const std::vector<TitleFrame>& more)
    {
        frames.insert(frames.end(), more.begin(), more.end());
    }

    HostScope scope;
    GHost::HeadlessSystem& host;
    FakeParts parts;
};

TEST_F(TitlePhaseTest, PressOnOneButtonAndReleaseOnAnotherChoosesNothing)
{
    // Press on 1 and release on 2 chooses nothing. The two "sound 2" notes come from the hover
    // moving onto button 1 and then onto 2.
    auto notes = RunTitle({ Hover(1), Press(1), Hover(2), Lift(2), Hover(2) });
    const std::vector<std::string> start
        = { "create.drama", "create.data", "fun.create", "script.create", "create.strategy", "link" };
    std::vector<std::string> expected = start;
    for (const char* note :
        { "global.load", "state 2", "clear", "sprite 0 tav/spr/tit/title.spr", "buttons tav/btn/title.csv", "fadefrom",
            "update", "fadeto", "fademusic tav/mus/title.ogg", "crossfade", "sound 2", "sound 2", "unbuttons",
            "global.save", "fadefrom", "fadeto", "fademusic (null)", "crossfade", "strategy.release", "script.release",
            "fun.release", "data.release", "drama.release", "script.unload", "fun.unload" })
        expected.push_back(note);
    EXPECT_EQ(notes, expected);

    // Opaque black before the first title screen and behind the closing fade.
    int fills = 0;
    for (const GHost::DrawRecord& draw : host.Recorded().draws)
        fills += draw.kind == GHost::DrawKind::Fill && draw.argb == 0xFF000000 ? 1 : 0;
    EXPECT_EQ(fills, 2);
    EXPECT_TRUE(Errors(host).empty());
}

TEST_F(TitlePhaseTest, AClickOnLoadOpensTheLoadScreenAndAFailedLoadReturnsToTheTitle)
{
    // Button 2 is load. With loadAnswer at its default the load fails, and the title comes back
    // without a game loop.
    auto notes = RunTitle(Click(2));
    EXPECT_TRUE(InOrder(notes, { "state 2", "sound 0", "unbuttons", "load", "state 2", "unbuttons", "global.save" }));
    EXPECT_EQ(Count(notes, "script.menu 1"), 0u);
}

TEST_F(TitlePhaseTest, ASuccessfulLoadRunsTheGameLoop)
{
    parts.data.loadAnswer = 1;
    auto notes = RunTitle(Click(2));
    EXPECT_TRUE(InOrder(notes, { "load", "script.menu 1", "turn", "data.end", "state 2", "global.save" }));
}

TEST_F(TitlePhaseTest, AButtonAboveFiveIsHoveredButNeverChosen)
{
    // The hover sound plays twice because the hover leaves button 7 (id -1) and returns. The press
    // and release on 7 play no "sound 0", and state 2 is entered only once, so the title is never
    // left.
    auto notes = RunTitle({ Hover(7), Press(7), Lift(7), Hover(-1), Hover(7) });
    EXPECT_EQ(Count(notes, "sound 2"), 2u);
    EXPECT_EQ(Count(notes, "sound 0"), 0u);
    EXPECT_EQ(Count(notes, "state 2"), 1u);
}

TEST_F(TitlePhaseTest, EffectsOffSkipTheFadesButTheGlobalSaveIsWritten)
{
    parts.drama.effectOn = 0;
    auto notes = RunTitle(Click(0));
    EXPECT_EQ(Count(notes, "fadefrom"), 0u);
    EXPECT_EQ(Count(notes, "fadeto"), 0u);
    EXPECT_EQ(Count(notes, "fademusic (null)"), 0u);
    EXPECT_TRUE(
        InOrder(notes, { "fademusic tav/mus/title.ogg", "sound 0", "unbuttons", "global.save", "strategy.release" }));
}

TEST_F(TitlePhaseTest, ATitleTableThatCannotBeLoadedLeavesAtOnce)
{
    // The title table fails to load, so nothing is unloaded and the title music never starts, yet
    // the global save and the closing crossfade still happen.
    parts.drama.buttonsLoad = 0;
    auto notes = RunTitle({});
    EXPECT_TRUE(InOrder(notes, { "global.load", "buttons tav/btn/title.csv", "global.save", "crossfade" }));
    EXPECT_EQ(Count(notes, "unbuttons"), 0u);
    EXPECT_EQ(Count(notes, "fademusic tav/mus/title.ogg"), 0u);
}

TEST_F(TitlePhaseTest, OptionsAndMovieEntries)
{
    // Button 4 opens the options and button 5 plays the movie; each returns to the title.
    std::vector<TitleFrame> frames = Click(4);
    Then(frames, Click(5));
    auto notes = RunTitle(frames);
    EXPECT_TRUE(InOrder(notes, { "unbuttons", "options", "state 2", "unbuttons", "movie tav/mov/op.mpg", "state 2" }));
}

TEST_F(TitlePhaseTest, NewGameRunsTheGameLoopUntilTheTurnEndsIt)
{
    host.Config().SetString(u"Test", u"Menu", u"0,0,1");
    parts.strategy.turns = { 1 }; // the first turn goes on, the second ends the game
    auto notes = RunTitle(Click(1));
    EXPECT_TRUE(InOrder(notes,
        { "data.begin", "script.menu 0", "script.menu 0", "script.menu 1", "turn", "script.menu 1", "turn", "data.end",
            "state 2" }));
    EXPECT_EQ(Count(notes, "data.end"), 1u);
    // Two turns: the one answering 1 and the next, which ends the game.
    EXPECT_EQ(Count(notes, "turn"), 2u);
}

TEST_F(TitlePhaseTest, ARefusedNewGameReturnsToTheTitle)
{
    // Data refuses to begin, so neither the menu nor a turn runs.
    parts.data.beginAnswer = 0;
    auto notes = RunTitle(Click(1));
    EXPECT_TRUE(InOrder(notes, { "data.begin", "state 2", "global.save" }));
    EXPECT_EQ(Count(notes, "script.menu 1"), 0u);
}

TEST_F(TitlePhaseTest, AMenuThatGivesUpAfterTheGameEndedEndsTheLoopWithoutASecondEnd)
{
    host.Config().SetString(u"Test", u"Menu", u"0");
    parts.drama.confirmOn = 0;
    // Esc while the menu waits: the game ends inside the menu.
    parts.drama.onWait = [&](int) { host.SendMessage(WM_CHAR, VK_ESCAPE); };
    auto notes = RunTitle(Click(1));
    EXPECT_TRUE(InOrder(notes, { "data.begin", "script.menu 0", "data.end", "state 2" }));
    // The game ended inside the menu, so the loop stops there without calling data.end again, and
    // the menu runs once.
    EXPECT_EQ(Count(notes, "data.end"), 1u);
    EXPECT_EQ(Count(notes, "script.menu 0"), 1u);
}

TEST_F(TitlePhaseTest, EscInTheCollectionModeReturnsToTheTitle)
{
    parts.drama.confirmOn = 0;
    // Esc goes out on the third wait; waits ending at 3 shows that no wait followed it.
    parts.drama.onWait = [&](int wait)
    {
        if (wait == 3)
            host.SendMessage(WM_CHAR, VK_ESCAPE);
    };
    auto notes = RunTitle(Click(3));
    EXPECT_TRUE(InOrder(notes,
        { "unbuttons", "state 4", "skip 0", "fun.memory", "state 0", "fun.memory.end", "music 0 tav/mus/title.ogg",
            "update", "state 0", "state 2" }));
    EXPECT_EQ(parts.drama.waits, 3);
    EXPECT_EQ(Count(notes, "data.end"), 0u);
}

TEST_F(TitlePhaseTest, MovieEntryWithoutAMoviePlaysNone)
{
    host.Config().SetString(u"Tav", u"CreMmf", u"");
    auto notes = RunTitle(Click(5));
    EXPECT_TRUE(InOrder(notes, { "unbuttons", "movie (null)", "state 2" }));
}

// What a game or the collection earned is written as soon as the title comes
// back, not only when the player leaves it, so that a crash or a killed
// process at the title loses nothing.
TEST_F(TitlePhaseTest, TheGlobalSaveIsWrittenWheneverAGameOrTheCollectionEnds)
{
    // The second click's load succeeds; with no turns set, each game's first turn ends it.
    parts.data.loadAnswer = 1;
    parts.drama.confirmOn = 0;
    std::vector<TitleFrame> frames = Click(1); // a new game whose first turn ends it
    Then(frames, Click(2)); // a loaded game, likewise
    auto notes = RunTitle(frames);
    EXPECT_TRUE(InOrder(notes,
        { "data.begin", "turn", "data.end", "global.save", "state 2", "load", "turn", "data.end", "global.save",
            "state 2", "unbuttons", "global.save", "fadefrom" }));
    // One write after each game and one as the title is left.
    EXPECT_EQ(Count(notes, "global.save"), 3u);
}

TEST_F(TitlePhaseTest, TheCollectionModeEndingWritesTheGlobalSave)
{
    parts.drama.confirmOn = 0;
    parts.drama.onWait = [&](int wait)
    {
        if (wait == 3)
            host.SendMessage(WM_CHAR, VK_ESCAPE);
    };
    auto notes = RunTitle(Click(3));
    EXPECT_TRUE(InOrder(notes, { "fun.memory.end", "update", "state 0", "global.save", "state 2", "global.save" }));
}

TEST_F(TitlePhaseTest, AGlobalSaveThatFailsWhenAGameEndsIsTriedAgainAtTheNextMoment)
{
    // The first global save answers 0 and is not retried at once. The next write comes when the
    // second game ends, the last when the title is left.
    parts.data.globalSaveAnswers = { 0 };
    std::vector<TitleFrame> frames = Click(1);
    Then(frames, Click(1));
    auto notes = RunTitle(frames);
    EXPECT_TRUE(InOrder(notes,
        { "data.end", "global.save failed", "state 2", "data.begin", "data.end", "global.save", "state 2",
            "global.save" }));
    EXPECT_EQ(Count(notes, "data.begin"), 2u);
}

TEST_F(TitlePhaseTest, AHostThatStopsDuringAGameGetsOnlyTheClosingWrite)
{
    parts.strategy.turns = { 1, 1, 1 };
    // Each turn stops the host at its current frame. The turns list alone would keep the game
    // going, so only the stop ends it and only the closing global save is written.
    parts.strategy.onTurn = [&] { host.StopAtFrame(host.Frame()); };
    auto notes = RunTitle(Click(1));
    EXPECT_TRUE(InOrder(notes, { "data.begin", "turn", "unbuttons", "global.save", "strategy.release" }));
    EXPECT_EQ(Count(notes, "global.save"), 1u);
}

} // namespace
