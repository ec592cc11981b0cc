// The black noble's tales of the old war, told on a date: the war itself,
// and the holy knights, which names the lost battlefield and the twin
// daggers. After either he leaves, and the regent and the maid draw their
// lesson. Both end the date.
#include "scenario/maincast/BlackNobleCast.h"
#include "scenario/maincast/BlackNobleScenes.h"
#include "script/CGTavScr.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace BlackNobleCast;

// clang-format off

constexpr auto kBeforeChoice = Steps(Figure2(C<"ca050030">), ChoicePromptKeepingFace());
constexpr auto kRegentSpeaks = Steps(Figure1(C<"ca020021">), Figure2(C<"ca010040">));
constexpr auto kRegentUrges = Steps(Figure1(C<"ca020421">), Figure2(C<"ca010040">));
constexpr auto kMaidSpeaks = Steps(Figure1(C<"ca020020">), Figure2(C<"ca010041">));
constexpr auto kMaidUrges = Steps(Figure1(C<"ca020020">), Figure2(C<"ca010441">));

constexpr auto kHolyKnightTale = Steps(
    Figure2(C<"ca050031">),
    Page(kRaoul, u"聖騎士どものことか。", u"さて、敵の兵の顔など、", u"いちいち覚えているものかな。"),
    Page(kRaoul, u"お前とて、自分に刃向かった兵の名を", u"すべて覚えてはおるまい？", u"それと同じことだ。"),
    kBeforeChoice,
    Choose(u"scr/0553.txt(3344)", u"覚えていないわ", u"覚えているわよ", u"有名な人だけなら"),
    Branch(1, 2, 3),
    Goto(4),
    Label(1), PrincessSays(u"覚えていないわ"),
    Figure2(C<"ca050031">), Page(kRaoul, u"私もだ。"),
    Figure2(C<"ca050731">), Page(kRaoul, u"……いや、三人だけ、覚えている者がいる。"),
    Goto(4),
    Label(2), PrincessSays(u"覚えているわよ"),
    Figure2(C<"ca050031">), Page(kRaoul, u"ほう、変わった趣味だな。", u"兵の名を集めて何が楽しい。"),
    Figure2(C<"ca050731">), Page(kRaoul, u"待て……そういえば、三人だけ覚えている。"),
    Goto(4),
    Label(3), PrincessSays(u"有名な人だけなら"),
    Figure2(C<"ca050031">), Page(kRaoul, u"なるほど、道理だ。", u"私も名の知れた者ならば覚えている。", u"聖騎士のうち、三人ほどな。"),
    Label(4),
    Figure2(C<"ca050731">),
    Page(kRaoul, u"紅の剣士、裏切りの聖騎士、", u"そして双剣の影。"),
    Page(kRaoul, u"ひとり目、紅の剣士。", u"あれは闇の剣聖の弟子だった。", u"闇の技で闇を斬る、厄介な男だった。"),
    Figure2(C<"ca050031">),
    Page(kRaoul, u"あと二十年生きていれば、", u"私を倒していたかもしれん。", u"それほどの腕だった。"),
    Figure2(C<"ca050631">),
    Page(kRaoul, u"あれの子孫が新たな脅威として現れたら、", u"さぞ面白かろうな。", u"ふふ、待ち遠しいことだ。"),
    Figure2(C<"ca050031">),
    Page(kRaoul, u"ふたり目は、裏切りの聖騎士。", u"騎士王に仕えながら、", u"最後には王を裏切った男だ。"),
    Page(kRaoul, u"あれは知っていたのだ。", u"この地の本当の支配者が誰なのかを。", u"騎士王ではなく、私だということをな。"),
    Figure2(C<"ca050131">),
    Page(kRaoul, u"私がひと言声をかけただけで、", u"あれは闇へと帰ってきた。", u"もとより、こちら側の者だったのだ。"),
    ClearText(), Figure2(C<"ca050030">), Face(kPrincessFace), Transition(0),
    Choose(u"scr/0553.txt(3460)", u"魔法でたぶらかしたのね", u"何か理由があったのよ", u"そういうこともあるわ"),
    Branch(5, 6, 7),
    Goto(8),
    Label(5), PrincessSays(u"魔法でたぶらかしたのね"),
    Figure2(C<"ca050031">), Page(kRaoul, u"そう思いたければ、思うがいい。", u"真実は、あれの胸の内だけだ。", u"今となっては、誰にも分からぬ。"),
    Goto(8),
    Label(6), PrincessSays(u"何か理由があったのよ"),
    Figure2(C<"ca050131">), Page(kRaoul, u"理由か。", u"誰にでも、理由くらいはあるものだ。"),
    Goto(8),
    Label(7), PrincessSays(u"そういうこともあるわ"),
    Figure2(C<"ca050031">), Page(kRaoul, u"賢い答えだ。", u"人の心は移ろうもの。", u"それを責めても始まらん。"),
    Label(8),
    Page(kRaoul, u"三人目は、双剣の影。", u"あれは双子の短剣を隠し持っていた。"),
    Page(kRaoul, u"東の砂漠での大戦のとき、", u"あれは兵糧の酒樽の中に潜み、", u"私に忍び寄ってきた。"),
    Page(kRaoul, u"だが、私の馬があれの匂いを嗅ぎつけてな。", u"刃は私に届かなかった。", u"あと一歩のところだったが。"),
    Figure2(C<"ca050031">),
    Page(kRaoul, u"この三人を覚えているのは、", u"それぞれ名を馳せた者たちだったからだ。", u"……ほかの者は、もう顔も思い出せん。"),
    Call(kScr0553DateFarewell), Check(),
    ClearScreen(), HideTextWindow(), Music(30, M<"03">), Backdrop(B<"ha080000">),
    Figure1(C<"ca020020">), Figure2(C<"ca010040">), Wait(10, 10), Face(kPrincessFace), TextWindow(),
    kRegentSpeaks, Page(kRegent, u"双子の短剣……。", u"もしそれが、まだ古戦場に眠っているとしたら。"),
    kRegentUrges, Page(kRegent, u"聖騎士の武器は、闇を討つために鍛えられたもの。", u"あの男を倒す力になるやもしれません。", u"探す価値はあります。"),
    kMaidSpeaks, Page(kMaid, u"ですが、その古戦場はどこにあるのです？"),
    kRegentSpeaks, Page(kRegent, u"そこが問題なのです。", u"あの男が封じられたあと、砂漠は緑に覆われた。", u"今では誰も、戦場の場所を知りません。"),
    kRegentSpeaks, Page(kRegent, u"分かっているのは、王国の東であったこと。", u"そして、三つほどの地方にまたがっていたこと。", u"それくらいです。"),
    kRegentUrges, Page(kRegent, u"東の三つの地方……。", u"どこかに手がかりが残っているはずです。"),
    kRegentSpeaks, Page(kRegent, u"古い言い伝えでも、遺物でもいい。", u"何か残っていれば。"),
    kMaidUrges, Page(kMaid, u"東でしたら、フェルナン様とピエール様の領地、それにゴドフロワ様の領地ですわ。"),
    kRegentSpeaks, Page(kRegent, u"よし。騎士たちを遣わして、", u"その三つの地を探らせましょう。"),
    kMaidSpeaks, Page(kMaid, u"では、あの方のお誘いは、", u"短剣が見つかるまでお待ちいただきましょう。"),
    kRegentSpeaks, Page(kRegent, u"ええ。気取られぬように。", u"あの男は勘が鋭い。", u"こちらの企みを悟られてはなりません。"),
    kMaidSpeaks, Page(kMaid, u"姫様、それまでどうかご辛抱を。", u"あの方とお会いになるのは、もう少し先に。"),
    kMaidUrges, Page(kMaid, u"わたくしたちが必ず見つけてみせます。", u"姫様をお守りする刃を。", u"そして、あの男を討つ刃を。"),
    SetWork(CGTavScr::kResult, 1),
    EndScene()
);

constexpr auto kOldBattles = Steps(
    Figure2(C<"ca050731">),
    Page(kRaoul, u"昔の戦か。", u"あの戦は、私の生涯そのものだった。", u"語り出せば夜が明けてしまう。"),
    Page(kRaoul, u"だから、手短に話そう。", u"細かいところは、いずれまたな。", u"聞き流してくれてかまわん。"),
    Music(30, M<"05">), HideTextWindow(), Figure2(nullptr), Backdrop(kPlainBackdrop), Wait(10, 10),
    Backdrop(B<"ha172000">), Wait(30, 30, T<"4">), TextWindow(), Face(C<"ca050001">),
    Page(kRaoul, u"はじめ、騎士王はただの小さな領主にすぎなかった。", u"あれは闇の眷属を一匹ずつ倒していき、", u"やがて仲間を集めて軍となった。"),
    Page(kRaoul, u"八人の聖騎士が加わったとき、", u"それはもう、ただの小競り合いではなかった。"),
    Page(kRaoul, u"戦争だ。", u"人間と闇の眷属との、", u"この地の主を決める戦争になった。"),
    Backdrop(B<"ha232000">), Transition(30, T<"4">),
    Page(kRaoul, u"闇の眷属は、それぞれ勝手に戦った。", u"王であるはずの私が、何もしなかったからな。"),
    Page(kRaoul, u"人狼は人狼で、吸血鬼は吸血鬼で。", u"群れることを知らぬ者たちだった。", u"それが負けた理由のひとつだろう。"),
    Backdrop(B<"ha042000">), Transition(30, T<"4">),
    Say(kRaoul, u"大きな戦がいくつもあった。", u"平原で、山で、川のほとりで。", u"数えきれぬほどの血が流れた。"),
    WaitPage(30),
    Page(kRaoul, u"ある魔女の大魔法は、大地を穿って湖を作った。", u"今もその湖は、東の森の奥に残っている。", u"……もう誰も、その由来を知らぬだろうが。"),
    Page(kRaoul, u"人狼の長と聖騎士との一騎討ちは、", u"三日三晩続いたという。", u"最後に立っていたのは、聖騎士のほうだった。"),
    Backdrop(B<"ib000000">), Transition(30, T<"4">),
    Say(kRaoul, u"そしてついに、闇の眷属はひとつに集った。", u"遅すぎたのだ。", u"最後の、一度きりの大戦だった。"),
    WaitPage(30),
    Page(kRaoul, u"聖騎士どもの武器には、", u"青い水晶の力が込められていた。", u"闇を焼き払う、忌々しい光だ。"),
    Page(kRaoul, u"その光の前に、闇の眷属は次々と倒れた。", u"人狼も、吸血鬼も、魔女も。", u"灰となって風に散った。"),
    Page(kRaoul, u"あの日、闇の時代は終わったのだ。", u"戦場には、青い光だけが残っていた。", u"美しい、と思ったよ。敵ながらな。"),
    Page(kRaoul, u"生き残った眷属は散り散りになり、", u"山の奥や森の陰へと逃げ込んだ。", u"そして、人間の時代が始まった。"),
    HideTextWindow(), Transition(0), Music(30, nullptr), Backdrop(B<"ha251000">), Figure2(C<"ca050031">), Wait(10, 10),
    TextWindow(),
    Page(kRaoul, u"騎士王の軍は、やがて私の城へ攻め寄せた。", u"さすがの私も、あの軍勢には抗えなかった。", u"城門は破られ、私は玉座の間で彼らを迎えた。"),
    Page(kRaoul, u"八人の聖騎士と騎士王。", u"あれほどの敵と戦ったのは、", u"後にも先にもあの一度きりだ。"),
    Music(30, M<"12">),
    Page(kRaoul, u"私は灰にされ、封じられた。", u"それから数十年、", u"暗い眠りの中にいた。"),
    Page(kRaoul, u"……まあ、すべて古い話だ。", u"お前が気に病むことではない。", u"今はこうして、茶を飲んでいるのだからな。"),
    Figure2(C<"ca050030">), Face(kPrincessFace), ClearText(), Transition(0),
    Choose(u"scr/0553.txt(3155)", u"聖騎士たちはどんな武器を使ったの？", u"封じられている間、苦しかった？"),
    Branch(1, 2),
    Goto(3),
    Label(1), PrincessSays(u"聖騎士たちはどんな武器を使ったの？"),
    Figure2(C<"ca050031">), Page(kRaoul, u"剣に斧、槍に弓。色々だ。", u"だが、お前が知っても役には立つまい。"),
    Figure2(C<"ca050131">), Page(kRaoul, u"それに、あの武器はもうこの世にない。", u"封じられる前に、私がすべて呪い、", u"砕いてやったからな。"),
    Page(kRaoul, u"……そうでなければ、お前に話したりはせんよ。"),
    Goto(3),
    Label(2), PrincessSays(u"封じられている間、苦しかった？"),
    Figure2(C<"ca050631">), Page(kRaoul, u"優しいことを言う。", u"心配はいらん。私はこの通り元気だ。"),
    Page(kRaoul, u"それに、恨みの種ももう残っておらん。", u"聖騎士どもの武器は、もうこの世にないのだ。"),
    Page(kRaoul, u"封じられる前に、", u"私がすべて呪い、砕いてやった。", u"あの青い光を、二度と見ずに済むようにな。"),
    Label(3),
    Call(kScr0553DateFarewell), Check(), EndScene(),
    Music(0, M<"03">), Backdrop(B<"ha080000">), Figure1(C<"ca020020">), Figure2(C<"ca010040">), Face(kPrincessFace),
    Wait(0, 10), TextWindow(),
    kMaidSpeaks, Page(kMaid, u"聖騎士の武器……。", u"それがあれば、あの方を倒せるのでしょうか。"),
    kRegentSpeaks, Page(kRegent, u"おそらくは。", u"闇を焼く青い水晶の武器です。"),
    kRegentSpeaks, Page(kRegent, u"ですが、あの男の言う通りなら、", u"武器はすべて失われています。"),
    kRegentUrges, Page(kRegent, u"水晶を新たに作ることもできません。"),
    kMaidSpeaks, Page(kMaid, u"では、望みはないのですか……。"),
    kRegentSpeaks, Page(kRegent, u"いや、待ってください。", u"言い伝えによれば、封印の前に", u"聖騎士のひとりが死に、ひとりが姿を消したとか。"),
    kRegentUrges, Page(kRegent, u"ならば、その二人の武器は、", u"あの男の呪いを逃れたかもしれません。"),
    Figure1(C<"ca020020">), Figure2(C<"ca010141">), Page(kMaid, u"姫様、次にお会いになるとき、聖騎士のことを聞いてみてくださいませ。"),
    kRegentSpeaks, Page(kRegent, u"ええ、それとなく。", u"あの男は、自分の昔話となると口が軽くなる。", u"何か手がかりが得られるはずです。"),
    SetWork(CGTavScr::kResult, 1),
    EndScene()
);

// clang-format on

// The holy-knight tale; from the gallery the date's opening comes first.
int HolyKnightTale(CGTavScr& s)
{
    s.ReplayMode() = s.Data->IsFunMode();
    if (s.ReplayMode())
    {
        RunScene(s, kScr05xxDate);
        if (!CanContinue(s))
            return 0;
        RunScene(s, kScr05xxDateV4);
        if (!CanContinue(s))
            return 0;
        s.Drama->WaitFrames(20);
        if (!CanContinue(s))
            return 0;
        s.Drama->SetSprite(kLayerFigure2, C<"ca050030">);
        Say1(s, kPrincess, kDateTopicLabels[kTopicHolyKnights]);
        s.Drama->SetTransition(0, nullptr, 0.0f);
        s.Drama->WaitClick(kPageWait);
        if (!CanContinue(s))
            return 0;
    }
    return PlaySteps(s, kHolyKnightTale, u"Scr0553WanderingTaleHolyKnight");
}

constexpr SceneDef kScenes[] = {
    Kit::SceneFunction(u"Scr0553WanderingTaleHolyKnight", &HolyKnightTale),
    Kit::Scene<kOldBattles>(u"Scr0553TopicOldBattles"),
};

} // namespace

std::span<const SceneDef> BlackNobleTaleScenes()
{
    return kScenes;
}

} // namespace GTav
