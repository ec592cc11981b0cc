// The close of the festival: the maid's line that ends the festival night,
// and the ritual days with the bishop's blessing, in which the princess
// prays for one of eight wishes that change the units of the whole realm or
// of her own seat.
#include "cast/Cast.h"
#include "interfaces/GTavState.h"
#include "scenario/endings/EndingsScenes.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"
#include "script/query/Queries.h"
#include "script/support/ScriptLookups.h"

namespace GTav
{

namespace
{

using namespace Kit;

// Unit whose life field NativityV2 reads to decide whether the chancellor's reminder plays.
constexpr int kChancellorUnit = 2;
// Area whose lord, and for two wishes its retainers, receive the seat wishes in Bless.
constexpr int kSeatArea = 1;
// Affinity added on each visit of a pair in the love wish. Because pairs are visited both ways,
// the net rise per pair is twice this.
constexpr int kLoveStep = 100;
// Honor added once to each living unit by the mercy wish.
constexpr int kMercyStep = 100;

// clang-format off

constexpr Step kNativityV3[] = {
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha300200">), FigureByCode<Cast::kPrincess, 631>(Layer::Figure1), Wait(10, 20),
    TextWindow(), CastFace<Cast::kPrincess, 10, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 69, 1>(), u"さあ、リュカ様。そろそろ王女様に戻って、",
        u"お休みになるお時間ですわ。"),
    EndScene(),
};

// 1 and 2: the ritual days begin; the maid tires of the customs.
constexpr auto kRitualBegins = Steps(
    ClearScreen(), Backdrop(kPlainBackdrop), Transition(0), TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"祭りが終わると、聖誕の儀の日々が始まった。"),
    Sound(kSnd<"001">), Backdrop(kBac<"ha070000">), Transition(10), Music(30, kMus<"09">), Pause(10),
    WindowWithFace(), FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 70, 1>(), u"はあ……聖誕の儀というのは、", u"どうしてこう決まり事が多いのでしょう。"),
    FigureByCode<Cast::kMaid, 421>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 70, 2>(), u"朝は日の出前に起きて、身を清めて。"),
    FigureByCode<Cast::kMaid, 221>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 70, 3>(), u"お食事は一日一度、それも豆のスープだけ。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 70, 4>(), u"わたくし、もうお腹が空いて倒れそうですわ。")
);

// 3: the chancellor, who served the ritual until last year.
constexpr Step kChancellorsReminder[] = {
    Sound(kSnd<"034">), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kGodefroy, 41>(Layer::Figure2),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 80, 70, 1>(), u"何を嘆いておる、侍女。"),
    FigureByCode<Cast::kMaid, 221>(Layer::Figure1), FigureByCode<Cast::kGodefroy, 40>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 70, 5>(), u"さ、宰相閣下！？　いつの間に……。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kGodefroy, 41>(Layer::Figure2),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 80, 70, 2>(), u"聖誕の儀は、この国で最も古い儀式の一つ。", u"軽んじるでない。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kGodefroy, 40>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 70, 6>(), u"軽んじてなどおりません。", u"ただ、お腹が空いただけで……。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kGodefroy, 41>(Layer::Figure2),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 80, 70, 3>(), u"昨年まで、儀の務めはわしが果たしておった。"),
    FigureByCode<Cast::kMaid, 421>(Layer::Figure1), FigureByCode<Cast::kGodefroy, 40>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 70, 7>(), u"まあ、閣下が？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kGodefroy, 41>(Layer::Figure2),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 80, 70, 4>(), u"王のおらぬ間、誰かが務めねばならなかったのでな。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kGodefroy, 40>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 70, 8>(), u"……意外ですわ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kGodefroy, 41>(Layer::Figure2),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 80, 70, 5>(), u"姫君。今年は、そなたが聖域に入る。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 80, 70, 6>(), u"わしとそなたは、玉座を争う仲ではある。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 80, 70, 7>(), u"だが、この国を思う心は同じと信じたい。", u"……国のために、しかと祈られよ。"),
    ClearLayer(Layer::Figure2), FigureByCode<Cast::kMaid, 221>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 70, 9>(), u"……行ってしまわれましたわ。"),
    FigureByCode<Cast::kMaid, 421>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 70, 10>(), u"宰相閣下にも、あんなお顔があるのですね。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRegent, 41>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 80, 70, 1>(), u"あの方は、国を思う心だけは本物ですよ。", u"やり方が強引なだけで。"),
};

// 4 and 5: the sanctuary's door, then the sanctuary and the prayer.
constexpr auto kSanctuary = Steps(
    ClearScreen(), Music(30, nullptr), Sound(kSnd<"058">), Backdrop(kPlainBackdrop), Wait(10, 10, kTrs<"6">),
    Backdrop(kBac<"ha150000">), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kCelestin, 31>(Layer::Figure2), Wait(10, 10, kTrs<"6">),
    TextWindow(),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 80, 70, 1>(), u"ここより先は聖域。", u"資格なき者は、何人も立ち入ってはなりません。"),
    ClearLayer(Layer::Figure2), ClearLayer(Layer::Face), Music(30, nullptr), FigureByCode<Cast::kMaid, 231>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 70, 11>(), u"わたくしたちは、ここまでですわね。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 80, 70, 2>(), u"姫様、お一人で大丈夫ですか。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 441>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 70, 12>(), u"心を込めてお祈りなされば、", u"きっと騎士王様に届きますわ。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(30, 30), Pause(30),
    Sound(kSnd<"058">), Backdrop(kPlainBackdrop), Wait(10, 30, kTrs<"4">), Pause(30),
    Backdrop(kBac<"ha340000">), FigureByCode<Cast::kCelestin, 31>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Wait(10, 10, kTrs<"4">),
    Music(0, kMus<"11">), TextWindow(),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 80, 70, 2>(), u"姫君、聖域の中央へ。", u"そして、天に祈りを捧げなさい。"),
    ClearLayer(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kPrincess>(u"騎士王様。", u"この国を興された、いにしえの王よ。"),
    Speaks<Cast::kPrincess>(u"わたしは、まだ王の器ではありません。", u"剣を受ける資格も、ないかもしれない。"),
    Speaks<Cast::kPrincess>(u"それでも、この国を守りたいのです。", u"この国に生きる、すべての人を。"),
    Speaks<Cast::kPrincess>(u"どうか、お聞きください。", u"わたしの願いを。"),
    ChoicePromptKeepingFace()
);

constexpr Step kFestivalOver[] = {
    EndScene(), TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"こうして、その年の聖誕祭は幕を閉じた。"),
    EndScene(),
};

// clang-format on

// The wishes: the words the princess prays, as the menu and her page show
// them (the silent one shows an ellipsis on her page).
constexpr const char16_t* kWishLabels[8] = {
    u"愛を",
    u"慈悲を",
    u"力を",
    u"知恵を",
    u"闇を払う力を",
    u"闇に抗う知恵を",
    u"闇を照らす光を",
    u"（何も言わない）",
};
// Shown on the princess's page in place of the silent wish's menu label.
constexpr const char16_t* kSilentWish = u"……";
// Third menu entry on pages 0 to 2; choosing it moves to the next page.
constexpr const char16_t* kNextPage = u"（次の頁へ）";
// Third menu entry on the last page; choosing it starts the menu again at page 0.
constexpr const char16_t* kFirstPage = u"（最初の頁へ）";
// Index of the silent wish in kWishLabels. It selects the ellipsis page, skips the effect in
// NativityV2, and falls to Bless's default case.
constexpr int kSilence = 7;
// Eight labels at two per page give four pages.
constexpr int kMenuPages = 4;

// The wish chosen through the menu's four pages, or -1 when the game
// stopped.
int ChooseWish(SceneScript& s)
{
    // The loop keeps cycling through the pages until a wish is picked or the game stops; there is
    // no other way out.
    for (;;)
    {
        // Page p offers labels 2p and 2p+1. For example, page 3 offers indices 6 and 7.
        for (int page = 0; page < kMenuPages; ++page)
        {
            // For pages 0, 1 and 2, page+1 is below 4, so they get the next-page entry. Page 3
            // gets the first-page entry.
            const char16_t* last = page + 1 < kMenuPages ? kNextPage : kFirstPage;
            // Choose3 returns the chosen position. Positions 0 and 1 map to wish 2*page+index; for
            // example, page 2 with position 1 gives wish 5. Any other value falls through to the
            // next page.
            int index = Choose3(s, kWishLabels[2 * page], kWishLabels[2 * page + 1], last);
            // Tested before index is read, so a stop during the menu returns -1 rather than a
            // wish.
            if (!CanContinue(s))
                return -1;
            if (index == 0 || index == 1)
                return 2 * page + index;
        }
        // Tested again after page 3 before the menu restarts at page 0.
        if (!CanContinue(s))
            return -1;
    }
}

// A unit counts as in play when its IsAlive value is nonzero.
bool InPlay(SceneScript& s, int unit)
{
    return UnitView(s, unit).IsAlive() != 0;
}

// Value x of the unit raised to x * percent / 100 through its own setter.
template <class Get, class Set> void Scale(IGTavData::IUnit& unit, Get get, Set set, int percent)
{
    (unit.*set)((unit.*get)() * percent / 100);
}

// Applies the chosen wish. Wishes 0 and 1 touch every living unit. Wishes 2 and 3 touch the seat's
// lord and retainers. Wishes 4 to 7 touch the lord only. The lord comes from area kSeatArea, and
// its retainers are not checked with InPlay.
void Bless(SceneScript& s, int wish)
{
    IGTavData::IArea& seat = AreaView(s, kSeatArea);
    IGTavData::IUnit& lord = UnitView(s, seat.GetLord());
    using U = IGTavData::IUnit;
    switch (wish)
    {
    // Love: for every ordered pair (i, j) of living units, i's affinity toward j and j's toward i
    // each rise by kLoveStep. Because (j, i) is visited too, each affinity between two living
    // units ends 200 higher. When i equals j, a and b are the same unit and its own entry also
    // rises by 200 in one visit.
    case 0:
        for (int i = kFirstUnit; i <= kLastUnit; ++i)
        {
            if (!InPlay(s, i))
                continue;
            for (int j = kFirstUnit; j <= kLastUnit; ++j)
            {
                if (!InPlay(s, j))
                    continue;
                U& a = UnitView(s, i);
                a.SetAffinity(j, a.GetAffinity(j) + kLoveStep);
                U& b = UnitView(s, j);
                b.SetAffinity(i, b.GetAffinity(i) + kLoveStep);
            }
        }
        break;
    // Mercy: each living unit's honor rises by 100. No comparison with GetHonorMax is made here.
    case 1:
        for (int i = kFirstUnit; i <= kLastUnit; ++i)
            if (InPlay(s, i))
                UnitView(s, i).SetHonor(UnitView(s, i).GetHonor() + kMercyStep);
        break;
    // Power and wisdom raise the lord and every retainer by 1 percent through Scale. Integer
    // division drops the remainder, so a value of 50 gives 5050 / 100 = 50 and stays the same.
    // Only values of 100 or more grow.
    case 2:
    case 3:
    {
        // Both getter and setter take the same test, so the pair always reads and writes the same
        // stat.
        auto get = wish == 2 ? &U::GetProwess : &U::GetWisdom;
        auto set = wish == 2 ? &U::SetProwess : &U::SetWisdom;
        Scale(lord, get, set, 101);
        int count = seat.GetRetainerCount();
        for (int k = 0; k < count; ++k)
            Scale(UnitView(s, seat.GetRetainer(k)), get, set, 101);
        break;
    }
    // Cases 4 to 7 raise one stat of the lord by 10 percent. For example, 80 becomes 88, while 5
    // gives 550 / 100 = 5 and stays the same.
    case 4:
        Scale(lord, &U::GetProwess, &U::SetProwess, 110);
        break;
    case 5:
        Scale(lord, &U::GetWisdom, &U::SetWisdom, 110);
        break;
    case 6:
        Scale(lord, &U::GetHonorMax, &U::SetHonorMax, 110);
        break;
    // Reached by wish 7, the silent one, so staying silent still raises the lord's constitution by
    // 10 percent.
    default:
        Scale(lord, &U::GetConstitution, &U::SetConstitution, 110);
        break;
    }
}

// Runs the ritual in order: the opening steps, the chancellor's reminder when his life field is 1,
// the sanctuary, the wish menu, the princess's page, the blessing, the effect, and the festival's
// close. Any stop along the way returns 0 at once.
int NativityV2(SceneScript& s)
{
    if (!RunSteps<kRitualBegins>(s, u"Scr0080NativityV2"))
        return 0;
    // The life field is kept in s.Result() and tested there. The reminder plays only when it
    // equals 1. The value stays in Result until later steps change it.
    s.Result() = GetUnitField(s, kChancellorUnit, kUnitLife);
    // Short-circuit evaluation runs kChancellorsReminder only when Result is 1. Otherwise the code
    // goes straight to the sanctuary.
    if (s.Result() == 1 && !RunSteps<kChancellorsReminder>(s, u"Scr0080NativityV2"))
        return 0;
    if (!RunSteps<kSanctuary>(s, u"Scr0080NativityV2"))
        return 0;
    // ChooseWish returns -1 only when the game stopped, so any negative value ends the scene.
    int wish = ChooseWish(s);
    if (wish < 0)
        return 0;
    // The princess's page repeats her wish's label, or the ellipsis when she is silent, so the
    // menu's silent label never appears as speech.
    Speaks(s, Cast::kPrincess, wish == kSilence ? kSilentWish : kWishLabels[wish]);
    s.Drama->SetTransition(0, nullptr, 0.0f);
    // The blessing waits for this click, so a stop on the page leaves every unit unchanged.
    s.Drama->WaitClick(kPageWait);
    if (!CanContinue(s))
        return 0;
    // Called for every wish, the silent one included, before the effect is shown.
    Bless(s, wish);
    // Only a spoken wish gets the effect picture, the sound and the 20-frame transition.
    if (wish != kSilence)
    {
        s.Drama->SetSprite(kLayerEffect, kBac<"hb000003">);
        s.Drama->SetSound(kSnd<"064">);
        s.Drama->SetTransition(20, nullptr, 0.0f);
        s.Drama->WaitFrames(20);
        if (!CanContinue(s))
            return 0;
    }
    // The closing narration's result is the scene's result.
    return RunSteps<kFestivalOver>(s, u"Scr0080NativityV2");
}

// V3 is a plain step list. V2 is a function scene, because its path depends on unit data and the
// menu choice. Its name matches the one passed to each RunSteps call.
constexpr SceneDef kNativityScenes[] = {
    Scene<kNativityV3>(u"Scr0080NativityV3"),
    SceneFunction(u"Scr0080NativityV2", &NativityV2),
};

} // namespace

// Returns both festival-close scenes as a span over static storage.
std::span<const SceneDef> NativityScenes()
{
    return kNativityScenes;
}

} // namespace GTav
