// The drama facade: the one object through which the engine, the shop and
// the scenario present anything. Nearly every operation forwards to the
// presentation engine it owns; the facade adds the confirmation switch
// ("CfgRem" of section "Tav"), the link to the data object, the script-error
// report and the screens that need the data object or the configuration:
// the options screen, the confirmation dialog and the catalog screen.
//
// The main object creates it first among the game objects, attaches the data
// object with SetData once that exists, and releases it last. Until the data
// object is attached, and once the game state is 0 or the host has stopped,
// IsRunning answers 0 and every wait and screen returns at once.
#pragma once

#include "engine/drama/EDrama.h"
#include "interfaces/IGTavDrama.h"
#include "interfaces/RefCounted.h"

namespace GTav
{

struct IGTavData;

class CGTavDrama final : public RefCounted<IGTavDrama>
{
public:
    // The presentation engine as the facade owns it: its running state and
    // its options screen are the facade's.
    class CDrama final : public CEDrama
    {
    public:
        // A new engine with no owner, built from section "Drama"; null when
        // that fails.
        static CDrama* Create(IGSystem* host);

        int IsRunning() override; // the owner's IsRunning; 0 without owner
        int ShowOptions() override; // the owner's options screen; 0 without owner
        void SetOwner(CGTavDrama* owner) { _owner = owner; }
        CGTavDrama* GetOwner() const { return _owner; }

    private:
        explicit CDrama(IGSystem* host)
            : CEDrama(host)
        {
        }
        ~CDrama() override;

        CGTavDrama* _owner = nullptr;
    };

    // The catalog screen of one call (engine/catalog).
    class CCatalog;

    // The facade with its engine and one reference; null when the engine
    // cannot be built. Reads the confirmation switch.
    static CGTavDrama* Create(IGSystem* host);

    // A plain back-link to the data object (null detaches it).
    void SetData(IGTavData* data) { _data = data; }
    IGTavData* GetData() const { return _data; }
    CDrama* GetEngine() const { return _drama; }
    // The confirmation switch; the options screen changes it.
    void SetConfirm(bool on) { _confirm = on ? 1 : 0; }
    // True while a confirmation dialog is open (whoever asked it).
    bool IsQuestionOpen() const { return _questionsOpen > 0; }
    // IGTavDrama
    IGSystem* GetHost() override;
    int GameBegin() override;
    void GameEnd() override;
    int GameSave(IGSystem::IWriter* writer) override;
    int GameLoad(IGSystem::IReader* reader) override;
    int GlobalSave(IGSystem::IWriter* writer) override;
    int GlobalLoad(IGSystem::IReader* reader) override;
    int ReportScriptError(const char16_t* text) override;
    void Idle() override;
    void ReleaseVariables() override;
    int InitVariables(const char16_t* signature, const char16_t* const* flagNames, int flagCount,
        const char16_t* const* variableNames, int variableCount) override;
    int GetFlag(int index) override;
    void SetFlag(int index, int value) override;
    int GetVariable(int index) override;
    void SetVariable(int index, int value) override;
    int MarkSeen(int flag) override;
    int LoadTextStyle(int field, const char16_t* path) override;
    void SetTextColor(int field, std::uint32_t argb) override;
    void SetText(int field, const char16_t* text) override;
    void SetTextLines(int field, const char16_t* const* lines, int count) override;
    int SelectChoice(const char16_t* const* options, int count) override;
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
    int ShowOptions() override;
    int Update() override;
    void Draw() override;
    void CaptureFadeFrom() override;
    void CaptureFadeTo() override;
    void FadeMusic(const char16_t* path) override;
    void RunCrossFade() override;
    int Confirm(const char16_t* text, int question) override;
    int IsConfirmOn() override;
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
    int SelectCatalog(const int* marks, const char16_t* const* labels, const char16_t* const* secondLabels,
        const char16_t* const* images, const char16_t* const* hints, int count, const char16_t* textStyle,
        const char16_t* hintStyle, int mode, int start) override;
    int SelectCatalogFile(const char16_t* table, const int* marks, const char16_t* const* labels,
        const char16_t* const* secondLabels, int count, int mode, int start) override;
    int IsRunning() override;

private:
    CGTavDrama(IGSystem* host, CDrama* drama);
    ~CGTavDrama() override; // writes the switch back, releases the engine

    IGSystem* _host;
    CDrama* _drama;
    IGTavData* _data = nullptr;
    int _confirm = 0;
    int _questionsOpen = 0; // confirmation dialogs open now
};

} // namespace GTav
