// The options screen: the screen mode, the five presentation switches and
// the confirmation switch as pairs of buttons (odd id off, even id on), and
// the music, sound and voice volumes in ten steps. Keys of section "Tav":
// "OptBtn" (its button table), "OptSpr" (its picture), "OptVce" (the voice
// sample played when the voice volume changes).
//
// Volumes and the screen mode take effect at once; the switches when the
// screen is left, and they reach the configuration when the engine and the
// facade are destroyed.
#include "core/ButtonClick.h"
#include "core/Services.h"
#include "engine/button/GButton.h"
#include "engine/facade/CGTavDrama.h"
#include "interfaces/IGTavData.h"

namespace GTav
{

namespace
{

// Button 0 leaves the screen; pairs use ids 1 to 14 and volume rows use 20 and up, so this id
// belongs to no switch.
constexpr int kClose = 0;
constexpr int kPairCount = 7;
// Pair 0 is the screen mode: button 1 is windowed, button 2 is full screen. Pair 6 is buttons 13
// and 14 for the confirmation switch, which the facade holds instead of the engine.
constexpr int kScreenPair = 0;
constexpr int kConfirmPair = 6;
// The engine's switch of pairs 1 to 5 (pair p is buttons 2p + 1 and 2p + 2).
constexpr int kPairOption[kPairCount] = { 0, IEDrama::kOptionEffects, IEDrama::kOptionSkipStopsUnseen,
    IEDrama::kOptionAutoSkipSeen, IEDrama::kOptionStopAfterWait, IEDrama::kOptionAutoMode, 0 };

enum Row
{
    kMusic,
    kSound,
    kVoice,
    kRowCount
};
// Row r uses buttons kRowBase[r] + 0 to + 10, one per step. For example, music step 7 is button 27
// and voice step 0 is button 60, so the three rows never overlap.
constexpr int kRowBase[kRowCount] = { 20, 40, 60 };
constexpr int kSteps = 10;

const char16_t* TavText(IGSystem::IConfig* config, const char16_t* key)
{
    const char16_t* value = config ? config->GetString(u"Tav", key) : nullptr;
    return value && *value ? value : nullptr;
}

// The step shown for a device volume: 10 from 0.95, 9 from 0.85 and so on
// down to 2 from 0.15; 1 for any sound at all.
int StepOf(float volume)
{
    // clang-format off
    constexpr float kFrom[] = { 0.95f, 0.85f, 0.75f, 0.65f, 0.55f, 0.45f, 0.35f, 0.25f, 0.15f };
    // clang-format on
    for (int i = 0; i < 9; ++i)
    {
        // Example: a volume of 0.8 fails 0.95 and 0.85, then passes 0.75 at i = 2, so it shows
        // step 8. That is also the step that Click turns back into 0.8.
        if (volume >= kFrom[i])
            return kSteps - i;
    }
    // Below 0.15, any positive volume still shows step 1 so that it is not mistaken for silence;
    // only exactly 0 shows step 0.
    return volume > 0.0f ? 1 : 0;
}

// One showing of the options screen, living for one ShowOptions call. It copies the current state
// into button checks, lets the player edit them and writes the switches back at the end. The
// destructor releases the voice sample, the picture and the button table.
class COptions
{
public:
    COptions(IGSystem* host, IEDrama* engine, CGTavDrama* facade)
        : _host(host)
        , _engine(engine)
        , _facade(facade)
        , _buttons(host)
    {
    }
    ~COptions()
    {
        GCore::SafeRelease(_sample);
        GCore::SafeRelease(_sprite);
        _buttons.Clear();
    }

    int Run();

private:
    bool IsChecked(int id) { return _buttons.IsChecked(id) != 0; }
    void Check(int id, bool on)
    {
        if (CGButton::CButton* button = _buttons.Find(id))
        {
            if (on)
                button->state |= CGButton::kChecked;
            else
                button->state &= ~CGButton::kChecked;
        }
    }
    // Records which button of the pair is chosen and checks exactly one of the two. For example,
    // pair 6 on stores 14, unchecks 13 and checks 14.
    void ChoosePair(int pair, bool on)
    {
        _pair[pair] = 2 * pair + (on ? 2 : 1);
        Check(2 * pair + 1, !on);
        Check(2 * pair + 2, on);
    }
    // Runs n from 0 to 10 so that step 0 is cleared or set as well.
    void ChooseStep(int row, int step)
    {
        for (int n = 0; n <= kSteps; ++n)
            Check(kRowBase[row] + n, n == step);
    }
    IGSystem::IAudioDevice* Device(int row) const
    {
        if (!_audio)
            return nullptr;
        return row == kMusic ? _audio->GetMusic() : row == kSound ? _audio->GetSound() : _audio->GetVoice();
    }
    void DrawScreen()
    {
        if (_sprite)
            _sprite->Draw();
        _buttons.Draw();
    }
    // While the data object reported the title, only the host decides. Elsewhere the facade must
    // also be running, and the facade answers 0 once the game state is 0.
    bool Running() { return _host->IsRunning() && (_title || _facade->IsRunning()); }
    void Click(int id);

    IGSystem* _host;
    IEDrama* _engine;
    CGTavDrama* _facade;
    CGButton _buttons;
    IGSystem::ISprite* _sprite = nullptr;
    IGSystem::IPlayer* _sample = nullptr;
    IGSystem::IScreen* _screen = nullptr;
    IGSystem::IMovie* _movie = nullptr;
    IGSystem::IAudio* _audio = nullptr;
    bool _title = false;
    // The chosen button id of each pair. Pairs 1 to 6 reach the engine and the facade only after
    // the loop ends.
    int _pair[kPairCount] = {};
};

int COptions::Run()
{
    IGSystem::IConfig* config = _host->GetConfig();
    IGSystem::ITimer* timer = _host->GetTimer();
    IGSystem::IMouse* mouse = _host->GetMouse();
    _screen = _host->GetScreen();
    _movie = _host->GetMovie();
    _audio = _host->GetAudio();
    IGTavData* data = _facade->GetData();
    _title = data && data->IsTitle();

    _buttons.Clear();
    // A missing "OptBtn" key loads no table and the screen still opens; a table that fails to load
    // ends the call with 0.
    if (const char16_t* table = TavText(config, u"OptBtn"); table && !_buttons.Load(table))
        return 0;
    _sprite = _host->CreateSprite();
    if (const char16_t* path = TavText(config, u"OptSpr"); path && _sprite)
        _sprite->Load(path);
    if (IGSystem::IAudioDevice* voice = Device(kVoice))
    {
        _sample = voice->CreatePlayer();
        if (const char16_t* path = TavText(config, u"OptVce"); path && _sample)
            _sample->Open(path);
    }

    // The checks start from the live state: the real screen mode, the engine's options and the
    // facade's switch.
    ChoosePair(kScreenPair, _screen && _screen->IsFullScreen());
    for (int pair = 1; pair < kConfirmPair; ++pair)
        ChoosePair(pair, _engine->GetOption(kPairOption[pair]) != 0);
    ChoosePair(kConfirmPair, _facade->IsConfirmOn() != 0);
    for (int row = 0; row < kRowCount; ++row)
    {
        IGSystem::IAudioDevice* device = Device(row);
        ChooseStep(row, device ? StepOf(device->GetVolume()) : 0);
        // A row with no audio device keeps step 0 checked, and its steps 1 to 10 lose enabled and
        // current, so they cannot be picked.
        if (device)
            continue;
        for (int n = 1; n <= kSteps; ++n)
        {
            if (CGButton::CButton* button = _buttons.Find(kRowBase[row] + n))
                button->state &= ~(CGButton::kEnabled | CGButton::kCurrent);
        }
    }

    // Fades the screen in only while the host runs. With effects off, nothing is captured before
    // the cross-fade runs.
    if (_host->IsRunning())
    {
        if (_engine->IsEffectOn())
        {
            _engine->CaptureFadeFrom();
            DrawScreen();
            _engine->CaptureFadeTo();
        }
        _engine->RunCrossFade();
    }
    if (timer)
        timer->Reset();

    int current = _buttons.GetCurrent();
    CButtonClick click;
    while (timer && Running())
    {
        if (timer->IsFrameDue())
        {
            DrawScreen();
            if (_screen)
                _screen->Present();
        }
        if (!timer->Wait())
            break;
        if (_sprite)
            _sprite->Advance(1);
        _buttons.HitTest();
        if (!_host->IsRunning())
            break;

        // The screen mode may have changed elsewhere (a key of the window).
        const bool full = _screen && _screen->IsFullScreen();
        // Button 2 is the full-screen half of pair 0, so its check mirrors the real mode every
        // frame.
        if (IsChecked(2) != full)
            ChoosePair(kScreenPair, full);

        const int hit = _buttons.GetCurrent();
        if (hit != current && hit != -1)
        {
            CGButton::CButton* button = _buttons.Find(hit);
            constexpr std::uint32_t kLive = CGButton::kVisible | CGButton::kEnabled;
            // Only a visible, enabled, unchecked button plays the cursor sound; moving onto the
            // current choice stays silent.
            if (button && (button->state & (kLive | CGButton::kChecked)) == kLive)
                _engine->PlayCommonSound(IEDrama::kSoundCursor);
        }
        current = hit;

        const std::uint32_t released = mouse ? mouse->GetReleased() : 0;
        // A right release leaves just like the close button, and the switches are still written
        // back below.
        if (released & IGSystem::kMouseRight)
        {
            _engine->PlayCommonSound(IEDrama::kSoundDecide);
            break;
        }
        // CButtonClick decides from the button under the cursor and the mouse bits whether a click
        // completed; -1 means none.
        if (click.Clicked({ hit, mouse ? mouse->GetPressed() : 0, released, mouse ? mouse->GetHeld() : 0 }) != -1)
        {
            if (hit == kClose)
            {
                _engine->PlayCommonSound(IEDrama::kSoundDecide);
                break;
            }
            Click(hit);
        }
    }

    // If the host stopped, the switch changes are dropped. Volumes and the screen mode were
    // already applied in Click.
    if (_host->IsRunning())
    {
        for (int pair = 1; pair < kConfirmPair; ++pair)
            _engine->SetOption(kPairOption[pair], _pair[pair] == 2 * pair + 2);
        _facade->SetConfirm(_pair[kConfirmPair] == 2 * kConfirmPair + 2);
    }
    // Returns 1 however the loop ended, including when the host stopped.
    return 1;
}

void COptions::Click(int id)
{
    for (int row = 0; row < kRowCount; ++row)
    {
        // Finds the row whose 0 to 10 range holds the id. For example, id 47 is outside music
        // (27), then becomes sound step 7 with a volume of 0.7.
        const int step = id - kRowBase[row];
        if (step < 0 || step > kSteps)
            continue;
        // Clicking the step already chosen changes nothing and plays no sound.
        if (IsChecked(id))
            return;
        ChooseStep(row, step);
        const float volume = static_cast<float>(step) / kSteps;
        if (IGSystem::IAudioDevice* device = Device(row))
            device->SetVolume(volume);
        if (row == kVoice && _sample)
        {
            _sample->Stop();
            _sample->Play();
        }
        // The movie volume follows the music row, matching how the main object sets it from the
        // music device.
        if (row == kMusic && _movie)
            _movie->SetVolume(volume);
        _engine->PlayCommonSound(IEDrama::kSoundPage);
        return;
    }
    // Ignores ids outside the 14 pair buttons and clicks on the half already chosen.
    if (id < 1 || id > 2 * kPairCount || IsChecked(id))
        return;
    _engine->PlayCommonSound(IEDrama::kSoundPage);
    // For example, id 13 gives pair 6 with off (odd), and id 2 gives pair 0 with on (even).
    const int pair = (id - 1) / 2;
    const bool on = id % 2 == 0;
    if (pair == kScreenPair && _screen)
    {
        _screen->SetFullScreen(on ? 1 : 0);
        // A mode the host could not take keeps the old check.
        if ((_screen->IsFullScreen() != 0) != on)
            return;
    }
    ChoosePair(pair, on);
}

} // namespace

int CGTavDrama::ShowOptions()
{
    // The engine is passed as IEDrama, so the screen sees only the presentation engine's
    // interface; the facade's own state goes through the facade pointer.
    COptions screen(_host, _drama, this);
    return screen.Run();
}

} // namespace GTav
