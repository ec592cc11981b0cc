// A drama for the turn, menu and opening tests: every call goes to a
// RecordingDrama (so the log, the scripted choices and catalogs and the
// host stop work as there), and the button screen is scripted frame by
// frame: the button under the pointer and the mouse bits each StepFrame
// brings, which buttons are enabled, whether the table loads and whether
// confirmations are on. The catalog calls also keep their arguments.
#pragma once

#include "interfaces/IGTavDrama.h"
#include "tests/script/RecordingDrama.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace GTavTest
{

class TurnDrama final : public GTav::IGTavDrama
{
public:
    // What one frame of the button screen shows.
    struct Frame
    {
        int current = -1;
        std::uint32_t pressed = 0;
        std::uint32_t released = 0;
    };

    // A catalog call as the screen received it.
    struct Catalog
    {
        std::vector<std::string> labels;
        std::vector<std::string> seconds;
        std::vector<std::string> images;
        std::vector<std::string> hints;
        std::vector<int> marks; // empty without marks
        std::string textStyle;
        std::string hintStyle;
        int mode = 0;
        int start = 0;
    };

    RecordingDrama inner;
    std::deque<Frame> frames; // one per StepFrame; when empty the host stops
    std::map<int, bool> enabled; // buttons not named here are enabled
    bool buttonsLoad = true;
    bool confirmOn = true;
    std::vector<Catalog> catalogs;

    std::vector<std::string>& calls = inner.calls;

    IGSystem* GetHost() override { return inner.GetHost(); }
    int AddRef() override { return 1; }
    int Release() override { return 1; }
    int GameBegin() override { return inner.GameBegin(); }
    void GameEnd() override { inner.GameEnd(); }
    int GameSave(IGSystem::IWriter* w) override { return inner.GameSave(w); }
    int GameLoad(IGSystem::IReader* r) override { return inner.GameLoad(r); }
    int GlobalSave(IGSystem::IWriter* w) override { return inner.GlobalSave(w); }
    int GlobalLoad(IGSystem::IReader* r) override { return inner.GlobalLoad(r); }
    int ReportScriptError(const char16_t* text) override { return inner.ReportScriptError(text); }
    void Idle() override { inner.Idle(); }
    void ReleaseVariables() override { inner.ReleaseVariables(); }
    int InitVariables(const char16_t* sig, const char16_t* const* f, int fc, const char16_t* const* v, int vc) override
    {
        return inner.InitVariables(sig, f, fc, v, vc);
    }
    int GetFlag(int index) override { return inner.GetFlag(index); }
    void SetFlag(int index, int value) override { inner.SetFlag(index, value); }
    int GetVariable(int index) override { return inner.GetVariable(index); }
    void SetVariable(int index, int value) override { inner.SetVariable(index, value); }
    int MarkSeen(int flag) override { return inner.MarkSeen(flag); }
    int LoadTextStyle(int field, const char16_t* path) override { return inner.LoadTextStyle(field, path); }
    void SetTextColor(int field, std::uint32_t argb) override { inner.SetTextColor(field, argb); }
    void SetText(int field, const char16_t* text) override { inner.SetText(field, text); }
    void SetTextLines(int field, const char16_t* const* lines, int count) override
    {
        inner.SetTextLines(field, lines, count);
    }
    int SelectChoice(const char16_t* const* options, int count) override { return inner.SelectChoice(options, count); }
    void SetSprite(int layer, const char16_t* path) override { inner.SetSprite(layer, path); }
    void ClearScreen() override { inner.ClearScreen(); }
    void SetTransition(int frames, const char16_t* mask, float softness) override
    {
        inner.SetTransition(frames, mask, softness);
    }
    void SetMusic(int fade, const char16_t* path) override { inner.SetMusic(fade, path); }
    void SetSound(const char16_t* path) override { inner.SetSound(path); }
    void SetVoice(const char16_t* path) override { inner.SetVoice(path); }
    void PlayMovie(const char16_t* path) override { inner.PlayMovie(path); }
    int WaitFrames(int frames) override { return inner.WaitFrames(frames); }
    int WaitClick(int frames) override { return inner.WaitClick(frames); }
    int IsEffectOn() override { return inner.IsEffectOn(); }
    int ShowOptions() override { return inner.ShowOptions(); }
    int Update() override { return inner.Update(); }
    void Draw() override { inner.Draw(); }
    void CaptureFadeFrom() override { inner.CaptureFadeFrom(); }
    void CaptureFadeTo() override { inner.CaptureFadeTo(); }
    void FadeMusic(const char16_t* path) override { inner.FadeMusic(path); }
    void RunCrossFade() override { inner.RunCrossFade(); }
    int Confirm(const char16_t* text, int question) override { return inner.Confirm(text, question); }
    int IsConfirmOn() override
    {
        calls.push_back("IsConfirmOn()");
        return confirmOn ? 1 : 0;
    }
    void PlayCommonSound(int index) override { inner.PlayCommonSound(index); }
    int LoadButtons(const char16_t* path) override
    {
        inner.LoadButtons(path);
        return buttonsLoad ? 1 : 0;
    }
    std::uint32_t GetButtonFlags(int id) override { return inner.GetButtonFlags(id); }
    void SetButtonFlags(int id, std::uint32_t bits) override { inner.SetButtonFlags(id, bits); }
    int IsButtonChecked(int id) override { return inner.IsButtonChecked(id); }
    int IsButtonEnabled(int id) override
    {
        calls.push_back("IsButtonEnabled(" + std::to_string(id) + ")");
        auto it = enabled.find(id);
        return it == enabled.end() || it->second ? 1 : 0;
    }
    int IsButtonVisible(int id) override { return inner.IsButtonVisible(id); }
    void CheckButton(int id, int on) override { inner.CheckButton(id, on); }
    void EnableButton(int id, int on) override
    {
        inner.EnableButton(id, on);
        enabled[id] = on != 0;
    }
    void ShowButton(int id, int on) override { inner.ShowButton(id, on); }
    int LoadButtonImage(int id, int state, const char16_t* path) override
    {
        return inner.LoadButtonImage(id, state, path);
    }
    int GetButtonFrame(int id) override { return inner.GetButtonFrame(id); }
    void SetButtonFrame(int id, int frame) override { inner.SetButtonFrame(id, frame); }
    void SelectButton(int id) override { inner.SelectButton(id); }
    int GetCurrentButton() override
    {
        calls.push_back("GetCurrentButton()");
        return _frame.current;
    }
    std::uint32_t GetMousePressed() override
    {
        calls.push_back("GetMousePressed()");
        return _frame.pressed;
    }
    std::uint32_t GetMouseReleased() override
    {
        calls.push_back("GetMouseReleased()");
        return _frame.released;
    }
    std::uint32_t GetMouseExtra() override { return inner.GetMouseExtra(); }
    std::uint32_t GetMouseState() override { return inner.GetMouseState(); }
    // A frame of the button screen: the next scripted frame, or the host
    // stopping when the script has run out.
    int StepFrame() override
    {
        if (frames.empty())
            inner.host.running = false;
        else
        {
            _frame = frames.front();
            frames.pop_front();
        }
        return inner.StepFrame();
    }
    void UnloadButtons() override { inner.UnloadButtons(); }
    int SelectCatalog(const int* marks, const char16_t* const* labels, const char16_t* const* seconds,
        const char16_t* const* images, const char16_t* const* hints, int count, const char16_t* textStyle,
        const char16_t* hintStyle, int mode, int start) override
    {
        Catalog c;
        for (int i = 0; i < count; ++i)
        {
            c.labels.push_back(labels ? RecordingDrama::Text(labels[i]) : "");
            c.seconds.push_back(seconds ? RecordingDrama::Text(seconds[i]) : "");
            c.images.push_back(images ? RecordingDrama::Text(images[i]) : "");
            c.hints.push_back(hints ? RecordingDrama::Text(hints[i]) : "");
            if (marks)
                c.marks.push_back(marks[i]);
        }
        c.textStyle = RecordingDrama::Text(textStyle);
        c.hintStyle = RecordingDrama::Text(hintStyle);
        c.mode = mode;
        c.start = start;
        catalogs.push_back(c);
        return inner.SelectCatalog(marks, labels, seconds, images, hints, count, textStyle, hintStyle, mode, start);
    }
    int SelectCatalogFile(const char16_t* table, const int* marks, const char16_t* const* labels,
        const char16_t* const* seconds, int count, int mode, int start) override
    {
        return inner.SelectCatalogFile(table, marks, labels, seconds, count, mode, start);
    }
    int IsRunning() override { return inner.IsRunning(); }

private:
    Frame _frame;
};

} // namespace GTavTest
