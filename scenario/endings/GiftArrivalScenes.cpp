// The maid's line when a gift for the princess arrives: one page naming the
// sender (Subject) by the name the data object holds now.
#include "cast/Cast.h"
#include "scenario/endings/EndingsScenes.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"
#include "script/scene/ScriptText.h"
#include "script/support/ScriptLookups.h"

namespace GTav
{

namespace
{

using namespace Kit;

constexpr const char16_t* kArrivalFormat = u"%s様から、贈り物が届きましたよ！";

int GiftArrivalLine(SceneScript& s)
{
    SceneStage* drama = s.Drama;
    FadeOutScene(s);
    drama->SetSprite(kLayerBackdrop, kBac<"ha080000">);
    Show(s, Layer::Figure1, PictureOf<Cast::kMaid, 131>());
    drama->SetTransition(10, nullptr, 0.0f);
    drama->WaitFrames(10);
    if (!CanContinue(s))
        return 0;
    Show(s, Layer::Face, PictureOf<Cast::kPrincess, 1>());
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    ScriptText line;
    FormatScriptText(line, kArrivalFormat, UnitName(s, s.Subject));
    Speaks(s, Cast::kMaid, u"姫様、ご覧くださいませ！", line, u"よかったですわね、姫様。");
    drama->SetTransition(0, nullptr, 0.0f);
    drama->WaitClick(kPageWait);
    if (!CanContinue(s))
        return 0;
    return FadeOutScene(s);
}

constexpr SceneDef kGiftArrivalScenes[] = {
    SceneFunction(u"GiftArrivalLine", &GiftArrivalLine),
};

} // namespace

std::span<const SceneDef> GiftArrivalScenes()
{
    return kGiftArrivalScenes;
}

} // namespace GTav
