/*
 * Runs the top menu until the player starts the next turn, loads a game or leaves for the title.
 * RunMainMenu calls ShowTopMenu repeatedly and dispatches the button id it returns. ShowTopMenu
 * loads the button table, disables the in-game buttons outside a game and cross-fades into the
 * free-time screen and menu music. It then polls one frame at a time, playing the maid's hint
 * whenever the hovered button changes, until a click or a stop. Both confirmation prompts are
 * asked only while the drama's confirm setting is on.
 */
#include "script/menu/TopMenu.h"

#include "core/ButtonClick.h"
#include "interfaces/IGTavStrategy.h"
#include "script/CGTavScr.h"
#include "script/registry/FrameScenes.h"
#include "script/scene/SceneHelpers.h"
#include "script/turn/TurnServices.h"

namespace GTav
{

namespace
{

constexpr const char16_t* kRoomBackdrop = u"tav/spr/bac/ha160000.spr";
constexpr const char16_t* kHallBackdrop = u"tav/spr/bac/ha100000.spr";

constexpr const char16_t* kGreeting = FrameScene<u"MaidFreeTimeGreeting">;
constexpr const char16_t* kNextTurnPrompt = FrameScene<u"MaidConfirmPrompt">;
constexpr const char16_t* kReturnPrompt = FrameScene<u"MaidConfirmReturnToTitle">;
constexpr const char16_t* kYes = u"はい";
constexpr const char16_t* kNo = u"いいえ";

constexpr int kSoundDecide = 0;
constexpr int kSoundCursor = 2;

// Pairs a button id with the scene played while the pointer rests on it; lookup takes the first
// matching row.
struct MenuHint
{
    int button;
    const char16_t* scene;
};

// clang-format off
// The maid's hint page for each button the menu acts on (button, scene).
constexpr MenuHint kMenuHints[] = {
    {kMenuReturnToTitle, FrameScene<u"MaidHintReturnToTitle">},
    {kMenuOptions,       FrameScene<u"MaidHintSettings">},
    {kMenuLoad,          FrameScene<u"MaidHintLoad">},
    {kMenuSave,          FrameScene<u"MaidHintSave">},
    {kMenuNextTurn,      FrameScene<u"MaidHintStartAffairs">},
    {kMenuStroll,        FrameScene<u"MaidHintChangeOfPace">},
    {kMenuCollection,    FrameScene<u"MaidHintCollection">},
    {kMenuShop,          FrameScene<u"MaidHintMenu13">},
};
// clang-format on

// The buttons of the game's own affairs, disabled outside a game.
constexpr int kInGameButtons[] = { kMenuStroll, kMenuCollection, kMenuShop };

} // namespace

// Options, a failed load, save, stroll, collection and shop all fall through to the next pass, so
// the menu is rebuilt from scratch after each of them.
int RunMainMenu(CGTavScr& s, IGTavStrategy* strategy, const TurnServices& services)
{
    while (CanContinue(s))
    {
        switch (ShowTopMenu(s, services))
        {
        case kMenuOptions:
            s.Drama->ShowOptions();
            break;
        case kMenuLoad:
            // A loaded game goes on in the game loop from its own state.
            if (s.Data->OpenLoadScreen())
                return 0;
            break;
        case kMenuSave:
            s.Data->OpenSaveScreen();
            break;
        case kMenuNextTurn:
            // With confirmations off this returns 1 at once, so the turn starts without a prompt.
            if (ConfirmNextTurn(s, services))
                return 1;
            break;
        case kMenuStroll:
            services.ShowCastleStroll(s, strategy);
            break;
        case kMenuCollection:
            s.Fun->CollectionMenu(&s);
            // The goods rules run each time the collection screen returns.
            services.RunRules(s, RuleKind::Goods);
            break;
        case kMenuShop:
            s.Fun->BuyMenu(&s);
            break;
        default:
            // The return button, a table that would not load, a stopped
            // host or an unknown id: the game loop shows the menu again
            // when the player declines.
            ConfirmReturnToTitle(s, services);
            return 0;
        }
    }
    return 0;
}

int ShowTopMenu(CGTavScr& s, const TurnServices& services)
{
    IGTavDrama* drama = s.Drama;
    IGSystem* host = s.GetHost();
    // Without a host there is no timer, and the reset after the fade is skipped.
    IGSystem::ITimer* timer = host ? host->GetTimer() : nullptr;

    drama->ClearScreen();
    // Nothing but a cleared screen has been shown at this point, and the caller treats -1 as a
    // return to the title.
    if (!drama->LoadButtons(kTopMenuButtons))
        return -1;
    if (!s.Data->IsInGame())
        for (int id : kInGameButtons)
            drama->EnableButton(id, 0);

    // The current frame is captured as the fade's source before the free-time screen is built over
    // it.
    drama->CaptureFadeFrom();
    ShowFreeTimeScreen(s, services);
    // With effects on, one update and draw put the new screen on the frame before it is captured
    // as the fade's target.
    if (drama->IsEffectOn())
    {
        drama->Update();
        drama->Draw();
    }
    drama->CaptureFadeTo();
    FadeToMenuMusic(s);
    drama->RunCrossFade();
    if (timer)
        timer->Reset();

    // Starting at -1 means a pointer resting on no button matches it, so the greeting is not
    // replayed on the first frame.
    int hovered = -1;
    CButtonClick click;
    int chosen = -1;
    for (;;)
    {
        drama->StepFrame();
        // A stop leaves chosen at -1 and still unloads the buttons below.
        if (!CanContinue(s))
            break;
        const std::uint32_t pressed = drama->GetMousePressed();
        const std::uint32_t released = drama->GetMouseReleased();
        const std::uint32_t held = drama->GetMouseState();
        const int current = drama->GetCurrentButton();
        // Hints play only when the hovered id changes, so a scene is never restarted every frame;
        // a disabled button or empty space brings back the greeting.
        if (current != hovered)
        {
            if (current != -1 && drama->IsButtonEnabled(current))
            {
                drama->PlayCommonSound(kSoundCursor);
                ShowMenuHint(s, current, services);
            }
            else
                services.PlayScene(s, kGreeting);
            hovered = current;
        }
        // The click tracker is fed every frame; it answers -1 until it reports a click on a
        // button.
        const int clicked = click.Clicked({ current, pressed, released, held });
        if (clicked != -1)
        {
            drama->PlayCommonSound(kSoundDecide);
            chosen = clicked;
            break;
        }
    }
    drama->UnloadButtons();
    return chosen;
}

void ShowFreeTimeScreen(CGTavScr& s, const TurnServices& services)
{
    IGTavDrama* drama = s.Drama;
    drama->SetSound(nullptr);
    // In a game the room backdrop gets the princess's face layer; outside one the hall backdrop
    // has no face.
    if (s.Data->IsInGame())
    {
        drama->SetSprite(kLayerBackdrop, kRoomBackdrop);
        drama->SetSprite(kLayerTextWindow, kTextWindowPath);
        drama->SetSprite(kLayerFace, KitRaw::kPrincessFace);
    }
    else
    {
        drama->SetSprite(kLayerBackdrop, kHallBackdrop);
        drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    }
    services.PlayScene(s, kGreeting);
}

void ShowMenuHint(CGTavScr& s, int button, const TurnServices& services)
{
    for (const MenuHint& hint : kMenuHints)
        if (hint.button == button)
        {
            services.PlayScene(s, hint.scene);
            return;
        }
    services.PlayScene(s, kGreeting);
}

int ConfirmNextTurn(CGTavScr& s, const TurnServices& services)
{
    if (!s.Drama->IsConfirmOn())
        return 1;
    services.PlayScene(s, kNextTurnPrompt);
    // Choose2 answers 0 for the first choice, which is yes.
    return Choose2(s, kYes, kNo) == 0 ? 1 : 0;
}

void ConfirmReturnToTitle(CGTavScr& s, const TurnServices& services)
{
    // An ended game or confirmations turned off skip the prompt and end the game at once; only
    // answer 1 keeps it.
    if (!s.Data->IsEnded() && s.Drama->IsConfirmOn())
    {
        services.PlayScene(s, kReturnPrompt);
        if (Choose2(s, kYes, kNo) == 1)
            return;
    }
    s.Data->GameEnd();
}

void FadeToMenuMusic(CGTavScr& s)
{
    s.Drama->FadeMusic(kMenuMusic);
}

} // namespace GTav
