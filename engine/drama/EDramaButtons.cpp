// The engine's own button set and the mouse readings the screens use.
#include "engine/drama/EDrama.h"

int CEDrama::LoadButtons(const char16_t* path)
{
    // Clearing comes first, so a null path or a failed load leaves no buttons and turns button
    // mode off.
    _buttons.Clear();
    int loaded = path ? _buttons.Load(path) : 0;
    _buttonMode = loaded != 0;
    // The text-field lines are emptied whether or not the load succeeded.
    _fields.EmptyLines();
    return loaded;
}

void CEDrama::UnloadButtons()
{
    if (IGSystem::ITimer* timer = _host ? _host->GetTimer() : nullptr)
        timer->Wait();
    _buttons.Clear();
    _buttonMode = false;
    _fields.EmptyLines();
}

std::uint32_t CEDrama::GetButtonFlags(int id)
{
    // An unknown id gives 0 flags, so the IsButton... queries report 0 for it.
    CGButton::CButton* button = _buttons.Find(id);
    return button ? button->state : 0;
}

void CEDrama::SetButtonFlags(int id, std::uint32_t bits)
{
    if (CGButton::CButton* button = _buttons.Find(id))
        button->state = bits;
}

int CEDrama::IsButtonChecked(int id)
{
    return (GetButtonFlags(id) & kButtonChecked) ? 1 : 0;
}

int CEDrama::IsButtonEnabled(int id)
{
    return (GetButtonFlags(id) & kButtonEnabled) ? 1 : 0;
}

int CEDrama::IsButtonVisible(int id)
{
    return (GetButtonFlags(id) & kButtonVisible) ? 1 : 0;
}

void CEDrama::CheckButton(int id, int on)
{
    if (CGButton::CButton* button = _buttons.Find(id))
    {
        if (on)
            button->state |= kButtonChecked;
        else
            button->state &= ~kButtonChecked;
    }
}

void CEDrama::EnableButton(int id, int on)
{
    if (CGButton::CButton* button = _buttons.Find(id))
    {
        // Disabling also clears kButtonCurrent, so a disabled button cannot stay current; enabling
        // does not restore it.
        if (on)
            button->state |= kButtonEnabled;
        else
            button->state &= ~(kButtonEnabled | kButtonCurrent);
    }
}

void CEDrama::ShowButton(int id, int on)
{
    if (CGButton::CButton* button = _buttons.Find(id))
    {
        // Hiding clears kButtonCurrent in the same way; checking and unchecking in CheckButton
        // leave it untouched.
        if (on)
            button->state |= kButtonVisible;
        else
            button->state &= ~(kButtonVisible | kButtonCurrent);
    }
}

int CEDrama::LoadButtonImage(int id, int state, const char16_t* path)
{
    CGButton::CButton* button = _buttons.Find(id);
    // An unknown id returns 0 without loading anything.
    return button ? CGButton::LoadStateImage(button, state, path) : 0;
}

int CEDrama::GetButtonFrame(int id)
{
    CGButton::CButton* button = _buttons.Find(id);
    // An unknown id reads as frame 0, and SetButtonFrame ignores it.
    return button ? button->frame : 0;
}

void CEDrama::SetButtonFrame(int id, int frame)
{
    if (CGButton::CButton* button = _buttons.Find(id))
        button->frame = frame;
}

void CEDrama::SelectButton(int id)
{
    _buttons.Select(id);
}

int CEDrama::GetCurrentButton()
{
    return _buttons.GetCurrent();
}

std::uint32_t CEDrama::GetMousePressed()
{
    // Each mouse reading is 0 when there is no host or no mouse.
    IGSystem::IMouse* mouse = _host ? _host->GetMouse() : nullptr;
    return mouse ? mouse->GetPressed() : 0;
}

std::uint32_t CEDrama::GetMouseReleased()
{
    IGSystem::IMouse* mouse = _host ? _host->GetMouse() : nullptr;
    return mouse ? mouse->GetReleased() : 0;
}

std::uint32_t CEDrama::GetMouseExtra()
{
    IGSystem::IMouse* mouse = _host ? _host->GetMouse() : nullptr;
    return mouse ? mouse->GetExtra() : 0;
}

std::uint32_t CEDrama::GetMouseState()
{
    IGSystem::IMouse* mouse = _host ? _host->GetMouse() : nullptr;
    return mouse ? mouse->GetHeld() : 0;
}
