// The apply point, the frame step, drawing, the waits and the cross-fade of
// the presentation engine.
#include "core/Services.h"
#include "engine/drama/EDrama.h"

#include <algorithm>
#include <utility>

namespace
{

// The all-ones colour passed when drawing the target capture, so it is drawn at full alpha with no
// tint.
constexpr std::uint32_t kOpaque = 0xFFFFFFFFu;

} // namespace

// Consumes the transition set since the last apply, at most once per set. With no frames, skip
// mode, effects off or no screen, the first stage is emptied and completed, so the new state
// appears at once. Otherwise the old picture is captured and faded out over the new state. The
// layers and fields are applied in either case, after any capture.
void CEDrama::ApplyTransition()
{
    if (!_transition.set)
        return;
    _transition.set = false;
    if (_stage1)
        _stage1->Clear();
    bool effects = (_options & kOptionEffects) != 0;
    IGSystem::IScreen* screen = _host->GetScreen();
    if (_transition.frames <= 0 || IsSkipping() || !effects || !screen)
    {
        if (_stage1)
        {
            _stage1->Clear();
            _stage1->SetLength(0);
            _stage1->SetPosition(0);
            _stage1->Complete();
        }
    }
    else if (_stage1)
    {
        // The old picture fades out over the new state.
        Draw();
        // The pending layers and fields are not applied yet, so the Draw above and this capture
        // hold the old picture; applying them first would fade the new state into itself.
        IGSystem::ISurface* old = screen->Capture();
        _stage1->SetLength(_transition.frames);
        _stage1->SetPosition(0);
        IGSystem::IStage::IPart* mask = nullptr;
        IGSystem::IStage::IPart* ramp = nullptr;
        IGSystem::IStage::IPart* softness = nullptr;
        IGSystem::IStage::IPart* effect = nullptr;
        if (!_transition.mask.empty())
        {
            // A mask that fails to load is reported, and the wipe is still built with a null mask.
            mask = _stage1->LoadMask(_transition.mask.c_str());
            if (!mask)
            {
                GCore::TagBuffer tag;
                GCore::ReportWarning(GCore::BuildTag(tag, u"CEDrama", u"SetTransition"), u"%s: (%s)", u"NotFound",
                    _transition.mask.c_str());
            }
            ramp = _stage1->CreateRamp(1.0f, 0.0f);
            softness = _stage1->CreateSoftness(_transition.softness);
            effect = _stage1->CreateMaskWipe(old, mask, ramp, softness);
        }
        else
        {
            // Without a mask the old picture dissolves: the colour goes from alpha 0xFF to alpha 0
            // with the colour bits left at 0xFFFFFF.
            ramp = _stage1->CreateColourRamp(0xFFFFFFFFu, 0x00FFFFFFu);
            effect = _stage1->CreateDissolve(old, ramp);
        }
        if (effect)
            _stage1->Start(effect);
        GCore::SafeRelease(mask);
        GCore::SafeRelease(ramp);
        GCore::SafeRelease(softness);
        GCore::SafeRelease(effect);
        GCore::SafeRelease(old);
    }
    // Applied after the capture, so the next Draw shows the new state under the fading picture;
    // with effects off, animated sprites stand on their final frame.
    _layers.ApplyPending(effects);
    _fields.ApplyPending();
}

// Applies everything queued for a page in a fixed order: the transition (layers and fields with
// it), then music into the second stage, then sound, then voice only when asked. Sound and voice
// are given the skip state.
void CEDrama::ApplyPending(bool voice)
{
    ApplyTransition();
    _audio.ApplyMusic(_stage2);
    _audio.ApplySound(IsSkipping());
    if (voice)
        _audio.ApplyVoice(IsSkipping());
}

// Draws bottom to top. With five layers and _imgTxt 3, layers 0 to 2 go under the buttons, layer 3
// under the fields and layer 4 over them; with _imgTxt -1 all five go under the buttons. The first
// stage's effect and the indicator come last.
void CEDrama::Draw()
{
    int count = _layers.Count();
    if (_hook && _layers.IsEmpty(0))
        _hook->Draw();
    // Without a text-window layer (ImgTxt outside the layers) every layer
    // is a scene layer drawn under the buttons.
    bool hasTextLayer = _imgTxt >= 0 && _imgTxt < count;
    _layers.Draw(0, hasTextLayer ? _imgTxt : count);
    _buttons.Draw();
    if (_windowVisible)
    {
        if (hasTextLayer)
            _layers.Draw(_imgTxt, _imgTxt + 1);
        _fields.DrawAll();
        if (hasTextLayer)
            _layers.Draw(_imgTxt + 1, count);
        if (_choices.IsShown())
            _choices.Draw(_cursor);
    }
    if (_stage1)
    {
        // A finished stage is completed here instead of drawn.
        if (_stage1->IsDone())
            _stage1->Complete();
        else
            _stage1->DrawEffect();
    }
    if (_windowVisible && _indicatorShown && _indicator)
        _indicator->Draw();
}

// Advances each animation by one frame; with the window hidden nothing advances, stages included.
// A finished stage is cleared, a running one advanced.
void CEDrama::Animate()
{
    if (!_windowVisible)
        return;
    _buttons.HitTest();
    for (IGSystem::IStage* stage : { _stage1, _stage2 })
    {
        if (!stage)
            continue;
        if (stage->IsDone())
            stage->Clear();
        else
            stage->Advance(1);
    }
    if (_indicatorShown && _indicator)
        _indicator->Advance(1);
    if (_choices.IsShown() && _cursor)
        _cursor->Advance(1);
    _layers.AdvanceAll(1);
}

// One frame of a wait: draws and presents only when the timer says a frame is due, then waits on
// the timer. It animates only when the wait answers nonzero, and returns that answer so the caller
// can stop on 0. With no timer it answers 0 at once.
int CEDrama::FrameStep()
{
    IGSystem::ITimer* timer = _host->GetTimer();
    IGSystem::IScreen* screen = _host->GetScreen();
    if (!timer)
        return 0;
    if (IsRunning() && timer->IsFrameDue())
    {
        Draw();
        if (screen)
            screen->Present();
    }
    // Skipping runs unpaced for this one wait.
    bool unpaced = IsSkipping() && timer->IsPaced();
    if (unpaced)
        timer->SetPaced(0);
    int answer = timer->Wait();
    if (unpaced)
        timer->SetPaced(1);
    if (answer)
        Animate();
    return answer;
}

// A single frame outside the waits: applies the transition, music and sound (no voice, log entry
// or skip check), hides the indicator and shows the window. It then draws, waits and animates as
// FrameStep does, but without unpacing skip mode.
int CEDrama::StepFrame()
{
    _leadingPage.clear();
    if (!IsRunning())
        return 0;
    ApplyTransition();
    _audio.ApplyMusic(_stage2);
    _audio.ApplySound(IsSkipping());
    _indicatorShown = false;
    _windowVisible = true;
    if (!IsRunning())
        return 0;
    IGSystem::ITimer* timer = _host->GetTimer();
    if (!timer)
        return 0;
    if (timer->IsFrameDue())
    {
        Draw();
        if (IGSystem::IScreen* screen = _host->GetScreen())
            screen->Present();
    }
    int answer = timer->Wait();
    if (answer)
        Animate();
    return answer;
}

int CEDrama::WaitFrames(int frames)
{
    _leadingPage.clear();
    // Any negative count becomes -1, the click wait.
    return Wait(frames < 0 ? -1 : frames);
}

int CEDrama::WaitClick(int autoFrames)
{
    // Auto mode with a nonnegative count turns the click into a timed wait of autoFrames;
    // otherwise, including autoFrames -1, it waits for a click.
    const int answer = Wait((_options & kOptionAutoMode) && autoFrames >= 0 ? autoFrames : -1);
    // Recorded after the wait, so ShowLeadingPage can bring back the page this click ended; the
    // other waits clear it.
    _leadingPage = _fields.Shown();
    return answer;
}

// Wait(0) only applies what is pending, voice included, and honours the stop-after-wait option; it
// runs no frames and leaves skip mode alone.
int CEDrama::Update()
{
    _leadingPage.clear();
    return Wait(0);
}

// Brings back the page the last click wait ended when the fields show no text now and that page
// had some. It answers true only when it wrote a page the fields no longer hold. It answers false
// when nothing was shown or when the page was a kept question.
bool CEDrama::ShowLeadingPage()
{
    if (CETextFields::HasText(_fields.Shown()) || !CETextFields::HasText(_leadingPage))
        return false;
    // A question the screen was cleared under keeps its lines in the fields
    // (ClearScreen empties only the text objects): it is shown again with
    // its answers. A page that skip mode passed in its first frame is shown
    // for the time of the choice only.
    const bool kept = _fields.Holds(_leadingPage);
    if (!kept && !IsSkipping())
        return false;
    _fields.Show(_leadingPage);
    return !kept;
}

// Held bits are not passed in, so a held skip key still sets the hold state in the frame after a
// screen.
void CEDrama::ForgetFrameInput(std::uint32_t& mousePressed, std::uint32_t& mouseReleased, int& wheel,
    std::uint32_t& keyPressed, std::uint32_t& keyReleased)
{
    // A quick click presses and releases within one frame. When it closed
    // the backlog or the options screen, the wait or choice that opened
    // the screen would read that frame's click again as its own and turn
    // the page or take an answer. The frame a screen used is not read again.
    mousePressed = mouseReleased = keyPressed = keyReleased = 0;
    wheel = 0;
}

// Answers whether the options screen opened; the caller then treats the frame as used. With
// effects on, it fades from what the screen holds on return to the page redrawn without the
// indicator.
bool CEDrama::OpenOptionsFromWait()
{
    // A screen that did not open took no frame: the wait goes on with its
    // own frame step, so the same click cannot reopen it forever.
    if (!ShowOptions())
        return false;
    if (IsRunning() && IsEffectOn())
    {
        CaptureFadeFrom();
        _indicatorShown = false;
        Draw();
        CaptureFadeTo();
        RunCrossFade();
    }
    return true;
}

// Applies the pending page, then waits that many frames, or for a click when frames is negative,
// reading input each frame. Each frame takes at most one action, in this priority: stopping skip,
// reshowing a hidden window, auto-skip of seen text, confirm, cancel, backlog, skip toggle. It
// answers IsRunning at the end, or 0 as soon as a frame step answers 0.
int CEDrama::Wait(int frames)
{
    if (!IsRunning())
        return 0;
    // A page keeps the voice set for it; the path of an earlier page's voice,
    // which stays after it was played, is not this page's.
    if (_log && _useLog && !_buttonMode && (_fields.HasPending() || _audio.IsVoicePending()))
        _log->Add(_fields, _audio.IsVoicePending() ? _audio.GetVoicePath() : std::u16string());
    // Skip mode stops before the first page not read before, not after it:
    // that page comes in with its transition and voice and waits like any
    // other, instead of passing in its first frame. (An apply-only wait
    // shows no page and leaves skip mode as it is.)
    if (frames != 0 && _skip && StopsAtUnseenText())
        _skip = false;
    ApplyPending(true);

    IGSystem::ITimer* timer = _host->GetTimer();
    IGSystem::IScreen* screen = _host->GetScreen();
    // For frames 0, or without a timer, no frame runs and the wait ends after the applies.
    if (frames != 0 && timer)
    {
        IGSystem::IMouse* mouse = _host->GetMouse();
        IGSystem::IKeyboard* keyboard = _host->GetKeyboard();
        const bool clickWait = frames < 0;
        bool backlog = _useLog && _log && _log->CanRun();
        _indicatorShown = false;
        _windowVisible = true;
        // A release acts only when its press was seen in this wait, so a press made before the
        // wait began does not act on its release here. Each action disarms both controls.
        bool armedConfirm = false;
        bool armedCancel = false;
        bool frameUsed = false;
        timer->Reset();
        for (int counter = 0; IsRunning();)
        {
            // A timed wait also runs on until the voice is done: with frames 60 and the voice
            // still playing at counter 60, the loop goes on.
            if (!clickWait && counter >= frames && _audio.IsVoiceDone())
                break;

            std::uint32_t mouseHeld = mouse ? mouse->GetHeld() : 0;
            std::uint32_t mouseReleased = mouse ? mouse->GetReleased() : 0;
            std::uint32_t mousePressed = mouse ? mouse->GetPressed() : 0;
            int wheel = mouse ? mouse->GetWheel() : 0;
            std::uint32_t keyHeld = keyboard ? keyboard->GetHeld(0) : 0;
            std::uint32_t keyReleased = keyboard ? keyboard->GetReleased(0) : 0;
            std::uint32_t keyPressed = keyboard ? keyboard->GetPressed(0) : 0;
            // std::exchange reads and resets the flag, so only the one frame after a screen loses
            // its input.
            if (std::exchange(frameUsed, false))
                ForgetFrameInput(mousePressed, mouseReleased, wheel, keyPressed, keyReleased);

            _holdSkip = (keyHeld & IGSystem::kKeySkipHeld) || (_useWhe && (mouseHeld & IGSystem::kMouseMiddle));
            // Starts true in skip mode; true means this frame ends the wait early.
            bool isShort = IsSkipping();

            // The left button and the confirm key act as one control, the
            // right button and the cancel key as another.
            if ((mousePressed & IGSystem::kMouseLeft) || (keyPressed & IGSystem::kKeyConfirm))
                armedConfirm = true;
            if ((mousePressed & IGSystem::kMouseRight) || (keyPressed & IGSystem::kKeyCancel))
                armedCancel = true;
            bool confirmReleased = (mouseReleased & IGSystem::kMouseLeft) || (keyReleased & IGSystem::kKeyConfirm);
            bool cancelReleased = (mouseReleased & IGSystem::kMouseRight) || (keyReleased & IGSystem::kKeyCancel);

            if (_skip)
            {
                constexpr std::uint32_t kStopKeys
                    = IGSystem::kKeyConfirm | IGSystem::kKeyCancel | IGSystem::kKeyBacklog | IGSystem::kKeySkipToggle;
                if (StopsAtUnseenText() || (keyHeld & kStopKeys) || mouseReleased || wheel != 0)
                {
                    _skip = false;
                    armedConfirm = armedCancel = false;
                }
            }
            else if (!_windowVisible)
            {
                // While the window is hidden, an armed release of either control only shows it
                // again.
                bool released = (keyReleased & (IGSystem::kKeyConfirm | IGSystem::kKeyCancel)) || mouseReleased;
                if (released && (armedConfirm || armedCancel))
                {
                    _windowVisible = true;
                    armedConfirm = armedCancel = false;
                }
            }
            else if ((_options & kOptionAutoSkipSeen) && _variables.GetSeen() != 0)
            {
                _skip = true;
                isShort = true;
                armedConfirm = armedCancel = false;
            }
            else if (confirmReleased)
            {
                if (armedConfirm)
                {
                    isShort = true;
                    armedConfirm = armedCancel = false;
                }
            }
            else if (cancelReleased)
            {
                // Cancel does nothing in a frame already cut short. With _useHid it hides the
                // window; otherwise, with _useOpt, it opens the options screen.
                if (armedCancel && !isShort)
                {
                    armedConfirm = armedCancel = false;
                    if (_useHid)
                        _windowVisible = false;
                    else if (_useOpt && OpenOptionsFromWait())
                    {
                        frameUsed = true;
                        // Skips the frame step and the counter, so the screen's frame does not
                        // count toward frames.
                        continue;
                    }
                }
            }
            else if ((keyReleased & IGSystem::kKeyBacklog) || wheel > 0)
            {
                // A forward wheel turn acts like the backlog key; with no backlog the input is
                // dropped.
                if (backlog)
                {
                    armedConfirm = armedCancel = false;
                    _log->Run(*this);
                    frameUsed = true;
                    continue;
                }
            }
            else if ((keyReleased & IGSystem::kKeySkipToggle) || (wheel < 0 && _useWhe))
            {
                _skip = true;
                isShort = true;
                armedConfirm = armedCancel = false;
            }

            // In a click wait the indicator shows only while the wait is not being cut short.
            if (clickWait)
                _indicatorShown = !isShort;
            if (!FrameStep())
                return 0;
            if (isShort)
            {
                _indicatorShown = false;
                if (clickWait)
                {
                    // A click wait cut short stands each sprite on its final frame and completes
                    // both stages.
                    _layers.ShowFinalFrames();
                    if (_stage1)
                        _stage1->Complete();
                    if (_stage2)
                        _stage2->Complete();
                }
                else
                {
                    // FrameStep has already advanced this frame, hence the -1: frames 60 at
                    // counter 20 gives rest 39. Past the count, while waiting on the voice, max
                    // gives 0.
                    int rest = std::max(frames - counter - 1, 0);
                    _layers.AdvanceAll(rest);
                    if (_stage1)
                        _stage1->Advance(rest);
                    if (_stage2)
                        _stage2->Advance(rest);
                }
                break;
            }
            ++counter;
        }
        // A last draw and present, so the jumped-to state is on screen even when no frame was due.
        if (IsRunning())
        {
            Draw();
            if (screen)
                screen->Present();
        }
    }
    // With this option, sound and voice stop after every wait, Update's included.
    if (_options & kOptionStopAfterWait)
        _audio.StopSoundAndVoice();
    return IsRunning();
}

// A new capture releases the previous one; when no fade would run, nothing changes.
void CEDrama::CaptureFadeFrom()
{
    IGSystem::IScreen* screen = _host->GetScreen();
    if (!IsRunning() || _trsDur <= 0 || !IsEffectOn() || !screen)
        return;
    GCore::SafeRelease(_fadeFrom);
    _fadeFrom = screen->Capture();
}

void CEDrama::CaptureFadeTo()
{
    IGSystem::IScreen* screen = _host->GetScreen();
    if (!IsRunning() || _trsDur <= 0 || !IsEffectOn() || !screen)
        return;
    GCore::SafeRelease(_fadeTo);
    _fadeTo = screen->Capture();
}

// Cross-fades over _trsDur frames, drawing the target opaque and the source over it with falling
// alpha. Any mouse release or the last step ends it on the target. The second stage keeps
// advancing and is completed at the end. Both captures are released in every case, so each fade
// needs new ones.
void CEDrama::RunCrossFade()
{
    IGSystem::ITimer* timer = _host->GetTimer();
    IGSystem::IScreen* screen = _host->GetScreen();
    IGSystem::IMouse* mouse = _host->GetMouse();
    if (timer)
        timer->Reset();
    _audio.ApplyMusic(_stage2);
    // Reset again after ApplyMusic, so the fade is timed from after the music is applied.
    if (timer)
        timer->Reset();
    if (timer && screen && IsEffectOn() && _trsDur > 0)
    {
        auto drawTo = [&]
        {
            if (_fadeTo)
                screen->Draw(nullptr, _fadeTo, nullptr, 0, kOpaque);
        };
        timer->Wait();
        timer->Reset();
        for (int step = _trsDur - 1; IsRunning(); --step)
        {
            if ((mouse && mouse->GetReleased()) || step <= 0)
            {
                if (_stage2)
                    _stage2->Complete();
                drawTo();
                screen->Present();
                timer->Wait();
                break;
            }
            if (timer->IsFrameDue())
            {
                drawTo();
                if (_fadeFrom)
                {
                    // With _trsDur 30, the first step, 29, gives 29*255/30 = 246, and step 1 gives
                    // 8.
                    std::uint32_t alpha = static_cast<std::uint32_t>(step * 255 / _trsDur);
                    screen->Draw(nullptr, _fadeFrom, nullptr, 0, (alpha << 24) | 0x00FFFFFFu);
                }
                screen->Present();
            }
            // A zero timer answer ends the fade at once, without drawing the target.
            if (!timer->Wait())
                break;
            if (_stage2)
            {
                if (_stage2->IsDone())
                    _stage2->Clear();
                else
                    _stage2->Advance(1);
            }
        }
    }
    if (_stage2)
        _stage2->Complete();
    GCore::SafeRelease(_fadeFrom);
    GCore::SafeRelease(_fadeTo);
}
