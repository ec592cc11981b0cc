// The black noble's tales of the old war, told on a date: the war itself,
// and the holy knights, which names the lost battlefield and the twin
// daggers. After either he leaves, and the regent and the maid draw their
// lesson. Both end the date.
#include "scenario/maincast/BlackNobleCast.h"
#include "scenario/maincast/BlackNobleScenes.h"
#include "script/kit/SceneScript.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace BlackNobleCast;

// clang-format off
constexpr auto kBeforeChoice = Steps(Silent<Cast::kRaoul, 3>(Layer::Figure2), ChoicePromptKeepingFace());
// kRegentSpeaks and kRegentUrges differ only in the regent's second template argument (2 against
// 42), and kMaidSpeaks and kMaidUrges only in the maid's (4 against 44). In the closing talk, each
// regent or maid line is preceded by one of these, which sets the speaker on her layer (regent on
// Figure1, maid on Figure2) and leaves the other one silent.
constexpr auto kRegentSpeaks = Steps(Speaking<Cast::kRegent, 2>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2));
constexpr auto kRegentUrges = Steps(Speaking<Cast::kRegent, 42>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2));
constexpr auto kMaidSpeaks = Steps(Silent<Cast::kRegent, 2>(Layer::Figure1), Speaking<Cast::kMaid, 4>(Layer::Figure2));
constexpr auto kMaidUrges = Steps(Silent<Cast::kRegent, 2>(Layer::Figure1), Speaking<Cast::kMaid, 44>(Layer::Figure2));

// Each value is a jump target in kHolyKnightTale. Numbering starts at 1 and runs on without gaps,
// so the labels stay distinct: DontRemember, Remember and OnlyFamousOnes are 1 to 3, AfterMemory
// is 4, Bewitched, HadAReason and ItHappens are 5 to 7, and TwinDaggers is 8. AfterMemory and
// TwinDaggers are join points, not choices.
enum class HolyKnightTale { DontRemember = 1, Remember, OnlyFamousOnes, AfterMemory, Bewitched, HadAReason, ItHappens, TwinDaggers };
// The list has two three-way choices. Branch lists its labels in the same order as the Choose
// texts, and the Goto right after it sends any path Branch does not take to the join label. Every
// branch but the last ends in a Goto to the join, and the last falls straight into it. After the
// third holy knight, the shared farewell is called and checked. The regent and maid then talk it
// over, and the scene sets CGTavScr::kResult to 1 before EndScene.
constexpr auto kHolyKnightTale = Steps(
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"聖騎士どものことか。", u"さて、敵の兵の顔など、", u"いちいち覚えているものかな。"),
    Speaks<Cast::kRaoul>(u"お前とて、自分に刃向かった兵の名を", u"すべて覚えてはおるまい？", u"それと同じことだ。"),
    kBeforeChoice,
    Choose(u"scr/0553.txt(3344)", u"覚えていないわ", u"覚えているわよ", u"有名な人だけなら"),
    Branch(HolyKnightTale::DontRemember, HolyKnightTale::Remember, HolyKnightTale::OnlyFamousOnes),
    Goto(HolyKnightTale::AfterMemory),
    Label(HolyKnightTale::DontRemember), Speaks<Cast::kPrincess>(u"覚えていないわ"),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"私もだ。"),
    Speaks<Cast::kRaoul, 73>(Layer::Figure2, u"……いや、三人だけ、覚えている者がいる。"),
    Goto(HolyKnightTale::AfterMemory),
    Label(HolyKnightTale::Remember), Speaks<Cast::kPrincess>(u"覚えているわよ"),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"ほう、変わった趣味だな。", u"兵の名を集めて何が楽しい。"),
    Speaks<Cast::kRaoul, 73>(Layer::Figure2, u"待て……そういえば、三人だけ覚えている。"),
    Goto(HolyKnightTale::AfterMemory),
    Label(HolyKnightTale::OnlyFamousOnes), Speaks<Cast::kPrincess>(u"有名な人だけなら"),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"なるほど、道理だ。", u"私も名の知れた者ならば覚えている。", u"聖騎士のうち、三人ほどな。"),
    Label(HolyKnightTale::AfterMemory),
    Speaks<Cast::kRaoul, 73>(Layer::Figure2, u"紅の剣士、裏切りの聖騎士、", u"そして双剣の影。"),
    Speaks<Cast::kRaoul>(u"ひとり目、紅の剣士。", u"あれは闇の剣聖の弟子だった。", u"闇の技で闇を斬る、厄介な男だった。"),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"あと二十年生きていれば、", u"私を倒していたかもしれん。", u"それほどの腕だった。"),
    Speaks<Cast::kRaoul, 63>(Layer::Figure2, u"あれの子孫が新たな脅威として現れたら、", u"さぞ面白かろうな。", u"ふふ、待ち遠しいことだ。"),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"ふたり目は、裏切りの聖騎士。", u"騎士王に仕えながら、", u"最後には王を裏切った男だ。"),
    Speaks<Cast::kRaoul>(u"あれは知っていたのだ。", u"この地の本当の支配者が誰なのかを。", u"騎士王ではなく、私だということをな。"),
    Speaks<Cast::kRaoul, 13>(Layer::Figure2, u"私がひと言声をかけただけで、", u"あれは闇へと帰ってきた。", u"もとより、こちら側の者だったのだ。"),
    ChoicePrompt(Silent<Cast::kRaoul, 3>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>()),
    Choose(u"scr/0553.txt(3460)", u"魔法でたぶらかしたのね", u"何か理由があったのよ", u"そういうこともあるわ"),
    Branch(HolyKnightTale::Bewitched, HolyKnightTale::HadAReason, HolyKnightTale::ItHappens),
    Goto(HolyKnightTale::TwinDaggers),
    Label(HolyKnightTale::Bewitched), Speaks<Cast::kPrincess>(u"魔法でたぶらかしたのね"),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"そう思いたければ、思うがいい。", u"真実は、あれの胸の内だけだ。", u"今となっては、誰にも分からぬ。"),
    Goto(HolyKnightTale::TwinDaggers),
    Label(HolyKnightTale::HadAReason), Speaks<Cast::kPrincess>(u"何か理由があったのよ"),
    Speaks<Cast::kRaoul, 13>(Layer::Figure2, u"理由か。", u"誰にでも、理由くらいはあるものだ。"),
    Goto(HolyKnightTale::TwinDaggers),
    Label(HolyKnightTale::ItHappens), Speaks<Cast::kPrincess>(u"そういうこともあるわ"),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"賢い答えだ。", u"人の心は移ろうもの。", u"それを責めても始まらん。"),
    Label(HolyKnightTale::TwinDaggers),
    Speaks<Cast::kRaoul>(u"三人目は、双剣の影。", u"あれは双子の短剣を隠し持っていた。"),
    Speaks<Cast::kRaoul>(u"東の砂漠での大戦のとき、", u"あれは兵糧の酒樽の中に潜み、", u"私に忍び寄ってきた。"),
    Speaks<Cast::kRaoul>(u"だが、私の馬があれの匂いを嗅ぎつけてな。", u"刃は私に届かなかった。", u"あと一歩のところだったが。"),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"この三人を覚えているのは、", u"それぞれ名を馳せた者たちだったからだ。", u"……ほかの者は、もう顔も思い出せん。"),
    Call(kScr0553DateFarewell), Check(),
    ClearScreen(), HideTextWindow(), Music(30, kMus<"03">), Backdrop(kBac<"ha080000">),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2), Wait(10, 10), CastFace<Cast::kPrincess, 0, 1>(), TextWindow(),
    kRegentSpeaks, Speaks<Cast::kRegent>(u"双子の短剣……。", u"もしそれが、まだ古戦場に眠っているとしたら。"),
    kRegentUrges, Speaks<Cast::kRegent>(u"聖騎士の武器は、闇を討つために鍛えられたもの。", u"あの男を倒す力になるやもしれません。", u"探す価値はあります。"),
    kMaidSpeaks, Speaks<Cast::kMaid>(u"ですが、その古戦場はどこにあるのです？"),
    kRegentSpeaks, Speaks<Cast::kRegent>(u"そこが問題なのです。", u"あの男が封じられたあと、砂漠は緑に覆われた。", u"今では誰も、戦場の場所を知りません。"),
    kRegentSpeaks, Speaks<Cast::kRegent>(u"分かっているのは、王国の東であったこと。", u"そして、三つほどの地方にまたがっていたこと。", u"それくらいです。"),
    kRegentUrges, Speaks<Cast::kRegent>(u"東の三つの地方……。", u"どこかに手がかりが残っているはずです。"),
    kRegentSpeaks, Speaks<Cast::kRegent>(u"古い言い伝えでも、遺物でもいい。", u"何か残っていれば。"),
    kMaidUrges, Speaks<Cast::kMaid>(u"東でしたら、フェルナン様とピエール様の領地、それにゴドフロワ様の領地ですわ。"),
    kRegentSpeaks, Speaks<Cast::kRegent>(u"よし。騎士たちを遣わして、", u"その三つの地を探らせましょう。"),
    kMaidSpeaks, Speaks<Cast::kMaid>(u"では、あの方のお誘いは、", u"短剣が見つかるまでお待ちいただきましょう。"),
    kRegentSpeaks, Speaks<Cast::kRegent>(u"ええ。気取られぬように。", u"あの男は勘が鋭い。", u"こちらの企みを悟られてはなりません。"),
    kMaidSpeaks, Speaks<Cast::kMaid>(u"姫様、それまでどうかご辛抱を。", u"あの方とお会いになるのは、もう少し先に。"),
    kMaidUrges, Speaks<Cast::kMaid>(u"わたくしたちが必ず見つけてみせます。", u"姫様をお守りする刃を。", u"そして、あの男を討つ刃を。"),
    SetWork(CGTavScr::kResult, 1),
    EndScene()
);

// The labels are numbered as in HolyKnightTale. Weapons and Suffered follow the order of the two
// Choose texts, and Farewell, at 3, is the join point.
enum class OldBattles { Weapons = 1, Suffered, Farewell };
// The war is told over a run of backdrops, each changed with Transition(30, kTrs<"4">). Where a
// page uses Line followed by WaitPage(30) instead of Speaks, it waits on a timed page after that
// line. Music(30, nullptr) comes just before the throne-room part, and Music(30, kMus<"12">)
// follows later. Both answers to the closing choice end at Farewell, where the shared farewell is
// called and checked.
constexpr auto kOldBattles = Steps(
    Speaks<Cast::kRaoul, 73>(Layer::Figure2, u"昔の戦か。", u"あの戦は、私の生涯そのものだった。", u"語り出せば夜が明けてしまう。"),
    Speaks<Cast::kRaoul>(u"だから、手短に話そう。", u"細かいところは、いずれまたな。", u"聞き流してくれてかまわん。"),
    Music(30, kMus<"05">), HideTextWindow(), ClearLayer(Layer::Figure2), Backdrop(kPlainBackdrop), Wait(10, 10),
    Backdrop(kBac<"ha172000">), Wait(30, 30, kTrs<"4">), TextWindow(), CastFace<Cast::kRaoul, 0, 1>(),
    Speaks<Cast::kRaoul>(u"はじめ、騎士王はただの小さな領主にすぎなかった。", u"あれは闇の眷属を一匹ずつ倒していき、", u"やがて仲間を集めて軍となった。"),
    Speaks<Cast::kRaoul>(u"八人の聖騎士が加わったとき、", u"それはもう、ただの小競り合いではなかった。"),
    Speaks<Cast::kRaoul>(u"戦争だ。", u"人間と闇の眷属との、", u"この地の主を決める戦争になった。"),
    Backdrop(kBac<"ha232000">), Transition(30, kTrs<"4">),
    Speaks<Cast::kRaoul>(u"闇の眷属は、それぞれ勝手に戦った。", u"王であるはずの私が、何もしなかったからな。"),
    Speaks<Cast::kRaoul>(u"人狼は人狼で、吸血鬼は吸血鬼で。", u"群れることを知らぬ者たちだった。", u"それが負けた理由のひとつだろう。"),
    Backdrop(kBac<"ha042000">), Transition(30, kTrs<"4">),
    Line<Cast::kRaoul>(u"大きな戦がいくつもあった。", u"平原で、山で、川のほとりで。", u"数えきれぬほどの血が流れた。"),
    WaitPage(30),
    Speaks<Cast::kRaoul>(u"ある魔女の大魔法は、大地を穿って湖を作った。", u"今もその湖は、東の森の奥に残っている。", u"……もう誰も、その由来を知らぬだろうが。"),
    Speaks<Cast::kRaoul>(u"人狼の長と聖騎士との一騎討ちは、", u"三日三晩続いたという。", u"最後に立っていたのは、聖騎士のほうだった。"),
    Backdrop(kBac<"ib000000">), Transition(30, kTrs<"4">),
    Line<Cast::kRaoul>(u"そしてついに、闇の眷属はひとつに集った。", u"遅すぎたのだ。", u"最後の、一度きりの大戦だった。"),
    WaitPage(30),
    Speaks<Cast::kRaoul>(u"聖騎士どもの武器には、", u"青い水晶の力が込められていた。", u"闇を焼き払う、忌々しい光だ。"),
    Speaks<Cast::kRaoul>(u"その光の前に、闇の眷属は次々と倒れた。", u"人狼も、吸血鬼も、魔女も。", u"灰となって風に散った。"),
    Speaks<Cast::kRaoul>(u"あの日、闇の時代は終わったのだ。", u"戦場には、青い光だけが残っていた。", u"美しい、と思ったよ。敵ながらな。"),
    Speaks<Cast::kRaoul>(u"生き残った眷属は散り散りになり、", u"山の奥や森の陰へと逃げ込んだ。", u"そして、人間の時代が始まった。"),
    HideTextWindow(), Transition(0), Music(30, nullptr), Backdrop(kBac<"ha251000">), Speaking<Cast::kRaoul, 3>(Layer::Figure2), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kRaoul>(u"騎士王の軍は、やがて私の城へ攻め寄せた。", u"さすがの私も、あの軍勢には抗えなかった。", u"城門は破られ、私は玉座の間で彼らを迎えた。"),
    Speaks<Cast::kRaoul>(u"八人の聖騎士と騎士王。", u"あれほどの敵と戦ったのは、", u"後にも先にもあの一度きりだ。"),
    Music(30, kMus<"12">),
    Speaks<Cast::kRaoul>(u"私は灰にされ、封じられた。", u"それから数十年、", u"暗い眠りの中にいた。"),
    Speaks<Cast::kRaoul>(u"……まあ、すべて古い話だ。", u"お前が気に病むことではない。", u"今はこうして、茶を飲んでいるのだからな。"),
    Silent<Cast::kRaoul, 3>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), ChoicePromptKeepingFace(),
    Choose(u"scr/0553.txt(3155)", u"聖騎士たちはどんな武器を使ったの？", u"封じられている間、苦しかった？"),
    Branch(OldBattles::Weapons, OldBattles::Suffered),
    Goto(OldBattles::Farewell),
    Label(OldBattles::Weapons), Speaks<Cast::kPrincess>(u"聖騎士たちはどんな武器を使ったの？"),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"剣に斧、槍に弓。色々だ。", u"だが、お前が知っても役には立つまい。"),
    Speaks<Cast::kRaoul, 13>(Layer::Figure2, u"それに、あの武器はもうこの世にない。", u"封じられる前に、私がすべて呪い、", u"砕いてやったからな。"),
    Speaks<Cast::kRaoul>(u"……そうでなければ、お前に話したりはせんよ。"),
    Goto(OldBattles::Farewell),
    Label(OldBattles::Suffered), Speaks<Cast::kPrincess>(u"封じられている間、苦しかった？"),
    Speaks<Cast::kRaoul, 63>(Layer::Figure2, u"優しいことを言う。", u"心配はいらん。私はこの通り元気だ。"),
    Speaks<Cast::kRaoul>(u"それに、恨みの種ももう残っておらん。", u"聖騎士どもの武器は、もうこの世にないのだ。"),
    Speaks<Cast::kRaoul>(u"封じられる前に、", u"私がすべて呪い、砕いてやった。", u"あの青い光を、二度と見ずに済むようにな。"),
    Label(OldBattles::Farewell),
    Call(kScr0553DateFarewell), Check(), EndScene(),
    Music(0, kMus<"03">), Backdrop(kBac<"ha080000">), Silent<Cast::kRegent, 2>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Wait(0, 10), TextWindow(),
    kMaidSpeaks, Speaks<Cast::kMaid>(u"聖騎士の武器……。", u"それがあれば、あの方を倒せるのでしょうか。"),
    kRegentSpeaks, Speaks<Cast::kRegent>(u"おそらくは。", u"闇を焼く青い水晶の武器です。"),
    kRegentSpeaks, Speaks<Cast::kRegent>(u"ですが、あの男の言う通りなら、", u"武器はすべて失われています。"),
    kRegentUrges, Speaks<Cast::kRegent>(u"水晶を新たに作ることもできません。"),
    kMaidSpeaks, Speaks<Cast::kMaid>(u"では、望みはないのですか……。"),
    kRegentSpeaks, Speaks<Cast::kRegent>(u"いや、待ってください。", u"言い伝えによれば、封印の前に", u"聖騎士のひとりが死に、ひとりが姿を消したとか。"),
    kRegentUrges, Speaks<Cast::kRegent>(u"ならば、その二人の武器は、", u"あの男の呪いを逃れたかもしれません。"),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kMaid, 14>(Layer::Figure2, u"姫様、次にお会いになるとき、聖騎士のことを聞いてみてくださいませ。"),
    kRegentSpeaks, Speaks<Cast::kRegent>(u"ええ、それとなく。", u"あの男は、自分の昔話となると口が軽くなる。", u"何か手がかりが得られるはずです。"),
    SetWork(CGTavScr::kResult, 1),
    EndScene()
);

// clang-format on

// The holy-knight tale; from the gallery the date's opening comes first.
int HolyKnightTale(SceneScript& s)
{
    // ReplayMode is assigned again on every entry from IsFunMode, so a value left by an earlier
    // scene never decides whether the opening runs here.
    s.ReplayMode() = s.Data->IsFunMode();
    if (s.ReplayMode())
    {
        // The two date-opening scenes run in this order. CanContinue is checked after each step,
        // so a run that is stopped partway returns 0 at once and the tale itself never starts.
        RunScene(s, kScr05xxDate);
        if (!CanContinue(s))
            return 0;
        RunScene(s, kScr05xxDateV4);
        if (!CanContinue(s))
            return 0;
        // The 20-frame pause is checked like the scenes before it, so a stop during the wait also
        // returns 0.
        s.Drama->WaitFrames(20);
        if (!CanContinue(s))
            return 0;
        // Raoul's picture is placed on Figure2, the same layer the step list uses for him, so his
        // first Speaks line finds him already shown.
        Show(s, Layer::Figure2, PictureOf<Cast::kRaoul, 30>());
        // The princess says the holy-knights label from kDateTopicLabels. This stands in for the
        // topic pick that, outside replay, happens before this scene.
        Speaks(s, Cast::kPrincess, kDateTopicLabels[kTopicHolyKnights]);
        // The transition is reset to 0 with no image before the click wait, so the page waits with
        // no transition set.
        s.Drama->SetTransition(0, nullptr, 0.0f);
        // A click is awaited with kPageWait, and the check after it lets a stop here return 0 as
        // well.
        s.Drama->WaitClick(kPageWait);
        if (!CanContinue(s))
            return 0;
    }
    // Both replay and normal runs end up here. The step list runs under the same name this
    // function is registered with in kScenes, and its result is returned as it stands.
    return RunSteps(s, kHolyKnightTale, u"Scr0553WanderingTaleHolyKnight");
}

// The holy-knight entry is a function scene because it needs the replay opening before its steps.
// The old-battles entry is built straight from its step list and has no such opening.
constexpr SceneDef kScenes[] = {
    Kit::SceneFunction(u"Scr0553WanderingTaleHolyKnight", &HolyKnightTale),
    Kit::Scene<kOldBattles>(u"Scr0553TopicOldBattles"),
};

} // namespace

// The span views a constexpr array with static storage, so it stays valid for the whole program
// and covers both entries in kScenes.
std::span<const SceneDef> BlackNobleTaleScenes()
{
    return kScenes;
}

} // namespace GTav
