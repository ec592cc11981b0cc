// Knight 29's demon spear: the voice leads him to a spear in the castle's
// storeroom, and the princess decides whether it is raised, left alone or
// sold. Raised, it wakes and sends him after the four keys.
#include "scenario/cast/CourtCast.h"
#include "scenario/retainers28/RetainerCast.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;

constexpr int kSpearPrice = 100;

// Selling the spear: the merchant's coins go to the princess's purse.
int SellSpear(CGTavScr& s)
{
    if (s.Fun)
        s.Fun->SetMoney(s.Fun->GetMoney() + kSpearPrice);
    return 1;
}
constexpr SceneDef kSellSpear = SceneFunction(u"Knight29SellSpear", &SellSpear);

// clang-format off
constexpr const char16_t* kUnseen = Cast::kUnseenVoice.plate;
constexpr const char16_t* kSpear = Cast::kSpear.plate;
constexpr const char16_t* kSpearFace = kCha<"ce190001">;
constexpr const char16_t* kStoreroom = kBac<"ha291000">;

constexpr Step kDemonSpear[] = {
    Music(0, kMus<"07">),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Backdrop(kBac<"ha151000">), Wait(10, 10),
    TextWindow(), Figure2(kCha<"cd011030">),
    Page(kNarration, u"（……ダミアン……こちらへ……）"),
    Figure2(kCha<"cd011031">), Page(kDamien, u"またこの声だ。どこから……？"),
    Figure2(kCha<"cd011030">), Page(kNarration, u"（……下へ……もっと下へ……）"),
    Page(kNarration, u"（……ここに、いる……ここに……）"),
    Figure2(kCha<"cd011031">), Page(kDamien, u"地下の……物置か。"),
    FadeOutScene(),
    Sound(kSnd<"059">), Backdrop(kStoreroom), Wait(10, 10),
    TextWindow(), Figure2(kCha<"cd011030">),
    Page(kUnseen, u"よく来た、祈りの子よ。"),
    Figure2(kCha<"cd011031">), Page(kDamien, u"どなたです。姿を見せてください。"),
    Figure2(kCha<"cd011030">), Page(kUnseen, u"姿ならそこにある。埃をかぶった、古い槍がな。"),
    Figure2(kCha<"cd011031">), Page(kDamien, u"槍が……喋っている？"),
    Sound(kSnd<"064">), Figure2(kCha<"cd011030">), Face(kSpearFace),
    Page(kUnseen, u"お前の主を連れてこい。わたしを手にするかどうか、決めるのはその者だ。"),
    Face(nullptr), Figure2(kCha<"cd011031">), Page(kDamien, u"……姫君を、お連れします。"),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Backdrop(kStoreroom), Wait(10, 10),
    TextWindow(), Face(kPrincessFace), Figure1(kCha<"ca010020">), Figure2(kCha<"cd011041">),
    Page(kDamien, u"姫君、こちらです。この槍が、私を呼んでいたのです。"),
    Figure1(kCha<"ca010721">), Figure2(kCha<"cd011040">),
    Page(kMaid, u"ええっ、槍がですか！？"),
    Page(kMaid, u"こんな埃だらけの物置に、そんなものが……"),
    Figure1(kCha<"ca010020">), Figure2(kCha<"cd011041">),
    Page(kDamien, u"信じられないのも無理はありません。"),
    Page(kDamien, u"ですが、確かに聞こえたのです。"),
    Figure2(kCha<"cd011040">), Face(kSpearFace),
    Page(kUnseen, u"王家の娘よ。わたしをどうする。"),
    Figure1(kCha<"ca010421">), Face(kPrincessFace),
    Page(kMaid, u"き、聞こえました！　本当に喋りましたよ、姫様！"),
    Figure1(kCha<"ca010121">),
    Page(kMaid, u"なんだか不気味です……どうなさいますか？"),
    Figure1(kCha<"ca010020">), Figure2(kCha<"cd011041">),
    Page(kDamien, u"姫君のお心のままに。"),
    Page(kDamien, u"私は、どのようなご決断にも従います。"),
    Say(nullptr, nullptr), Figure2(kCha<"cd011040">), Transition(0),
    Choose(u"scr/6151.txt(1088)", u"手に取って掲げてみて", u"触らないでおきましょう", u"商人に売ってしまいましょう")
        .IntoTrace(CGTavScr::kSceneChoice),
    Figure2(kCha<"cd011040">),
    Branch(1, 2, 3),
    Goto(8),
    Label(1),
    Page(kPrincess, u"手に取って掲げてみて"),
    Figure1(kCha<"ca010020">), Figure2(kCha<"cd011041">),
    Page(kDamien, u"……では。"),
    Goto(8),
    Label(2),
    Page(kPrincess, u"触らないでおきましょう"),
    Figure1(kCha<"ca010020">), Figure2(kCha<"cd011041">),
    Page(kDamien, u"……承知しました。姫君のご判断に従います。"),
    Figure1(kCha<"ca010421">), Figure2(kCha<"cd011040">),
    Page(kMaid, u"早く出ましょう。なんだか寒気がします……"),
    FadeOutScene(),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"その後、物置の奥から声が聞こえることはなかった。"),
    Page(kNarration, u"やがて槍は、ほかのがらくたと共に片付けられ、"),
    Page(kNarration, u"二度と見つかることはなかった。"),
    EndScene(),
    Return(),
    Label(3),
    Page(kPrincess, u"商人に売ってしまいましょう"),
    Figure1(kCha<"ca010020">), Figure2(kCha<"cd011041">),
    Page(kDamien, u"……承知しました。姫君のご判断に従います。"),
    Figure1(kCha<"ca010421">), Figure2(kCha<"cd011040">),
    Page(kMaid, u"早く出ましょう。なんだか寒気がします……"),
    FadeOutScene(), Check(),
    ReplayGuard(), IfReplay(9),
    Call(kSellSpear), Sound(kSnd<"068">),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"槍は旅の商人に引き取られ、", u"王女のお小遣いが１００増えた。"),
    Label(9),
    EndScene(),
    Return(),
    Label(8),
    Sound(kSnd<"006">), Figure1(kCha<"ca010020">), Figure2(kCha<"cd011041">),
    Page(kDamien, u"……っ！　槍が、熱い……！"),
    Music(0, nullptr), Sound(kSnd<"064">), Overlay(kBac<"hb000002">), Wait(0, 10),
    Figure2(kCha<"cd011040">), Face(kSpearFace),
    Page(kUnseen, u"目覚めたぞ。長い、長い眠りだった。"),
    Music(0, kMus<"01">),
    Page(kUnseen, u"わたしは四つの鍵の第二。大地の宝へ至る道の一つ。"),
    Page(kSpear, u"祈りの子よ、よくぞわたしを掲げた。"),
    Music(0, nullptr),
    Face(kPrincessFace), Figure1(kCha<"ca010020">), Figure2(kCha<"cd011041">),
    Page(kDamien, u"四つの鍵……大地の宝とは、何なのですか。"),
    Figure2(kCha<"cd011040">), Face(kSpearFace),
    Page(kSpear, u"いずれこの国に立つ王のために、大地が隠した宝だ。"),
    Page(kSpear, u"残る三つの鍵を探せ。それぞれ、この国のどこかで眠っている。"),
    Figure1(kCha<"ca010021">), Face(kPrincessFace),
    Page(kMaid, u"王のための宝……姫様のための宝ですね！"),
    Figure1(kCha<"ca010020">), Face(kSpearFace),
    Page(kSpear, u"そうなるかどうかは、この娘次第だ。"),
    Figure1(kCha<"ca010021">), Face(kPrincessFace),
    Page(kMaid, u"まあ、失礼な槍ですね。"),
    Figure1(kCha<"ca010020">), Face(kSpearFace),
    Page(kSpear, u"ふっ、口の減らぬ娘だ。"),
    Face(kPrincessFace), Figure2(kCha<"cd011041">),
    Page(kDamien, u"……槍殿。鍵のありかに、手掛かりは？"),
    Figure2(kCha<"cd011040">), Face(kSpearFace),
    Page(kSpear, u"わたしが導こう。まずはこの娘の前で、伝説を語らせよ。"),
    EndScene(),
    Backdrop(kBac<"ha160000">), Music(0, kMus<"01">), Wait(10, 10),
    TextWindow(), Figure1(kCha<"ca010020">), Figure2(kCha<"cd011040">), Face(kSpearFace),
    Page(kSpear, u"遠い昔、この地の大地は一人の王に宝を託した。", u"王はそれを四つの鍵で封じ、", u"次にふさわしい王が現れるまで眠らせた。"),
    Figure1(kCha<"ca010021">), Face(kPrincessFace),
    Page(kMaid, u"まるでおとぎ話みたいです。"),
    Figure1(kCha<"ca010020">), Face(kSpearFace),
    Page(kSpear, u"おとぎ話ではない。わたしがその証だ。"),
    Page(kSpear, u"鍵は槍、そして盾、冠、杖。わたしは二番目の鍵だ。"),
    Face(kPrincessFace), Figure2(kCha<"cd011041">),
    Page(kDamien, u"残る三つを揃えれば、宝への道が開くのですね。"),
    Figure2(kCha<"cd011040">), Face(kSpearFace),
    Page(kSpear, u"そうだ。ただし、宝は欲する者には姿を見せぬ。"),
    Page(kSpear, u"ふさわしき王の騎士が、王のために求める時にのみ開く。"),
    Page(kSpear, u"祈りの子よ。お前にその覚悟はあるか。"),
    FadeOutScene(),
    Backdrop(kBac<"ha080000">), Wait(10, 10),
    TextWindow(), Face(kPrincessFace), Figure1(kCha<"ca020021">), Figure2(kCha<"cd011040">),
    Page(kRegent, u"……話は分かりました。にわかには信じがたいが。"),
    Page(kRegent, u"大地の宝の伝説は、私も子供の頃に聞いたことがある。"),
    Page(kRegent, u"まさか、本当にあったとは。"),
    Figure1(kCha<"ca020020">), Face(kSpearFace),
    Page(kSpear, u"疑うのも無理はない、老いた臣よ。"),
    Page(kSpear, u"だが、わたしが喋っていることが何よりの証であろう。"),
    Face(kPrincessFace), Figure2(kCha<"cd011041">),
    Page(kDamien, u"摂政殿、私はこの槍を信じます。"),
    Figure2(kCha<"cd011040">), Face(kSpearFace),
    Page(kSpear, u"鍵の一つは、南の修道院の近くで眠っている。"),
    Page(kSpear, u"祈りの子よ、お前の育った場所だ。"),
    Face(kPrincessFace), Figure1(kCha<"ca020021">), Figure2(kCha<"cd011040">),
    Page(kRegent, u"ふむ。鍵を探すとなれば、長旅になりましょうな。"),
    Page(kRegent, u"ダミアン殿の務めに障りが出ぬよう、手配が要ります。"),
    Face(kSpearFace),
    Page(kSpear, u"急ぐ必要はない。宝は逃げぬ。"),
    Face(kPrincessFace),
    Page(kRegent, u"……槍に諭されるとは、長生きはするものですな。"),
    Page(kRegent, u"では姫様、いかがなさいます。"),
    Page(kRegent, u"ダミアン殿を探索に出すかどうかは、姫様のご判断次第です。"),
    Figure1(kCha<"ca020020">), Figure2(kCha<"cd011041">),
    Page(kDamien, u"姫君、どうか私に探索をお命じください。必ずや、鍵を見つけてまいります。"),
    EndScene(),
};
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene(u"Scr6151DemonSpear", kDemonSpear),
};

} // namespace

std::span<const SceneDef> Knight29SpearScenes()
{
    return kScenes;
}

} // namespace GTav
