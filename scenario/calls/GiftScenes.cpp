// Gifts: the effect of each gift (ApplyGiftEffect), the receivers' likes and
// dislikes, GiftFromPrincess (the receiver, phase 3), GiftToPrincess (a lord
// giving, phase 4) with its opener, and AdviseGiftRecipient.
//
// A liked gift raises the receiver's affinity toward the princess once per
// gift (a latch variable each); a disliked one cuts it and tells the gift
// command, through CallFlag, that the gift was rejected.
#include "scenario/calls/GiftScenes.h"

#include "cast/Cast.h"
#include "interfaces/GTavState.h"
#include "scenario/calls/CallLines.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"
#include "script/kit/SceneScript.h"
#include "script/query/Queries.h"
#include "script/scene/Pictures.h"
#include "script/scene/ScriptText.h"
#include "script/support/ScriptLookups.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace GTav
{

namespace
{

using namespace Kit;
using CallLines::kPlaceholder;
using CallLines::kTalkMusic;

// Units from 21 up are handled as knights. GiftPreference calls UnitDefeatSprite for a rejecting
// unit only from this number up, and GiftFromPrincess members 21 to 45 draw AreaScene and UnitFace
// instead of a lord's home.
constexpr int kFirstKnight = 21;

// Work registers the reaction uses while it runs.
constexpr int kGiftIdWork = 70; // the gift being reacted to
// This register receives the latch read for a liked gift (0 the first time) or the affinity read
// just before a disliked gift's cut.
constexpr int kGiftValueWork = 71; // the latch or affinity read
// A WorkId rather than a plain index, because it is written through WorkAt and tested by the
// IfWorkIs steps. After GiftPreference runs it holds one of the Reaction values 0 to 4.
constexpr WorkId kGiftPageWork { 72 }; // the page the reaction shows

// Pages of a reaction; a reaction's table has a label for each page it
// shows beside the ordinary one, and End.
enum class Reaction
{
    // Ordinary has no label. A reaction table places its ordinary Speaks straight after its
    // IfWorkIs steps and ends it with Goto(Reaction::End).
    Ordinary = 0,
    FirstGift = 1,
    AlreadyGiven = 2, // unit 36 only
    Rejected = 3, // the first disliked id
    // Must stay exactly one above Rejected: GiftPreference writes kRejectedPage + i, so a match in
    // the second disliked slot (i = 1) gives 4.
    RejectedSecond = 4, // the second
    // Used only as the target of the Goto steps that skip the other pages; GiftPreference never
    // writes 9.
    End = 9,
};
// Int copies of the pages GiftPreference stores. RejectedSecond needs no copy because it is
// reached as kRejectedPage + 1.
constexpr int kOrdinaryPage = static_cast<int>(Reaction::Ordinary);
constexpr int kFirstGiftPage = static_cast<int>(Reaction::FirstGift);
constexpr int kAlreadyGivenPage = static_cast<int>(Reaction::AlreadyGiven);
constexpr int kRejectedPage = static_cast<int>(Reaction::Rejected); // the first of the two

// Passed to AddUnitStat with the receiver first and the princess second, once per liked gift,
// guarded by that gift's latch.
constexpr int kLikedBonus = 500;
// Used only by the 1299 case: an affinity above 1000 but below kAffinityHalving is set to exactly
// 1000.
constexpr int kAffinityFloor = 1000;
// A threshold shared by the 1299 case and a rejection. A rejection halves an affinity of 2000 or
// more and subtracts 1000 below that, so both rules give 1000 at 2000 and the cut does not jump
// there: 3000 becomes 1500, and 1500 becomes 500.
constexpr int kAffinityHalving = 2000;

// clang-format off
// Likes and dislikes: receiver, liked ids with their latch variables,
// disliked ids, and whether a rejection also wounds (unit 8).
struct Preference
{
    // Compared with Subject. find_if takes the first matching row, so each unit should appear only
    // once.
    int unit;
    // Two slots, with 0 marking an empty one. An empty slot never matches, because GiftPreference
    // skips gift id 0.
    int liked[2];
    // latch[i] must hold a value wherever liked[i] is non-zero, because a match dereferences it
    // without checking.
    std::optional<VarId> latch[2]; // none where nothing is liked
    // The slot index chooses the page: a match in slot 0 shows Rejected, and a match in slot 1
    // shows RejectedSecond.
    int disliked[2];
    // True only for unit 8. That unit's rejection calls SetWounded(1) before the affinity cut.
    bool wounds;
};

// Twelve rows, one for each GiftFromPrincess member that calls GiftPreference (8, 9, 10, 24, 26,
// 27, 28, 30, 31, 32, 36 and 40). A unit absent from this table always gets the ordinary page.
constexpr Preference kPreferences[] = {
    { 8, { 1212, 1267 }, { VarGiftLiked8Goods1212, VarGiftLiked8Goods1267 }, { 1217, 0 },    true },
    { 9, { 1245, 0 }, { VarGiftLiked9Goods1245, {} },   { 0, 0 },       false },
    { 10, { 0, 0 }, { {}, {} },     { 1216, 1218 }, false },
    { 24, { 1212, 1227 }, { VarGiftLiked24Goods1212, VarGiftLiked24Goods1227 }, { 0, 0 },       false },
    { 26, { 1219, 0 }, { VarGiftLiked26Goods1219, {} },   { 0, 0 },       false },
    { 27, { 1242, 0 }, { VarGiftLiked27Goods1242, {} },   { 0, 0 },       false },
    { 28, { 1244, 0 }, { VarGiftLiked28Goods1244, {} },   { 1215, 0 },    false },
    { 30, { 0, 0 }, { {}, {} },     { 1207, 1213 }, false },
    { 31, { 1289, 1290 }, { VarGiftLiked31Goods1289, VarGiftLiked31Goods1290 }, { 0, 0 },       false },
    { 32, { 0, 0 }, { {}, {} },     { 1202, 1284 }, false },
    { 36, { 1242, 1266 }, { VarGiftLiked36Goods1242, VarGiftLiked36Goods1266 }, { 0, 0 },       false },
    { 40, { 1214, 0 }, { VarGiftLiked40Goods1214, {} },   { 0, 0 },       false },
};
// clang-format on

int Root(SceneScript& s, int value)
{
    // Forwards the value to the data interface's ToRoot. The stat cases below add or subtract five
    // times this result, so their step follows the stat's current value.
    return s.Data->ToRoot(value);
}

// The effect table of the gifts on their receiver.
void ApplyEffect(SceneScript& s, int receiver, int gift)
{
    // The receiver's unit view is fetched once; every case below reads from and writes to this
    // same reference.
    IGTavData::IUnit& r = UnitView(s, receiver);
    // Ids not listed, 0 among them, fall to default and change nothing. Ids that share a case have
    // the same effect.
    switch (gift)
    {
    case 1200:
    case 1207:
    case 1213:
    case 1216:
        r.RestoreStamina(1);
        break;
    case 1219:
        // SetAbility is called with an index and a fixed value, unlike the read-and-add cases. The
        // same index appears with 400 from one gift and 6400 from another; for example 1219 gives
        // index 4 the value 400, and 1234 gives it 6400.
        r.SetAbility(4, 400);
        break;
    case 1232:
        r.SetAbility(5, 6400);
        break;
    case 1233:
        r.SetAbility(3, 6400);
        break;
    case 1234:
        r.SetAbility(4, 6400);
        break;
    case 1235:
        r.SetAbility(2, 6400);
        break;
    case 1236:
        // Here AddUnitStat receives the receiver first and the princess second; cases 1239 and
        // 1247 pass the two units the other way round.
        AddUnitStat(s, receiver, kPrincessUnit, 1000);
        break;
    case 1237:
        // Lowers the honour maximum by five times ToRoot of its current value, so the drop grows
        // with the maximum.
        r.SetHonorMax(r.GetHonorMax() - 5 * Root(s, r.GetHonorMax()));
        break;
    case 1238:
        r.SetWounded(1);
        break;
    case 1239:
    case 1247:
        AddUnitStat(s, kPrincessUnit, receiver, 1000);
        break;
    case 1241:
        r.SetAbility(3, 400);
        break;
    case 1249:
        r.SetAbility(6, 6400);
        break;
    case 1251:
        r.SetAbility(6, 400);
        break;
    case 1263:
        r.SetAbility(5, 400);
        break;
    case 1264:
    case 1275:
    case 1276:
        // These three stat groups each read the current value and add five times its ToRoot, so a
        // repeated gift keeps raising the stat by an amount that follows it.
        r.SetWisdom(r.GetWisdom() + 5 * Root(s, r.GetWisdom()));
        break;
    case 1265:
    case 1273:
    case 1284:
        r.SetProwess(r.GetProwess() + 5 * Root(s, r.GetProwess()));
        break;
    case 1269:
        // A flat 450 added to the honour maximum, unlike 1237, which scales with the current
        // maximum and subtracts.
        r.SetHonorMax(r.GetHonorMax() + 450);
        break;
    case 1272:
    case 1274:
        r.SetConstitution(r.GetConstitution() + 5 * Root(s, r.GetConstitution()));
        break;
    case 1277:
        r.SetAbility(2, 400);
        break;
    case 1278:
        r.SetAbility(7, 6400);
        break;
    case 1279:
        r.SetAbility(7, 400);
        break;
    case 1280:
    case 1281:
    case 1282:
        // Raises honour itself, not its maximum, by a flat 500.
        r.SetHonor(r.GetHonor() + 500);
        break;
    case 1299:
    {
        // The cursed charm: it takes 1000 from a strong bond, leaves a
        // middling one at 1000 and spares a weak one.
        int a = r.GetAffinity(kPrincessUnit);
        // Worked through: 2500 drops to 1500, 1500 is set to 1000, and 1000 or less is left alone
        // because the second test is strictly greater.
        if (a >= kAffinityHalving)
            r.SetAffinity(kPrincessUnit, a - 1000);
        else if (a > kAffinityFloor)
            r.SetAffinity(kPrincessUnit, kAffinityFloor);
        break;
    }
    default:
        break;
    }
}

// Shows one page at once with a zero-frame transition, waits for a click, then reports
// CanContinue. Callers return 0 as soon as this is false.
int ShowPage(SceneScript& s)
{
    s.Drama->SetTransition(0, nullptr, 0.0f);
    s.Drama->WaitClick(kPageWait);
    return CanContinue(s);
}

// Likes and dislikes of unit Subject for the gift: affinity, latch and
// CallFlag changes, the downcast face of a knight that rejects it, and the
// page the reaction shows (in a work register).
int GiftPreference(SceneScript& s)
{
    // The receiver is Subject and the gift is GiftId, the same pair ApplyGiftEffect has just used
    // in every table that calls this function.
    int receiver = s.Subject;
    int gift = s.GiftId;
    int page = kOrdinaryPage;
    // Looks the receiver up in kPreferences. A unit with no row leaves the page at Ordinary.
    auto it = std::find_if(
        std::begin(kPreferences), std::end(kPreferences), [&](const Preference& p) { return p.unit == receiver; });
    // Gift 0 is skipped because 0 fills the unused liked and disliked slots. Without this test, id
    // 0 would match those slots and dereference an empty latch.
    if (it != std::end(kPreferences) && gift != 0)
    {
        for (int i = 0; i < 2; ++i)
        {
            if (gift != it->liked[i])
                continue;
            // The latch value is copied to the value register whether it is 0 or not.
            int latch = ReadVar(s, *it->latch[i]);
            s.Work[kGiftValueWork] = latch;
            // The first time this liked gift reaches this receiver, the bonus is given and the
            // latch is set to 1, so a repeat of the gift adds nothing. Each slot has its own
            // latch, so unit 8 can earn the bonus once for 1212 and once again for 1267.
            if (latch == 0)
            {
                AddUnitStat(s, receiver, kPrincessUnit, kLikedBonus);
                WriteVar(s, *it->latch[i], 1);
                page = kFirstGiftPage;
            }
            else if (receiver == 36)
                page = kAlreadyGivenPage;
        }
        // The disliked loop runs after the liked one, so its page would win if an id were in both
        // lists of a row.
        for (int i = 0; i < 2; ++i)
        {
            if (gift != it->disliked[i])
                continue;
            IGTavData::IUnit& r = UnitView(s, receiver);
            // Only unit 8's row has wounds set.
            if (it->wounds)
                r.SetWounded(1);
            int a = r.GetAffinity(kPrincessUnit);
            s.Work[kGiftValueWork] = a;
            // Halves the affinity at 2000 or more and otherwise takes 1000: 4000 becomes 2000, and
            // 1800 becomes 800.
            r.SetAffinity(kPrincessUnit, a >= kAffinityHalving ? a / 2 : a - 1000);
            // Set to 1 on any rejection and left as it is otherwise; this function never sets it
            // back to 0.
            s.AudienceAnswer = 1;
            // Among the units with dislikes, knights 28, 30 and 32 get UnitDefeatSprite, while
            // lords 8 and 10 do not.
            if (receiver >= kFirstKnight)
                UnitDefeatSprite(s, receiver);
            page = kRejectedPage + i;
        }
    }
    // The page is written even when nothing matched, so a value left from an earlier gift never
    // reaches the IfWorkIs steps.
    s.WorkAt(kGiftPageWork) = page;
    // Always returns 1, so the reaction table goes on and branches on the page register.
    return 1;
}

// The regent suggests a receiver: the princess's pending partner.
int AdviseGiftRecipient(SceneScript& s)
{
    // Starts the music and the office backdrop under a 30-frame transition, then waits the same 30
    // frames before the text window is drawn.
    SceneStage* drama = s.Drama;
    drama->SetMusic(30, kMus<"08">);
    drama->SetSprite(kLayerBackdrop, kBac<"ha080000">);
    drama->SetTransition(30, nullptr, 0.0f);
    drama->WaitFrames(30);
    if (!CanContinue(s))
        return 0;
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    Show(s, Layer::Face, PictureOf<Cast::kNarration, 1>());
    // The caption names the room the backdrop shows, the regent's office: it
    // named the princess's chamber over the office, two places at once.
    Speaks(s, Cast::kNarration, u"\u3000\u3000", u"――王城、執務室");
    // Each page's result is checked, so a stop ends the scene before the next page is drawn.
    if (!ShowPage(s))
        return 0;
    Show(s, Layer::Face, PictureOf<Cast::kPrincess, 1>());
    Show(s, Layer::Figure1, PictureOf<Cast::kRegent, 631>());
    ScriptText name;
    // Target is the receiver being suggested, and it is named in the regent's first line.
    FormatScriptText(name, u"%s殿に贈り物をなさってはいかがでしょう。", UnitName(s, s.Target));
    Speaks(s, Cast::kRegent, name, u"きっと、姫様のお心が伝わるはずです。", u"");
    if (!ShowPage(s))
        return 0;
    // The fade's result is the scene's result.
    return FadeOutScene(s);
}

// Both functions are wrapped as SceneDefs only for Call steps; neither is a member of kGiftScenes.
constexpr SceneDef kApplyGiftEffect = SceneFunction(u"ApplyGiftEffect", &ApplyGiftEffect);
constexpr SceneDef kGiftPreference = SceneFunction(u"GiftPreference", &GiftPreference);

// The shared opener of GiftToPrincess: talk music with no fade, then the Subject's home backdrop.
constexpr Step kOpenGiftSteps[] = { Music(0, kTalkMusic), HomeBackdrop(kSubject) };
constexpr SceneDef kOpenGiftScene = Scene<kOpenGiftSteps>(u"OpenGiftScene");

// clang-format off

// GiftFromPrincess. Knights: the effect, the area opener, the text window,
// the face, then the page. Lords: the receiver's home and face. A receiver
// with likes or dislikes branches on the page its preference chose.
constexpr auto kFrom1 = Steps(
    Call(kApplyGiftEffect), Backdrop(kBac<"ha160000">), FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Wait(10, 10), WindowWithFace(),
    Speaks<Cast::kMaid>(u"姫様、ご自分のためにお使いになるのですね。",
        u"ええ、たまにはそれがよろしゅうございます。"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"いつも皆さまのことばかりですもの。",
        u"今日くらいは、ご自分を労ってくださいませ。"),
    EndScene()
);
// Lords 2 to 12 draw HomeBackdrop(kSubjectArea) and a CastFace with no figure and no wait. Lords
// without a preference row end after their own lines.
constexpr Step kFrom2[] = {
    Call(kApplyGiftEffect), HomeBackdrop(kSubjectArea), TextWindow(), CastFace<Cast::kGodefroy, 0, 1>(),
    Speaks<Cast::kGodefroy>(u"ほう、姫君からの贈り物とな。",
        u"殊勝な心がけよ。受け取っておいてやろう。"),
    EndScene(),
};
constexpr Step kFrom3[] = {
    Call(kApplyGiftEffect), HomeBackdrop(kSubjectArea), TextWindow(), CastFace<Cast::kRaoul, 0, 1>(),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4690, 20, 1>(), u"……ふん。もらっておいてやる。"),
    EndScene(),
};
constexpr Step kFrom4[] = {
    Call(kApplyGiftEffect), HomeBackdrop(kSubjectArea), TextWindow(), CastFace<Cast::kBalthazar, 0, 1>(),
    Speaks<Cast::kBalthazar>(Voice<Cast::kBalthazar, 4690, 20, 1>(), u"なんと、姫様から！　これは家宝にせねばのう！"),
    EndScene(),
};
constexpr Step kFrom5[] = {
    Call(kApplyGiftEffect), HomeBackdrop(kSubjectArea), TextWindow(), CastFace<Cast::kErnest, 0, 1>(),
    Speaks<Cast::kErnest>(u"これはご丁寧に。ありがたく頂戴いたしますよ。"),
    EndScene(),
};
constexpr Step kFrom6[] = {
    Call(kApplyGiftEffect), HomeBackdrop(kSubjectArea), TextWindow(), CastFace<Cast::kVictor, 0, 1>(),
    Speaks<Cast::kVictor>(u"おや、私にですか？",
        u"品物の目利きには、少々うるさいのですが……",
        u"これはよい品だ。ありがたく頂戴しますよ。"),
    EndScene(),
};
constexpr Step kFrom7[] = {
    Call(kApplyGiftEffect), HomeBackdrop(kSubjectArea), TextWindow(), CastFace<Cast::kGaston, 0, 1>(),
    Speaks<Cast::kGaston>(u"おおっ、姫さんからの贈り物か！　がっはっは、ありがてえ！"),
    EndScene(),
};
// The gift's effect and the arrival page both come before GiftPreference runs. A page with no
// IfWorkIs of its own falls to the ordinary lines; unit 8 dislikes a single id, so only Rejected
// is listed. Each Goto(Reaction::End) keeps a page from running on into the next label.
constexpr Step kFrom8[] = {
    Call(kApplyGiftEffect), HomeBackdrop(kSubjectArea), TextWindow(), CastFace<Cast::kArnaud, 0, 1>(),
    Call(kGiftPreference), IfWorkIs(kGiftPageWork, Reaction::FirstGift), IfWorkIs(kGiftPageWork, Reaction::Rejected),
    Speaks<Cast::kArnaud>(u"ぼ、僕なんかに贈り物を……？",
        u"あ、ありがとうございます、姫様！"),
    Goto(Reaction::End),
    Label(Reaction::FirstGift),
    Speaks<Cast::kArnaud>(u"こ、これは……ずっと欲しかったものです！",
        u"どうしておわかりになったんですか？",
        u"姫様、本当に、本当にありがとうございます！"),
    Goto(Reaction::End),
    Label(Reaction::Rejected),
    Speaks<Cast::kArnaud>(u"ひっ……！　こ、これだけは駄目なんです……！",
        u"見ただけで、古傷がうずいて……",
        u"も、申し訳ありませんが、お返しします……！"),
    Label(Reaction::End), EndScene(),
};
// Unit 9 likes one id and dislikes none, so only FirstGift is tested. A repeat of the liked gift
// shows the ordinary lines.
constexpr Step kFrom9[] = {
    Call(kApplyGiftEffect), HomeBackdrop(kSubjectArea), TextWindow(), CastFace<Cast::kRene, 0, 1>(),
    Call(kGiftPreference), IfWorkIs(kGiftPageWork, Reaction::FirstGift),
    Speaks<Cast::kRene>(u"姫君からの贈り物とは、身に余る光栄です。",
        u"大切に使わせていただきます。",
        u"どうか、よろしくお伝えください。"),
    Goto(Reaction::End),
    Label(Reaction::FirstGift),
    Speaks<Cast::kRene>(u"まあ……これは、私の好きなものを",
        u"覚えていてくださったのですね。",
        u"これほど嬉しい贈り物はございません。"),
    Label(Reaction::End), EndScene(),
};
// Unit 10 likes nothing, so its only branches are the two rejection pages, one for each disliked
// slot.
constexpr Step kFrom10[] = {
    Call(kApplyGiftEffect), HomeBackdrop(kSubjectArea), TextWindow(), CastFace<Cast::kMarguerite, 0, 1>(),
    Call(kGiftPreference), IfWorkIs(kGiftPageWork, Reaction::Rejected), IfWorkIs(kGiftPageWork, Reaction::RejectedSecond),
    Speaks<Cast::kMarguerite>(u"姫君からの贈り物ですのね。",
        u"お心遣いに感謝すると、お伝えくださいな。"),
    Goto(Reaction::End),
    Label(Reaction::Rejected),
    Speaks<Cast::kMarguerite>(u"このような浮ついた品で、わたくしの機嫌が取れるとお思い？",
        u"お持ち帰りなさい。"),
    Goto(Reaction::End),
    Label(Reaction::RejectedSecond),
    Speaks<Cast::kMarguerite>(u"民が汗して働く時に、こんな贅沢品を贈るなんて。",
        u"姫君には、まだ統治というものがおわかりでないようね。"),
    Label(Reaction::End), EndScene(),
};
constexpr Step kFrom11[] = {
    Call(kApplyGiftEffect), HomeBackdrop(kSubjectArea), TextWindow(), CastFace<Cast::kFernand, 0, 1>(),
    Speaks<Cast::kFernand>(u"なんじゃ、姫からか。",
        u"年寄りに贈り物とは、何を企んでおるのやら。"),
    EndScene(),
};
constexpr Step kFrom12[] = {
    Call(kApplyGiftEffect), HomeBackdrop(kSubjectArea), TextWindow(), CastFace<Cast::kPierre, 0, 1>(),
    Speaks<Cast::kPierre>(u"わあ、姫様からの贈り物だ！",
        u"じいや、お礼の手紙を書いといて！"),
    EndScene(),
};
// Member 13 uses a fixed backdrop and a 30-frame wait in place of a home backdrop.
constexpr Step kFrom13[] = {
    Call(kApplyGiftEffect), Backdrop(kBac<"ha140000">), Wait(30, 30), TextWindow(),
    CastFace<Cast::kCelestin, 0, 1>(),
    Speaks<Cast::kCelestin>(u"姫君のお心遣い、確かに受け取りました。",
        u"この贈り物は、神の御前に感謝とともに捧げましょう。",
        u"姫君に、神のご加護がありますように。"),
    EndScene(),
};

// Knights 21 to 45 use AreaScene for the Subject's area and UnitFace with their own number.
constexpr Step kFrom21[] = {
    Call(kApplyGiftEffect), AreaScene(kSubjectArea), TextWindow(), UnitFace(21),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4690, 20, 1>(), u"姫様から僕に？　ありがとう、大事にするよ！"),
    EndScene(),
};
constexpr Step kFrom22[] = {
    Call(kApplyGiftEffect), AreaScene(kSubjectArea), TextWindow(), UnitFace(22),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4690, 20, 1>(), u"……俺に、贈り物か。……悪くないな。"),
    EndScene(),
};
constexpr Step kFrom23[] = {
    Call(kApplyGiftEffect), AreaScene(kSubjectArea), TextWindow(), UnitFace(23),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4390, 20, 1>(), u"姫様からの贈り物、ありがたく頂戴します！"),
    EndScene(),
};
// The two Voice arguments differ only in their last value: 1 for the ordinary page and 2 for
// FirstGift.
constexpr Step kFrom24[] = {
    Call(kApplyGiftEffect), AreaScene(kSubjectArea), TextWindow(), UnitFace(24),
    Call(kGiftPreference), IfWorkIs(kGiftPageWork, Reaction::FirstGift),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4390, 20, 1>(), u"私にですか？　お心遣い、感謝いたします。"),
    Goto(Reaction::End),
    Label(Reaction::FirstGift),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4390, 20, 2>(), u"これは……私がずっと探していたものです。",
        u"どうしてご存じだったのですか？",
        u"姫君、本当に、ありがとうございます。"),
    Label(Reaction::End), EndScene(),
};
constexpr Step kFrom25[] = {
    Call(kApplyGiftEffect), AreaScene(kSubjectArea), TextWindow(), UnitFace(25),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4690, 20, 1>(), u"姫様からいただいたこの品、一生の宝物にします！"),
    EndScene(),
};
constexpr Step kFrom26[] = {
    Call(kApplyGiftEffect), AreaScene(kSubjectArea), TextWindow(), UnitFace(26),
    Call(kGiftPreference), IfWorkIs(kGiftPageWork, Reaction::FirstGift),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4690, 20, 1>(), u"……僕に？　ふうん。まあ、もらっておきます。"),
    Goto(Reaction::End),
    Label(Reaction::FirstGift),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4690, 20, 2>(), u"これ、僕が欲しかったやつじゃないですか。",
        u"……どうしてわかったんです？　ずるいなあ。"),
    Label(Reaction::End), EndScene(),
};
constexpr Step kFrom27[] = {
    Call(kApplyGiftEffect), AreaScene(kSubjectArea), TextWindow(), UnitFace(27),
    Call(kGiftPreference), IfWorkIs(kGiftPageWork, Reaction::FirstGift),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4690, 20, 1>(), u"俺なんかにもったいねえ。ありがたくもらっとくぜ！"),
    Goto(Reaction::End),
    Label(Reaction::FirstGift),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4690, 20, 2>(), u"うおっ、こいつは俺の大好物じゃねえか！",
        u"姫様、わかってるなあ！　恩に着るぜ！"),
    Label(Reaction::End), EndScene(),
};
// Unit 28 likes 1244 and dislikes 1215. As a knight, it also gets UnitDefeatSprite when it rejects
// a gift.
constexpr Step kFrom28[] = {
    Call(kApplyGiftEffect), AreaScene(kSubjectArea), TextWindow(), UnitFace(28),
    Call(kGiftPreference), IfWorkIs(kGiftPageWork, Reaction::FirstGift), IfWorkIs(kGiftPageWork, Reaction::Rejected),
    Speaks<Cast::kVincent>(u"……俺にか。礼を言う。"),
    Goto(Reaction::End),
    Label(Reaction::FirstGift),
    Speaks<Cast::kVincent>(u"……ほう、これはいい。",
        u"姫にしては、気が利いている。"),
    Goto(Reaction::End),
    Label(Reaction::Rejected),
    Speaks<Cast::kVincent>(u"……なんだ、これは。",
        u"俺をからかっているのか。……いらん。"),
    Label(Reaction::End), EndScene(),
};
constexpr Step kFrom29[] = {
    Call(kApplyGiftEffect), AreaScene(kSubjectArea), TextWindow(), UnitFace(29),
    Speaks<Cast::kDamien>(u"痛み入ります。姫君のお心、しかと受け取りました。"),
    EndScene(),
};
constexpr Step kFrom30[] = {
    Call(kApplyGiftEffect), AreaScene(kSubjectArea), TextWindow(), UnitFace(30),
    Call(kGiftPreference), IfWorkIs(kGiftPageWork, Reaction::Rejected), IfWorkIs(kGiftPageWork, Reaction::RejectedSecond),
    Speaks<Cast::kJulien>(u"……この身に過ぎたる品です。大切にいたします。"),
    Goto(Reaction::End),
    Label(Reaction::Rejected),
    Speaks<Cast::kJulien>(u"……申し訳ありません。",
        u"この品だけは、受け取るわけにはまいりません。"),
    Goto(Reaction::End),
    Label(Reaction::RejectedSecond),
    Speaks<Cast::kJulien>(u"これは……。",
        u"いえ、姫君に悪気がないのは分かっています。",
        u"ですが、どうか、お引き取りください。"),
    Label(Reaction::End), EndScene(),
};
constexpr Step kFrom31[] = {
    Call(kApplyGiftEffect), AreaScene(kSubjectArea), TextWindow(), UnitFace(31),
    Call(kGiftPreference), IfWorkIs(kGiftPageWork, Reaction::FirstGift),
    Speaks<Cast::kLeon>(u"おや、私にですか。では遠慮なく。"),
    Goto(Reaction::End),
    Label(Reaction::FirstGift),
    Speaks<Cast::kLeon>(u"これはまた、私の好みをよくご存じで。",
        u"やれやれ、姫君には敵いませんね。"),
    Label(Reaction::End), EndScene(),
};
constexpr Step kFrom32[] = {
    Call(kApplyGiftEffect), AreaScene(kSubjectArea), TextWindow(), UnitFace(32),
    Call(kGiftPreference), IfWorkIs(kGiftPageWork, Reaction::Rejected), IfWorkIs(kGiftPageWork, Reaction::RejectedSecond),
    Speaks<Cast::kBenoit>(u"これ、わたしに？　ありがとう、ございます！"),
    Goto(Reaction::End),
    Label(Reaction::Rejected),
    Speaks<Cast::kBenoit>(u"これ、騎士、もらっては、いけないもの。ごめんなさい。"),
    Goto(Reaction::End),
    Label(Reaction::RejectedSecond),
    Speaks<Cast::kBenoit>(u"わたしの剣、弱い？　これで強くなる？　……いりません。"),
    Label(Reaction::End), EndScene(),
};
constexpr Step kFrom33[] = {
    Call(kApplyGiftEffect), AreaScene(kSubjectArea), TextWindow(), UnitFace(33),
    Speaks<Cast::kColin>(u"私にですか？　これはありがたい。家族にも自慢します。"),
    EndScene(),
};
constexpr Step kFrom34[] = {
    Call(kApplyGiftEffect), AreaScene(kSubjectArea), TextWindow(), UnitFace(34),
    Speaks<Cast::kMathias>(u"贈り物ですか。意図を測りかねますが……",
        u"ありがたく受け取っておきます。"),
    EndScene(),
};
constexpr Step kFrom35[] = {
    Call(kApplyGiftEffect), AreaScene(kSubjectArea), TextWindow(), UnitFace(35),
    Speaks<Cast::kTheo>(u"わあ、僕にくださるんですか！　ありがとうございます！"),
    EndScene(),
};
// Only unit 36 branches on AlreadyGiven: a second gift of 1242 or 1266 shows that page instead of
// the ordinary lines.
constexpr Step kFrom36[] = {
    Call(kApplyGiftEffect), AreaScene(kSubjectArea), TextWindow(), UnitFace(36),
    Call(kGiftPreference), IfWorkIs(kGiftPageWork, Reaction::FirstGift), IfWorkIs(kGiftPageWork, Reaction::AlreadyGiven),
    Speaks<Cast::kGuillaume>(u"……礼は言っておく。"),
    Goto(Reaction::End),
    Label(Reaction::FirstGift),
    Speaks<Cast::kGuillaume>(u"……これを、俺に？　……悪くない。"),
    Goto(Reaction::End),
    Label(Reaction::AlreadyGiven),
    Speaks<Cast::kGuillaume>(u"……同じものを、また持ってきたのか。物好きだな。"),
    Label(Reaction::End), EndScene(),
};
constexpr Step kFrom37[] = {
    Call(kApplyGiftEffect), AreaScene(kSubjectArea), TextWindow(), UnitFace(37),
    Speaks<Cast::kBastien>(u"俺にですか？　ありがとうございます、姫様。"),
    EndScene(),
};
constexpr Step kFrom38[] = {
    Call(kApplyGiftEffect), AreaScene(kSubjectArea), TextWindow(), UnitFace(38),
    Speaks<Cast::kCedric>(u"姫様からの贈り物とは、ありがたい。",
        u"村の妻への土産話ができましたわい。"),
    EndScene(),
};
constexpr Step kFrom39[] = {
    Call(kApplyGiftEffect), AreaScene(kSubjectArea), TextWindow(), UnitFace(39),
    Speaks<Cast::kOscar>(u"えっ、俺にか？",
        u"……へえ、悪くないな。ありがとよ、姫様。"),
    EndScene(),
};
constexpr Step kFrom40[] = {
    Call(kApplyGiftEffect), AreaScene(kSubjectArea), TextWindow(), UnitFace(40),
    Call(kGiftPreference), IfWorkIs(kGiftPageWork, Reaction::FirstGift),
    Speaks<Cast::kMichel>(u"姫様から僕に贈り物……！？　ありがとうございます！"),
    Goto(Reaction::End),
    Label(Reaction::FirstGift),
    Speaks<Cast::kMichel>(u"これ、僕がずっと欲しかったものです！",
        u"姫様、どうしてわかったんですか？",
        u"大事にします、ずっとずっと！"),
    Label(Reaction::End), EndScene(),
};
constexpr Step kFrom41[] = {
    Call(kApplyGiftEffect), AreaScene(kSubjectArea), TextWindow(), UnitFace(41),
    Speaks<Cast::kMirrorKnight>(u"……映らぬ者に贈り物とは。奇特なことだ。"),
    EndScene(),
};
constexpr Step kFrom42[] = {
    Call(kApplyGiftEffect), AreaScene(kSubjectArea), TextWindow(), UnitFace(42),
    Speaks<Cast::kDuskKnight>(u"闇の中で受け取る光も、悪くはないな。"),
    EndScene(),
};
constexpr Step kFrom43[] = {
    Call(kApplyGiftEffect), AreaScene(kSubjectArea), TextWindow(), UnitFace(43),
    Speaks<Cast::kIronKnight>(u"……もらう。"),
    EndScene(),
};
constexpr Step kFrom44[] = {
    Call(kApplyGiftEffect), AreaScene(kSubjectArea), TextWindow(), UnitFace(44),
    Speaks<Cast::kCrimsonKnight>(u"へっ、熱い贈り物じゃねえか！　ありがとよ！"),
    EndScene(),
};
constexpr Step kFrom45[] = {
    Call(kApplyGiftEffect), AreaScene(kSubjectArea), TextWindow(), UnitFace(45),
    Speaks<Cast::kOdile>(u"あら、わたくしに贈り物？",
        u"……ふふ、ありがたくいただいておくわ。"),
    EndScene(),
};

// GiftToPrincess: the giver at home, a 10-frame transition, then the
// giver's words; the gift command's arrival report follows.
constexpr auto kTo1 = Steps(
    Call(kOpenGiftScene), WindowWithFace(),
    Speaks<Cast::kPrincess>(u"ささやかですが、心を込めて選びました。")
);
// Members 2 to 12 open with kOpenGiftScene, then show the giver's figure and a 10-frame wait. No
// narration page comes before them.
constexpr Step kTo2[] = {
    Call(kOpenGiftScene), FigureByCode<Cast::kGodefroy, 31>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kGodefroy>(u"姫君に、宰相からの品を届けさせよ。",
        u"わしの度量の大きさ、せいぜい思い知るがよい。",
        u"……くれぐれも粗相のないようにな。"),
};
constexpr Step kTo3[] = {
    Call(kOpenGiftScene), FigureByCode<Cast::kRaoul, 631>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kRaoul>(u"あの姫に、これを届けておけ。",
        u"……別に深い意味はない。",
        u"余計な詮索をするな。"),
};
constexpr Step kTo4[] = {
    Call(kOpenGiftScene), FigureByCode<Cast::kBalthazar, 131>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kBalthazar>(u"姫様への贈り物、この老骨が選びに選び抜いたわい！",
        u"喜んでいただければ、これに勝る喜びはないのう！"),
};
constexpr Step kTo5[] = {
    Call(kOpenGiftScene), FigureByCode<Cast::kErnest, 131>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kErnest>(u"姫様には、いつも興味深いお話を",
        u"聞かせていただいておりますから。",
        u"さて、この品をお届けしてきてください。"),
};
constexpr Step kTo6[] = {
    Call(kOpenGiftScene), FigureByCode<Cast::kVictor, 31>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kVictor>(u"殿下に、これをお届けしてください。",
        u"殿下との誼を深めておくのは、",
        u"長い目で見て十分に引き合う投資ですからな。"),
    Speaks<Cast::kVictor>(u"おや、意外そうな顔ですな。",
        u"商人は、受けた恩を忘れぬものです。",
        u"さあ、丁重にお届けしてください。"),
};
constexpr Step kTo7[] = {
    Call(kOpenGiftScene), FigureByCode<Cast::kGaston, 131>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kGaston>(u"がっはっは！　姫さんに土産だ！",
        u"俺様が選んだ品だ、気に入らねえはずがねえ！",
        u"さっさと届けてこい！"),
};
constexpr Step kTo8[] = {
    Call(kOpenGiftScene), FigureByCode<Cast::kArnaud, 31>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kArnaud>(u"ひ、姫様に贈り物なんて、",
        u"失礼にならないでしょうか……？",
        u"で、でも、どうしてもお渡ししたくて……！"),
};
constexpr Step kTo9[] = {
    Call(kOpenGiftScene), FigureByCode<Cast::kRene, 131>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kRene>(u"王女殿下には、日頃のご厚情のお礼を。",
        u"お好みに合うとよいのですが。",
        u"丁重にお届けしてくださいね。"),
};
constexpr Step kTo10[] = {
    Call(kOpenGiftScene), FigureByCode<Cast::kMarguerite, 31>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kMarguerite>(u"王家の姫君に、ロシュフォールの品を献上いたします。",
        u"媚びるつもりはありませんわ。",
        u"領主としての礼儀を尽くすまでです。"),
};
constexpr Step kTo11[] = {
    Call(kOpenGiftScene), FigureByCode<Cast::kFernand, 231>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kFernand>(u"姫への贈り物じゃ。",
        u"べつに深い意味はないぞ。さっさと持っていけ。"),
};
// Five lines are split over two Speaks calls, as in kTo6.
constexpr Step kTo12[] = {
    Call(kOpenGiftScene), FigureByCode<Cast::kPierre, 31>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kPierre>(u"姫様への贈り物、できたよ。",
        u"ぼくが選んだんだから、すごいでしょ。"),
    Speaks<Cast::kPierre>(u"落としたりしたら、怒るからね。",
        u"姫様に渡す時は、ぼくからだってちゃんと言ってよ。",
        u"いい？"),
};
// One herald page with kPlaceholder's text, backing GiftToPrincess 13 and 21 to 45.
constexpr Step kToPlaceholder[] = {
    Speaks<Cast::kHerald>(kPlaceholder),
};

// GiftFromPrincess has members 1 to 13 and 21 to 45, each with its own array. GiftToPrincess has
// the same numbers, with member 13 and every member from 21 on sharing kToPlaceholder.
// AdviseGiftRecipient is listed at the end as a function scene.
constexpr SceneDef kGiftScenes[] = {
    Member<kFrom1>(u"GiftFromPrincess", 1),
    Member<kFrom2>(u"GiftFromPrincess", 2),
    Member<kFrom3>(u"GiftFromPrincess", 3),
    Member<kFrom4>(u"GiftFromPrincess", 4),
    Member<kFrom5>(u"GiftFromPrincess", 5),
    Member<kFrom6>(u"GiftFromPrincess", 6),
    Member<kFrom7>(u"GiftFromPrincess", 7),
    Member<kFrom8>(u"GiftFromPrincess", 8),
    Member<kFrom9>(u"GiftFromPrincess", 9),
    Member<kFrom10>(u"GiftFromPrincess", 10),
    Member<kFrom11>(u"GiftFromPrincess", 11),
    Member<kFrom12>(u"GiftFromPrincess", 12),
    Member<kFrom13>(u"GiftFromPrincess", 13),
    Member<kFrom21>(u"GiftFromPrincess", 21),
    Member<kFrom22>(u"GiftFromPrincess", 22),
    Member<kFrom23>(u"GiftFromPrincess", 23),
    Member<kFrom24>(u"GiftFromPrincess", 24),
    Member<kFrom25>(u"GiftFromPrincess", 25),
    Member<kFrom26>(u"GiftFromPrincess", 26),
    Member<kFrom27>(u"GiftFromPrincess", 27),
    Member<kFrom28>(u"GiftFromPrincess", 28),
    Member<kFrom29>(u"GiftFromPrincess", 29),
    Member<kFrom30>(u"GiftFromPrincess", 30),
    Member<kFrom31>(u"GiftFromPrincess", 31),
    Member<kFrom32>(u"GiftFromPrincess", 32),
    Member<kFrom33>(u"GiftFromPrincess", 33),
    Member<kFrom34>(u"GiftFromPrincess", 34),
    Member<kFrom35>(u"GiftFromPrincess", 35),
    Member<kFrom36>(u"GiftFromPrincess", 36),
    Member<kFrom37>(u"GiftFromPrincess", 37),
    Member<kFrom38>(u"GiftFromPrincess", 38),
    Member<kFrom39>(u"GiftFromPrincess", 39),
    Member<kFrom40>(u"GiftFromPrincess", 40),
    Member<kFrom41>(u"GiftFromPrincess", 41),
    Member<kFrom42>(u"GiftFromPrincess", 42),
    Member<kFrom43>(u"GiftFromPrincess", 43),
    Member<kFrom44>(u"GiftFromPrincess", 44),
    Member<kFrom45>(u"GiftFromPrincess", 45),

    Member<kTo1>(u"GiftToPrincess", 1),
    Member<kTo2>(u"GiftToPrincess", 2),
    Member<kTo3>(u"GiftToPrincess", 3),
    Member<kTo4>(u"GiftToPrincess", 4),
    Member<kTo5>(u"GiftToPrincess", 5),
    Member<kTo6>(u"GiftToPrincess", 6),
    Member<kTo7>(u"GiftToPrincess", 7),
    Member<kTo8>(u"GiftToPrincess", 8),
    Member<kTo9>(u"GiftToPrincess", 9),
    Member<kTo10>(u"GiftToPrincess", 10),
    Member<kTo11>(u"GiftToPrincess", 11),
    Member<kTo12>(u"GiftToPrincess", 12),
    Member<kToPlaceholder>(u"GiftToPrincess", 13),
    Member<kToPlaceholder>(u"GiftToPrincess", 21),
    Member<kToPlaceholder>(u"GiftToPrincess", 22),
    Member<kToPlaceholder>(u"GiftToPrincess", 23),
    Member<kToPlaceholder>(u"GiftToPrincess", 24),
    Member<kToPlaceholder>(u"GiftToPrincess", 25),
    Member<kToPlaceholder>(u"GiftToPrincess", 26),
    Member<kToPlaceholder>(u"GiftToPrincess", 27),
    Member<kToPlaceholder>(u"GiftToPrincess", 28),
    Member<kToPlaceholder>(u"GiftToPrincess", 29),
    Member<kToPlaceholder>(u"GiftToPrincess", 30),
    Member<kToPlaceholder>(u"GiftToPrincess", 31),
    Member<kToPlaceholder>(u"GiftToPrincess", 32),
    Member<kToPlaceholder>(u"GiftToPrincess", 33),
    Member<kToPlaceholder>(u"GiftToPrincess", 34),
    Member<kToPlaceholder>(u"GiftToPrincess", 35),
    Member<kToPlaceholder>(u"GiftToPrincess", 36),
    Member<kToPlaceholder>(u"GiftToPrincess", 37),
    Member<kToPlaceholder>(u"GiftToPrincess", 38),
    Member<kToPlaceholder>(u"GiftToPrincess", 39),
    Member<kToPlaceholder>(u"GiftToPrincess", 40),
    Member<kToPlaceholder>(u"GiftToPrincess", 41),
    Member<kToPlaceholder>(u"GiftToPrincess", 42),
    Member<kToPlaceholder>(u"GiftToPrincess", 43),
    Member<kToPlaceholder>(u"GiftToPrincess", 44),
    Member<kToPlaceholder>(u"GiftToPrincess", 45),

    SceneFunction(u"AdviseGiftRecipient", &AdviseGiftRecipient),
};

// clang-format on

} // namespace

// Defined outside the anonymous namespace, so it has external linkage; kApplyGiftEffect wraps it
// for Call. The work register, the effect and then the arrival page follow in that order.
int ApplyGiftEffect(SceneScript& s)
{
    int receiver = s.Subject;
    // Copies the gift id into its work register before anything can stop the scene.
    s.Work[kGiftIdWork] = s.GiftId;
    // The effect is applied before CanContinue is checked, so it stands even if the scene stops on
    // the arrival page.
    ApplyEffect(s, receiver, s.GiftId);
    // A gift to kPrincessUnit gets its effect but no arrival page, and the member's own steps
    // follow directly.
    if (receiver == kPrincessUnit)
        return 1;

    // The arrival of the gift.
    SceneStage* drama = s.Drama;
    // Clears what is on stage, then sets the music, the message backdrop and a 10-frame transition
    // that WaitFrames sits out.
    drama->ClearScreen();
    drama->SetMusic(0, kTalkMusic);
    drama->SetSprite(kLayerBackdrop, kMessageBackdrop);
    drama->SetTransition(10, nullptr, 0.0f);
    drama->WaitFrames(10);
    if (!CanContinue(s))
        return 0;
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    // The sound starts together with the narration page that names the receiver.
    drama->SetSound(kSnd<"002">);
    ScriptText name;
    FormatScriptText(name, u"%sのもとに、", UnitName(s, receiver));
    Speaks(s, Cast::kNarration, name, u"姫からの贈り物が届けられた。", u"");
    // Returns ShowPage's result, the same 0-on-stop value the other scenes in this file return.
    return ShowPage(s);
}

// A span over the namespace-scope table, valid for the whole run.
std::span<const SceneDef> GiftScenes()
{
    return kGiftScenes;
}

} // namespace GTav
