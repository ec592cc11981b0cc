// The title phase: the global save is read once, the title screen offers a
// new game, a load, the collection mode, the options and the opening movie
// until the player leaves; a new game or a load runs the game loop of top
// menu and strategy turns.
#include "core/ButtonClick.h"
#include "engine/main/CGTav.h"
#include "engine/main/CGTavParts.h"
#include "interfaces/IEDrama.h"
#include "interfaces/IGTavData.h"
#include "interfaces/IGTavDrama.h"
#include "interfaces/IGTavFun.h"
#include "interfaces/IGTavScript.h"
#include "interfaces/IGTavStrategy.h"

namespace GTav
{

namespace
{

constexpr std::uint32_t kOpaqueBlack = 0xFF000000;

} // namespace

int CGTav::Run()
{
    if (!Initialize())
        return 1;
    TitlePhase();
    return 0;
}

void CGTav::FillBlack()
{
    if (IGSystem::IScreen* screen = _host->GetScreen())
        screen->Draw(nullptr, nullptr, nullptr, 0, kOpaqueBlack);
}

void CGTav::TitlePhase()
{
    _data->GlobalLoad();
    FillBlack();

    for (bool leave = false; !leave;)
    {
        switch (TitleScreen())
        {
        case kTitleNewGame:
            if (_data->GameBegin(_script))
            {
                GameLoop();
                KeepUnlocks();
            }
            break;
        case kTitleLoad:
            if (_data->OpenLoadScreen())
            {
                GameLoop();
                KeepUnlocks();
            }
            break;
        case kTitleCollection:
            EnterCollection();
            KeepUnlocks();
            break;
        case kTitleOptions:
            _drama->ShowOptions();
            break;
        case kTitleMovie:
            _drama->PlayMovie(ConfigString(u"Tav", u"CreMmf"));
            break;
        default:
            leave = true;
            break;
        }
    }

    _data->GlobalSave();

    if (_host->IsRunning() && _drama->IsEffectOn())
    {
        _drama->CaptureFadeFrom();
        FillBlack();
        _drama->CaptureFadeTo();
        _drama->FadeMusic(nullptr);
        _drama->RunCrossFade();
    }
}

// A game or the collection mode that ends may have earned gallery unlocks,
// goods, furniture and dresses. Written only when the player leaves the
// title, they would be lost to a crash, a killed process or a logout in
// between; so they are written as soon as the title comes back. A write that
// fails has been reported and is tried again at the next of these moments,
// and the game goes on. When the host has stopped, the closing write below
// follows at once, so there is nothing to write here.
void CGTav::KeepUnlocks()
{
    if (_host->IsRunning())
        _data->GlobalSave();
}

int CGTav::TitleScreen()
{
    // Copies: the configuration's texts may change while the screen runs.
    const char16_t* sprite = ConfigString(u"Tav", u"TitSpr");
    const char16_t* buttons = ConfigString(u"Tav", u"TitBtn");
    const std::u16string spritePath = sprite ? sprite : u"";
    const std::u16string buttonPath = buttons ? buttons : u"";
    _data->SetState(kStateTitle);

    _drama->ClearScreen();
    _drama->SetSprite(0, sprite ? spritePath.c_str() : nullptr);
    _drama->SetTransition(0, nullptr, 0.0f);
    if (!_drama->LoadButtons(buttons ? buttonPath.c_str() : nullptr))
        return -1;

    if (_host->IsRunning() && _drama->IsEffectOn())
    {
        _drama->CaptureFadeFrom();
        _drama->Update();
        _drama->Draw();
        _drama->CaptureFadeTo();
    }
    if (!_titleMusic.empty())
        _drama->FadeMusic(_titleMusic.c_str());
    _drama->RunCrossFade();
    if (IGSystem::ITimer* timer = _host->GetTimer())
        timer->Reset();

    int chosen = -1;
    CButtonClick click;
    int lastCurrent = -1;
    while (chosen < 0 && _host->IsRunning())
    {
        if (!_drama->StepFrame())
            break;
        const int current = _drama->GetCurrentButton();
        if (current != lastCurrent && current != -1)
            _drama->PlayCommonSound(IEDrama::kSoundCursor);
        lastCurrent = current;
        const int clicked = click.Clicked(
            { current, _drama->GetMousePressed(), _drama->GetMouseReleased(), _drama->GetMouseState() });
        if (clicked >= kTitleLeave && clicked <= kTitleMovie)
        {
            _drama->PlayCommonSound(IEDrama::kSoundDecide);
            chosen = clicked;
        }
    }

    _drama->UnloadButtons();
    return chosen;
}

void CGTav::EnterCollection()
{
    _data->SetState(kStateFun);
    if (IEDrama* engine = _parts->Engine(_drama))
        engine->SetSkip(0);
    _fun->MemoryMenu(_script);
    _drama->SetMusic(0, _titleMusic.empty() ? nullptr : _titleMusic.c_str());
    _drama->Update();
    _data->SetState(kStateNone);
}

int CGTav::GameLoop()
{
    while (!_data->IsEnded())
    {
        if (_script->MainMenu(_strategy))
        {
            if (!_strategy->RunPhase())
                break;
        }
        else if (_data->IsEnded())
            return 0;
    }
    if (!_data->IsEnded())
        _data->GameEnd();
    return 1;
}

} // namespace GTav
