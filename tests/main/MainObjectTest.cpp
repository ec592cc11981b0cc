// The main object's start, teardown and window procedure, with fakes of the
// engine's own objects and the stand-in libraries on the headless host.
#include "tests/main/Fakes.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace
{

using namespace MainTest;
using GTav::CGTav;

// True while the library at the program's folder is loaded in the process.
bool IsLoaded(const std::string& name)
{
    void* handle = dlopen((std::string(TAV_BIN_DIR) + "/" + name).c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return false;
    dlclose(handle);
    return true;
}

std::vector<std::string> Without(std::vector<std::string> notes, const std::string& prefix)
{
    std::erase_if(notes, [&](const std::string& note) { return note.rfind(prefix, 0) == 0; });
    return notes;
}

// ---------------------------------------------------------------------------
// Failed starts: every row must answer 1, make exactly its reports, release
// what was made and leave no library loaded.

struct StartFailure
{
    const char* name;
    const char* config;
    std::vector<std::string> errors;
    std::vector<std::string> made; // the notes of what was made and given back, in order
    bool makeDrama = true;
    bool makeStrategy = true;
};

class StartFailureTest : public ::testing::TestWithParam<StartFailure>
{
};

TEST_P(StartFailureTest, ReportsReleasesAndUnloads)
{
    const StartFailure& row = GetParam();
    HostScope scope(row.config);
    auto& host = *scope.host;
    {
        FakeParts parts(&host);
        parts.makeDrama = row.makeDrama;
        parts.makeStrategy = row.makeStrategy;
        {
            CGTav tav(&host, &parts);
            EXPECT_EQ(tav.Run(), 1);
        }
        EXPECT_EQ(parts.drama.refs, parts.gaveDrama ? 0 : 1);
        EXPECT_EQ(parts.data.refs, parts.gaveData ? 0 : 1);
        EXPECT_EQ(parts.strategy.refs, parts.gaveStrategy ? 0 : 1);
        EXPECT_EQ(host.Recorded().draws.size(), 0u); // no title phase
    }
    EXPECT_EQ(Errors(host), row.errors);
    EXPECT_EQ(Without(Notes(host), "create."), row.made);
    for (const char* library :
        { "libTavTestFun.so", "libTavTestScript.so", "libTavTestRefuse.so", "libTavTestBare.so" })
        EXPECT_FALSE(IsLoaded(library)) << library;
}

const std::vector<std::string> kDramaData = { "data.release", "drama.release" };

INSTANTIATE_TEST_SUITE_P(Rows, StartFailureTest,
    ::testing::Values(StartFailure { "NoFunKey", "[Dll]\nTavScript=libTavTestScript.so\n",
                          { "CGTav::Initialize | NotFound: Dll TavFun" }, kDramaData },
        StartFailure { "FunLibraryMissing", "[Dll]\nTavFun=libTavNoSuch.so\n",
            { "CDll::Load | Failed: LoadLibrary(libTavNoSuch.so)" }, kDramaData },
        StartFailure { "FunRefusesVersion", "[Dll]\nTavFun=libTavTestRefuse.so\n",
            { "CGTav::Initialize | Failed: (libTavTestRefuse.so) Verify" }, kDramaData },
        StartFailure { "FunWithoutCreate", "[Dll]\nTavFun=libTavTestBare.so\n",
            { "CGTav::Initialize | Failed: (libTavTestBare.so) GetProcAddress" }, kDramaData },
        StartFailure { "NoScriptKey", "[Dll]\nTavFun=libTavTestFun.so\n",
            { "CGTav::Initialize | NotFound: Dll TavScript" },
            { "fun.create", "fun.release", "data.release", "drama.release", "fun.unload" } },
        StartFailure { "ScriptRefusesVersion", "[Dll]\nTavFun=libTavTestFun.so\nTavScript=libTavTestRefuse.so\n",
            { "CGTav::Initialize | Failed: (libTavTestRefuse.so) Verify" },
            { "fun.create", "fun.release", "data.release", "drama.release", "fun.unload" } },
        StartFailure { "StrategyNotMade", kGoodConfig, {},
            { "fun.create", "script.create", "script.release", "fun.release", "data.release", "drama.release",
                "script.unload", "fun.unload" },
            true, false },
        StartFailure { "DramaNotMade", kGoodConfig, {}, {}, false }),
    [](const ::testing::TestParamInfo<StartFailure>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// A good start: the fixed order, the window-procedure chain with the main
// object first, and the teardown order.

TEST(MainObjectTest, GoodStartOrderChainAndTeardown)
{
    HostScope scope(kGoodConfig);
    auto& host = *scope.host;
    {
        FakeParts parts(&host);
        parts.data.state = GTav::kStateTitle;
        {
            CGTav tav(&host, &parts);
            ASSERT_EQ(tav.Initialize(), 1);
            EXPECT_EQ(tav.TitleMusic(), u"tav/mus/title.ogg");
            EXPECT_EQ(Notes(host),
                (std::vector<std::string> {
                    "create.drama", "create.data", "fun.create", "script.create", "create.strategy", "link" }));

            // A message no procedure handles goes main, strategy, script;
            // Esc on the title stops at the main object.
            host.Recorded().logs.clear();
            host.SendMessage(WM_USER + 5);
            host.SendMessage(WM_CHAR, VK_ESCAPE);
            EXPECT_EQ(Notes(host), (std::vector<std::string> { "strategy.proc 1029", "script.proc 0x405" }));
            host.Recorded().logs.clear();
        }
        EXPECT_EQ(Notes(host),
            (std::vector<std::string> { "strategy.release", "script.release", "fun.release", "data.release",
                "drama.release", "script.unload", "fun.unload" }));
        // Every procedure has left the chain.
        host.Recorded().logs.clear();
        host.SendMessage(WM_USER + 5);
        EXPECT_TRUE(Notes(host).empty());
    }
    EXPECT_TRUE(Errors(host).empty());
}

// ---------------------------------------------------------------------------
// The window procedure.

struct WindowCase
{
    const char* name;
    const char* config; // replaces the good configuration's [Tav] questions
    int state;
    int confirmOn;
    int confirmAnswer;
    int movieDone;
    std::uint32_t message;
    std::vector<std::string> notes; // what happens, with the script's procedure seeing what is left to it
    bool runningAfter;
    int stateAfter;
};

class WindowProcTest : public ::testing::TestWithParam<WindowCase>
{
};

constexpr const char* kQuestions = "[Dll]\nTavFun=libTavTestFun.so\nTavScript=libTavTestScript.so\n"
                                   "[Tav]\nRemEoa=Quit?\nRemRtt=Title?\n";

TEST_P(WindowProcTest, Acts)
{
    const WindowCase& row = GetParam();
    HostScope scope(row.config);
    auto& host = *scope.host;
    FakeParts parts(&host);
    parts.data.state = row.state;
    parts.drama.confirmOn = row.confirmOn;
    parts.drama.confirmAnswer = row.confirmAnswer;
    parts.engine.movieDone = row.movieDone;
    CGTav tav(&host, &parts);
    ASSERT_EQ(tav.Initialize(), 1);
    host.Recorded().logs.clear();

    host.SendMessage(row.message, row.message == WM_CHAR ? VK_ESCAPE : 0);
    host.Advance(1); // what was posted is taken
    EXPECT_EQ(Without(Notes(host), "strategy.proc"), row.notes);
    EXPECT_EQ(host.IsRunning() != 0, row.runningAfter);
    EXPECT_EQ(parts.data.state, row.stateAfter);
}

constexpr int kGame = GTav::kStateNormal;
constexpr int kTitle = GTav::kStateTitle;
constexpr int kFun = GTav::kStateFun;

INSTANTIATE_TEST_SUITE_P(Rows, WindowProcTest,
    ::testing::Values(WindowCase { "CloseConfirmed", kQuestions, kGame, 1, 1, 1, WM_CLOSE,
                          { "confirm Quit? 1", "script.proc 0x10", "script.proc 0x2" }, false, kGame },
        WindowCase { "CloseRefused", kQuestions, kGame, 1, 0, 1, WM_CLOSE, { "confirm Quit? 1" }, true, kGame },
        WindowCase { "CloseStopsMovieFirst", kQuestions, kTitle, 1, 0, 0, WM_CLOSE,
            { "movie (null)", "confirm Quit? 1" }, true, kTitle },
        WindowCase { "CloseWithoutQuestion", "[Dll]\nTavFun=libTavTestFun.so\nTavScript=libTavTestScript.so\n", kGame,
            1, 1, 0, WM_CLOSE, { "script.proc 0x10", "script.proc 0x2" }, false, kGame },
        WindowCase { "CloseConfirmationsOff", kQuestions, kGame, 0, 0, 1, WM_CLOSE,
            { "script.proc 0x10", "script.proc 0x2" }, false, kGame },
        WindowCase {
            "EscInGameConfirmationsOff", kQuestions, kGame, 0, 0, 1, WM_CHAR, { "data.end" }, true, GTav::kStateNone },
        WindowCase { "EscInGameConfirmed", kQuestions, kGame, 1, 1, 1, WM_CHAR, { "confirm Title? 1", "data.end" },
            true, GTav::kStateNone },
        WindowCase { "EscInGameRefused", kQuestions, kGame, 1, 0, 1, WM_CHAR, { "confirm Title? 1" }, true, kGame },
        WindowCase { "EscInCollectionMode", kQuestions, kFun, 1, 1, 1, WM_CHAR, { "confirm Title? 1", "state 0" }, true,
            GTav::kStateNone },
        WindowCase { "EscOnTitleIgnored", kQuestions, kTitle, 1, 1, 1, WM_CHAR, {}, true, kTitle },
        WindowCase { "EscWithoutQuestionOnlyStopsMovie",
            "[Dll]\nTavFun=libTavTestFun.so\nTavScript=libTavTestScript.so\n[Tav]\nRemEoa=Quit?\n", kGame, 1, 1, 0,
            WM_CHAR, { "movie (null)", "script.proc 0x102" }, true, kGame },
        WindowCase {
            "OtherMessagePassesOn", kQuestions, kGame, 1, 1, 0, WM_KEYDOWN, { "script.proc 0x100" }, true, kGame }),
    [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

// A running game with both questions configured; the first question asked
// sends the messages given while it is open, and the player answers no.
class OpenQuestionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        parts.data.state = kGame;
        ASSERT_EQ(tav.Initialize(), 1);
        host.Recorded().logs.clear();
        parts.drama.confirmAnswer = 0;
    }
    void SendWhileTheQuestionIsOpen(std::vector<std::uint32_t> messages)
    {
        parts.drama.onConfirm = [this, messages]
        {
            // Asked once: the function lets go of itself, so what it needs
            // is copied out first.
            OpenQuestionTest* self = this;
            const std::vector<std::uint32_t> send = messages;
            self->parts.drama.onConfirm = nullptr;
            for (std::uint32_t message : send)
                self->host.SendMessage(message, message == WM_CHAR ? VK_ESCAPE : 0);
        };
    }
    std::vector<std::string> Asked() { return Without(Without(Notes(host), "strategy.proc"), "script.proc"); }

    HostScope scope { kQuestions };
    GHost::HeadlessSystem& host = *scope.host;
    FakeParts parts { &host };
    CGTav tav { &host, &parts };
};

TEST_F(OpenQuestionTest, CloseWhileItsQuestionIsOpenIsIgnoredAndARefusedCloseAsksAgain)
{
    // The second close arrives while the first question is open: it asks
    // nothing and is handled; the player refuses the first.
    SendWhileTheQuestionIsOpen({ WM_CLOSE, WM_CHAR });
    host.SendMessage(WM_CLOSE);
    host.Advance(1);
    EXPECT_EQ(Asked(), (std::vector<std::string> { "confirm Quit? 1" }));
    EXPECT_TRUE(host.IsRunning());

    // Asked again, and this time confirmed.
    parts.drama.confirmAnswer = 1;
    host.SendMessage(WM_CLOSE);
    host.Advance(1);
    EXPECT_EQ(Asked(), (std::vector<std::string> { "confirm Quit? 1", "confirm Quit? 1" }));
    EXPECT_FALSE(host.IsRunning());
}

// A question asked by someone else (the save screen, a scene) is open: Esc
// and a close request reach the main object inside that question's loop and
// ask nothing over it; the game goes on.
TEST_F(OpenQuestionTest, EscAndCloseWhileAnotherQuestionIsOpenAskNothing)
{
    SendWhileTheQuestionIsOpen({ WM_CHAR, WM_CLOSE });
    EXPECT_EQ(parts.drama.Confirm(u"Save?", 1), 0);
    host.Advance(1);
    EXPECT_EQ(Asked(), (std::vector<std::string> { "confirm Save? 1" }));
    EXPECT_TRUE(host.IsRunning());
    EXPECT_EQ(parts.data.state, kGame);

    // With the question answered, Esc asks again as before.
    host.SendMessage(WM_CHAR, VK_ESCAPE);
    EXPECT_EQ(Asked(), (std::vector<std::string> { "confirm Save? 1", "confirm Title? 1" }));
}

// ---------------------------------------------------------------------------
// The deliverable's entry points.

class EngineLibrary
{
public:
    EngineLibrary()
    {
        _handle = dlopen((std::string(TAV_BIN_DIR) + "/libtav.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        if (_handle)
        {
            main = reinterpret_cast<int (*)(IGSystem*)>(dlsym(_handle, "Main"));
            verify = reinterpret_cast<int (*)(int)>(dlsym(_handle, "Verify"));
        }
    }
    ~EngineLibrary()
    {
        if (_handle)
            dlclose(_handle);
    }
    EngineLibrary(const EngineLibrary&) = delete;
    EngineLibrary& operator=(const EngineLibrary&) = delete;

    int (*main)(IGSystem*) = nullptr;
    int (*verify)(int) = nullptr;

private:
    void* _handle = nullptr;
};

TEST(EntryTest, NullHostAndVerify)
{
    EngineLibrary engine;
    ASSERT_NE(engine.main, nullptr);
    ASSERT_NE(engine.verify, nullptr);
    EXPECT_EQ(engine.main(nullptr), 1);
    EXPECT_NE(engine.verify(0), 0);
    EXPECT_EQ(engine.verify(20), 0);
    EXPECT_EQ(engine.verify(-1), 0);
}

TEST(EntryTest, MissingShopKeyAnswersOneWithOneReport)
{
    GHost::HeadlessOptions options;
    options.pixels = false;
    options.dataRoot = std::string(TAV_SOURCE_DIR) + "/data";
    GHost::HeadlessSystem host(options);
    host.Config().SetText("[Dll]\nTavScript=libTavTestScript.so\n");
    {
        EngineLibrary engine;
        ASSERT_NE(engine.main, nullptr);
        EXPECT_EQ(engine.main(&host), 1);
    }
    EXPECT_EQ(Errors(host), (std::vector<std::string> { "CGTav::Initialize | NotFound: Dll TavFun" }));
}

} // namespace
