/*
 * Gathers helpers shared by the strategy screens. These are the four-character wide number form,
 * reading a decoded text file, looking up strings in the configuration's "Tav" section, filling a
 * path pattern with a number, opening a screen with a cross-fade and music, and a click rule that
 * turns mouse frames into a click, a leave or nothing.
 */
#include "strategy/screens/ScreenCommon.h"

#include "core/Services.h"
#include "core/csv/Csv.h"
#include "core/files/FileLoad.h"
#include "interfaces/IGTavDrama.h"
#include "platform/Format.h"
#include "strategy/CGTavStrategy.h"

namespace GTav
{

std::u16string CGTavStrategy::FormatWideNumber(int value)
{
    constexpr char16_t kZero = u'\uFF10';
    constexpr char16_t kBlank = u'\u3000';
    constexpr char16_t kUnknown = u'\uFF1F';
    // The digits are offsets from kZero, and unused leading places are blank. For example, 305
    // gives a blank followed by 3, 0 and 5. Values of zero or below give three blanks and a zero,
    // and values above 9999 give four unknown marks.
    if (value > 9999)
        return std::u16string(4, kUnknown);
    std::u16string text(4, kBlank);
    if (value >= 1000)
        text[0] = static_cast<char16_t>(kZero + value / 1000 % 10);
    if (value >= 100)
        text[1] = static_cast<char16_t>(kZero + value / 100 % 10);
    if (value > 9)
        text[2] = static_cast<char16_t>(kZero + value / 10 % 10);
    text[3] = value <= 0 ? kZero : static_cast<char16_t>(kZero + value % 10);
    return text;
}

void ReadTextFile(const char16_t* path, std::u16string& text)
{
    text.clear();
    if (!path)
        return;
    CFileLoad::CStcM* block = GCore::LoadFile(path);
    if (!block)
        return;
    std::uint32_t size = block->GetSize();
    const char16_t* decoded = GCore::DecodeText(block, size);
    // The length is taken from size after DecodeText has been called.
    const std::uint32_t length = size / sizeof(char16_t);
    if (decoded && length > 0)
        text.assign(decoded, length);
    // The decoded text can stop at a terminator of its own before the end.
    const std::size_t end = text.find(u'\0');
    if (end != std::u16string::npos)
        text.resize(end);
    if (block)
        block->Release();
}

namespace Screens
{

const char16_t* TavString(IGSystem* host, const char16_t* key)
{
    IGSystem::IConfig* config = host ? host->GetConfig() : nullptr;
    if (!config)
        return nullptr;
    const char16_t* value = config->GetString(u"Tav", key);
    // An empty configured string counts as missing.
    return value && *value ? value : nullptr;
}

std::u16string FormatPattern(const char16_t* pattern, int number)
{
    // The pattern must take exactly one integer. Otherwise the result is empty, and callers skip
    // loading.
    if (!pattern || !tav::IsIntegerFormat(pattern, 1))
        return {};
    GCore::PathText path;
    return GCore::FormatPath(path, pattern, number);
}

std::u16string LastTwo(const std::u16string& wide)
{
    return wide.size() >= 2 ? wide.substr(wide.size() - 2) : wide;
}

void ShowText(IGTavDrama* drama, int field, const std::u16string& text)
{
    drama->SetText(field, text.empty() ? nullptr : text.c_str());
}

void OpenButtonScreen(IGTavDrama* drama, const char16_t* music)
{
    drama->SetTransition(0, nullptr, 0.0f);
    // The frames before and after the fade are captured only while the drama runs with effects on.
    // RunCrossFade is called either way.
    if (drama->IsRunning() && drama->IsEffectOn())
    {
        drama->CaptureFadeFrom();
        drama->Update();
        drama->Draw();
        drama->CaptureFadeTo();
    }
    if (music)
        drama->FadeMusic(music);
    drama->RunCrossFade();
    if (IGSystem* host = drama->GetHost())
    {
        if (IGSystem::ITimer* timer = host->GetTimer())
            timer->Reset();
    }
}

ClickRule::Outcome ClickRule::Frame(IGTavDrama* drama, const CButtonClick::Frame& frame)
{
    const int pressedOn = _click.Feed(frame);
    // Nothing happens until the left button is released.
    if (!(frame.released & IGSystem::kMouseLeft))
        return Outcome::None;
    const int v = frame.current;
    // Holding the right button, or releasing with the current and pressed values both 0, asks to
    // leave. If that is declined, a valid current value still counts as a click. Otherwise a click
    // needs the release over the same value the press started on.
    if ((frame.held & IGSystem::kMouseRight) || (v == 0 && pressedOn == 0))
    {
        drama->PlayCommonSound(kSoundDecide);
        if (drama->Confirm(nullptr, 1))
            return Outcome::Leave;
        return v != -1 ? Outcome::Click : Outcome::None;
    }
    return v != -1 && v == pressedOn ? Outcome::Click : Outcome::None;
}

} // namespace Screens
} // namespace GTav
