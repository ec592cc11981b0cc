// The consul's audience question of the automatic stories: a knight asks to
// see the princess (knight 26 waits in the castle town instead), and the
// player grants or puts off the audience.
#include "script/CGTavScr.h"
#include "script/rules/tables/MomentRules.h"
#include "script/scene/SceneHelpers.h"
#include "script/scene/ScriptText.h"

namespace GTav
{

namespace
{

constexpr const char16_t* kAudienceHall = u"tav/spr/bac/ha080000.spr";
constexpr const char16_t* kConsulSpeaks = u"tav/spr/cha/ca020631.spr";
constexpr const char16_t* kConsulWaits = u"tav/spr/cha/ca020030.spr";
constexpr int kOpeningFrames = 20;
constexpr int kTownKnight = 26;

// The consul's lines; %s is the knight's name.
constexpr const char16_t* kConsul = u"摂政";
constexpr const char16_t* kAddress = u"姫様、少々よろしいでしょうか。";
constexpr const char16_t* kAsksAudience = u"%s殿が、姫様へのお目通りを願い出ております。";
constexpr const char16_t* kAllowQuestion = u"お会いになりますか？";
constexpr const char16_t* kInTown = u"%s殿が、いま城下に参っておられるとのことです。";
constexpr const char16_t* kCallQuestion = u"こちらへお呼びいたしましょうか？";
constexpr const char16_t* kConsent = u"ええ、通してちょうだい";
constexpr const char16_t* kPutOff = u"今は見合わせておきます";

} // namespace

void AskAudience(CGTavScr& s)
{
    // A question cut short by the end of the game grants nothing.
    s.AudienceAnswer = 0;
    IGTavDrama* drama = s.Drama;
    drama->SetMusic(0, nullptr);
    drama->SetSprite(kLayerBackdrop, kAudienceHall);
    drama->SetSprite(kLayerFace, KitRaw::kPrincessFace);
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    drama->SetSprite(kLayerFigure1, kConsulSpeaks);
    drama->SetTransition(kOpeningFrames, nullptr, 0.0f);
    drama->WaitFrames(kOpeningFrames);
    if (!CanContinue(s))
        return;

    bool inTown = s.Subject == kTownKnight;
    const char16_t* name = s.Data->Unit(static_cast<unsigned>(s.Subject))->GetName();
    ScriptText sentence;
    FormatScriptText(sentence, inTown ? kInTown : kAsksAudience, name ? name : u"");
    KitRaw::Say3(s, kConsul, kAddress, sentence, inTown ? kCallQuestion : kAllowQuestion);
    drama->SetTransition(0, nullptr, 0.0f);
    drama->WaitClick(kPageWait);
    if (!CanContinue(s))
        return;

    KitRaw::Say1(s, nullptr, nullptr);
    drama->SetSprite(kLayerFigure1, kConsulWaits);
    drama->SetTransition(0, nullptr, 0.0f);
    s.Result() = Choose2(s, kConsent, kPutOff);
    if (!CanContinue(s))
        return;

    s.AudienceAnswer = s.Result() == 0 ? 1 : 0;
    EndScene(s);
}

} // namespace GTav
