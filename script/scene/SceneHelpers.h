// The helpers every scene presents itself through: the continue check, the
// message window, choices, system messages and the scene openers and
// closers. Each is a fixed sequence of drama calls; none allocates.
//
// Conventions: text field 0 is the speaker's name plate, field 1 the
// message; a null speaker is narration. Layers: 0 backdrop, 1 and 2
// standing figures, 9 effect, 10 text window, 11 face or portrait, 12 and
// 13 effects. After every wait or choice a scene asks CanContinue and, on 0,
// returns at once.
#pragma once

namespace GTav
{

class CGTavScr;

// Layers of the scene stage.
inline constexpr int kLayerBackdrop = 0;
inline constexpr int kLayerFigure1 = 1;
inline constexpr int kLayerFigure2 = 2;
inline constexpr int kLayerEffect = 9;
inline constexpr int kLayerTextWindow = 10;
inline constexpr int kLayerFace = 11;
inline constexpr int kLayerEffect12 = 12;
inline constexpr int kLayerEffect13 = 13;

// Text fields.
inline constexpr int kNameField = 0;
inline constexpr int kMessageField = 1;

// Automatic-advance frames of a page wait and of a system message.
inline constexpr int kPageWait = 180;
inline constexpr int kMessageWait = 90;

// Pictures the helpers put up.
inline constexpr const char16_t* kTextWindowPath = u"tav/spr/txt.spr";
inline constexpr const char16_t* kPlainBackdrop = u"tav/spr/bac/hb000100.spr";
inline constexpr const char16_t* kPlainBackdropAlt = u"tav/spr/bac/hb000000.spr";
inline constexpr const char16_t* kMessageBackdrop = u"tav/spr/bac/hb010000.spr";

// The narration's and the princess's faces by path, for the helpers and the
// tables outside the scenario; a scene names them by their cast rows.
namespace KitRaw
{
inline constexpr const char16_t* kNarrationFace = u"tav/spr/cha/ce000001.spr";
inline constexpr const char16_t* kPrincessFace = u"tav/spr/cha/ca000001.spr";
} // namespace KitRaw

// 1 while the game goes on (the data object has not ended and the host
// still runs), else 0.
int CanContinue(CGTavScr& s);

// One page: the voice (none for Say), the name plate given as text and one
// to three lines. Records only; the scene's own transition and wait show
// it. The kit and the tables outside the scenario write pages this way; a
// scene writes a cast row's page (Kit::Speaks, script/kit/SceneKit.h).
namespace KitRaw
{
void Say1(CGTavScr& s, const char16_t* name, const char16_t* line);
void Say2(CGTavScr& s, const char16_t* name, const char16_t* line1, const char16_t* line2);
void Say3(CGTavScr& s, const char16_t* name, const char16_t* line1, const char16_t* line2, const char16_t* line3);
void SayVoice1(CGTavScr& s, const char16_t* name, const char16_t* voice, const char16_t* line);
void SayVoice2(CGTavScr& s, const char16_t* name, const char16_t* voice, const char16_t* line1, const char16_t* line2);
void SayVoice3(CGTavScr& s, const char16_t* name, const char16_t* voice, const char16_t* line1, const char16_t* line2,
    const char16_t* line3);
// The same for `count` lines (1 to 3) and a voice or none.
void SayLines(CGTavScr& s, const char16_t* name, const char16_t* voice, const char16_t* const* lines, int count);
} // namespace KitRaw

// Clears the voice and lets the player choose; answers the index chosen
// (0 for the first option), -1 when the choice ended because the game or
// host stopped.
int Choose2(CGTavScr& s, const char16_t* option0, const char16_t* option1);
int Choose3(CGTavScr& s, const char16_t* option0, const char16_t* option1, const char16_t* option2);

void DrawTransition(CGTavScr& s, int frames, const char16_t* mask, float parameter);

// A system message: the text in the message field (the name plate stays),
// an instant transition and a click wait of 90 frames; answers the wait.
int ShowMessage(CGTavScr& s, const char16_t* text);

// The plain message screen: cleared screen, message backdrop, text window.
void OpenMessageScreen(CGTavScr& s);

// Scene ends. Each clears the screen onto a plain backdrop; with effects on
// it fades over a transition and a wait and answers CanContinue, with
// effects off it answers 0 at once. Callers that go on ask CanContinue
// themselves.
int FadeToPlainTrs9(CGTavScr& s); // through the mask trs9, music kept
int FadeToPlainTrs6(CGTavScr& s); // through the mask trs6, music kept
int FadeOutScene(CGTavScr& s); // music kept
int FadeOutSceneAlt(CGTavScr& s); // the alternative plain backdrop, music kept
int EndScene(CGTavScr& s); // the standard end: music faded out (effects off: stopped at once)
// Clears figures, text window, text and the upper layers, keeping the
// backdrop; with effects on a 10-frame fade.
int ClearSceneFigures(CGTavScr& s);

// The death scenes' frame: the effect picture and text window come up; at
// the close they go through the mask trs8 and the plate comes back when the
// game goes on. CloseDeathScene answers CanContinue.
void OpenDeathScene(CGTavScr& s);
int CloseDeathScene(CGTavScr& s);

} // namespace GTav
