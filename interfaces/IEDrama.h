// The presentation engine: layers, text fields, choices, music, sounds,
// voices, movies, transitions, waits, the engine's button set, flags and
// scenario variables. The drama facade forwards to it; the catalog, options
// and title code reach it through the facade.
//
// Setters only record; the next wait, choice or frame step applies what was
// recorded, layers and text only together with a pending transition.
// Operation order is fixed.
#pragma once

#include "GCore.h"
#include "GSystem.h"

#include <cstdint>

struct IEDrama : GCore::IGBase
{
    // Option switches, addressed by bit in GetOption and SetOption.
    static constexpr int kOptionEffects = 1; // transitions and animations
    static constexpr int kOptionSkipStopsUnseen = 2; // skip stops at text not seen before
    static constexpr int kOptionAutoSkipSeen = 4; // skip starts by itself at seen text
    static constexpr int kOptionStopAfterWait = 8; // every wait stops the sound and the voice
    static constexpr int kOptionAutoMode = 16; // a click wait waits its given frames

    // The value of a flag or variable that nothing has set yet.
    static constexpr std::int32_t kUnsetValue = static_cast<std::int32_t>(0xCCCCCCCCu);

    // Button state bits.
    static constexpr std::uint32_t kButtonCurrent = 1;
    static constexpr std::uint32_t kButtonChecked = 2;
    static constexpr std::uint32_t kButtonEnabled = 4;
    static constexpr std::uint32_t kButtonVisible = 8;

    // The common interface sounds.
    static constexpr int kSoundDecide = 0;
    static constexpr int kSoundCancel = 1;
    static constexpr int kSoundCursor = 2;
    static constexpr int kSoundPage = 3;

    // An object drawn in place of an empty backdrop layer.
    struct IHook : GCore::IGBase
    {
        virtual void Draw() = 0;
    };

    // AddRef and Release come from IGBase: at 0 the engine deletes itself.
    virtual int IsRunning() = 0;
    virtual int ReportError(const char16_t* text) = 0;
    virtual void Idle() = 0;

    virtual void ClearVariables() = 0;
    virtual int InitVariables(const char16_t* signature, const char16_t* const* flagNames, int flagNameCount,
        const char16_t* const* variableNames, int variableNameCount)
        = 0;
    virtual int GetFlag(int index) = 0;
    virtual void SetFlag(int index, int value) = 0;
    virtual int GetVariable(int index) = 0;
    virtual void SetVariable(int index, int value) = 0;
    virtual int FlagSave(IGSystem::IWriter* writer) = 0;
    virtual int FlagLoad(IGSystem::IReader* reader) = 0;
    virtual int VariableSave(IGSystem::IWriter* writer) = 0;
    virtual int VariableLoad(IGSystem::IReader* reader) = 0;
    // Seen-before := the flag's value; a flag at 0 becomes 1. Answers the value found.
    virtual int MarkSeen(int flag) = 0;

    virtual int LoadTextStyle(int field, const char16_t* path) = 0;
    virtual void SetTextColor(int field, std::uint32_t argb) = 0;
    virtual void SetText(int field, const char16_t* text) = 0;
    virtual void SetTextLines(int field, const char16_t* const* lines, int count) = 0;
    // Answers the chosen index, -1 when no choice was made.
    virtual int SelectChoice(const char16_t* const* texts, int count) = 0;

    virtual void SetSprite(int layer, const char16_t* path) = 0;
    virtual void ClearScreen() = 0;
    virtual void SetTransition(int frames, const char16_t* mask, float softness) = 0;
    virtual void SetMusic(int fadeFrames, const char16_t* path) = 0;
    virtual void SetSound(const char16_t* path) = 0;
    virtual void SetVoice(const char16_t* path) = 0;
    virtual void PlayMovie(const char16_t* path) = 0;

    // The waits answer 0 when running stopped during the wait, else 1.
    virtual int WaitFrames(int frames) = 0;
    virtual int WaitClick(int autoFrames) = 0;
    virtual int IsEffectOn() = 0;
    virtual int IsMovieDone() = 0;
    virtual int IsSkip() = 0;
    virtual void SetSkip(int on) = 0;
    virtual int GetOption(int bit) = 0;
    virtual void SetOption(int bit, int on) = 0;
    virtual int Update() = 0; // applies what is pending, without waiting
    virtual void Draw() = 0;
    virtual void CaptureFadeFrom() = 0;
    virtual void CaptureFadeTo() = 0;
    virtual void FadeMusic(const char16_t* path) = 0;
    virtual void RunCrossFade() = 0;
    virtual void PlayCommonSound(int index) = 0;

    // The engine's own button set.
    virtual int LoadButtons(const char16_t* path) = 0;
    virtual std::uint32_t GetButtonFlags(int id) = 0;
    virtual void SetButtonFlags(int id, std::uint32_t bits) = 0;
    virtual int IsButtonChecked(int id) = 0;
    virtual int IsButtonEnabled(int id) = 0;
    virtual int IsButtonVisible(int id) = 0;
    virtual void CheckButton(int id, int on) = 0;
    virtual void EnableButton(int id, int on) = 0;
    virtual void ShowButton(int id, int on) = 0;
    virtual int LoadButtonImage(int id, int state, const char16_t* path) = 0;
    virtual int GetButtonFrame(int id) = 0;
    virtual void SetButtonFrame(int id, int frame) = 0;
    virtual void SelectButton(int id) = 0;
    virtual int GetCurrentButton() = 0;
    virtual std::uint32_t GetMousePressed() = 0;
    virtual std::uint32_t GetMouseReleased() = 0;
    virtual std::uint32_t GetMouseExtra() = 0;
    virtual std::uint32_t GetMouseState() = 0;
    // One frame of a modal screen loop; answers the timer's Wait (0 ends the loop).
    virtual int StepFrame() = 0;
    virtual void UnloadButtons() = 0;

    virtual int ShowOptions() = 0;
    virtual void SetHook(IHook* hook) = 0; // takes over the caller's reference
    virtual IHook* TakeHook() = 0; // the caller owns the answer
    virtual IGSystem* GetHost() = 0;

protected:
    ~IEDrama() override = default; // the deleting destructor, reached through Release
};
