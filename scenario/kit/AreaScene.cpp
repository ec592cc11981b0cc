/*
 * Picks a backdrop for an area id and opens an area scene with it. OpenAreaScene looks up the
 * backdrop through AreaBackdropTable. That function falls back to the table's first row, so any id
 * gives a valid path.
 */
#include "scenario/kit/AreaScene.h"

#include "script/CGTavScr.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

// clang-format off
// Area id 1 to 14 -> backdrop; index 0 stands for every other id.
constexpr const char16_t* kAreaBackdrops[] = {
    u"tav/spr/bac/ha310000.spr", // any other id
    u"tav/spr/bac/ha020000.spr", // 1
    u"tav/spr/bac/ha120000.spr", // 2
    u"tav/spr/bac/ha041000.spr", // 3
    u"tav/spr/bac/ha040000.spr", // 4
    u"tav/spr/bac/ha130000.spr", // 5
    u"tav/spr/bac/ha120000.spr", // 6
    u"tav/spr/bac/ha040100.spr", // 7
    u"tav/spr/bac/ha180000.spr", // 8
    u"tav/spr/bac/ha170000.spr", // 9
    u"tav/spr/bac/ha030000.spr", // 10
    u"tav/spr/bac/ha170000.spr", // 11
    u"tav/spr/bac/ha040000.spr", // 12
    u"tav/spr/bac/ha130000.spr", // 13
    u"tav/spr/bac/ha160000.spr", // 14
};
// clang-format on

constexpr int kAreaBackdropCount = static_cast<int>(sizeof(kAreaBackdrops) / sizeof(kAreaBackdrops[0]));
constexpr const char16_t* kAreaSceneMusic = u"tav/mus/mus03.mlf";
constexpr int kAreaSceneFrames = 10;
constexpr int kAreaSceneMusicFade = 30;

} // namespace

const char16_t* AreaBackdropTable(int area)
{
    // The table has 15 rows, so ids 1 to 14 index it directly. Area 14 gives the last row, while
    // area 0, a negative id or 15 all fall to row 0.
    return area >= 1 && area < kAreaBackdropCount ? kAreaBackdrops[area] : kAreaBackdrops[0];
}

void OpenAreaScene(CGTavScr& s, int area)
{
    IGTavDrama* drama = s.Drama;
    drama->ClearScreen();
    drama->SetSprite(kLayerBackdrop, kPlainBackdrop);
    drama->SetTransition(kAreaSceneFrames, nullptr, 0.0f);
    drama->SetMusic(kAreaSceneMusicFade, kAreaSceneMusic);
    // Result carries the area id out to the scene that called the opener.
    s.Result() = area;
    // The area backdrop is recorded after the transition, replacing the plain backdrop set before
    // it.
    drama->SetSprite(kLayerBackdrop, AreaBackdropTable(area));
}

} // namespace GTav
