// Fakes of the engine's own objects for the main object's tests, on the
// headless host. Every fake writes what it is asked to the host's debug
// service as a trace with the tag "test" (as the stand-in libraries do), so
// a test reads one ordered log: Notes().
#pragma once

#include "core/Services.h"
#include "core/Window.h"
#include "engine/main/CGTav.h"
#include "engine/main/CGTavParts.h"
#include "host/headless/HeadlessSystem.h"
#include "platform/Utf16.h"
#include "tests/common/Stubs.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MainTest
{

using namespace GTav;
using namespace TavTest;

// Does nothing when the host or its debug service is null. The text is converted from UTF-8 and
// passed as the argument of a %s format, not as the format itself.
inline void Note(IGSystem* host, const std::string& text)
{
    if (host && host->GetDebug())
        host->GetDebug()->Trace(u"test", u"%s", tav::FromUtf8(text));
}

// A null text becomes "(null)", which is how notes such as "movie (null)" record a call made with
// no path.
inline std::string Utf8(const char16_t* text)
{
    return text ? tav::ToUtf8(text) : std::string("(null)");
}

// The notes of the fakes and stand-in libraries, in order.
inline std::vector<std::string> Notes(GHost::HeadlessSystem& host)
{
    std::vector<std::string> notes;
    for (const GHost::LogRecord& record : host.Recorded().logs)
    {
        if (record.level == GHost::LogLevel::Trace && record.tag == u"test")
            notes.push_back(tav::ToUtf8(record.text));
    }
    return notes;
}

// Takes every error-level record whatever its tag, formatted as "tag | text".
inline std::vector<std::string> Errors(GHost::HeadlessSystem& host)
{
    std::vector<std::string> errors;
    for (const GHost::LogRecord& record : host.Recorded().logs)
    {
        if (record.level == GHost::LogLevel::Error)
            errors.push_back(tav::ToUtf8(record.tag) + " | " + tav::ToUtf8(record.text));
    }
    return errors;
}

// One frame of the title screen as the drama reports it.
struct TitleFrame
{
    std::uint32_t pressed = 0;
    std::uint32_t released = 0;
    // Starts at -1, which is also what GetCurrentButton answers before the first StepFrame.
    int current = -1;
};

struct FakeEngine : StubEngine
{
    IGSystem* host = nullptr;
    // Defaults to 1, so a movie counts as finished unless a test sets this to 0.
    int movieDone = 1;
    int IsMovieDone() override { return movieDone; }
    void SetSkip(int on) override { Note(host, "skip " + std::to_string(on)); }
};

struct FakeDrama : StubDrama
{
    IGSystem* host = nullptr;
    int confirmOn = 1;
    int confirmAnswer = 1;
    int effectOn = 1;
    int buttonsLoad = 1;
    std::function<void()> onConfirm; // runs while the question is open
    // Counts the Confirm calls in progress. It is raised before onConfirm runs and lowered after,
    // so messages sent from inside onConfirm see a question open through
    // FakeParts::IsQuestionOpen.
    int questionsOpen = 0;
    std::function<void(int wait)> onWait; // runs at every wait, with its number
    std::vector<TitleFrame> frames; // the title screen's frames; used up, StepFrame answers 0
    std::size_t frame = 0;
    int waits = 0;
    TitleFrame now;

    // Records the release only when the count reaches zero, so earlier releases leave no note.
    int Release() override
    {
        if (--refs == 0)
            Note(host, "drama.release");
        return refs;
    }
    IGSystem* GetHost() override { return host; }
    int IsConfirmOn() override { return confirmOn; }
    // Notes the text and the question number, then answers confirmAnswer whatever onConfirm did.
    int Confirm(const char16_t* text, int question) override
    {
        Note(host, "confirm " + Utf8(text) + " " + std::to_string(question));
        ++questionsOpen;
        if (onConfirm)
            onConfirm();
        --questionsOpen;
        return confirmAnswer;
    }
    void PlayMovie(const char16_t* path) override { Note(host, "movie " + Utf8(path)); }
    int IsEffectOn() override { return effectOn; }
    int ShowOptions() override
    {
        Note(host, "options");
        return 1;
    }
    void ClearScreen() override { Note(host, "clear"); }
    void SetSprite(int layer, const char16_t* path) override
    {
        Note(host, "sprite " + std::to_string(layer) + " " + Utf8(path));
    }
    void SetMusic(int fade, const char16_t* path) override
    {
        Note(host, "music " + std::to_string(fade) + " " + Utf8(path));
    }
    void FadeMusic(const char16_t* path) override { Note(host, "fademusic " + Utf8(path)); }
    void CaptureFadeFrom() override { Note(host, "fadefrom"); }
    void CaptureFadeTo() override { Note(host, "fadeto"); }
    void RunCrossFade() override { Note(host, "crossfade"); }
    int Update() override
    {
        Note(host, "update");
        return 1;
    }
    int LoadButtons(const char16_t* path) override
    {
        Note(host, "buttons " + Utf8(path));
        return buttonsLoad;
    }
    void UnloadButtons() override { Note(host, "unbuttons"); }
    void PlayCommonSound(int index) override { Note(host, "sound " + std::to_string(index)); }
    // Each call copies the next scripted frame into now. Once the list is used up it answers 0 and
    // leaves now holding the last frame, so the three mouse getters keep reporting that frame.
    int StepFrame() override
    {
        if (frame >= frames.size())
            return 0;
        now = frames[frame++];
        return 1;
    }
    std::uint32_t GetMousePressed() override { return now.pressed; }
    std::uint32_t GetMouseReleased() override { return now.released; }
    int GetCurrentButton() override { return now.current; }
    // The requested frame count is ignored. Waits are numbered from 1 in call order, that number
    // is passed to onWait, and the answer is always 1.
    int WaitFrames(int) override
    {
        ++waits;
        if (onWait)
            onWait(waits);
        return 1;
    }
};

struct FakeData : StubData
{
    IGSystem* host = nullptr;
    int state = kStateNone;
    int beginAnswer = 1;
    int loadAnswer = 0;
    std::deque<int> globalSaveAnswers; // scripted answers of the global save, then 1

    int Release() override
    {
        if (--refs == 0)
            Note(host, "data.release");
        return refs;
    }
    IGSystem* GetHost() const override { return host; }
    // While the host is not running, every state query answers kStateNone whatever state holds.
    // That makes IsEnded true and the other tests false.
    int GetState() const override { return host->IsRunning() ? state : kStateNone; }
    int IsEnded() const override { return GetState() == kStateNone; }
    int IsTitle() const override { return GetState() == kStateTitle; }
    int IsFunMode() const override { return GetState() == kStateFun; }
    // The range from normal to hard is inclusive on both ends, compared on the host-filtered
    // state.
    int IsInGame() const override { return GetState() >= kStateNormal && GetState() <= kStateHard; }
    void SetState(int value) override
    {
        Note(host, "state " + std::to_string(value));
        state = value;
    }
    // A nonzero beginAnswer moves the state to normal. A zero answer leaves the state as it was.
    int GameBegin(IGTavScript*) override
    {
        Note(host, "data.begin");
        if (beginAnswer)
            state = kStateNormal;
        return beginAnswer;
    }
    void GameEnd() override
    {
        Note(host, "data.end");
        state = kStateNone;
    }
    // Like GameBegin: only a nonzero loadAnswer moves the state to normal.
    int OpenLoadScreen() override
    {
        Note(host, "load");
        if (loadAnswer)
            state = kStateNormal;
        return loadAnswer;
    }
    int GlobalLoad() override
    {
        Note(host, "global.load");
        return 1;
    }
    int GlobalSave() override
    {
        // Each call uses up one scripted answer and answers 1 once the list is empty. For example,
        // with {0, 0} the first two saves note "global.save failed" and the third notes
        // "global.save".
        const int answer = globalSaveAnswers.empty() ? 1 : globalSaveAnswers.front();
        if (!globalSaveAnswers.empty())
            globalSaveAnswers.pop_front();
        Note(host, answer ? "global.save" : "global.save failed");
        return answer;
    }
};

// A strategy like the real one as the main object sees it: its window
// procedure joins the chain when it is made and leaves at its release.
struct FakeStrategy : StubStrategy
{
    IGSystem* host = nullptr;
    std::deque<int> turns; // answers of RunPhase; empty: 0
    std::function<void()> onTurn;
    CWindow::TProc<FakeStrategy>* proc = nullptr;

    // Called from FakeParts::CreateStrategy. It makes this strategy's procedure and adds it to the
    // window service's chain. Release removes it on the last reference, so no stale procedure is
    // left pointing at this object.
    void Join()
    {
        proc = new CWindow::TProc<FakeStrategy>(this, &FakeStrategy::WindowProc);
        GCore::WindowService()->AddProc(proc);
    }
    // Answers 0. In the chain tests a message the strategy notes then goes on to the script's
    // procedure.
    int WindowProc(HWnd, std::uint32_t message, WParam, LParam)
    {
        Note(host, "strategy.proc " + std::to_string(message));
        return 0;
    }
    int Release() override
    {
        if (--refs == 0)
        {
            Note(host, "strategy.release");
            if (proc)
            {
                GCore::WindowService()->RemoveProc(proc);
                proc->Release();
                proc = nullptr;
            }
        }
        return refs;
    }
    // Notes the turn, runs onTurn, then answers the next scripted value, or 0 once the list is
    // empty.
    int RunPhase() override
    {
        Note(host, "turn");
        if (onTurn)
            onTurn();
        if (turns.empty())
            return 0;
        const int answer = turns.front();
        turns.pop_front();
        return answer;
    }
};

// Parts made of the fakes above; each may be refused.
struct FakeParts : GTav::CGTavParts
{
    FakeDrama drama;
    FakeData data;
    FakeStrategy strategy;
    FakeEngine engine;
    bool makeDrama = true;
    bool makeData = true;
    bool makeStrategy = true;
    // The tests expect a part that was handed out to end at 0 references and a part never handed
    // out to keep 1, so these flags decide which count each check expects.
    bool gaveDrama = false; // each handed out its one reference
    bool gaveData = false;
    bool gaveStrategy = false;

    // All four fakes note to the same host, so their notes land in one ordered log.
    explicit FakeParts(IGSystem* host) { drama.host = data.host = strategy.host = engine.host = host; }
    IGTavDrama* CreateDrama(IGSystem*) override
    {
        Note(drama.host, "create.drama");
        // gaveDrama follows makeDrama, so a refused drama is marked as not handed out.
        gaveDrama = makeDrama;
        return makeDrama ? &drama : nullptr;
    }
    IGTavData* CreateData(IGTavDrama*) override
    {
        Note(drama.host, "create.data");
        gaveData = makeData;
        return makeData ? &data : nullptr;
    }
    IGTavStrategy* CreateStrategy(IGTavData*, IGTavDrama*, IGTavFun*, IGTavScript*) override
    {
        Note(drama.host, "create.strategy");
        // A refused strategy never joins the window chain, so its Release has no procedure to
        // remove.
        if (!makeStrategy)
            return nullptr;
        strategy.Join();
        gaveStrategy = true;
        return &strategy;
    }
    void Link(IGTavDrama*, IGTavData*, IGTavStrategy*, IGTavScript*, IGTavFun*) override { Note(drama.host, "link"); }
    IEDrama* Engine(IGTavDrama*) override { return &engine; }
    // Reports the drama fake's open-question count whatever drama pointer is passed.
    int IsQuestionOpen(IGTavDrama*) override { return drama.questionsOpen > 0 ? 1 : 0; }
};

// The headless host with the services bound for the engine code linked
// into the test program, and configuration in memory.
class HostScope
{
public:
    // Pixels are off and the configuration comes from the given text. Services are bound to this
    // host's registry and released in the destructor body, which runs before the host member is
    // destroyed. Copying is deleted, so the services are released only once.
    explicit HostScope(const std::string& config)
    {
        GHost::HeadlessOptions options;
        options.pixels = false;
        host = std::make_unique<GHost::HeadlessSystem>(options);
        host->Config().SetText(config);
        GCore::BindServices(host->GetRegistry());
    }
    ~HostScope() { GCore::ReleaseServices(); }
    HostScope(const HostScope&) = delete;
    HostScope& operator=(const HostScope&) = delete;

    std::unique_ptr<GHost::HeadlessSystem> host;
};

// The configuration of a start with the stand-in libraries.
inline constexpr const char* kGoodConfig = "[Dll]\n"
                                           "TavFun=libTavTestFun.so\n"
                                           "TavScript=libTavTestScript.so\n"
                                           "[Tav]\n"
                                           "TitSpr=tav/spr/tit/title.spr\n"
                                           "TitBtn=tav/btn/title.csv\n"
                                           "TitMus=tav/mus/title.ogg\n"
                                           "RemEoa=Quit?\n"
                                           "RemRtt=Title?\n"
                                           "CreMmf=tav/mov/op.mpg\n";

} // namespace MainTest
