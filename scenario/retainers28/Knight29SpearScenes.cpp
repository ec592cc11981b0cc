// Knight 29's demon spear: the voice leads him to a spear in the castle's
// storeroom, and the princess decides whether it is raised, left alone or
// sold. Raised, it wakes and sends him after the four keys.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "scenario/retainers28/RetainerCast.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;

// Sale price added to the purse by SellSpear. The Sell branch's narration states the same 100G as
// literal text, so changing this value means changing that line as well.
constexpr int kSpearPrice = 100;

// Selling the spear: the merchant's coins go to the princess's purse.
int SellSpear(SceneScript& s)
{
    // When Fun is null the purse is left alone and nothing is paid. Otherwise the price is added
    // to the current balance by reading and then writing it, so a balance of 250 becomes 350.
    // Calling this again adds another 100, which is why the script guards the call against
    // replays.
    if (s.Fun)
        s.Fun->SetMoney(s.Fun->GetMoney() + kSpearPrice);
    // Returns 1 whether or not Fun was present, so the script step that calls this sees the same
    // result in both cases.
    return 1;
}
// Wraps SellSpear as a scene step named u"Knight29SellSpear". Only the Sell branch of kDemonSpear
// reaches it, through Call(kSellSpear). That call sits after ReplayGuard and
// IfReplay(DemonSpear::End), so a replay jumps past both the payment and the sale narration.
constexpr SceneDef kSellSpear = SceneFunction(u"Knight29SellSpear", &SellSpear);

// clang-format off
enum class DemonSpear { Raise = 1, LeaveIt, Sell, SpearBurns = 8, End };
constexpr auto kDemonSpear = Steps(
    Music(0, kMus<"07">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha151000">), Wait(10, 10),
    TextWindow(), FigureByCode<Cast::kDamien, 1030>(Layer::Figure2),
    Speaks<Cast::kNarration>(u"（……ダミアン……こちらへ……）"),
    FigureByCode<Cast::kDamien, 1031>(Layer::Figure2), Speaks<Cast::kDamien>(u"またこの声だ。どこから……？"),
    FigureByCode<Cast::kDamien, 1030>(Layer::Figure2), Speaks<Cast::kNarration>(u"（……下へ……もっと下へ……）"),
    Speaks<Cast::kNarration>(u"（……ここに、いる……ここに……）"),
    FigureByCode<Cast::kDamien, 1031>(Layer::Figure2), Speaks<Cast::kDamien>(u"地下の……物置か。"),
    FadeOutScene(),
    Sound(kSnd<"059">), Backdrop(kBac<"ha291000">), Wait(10, 10),
    TextWindow(), FigureByCode<Cast::kDamien, 1030>(Layer::Figure2),
    Speaks<Cast::kUnseenVoice>(u"よく来た、祈りの子よ。"),
    FigureByCode<Cast::kDamien, 1031>(Layer::Figure2), Speaks<Cast::kDamien>(u"どなたです。姿を見せてください。"),
    FigureByCode<Cast::kDamien, 1030>(Layer::Figure2), Speaks<Cast::kUnseenVoice>(u"姿ならそこにある。埃をかぶった、古い槍がな。"),
    FigureByCode<Cast::kDamien, 1031>(Layer::Figure2), Speaks<Cast::kDamien>(u"槍が……喋っている？"),
    Sound(kSnd<"064">), FigureByCode<Cast::kDamien, 1030>(Layer::Figure2), CastFace<Cast::kSpear, 0, 1>(),
    Speaks<Cast::kUnseenVoice>(u"お前の主を連れてこい。わたしを手にするかどうか、決めるのはその者だ。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kDamien, 1031>(Layer::Figure2), Speaks<Cast::kDamien>(u"……姫君を、お連れします。"),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha291000">), Wait(10, 10),
    WindowWithFace(), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kDamien, 1041>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"姫君、こちらです。この槍が、私を呼んでいたのです。"),
    FigureByCode<Cast::kMaid, 721>(Layer::Figure1), FigureByCode<Cast::kDamien, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"ええっ、槍がですか！？"),
    Speaks<Cast::kMaid>(u"こんな埃だらけの物置に、そんなものが……"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kDamien, 1041>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"信じられないのも無理はありません。"),
    Speaks<Cast::kDamien>(u"ですが、確かに聞こえたのです。"),
    FigureByCode<Cast::kDamien, 1040>(Layer::Figure2), CastFace<Cast::kSpear, 0, 1>(),
    Speaks<Cast::kUnseenVoice>(u"王家の娘よ。わたしをどうする。"),
    FigureByCode<Cast::kMaid, 421>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"き、聞こえました！　本当に喋りましたよ、姫様！"),
    FigureByCode<Cast::kMaid, 121>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"なんだか不気味です……どうなさいますか？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kDamien, 1041>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"姫君のお心のままに。"),
    Speaks<Cast::kDamien>(u"私は、どのようなご決断にも従います。"),
    ChoicePrompt(FigureByCode<Cast::kDamien, 1040>(Layer::Figure2)),
    Choose(u"scr/6151.txt(1088)", u"手に取って掲げてみて", u"触らないでおきましょう", u"商人に売ってしまいましょう")
        .IntoTrace(CGTavScr::kSceneChoice),
    FigureByCode<Cast::kDamien, 1040>(Layer::Figure2),
    Branch(DemonSpear::Raise, DemonSpear::LeaveIt, DemonSpear::Sell),
    Goto(DemonSpear::SpearBurns),
    Label(DemonSpear::Raise),
    Speaks<Cast::kPrincess>(u"手に取って掲げてみて"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kDamien, 1041>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"……では。"),
    Goto(DemonSpear::SpearBurns),
    Label(DemonSpear::LeaveIt),
    Speaks<Cast::kPrincess>(u"触らないでおきましょう"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kDamien, 1041>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"……承知しました。姫君のご判断に従います。"),
    FigureByCode<Cast::kMaid, 421>(Layer::Figure1), FigureByCode<Cast::kDamien, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"早く出ましょう。なんだか寒気がします……"),
    FadeOutScene(),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"その後、物置の奥から声が聞こえることはなかった。"),
    Speaks<Cast::kNarration>(u"やがて槍は、ほかのがらくたと共に片付けられ、"),
    Speaks<Cast::kNarration>(u"二度と見つかることはなかった。"),
    EndScene(),
    Return(),
    Label(DemonSpear::Sell),
    Speaks<Cast::kPrincess>(u"商人に売ってしまいましょう"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kDamien, 1041>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"……承知しました。姫君のご判断に従います。"),
    FigureByCode<Cast::kMaid, 421>(Layer::Figure1), FigureByCode<Cast::kDamien, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"早く出ましょう。なんだか寒気がします……"),
    FadeOutScene(), Check(),
    ReplayGuard(), IfReplay(DemonSpear::End),
    Call(kSellSpear), Sound(kSnd<"068">),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"槍は旅の商人に引き取られ、", u"王女のお小遣いが100G増えた。"),
    Label(DemonSpear::End),
    EndScene(),
    Return(),
    Label(DemonSpear::SpearBurns),
    Sound(kSnd<"006">), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kDamien, 1041>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"……っ！　槍が、熱い……！"),
    Music(0, nullptr), Sound(kSnd<"064">), Overlay(kBac<"hb000002">), Wait(0, 10),
    FigureByCode<Cast::kDamien, 1040>(Layer::Figure2), CastFace<Cast::kSpear, 0, 1>(),
    Speaks<Cast::kUnseenVoice>(u"目覚めたぞ。長い、長い眠りだった。"),
    Music(0, kMus<"01">),
    Speaks<Cast::kUnseenVoice>(u"わたしは四つの鍵の第二。大地の宝へ至る道の一つ。"),
    Speaks<Cast::kSpear>(u"祈りの子よ、よくぞわたしを掲げた。"),
    Music(0, nullptr),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kDamien, 1041>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"四つの鍵……大地の宝とは、何なのですか。"),
    FigureByCode<Cast::kDamien, 1040>(Layer::Figure2), CastFace<Cast::kSpear, 0, 1>(),
    Speaks<Cast::kSpear>(u"いずれこの国に立つ王のために、大地が隠した宝だ。"),
    Speaks<Cast::kSpear>(u"残る三つの鍵を探せ。それぞれ、この国のどこかで眠っている。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"王のための宝……姫様のための宝ですね！"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), CastFace<Cast::kSpear, 0, 1>(),
    Speaks<Cast::kSpear>(u"そうなるかどうかは、この娘次第だ。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"まあ、失礼な槍ですね。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), CastFace<Cast::kSpear, 0, 1>(),
    Speaks<Cast::kSpear>(u"ふっ、口の減らぬ娘だ。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kDamien, 1041>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"……槍殿。鍵のありかに、手掛かりは？"),
    FigureByCode<Cast::kDamien, 1040>(Layer::Figure2), CastFace<Cast::kSpear, 0, 1>(),
    Speaks<Cast::kSpear>(u"わたしが導こう。まずはこの娘の前で、伝説を語らせよ。"),
    EndScene(),
    Backdrop(kBac<"ha160000">), Music(0, kMus<"01">), Wait(10, 10),
    TextWindow(), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kDamien, 1040>(Layer::Figure2), CastFace<Cast::kSpear, 0, 1>(),
    Speaks<Cast::kSpear>(u"遠い昔、この地の大地は一人の王に宝を託した。", u"王はそれを四つの鍵で封じ、", u"次にふさわしい王が現れるまで眠らせた。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"まるでおとぎ話みたいです。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), CastFace<Cast::kSpear, 0, 1>(),
    Speaks<Cast::kSpear>(u"おとぎ話ではない。わたしがその証だ。"),
    Speaks<Cast::kSpear>(u"鍵は槍、そして盾、冠、杖。わたしは二番目の鍵だ。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kDamien, 1041>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"残る三つを揃えれば、宝への道が開くのですね。"),
    FigureByCode<Cast::kDamien, 1040>(Layer::Figure2), CastFace<Cast::kSpear, 0, 1>(),
    Speaks<Cast::kSpear>(u"そうだ。ただし、宝は欲する者には姿を見せぬ。"),
    Speaks<Cast::kSpear>(u"ふさわしき王の騎士が、王のために求める時にのみ開く。"),
    Speaks<Cast::kSpear>(u"祈りの子よ。お前にその覚悟はあるか。"),
    FadeOutScene(),
    Backdrop(kBac<"ha080000">), Wait(10, 10),
    WindowWithFace(), FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kDamien, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……話は分かりました。にわかには信じがたいが。"),
    Speaks<Cast::kRegent>(u"大地の宝の伝説は、私も子供の頃に聞いたことがある。"),
    Speaks<Cast::kRegent>(u"まさか、本当にあったとは。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), CastFace<Cast::kSpear, 0, 1>(),
    Speaks<Cast::kSpear>(u"疑うのも無理はない、老いた臣よ。"),
    Speaks<Cast::kSpear>(u"だが、わたしが喋っていることが何よりの証であろう。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kDamien, 1041>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"摂政殿、私はこの槍を信じます。"),
    FigureByCode<Cast::kDamien, 1040>(Layer::Figure2), CastFace<Cast::kSpear, 0, 1>(),
    Speaks<Cast::kSpear>(u"鍵の一つは、南の修道院の近くで眠っている。"),
    Speaks<Cast::kSpear>(u"祈りの子よ、お前の育った場所だ。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kDamien, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"ふむ。鍵を探すとなれば、長旅になりましょうな。"),
    Speaks<Cast::kRegent>(u"ダミアン殿の務めに障りが出ぬよう、手配が要ります。"),
    CastFace<Cast::kSpear, 0, 1>(),
    Speaks<Cast::kSpear>(u"急ぐ必要はない。宝は逃げぬ。"),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kRegent>(u"……槍に諭されるとは、長生きはするものですな。"),
    Speaks<Cast::kRegent>(u"では姫様、いかがなさいます。"),
    Speaks<Cast::kRegent>(u"ダミアン殿を探索に出すかどうかは、姫様のご判断次第です。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kDamien, 1041>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"姫君、どうか私に探索をお命じください。必ずや、鍵を見つけてまいります。"),
    EndScene()
);
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kDemonSpear>(u"Scr6151DemonSpear"),
};

} // namespace

// Hands the scene table for this retainer to whatever code collects scenes. The table holds
// exactly one entry, the demon spear script, registered as u"Scr6151DemonSpear". Each call returns
// a view of the same constant array; nothing is built or copied per call.
std::span<const SceneDef> Knight29SpearScenes()
{
    // The array converts implicitly to a span of size one. kScenes is a namespace-scope constexpr
    // array with static storage duration, so the returned span stays valid for the whole run, and
    // callers may keep it.
    return kScenes;
}

} // namespace GTav
