/*
 * Wraps the fixed sequences of drama calls that scenes use for text pages, choices, system
 * messages and screen transitions. Pages go through PutText, which records the voice, the name
 * plate and the lines without waiting. Fades and closers clear or replace layers, then, when
 * effects are on, set a transition, wait a fixed number of frames and end with CanContinue.
 * CanContinue checks the data object and the host. The only state touched is in the objects
 * reached through s.Drama and s.Data.
 */
#include "script/scene/SceneHelpers.h"

#include "script/CGTavScr.h"

namespace GTav
{

namespace
{

// Backdrop fades and EndScene's music fade last 20 frames, figure clears 10 and the death close
// 30.
constexpr int kFadeFrames = 20;
constexpr int kFigureFadeFrames = 10;
constexpr int kDeathFadeFrames = 30;
constexpr const char16_t* kMaskTrs6 = u"tav/trs/trs6.dds";
constexpr const char16_t* kMaskTrs8 = u"tav/trs/trs8.dds";
constexpr const char16_t* kMaskTrs9 = u"tav/trs/trs9.dds";
constexpr const char16_t* kDeathEffect = u"tav/spr/bac/hb000201.spr";
constexpr const char16_t* kDeathOpenSound = u"tav/snd/snd034.wav";
constexpr const char16_t* kDeathCloseSound = u"tav/snd/snd020.wav";

// One line goes through SetText and any other count through SetTextLines, so count must match the
// length of lines.
void PutText(CGTavScr& s, const char16_t* voice, const char16_t* name, const char16_t* const* lines, int count)
{
    s.Drama->SetVoice(voice);
    s.Drama->SetText(kNameField, name);
    if (count == 1)
        s.Drama->SetText(kMessageField, lines[0]);
    else
        s.Drama->SetTextLines(kMessageField, lines, count);
}

// The shared shape of the plain-backdrop fades.
int FadeToPlain(CGTavScr& s, const char16_t* backdrop, const char16_t* mask)
{
    // The screen is cleared and the backdrop set before the effect check, so with effects off the
    // plain backdrop is still recorded and 0 comes back without a transition.
    IGTavDrama* drama = s.Drama;
    drama->ClearScreen();
    drama->SetSprite(kLayerBackdrop, backdrop);
    if (!drama->IsEffectOn())
        return 0;
    // A null mask gives parameter 0.0, and any mask gives 1.0.
    drama->SetTransition(kFadeFrames, mask, mask ? 1.0f : 0.0f);
    drama->WaitFrames(kFadeFrames);
    return CanContinue(s);
}

} // namespace

// An ended data object answers 0 before the host is asked. A null host also counts as stopped.
int CanContinue(CGTavScr& s)
{
    if (s.Data->IsEnded())
        return 0;
    IGSystem* host = s.Drama->GetHost();
    return host && host->IsRunning() ? 1 : 0;
}

namespace KitRaw
{

void Say1(CGTavScr& s, const char16_t* name, const char16_t* line)
{
    const char16_t* lines[] = { line };
    PutText(s, nullptr, name, lines, 1);
}

void Say2(CGTavScr& s, const char16_t* name, const char16_t* line1, const char16_t* line2)
{
    const char16_t* lines[] = { line1, line2 };
    PutText(s, nullptr, name, lines, 2);
}

void Say3(CGTavScr& s, const char16_t* name, const char16_t* line1, const char16_t* line2, const char16_t* line3)
{
    const char16_t* lines[] = { line1, line2, line3 };
    PutText(s, nullptr, name, lines, 3);
}

void SayVoice1(CGTavScr& s, const char16_t* name, const char16_t* voice, const char16_t* line)
{
    const char16_t* lines[] = { line };
    PutText(s, voice, name, lines, 1);
}

void SayVoice2(CGTavScr& s, const char16_t* name, const char16_t* voice, const char16_t* line1, const char16_t* line2)
{
    const char16_t* lines[] = { line1, line2 };
    PutText(s, voice, name, lines, 2);
}

void SayVoice3(CGTavScr& s, const char16_t* name, const char16_t* voice, const char16_t* line1, const char16_t* line2,
    const char16_t* line3)
{
    const char16_t* lines[] = { line1, line2, line3 };
    PutText(s, voice, name, lines, 3);
}

void SayLines(CGTavScr& s, const char16_t* name, const char16_t* voice, const char16_t* const* lines, int count)
{
    PutText(s, voice, name, lines, count);
}

} // namespace KitRaw

int Choose2(CGTavScr& s, const char16_t* option0, const char16_t* option1)
{
    const char16_t* options[] = { option0, option1 };
    s.Drama->SetVoice(nullptr);
    return s.Drama->SelectChoice(options, 2);
}

int Choose3(CGTavScr& s, const char16_t* option0, const char16_t* option1, const char16_t* option2)
{
    const char16_t* options[] = { option0, option1, option2 };
    s.Drama->SetVoice(nullptr);
    return s.Drama->SelectChoice(options, 3);
}

void DrawTransition(CGTavScr& s, int frames, const char16_t* mask, float parameter)
{
    s.Drama->SetTransition(frames, mask, parameter);
}

int ShowMessage(CGTavScr& s, const char16_t* text)
{
    s.Drama->SetText(kMessageField, text);
    // A zero-frame transition makes the text show at once, before the wait of kMessageWait frames.
    s.Drama->SetTransition(0, nullptr, 0.0f);
    return s.Drama->WaitClick(kMessageWait);
}

void OpenMessageScreen(CGTavScr& s)
{
    s.Drama->ClearScreen();
    s.Drama->SetSprite(kLayerBackdrop, kMessageBackdrop);
    s.Drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    // Only records the screen and an instant transition. It neither waits nor asks CanContinue.
    s.Drama->SetTransition(0, nullptr, 0.0f);
}

int FadeToPlainTrs9(CGTavScr& s)
{
    return FadeToPlain(s, kPlainBackdrop, kMaskTrs9);
}

int FadeToPlainTrs6(CGTavScr& s)
{
    return FadeToPlain(s, kPlainBackdrop, kMaskTrs6);
}

int FadeOutScene(CGTavScr& s)
{
    return FadeToPlain(s, kPlainBackdrop, nullptr);
}

int FadeOutSceneAlt(CGTavScr& s)
{
    return FadeToPlain(s, kPlainBackdropAlt, nullptr);
}

int EndScene(CGTavScr& s)
{
    IGTavDrama* drama = s.Drama;
    drama->ClearScreen();
    drama->SetSprite(kLayerBackdrop, kPlainBackdrop);
    // With effects off, the music stops with 0 frames and 0 comes back without asking CanContinue.
    if (!drama->IsEffectOn())
    {
        drama->SetMusic(0, nullptr);
        return 0;
    }
    // The music fades over the same 20 frames as the screen transition, and any sound is cleared.
    drama->SetMusic(kFadeFrames, nullptr);
    drama->SetSound(nullptr);
    drama->SetTransition(kFadeFrames, nullptr, 0.0f);
    drama->WaitFrames(kFadeFrames);
    return CanContinue(s);
}

int ClearSceneFigures(CGTavScr& s)
{
    IGTavDrama* drama = s.Drama;
    drama->SetSprite(kLayerFigure1, nullptr);
    drama->SetSprite(kLayerFigure2, nullptr);
    drama->SetSprite(kLayerTextWindow, nullptr);
    // Passing null name and line blanks the name plate and the message, and clears the voice too.
    KitRaw::Say1(s, nullptr, nullptr);
    drama->SetSprite(kLayerFace, nullptr);
    drama->SetSprite(kLayerEffect12, nullptr);
    drama->SetSprite(kLayerEffect13, nullptr);
    // Without effects (switched off, or text being skipped) there is no fade
    // to wait for; the scene goes on unless the game is being left.
    if (!drama->IsEffectOn())
        return CanContinue(s);
    // Only the cleared layers fade. The backdrop on layer 0 was never touched.
    drama->SetTransition(kFigureFadeFrames, nullptr, 0.0f);
    drama->WaitFrames(kFigureFadeFrames);
    return CanContinue(s);
}

void OpenDeathScene(CGTavScr& s)
{
    IGTavDrama* drama = s.Drama;
    drama->SetSound(kDeathOpenSound);
    // An instant transition is set before the effect picture and the text window are recorded.
    drama->SetTransition(0, nullptr, 0.0f);
    drama->SetSprite(kLayerEffect, kDeathEffect);
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
}

int CloseDeathScene(CGTavScr& s)
{
    IGTavDrama* drama = s.Drama;
    drama->SetSound(kDeathCloseSound);
    drama->SetSprite(kLayerTextWindow, nullptr);
    KitRaw::Say1(s, nullptr, nullptr);
    drama->SetSprite(kLayerFace, nullptr);
    drama->SetSprite(kLayerEffect12, nullptr);
    drama->SetSprite(kLayerEffect13, nullptr);
    // The face, text window and upper effects go out through the mask trs8 over 30 frames.
    drama->SetTransition(kDeathFadeFrames, kMaskTrs8, 1.0f);
    drama->WaitFrames(kDeathFadeFrames);
    // When the game stops, the window and face stay cleared and 0 comes back. Otherwise the window
    // and the narration face come back and 1 is returned.
    if (!CanContinue(s))
        return 0;
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    drama->SetSprite(kLayerFace, KitRaw::kNarrationFace);
    return 1;
}

} // namespace GTav
