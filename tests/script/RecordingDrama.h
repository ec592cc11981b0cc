// A drama facade that records every call with its arguments, for the tests
// of scenes, helpers and screens of the scenario library.
//
// - calls: one line per call in call order, UTF-8, such as
//   "SetText(0,名前)", "SetTextLines(1,[一行目|二行目])", "SetSprite(10,tav/spr/txt.spr)",
//   "SetTransition(20,null,0)", "WaitClick(180)", "SelectChoice([はい|いいえ])".
//   GetHost and IsRunning are not recorded (they only ask).
// - choices, catalogs, confirms: scripted answers, taken in order; when a
//   queue is empty a choice answers 0, a catalog -1 and a confirmation 1.
// - stopAtWait = N: the host stops running during the N-th wait (waits are
//   WaitFrames, WaitClick, SelectChoice, StepFrame and the catalogs); that
//   wait answers as a stopped one (0, or -1 for a choice or catalog), and so
//   does every later one.
// - flags and variables are kept (starting at the unset value) and every
//   access is recorded; Presentation() drops those lines.
// - paths: every resource path given (sprites, masks, music, sounds,
//   voices); longestText: the longest text or option in UTF-16 units.
// - optionCounts: the option count of every choice offered, choiceWaits:
//   the number of the wait each choice is (1 for the first); stopCall: the
//   number of calls logged when the host stopped (the stopping wait is the
//   last of them), 0 while it runs.
// - choiceState: when set, asked at every choice as it is offered; its
//   answers are kept in choiceStates, one per choice.
// - refusals: what the game's drama refuses, one line per call, the call
//   followed by the reason: a flag, variable, text field or layer out of
//   the range the game's configuration gives it (data/tav.ini: 441 flags
//   named by the scenario, 842 variables, 20 text fields, 14 layers), a
//   choice of other than 2 to 3 options (the game shows no fewer and cuts
//   the rest), a common sound it does not have, and a fault the scene
//   runner reports (a jump to a missing label, a work register or answer
//   word out of range, an unknown step, a scene without end, a scene
//   looked up by a name nothing registers). The game
//   reports them and carries on; here each one fails the running test,
//   unless the test sets expectRefusals to look at them itself.
#pragma once

#include "interfaces/IGTavDrama.h"
#include "platform/Utf16.h"
#include "script/ScriptIds.h"
#include "tests/script/FakeHost.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace GTavTest
{

// The drama's flags or variables, read by the script's id of their own kind;
// an id of the other kind does not compile. Flags may also be read by
// number (ByNumber): scenes still mark seen flags by number. Variables are
// read by number only by the drama itself, as the engine is asked for them,
// so a test names every variable it sets or reads.
template <class OwnId, class OtherId, int Count, bool ByNumber> class NumberedStore
{
public:
    int& operator[](int index) requires ByNumber { return _values[index]; }
    const int& operator[](int index) const requires ByNumber { return _values[index]; }
    int& operator[](OwnId id) { return _values[id.Index()]; }
    const int& operator[](OwnId id) const { return _values[id.Index()]; }
    // A seen flag, among the flags under its number.
    int& operator[](GTav::SeenFlagId id) requires ByNumber { return _values[GTav::KitRaw::SeenFlagAccess::Number(id)]; }
    const int& operator[](GTav::SeenFlagId id) const requires ByNumber
    {
        return _values[GTav::KitRaw::SeenFlagAccess::Number(id)];
    }
    int& operator[](OtherId) = delete;
    int* begin() { return _values; }
    int* end() { return _values + Count; }
    const int* begin() const { return _values; }
    const int* end() const { return _values + Count; }
    static constexpr int size() { return Count; }

private:
    friend class RecordingDrama;
    int& At(int index) { return _values[index]; }

    int _values[Count];
};

class RecordingDrama final : public GTav::IGTavDrama
{
public:
    static constexpr int kFlagMax = 441;
    static constexpr int kVariableMax = 842;
    static constexpr int kFieldMax = 20;
    static constexpr int kLayerMax = 14;
    static constexpr int kChoiceMin = 2;
    static constexpr int kChoiceMax = 3;
    static constexpr int kCommonSoundMax = 4;
    // Layers from this one on are markers a test's own copy of a table logs
    // (tests/script/SceneWalk.h); the game never sees them.
    static constexpr int kTestMarkerLayer = 1000000;

    RecordingDrama()
    {
        for (int& f : flags)
            f = kUnsetValue;
        for (int& v : variables)
            v = kUnsetValue;
    }
    ~RecordingDrama() override = default;

    // Scripted answers and switches.
    std::deque<int> choices;
    std::deque<int> catalogs;
    // The labels handed to each SelectCatalogFile ("null" for none).
    std::vector<std::string> fileCatalogLabels;
    std::deque<int> confirms;
    int stopAtWait = 0; // 0: never
    bool effects = true;
    bool confirmOn = true; // the confirmation switch of the options
    int initVariablesAnswer = 1;
    // Set by a test that checks refusals itself; otherwise each one fails.
    bool expectRefusals = false;

    // What happened.
    std::vector<std::string> calls;
    int waits = 0;
    int releaseVariablesCount = 0;
    FakeHost host;
    NumberedStore<GTav::FlagId, GTav::VarId, kFlagMax, true> flags;
    NumberedStore<GTav::VarId, GTav::FlagId, kVariableMax, false> variables;
    std::vector<std::u16string> paths;
    std::size_t longestText = 0;
    std::vector<int> optionCounts;
    std::vector<int> choiceWaits;
    std::function<std::size_t()> choiceState;
    std::vector<std::size_t> choiceStates;
    std::size_t stopCall = 0;
    std::vector<std::string> refusals;
    std::string signature;
    const char16_t* const* flagNames = nullptr;
    int flagNameCount = 0;
    const char16_t* const* variableNames = nullptr;
    int variableNameCount = 0;

    // The calls without the flag and variable accesses.
    std::vector<std::string> Presentation() const
    {
        std::vector<std::string> out;
        for (const std::string& call : calls)
            if (call.rfind("GetFlag", 0) != 0 && call.rfind("SetFlag", 0) != 0 && call.rfind("GetVariable", 0) != 0
                && call.rfind("SetVariable", 0) != 0)
                out.push_back(call);
        return out;
    }

    static std::string Text(const char16_t* text) { return text ? tav::ToUtf8(text) : std::string("null"); }

    static std::string List(const char16_t* const* texts, int count)
    {
        if (!texts)
            return "null";
        std::string out = "[";
        for (int i = 0; i < count; ++i)
            out += (i ? "|" : "") + Text(texts[i]);
        return out + "]";
    }

    static std::string Number(float value)
    {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
        return buffer;
    }

    // IGBase: the test owns the object.
    int AddRef() override { return 1; }
    int Release() override { return 1; }

    IGSystem* GetHost() override { return &host; }
    int GameBegin() override { return Log("GameBegin()"), 1; }
    void GameEnd() override { Log("GameEnd()"); }
    int GameSave(IGSystem::IWriter*) override { return Log("GameSave()"), 1; }
    int GameLoad(IGSystem::IReader*) override { return Log("GameLoad()"), 1; }
    int GlobalSave(IGSystem::IWriter*) override { return Log("GlobalSave()"), 1; }
    int GlobalLoad(IGSystem::IReader*) override { return Log("GlobalLoad()"), 1; }
    int ReportScriptError(const char16_t* text) override
    {
        Log("ReportScriptError(" + Text(text) + ")");
        if (IsRunnerFault(Text(text)))
            Refuse("a fault of the scene runner");
        return 1;
    }
    void Idle() override { Log("Idle()"); }
    void ReleaseVariables() override
    {
        ++releaseVariablesCount;
        Log("ReleaseVariables()");
    }
    int InitVariables(const char16_t* sig, const char16_t* const* fNames, int fCount, const char16_t* const* vNames,
        int vCount) override
    {
        Log("InitVariables(" + Text(sig) + "," + std::to_string(fCount) + "," + std::to_string(vCount) + ")");
        signature = Text(sig);
        flagNames = fNames;
        flagNameCount = fCount;
        variableNames = vNames;
        variableNameCount = vCount;
        return initVariablesAnswer;
    }
    int GetFlag(int index) override
    {
        Log("GetFlag(" + std::to_string(index) + ")");
        return InRange(index, kFlagMax, "flag") ? flags[index] : 0;
    }
    void SetFlag(int index, int value) override
    {
        Log("SetFlag(" + std::to_string(index) + "," + std::to_string(value) + ")");
        if (InRange(index, kFlagMax, "flag"))
            flags[index] = value;
    }
    int GetVariable(int index) override
    {
        Log("GetVariable(" + std::to_string(index) + ")");
        return InRange(index, kVariableMax, "variable") ? variables.At(index) : 0;
    }
    void SetVariable(int index, int value) override
    {
        Log("SetVariable(" + std::to_string(index) + "," + std::to_string(value) + ")");
        if (InRange(index, kVariableMax, "variable"))
            variables.At(index) = value;
    }
    int MarkSeen(int flag) override
    {
        Log("MarkSeen(" + std::to_string(flag) + ")");
        if (!InRange(flag, kFlagMax, "flag"))
            return 0;
        int seen = flags[flag];
        if (seen == 0)
            flags[flag] = 1;
        return seen;
    }
    int LoadTextStyle(int field, const char16_t* path) override
    {
        Log("LoadTextStyle(" + std::to_string(field) + "," + Text(path) + ")");
        return InRange(field, kFieldMax, "text field") ? 1 : 0;
    }
    void SetTextColor(int field, std::uint32_t argb) override
    {
        Log("SetTextColor(" + std::to_string(field) + "," + std::to_string(argb) + ")");
        InRange(field, kFieldMax, "text field");
    }
    void SetText(int field, const char16_t* text) override
    {
        Measure(&text, 1);
        Log("SetText(" + std::to_string(field) + "," + Text(text) + ")");
        InRange(field, kFieldMax, "text field");
    }
    void SetTextLines(int field, const char16_t* const* lines, int count) override
    {
        Measure(lines, count);
        Log("SetTextLines(" + std::to_string(field) + "," + List(lines, count) + ")");
        InRange(field, kFieldMax, "text field");
    }
    int SelectChoice(const char16_t* const* options, int count) override
    {
        Log("SelectChoice(" + List(options, count) + ")");
        if (!options || count < kChoiceMin || count > kChoiceMax)
            Refuse("a choice of " + std::to_string(count) + " options");
        Measure(options, count);
        optionCounts.push_back(count);
        choiceWaits.push_back(waits + 1);
        if (choiceState)
            choiceStates.push_back(choiceState());
        if (!Wait())
            return -1;
        int answer = 0;
        if (!choices.empty())
        {
            answer = choices.front();
            choices.pop_front();
        }
        return answer;
    }
    void SetSprite(int layer, const char16_t* path) override
    {
        Keep(path);
        Log("SetSprite(" + std::to_string(layer) + "," + Text(path) + ")");
        if (layer < kTestMarkerLayer)
            InRange(layer, kLayerMax, "layer");
    }
    void ClearScreen() override { Log("ClearScreen()"); }
    void SetTransition(int frames, const char16_t* mask, float softness) override
    {
        Keep(mask);
        Log("SetTransition(" + std::to_string(frames) + "," + Text(mask) + "," + Number(softness) + ")");
    }
    void SetMusic(int fade, const char16_t* path) override
    {
        Keep(path);
        Log("SetMusic(" + std::to_string(fade) + "," + Text(path) + ")");
    }
    void SetSound(const char16_t* path) override
    {
        Keep(path);
        Log("SetSound(" + Text(path) + ")");
    }
    void SetVoice(const char16_t* path) override
    {
        Keep(path);
        Log("SetVoice(" + Text(path) + ")");
    }
    void PlayMovie(const char16_t* path) override { Log("PlayMovie(" + Text(path) + ")"); }
    int WaitFrames(int frames) override { return Log("WaitFrames(" + std::to_string(frames) + ")"), Wait(); }
    int WaitClick(int frames) override { return Log("WaitClick(" + std::to_string(frames) + ")"), Wait(); }
    int IsEffectOn() override { return Log("IsEffectOn()"), effects ? 1 : 0; }
    int ShowOptions() override { return Log("ShowOptions()"), 1; }
    int Update() override { return Log("Update()"), host.running ? 1 : 0; }
    void Draw() override { Log("Draw()"); }
    void CaptureFadeFrom() override { Log("CaptureFadeFrom()"); }
    void CaptureFadeTo() override { Log("CaptureFadeTo()"); }
    void FadeMusic(const char16_t* path) override { Log("FadeMusic(" + Text(path) + ")"); }
    void RunCrossFade() override { Log("RunCrossFade()"); }
    int Confirm(const char16_t* text, int question) override
    {
        Log("Confirm(" + Text(text) + "," + std::to_string(question) + ")");
        int answer = 1;
        if (!confirms.empty())
        {
            answer = confirms.front();
            confirms.pop_front();
        }
        return answer;
    }
    int IsConfirmOn() override { return Log("IsConfirmOn()"), confirmOn ? 1 : 0; }
    void PlayCommonSound(int index) override
    {
        Log("PlayCommonSound(" + std::to_string(index) + ")");
        InRange(index, kCommonSoundMax, "common sound");
    }
    int LoadButtons(const char16_t* path) override { return Log("LoadButtons(" + Text(path) + ")"), 1; }
    std::uint32_t GetButtonFlags(int id) override { return Log("GetButtonFlags(" + std::to_string(id) + ")"), 0; }
    void SetButtonFlags(int id, std::uint32_t bits) override
    {
        Log("SetButtonFlags(" + std::to_string(id) + "," + std::to_string(bits) + ")");
    }
    int IsButtonChecked(int id) override { return Log("IsButtonChecked(" + std::to_string(id) + ")"), 0; }
    int IsButtonEnabled(int id) override { return Log("IsButtonEnabled(" + std::to_string(id) + ")"), 0; }
    int IsButtonVisible(int id) override { return Log("IsButtonVisible(" + std::to_string(id) + ")"), 0; }
    void CheckButton(int id, int on) override
    {
        Log("CheckButton(" + std::to_string(id) + "," + std::to_string(on) + ")");
    }
    void EnableButton(int id, int on) override
    {
        Log("EnableButton(" + std::to_string(id) + "," + std::to_string(on) + ")");
    }
    void ShowButton(int id, int on) override
    {
        Log("ShowButton(" + std::to_string(id) + "," + std::to_string(on) + ")");
    }
    int LoadButtonImage(int id, int state, const char16_t* path) override
    {
        return Log("LoadButtonImage(" + std::to_string(id) + "," + std::to_string(state) + "," + Text(path) + ")"), 1;
    }
    int GetButtonFrame(int id) override { return Log("GetButtonFrame(" + std::to_string(id) + ")"), 0; }
    void SetButtonFrame(int id, int frame) override
    {
        Log("SetButtonFrame(" + std::to_string(id) + "," + std::to_string(frame) + ")");
    }
    void SelectButton(int id) override { Log("SelectButton(" + std::to_string(id) + ")"); }
    int GetCurrentButton() override { return Log("GetCurrentButton()"), -1; }
    std::uint32_t GetMousePressed() override { return Log("GetMousePressed()"), 0; }
    std::uint32_t GetMouseReleased() override { return Log("GetMouseReleased()"), 0; }
    std::uint32_t GetMouseExtra() override { return Log("GetMouseExtra()"), 0; }
    std::uint32_t GetMouseState() override { return Log("GetMouseState()"), 0; }
    int StepFrame() override { return Log("StepFrame()"), Wait(); }
    void UnloadButtons() override { Log("UnloadButtons()"); }
    int SelectCatalog(const int*, const char16_t* const* labels, const char16_t* const*, const char16_t* const*,
        const char16_t* const*, int count, const char16_t*, const char16_t*, int mode, int start) override
    {
        Log("SelectCatalog(" + List(labels, count) + "," + std::to_string(mode) + "," + std::to_string(start) + ")");
        return CatalogAnswer();
    }
    int SelectCatalogFile(const char16_t* table, const int*, const char16_t* const* labels, const char16_t* const*,
        int count, int mode, int start) override
    {
        fileCatalogLabels.push_back(List(labels, count));
        Log("SelectCatalogFile(" + Text(table) + "," + std::to_string(count) + "," + std::to_string(mode) + ","
            + std::to_string(start) + ")");
        return CatalogAnswer();
    }
    int IsRunning() override { return host.running ? 1 : 0; }

private:
    void Log(std::string line) { calls.push_back(std::move(line)); }

    // The faults the scene runner reports in the game (script/kit): a scene
    // table's fault, never what a scene's own part of the game reports.
    static bool IsRunnerFault(std::string_view text)
    {
        constexpr std::string_view kRunnerFaults[] = {
            ": no label ",
            ": no work register ",
            ": no answer word ",
            ": unknown step ",
            ": the scene does not come to an end",
            ": scenes call each other without end",
            ": no scene is registered under that name",
            ": MarkSceneSeen in a scene registered without a seen flag",
        };
        for (std::string_view fault : kRunnerFaults)
            if (text.find(fault) != std::string_view::npos)
                return true;
        return false;
    }

    // Refuses the call just logged.
    void Refuse(const std::string& reason)
    {
        refusals.push_back(calls.back() + ": " + reason);
        if (!expectRefusals)
            ADD_FAILURE() << "the game's drama refuses " << refusals.back();
    }

    // Whether an index is within its store; one outside is refused. The
    // comparison is all there is to inline, so an optimising compiler sees it
    // guard the access that follows (a test that asks for flag 4899 on
    // purpose reaches no store); the refusal is built out of line.
    bool InRange(int index, int count, const char* what)
    {
        const bool within = index >= 0 && index < count;
        if (!within)
            RefuseIndex(index, what);
        return within;
    }

    [[gnu::cold]] void RefuseIndex(int index, const char* what)
    {
        Refuse(std::string("no ") + what + " " + std::to_string(index));
    }

    void Keep(const char16_t* path)
    {
        if (path)
            paths.emplace_back(path);
    }

    void Measure(const char16_t* const* texts, int count)
    {
        for (int i = 0; texts && i < count; ++i)
            if (texts[i])
                longestText = std::max(longestText, std::u16string(texts[i]).size());
    }

    // Counts a wait; answers 0 once the host has stopped (at this wait or
    // an earlier one).
    int Wait()
    {
        if (!host.running)
            return 0;
        ++waits;
        if (stopAtWait > 0 && waits >= stopAtWait)
        {
            host.running = false;
            stopCall = calls.size();
            return 0;
        }
        return 1;
    }

    int CatalogAnswer()
    {
        if (!Wait())
            return -1;
        int answer = -1;
        if (!catalogs.empty())
        {
            answer = catalogs.front();
            catalogs.pop_front();
        }
        return answer;
    }
};

} // namespace GTavTest
