// The drama facade: the one interface through which the engine, the shop
// and the scenario present anything (layers, text, choices, music, sounds,
// voices, movies, transitions, waits, buttons, catalog screens, the options
// screen and the confirmation dialog) and keep the scenario's flags and
// variables. Setters only record; the next wait, choice or frame step makes
// the recorded changes visible. Operation order is fixed.
#pragma once

#include "interfaces/GCore.h"
#include "interfaces/GSystem.h"

#include <cstdint>

namespace GTav
{

struct IGTavDrama : GCore::IGBase
{
    // The value every flag and variable holds before it is first written.
    static constexpr std::int32_t kUnsetValue = static_cast<std::int32_t>(0xCCCCCCCCu);

    virtual IGSystem* GetHost() = 0;
    virtual int GameBegin() = 0; // answers 1
    virtual void GameEnd() = 0;
    virtual int GameSave(IGSystem::IWriter* writer) = 0; // the scenario variables of a slot save
    virtual int GameLoad(IGSystem::IReader* reader) = 0;
    virtual int GlobalSave(IGSystem::IWriter* writer) = 0; // the flags of the global save
    virtual int GlobalLoad(IGSystem::IReader* reader) = 0;
    // Logs a script position such as "scr/9200.txt(179)" as a warning; the
    // scene goes on.
    virtual int ReportScriptError(const char16_t* text) = 0;
    virtual void Idle() = 0;
    virtual void ReleaseVariables() = 0;
    // Keeps the build stamp and the two name tables that saves are matched
    // through (a null name is an unnamed index). The tables are not copied:
    // they must live as long as the facade. Answers 1.
    virtual int InitVariables(const char16_t* signature, const char16_t* const* flagNames, int flagCount,
        const char16_t* const* variableNames, int variableCount)
        = 0;
    // Flags live across games (global save), variables per game (slot
    // saves); both hold kUnsetValue until written.
    virtual int GetFlag(int index) = 0;
    virtual void SetFlag(int index, int value) = 0;
    virtual int GetVariable(int index) = 0;
    virtual void SetVariable(int index, int value) = 0;
    virtual int MarkSeen(int flag) = 0;

    // Text fields: 0 the name plate, 1 the message (scenes); others by screen.
    virtual int LoadTextStyle(int field, const char16_t* path) = 0;
    virtual void SetTextColor(int field, std::uint32_t argb) = 0;
    virtual void SetText(int field, const char16_t* text) = 0; // null: no line
    virtual void SetTextLines(int field, const char16_t* const* lines, int count) = 0;
    // Shows the options and answers the index chosen, -1 when the game or the
    // host stopped; 0 at once, showing nothing, for fewer than two options.
    virtual int SelectChoice(const char16_t* const* options, int count) = 0;

    virtual void SetSprite(int layer, const char16_t* path) = 0; // null clears the layer
    virtual void ClearScreen() = 0;
    virtual void SetTransition(int frames, const char16_t* mask, float softness) = 0;
    virtual void SetMusic(int fadeFrames, const char16_t* path) = 0; // null stops
    virtual void SetSound(const char16_t* path) = 0; // null stops
    virtual void SetVoice(const char16_t* path) = 0; // null: no voice
    virtual void PlayMovie(const char16_t* path) = 0;
    // Waits answer 0 when the wait ended because the game or host stopped.
    virtual int WaitFrames(int frames) = 0;
    virtual int WaitClick(int autoFrames) = 0;
    virtual int IsEffectOn() = 0;
    virtual int ShowOptions() = 0;
    virtual int Update() = 0; // applies the recorded changes without waiting
    virtual void Draw() = 0;
    virtual void CaptureFadeFrom() = 0;
    virtual void CaptureFadeTo() = 0;
    virtual void FadeMusic(const char16_t* path) = 0;
    virtual void RunCrossFade() = 0;
    // With a nonzero question flag a yes/no question, else a message with one
    // button; 1 for yes or the button, 0 for no. 1 at once while confirmations
    // are switched off.
    virtual int Confirm(const char16_t* text, int question) = 0;
    virtual int IsConfirmOn() = 0;
    virtual void PlayCommonSound(int index) = 0; // 0 decide, 1 cancel, 2 cursor, 3 page

    // The button set of a modal screen.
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
    virtual void SelectButton(int id) = 0; // -1: none
    virtual int GetCurrentButton() = 0;
    virtual std::uint32_t GetMousePressed() = 0;
    virtual std::uint32_t GetMouseReleased() = 0;
    virtual std::uint32_t GetMouseExtra() = 0;
    virtual std::uint32_t GetMouseState() = 0;
    virtual int StepFrame() = 0; // one frame of a modal screen loop
    virtual void UnloadButtons() = 0;

    // The catalog screen: answers the chosen entry index or -1. Mode 1 view
    // only, 2 no way back, any other value both allowed; start picks the
    // page shown first (start / 10).
    virtual int SelectCatalog(const int* marks, const char16_t* const* labels, const char16_t* const* secondLabels,
        const char16_t* const* images, const char16_t* const* hints, int count, const char16_t* textStyle,
        const char16_t* hintStyle, int mode, int start)
        = 0;
    virtual int SelectCatalogFile(const char16_t* table, const int* marks, const char16_t* const* labels,
        const char16_t* const* secondLabels, int count, int mode, int start)
        = 0;

    // 1 while the data object is attached and the game has not ended.
    virtual int IsRunning() = 0;

protected:
    ~IGTavDrama() override = default;
};

} // namespace GTav
