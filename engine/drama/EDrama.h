// CEDrama, the presentation engine behind IEDrama: layers, text fields,
// choices, transitions, music, sounds, voices, movies, waits, the engine's
// button set, flags and variables. Built from section "Drama" of the host's
// configuration; writes its option switches back when destroyed.
//
// Its parts are classes of their own: CELayers, CETextFields,
// CEChoiceList, CEAudio, CEVariables, CGDrama::CLog and CGButton.
#pragma once

#include "engine/button/GButton.h"
#include "engine/drama/EAudio.h"
#include "engine/drama/EChoiceList.h"
#include "engine/drama/ELayers.h"
#include "engine/drama/ETextFields.h"
#include "engine/drama/EVariables.h"
#include "engine/drama/GDramaLog.h"
#include "interfaces/IEDrama.h"
#include "interfaces/RefCounted.h"

#include <memory>
#include <string>

class CEDrama : public RefCounted<IEDrama>
{
public:
    // Largest counts taken from the configuration; larger values are cut
    // to these and reported.
    static constexpr int kMaxLayers = 256;
    static constexpr int kMaxFields = 256;
    static constexpr int kMaxChoices = 64;
    static constexpr int kMaxVariables = 65536;

    // A plain engine: Initialize, or null (released) when that fails.
    static CEDrama* Create(IGSystem* host);

    explicit CEDrama(IGSystem* host);
    CEDrama(const CEDrama&) = delete;
    CEDrama& operator=(const CEDrama&) = delete;

    // Reads section "Drama" and creates every host object; 1 on success.
    int Initialize();
    // IEDrama
    int IsRunning() override;
    int ReportError(const char16_t* text) override;
    void Idle() override;
    void ClearVariables() override;
    int InitVariables(const char16_t* signature, const char16_t* const* flagNames, int flagNameCount,
        const char16_t* const* variableNames, int variableNameCount) override;
    int GetFlag(int index) override;
    void SetFlag(int index, int value) override;
    int GetVariable(int index) override;
    void SetVariable(int index, int value) override;
    int FlagSave(IGSystem::IWriter* writer) override;
    int FlagLoad(IGSystem::IReader* reader) override;
    int VariableSave(IGSystem::IWriter* writer) override;
    int VariableLoad(IGSystem::IReader* reader) override;
    int MarkSeen(int flag) override;
    int LoadTextStyle(int field, const char16_t* path) override;
    void SetTextColor(int field, std::uint32_t argb) override;
    void SetText(int field, const char16_t* text) override;
    void SetTextLines(int field, const char16_t* const* lines, int count) override;
    int SelectChoice(const char16_t* const* texts, int count) override;
    void SetSprite(int layer, const char16_t* path) override;
    void ClearScreen() override;
    void SetTransition(int frames, const char16_t* mask, float softness) override;
    void SetMusic(int fadeFrames, const char16_t* path) override;
    void SetSound(const char16_t* path) override;
    void SetVoice(const char16_t* path) override;
    void PlayMovie(const char16_t* path) override;
    int WaitFrames(int frames) override;
    int WaitClick(int autoFrames) override;
    int IsEffectOn() override;
    int IsMovieDone() override;
    int IsSkip() override;
    void SetSkip(int on) override;
    int GetOption(int bit) override;
    void SetOption(int bit, int on) override;
    int Update() override;
    void Draw() override;
    void CaptureFadeFrom() override;
    void CaptureFadeTo() override;
    void FadeMusic(const char16_t* path) override;
    void RunCrossFade() override;
    void PlayCommonSound(int index) override;
    int LoadButtons(const char16_t* path) override;
    std::uint32_t GetButtonFlags(int id) override;
    void SetButtonFlags(int id, std::uint32_t bits) override;
    int IsButtonChecked(int id) override;
    int IsButtonEnabled(int id) override;
    int IsButtonVisible(int id) override;
    void CheckButton(int id, int on) override;
    void EnableButton(int id, int on) override;
    void ShowButton(int id, int on) override;
    int LoadButtonImage(int id, int state, const char16_t* path) override;
    int GetButtonFrame(int id) override;
    void SetButtonFrame(int id, int frame) override;
    void SelectButton(int id) override;
    int GetCurrentButton() override;
    std::uint32_t GetMousePressed() override;
    std::uint32_t GetMouseReleased() override;
    std::uint32_t GetMouseExtra() override;
    std::uint32_t GetMouseState() override;
    int StepFrame() override;
    void UnloadButtons() override;
    int ShowOptions() override;
    void SetHook(IHook* hook) override;
    IHook* TakeHook() override;
    IGSystem* GetHost() override;

    // Read access for the screens built on the engine and for tests.
    int GetLayerCount() const { return _layers.Count(); }
    int GetFieldCount() const { return _fields.Count(); }
    int GetChoiceCount() const { return _choices.Count(); }
    int GetVariableCount() const { return _variables.Count(); }
    int GetTextLayer() const { return _imgTxt; }
    int GetCrossFadeLength() const { return _trsDur; }
    bool IsWindowVisible() const { return _windowVisible; }
    bool IsIndicatorShown() const { return _indicatorShown; }
    bool IsButtonMode() const { return _buttonMode; }
    const std::u16string& GetLayerPath(int layer) const { return _layers.GetPath(layer); }
    CGButton& GetButtons() { return _buttons; }
    CETextFields& GetFields() { return _fields; }
    CEChoiceList& GetChoices() { return _choices; }
    CEAudio& GetAudio() { return _audio; }
    CEVariables& GetVariables() { return _variables; }
    CGDrama::CLog* GetLog() { return _log.get(); }
    IGSystem::IStage* GetLayerStage() { return _stage1; }
    IGSystem::IStage* GetMusicStage() { return _stage2; }

protected:
    ~CEDrama() override;

    // The wait with a count: 0 applies only, above 0 that many frames, -1
    // until a click.
    int Wait(int frames);
    // One frame inside waits and choices: draw and present when due, wait
    // for the tick (unpaced while skipping), animate.
    int FrameStep();
    void Animate();
    // Makes the pending transition with its layers and text fields visible.
    void ApplyTransition();
    // Applies everything pending: transition, music, sound and (with voice) the voice.
    void ApplyPending(bool voice);
    bool IsSkipping() const { return _holdSkip || _skip; }
    // "CfgAus" is on and the current text was not seen before.
    bool StopsAtUnseenText() const { return (_options & kOptionSkipStopsUnseen) && _variables.GetSeen() == 0; }
    // At a choice over an empty window: shows the page of the click wait
    // just before it when the fields still hold that page, or when skip mode
    // passed it. True when the page was only borrowed for the choice.
    bool ShowLeadingPage();
    // Shows the options screen from a wait or a choice, with its cross-fade
    // back; false when the screen did not open.
    bool OpenOptionsFromWait();
    // Clears the presses, releases and wheel of a frame a screen opened
    // inside a wait or choice has already used.
    static void ForgetFrameInput(std::uint32_t& mousePressed, std::uint32_t& mouseReleased, int& wheel,
        std::uint32_t& keyPressed, std::uint32_t& keyReleased);

    // False, with one warning, for an index outside 0..count-1.
    bool CheckIndex(int index, int count, const char16_t* method, const char16_t* what);

    IGSystem* _host;

    IGSystem::IStage* _stage1 = nullptr; // layer transitions
    IGSystem::IStage* _stage2 = nullptr; // music fades and the cross-fade clock
    IGSystem::ISurface* _fadeFrom = nullptr;
    IGSystem::ISurface* _fadeTo = nullptr;
    IHook* _hook = nullptr;
    IGSystem::ISprite* _indicator = nullptr; // "HakSpr"
    IGSystem::ISprite* _cursor = nullptr; // "SelSpr"

    CELayers _layers;
    CETextFields _fields;
    CETextFields::Page _leadingPage; // what the last click wait showed, until another wait
    CEChoiceList _choices;
    CEAudio _audio;
    CEVariables _variables;
    CGButton _buttons;
    std::unique_ptr<CGDrama::CLog> _log;

    struct Transition
    {
        bool set = false;
        std::u16string mask;
        int frames = 0;
        float softness = 0.0f;
    };
    Transition _transition;

    int _options = kOptionEffects | kOptionSkipStopsUnseen;
    bool _useHid = false;
    bool _useLog = false;
    bool _useOpt = false;
    bool _useWhe = false;
    int _trsDur = 0;
    int _imgTxt = -1;

    bool _skip = false;
    bool _holdSkip = false;
    bool _buttonMode = false;
    bool _indicatorShown = false;
    bool _windowVisible = true;
};
