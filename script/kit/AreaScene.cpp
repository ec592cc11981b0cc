/*
 * Opens an area's scene by recording a cleared screen, the scene music, and the area's backdrop,
 * which the caller's next wait then shows.
 */
#include "script/kit/AreaScene.h"

#include "script/CGTavScr.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

constexpr const char16_t* kAreaSceneMusic = u"tav/mus/mus03.mlf";
constexpr int kAreaSceneFrames = 10;
constexpr int kAreaSceneMusicFade = 30;

} // namespace

void OpenAreaScene(CGTavScr& s, int area)
{
    IGTavDrama* drama = s.Drama;
    drama->ClearScreen();
    drama->SetSprite(kLayerBackdrop, kPlainBackdrop);
    drama->SetTransition(kAreaSceneFrames, nullptr, 0.0f);
    drama->SetMusic(kAreaSceneMusicFade, kAreaSceneMusic);
    s.Result() = area;
    // Layer 0 is set twice: first the plain backdrop, then the area's backdrop. Result already
    // holds the area id before this second set.
    drama->SetSprite(kLayerBackdrop, AreaBackdropTable(area));
}

} // namespace GTav
