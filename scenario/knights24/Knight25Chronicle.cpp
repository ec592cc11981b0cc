// Knight 25, Richard: the search for his holy-knight ancestor. The regent
// reads him the chronicle of the holy knights, which ends with the traitor
// whose name was struck out; the castle spirit meets him in the archive;
// the regent and the maid learn his line is the traitor's and the regent
// tells the princess (bringing her and the boy closer); alone, he works it
// out and resolves to be her shield all the same; and the spirit tells him
// how his ancestor fell. The spirit scenes mark the secret room found, in a
// replay as well; his resolve is marked once its last page has passed.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "scenario/knights24/Knight24Cast.h"
#include "script/ScriptIds.h"

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off

// ---------------------------------------------------------------- the chronicle, first part

constexpr auto kScr4442HolyKnightHistory1 = Steps(
    SceneOpening(SeenScr4442HolyKnightHistory1, 30, kMus<"06">, kBac<"ha090000">, 30, FigureByCode<Cast::kRichard, 1030>(Layer::Figure2)),
    TextWindow(), FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4442, 81, 1>(), u"摂政殿は、どちらにいらっしゃるのだろう……。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRegent, 4442, 81, 1>(), u"リシャール殿か。", u"私に何か用かな。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4442, 81, 2>(), u"摂政殿！", u"実は、お願いがあって", u"参りました。"),
    SpeaksByCode<Cast::kRegent, 121>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRegent, 4442, 81, 2>(), u"ほう、願いとな。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4442, 81, 3>(), u"私の家は、古の聖騎士の", u"血を引くと伝えられています。", u"でも、確かな証がないのです。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1441>(Layer::Figure2, Voice<Cast::kRichard, 4442, 81, 4>(), u"城には、古い記録が", u"残っていると聞きました。", u"どうか、見せていただけませんか。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRegent, 4442, 81, 3>(), u"古い記録か。", u"書庫の奥に、騎士王の時代の", u"年代記が眠っておる。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4442, 81, 4>(), u"だが、埃をかぶった巻物ばかりだ。", u"君に読めるかどうか。", u"……よかろう、案内しよう。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4442, 81, 5>(), u"ありがとうございます！", u"さっそく参りましょう！", u"今すぐに！"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20), Backdrop(kBac<"ha290000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Wait(20, 20), TextWindow(),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1441>(Layer::Figure2, Voice<Cast::kRichard, 4442, 81, 6>(), u"すごい……", u"本がこんなにたくさん。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRegent, 4442, 81, 5>(), u"騎士王の年代記は、", u"あの一番上の棚だ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4442, 81, 7>(), u"一番上……。", u"あんなに高いところに。"),
    SpeaksByCode<Cast::kRegent, 421>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRegent, 4442, 81, 6>(), u"古い巻物ほど、", u"高いところに置くのが", u"この書庫の習わしでな。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRegent, 4442, 81, 19>(), u"大事な記録を、", u"子供のいたずらから守るためだと", u"聞いておる。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4442, 81, 9>(), u"子供のいたずら……。", u"……僕は子供ではありませんから、", u"平気です。"),
    SpeaksByCode<Cast::kRegent, 121>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRegent, 4442, 81, 7>(), u"ふっ、そうであったな。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRegent, 4442, 81, 8>(), u"では、自分で取ってみるがよい。", u"私は見ておる。"),
    // The scroll out of his reach.
    ClearLayer(Layer::Figure1), FigureByCode<Cast::kRichard, 1231>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4442, 81, 10>(), u"よ、よし……！", u"えいっ！　えいっ！"),
    Speaks<Cast::kRegent, 13>(Layer::Figure2, Voice<Cast::kRegent, 4442, 81, 9>(), u"はっはっは。", u"届かぬか。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4442, 81, 11>(), u"わ、笑わないでください！", u"あと少しで", u"届きそうなんです！"),
    ClearLayer(Layer::Figure2), Speaks<Cast::kRegent, 3>(Layer::Figure1, Voice<Cast::kRegent, 4442, 81, 10>(), u"……ほれ。", u"これが騎士王の年代記だ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4442, 81, 12>(), u"あ……ありがとうございます。", u"……背が伸びたら、自分で取ります。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRegent, 4442, 81, 11>(), u"うむ、期待しておる。", u"では、読んでみるか。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4442, 81, 12>(), u"私が読み上げよう。", u"古い言葉は、", u"君には少し難しかろう。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4442, 81, 13>(), u"お願いします！"),
    // The chronicle.
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"遠い昔、この地は", u"魔の者どもに覆われていた。", u"人々は闇に怯えて暮らしていた。"),
    Speaks<Cast::kNarration>(u"そこに一人の騎士が現れた。", u"後に騎士王と呼ばれる男である。", u"騎士王は剣を取り、闇に立ち向かった。"),
    Speaks<Cast::kNarration>(u"騎士王のもとには、", u"七人の騎士が集った。", u"人々は彼らを聖騎士と呼んだ。"),
    Speaks<Cast::kNarration>(u"聖騎士たちは騎士王と共に、", u"幾多の戦いをくぐり抜けた。"),
    Speaks<Cast::kNarration>(u"ある者は盾となり、", u"ある者は槍となり、", u"ある者は知恵で王を支えた。"),
    Speaks<Cast::kNarration>(u"長い戦いの末、", u"魔の者どもは北の果てへ退き、", u"この地に光が戻った。"),
    Speaks<Cast::kNarration>(u"騎士王はこの地に国を興し、", u"聖騎士たちは", u"それぞれ領地を賜った。"),
    Speaks<Cast::kNarration>(u"聖騎士の血筋は、", u"今も諸侯の家に受け継がれている。"),
    Speaks<Cast::kNarration>(u"だが、聖騎士のうち一人の名は、", u"年代記から", u"消されている。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20), Backdrop(kBac<"ha291000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Wait(20, 20), TextWindow(),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4442, 81, 14>(), u"名前が、消されている……？", u"どうしてですか、摂政殿。", u"僕の祖先かもしれないのに。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRegent, 4442, 81, 13>(), u"さてな。", u"この年代記は、ここで", u"途切れておるのだ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4442, 81, 14>(), u"続きは、別の巻物に", u"記されておるはずだが……", u"今日はもう遅い。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4442, 81, 15>(), u"……そうですか。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRegent, 4442, 81, 15>(), u"続きは、また日を改めて", u"探すとしよう。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4442, 81, 16>(), u"焦ることはない。", u"記録は逃げはせぬ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4442, 81, 16>(), u"はい！　摂政殿、", u"今日はありがとうございました！"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"008">), Wait(20, 30), Pause(30),
    Speaks<Cast::kRegent, 3>(Layer::Figure1, Voice<Cast::kRegent, 4442, 81, 17>(), u"……消された名の聖騎士、か。", u"あの子の家が、もしや……。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4442, 81, 18>(), u"いや、考えすぎであろう。", u"だが、もしそうならば……", u"知らぬほうが、よいこともある。"),
    EndScene());

// ---------------------------------------------------------------- the chronicle, second part

constexpr auto kScr4442HolyKnightHistory2 = Steps(
    // Played straight after the first part, on the backdrop it left.
    SceneOpening(SeenMark::First, SeenScr4442HolyKnightHistory2, HideTextWindow(), Backdrop(kPlainBackdrop), Transition(0),
        TextWindow(), CastFace<Cast::kNarration, 0, 1>()),
    Speaks<Cast::kNarration>(u"それから、数日が過ぎた。"),
    FadeOutScene(),
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Transition(0),
    Backdrop(kBac<"ha250000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), Wait(30, 30),
    TextWindow(), Sound(kSnd<"009">), Pause(30),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4442, 82, 1>(), u"摂政殿！", u"年代記の続きが見つかりました！"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRegent, 4442, 82, 1>(), u"なんと、まことか。", u"どこにあったのだ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4442, 82, 2>(), u"私も探していたのだが、", u"どうしても見つからなかった。", u"よく見つけたものだ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4442, 82, 2>(), u"書庫の床下に、", u"隠すようにしまってあったんです。", u"偶然、床板が外れて。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRegent, 4442, 82, 3>(), u"床下に……。", u"隠されていた、ということか。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4442, 82, 3>(), u"一緒に読んでいただけますか？"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRegent, 4442, 82, 4>(), u"……うむ。", u"ここまで来たのだ、", u"最後まで付き合おう。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4442, 82, 4>(), u"ありがとうございます！", u"さあ、書庫へ！"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20), Backdrop(kBac<"ha290000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Wait(20, 20), TextWindow(),
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"国が興って間もなく、", u"北の果てから", u"闇の王が攻め寄せた。"),
    Speaks<Cast::kNarration>(u"闇の王は、夜を統べる者。", u"人々は恐れて", u"黒衣の貴族と呼んだ。"),
    Speaks<Cast::kNarration>(u"騎士王と聖騎士たちは、", u"再び剣を取り、", u"闇の王を迎え撃った。"),
    Speaks<Cast::kNarration>(u"だが戦いのさなか、", u"聖騎士の一人が", u"騎士王を裏切った。"),
    Speaks<Cast::kNarration>(u"その者は闇の王に通じ、", u"騎士王の背に刃を向けた。"),
    Speaks<Cast::kNarration>(u"裏切りの聖騎士は討たれ、", u"その名は年代記から消された。", u"その血筋は、呪われたという。"),
    ClearLayer(Layer::Face),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1441>(Layer::Figure2, Voice<Cast::kRichard, 4442, 82, 5>(), u"裏切りの、聖騎士……。", u"その人の名前も、消されて……。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRegent, 4442, 82, 5>(), u"……リシャール殿。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4442, 82, 6>(), u"消された名は、", u"一人だけではないやもしれぬ。", u"気に病むことはない。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1241>(Layer::Figure2, Voice<Cast::kRichard, 4442, 82, 6>(), u"……大丈夫です。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4442, 82, 7>(), u"僕の祖先が、そうとは限りません。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRegent, 4442, 82, 7>(), u"うむ。今日はもう休むがよい。", u"疲れたであろう。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1441>(Layer::Figure2, Voice<Cast::kRichard, 4442, 82, 8>(), u"……はい。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4442, 82, 9>(), u"ありがとうございました、摂政殿。"),
    EndScene());

// ---------------------------------------------------------------- the spirit in the archive

constexpr auto kScr4442BoyAndSpiritMeet = Steps(
    // The secret room is found, in a replay as well.
    SetVar(VarSecretRoomFound, 1),
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Transition(0), Backdrop(kBac<"ha290000">), ClearLayer(Layer::Figure1), FigureByCode<Cast::kRichard, 1030>(Layer::Figure2), Wait(30, 30), TextWindow(),
    FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4442, 83, 1>(), u"……年代記の続きは、", u"どこにあるんだろう。", u"どこかに隠されているはずなのに。"),
    FigureByCode<Cast::kRichard, 1231>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4442, 83, 2>(), u"よし、片っ端から", u"調べてみよう！", u"夜は長いんだ。"),
    // The spirit comes.
    HideTextWindow(), Transition(0),
    Backdrop(kPlainBackdrop), Wait(30, 30, kTrs<"8">),
    Overlay(kBac<"hb000003">), Sound(kSnd<"063">), Wait(0, 30),
    Overlay(kBac<"hb000002">), Wait(0, 20),
    TextWindow(), FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4442, 83, 3>(), u"な、なんだ……！？"),
    FigureByCode<Cast::kRichard, 1030>(Layer::Figure2), CastFace<Cast::kGhost, 0, 1>(), Transition(30),
    Speaks<Cast::kGhost>(u"ふっふっふ……", u"我は、王家に取り憑く悪霊なり。").In(30),
    SpeaksByCode<Cast::kRichard, 1131>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kRichard, 4442, 83, 4>(), u"悪霊……？", u"あなたが、ですか？"),
    FigureByCode<Cast::kRichard, 1030>(Layer::Figure2), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"そうだ。恐ろしかろう。", u"泣いて逃げ出すがよいぞ。"),
    SpeaksByCode<Cast::kRichard, 1031>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kRichard, 4442, 83, 5>(), u"……あまり、", u"恐ろしくはありません。"),
    SpeaksByCode<Cast::kRichard, 1431>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kRichard, 4442, 83, 6>(), u"だって、悪霊にしては", u"なんだか寂しそうなので……。"),
    FigureByCode<Cast::kRichard, 1030>(Layer::Figure2), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"な、なんだと！？", u"我を愚弄するか！"),
    SpeaksByCode<Cast::kRichard, 1131>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kRichard, 4442, 83, 7>(), u"あっ、すみません！", u"悪気はなかったんです。"),
    SpeaksByCode<Cast::kRichard, 1031>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kRichard, 4442, 83, 8>(), u"それより、悪霊さん。", u"この書庫に詳しいのですか？"),
    FigureByCode<Cast::kRichard, 1030>(Layer::Figure2), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"……ふん。", u"この城のことなら、何でも知っておる。"),
    SpeaksByCode<Cast::kRichard, 1131>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kRichard, 4442, 83, 9>(), u"本当ですか！", u"では、聖騎士の年代記が", u"どこにあるか、ご存じですか？"),
    FigureByCode<Cast::kRichard, 1030>(Layer::Figure2), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"……教えてやらぬ。", u"我を怖がらぬ者には、な。"),
    Speaks<Cast::kGhost>(u"今宵はこれまでよ。", u"また会おうぞ、", u"怖いもの知らずの小さき騎士よ。"),
    ClearLayer(Layer::Face), Overlay(kBac<"hb000002">), Sound(kSnd<"031">), Wait(30, 30), Pause(30),
    HideTextWindow(), Backdrop(kBac<"ha290000">), Wait(30, 30, kTrs<"2">),
    TextWindow(), FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4442, 83, 10>(), u"……消えちゃった。", u"また、会えるかな。"),
    EndScene());

// ---------------------------------------------------------------- the regent's bad feeling

constexpr auto kScr4442BadFeelingPrologue = Steps(
    Music(0, kMus<"10">), ClearScreen(), HideTextWindow(), Transition(0), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Wait(30, 30), TextWindow(),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 41>(Layer::Figure2, Voice<Cast::kMaid, 4442, 91, 1>(), u"摂政様、リシャール様が", u"またお手紙を書いていらっしゃいましたわ。", u"ご実家のお母様宛てですって。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Voice<Cast::kRegent, 4442, 91, 1>(), u"ほう。", u"あの子は筆まめなのだな。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 41>(Layer::Figure2, Voice<Cast::kMaid, 4442, 91, 2>(), u"毎日のように書いておられますわ。", u"聖騎士のことばかり。"),
    SpeaksByCode<Cast::kRegent, 121>(Layer::Figure1, FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Voice<Cast::kRegent, 4442, 91, 2>(), u"……聖騎士か。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 41>(Layer::Figure2, Voice<Cast::kMaid, 4442, 91, 3>(), u"ご先祖様の名を見つけて、", u"お母様を喜ばせたいのだそうです。", u"健気ですわね。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Voice<Cast::kRegent, 4442, 91, 3>(), u"……あの子は、", u"書庫の年代記を", u"読み進めておる。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4442, 91, 4>(), u"消された聖騎士の名を", u"探しておるのだ。"),
    SpeaksByCode<Cast::kRegent, 621>(Layer::Figure1, FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Voice<Cast::kRegent, 4442, 91, 5>(), u"……だが、私には", u"嫌な予感がしてならぬ。", u"あの子の家の紋章に、見覚えがあるのだ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 41>(Layer::Figure2, Voice<Cast::kMaid, 4442, 91, 4>(), u"見覚え、ですか？", u"どこでご覧になったのです？"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 741>(Layer::Figure2, Voice<Cast::kMaid, 4442, 91, 5>(), u"もったいぶらないで", u"教えてくださいまし。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Voice<Cast::kRegent, 4442, 91, 6>(), u"……年代記の挿絵だ。", u"裏切りの聖騎士の盾に、", u"よく似た紋章が描かれていた。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4442, 91, 7>(), u"もちろん、", u"他人の空似やもしれぬが。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 441>(Layer::Figure2, Voice<Cast::kMaid, 4442, 91, 6>(), u"そんな……。", u"まさか、リシャール様が。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 41>(Layer::Figure2, Voice<Cast::kMaid, 4442, 91, 7>(), u"でも、まだそうと", u"決まったわけでは", u"ありませんわよね。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 241>(Layer::Figure2, Voice<Cast::kMaid, 4442, 91, 8>(), u"わたくし、リシャール様には", u"悲しい思いをしてほしくありませんわ。", u"あんなに一生懸命なのに。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Voice<Cast::kRegent, 4442, 91, 8>(), u"……私も同じだ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4442, 91, 9>(), u"もう少し、調べてみよう。", u"確かなことがわかるまでは。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4442, 91, 10>(), u"このことは、", u"姫様にもまだ", u"伏せておいてくれ。"),
    EndScene());

// A tag type whose only enumerator, Rewarded with value 1, is the first argument to OutsideReplay
// at the end of kScr4442BadFeelingDoubt. Nothing else in the shown code reads it. Because it is a
// scoped enum, the value cannot be confused with a plain integer or with a tag declared for
// another scene. Any further rewarded branch in this file would need its own enumerator here.
enum class Doubt { Rewarded = 1 };

// The regent confirms the boy's line to the maid and then reports it to the princess. The scene
// opens on the same music, backdrop and two figures as kScr4442BadFeelingPrologue, then goes
// through the plain backdrop to ha160000 for her room. In that room the princess appears only
// through CastFace and never speaks, so every line there comes from the regent or the maid. The
// OutsideReplay step comes after the last line and before EndScene, so it is reached only once
// every line has played. Its two AddAffinity calls use the same 1 and 25 in swapped order with the
// same 1200, making the change symmetric between that pair.
constexpr auto kScr4442BadFeelingDoubt = Steps(
    Music(0, kMus<"10">), ClearScreen(), HideTextWindow(), Transition(0), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Wait(30, 30), TextWindow(),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 441>(Layer::Figure2, Voice<Cast::kMaid, 4442, 92, 1>(), u"摂政様、何かわかりましたの？", u"お顔の色が、", u"優れませんわ。"),
    SpeaksByCode<Cast::kRegent, 421>(Layer::Figure1, FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Voice<Cast::kRegent, 4442, 92, 1>(), u"……わかった。", u"最悪の形でな。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 41>(Layer::Figure2, Voice<Cast::kMaid, 4442, 92, 2>(), u"まさか……", u"リシャール様のご先祖は、", u"本当に……？"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Voice<Cast::kRegent, 4442, 92, 2>(), u"裏切りの聖騎士の一族は、", u"名を変え、各地へ散ったという。", u"その一つが、あの子の家だ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4442, 92, 3>(), u"紋章も、家の言い伝えも、", u"すべてが合う。", u"もはや、疑いようがない。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 441>(Layer::Figure2, Voice<Cast::kMaid, 4442, 92, 3>(), u"そんな……。", u"リシャール様に、", u"何とお伝えすれば。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Voice<Cast::kRegent, 4442, 92, 4>(), u"……姫様にご相談しよう。", u"私一人では決められぬ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4442, 92, 5>(), u"侍女殿、", u"一緒に来てもらえるか。", u"姫様のお部屋へ参る。"),
    // The princess's room.
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20), Backdrop(kBac<"ha160000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Wait(20, 20), TextWindow(),
    CastFace<Cast::kPrincess, 0, 1>(),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Voice<Cast::kRegent, 4442, 92, 6>(), u"姫様、夜分に失礼いたします。", u"リシャール殿のことでございます。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4442, 92, 7>(), u"あの子は、己の家の祖を", u"探しておりました。", u"聖騎士の一人だと信じて。"),
    SpeaksByCode<Cast::kRegent, 621>(Layer::Figure1, FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Voice<Cast::kRegent, 4442, 92, 8>(), u"ですが、調べたところ……", u"あの子の祖は、騎士王を裏切った", u"聖騎士であるとわかりました。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Voice<Cast::kRegent, 4442, 92, 9>(), u"間違いございませぬ。"),
    SpeaksByCode<Cast::kRegent, 421>(Layer::Figure1, FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Voice<Cast::kRegent, 4442, 92, 10>(), u"あの子はまだ、", u"このことを知りませぬ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 441>(Layer::Figure2, Voice<Cast::kMaid, 4442, 92, 4>(), u"姫様……。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Voice<Cast::kRegent, 4442, 92, 11>(), u"私は、あの子には", u"伝えぬほうがよいと", u"考えております。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4442, 92, 12>(), u"知れば、あの子の心は", u"折れてしまうやもしれませぬ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 41>(Layer::Figure2, Voice<Cast::kMaid, 4442, 92, 5>(), u"わたくしも、そう思いますわ。", u"リシャール様は、ご先祖様を", u"誇りにしていらっしゃいますもの。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Voice<Cast::kRegent, 4442, 92, 13>(), u"……いずれ、知る日は", u"来るやもしれませぬが。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4442, 92, 14>(), u"その時までに、", u"あの子が己の足で立てるよう、", u"見守ってやるほかございませぬ。"),
    SpeaksByCode<Cast::kRegent, 421>(Layer::Figure1, FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Voice<Cast::kRegent, 4442, 92, 15>(), u"……姫様、どうか", u"お心をお痛めになりませぬよう。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Voice<Cast::kRegent, 4442, 92, 16>(), u"あの子の祖が誰であれ、", u"あの子が姫様の騎士であることに", u"変わりはございませぬ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 441>(Layer::Figure2, Voice<Cast::kMaid, 4442, 92, 6>(), u"そうですわ。", u"リシャール様は、誰よりも", u"姫様に忠実な騎士ですもの。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4442, 92, 7>(), u"わたくしたちで、", u"リシャール様を", u"支えてさしあげましょう。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Voice<Cast::kRegent, 4442, 92, 17>(), u"……うむ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 441>(Layer::Figure2, Voice<Cast::kMaid, 4442, 92, 8>(), u"姫様も、どうか", u"リシャール様を信じてあげてくださいまし。"),
    OutsideReplay(Doubt::Rewarded, AddAffinity(1, 25, 1200), AddAffinity(25, 1, 1200)),
    EndScene());

// ---------------------------------------------------------------- alone with it

constexpr auto kScr4442BetterNotKnown = Steps(
    Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Transition(0), Backdrop(kBac<"ha041000">), ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), Wait(30, 30), TextWindow(),
    FigureByCode<Cast::kRichard, 1231>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4442, 92, 1>(), u"……裏切りの聖騎士の紋章。", u"僕の家の紋章と、同じだ。"),
    FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4442, 92, 2>(), u"年代記の挿絵を見たとき、", u"すぐにわかった。", u"……わかってしまった。"),
    FigureByCode<Cast::kRichard, 1231>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4442, 92, 3>(), u"聖騎士の血筋の家は、", u"どれも名が残っている。", u"残っていないのは、一つだけだ。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4442, 92, 4>(), u"……僕の祖先は、裏切り者なんだ。"),
    FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4442, 92, 5>(), u"……知らなければ、", u"よかったのかな。"),
    EndScene());

// The boy's resolve: one figure on the ha041000 backdrop with music 03, the same setting
// kScr4442BetterNotKnown uses, so the two scenes read as the same moment. He is placed at code
// 1030 before the screen is shown, then switches poses between lines. Unlike the two spirit
// scenes, which set VarSecretRoomFound as their first step, this scene sets its flag only after
// the final speech. Moving SetVar to the top would mark the resolve as soon as the scene started
// rather than once its last line had played.
constexpr auto kScr4442HolyKnightLegendRevived = Steps(
    Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Transition(0), Backdrop(kBac<"ha041000">), ClearLayer(Layer::Figure1), FigureByCode<Cast::kRichard, 1030>(Layer::Figure2), Wait(30, 30), TextWindow(),
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4442, 93, 1>(), u"……祖先が誰であっても、", u"僕は僕だ。"),
    FigureByCode<Cast::kRichard, 1231>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4442, 93, 2>(), u"僕は、姫様の騎士になると", u"決めたんだ。", u"それは、誰にも変えられない。"),
    FigureByCode<Cast::kRichard, 1131>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4442, 93, 3>(), u"裏切り者の子孫と言われても、", u"私は姫様の盾になる。", u"それが、私の聖騎士の道だ！"),
    // Marked once his resolve has been heard, in a replay as well.
    SetVar(VarHolyKnightLegendRevived25, 1),
    EndScene());

// ---------------------------------------------------------------- the spirit's tale

constexpr auto kScr4442BoyAndSpiritAgain = Steps(
    // The secret room is found, in a replay as well.
    SetVar(VarSecretRoomFound, 1),
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Transition(0), Backdrop(kBac<"ha150000">), ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), Wait(30, 30), TextWindow(),
    CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"ふう、この城は広いのう。", u"あの小さき騎士は", u"どこにおるのやら。"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(),
    Speaks<Cast::kYoungCourtLady>(u"……今、何か声がしませんでした？"),
    CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kCourtLady>(u"気のせいですわ。", u"それより、手を動かしなさいな。", u"侍女殿に叱られますわよ。"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(),
    Speaks<Cast::kYoungCourtLady>(u"で、でも、誰もいないのに", u"燭台が勝手に", u"動いているんです……！"),
    CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"おっと、いかんいかん。", u"見つかってしまうわ。"),
    Speaks<Cast::kGhost>(u"……ん？", u"あれは、姫の侍女ではないか。"),
    ClearLayer(Layer::Face), Speaks<Cast::kMaid, 13>(Layer::Figure1, Voice<Cast::kMaid, 4442, 76, 1>(), u"あら、亡霊さん。", u"ちょうどよいところに。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4442, 76, 2>(), u"書庫の棚の上の箱、", u"下ろしていただけませんこと？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"……我を、こき使う気か。"),
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha290000">), FigureByCode<Cast::kMaid, 31>(Layer::Figure1), Wait(0, 10),
    TextWindow(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4442, 76, 3>(), u"では、あとはよろしくお願いしますわね。"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"008">), Wait(20, 30),
    CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"……まったく。", u"人使いの荒い娘よ。"),
    Speaks<Cast::kGhost>(u"我は王家を呪う悪霊ぞ。", u"それが、書庫の片付けとは。", u"嘆かわしいことよ。"),
    FaceByCode<Cast::kRichard, 1001>(),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4442, 76, 1>(), u"……誰か、いるのですか？"),
    ClearLayer(Layer::Face), Sound(kSnd<"010">), Wait(10, 30),
    FigureByCode<Cast::kRichard, 1030>(Layer::Figure2), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"おお、小さき騎士ではないか。"),
    SpeaksByCode<Cast::kRichard, 1031>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kRichard, 4442, 76, 2>(), u"あなたは、あの時の悪霊さん！", u"また会えましたね。", u"ずっと探していたんです。"),
    FigureByCode<Cast::kRichard, 1030>(Layer::Figure2), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"いかにも。よう覚えておったな。"),
    SpeaksByCode<Cast::kRichard, 1031>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kRichard, 4442, 76, 3>(), u"悪霊さんなら、", u"この城の昔のことも、ご存じですか？"),
    FigureByCode<Cast::kRichard, 1030>(Layer::Figure2), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"無論だ。数十年ほど封じられてはおったが、", u"何百年と、この城に巣食っておるでな。"),
    SpeaksByCode<Cast::kRichard, 1031>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kRichard, 4442, 76, 4>(), u"それなら、教えてください。", u"裏切りの聖騎士のことを。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4442, 76, 5>(), u"僕の祖先は、", u"本当に裏切り者なのですか。"),
    FigureByCode<Cast::kRichard, 1030>(Layer::Figure2), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"……知りたいか。", u"辛い話になるぞ。"),
    SpeaksByCode<Cast::kRichard, 1031>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kRichard, 4442, 76, 6>(), u"構いません。", u"本当のことが知りたいんです。", u"どんなことでも。"),
    FigureByCode<Cast::kRichard, 1030>(Layer::Figure2), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"……よかろう。", u"では、聞くがよい。"),
    // The spirit's tale.
    Music(0, nullptr), ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(20, 20),
    TextWindow(), Music(0, kMus<"04">), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"そなたの祖は、", u"聖騎士の中でも", u"ひときわ心優しい男であった。"),
    Speaks<Cast::kGhost>(u"騎士王を誰よりも慕い、", u"民を誰よりも愛した。", u"……それが、仇となった。"),
    FaceByCode<Cast::kRichard, 1001>(),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4442, 76, 7>(), u"仇に……？", u"どういうことですか。"),
    ClearText(), ClearLayer(Layer::Face), Wait(10, 10),
    Backdrop(kMessageBackdrop), Wait(30, 30),
    CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"闇の王との戦いのさなか、", u"そなたの祖の領地が襲われた。"),
    Speaks<Cast::kGhost>(u"留守を守っていた妻も子も、", u"領民も、", u"皆殺しにされたのだ。"),
    Sound(kSnd<"061">), Backdrop(kBac<"ib010000">), Wait(20, 20),
    Speaks<Cast::kGhost>(u"そなたの祖は、", u"すべてを失った。"),
    // The past.
    ClearScreen(), Backdrop(kBac<"ha032000">), Wait(10, 10),
    TextWindow(), CastFace<Cast::kGhost, 0, 2>(),
    Speaks<Cast::kGhostInLife>(u"……なぜだ。", u"なぜ、我が妻と子が。"),
    Speaks<Cast::kGhostInLife>(u"我は、王のために戦った。", u"民のために剣を振るった。"),
    Speaks<Cast::kGhostInLife>(u"それなのに、", u"なぜ我だけが、すべてを失う。"),
    SpeaksByCode<Cast::kRaoul, 31>(Layer::Figure1, ClearLayer(Layer::Face), Voice<Cast::kRaoul, 4442, 76, 1>(), u"……哀れな男よ。", u"騎士王に尽くした報いが、", u"この有様か。"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), CastFace<Cast::kGhost, 0, 2>(),
    Speaks<Cast::kGhostInLife>(u"……貴様は、闇の王。"),
    SpeaksByCode<Cast::kRaoul, 31>(Layer::Figure1, ClearLayer(Layer::Face), Voice<Cast::kRaoul, 4442, 76, 2>(), u"そう構えるな。", u"今宵は、剣を交えに来たのではない。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4442, 76, 3>(), u"騎士王は、お前の領地を", u"見捨てたのだ。", u"知っていて、兵を送らなかった。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4442, 76, 4>(), u"お前の妻と子は、", u"王の戦のための", u"捨て石にされたのだ。"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), CastFace<Cast::kGhost, 0, 2>(),
    Speaks<Cast::kGhostInLife>(u"……嘘だ。"),
    SpeaksByCode<Cast::kRaoul, 31>(Layer::Figure1, ClearLayer(Layer::Face), Voice<Cast::kRaoul, 4442, 76, 5>(), u"嘘かどうか、", u"己の目で確かめるがいい。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4442, 76, 6>(), u"私と手を組め。", u"騎士王に、お前の痛みを", u"思い知らせてやろう。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4442, 76, 7>(), u"さすれば、", u"失ったものも取り戻せるやもしれぬ。"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), CastFace<Cast::kGhost, 0, 2>(),
    Speaks<Cast::kGhostInLife>(u"……。"),
    SpeaksByCode<Cast::kRaoul, 31>(Layer::Figure1, ClearLayer(Layer::Face), Voice<Cast::kRaoul, 4442, 76, 8>(), u"答えは急がぬ。", u"だが、夜は長いぞ。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4442, 76, 9>(), u"……待っておるぞ、", u"聖騎士殿。"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), CastFace<Cast::kGhost, 0, 2>(),
    Speaks<Cast::kGhostInLife>(u"……王よ、我は……。"),
    // Back in the archive.
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20),
    Backdrop(kBac<"ha290000">), FigureByCode<Cast::kRichard, 1030>(Layer::Figure2), Wait(10, 10),
    TextWindow(),
    FigureByCode<Cast::kRichard, 1030>(Layer::Figure2), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"そなたの祖は、", u"闇の王の誘いに乗った。", u"そして、騎士王に刃を向けた。"),
    Speaks<Cast::kGhost>(u"だがな、最後の最後で", u"あの男は剣を止めたのだ。", u"王を斬ることは、できなんだ。"),
    Speaks<Cast::kGhost>(u"そして、自ら討たれた。", u"裏切り者の汚名を", u"一身に背負ってな。"),
    SpeaksByCode<Cast::kRichard, 1431>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kRichard, 4442, 76, 8>(), u"……どうして。"),
    FigureByCode<Cast::kRichard, 1030>(Layer::Figure2), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"騎士王への忠義を、", u"捨てきれなかったのであろう。"),
    Speaks<Cast::kGhost>(u"あの男は、弱かった。", u"だが最後に、", u"騎士の誇りだけは守ったのだ。"),
    SpeaksByCode<Cast::kRichard, 1431>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kRichard, 4442, 76, 9>(), u"……祖先は、裏切り者だった。", u"でも、最後まで", u"騎士であろうとしたんですね。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4442, 76, 10>(), u"……僕は、", u"それを恥じたりはしません。", u"誇りに思います。"),
    FigureByCode<Cast::kRichard, 1030>(Layer::Figure2), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"……ふふ。", u"そなたは、あの男によう似ておる。"),
    SpeaksByCode<Cast::kRichard, 1031>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kRichard, 4442, 76, 11>(), u"私は、祖先の分まで", u"姫様にお仕えします。", u"最後まで、騎士として。"),
    SpeaksByCode<Cast::kRichard, 1131>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kRichard, 4442, 76, 12>(), u"……それが、僕の答えです。"),
    FigureByCode<Cast::kRichard, 1030>(Layer::Figure2), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"……うむ。", u"よい目をしておる。"),
    Speaks<Cast::kGhost>(u"あの男も、きっと", u"喜んでおろう。"),
    Speaks<Cast::kGhost>(u"……我も、嬉しく思うぞ。"),
    SpeaksByCode<Cast::kRichard, 1031>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kRichard, 4442, 76, 13>(), u"ありがとうございます、", u"悪霊さん。"),
    FigureByCode<Cast::kRichard, 1030>(Layer::Figure2), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"礼など要らぬ。", u"……さて、我は", u"そろそろ行くとしよう。"),
    Speaks<Cast::kGhost>(u"侍女の頼みごとを", u"片付けねばならぬでな。", u"まったく、人使いの荒い城よ。"),
    ClearLayer(Layer::Face), Sound(kSnd<"031">), Wait(30, 30), Pause(30),
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4442, 76, 14>(), u"……ありがとう、悪霊さん。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 30),
    TextWindow(), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"……達者でな、我が末裔よ。", u"そなたの道に、光あれ。"),
    EndScene());

// The registry for the eight scenes above, in the order they appear in the file. Each entry passes
// one Steps constant as a template argument and pairs it with a UTF-16 name equal to the
// constant's identifier without the k prefix. A new scene must be added here as well as defined.
// Because the constants sit in an anonymous namespace, this table, reached through
// Knight25ChronicleScenes, is the only way other code can get at them. The name and the constant
// in an entry must match, since nothing in the shown code checks that.
constexpr SceneDef kScenes[] = {
    Scene<kScr4442HolyKnightHistory1>(u"Scr4442HolyKnightHistory1"),
    Scene<kScr4442HolyKnightHistory2>(u"Scr4442HolyKnightHistory2"),
    Scene<kScr4442BoyAndSpiritMeet>(u"Scr4442BoyAndSpiritMeet"),
    Scene<kScr4442BadFeelingPrologue>(u"Scr4442BadFeelingPrologue"),
    Scene<kScr4442BadFeelingDoubt>(u"Scr4442BadFeelingDoubt"),
    Scene<kScr4442BetterNotKnown>(u"Scr4442BetterNotKnown"),
    Scene<kScr4442HolyKnightLegendRevived>(u"Scr4442HolyKnightLegendRevived"),
    Scene<kScr4442BoyAndSpiritAgain>(u"Scr4442BoyAndSpiritAgain"),
};
// clang-format on

} // namespace

// Exposes this file's scene table as a read-only view. kScenes is a constexpr array at namespace
// scope, so it has static storage. The returned span therefore stays valid for the whole run of
// the program, and callers may keep it instead of copying the entries.
std::span<const SceneDef> Knight25ChronicleScenes()
{
    // The array converts to the span implicitly, taking its length from the array's own extent,
    // currently 8. Adding or removing an entry in kScenes therefore changes the count seen by
    // callers with no other edit.
    return kScenes;
}

} // namespace GTav
