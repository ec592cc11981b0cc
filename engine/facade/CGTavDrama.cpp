// Construction, destruction and the forwarding operations of the drama
// facade. The options screen and the confirmation dialog are in
// OptionsScreen.cpp and ConfirmDialog.cpp, the catalog in engine/catalog.
#include "engine/facade/CGTavDrama.h"

#include "core/Services.h"
#include "interfaces/IGTavData.h"

#include <new>

namespace GTav
{

// The engine.

CGTavDrama::CDrama* CGTavDrama::CDrama::Create(IGSystem* host)
{
    // Allocated without throwing; a failed allocation answers null.
    CDrama* drama = new (std::nothrow) CDrama(host);
    if (!drama)
        return nullptr;
    // An engine whose Initialize fails is released here, so a caller never receives an engine that
    // failed to initialize.
    if (!drama->Initialize())
    {
        drama->Release();
        return nullptr;
    }
    return drama;
}

CGTavDrama::CDrama::~CDrama() = default;

int CGTavDrama::CDrama::IsRunning()
{
    // Answers 0 before SetOwner and after the facade detaches itself in its destructor.
    return _owner ? _owner->IsRunning() : 0;
}

int CGTavDrama::CDrama::ShowOptions()
{
    // Likewise answers 0 when there is no owner.
    return _owner ? _owner->ShowOptions() : 0;
}

// The facade.

CGTavDrama* CGTavDrama::Create(IGSystem* host)
{
    // The engine is made first. If the facade cannot be allocated, the engine is released, and
    // Create answers null without keeping anything it made.
    CDrama* drama = CDrama::Create(host);
    if (!drama)
        return nullptr;
    CGTavDrama* facade = new (std::nothrow) CGTavDrama(host, drama);
    if (!facade)
    {
        drama->Release();
        return nullptr;
    }
    // Links the engine back to the facade, so the engine's IsRunning and ShowOptions reach it.
    drama->SetOwner(facade);
    IGSystem::IConfig* config = host->GetConfig();
    // CfgRem is read as hex. Any nonzero value becomes 1, and a missing configuration gives 0.
    facade->_confirm = config && config->GetHex(u"Tav", u"CfgRem", 0) != 0 ? 1 : 0;
    return facade;
}

CGTavDrama::CGTavDrama(IGSystem* host, CDrama* drama)
    : _host(host)
    , _drama(drama)
{
}

// The switch is written back while the engine still exists, before it is released.
CGTavDrama::~CGTavDrama()
{
    // The switch first: the engine's destructor flushes the configuration.
    if (IGSystem::IConfig* config = _host ? _host->GetConfig() : nullptr)
        config->SetInt(u"Tav", u"CfgRem", _confirm);
    if (_drama)
    {
        // Whoever else still holds the engine finds no owner behind it.
        _drama->SetOwner(nullptr);
        _drama->Release();
    }
}

IGSystem* CGTavDrama::GetHost()
{
    return _host;
}

// Nothing is prepared at game start; this always answers 1.
int CGTavDrama::GameBegin()
{
    return 1;
}

void CGTavDrama::GameEnd() { }

int CGTavDrama::GameSave(IGSystem::IWriter* writer)
{
    // Per-game saves carry the variable table, while GlobalSave below carries the flags.
    return _drama->VariableSave(writer);
}

int CGTavDrama::GameLoad(IGSystem::IReader* reader)
{
    return _drama->VariableLoad(reader);
}

int CGTavDrama::GlobalSave(IGSystem::IWriter* writer)
{
    return _drama->FlagSave(writer);
}

int CGTavDrama::GlobalLoad(IGSystem::IReader* reader)
{
    return _drama->FlagLoad(reader);
}

int CGTavDrama::ReportScriptError(const char16_t* text)
{
    // Answers 0 when there is no debug service and 1 once a warning is logged. A null text logs a
    // generic script error instead.
    GCore::IGDebug* debug = GCore::Debug();
    if (!debug)
        return 0;
    // The text is a script position, logged as it is (never as a format).
    if (text)
        debug->Warning(nullptr, u"%s", text);
    else
        debug->Warning(nullptr, u"%s: %s", u"Error", u"Script");
    return 1;
}

void CGTavDrama::Idle() { }

// Nothing is released here; any variable storage sits behind the engine's InitVariables.
void CGTavDrama::ReleaseVariables() { }

int CGTavDrama::InitVariables(const char16_t* signature, const char16_t* const* flagNames, int flagCount,
    const char16_t* const* variableNames, int variableCount)
{
    return _drama->InitVariables(signature, flagNames, flagCount, variableNames, variableCount);
}

int CGTavDrama::GetFlag(int index)
{
    return _drama->GetFlag(index);
}

void CGTavDrama::SetFlag(int index, int value)
{
    _drama->SetFlag(index, value);
}

int CGTavDrama::GetVariable(int index)
{
    return _drama->GetVariable(index);
}

void CGTavDrama::SetVariable(int index, int value)
{
    _drama->SetVariable(index, value);
}

int CGTavDrama::MarkSeen(int flag)
{
    return _drama->MarkSeen(flag);
}

int CGTavDrama::LoadTextStyle(int field, const char16_t* path)
{
    return _drama->LoadTextStyle(field, path);
}

void CGTavDrama::SetTextColor(int field, std::uint32_t argb)
{
    _drama->SetTextColor(field, argb);
}

void CGTavDrama::SetText(int field, const char16_t* text)
{
    _drama->SetText(field, text);
}

void CGTavDrama::SetTextLines(int field, const char16_t* const* lines, int count)
{
    _drama->SetTextLines(field, lines, count);
}

int CGTavDrama::SelectChoice(const char16_t* const* options, int count)
{
    return _drama->SelectChoice(options, count);
}

void CGTavDrama::SetSprite(int layer, const char16_t* path)
{
    _drama->SetSprite(layer, path);
}

void CGTavDrama::ClearScreen()
{
    _drama->ClearScreen();
}

void CGTavDrama::SetTransition(int frames, const char16_t* mask, float softness)
{
    _drama->SetTransition(frames, mask, softness);
}

void CGTavDrama::SetMusic(int fadeFrames, const char16_t* path)
{
    _drama->SetMusic(fadeFrames, path);
}

void CGTavDrama::SetSound(const char16_t* path)
{
    _drama->SetSound(path);
}

void CGTavDrama::SetVoice(const char16_t* path)
{
    _drama->SetVoice(path);
}

void CGTavDrama::PlayMovie(const char16_t* path)
{
    _drama->PlayMovie(path);
}

int CGTavDrama::WaitFrames(int frames)
{
    return _drama->WaitFrames(frames);
}

int CGTavDrama::WaitClick(int autoFrames)
{
    return _drama->WaitClick(autoFrames);
}

int CGTavDrama::IsEffectOn()
{
    return _drama->IsEffectOn();
}

int CGTavDrama::Update()
{
    return _drama->Update();
}

void CGTavDrama::Draw()
{
    _drama->Draw();
}

void CGTavDrama::CaptureFadeFrom()
{
    _drama->CaptureFadeFrom();
}

void CGTavDrama::CaptureFadeTo()
{
    _drama->CaptureFadeTo();
}

void CGTavDrama::FadeMusic(const char16_t* path)
{
    _drama->FadeMusic(path);
}

void CGTavDrama::RunCrossFade()
{
    _drama->RunCrossFade();
}

int CGTavDrama::IsConfirmOn()
{
    // Answers the switch as it was read at creation or last stored; the configuration is not read
    // again.
    return _confirm;
}

void CGTavDrama::PlayCommonSound(int index)
{
    _drama->PlayCommonSound(index);
}

int CGTavDrama::LoadButtons(const char16_t* path)
{
    return _drama->LoadButtons(path);
}

std::uint32_t CGTavDrama::GetButtonFlags(int id)
{
    return _drama->GetButtonFlags(id);
}

void CGTavDrama::SetButtonFlags(int id, std::uint32_t bits)
{
    _drama->SetButtonFlags(id, bits);
}

int CGTavDrama::IsButtonChecked(int id)
{
    return _drama->IsButtonChecked(id);
}

int CGTavDrama::IsButtonEnabled(int id)
{
    return _drama->IsButtonEnabled(id);
}

int CGTavDrama::IsButtonVisible(int id)
{
    return _drama->IsButtonVisible(id);
}

void CGTavDrama::CheckButton(int id, int on)
{
    _drama->CheckButton(id, on);
}

void CGTavDrama::EnableButton(int id, int on)
{
    _drama->EnableButton(id, on);
}

void CGTavDrama::ShowButton(int id, int on)
{
    _drama->ShowButton(id, on);
}

int CGTavDrama::LoadButtonImage(int id, int state, const char16_t* path)
{
    return _drama->LoadButtonImage(id, state, path);
}

int CGTavDrama::GetButtonFrame(int id)
{
    return _drama->GetButtonFrame(id);
}

void CGTavDrama::SetButtonFrame(int id, int frame)
{
    _drama->SetButtonFrame(id, frame);
}

void CGTavDrama::SelectButton(int id)
{
    _drama->SelectButton(id);
}

int CGTavDrama::GetCurrentButton()
{
    return _drama->GetCurrentButton();
}

std::uint32_t CGTavDrama::GetMousePressed()
{
    return _drama->GetMousePressed();
}

std::uint32_t CGTavDrama::GetMouseReleased()
{
    return _drama->GetMouseReleased();
}

std::uint32_t CGTavDrama::GetMouseExtra()
{
    return _drama->GetMouseExtra();
}

std::uint32_t CGTavDrama::GetMouseState()
{
    return _drama->GetMouseState();
}

int CGTavDrama::StepFrame()
{
    return _drama->StepFrame();
}

void CGTavDrama::UnloadButtons()
{
    _drama->UnloadButtons();
}

int CGTavDrama::IsRunning()
{
    // Running means a data object is set and has not ended. Before any data object is set this
    // answers 0, and the engine's IsRunning passes that value on.
    return _data && !_data->IsEnded() ? 1 : 0;
}

} // namespace GTav
