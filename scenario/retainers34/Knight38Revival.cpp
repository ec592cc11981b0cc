// The main line of knight 38, Cedric: the black noble's return and the old
// hero called back to the castle, the black noble gathering his apostles,
// and at the end the subjugation order, where Cedric fights him (with the
// knight king's sword when he has it) and may fall.
#include "cast/Cast.h"
#include "interfaces/IGTavData.h"
#include "scenario/retainers34/Knight38Stage.h"
#include "script/ScriptIds.h"
#include "script/query/Queries.h"
#include "script/registry/PickedScenes.h"

namespace GTav
{

namespace
{

using namespace Knight38Stage;

// The same string serves as the prompt's first option and as the princess's spoken line in
// kRevivalCallHim, so the answer she speaks is always the text that was picked; answer 0 is
// matched with it because it is passed to Choose first.
constexpr const char16_t* kCallHim = u"すぐに呼び戻して";
// The second option, answer 1, is shared the same way with kRevivalNoNeed; changing the text here
// changes both the prompt and her spoken line.
constexpr const char16_t* kNoNeed = u"その必要はないわ";

// clang-format off
constexpr auto kRevivalNews = Steps(
    Music(0, nullptr), ClearScreen(), Backdrop(kBac<"ha080000">), Music(30, kMus<"03">), FigureByCode<Cast::kRegent, 30>(Layer::Figure1), Wait(10, 20),
    WindowWithFace(), FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"姫様、由々しき知らせがございます。", u"黒貴族ラウルが、かつての力を", u"取り戻しつつあるとのこと。"),
    Speaks<Cast::kRegent>(u"あの者は四十年前、", u"セドリック殿に敗れております。"),
    Speaks<Cast::kRegent>(u"今こそ、セドリック殿を", u"城へ呼び戻すべきかと存じます。"),
    FigureByCode<Cast::kRegent, 30>(Layer::Figure1), ChoicePrompt(),
    Choose(u"scr/7020.txt(133)", kCallHim, kNoNeed).IntoTrace(CGTavScr::kSceneChoice));

// Played only for answer 1. It has no EndScene step, so Scr7020BlackNobleRevival returns straight
// after it and kRevivalReturn never plays on this path.
constexpr Step kRevivalNoNeed[] = {
    Speaks<Cast::kPrincess>(kNoNeed),
    FigureByCode<Cast::kRegent, 731>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"……さようでございますか。"),
    FigureByCode<Cast::kRegent, 631>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"では、しばらくは様子を見ることに", u"いたしましょう。"),
};

// Played only for answer 0, before Cedric's unit is moved. If it fails, the function returns 0 and
// the unit keeps its location and command.
constexpr Step kRevivalCallHim[] = {
    Speaks<Cast::kPrincess>(kCallHim),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"かしこまりました。", u"すぐに早馬を出しましょう。"),
};

// Follows either the call-him branch or an unexpected answer: the castle return, the gate guards,
// Cedric alone, then the black noble and Elise. It ends with EndScene, so it is the only revival
// piece that closes the scene, and its result becomes the function's result.
constexpr auto kRevivalReturn = Steps(
    FadeOutScene(), Sound(kSnd<"003">), TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"数日後、セドリックが城へ戻った。"),
    Sound(kSnd<"051">), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Transition(0), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kCedric>(u"姫様、セドリック、", u"ただいま戻りましてございます。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"よく戻られた、セドリック殿。", u"黒貴族が、動き出しておる。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"……やはり、あやつでしたか。", u"胸騒ぎがしておりました。"),
    Speaks<Cast::kCedric>(u"あやつを眠らせきれなんだのは、", u"わしの不覚。"),
    Speaks<Cast::kCedric>(u"この老骨、今度こそ", u"けりをつけてみせましょうぞ。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"頼もしい。", u"だが、無理はなされるな。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"はっはっは。", u"では、まずは城下の様子を見てまいりますかな。"),
    Sound(kSnd<"058">), ClearLayer(Layer::Figure2), Wait(10, 20, kTrs<"4">),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"……あの方も、もう若くはない。", u"姫様、どうかお気遣いくださいませ。"),
    Music(0, kMus<"04">), ClearScreen(), Backdrop(kPlainBackdrop), Wait(0, 0), Backdrop(kBac<"ha021000">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kGuardB, 0, 1>(),
    Speaks<Cast::kGuardA>(u"おい、聞いたか。", u"黒貴族が蘇ったって噂だぞ。"),
    CastFace<Cast::kGuardA, 0, 1>(),
    Speaks<Cast::kGuardB>(u"よせよ、縁起でもない。"),
    Sound(kSnd<"008">), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kCedric>(u"これ、門番殿。", u"滅多なことを口にするでない。"),
    FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), CastFace<Cast::kGuardB, 0, 1>(),
    Speaks<Cast::kGuardA>(u"セ、セドリック様！", u"失礼いたしました！"),
    FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kCedric>(u"噂は人の心を弱らせる。", u"胸を張って、門を守るのじゃ。"),
    Sound(kSnd<"008">), ClearLayer(Layer::Figure2), Transition(10, kTrs<"4">),
    CastFace<Cast::kGuardB, 0, 1>(),
    Speaks<Cast::kGuardA>(u"……あれが、黒貴族を倒したっていう", u"英雄か。"),
    CastFace<Cast::kGuardA, 0, 1>(),
    Speaks<Cast::kGuardB>(u"思ったより、ずっと年寄りだな。"),
    CastFace<Cast::kGuardB, 0, 1>(),
    Speaks<Cast::kGuardA>(u"馬鹿、聞こえるぞ。"),
    ClearScreen(), Backdrop(kBac<"ha030000">), Wait(0, 10),
    FigureByCode<Cast::kCedric, 1431>(Layer::Figure2), WindowWithFace(),
    Speaks<Cast::kCedric>(u"……ラウルよ。", u"あれだけ眠っても、まだ足りなんだか。"),
    Speaks<Cast::kCedric>(u"あの夜、わしはお前を", u"討ち果たしたと思うておった。"),
    FigureByCode<Cast::kCedric, 1231>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"だが、まだ終わっておらなんだのじゃな。"),
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"よかろう。", u"この老いぼれが、もう一度相手をしてやるわい。"),
    Music(0, kMus<"13">), ClearScreen(), Backdrop(kBac<"ha010000">), Wait(0, 10), Pause(10),
    ClearScreen(), Backdrop(kBac<"ha072000">), FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), Wait(0, 10),
    TextWindow(), CastFace<Cast::kElise, 0, 1>(),
    Speaks<Cast::kElise>(u"旦那様、王都ではもう、", u"旦那様のお噂でもちきりでございます。"),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kRaoul>(u"噂など、好きに言わせておけ。"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), CastFace<Cast::kElise, 0, 1>(),
    Speaks<Cast::kElise>(u"あの老騎士が、城へ呼び戻されたとか。"),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kRaoul>(u"……セドリックか。"),
    Speaks<Cast::kRaoul>(u"あの男に受けた傷は、今も疼く。"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), CastFace<Cast::kElise, 0, 1>(),
    Speaks<Cast::kElise>(u"お体に障ります。", u"どうか、ご無理は……。"),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kRaoul>(u"案ずるな。", u"今度こそ、あの男との因縁を断つまでだ。"),
    EndScene());
// clang-format on

// The regent's news and the princess's answer: at once, and Cedric is moved
// to the castle; no need, and the scene ends on the regent's reply without a
// close. Any other answer is reported and the story goes on without moving
// him.
int Scr7020BlackNobleRevival(SceneScript& s)
{
    // One name is passed to every RunSteps call below, so all three pieces of the revival run
    // under this scene's name.
    constexpr const char16_t* kName = u"Scr7020BlackNobleRevival";
    // If the news pages or the prompt fail, the function returns 0 before the answer is read, so
    // no branch plays and no unit is touched.
    if (!RunSteps<kRevivalNews>(s, kName))
        return 0;
    // Reads back the answer that Choose stored through IntoTrace(CGTavScr::kSceneChoice) at the
    // end of kRevivalNews. This is why the prompt must be the last step of that sequence.
    const int answer = s.SceneChoice();
    // Answer 1 ends the scene here, and RunSteps' result becomes the function's result.
    if (answer == 1)
        return RunSteps<kRevivalNoNeed>(s, kName);
    // Answer 0 is the only path that changes game state. Any answer other than 0 or 1 skips this
    // block and goes straight to the return scene.
    if (answer == 0)
    {
        // The spoken acceptance must finish before the unit is moved. A failure here returns 0 and
        // leaves Cedric where he was.
        if (!RunSteps<kRevivalCallHim>(s, kName))
            return 0;
        // Unit 38 is the same unit that HeroFalls reads and that kSubjugationHeroFalls changes. If
        // no unit exists, the move is skipped but the return scene still plays.
        if (IGTavData::IUnit* cedric = s.Data->Unit(38))
        {
            // Location is set before command. Both values are written only here, only on the
            // call-him path.
            cedric->SetLocation(1);
            // With no else branch, the unit stays as it was on every other path.
            cedric->SetCommand(1);
        }
    }
    // Reached on answer 0, whether or not the unit existed, and on any unexpected answer.
    return RunSteps<kRevivalReturn>(s, kName);
}

// clang-format off
constexpr auto kStirring = Steps(
    Music(0, kMus<"13">), ClearScreen(), Backdrop(kBac<"ha010000">), Wait(20, 20),
    ClearScreen(), Backdrop(kBac<"ha072000">), FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), Wait(20, 20),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Sound(kSnd<"001">), Line<Cast::kNarration>(u"闇より深き闇よ", u"夜より昏き夜よ", u"この声を聞け"), Wait(20, 30),
    Sound(kSnd<"034">), Line<Cast::kNarration>(u"血の盟約に従い", u"眠れる眷属どもよ", u"今こそ目覚めよ"), Wait(20, 30),
    Sound(kSnd<"065">), Line<Cast::kNarration>(u"朽ちぬ骨に力を", u"尽きぬ飢えに牙を", u"消えぬ恨みに刃を"), Wait(20, 30),
    Sound(kSnd<"071">), Line<Cast::kNarration>(u"月は欠け　星は落ち", u"黒き翼が空を覆う", u"夜の王の名のもとに"), Wait(20, 30),
    Sound(kSnd<"070">), Line<Cast::kNarration>(u"集え　夜の使徒たちよ", u"黒衣の王の御前に", u"いまひとたび集え"),
    Transition(30), WaitPage(30),
    CastFace<Cast::kFamiliar, 0, 1>(), FigureByCode<Cast::kRaoul, 30>(Layer::Figure1),
    Speaks<Cast::kFamiliar>(u"主よ、あの老騎士……セドリックは、", u"今も生きております。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRaoul, 31>(Layer::Figure1),
    Speaks<Cast::kRaoul>(u"そうか。", u"あの男、まだ剣を握れるか。"),
    CastFace<Cast::kFamiliar, 0, 1>(), FigureByCode<Cast::kRaoul, 30>(Layer::Figure1),
    Speaks<Cast::kFamiliar>(u"王女の城へ呼び戻されたとのこと。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRaoul, 31>(Layer::Figure1),
    Speaks<Cast::kRaoul>(u"……ならば、試してやろう。", u"来い、永劫の使徒よ。"),
    Sound(kSnd<"049">), CastFace<Cast::kGrom, 0, 1>(), FigureByCode<Cast::kRaoul, 30>(Layer::Figure1),
    Speaks<Cast::kEternalApostle>(u"我が主よ。", u"お呼びにより、参上いたした。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRaoul, 31>(Layer::Figure1),
    Speaks<Cast::kRaoul>(u"セドリックという老騎士がいる。", u"その力、確かめてまいれ。"),
    CastFace<Cast::kGrom, 0, 1>(), FigureByCode<Cast::kRaoul, 30>(Layer::Figure1),
    Speaks<Cast::kEternalApostle>(u"御意。", u"老いぼれ一人、造作もなきこと。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRaoul, 31>(Layer::Figure1),
    Speaks<Cast::kRaoul>(u"侮るな。", u"あの男は、かつて私を討った男だ。"),
    Sound(kSnd<"058">), ClearLayer(Layer::Face), Transition(10, kTrs<"6">),
    Speaks<Cast::kRaoul>(u"……セドリック。", u"あの夜の借り、返させてもらうぞ。"),
    FigureByCode<Cast::kRaoul, 131>(Layer::Figure1),
    Speaks<Cast::kRaoul>(u"ふふ……楽しみだ。"),
    EndScene());
// clang-format on

// clang-format off
constexpr auto kSubjugationPrelude = Steps(
    Music(0, nullptr), ClearScreen(), Backdrop(kPlainBackdrop), Wait(0, 0), Backdrop(kBac<"ha010000">), Wait(30, 30),
    TextWindow(), FaceByCode<Cast::kCedric, 1001>(),
    Speaks<Cast::kCedric>(u"さて、いよいよ黒曜城か。"),
    CastFace<Cast::kHorse, 0, 1>(),
    Speaks<Cast::kHorse>(u"ブルルッ。"),
    FaceByCode<Cast::kCedric, 1001>(),
    Speaks<Cast::kCedric>(u"怖いか。わしもじゃ。", u"だが、行かねばならん。"),
    Speaks<Cast::kCedric>(u"今度は振り落としてくれるなよ。", u"……なに、落ちるのはいつもわしのほうか。"),
    Sound(kSnd<"066">), CastFace<Cast::kHorse, 0, 1>(),
    Speaks<Cast::kHorse>(u"ヒヒーン！"),
    FaceByCode<Cast::kCedric, 1001>(),
    Speaks<Cast::kCedric>(u"はっはっは。", u"よし、行くぞ！"),
    Sound(kSnd<"008">), FadeOutScene(), Backdrop(kBac<"ha002000">), FigureByCode<Cast::kCedric, 1030>(Layer::Figure2), Wait(10, 10),
    TextWindow(), CastFace<Cast::kElise, 0, 1>(),
    Speaks<Cast::kElise>(u"ようこそおいでくださいました、", u"セドリック様。"),
    Speaks<Cast::kElise>(u"旦那様が、奥でお待ちでございます。"),
    Music(0, kMus<"02">), ClearScreen(), Backdrop(kBac<"ha002000">), Wait(30, 30, kTrs<"6">),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Line<Cast::kNarration>(u"月なき夜に　王は目覚め"), Wait(10, 20), Line<Cast::kNarration>(u"月なき夜に　王は目覚め", u"千の眠りを　ひとり数える"), Wait(10, 20), Line<Cast::kNarration>(u"月なき夜に　王は目覚め", u"千の眠りを　ひとり数える", u"愛しき者は　もういない"), Wait(10, 30),
    Backdrop(kBac<"ha112000">), Wait(30, 30, kTrs<"6">),
    Line<Cast::kNarration>(u"剣をとりし　若き勇者"), Wait(10, 20), Line<Cast::kNarration>(u"剣をとりし　若き勇者", u"涙の果てに　王を討つ"), Wait(10, 20), Line<Cast::kNarration>(u"剣をとりし　若き勇者", u"涙の果てに　王を討つ", u"夜は明けて　鐘が鳴る"), Wait(10, 30),
    Backdrop(kBac<"ha252000">), Wait(30, 30, kTrs<"6">),
    Line<Cast::kNarration>(u"されど夜は　また巡り"), Wait(10, 20), Line<Cast::kNarration>(u"されど夜は　また巡り", u"老いたる勇者は　馬を駆る"), Wait(10, 20), Line<Cast::kNarration>(u"されど夜は　また巡り", u"老いたる勇者は　馬を駆る", u"最後の夜に　決着を"), Wait(10, 30),
    Music(0, kMus<"04">), ClearScreen(), Backdrop(kBac<"ha072000">), Wait(0, 10),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), TextWindow(), ClearLayer(Layer::Face),
    Speaks<Cast::kRaoul>(u"……エリーズ、その歌はやめろ。"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), CastFace<Cast::kElise, 0, 1>(),
    Speaks<Cast::kElise>(u"失礼いたしました。", u"お客様がお見えです、旦那様。"),
    ClearLayer(Layer::Face), Sound(kSnd<"058">), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Wait(30, 30),
    FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"久しいな、ラウル。"),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kRaoul>(u"セドリック……。", u"老いたな。"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"お前は変わらんな。", u"羨ましいことじゃ。"),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kRaoul>(u"人の身とは、哀れなものだ。", u"わずかな年月で、こうも朽ちる。"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"朽ちても、剣は振れるわい。"),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kRaoul>(u"あの夜も、貴様はそう言った。"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"そして、お前を打ち破った。"),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kRaoul>(u"今宵は違う。", u"私は、あの頃よりも強い。"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"わしは、あの頃よりも賢い。", u"……さあ、始めようか。"),
    Music(0, kMus<"13">), FigureByCode<Cast::kRaoul, 131>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kRaoul>(u"来るがいい、老いぼれ。"),
    Sound(kSnd<"027">), Pause(20));
// clang-format on

// clang-format off
constexpr auto kSubjugationDuel = Steps(
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), WindowWithFace(),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Speaks<Cast::kRaoul>(u"二百年の夜を、その身に刻むがいい！"),
    kBattleFlashes,
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Speaks<Cast::kCedric>(u"ぬうっ……！", u"さすがに、重いのう。"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Speaks<Cast::kRaoul>(u"どうした。", u"あの夜の勢いはどこへ行った。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Speaks<Cast::kCedric>(u"年寄りはいたわるものじゃぞ。"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Speaks<Cast::kRaoul>(u"戯言を。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Speaks<Cast::kCedric>(u"……だが、太刀筋は読めたわい。"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Speaks<Cast::kRaoul>(u"ほう。", u"ならば、見せてみよ。"),
    Overlay(kBac<"hb040001">), Transition(0), Sound(kSnd<"015">), Backdrop(kBac<"ha132000">), Wait(10, 10, kTrs<"7">),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Speaks<Cast::kCedric>(u"はあっ！"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Speaks<Cast::kRaoul>(u"ちっ……！"),
    Overlay(kBac<"hb000003">), Transition(0), Sound(kSnd<"064">), Backdrop(kBac<"ha182000">), Wait(10, 10, kTrs<"7">),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Speaks<Cast::kRaoul>(u"まだだ！"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Speaks<Cast::kCedric>(u"逃がさん！"),
    Overlay(kBac<"hb020003">), Transition(0), Sound(kSnd<"057">), Backdrop(kBac<"ha092000">), Wait(10, 10, kTrs<"2">),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Speaks<Cast::kCedric>(u"ラウル、お前はなぜ戦う。"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Speaks<Cast::kRaoul>(u"夜の王として、", u"この地を取り戻すためだ。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Speaks<Cast::kCedric>(u"二百年も前の国を、か。"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Speaks<Cast::kRaoul>(u"貴様ら人間には、わかるまい。"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Speaks<Cast::kRaoul>(u"私の愛した者たちは皆、", u"朝の光の中で灰になった。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Speaks<Cast::kCedric>(u"……わしにも、失った者はおる。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Speaks<Cast::kCedric>(u"だからこそ、わかる。", u"恨みは、何も返してはくれん。"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Speaks<Cast::kRaoul>(u"黙れ！"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Speaks<Cast::kCedric>(u"もう眠れ、ラウル。"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Speaks<Cast::kRaoul>(u"貴様が先に眠るがいい！"),
    Flash(kBac<"hb080001">, kSnd<"030">, 30),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Speaks<Cast::kRaoul>(u"ぐっ……！"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Speaks<Cast::kCedric>(u"はあ、はあ……。", u"まだまだ……！"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Speaks<Cast::kRaoul>(u"老いぼれが……！"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Speaks<Cast::kCedric>(u"これで、終わりじゃ！"),
    Music(0, nullptr), Flash(kBac<"hb080002">, kSnd<"030">, 30),
    FadeOutSceneAlt(), Backdrop(kBac<"ha072000">), Wait(10, 10, kTrs<"8">));

// Starts with the same figures and window as kSubjugationDuel, and ends with the same
// FadeOutSceneAlt, the ha072000 backdrop and the kTrs<"8"> wait. Either duel therefore hands
// kSubjugationVictoryPages the same stage. The ClearLayers step in the middle empties six layers
// before the ia040000 backdrop, and the figures are then drawn again on top of it.
constexpr auto kSubjugationDuelWithSword = Steps(
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), WindowWithFace(),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Speaks<Cast::kCedric>(u"ラウル。", u"これを見よ。"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Speaks<Cast::kRaoul>(u"……その剣は。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Speaks<Cast::kCedric>(u"騎士王の剣じゃ。", u"司教殿より、託された。"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Speaks<Cast::kRaoul>(u"馬鹿な……あの男の剣が、", u"なぜ今ここに。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Speaks<Cast::kCedric>(u"お前を眠らせるためじゃろうて。"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Speaks<Cast::kRaoul>(u"二百年前、その剣が", u"私の同胞を焼いた。"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Speaks<Cast::kRaoul>(u"……よかろう。", u"その剣ごと、砕いてくれる！"),
    kBattleFlashes,
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Speaks<Cast::kCedric>(u"ぬうん！"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Speaks<Cast::kRaoul>(u"くっ……剣が、光を……！"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Speaks<Cast::kCedric>(u"まだじゃ！"),
    Flash(kBac<"hb000103">, kSnd<"074">, 30), Sound(kSnd<"028">), Overlay(kBac<"hb000303">),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Speaks<Cast::kRaoul>(u"この光……忌まわしい！"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Speaks<Cast::kCedric>(u"お前が恐れておるのは、剣ではない。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Speaks<Cast::kCedric>(u"朝の光じゃ。"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Speaks<Cast::kRaoul>(u"黙れ、黙れ！"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Speaks<Cast::kCedric>(u"ならば、その目でしかと見るがいい！"),
    Sound(kSnd<"022">),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Speaks<Cast::kRaoul>(u"おおおおっ！"),
    Sound(kSnd<"029">),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Speaks<Cast::kCedric>(u"ぐうっ……！"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Speaks<Cast::kCedric>(u"なんの……これしき！"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Speaks<Cast::kRaoul>(u"なぜ倒れぬ、老いぼれ！"),
    Music(30, nullptr), Sound(kSnd<"022">),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Speaks<Cast::kCedric>(u"守るべき者が、おるからじゃ！"),
    Sound(kSnd<"022">),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Speaks<Cast::kRaoul>(u"守るべき……者……。"),
    Music(0, kMus<"01">),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Speaks<Cast::kCedric>(u"姫様が、待っておられる。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Speaks<Cast::kCedric>(u"妻が、待っておる。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Speaks<Cast::kCedric>(u"わしは、帰らねばならん。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Speaks<Cast::kCedric>(u"ラウルよ。", u"もう、夜は終わりじゃ。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Speaks<Cast::kCedric>(u"騎士王よ、力を貸したまえ！"),
    Line<Cast::kCedric>(u"はああああっ！"),
    CloseTextWindow(), ClearLayers(Layers(Layer::Figure1, Layer::Figure2, Layer::Effect, Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ia040000">), Sound(kSnd<"018">), Transition(30, kTrs<"6">), WaitPage(30),
    TextWindow(), FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Speaks<Cast::kRaoul>(u"……見事だ。"),
    Sound(kSnd<"029">),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Speaks<Cast::kCedric>(u"はあ、はあ……。"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Speaks<Cast::kRaoul>(u"その剣……その光……。", u"あの日と、同じだ。"),
    Sound(kSnd<"028">),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Speaks<Cast::kCedric>(u"これで、本当に終わりじゃ。"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Speaks<Cast::kRaoul>(u"……ふ。", u"老いても、英雄か。"),
    Sound(kSnd<"030">), FadeOutSceneAlt(), Backdrop(kBac<"ha072000">), Wait(10, 10, kTrs<"8">));

// Holds no EndScene. It runs inside Scr70xxSubjugationVictory, whose state changes come after it,
// and the closing EndScene belongs to the order function. It opens by redrawing both figures,
// relying on the backdrop that either duel leaves behind.
constexpr auto kSubjugationVictoryPages = Steps(
    FigureByCode<Cast::kRaoul, 221>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), WindowWithFace(),
    Speaks<Cast::kRaoul>(u"……私の負けだ。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"ラウル……。"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kRaoul>(u"なぜ、とどめを刺さぬ。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"もう、その必要はなかろう。"),
    FigureByCode<Cast::kRaoul, 421>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kRaoul>(u"……甘い男だ。", u"あの夜も、そうだった。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"お前は眠れ。", u"今度こそ、静かにな。"),
    Sound(kSnd<"024">), ClearLayer(Layer::Figure1), Wait(30, 30, kTrs<"5">),
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"……さらばじゃ、夜の王よ。"));

// Runs only outside a replay, after the plain duel, when HeroFalls returns true. It writes
// condition 2 for unit 38, sets VarExit38 to 1 and puts 1 into the kSceneChoice trace slot, all
// before its own EndScene. The goods notice is placed after that EndScene, so it opens once the
// scene is closed.
constexpr auto kSubjugationHeroFalls = Steps(
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"……ふう。", u"どうやら、わしも……ここまでのようじゃ。"),
    FigureByCode<Cast::kCedric, 1431>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"すまんのう、姫様……。"),
    HideTextWindow(), Transition(0), Sound(kSnd<"020">), ClearLayer(Layer::Figure2), Wait(30, 30, kTrs<"8">),
    TextWindow(), FaceByCode<Cast::kCedric, 1501>(),
    Speaks<Cast::kCedric>(u"……お前……今、帰るぞ……。"),
    Speaks<Cast::kCedric>(u"姫様……どうか、良き女王に……。"),
    Speaks<Cast::kCedric>(u"……ああ……いい、夜明けじゃ……。"),
    SetCondition(38, 2), SetVar(VarExit38, 1), SetTrace(CGTavScr::kSceneChoice, 1),
    EndScene(), GoodsNoticeOpeningWindow<Cast::kGoodsNotice, 1>(1238, kSnd<"068">));

// Has no EndScene. Scr70xxBlackNobleSubjugationOrder closes the scene itself right after this, and
// only calls it outside a replay.
constexpr auto kBishopTakesTheLand = Steps(
    Music(0, nullptr), ClearScreen(), Sound(kSnd<"062">), Backdrop(kBac<"hb010000">), FigureByCode<Cast::kCelestin, 31>(Layer::Figure1), Wait(30, 30),
    WindowWithFace(),
    Speaks<Cast::kCelestin>(u"黒貴族の領地は、主を失いました。"),
    Speaks<Cast::kCelestin>(u"これより、かの地は協会がお預かりします。", u"民の暮らしは、私どもが守りましょう。"));
// clang-format on

constexpr SceneDef kPreludeScene = Scene<kSubjugationPrelude>(u"Scr70xxSubjugationPrelude");
// Kept as a named constant because the order function plays it through Picked<> and kScenes also
// lists it. Both must refer to the same definition.
constexpr SceneDef kDuelScene = Scene<kSubjugationDuel>(u"Scr70xxSubjugationDuel");
// Chosen when the sword flag, or the forced value in a replay, is 1.
constexpr SceneDef kDuelWithSwordScene = Scene<kSubjugationDuelWithSword>(u"Scr70xxSubjugationDuelWithSword");
// Named for the same reason as the duels. It is played only from the plain-duel branch.
constexpr SceneDef kHeroFallsScene = Scene<kSubjugationHeroFalls>(u"Scr70xxSubjugationHeroFalls");

// The black noble falls: outside a replay his land is left without a lord
// and he leaves play.
int Scr70xxSubjugationVictory(SceneScript& s)
{
    // A failed page run returns 0 before any replay check, so neither the area nor VarExit3
    // changes.
    if (!RunSteps<kSubjugationVictoryPages>(s, u"Scr70xxSubjugationVictory"))
        return 0;
    // Sets the replay flag again from IsFunMode because this scene is also registered on its own
    // in kScenes and may run outside the order function.
    s.ReplayMode() = s.Data->IsFunMode();
    // In a replay the pages play but the black noble's land and exit variable stay as they were;
    // the result is still 1.
    if (s.ReplayMode() != 0)
        return 1;
    // A missing area 3 only skips the condition change. VarExit3 is written either way.
    if (IGTavData::IArea* land = s.Data->Area(3))
        land->SetCondition(3);
    // Written after the area change on every non-replay path that gets this far, so the black
    // noble's exit is recorded even when the area was missing.
    WriteVar(s, VarExit3, 1);
    return 1;
}
// Defined after the function because it takes the function's address. Like the duel scenes, it is
// used both through Picked<> and in kScenes.
constexpr SceneDef kVictoryScene = SceneFunction(u"Scr70xxSubjugationVictory", &Scr70xxSubjugationVictory);

// Whether the old hero falls after the duel without the sword: too frail,
// too little honour left, or wounded.
bool HeroFalls(SceneScript& s)
{
    // The same unit 38 that the revival moves and that kSubjugationHeroFalls changes.
    IGTavData::IUnit* cedric = s.Data->Unit(38);
    // Without the unit the hero never falls, and Result and Band keep whatever they held before.
    if (!cedric)
        return false;
    // Overwrites the shared Result, which held the sword flag in the order function. The caller
    // only reaches here after that flag was tested, so the overwrite changes no decision.
    s.Result() = cedric->GetConstitution();
    // Band is likewise shared script state and stays holding the honour value after this returns.
    s.Band() = cedric->GetHonor();
    // The comparisons are strict. Constitution 900 with honour 4900 and no wound survives, while
    // constitution 950 with honour 4899 falls. IsWounded is called only when both thresholds pass.
    return s.Result() < 900 || s.Band() < 4900 || cedric->IsWounded() != 0;
}

// The subjugation order: the prelude, the duel the sword decides, the
// victory, perhaps the hero's fall, the bishop taking the land, and the
// princess's affinity. Each piece is played whatever the one before it
// answered (it stops at its own first check); the affinity comes outside a
// replay on every path.
int Scr70xxBlackNobleSubjugationOrder(SceneScript& s)
{
    // The prelude plays first on every path, replay included. Its result is discarded, so a failed
    // prelude does not stop the duel.
    RunScene(s, Picked<kPreludeScene>());
    // The replay flag is read after the prelude and decides every branch below. The victory scene
    // sets the same flag again from the same source.
    s.ReplayMode() = s.Data->IsFunMode();
    // Copied into a local so later calls that write s.ReplayMode() cannot change this function's
    // branches.
    const bool replay = s.ReplayMode() != 0;
    // A replay ignores the player's progress and always shows the sword duel.
    if (replay)
    {
        // The variable is read but its value is thrown away; only the forced Result below matters.
        ReadVar(s, VarSubjugationOrder38);
        // Forcing 1 sends every replay down the sword branch, so HeroFalls and
        // kSubjugationHeroFalls never run in a replay.
        s.Result() = 1;
    }
    else
        s.Result() = ReadVar(s, VarEventKnightKingsSword);
    // Only a stored sword value of exactly 1 picks the sword duel. Any other value, such as 0 or
    // 2, picks the plain duel.
    if (s.Result() == 1)
    {
        // The sword path never checks HeroFalls, so Cedric always survives it.
        RunScene(s, Picked<kDuelWithSwordScene>());
        // The victory scene runs after either duel, and its own replay check protects the area and
        // VarExit3.
        RunScene(s, Picked<kVictoryScene>());
    }
    else
    {
        // The plain duel. It ends on the same backdrop as the sword duel, so the victory pages
        // that follow look the same.
        RunScene(s, Picked<kDuelScene>());
        // Played before the fall check, so the black noble's land and exit are settled even when
        // Cedric then falls.
        RunScene(s, Picked<kVictoryScene>());
        // The replay test comes first in the && expression, so HeroFalls, which overwrites Result
        // and Band, is called only outside a replay. It runs after the victory, which means a
        // fallen hero still wins.
        if (!replay && HeroFalls(s))
            RunScene(s, Picked<kHeroFallsScene>());
    }
    // The bishop's pages play on both duel paths, but only outside a replay. Their result is
    // ignored.
    if (!replay)
        RunSteps<kBishopTakesTheLand>(s, u"Scr70xxBlackNobleSubjugationOrder");
    // Closes the scene on every path, since none of the pieces played directly above it end in
    // EndScene. This call's value is what the function returns.
    const int end = EndScene(s);
    // Runs after the scene is closed, outside a replay, even when the hero has fallen. It adds
    // 1500 for unit 38.
    if (!replay)
        AddUnitStat(s, 1, 38, 1500);
    return end;
}

// Every entry point of this file, including the pieces the order function plays through Picked<>.
// kStirring appears only here and is not played by any function in this file.
constexpr SceneDef kScenes[] = {
    SceneFunction(u"Scr7020BlackNobleRevival", &Scr7020BlackNobleRevival),
    Scene<kStirring>(u"Scr70xxStirring"),
    SceneFunction(u"Scr70xxBlackNobleSubjugationOrder", &Scr70xxBlackNobleSubjugationOrder),
    kPreludeScene,
    kDuelScene,
    kDuelWithSwordScene,
    kVictoryScene,
    kHeroFallsScene,
};

} // namespace

// Hands the registry out as a read-only view.
std::span<const SceneDef> Knight38RevivalScenes()
{
    // kScenes is a namespace-scope constexpr array with static storage, so the returned span stays
    // valid for the whole run.
    return kScenes;
}

} // namespace GTav
