// A drama facade over the recording one that forwards every call and adds
// what the command tests need besides: the confirmation switch, and the
// marks of the last catalog screen.
#pragma once

#include "tests/script/RecordingDrama.h"

#include <vector>

namespace GTavTest
{

class ForwardingDrama final : public GTav::IGTavDrama
{
public:
    explicit ForwardingDrama(RecordingDrama& recording)
        : inner(recording)
    {
    }
    ~ForwardingDrama() override = default;

    RecordingDrama& inner;
    bool confirmOn = true;
    std::vector<int> lastMarks; // empty when the catalog had none
    std::vector<std::string> lastSecondLabels;
    std::string lastStyles; // "text|hint"

    int AddRef() override { return 1; }
    int Release() override { return 1; }

    int IsConfirmOn() override { return inner.IsConfirmOn(), confirmOn ? 1 : 0; }
    int SelectCatalog(const int* marks, const char16_t* const* labels, const char16_t* const* secondLabels,
        const char16_t* const* images, const char16_t* const* hints, int count, const char16_t* textStyle,
        const char16_t* hintStyle, int mode, int start) override
    {
        lastMarks.assign(marks ? marks : nullptr, marks ? marks + count : nullptr);
        lastSecondLabels.clear();
        for (int i = 0; secondLabels && i < count; ++i)
            lastSecondLabels.push_back(RecordingDrama::Text(secondLabels[i]));
        lastStyles = RecordingDrama::Text(textStyle) + "|" + RecordingDrama::Text(hintStyle);
        return inner.SelectCatalog(
            marks, labels, secondLabels, images, hints, count, textStyle, hintStyle, mode, start);
    }

    IGSystem* GetHost() override { return inner.GetHost(); }
    int GameBegin() override { return inner.GameBegin(); }
    void GameEnd() override { inner.GameEnd(); }
    int GameSave(IGSystem::IWriter* writer) override { return inner.GameSave(writer); }
    int GameLoad(IGSystem::IReader* reader) override { return inner.GameLoad(reader); }
    int GlobalSave(IGSystem::IWriter* writer) override { return inner.GlobalSave(writer); }
    int GlobalLoad(IGSystem::IReader* reader) override { return inner.GlobalLoad(reader); }
    int ReportScriptError(const char16_t* text) override { return inner.ReportScriptError(text); }
    void Idle() override { inner.Idle(); }
    void ReleaseVariables() override { inner.ReleaseVariables(); }
    int InitVariables(const char16_t* signature, const char16_t* const* flagNames, int flagCount,
        const char16_t* const* variableNames, int variableCount) override
    {
        return inner.InitVariables(signature, flagNames, flagCount, variableNames, variableCount);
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
    void SetMusic(int fadeFrames, const char16_t* path) override { inner.SetMusic(fadeFrames, path); }
    void SetSound(const char16_t* path) override { inner.SetSound(path); }
    void SetVoice(const char16_t* path) override { inner.SetVoice(path); }
    void PlayMovie(const char16_t* path) override { inner.PlayMovie(path); }
    int WaitFrames(int frames) override { return inner.WaitFrames(frames); }
    int WaitClick(int autoFrames) override { return inner.WaitClick(autoFrames); }
    int IsEffectOn() override { return inner.IsEffectOn(); }
    int ShowOptions() override { return inner.ShowOptions(); }
    int Update() override { return inner.Update(); }
    void Draw() override { inner.Draw(); }
    void CaptureFadeFrom() override { inner.CaptureFadeFrom(); }
    void CaptureFadeTo() override { inner.CaptureFadeTo(); }
    void FadeMusic(const char16_t* path) override { inner.FadeMusic(path); }
    void RunCrossFade() override { inner.RunCrossFade(); }
    int Confirm(const char16_t* text, int question) override { return inner.Confirm(text, question); }
    void PlayCommonSound(int index) override { inner.PlayCommonSound(index); }
    int LoadButtons(const char16_t* path) override { return inner.LoadButtons(path); }
    std::uint32_t GetButtonFlags(int id) override { return inner.GetButtonFlags(id); }
    void SetButtonFlags(int id, std::uint32_t bits) override { inner.SetButtonFlags(id, bits); }
    int IsButtonChecked(int id) override { return inner.IsButtonChecked(id); }
    int IsButtonEnabled(int id) override { return inner.IsButtonEnabled(id); }
    int IsButtonVisible(int id) override { return inner.IsButtonVisible(id); }
    void CheckButton(int id, int on) override { inner.CheckButton(id, on); }
    void EnableButton(int id, int on) override { inner.EnableButton(id, on); }
    void ShowButton(int id, int on) override { inner.ShowButton(id, on); }
    int LoadButtonImage(int id, int state, const char16_t* path) override
    {
        return inner.LoadButtonImage(id, state, path);
    }
    int GetButtonFrame(int id) override { return inner.GetButtonFrame(id); }
    void SetButtonFrame(int id, int frame) override { inner.SetButtonFrame(id, frame); }
    void SelectButton(int id) override { inner.SelectButton(id); }
    int GetCurrentButton() override { return inner.GetCurrentButton(); }
    std::uint32_t GetMousePressed() override { return inner.GetMousePressed(); }
    std::uint32_t GetMouseReleased() override { return inner.GetMouseReleased(); }
    std::uint32_t GetMouseExtra() override { return inner.GetMouseExtra(); }
    std::uint32_t GetMouseState() override { return inner.GetMouseState(); }
    int StepFrame() override { return inner.StepFrame(); }
    void UnloadButtons() override { inner.UnloadButtons(); }
    int SelectCatalogFile(const char16_t* table, const int* marks, const char16_t* const* labels,
        const char16_t* const* secondLabels, int count, int mode, int start) override
    {
        return inner.SelectCatalogFile(table, marks, labels, secondLabels, count, mode, start);
    }
    int IsRunning() override { return inner.IsRunning(); }
};

} // namespace GTavTest
