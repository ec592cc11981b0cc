// The confirmation dialog: a yes/no question or a message with one button
// over a still copy of the current picture. Keys of section "Tav": "RemBtn"
// (button 0 yes, 1 no, 2 the message's button), "RemSpr" (the dialog's
// picture), "RemTsf" (the text style), "RemAsk" and "RemMsg" (the default
// question and message).
#include "core/Services.h"
#include "engine/button/GButton.h"
#include "engine/facade/CGTavDrama.h"

namespace GTav
{

namespace
{

constexpr int kYes = 0;
constexpr int kNo = 1;
constexpr int kMessageButton = 2;

const char16_t* TavText(IGSystem::IConfig* config, const char16_t* key)
{
    const char16_t* value = config ? config->GetString(u"Tav", key) : nullptr;
    return value && *value ? value : nullptr;
}

void HideButton(CGButton& buttons, int id)
{
    if (CGButton::CButton* button = buttons.Find(id))
        button->state &= ~(CGButton::kVisible | CGButton::kCurrent);
}

} // namespace

int CGTavDrama::Confirm(const char16_t* text, int question)
{
    if (!_confirm)
        return 1;
    IGSystem::IConfig* config = _host->GetConfig();
    CGButton buttons(_host);
    if (const char16_t* table = TavText(config, u"RemBtn"); table && !buttons.Load(table))
        return 1;

    IGSystem::IScreen* screen = _host->GetScreen();
    IGSystem::ITimer* timer = _host->GetTimer();
    IGSystem::IMouse* mouse = _host->GetMouse();
    IGSystem::IKeyboard* keyboard = _host->GetKeyboard();
    IGSystem::ISurface* still = screen ? screen->Capture() : nullptr;
    IGSystem::ISprite* sprite = _host->CreateSprite();
    if (sprite)
    {
        if (const char16_t* path = TavText(config, u"RemSpr"))
            sprite->Load(path);
    }
    IGSystem::IText* words = _host->CreateText();
    if (words)
    {
        if (const char16_t* style = TavText(config, u"RemTsf"))
            words->LoadStyle(style);
        words->Clear();
        const char16_t* shown = text ? text : TavText(config, question ? u"RemAsk" : u"RemMsg");
        if (shown)
            words->Append(shown);
    }
    // The main object's window procedure asks nothing while this is open:
    // its Esc and close questions would stack over this one.
    ++_questionsOpen;
    if (question)
        HideButton(buttons, kMessageButton);
    else
    {
        HideButton(buttons, kYes);
        HideButton(buttons, kNo);
    }

    // Closing the game while the question is open must not count as a yes:
    // whatever it would have confirmed (leaving, overwriting) is not done.
    int answer = 0;
    bool armedLeft = false;
    bool armedRight = false;
    // The keyboard answers too: the confirm key (Enter) as the yes or the
    // message's button, the cancel key (Esc) as a right click.
    bool armedConfirm = false;
    bool armedCancel = false;
    int current = buttons.GetCurrent();
    if (timer)
        timer->Reset();
    while (timer && _host->IsRunning())
    {
        if (timer->IsFrameDue() && screen)
        {
            if (still)
                screen->Draw(nullptr, still, nullptr, 0, 0xFFFFFFFFu);
            if (sprite)
                sprite->Draw();
            if (words)
                words->Draw();
            buttons.Draw();
            screen->Present();
        }
        if (!timer->Wait())
            break;
        buttons.HitTest();
        if (sprite)
            sprite->Advance(1);

        const std::uint32_t pressed = mouse ? mouse->GetPressed() : 0;
        const std::uint32_t released = mouse ? mouse->GetReleased() : 0;
        const std::uint32_t keyPressed = keyboard ? keyboard->GetPressed(0) : 0;
        const std::uint32_t keyReleased = keyboard ? keyboard->GetReleased(0) : 0;
        const int hit = buttons.GetCurrent();
        if (pressed & IGSystem::kMouseLeft)
            armedLeft = true;
        if (pressed & IGSystem::kMouseRight)
            armedRight = true;
        if (keyPressed & IGSystem::kKeyConfirm)
            armedConfirm = true;
        if (keyPressed & IGSystem::kKeyCancel)
            armedCancel = true;
        if ((keyReleased & IGSystem::kKeyConfirm) && armedConfirm)
        {
            _drama->PlayCommonSound(IEDrama::kSoundDecide);
            answer = 1;
            break;
        }
        if ((keyReleased & IGSystem::kKeyCancel) && armedCancel)
        {
            armedCancel = false;
            if (question)
            {
                _drama->PlayCommonSound(IEDrama::kSoundCancel);
                answer = 0;
                break;
            }
        }
        if ((released & IGSystem::kMouseLeft) && armedLeft)
        {
            armedLeft = false;
            if (hit != -1)
            {
                answer = hit == kNo ? 0 : 1;
                _drama->PlayCommonSound(hit == kNo ? IEDrama::kSoundCancel : IEDrama::kSoundDecide);
                break;
            }
        }
        if ((released & IGSystem::kMouseRight) && armedRight)
        {
            armedRight = false;
            if (question)
            {
                _drama->PlayCommonSound(IEDrama::kSoundCancel);
                answer = 0;
                break;
            }
        }
        if (hit != current && hit != -1)
            _drama->PlayCommonSound(IEDrama::kSoundCursor);
        current = hit;
    }

    --_questionsOpen;
    GCore::SafeRelease(still);
    GCore::SafeRelease(sprite);
    GCore::SafeRelease(words);
    buttons.Clear();
    return answer;
}

} // namespace GTav
