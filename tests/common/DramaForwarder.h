// A drama facade that passes every call on to another one. A test's drama
// derives from it and overrides only the calls it scripts or watches, the
// rest still reaching the drama behind it (usually a recording one).
#pragma once

#include "interfaces/IGTavDrama.h"

#include <cstdint>

namespace TavTest
{

// Holds the target drama by reference and owns nothing: the target must outlive the forwarder, and
// a destroyed target leaves every forwarded call dangling. Each override but AddRef and Release
// calls the same member of the target with its arguments unchanged and returns the target's
// result. A derived test drama can therefore call DramaForwarder::X from its own override and
// still let the target record or play the call.
class DramaForwarder : public GTav::IGTavDrama
{
public:
    // Explicit, so a drama reference is never silently turned into a forwarder. Because the target
    // is bound by reference, the forwarder cannot be pointed at another drama later. Copy
    // assignment is also implicitly deleted.
    explicit DramaForwarder(GTav::IGTavDrama& to)
        : _to(to)
    {
    }
    // Neither releases nor destroys the target, so tearing the forwarder down leaves the target
    // drama as the test left it.
    ~DramaForwarder() override = default;

    // Lives in its test: the count is not kept.
    int AddRef() override { return 1; }
    // Neither this nor AddRef touches the target's own count. Calls made through the forwarder
    // therefore leave the target's lifetime to whoever holds the target.
    int Release() override { return 1; }

    // The host comes from the target, so code holding the forwarder reaches the same host object
    // that the target drama uses.
    IGSystem* GetHost() override { return _to.GetHost(); }
    int GameBegin() override { return _to.GameBegin(); }
    void GameEnd() override { _to.GameEnd(); }
    // The writer and reader pointers go through unchanged, so save and load data is written and
    // read only by the target.
    int GameSave(IGSystem::IWriter* writer) override { return _to.GameSave(writer); }
    int GameLoad(IGSystem::IReader* reader) override { return _to.GameLoad(reader); }
    int GlobalSave(IGSystem::IWriter* writer) override { return _to.GlobalSave(writer); }
    int GlobalLoad(IGSystem::IReader* reader) override { return _to.GlobalLoad(reader); }
    int ReportScriptError(const char16_t* text) override { return _to.ReportScriptError(text); }
    void Idle() override { _to.Idle(); }
    void ReleaseVariables() override { _to.ReleaseVariables(); }
    // The name arrays and counts pass straight to the target and the forwarder keeps no copy.
    // Flags and variables set up here live only in the target, and GetFlag, SetFlag, GetVariable
    // and SetVariable below read and write that same store.
    int InitVariables(const char16_t* signature, const char16_t* const* flagNames, int flagCount,
        const char16_t* const* variableNames, int variableCount) override
    {
        return _to.InitVariables(signature, flagNames, flagCount, variableNames, variableCount);
    }
    int GetFlag(int index) override { return _to.GetFlag(index); }
    void SetFlag(int index, int value) override { _to.SetFlag(index, value); }
    int GetVariable(int index) override { return _to.GetVariable(index); }
    void SetVariable(int index, int value) override { _to.SetVariable(index, value); }
    int MarkSeen(int flag) override { return _to.MarkSeen(flag); }
    int LoadTextStyle(int field, const char16_t* path) override { return _to.LoadTextStyle(field, path); }
    void SetTextColor(int field, std::uint32_t argb) override { _to.SetTextColor(field, argb); }
    void SetText(int field, const char16_t* text) override { _to.SetText(field, text); }
    void SetTextLines(int field, const char16_t* const* lines, int count) override
    {
        _to.SetTextLines(field, lines, count);
    }
    // The chosen index is whatever the target returns. A test that scripts answers overrides this
    // call rather than the target's.
    int SelectChoice(const char16_t* const* options, int count) override { return _to.SelectChoice(options, count); }
    void SetSprite(int layer, const char16_t* path) override { _to.SetSprite(layer, path); }
    void ClearScreen() override { _to.ClearScreen(); }
    void SetTransition(int frames, const char16_t* mask, float softness) override
    {
        _to.SetTransition(frames, mask, softness);
    }
    void SetMusic(int fadeFrames, const char16_t* path) override { _to.SetMusic(fadeFrames, path); }
    void SetSound(const char16_t* path) override { _to.SetSound(path); }
    void SetVoice(const char16_t* path) override { _to.SetVoice(path); }
    void PlayMovie(const char16_t* path) override { _to.PlayMovie(path); }
    // Both wait calls return the target's result unchanged, so any early stop or skip the target
    // reports reaches the caller as is.
    int WaitFrames(int frames) override { return _to.WaitFrames(frames); }
    int WaitClick(int autoFrames) override { return _to.WaitClick(autoFrames); }
    int IsEffectOn() override { return _to.IsEffectOn(); }
    int ShowOptions() override { return _to.ShowOptions(); }
    int Update() override { return _to.Update(); }
    void Draw() override { _to.Draw(); }
    void CaptureFadeFrom() override { _to.CaptureFadeFrom(); }
    void CaptureFadeTo() override { _to.CaptureFadeTo(); }
    void FadeMusic(const char16_t* path) override { _to.FadeMusic(path); }
    void RunCrossFade() override { _to.RunCrossFade(); }
    int Confirm(const char16_t* text, int question) override { return _to.Confirm(text, question); }
    int IsConfirmOn() override { return _to.IsConfirmOn(); }
    void PlayCommonSound(int index) override { _to.PlayCommonSound(index); }
    int LoadButtons(const char16_t* path) override { return _to.LoadButtons(path); }
    // The button flag bits pass through as the target stores them; the forwarder neither masks nor
    // caches them.
    std::uint32_t GetButtonFlags(int id) override { return _to.GetButtonFlags(id); }
    void SetButtonFlags(int id, std::uint32_t bits) override { _to.SetButtonFlags(id, bits); }
    int IsButtonChecked(int id) override { return _to.IsButtonChecked(id); }
    int IsButtonEnabled(int id) override { return _to.IsButtonEnabled(id); }
    int IsButtonVisible(int id) override { return _to.IsButtonVisible(id); }
    void CheckButton(int id, int on) override { _to.CheckButton(id, on); }
    void EnableButton(int id, int on) override { _to.EnableButton(id, on); }
    void ShowButton(int id, int on) override { _to.ShowButton(id, on); }
    int LoadButtonImage(int id, int state, const char16_t* path) override
    {
        return _to.LoadButtonImage(id, state, path);
    }
    int GetButtonFrame(int id) override { return _to.GetButtonFrame(id); }
    void SetButtonFrame(int id, int frame) override { _to.SetButtonFrame(id, frame); }
    void SelectButton(int id) override { _to.SelectButton(id); }
    int GetCurrentButton() override { return _to.GetCurrentButton(); }
    std::uint32_t GetMousePressed() override { return _to.GetMousePressed(); }
    std::uint32_t GetMouseReleased() override { return _to.GetMouseReleased(); }
    std::uint32_t GetMouseExtra() override { return _to.GetMouseExtra(); }
    std::uint32_t GetMouseState() override { return _to.GetMouseState(); }
    int StepFrame() override { return _to.StepFrame(); }
    void UnloadButtons() override { _to.UnloadButtons(); }
    // All ten arguments reach the target in the declared order. An override in a derived drama
    // must keep this exact parameter list to replace it.
    int SelectCatalog(const int* marks, const char16_t* const* labels, const char16_t* const* secondLabels,
        const char16_t* const* images, const char16_t* const* hints, int count, const char16_t* textStyle,
        const char16_t* hintStyle, int mode, int start) override
    {
        return _to.SelectCatalog(marks, labels, secondLabels, images, hints, count, textStyle, hintStyle, mode, start);
    }
    int SelectCatalogFile(const char16_t* table, const int* marks, const char16_t* const* labels,
        const char16_t* const* secondLabels, int count, int mode, int start) override
    {
        return _to.SelectCatalogFile(table, marks, labels, secondLabels, count, mode, start);
    }
    // Reports the target's running state. A derived drama that stops a run early overrides this
    // call too, so callers see the stop.
    int IsRunning() override { return _to.IsRunning(); }

private:
    // A non-owning reference, fixed at construction, that is the only state the forwarder keeps.
    GTav::IGTavDrama& _to;
};

} // namespace TavTest
