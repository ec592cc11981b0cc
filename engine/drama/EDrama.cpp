// Construction, destruction and the simple operations of the presentation
// engine. Waits, drawing and transitions are in EDramaWait.cpp, the button
// operations in EDramaButtons.cpp.
#include "engine/drama/EDrama.h"

#include "core/Services.h"

#include <algorithm>
#include <new>
#include <utility>

namespace
{

const char16_t* const kSection = u"Drama";

// One option switch: the bit it sets in _options, its key in section "Drama", and the value used
// when the key is missing.
struct OptionKey
{
    int bit;
    const char16_t* key;
    int defaultValue;
};

// clang-format off
// bit, key in section "Drama", default
constexpr OptionKey kOptionKeys[] = {
    { IEDrama::kOptionEffects,          u"CfgIfx", 1 },
    { IEDrama::kOptionSkipStopsUnseen,  u"CfgAus", 1 },
    { IEDrama::kOptionAutoSkipSeen,     u"CfgAkf", 0 },
    { IEDrama::kOptionStopAfterWait,    u"CfgSnx", 0 },
    { IEDrama::kOptionAutoMode,         u"CfgAnx", 0 },
};
// clang-format on

bool IsOptionBit(int bit)
{
    // Only an exact match counts, so a combination such as kOptionEffects | kOptionAutoMode is not
    // an option bit, and GetOption and SetOption ignore it.
    for (const auto& option : kOptionKeys)
    {
        if (option.bit == bit)
            return true;
    }
    return false;
}

// A missing string and an empty string both become null, so callers make one test before loading a
// path.
const char16_t* ConfigText(IGSystem::IConfig* config, const char16_t* key)
{
    const char16_t* value = config->GetString(kSection, key);
    return value && *value ? value : nullptr;
}

// A count from the configuration, cut into 0..limit. A count the scenario
// cannot work with (below need but not 0) is reported and kept.
int ReadCount(IGSystem::IConfig* config, const char16_t* key, int need, int limit)
{
    // A missing key reads as 0. For "SelMax" (need 3, limit 64): 100 becomes 64 with a warning, -2
    // becomes 0 with a warning, 2 is warned about and kept, and 0 is returned silently.
    int value = config->GetInt(kSection, key, 0);
    GCore::TagBuffer tag;
    GCore::BuildTag(tag, u"CEDrama", u"Initialize");
    if (value < 0 || value > limit)
    {
        int clamped = value < 0 ? 0 : limit;
        GCore::ReportWarning(tag, u"%s: (%s) %d -> %d", u"count", key, value, clamped);
        return clamped;
    }
    if (value > 0 && value < need)
        GCore::ReportWarning(tag, u"%s: (%s) %d < %d", u"count", key, value, need);
    return value;
}

} // namespace

// The destructor is protected, so a failed engine is dropped through Release rather than deleted.
CEDrama* CEDrama::Create(IGSystem* host)
{
    CEDrama* drama = new (std::nothrow) CEDrama(host);
    if (!drama)
        return nullptr;
    if (!drama->Initialize())
    {
        drama->Release();
        return nullptr;
    }
    return drama;
}

// Only the host and the button set are set up here; every other part is created in Initialize.
CEDrama::CEDrama(IGSystem* host)
    : _host(host)
    , _buttons(host)
{
}

int CEDrama::Initialize()
{
    // With no configuration, Initialize returns 0 and Create drops the engine.
    IGSystem::IConfig* config = _host ? _host->GetConfig() : nullptr;
    if (!config)
        return 0;
    IGSystem::IAudio* audio = _host->GetAudio();
    _useHid = config->GetInt(kSection, u"UseHid", 0) != 0;
    _useLog = config->GetInt(kSection, u"UseLog", 0) != 0;
    _useOpt = config->GetInt(kSection, u"UseOpt", 0) != 0;
    _useWhe = config->GetInt(kSection, u"UseWhe", 0) != 0;

    // The common-sound path is passed only when the host audio has a sound object; otherwise
    // CEAudio gets null.
    _audio.Create(audio, audio && audio->GetSound() ? ConfigText(config, u"CmnSnd") : nullptr);

    _stage1 = _host->CreateStage();
    _stage2 = _host->CreateStage();
    // _trsDur is the fade length FadeMusic uses; at 0, music switches without a fade.
    _trsDur = config->GetInt(kSection, u"TrsDur", 0);

    _indicator = _host->CreateSprite();
    // A missing or empty key leaves the sprite created but unloaded.
    if (const char16_t* path = ConfigText(config, u"HakSpr"); path && _indicator)
        _indicator->Load(path);
    _cursor = _host->CreateSprite();
    if (const char16_t* path = ConfigText(config, u"SelSpr"); path && _cursor)
        _cursor->Load(path);

    // The need values 3, 20, 14 and 842 only trigger a warning; the clamped count is used either
    // way.
    _choices.Create(_host, config, ReadCount(config, u"SelMax", 3, kMaxChoices));
    _fields.Create(_host, ReadCount(config, u"TxtMax", 20, kMaxFields));
    _imgTxt = config->GetInt(kSection, u"ImgTxt", -1);
    _layers.Create(_host, ReadCount(config, u"ImgMax", 14, kMaxLayers));
    _variables.Create(ReadCount(config, u"VarMax", 842, kMaxVariables));

    // Each switch falls back to its table default, so with no keys the result is kOptionEffects |
    // kOptionSkipStopsUnseen, the same as the member initializer.
    _options = 0;
    for (const auto& option : kOptionKeys)
    {
        if (config->GetInt(kSection, option.key, option.defaultValue) != 0)
            _options |= option.bit;
    }

    // Without "UseLog" no log is made, and initialization succeeds here.
    if (!_useLog)
        return 1;
    _log.reset(new (std::nothrow) CGDrama::CLog(_host));
    // The log is sized by the field count; if allocation or the log's Initialize fails, the whole
    // engine fails.
    return _log ? _log->Initialize(_fields.Count()) : 0;
}

CEDrama::~CEDrama()
{
    if (IGSystem::IConfig* config = _host ? _host->GetConfig() : nullptr)
    {
        // Each switch is written back as 0 or 1 under its own key, so the next Initialize reads
        // the options the user left.
        for (const auto& option : kOptionKeys)
            config->SetInt(kSection, option.key, (_options & option.bit) ? 1 : 0);
        config->Flush();
    }
    // If Initialize returned early, the pointer members may still be null here.
    _audio.Release();
    GCore::SafeRelease(_fadeFrom);
    GCore::SafeRelease(_fadeTo);
    GCore::SafeRelease(_stage1);
    GCore::SafeRelease(_stage2);
    GCore::SafeRelease(_hook);
    GCore::SafeRelease(_indicator);
    GCore::SafeRelease(_cursor);
    _choices.Release();
    _fields.Release();
    _layers.Release();
    _log.reset();
    _buttons.Clear();
}

int CEDrama::IsRunning()
{
    // Returns 0 when there is no host.
    return _host && _host->IsRunning() ? 1 : 0;
}

int CEDrama::ReportError(const char16_t* text)
{
    // Returns 0 when there is no debug channel, so the caller learns the text went nowhere. A null
    // text is reported as empty.
    GCore::IGDebug* debug = _host ? _host->GetDebug() : nullptr;
    if (!debug)
        return 0;
    debug->Warning(nullptr, u"%s", text ? text : u"");
    return 1;
}

void CEDrama::Idle() { }

bool CEDrama::CheckIndex(int index, int count, const char16_t* method, const char16_t* what)
{
    // Flag, variable, field and layer calls all share this bounds test.
    if (index >= 0 && index < count)
        return true;
    GCore::TagBuffer tag;
    // For example, GetFlag(-1) warns "Error: flag #-1" under the tag CEDrama/GetFlag.
    GCore::ReportWarning(GCore::BuildTag(tag, u"CEDrama", method), u"%s: %s #%d", u"Error", what, index);
    return false;
}

// Flags and variables.

void CEDrama::ClearVariables()
{
    _variables.ClearNames();
}

int CEDrama::InitVariables(const char16_t* signature, const char16_t* const* flagNames, int flagNameCount,
    const char16_t* const* variableNames, int variableNameCount)
{
    _variables.SetNames(signature, flagNames, flagNameCount, variableNames, variableNameCount);
    return 1;
}

int CEDrama::GetFlag(int index)
{
    // Flags and variables are both bounded by _variables.Count(). An out-of-range index reads as
    // 0, the same as a cleared flag.
    return CheckIndex(index, _variables.Count(), u"GetFlag", u"flag") ? _variables.GetFlag(index) : 0;
}

void CEDrama::SetFlag(int index, int value)
{
    if (CheckIndex(index, _variables.Count(), u"SetFlag", u"flag"))
        _variables.SetFlag(index, value);
}

int CEDrama::GetVariable(int index)
{
    return CheckIndex(index, _variables.Count(), u"GetVariable", u"variable") ? _variables.GetVariable(index) : 0;
}

void CEDrama::SetVariable(int index, int value)
{
    if (CheckIndex(index, _variables.Count(), u"SetVariable", u"variable"))
        _variables.SetVariable(index, value);
}

int CEDrama::FlagSave(IGSystem::IWriter* writer)
{
    // Saving and loading go straight to CEVariables, with no index checks.
    return _variables.FlagSave(writer);
}

int CEDrama::FlagLoad(IGSystem::IReader* reader)
{
    return _variables.FlagLoad(reader);
}

int CEDrama::VariableSave(IGSystem::IWriter* writer)
{
    return _variables.VariableSave(writer);
}

int CEDrama::VariableLoad(IGSystem::IReader* reader)
{
    return _variables.VariableLoad(reader);
}

int CEDrama::MarkSeen(int flag)
{
    return CheckIndex(flag, _variables.Count(), u"MarkSeen", u"flag") ? _variables.MarkSeen(flag) : 0;
}

// Text fields.

int CEDrama::LoadTextStyle(int field, const char16_t* path)
{
    if (!CheckIndex(field, _fields.Count(), u"LoadTextStyle", u"field"))
        return 0;
    // Returns 0 for a bad field index; otherwise returns the result of the field's LoadStyle.
    return _fields.LoadStyle(field, path);
}

void CEDrama::SetTextColor(int field, std::uint32_t argb)
{
    if (CheckIndex(field, _fields.Count(), u"SetTextColor", u"field"))
        _fields.SetColor(field, argb);
}

void CEDrama::SetText(int field, const char16_t* text)
{
    if (CheckIndex(field, _fields.Count(), u"SetText", u"field"))
        _fields.SetText(field, text);
}

void CEDrama::SetTextLines(int field, const char16_t* const* lines, int count)
{
    if (CheckIndex(field, _fields.Count(), u"SetTextLines", u"field"))
        _fields.SetLines(field, lines, count);
}

int CEDrama::SelectChoice(const char16_t* const* texts, int count)
{
    // With no texts or fewer than two options, returns 0 at once without showing the list.
    if (!texts || count < 2)
        return 0;
    // Options beyond the existing items are dropped: five texts with three items offer only the
    // first three.
    count = std::min(count, _choices.Count());
    // Every item is cleared, not just the offered ones, so text from an earlier choice with more
    // options does not linger.
    for (int i = 0; i < _choices.Count(); ++i)
    {
        IGSystem::IText* text = _choices.GetItem(i).text;
        if (!text)
            continue;
        text->Clear();
        if (i < count)
            text->Append(texts[i] ? texts[i] : u"");
    }
    _choices.Show(count);
    _choices.SetCurrent(0);

    // Pending transition, music, sound and voice are applied first, so the choice appears over the
    // finished scene.
    ApplyPending(true);
    const bool borrowedPage = ShowLeadingPage();
    _indicatorShown = false;
    _windowVisible = true;
    IGSystem::ITimer* timer = _host->GetTimer();
    IGSystem::IMouse* mouse = _host->GetMouse();
    IGSystem::IKeyboard* keyboard = _host->GetKeyboard();
    IGSystem::IScreen* screen = _host->GetScreen();
    // Resetting the timer starts frame pacing from this moment.
    if (timer)
        timer->Reset();
    const bool backlog = _useLog && _log && _log->CanRun();
    // A release counts only when its press was seen during this choice, so a button held from the
    // previous wait does not pick an item.
    bool armedLeft = false;
    bool armedRight = false;
    bool armedConfirm = false;
    bool armedCancel = false;
    bool chosen = false;
    // Set when the backlog or the options screen ran this frame. The next frame then drops the
    // input that screen already used.
    bool frameUsed = false;

    // The pointer goes to the middle of an item; the next hover test makes
    // that item current.
    auto pointAt = [&](int item)
    {
        // For a rectangle of 100,200 to 300,240, the pointer moves to 200,220.
        const GRect& rect = _choices.GetItem(item).rect;
        if (mouse)
            mouse->SetPosition((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    };

    // The loop ends when there is no timer, the host stops, FrameStep fails, or an item is chosen.
    while (timer && IsRunning())
    {
        std::uint32_t mousePressed = mouse ? mouse->GetPressed() : 0;
        std::uint32_t mouseReleased = mouse ? mouse->GetReleased() : 0;
        int wheel = mouse ? mouse->GetWheel() : 0;
        std::uint32_t keyPressed = keyboard ? keyboard->GetPressed(0) : 0;
        std::uint32_t keyReleased = keyboard ? keyboard->GetReleased(0) : 0;
        if (std::exchange(frameUsed, false))
            ForgetFrameInput(mousePressed, mouseReleased, wheel, keyPressed, keyReleased);

        if (_windowVisible)
        {
            int hover = -1;
            int x = mouse ? mouse->GetX() : -1;
            int y = mouse ? mouse->GetY() : -1;
            // Only offered items are tested, right and bottom edges excluded; if rectangles
            // overlap, the first hit wins.
            for (int i = 0; i < count; ++i)
            {
                const GRect& rect = _choices.GetItem(i).rect;
                if (x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom)
                {
                    hover = i;
                    break;
                }
            }
            // The cursor sound plays only when the pointer enters a different item, not when it
            // leaves all items.
            if (hover != _choices.GetCurrent() && hover != -1)
                PlayCommonSound(kSoundCursor);
            // The current item follows the pointer every frame, so a click away from all items
            // chooses nothing.
            _choices.SetCurrent(hover);
            const int current = hover;

            // The mouse.
            if (mousePressed & IGSystem::kMouseLeft)
                armedLeft = true;
            if (mousePressed & IGSystem::kMouseRight)
                armedRight = true;
            bool leftUp = (mouseReleased & IGSystem::kMouseLeft) && armedLeft;
            bool rightUp = (mouseReleased & IGSystem::kMouseRight) && armedRight;
            if (mouseReleased & IGSystem::kMouseLeft)
                armedLeft = false;
            if (mouseReleased & IGSystem::kMouseRight)
                armedRight = false;
            // Left release is checked first, then right release, then wheel-up; only one of them
            // acts in a frame.
            if (leftUp)
                chosen = current != -1;
            else if (rightUp)
            {
                if (_useHid)
                    _windowVisible = false;
                else if (_useOpt && OpenOptionsFromWait())
                {
                    // continue skips FrameStep for this pass. The input that screen used is
                    // cleared on the next pass.
                    frameUsed = true;
                    continue;
                }
            }
            else if (wheel > 0 && backlog)
            {
                _log->Run(*this);
                frameUsed = true;
                continue;
            }

            // The keyboard.
            if (!chosen && _windowVisible)
            {
                // Keys are read only if the mouse neither chose an item nor hid the window this
                // frame.
                if (keyPressed & IGSystem::kKeyConfirm)
                    armedConfirm = true;
                if (keyPressed & IGSystem::kKeyCancel)
                    armedCancel = true;
                bool confirmUp = (keyReleased & IGSystem::kKeyConfirm) && armedConfirm;
                bool cancelUp = (keyReleased & IGSystem::kKeyCancel) && armedCancel;
                if (keyReleased & IGSystem::kKeyConfirm)
                    armedConfirm = false;
                if (keyReleased & IGSystem::kKeyCancel)
                    armedCancel = false;
                // Moving wraps around. With three items, Prev from 0 points at 2; from no current
                // item, Prev points at item 0 and Next at the last item.
                const int last = count - 1;
                if (confirmUp)
                    chosen = current != -1;
                else if (cancelUp)
                {
                    if (_useHid)
                        _windowVisible = false;
                    else if (backlog)
                    {
                        _log->Run(*this);
                        frameUsed = true;
                        continue;
                    }
                }
                else if ((keyReleased & (IGSystem::kKeyPrevA | IGSystem::kKeyPrevB)) && count > 0)
                    pointAt(current == -1 ? 0 : current == 0 ? last : current - 1);
                else if ((keyReleased & (IGSystem::kKeyNextA | IGSystem::kKeyNextB)) && count > 0)
                    pointAt(current == -1 ? last : current == last ? 0 : current + 1);
                else if ((keyReleased & IGSystem::kKeyBacklog) && backlog)
                {
                    _log->Run(*this);
                    frameUsed = true;
                    continue;
                }
            }
        }
        else
        {
            // A click shows the hidden window again.
            if ((mousePressed & IGSystem::kMouseLeft) || (keyPressed & IGSystem::kKeyConfirm))
                armedConfirm = true;
            // While hidden, a press of either mouse button or either key arms the restore.
            if ((mousePressed & IGSystem::kMouseRight) || (keyPressed & IGSystem::kKeyCancel))
                armedCancel = true;
            bool confirmUp = (mouseReleased & IGSystem::kMouseLeft) || (keyReleased & IGSystem::kKeyConfirm);
            bool cancelUp = (mouseReleased & IGSystem::kMouseRight) || (keyReleased & IGSystem::kKeyCancel);
            // All armed flags are cleared, so the release that restores the window cannot also
            // choose an item next frame.
            if ((confirmUp && armedConfirm) || (cancelUp && armedCancel))
            {
                _windowVisible = true;
                armedLeft = armedRight = armedConfirm = armedCancel = false;
            }
        }

        // If FrameStep fails, the choice ends with no item chosen.
        if (!FrameStep())
        {
            chosen = false;
            break;
        }
        if (chosen)
        {
            // Layers jump to their final frames and the stage transition completes, so the final
            // draw shows the finished scene.
            _layers.ShowFinalFrames();
            if (_stage1)
                _stage1->Complete();
            break;
        }
    }

    // The decision sound and one last draw and present happen only while the host is still
    // running.
    if (chosen && IsRunning())
    {
        PlayCommonSound(kSoundDecide);
        Draw();
        if (screen)
            screen->Present();
    }
    _choices.Hide();
    // The page borrowed for the choice goes with it: the window shows what
    // the scene left in it (nothing) until its next page.
    if (borrowedPage)
        _fields.ClearObjects();
    // Dropping the leading page keeps the next choice from borrowing it again.
    _leadingPage.clear();
    // Skip mode survives a choice only when "CfgAkf" is on and the current text was seen.
    if (!((_options & kOptionAutoSkipSeen) && _variables.GetSeen() != 0))
        _skip = false;
    // Returns -1 when nothing was chosen: the host stopped, or a frame failed.
    return chosen ? _choices.GetCurrent() : -1;
}

// Layers, transitions and sound.

void CEDrama::SetSprite(int layer, const char16_t* path)
{
    // A bad layer index is warned about and ignored.
    if (CheckIndex(layer, _layers.Count(), u"SetSprite", u"layer"))
        _layers.SetPath(layer, path);
}

void CEDrama::ClearScreen()
{
    // Pending transition, layer and field changes are dropped first, so the next apply does not
    // bring back anything queued before the clear.
    _transition.set = false;
    _layers.DropPending();
    _fields.DropPending();
    if (_stage1)
    {
        _stage1->Complete();
        _stage1->Clear();
    }
    _buttons.Clear();
    _choices.Hide();
    _fields.ClearObjects();
    _layers.EmptySprites();
}

void CEDrama::SetTransition(int frames, const char16_t* mask, float softness)
{
    _transition.set = true;
    _transition.frames = frames;
    // A null mask is stored as an empty string.
    _transition.mask = mask ? mask : u"";
    _transition.softness = softness;
}

void CEDrama::SetMusic(int fadeFrames, const char16_t* path)
{
    _audio.SetMusic(fadeFrames, path);
}

void CEDrama::SetSound(const char16_t* path)
{
    _audio.SetSound(path);
}

void CEDrama::SetVoice(const char16_t* path)
{
    _audio.SetVoice(path);
}

void CEDrama::FadeMusic(const char16_t* path)
{
    // The music fades over _trsDur frames only while running with effects on. Otherwise, for
    // example during skip, it switches at once.
    bool fade = IsRunning() && _trsDur > 0 && IsEffectOn();
    SetMusic(fade ? _trsDur : 0, path);
}

void CEDrama::PlayCommonSound(int index)
{
    _audio.PlayCommon(index);
}

void CEDrama::PlayMovie(const char16_t* path)
{
    IGSystem::IMovie* movie = _host ? _host->GetMovie() : nullptr;
    if (!movie)
        return;
    // A null path stops the movie instead of playing one.
    if (path)
    {
        // Starting a movie ends skip mode.
        _skip = false;
        if (movie->Open(path))
            movie->Play();
        else
        {
            GCore::TagBuffer tag;
            GCore::ReportWarning(GCore::BuildTag(tag, u"CEDrama", u"PlayMovie"), u"%s: (%s)", u"NotFound", path);
        }
    }
    else
        movie->Stop();
    movie->Open(nullptr);
    // The timer is reset after the movie, so the time spent on it is not counted against the next
    // frame.
    if (IGSystem::ITimer* timer = _host->GetTimer())
        timer->Reset();
}

int CEDrama::IsMovieDone()
{
    IGSystem::IMovie* movie = _host ? _host->GetMovie() : nullptr;
    // With no movie player, reports 1, meaning done.
    return movie ? movie->IsDone() : 1;
}

// Switches.

int CEDrama::IsEffectOn()
{
    // Effects count as off when the option is off, in skip mode, or while the keyboard skip key or
    // the middle mouse button is held.
    if (!(_options & kOptionEffects) || _skip)
        return 0;
    IGSystem::IKeyboard* keyboard = _host ? _host->GetKeyboard() : nullptr;
    if (keyboard && (keyboard->GetHeld(0) & IGSystem::kKeySkipHeld))
        return 0;
    IGSystem::IMouse* mouse = _host ? _host->GetMouse() : nullptr;
    if (mouse && (mouse->GetHeld() & IGSystem::kMouseMiddle))
        return 0;
    return 1;
}

int CEDrama::IsSkip()
{
    return _skip ? 1 : 0;
}

void CEDrama::SetSkip(int on)
{
    _skip = on != 0;
}

int CEDrama::GetOption(int bit)
{
    // A bit that is not an option reads as 0.
    return IsOptionBit(bit) && (_options & bit) ? 1 : 0;
}

void CEDrama::SetOption(int bit, int on)
{
    // A bit that is not an option is ignored.
    if (!IsOptionBit(bit))
        return;
    if (on)
        _options |= bit;
    else
        _options &= ~bit;
}

int CEDrama::ShowOptions()
{
    return 0;
}

void CEDrama::SetHook(IHook* hook)
{
    // The stored hook is released when it is replaced and in the destructor.
    GCore::SafeRelease(_hook);
    _hook = hook;
}

IEDrama::IHook* CEDrama::TakeHook()
{
    // After TakeHook, the engine no longer holds the hook, so its destructor will not release it.
    IHook* hook = _hook;
    _hook = nullptr;
    return hook;
}

IGSystem* CEDrama::GetHost()
{
    return _host;
}
