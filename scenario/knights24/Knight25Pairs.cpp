// Knight 25, Richard: his visits to those who know of his ancestor. Lord 6
// tells him over tea how the traitor's line won back its honour and its new
// name; the black noble, who once tempted his ancestor, receives him and
// later takes him in for good (the boy leaves the princess's service); and
// after the trial the black noble looks forward to the years with him.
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

// ---------------------------------------------------------------- lord 6

constexpr auto kScr4442PairWith6 = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha110000">), FigureByCode<Cast::kRichard, 1030>(Layer::Figure2),
    Wait(0, 10),
    TextWindow(), FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4442, 71, 1>(), u"ヴィクトル殿のお屋敷は、", u"このあたりのはずだけど……。"),
    FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4442, 71, 2>(), u"……緊張するなあ。"),
    SpeaksByCode<Cast::kVictor, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), u"おや、これは小さなお客様だ。", u"姫君の騎士殿ですね。"),
    FigureByCode<Cast::kVictor, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4442, 71, 3>(), u"は、はい！", u"リシャールと申します。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4442, 71, 4>(), u"ヴィクトル殿が、古い家の歴史に", u"お詳しいと伺いました。"),
    FigureByCode<Cast::kVictor, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4442, 71, 5>(), u"私の家のことを、", u"ご存じでしたら", u"教えていただけませんか。"),
    FigureByCode<Cast::kVictor, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4442, 71, 6>(), u"どんな話でも構いません。", u"本当のことが知りたいんです。"),
    SpeaksByCode<Cast::kVictor, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), u"ふむ……。", u"あなたの家の紋章を見せてもらえますか。"),
    Speaks<Cast::kVictor>(u"……なるほど。", u"これは、長い話になりそうだ。", u"お茶でも飲みながら話しましょう。"),
    FigureByCode<Cast::kVictor, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4442, 71, 7>(), u"ありがとうございます！"),
    SpeaksByCode<Cast::kVictor, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), u"我が館へようこそ。", u"ちょうど、南から", u"珍しい茶葉が届いたところです。"),
    Speaks<Cast::kVictor>(u"さあ、こちらへ。", u"ゆっくりお話ししましょう。"),
    // Over tea.
    ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10),
    Backdrop(kBac<"ha100000">), FigureByCode<Cast::kVictor, 21>(Layer::Figure1), FigureByCode<Cast::kRichard, 1041>(Layer::Figure2), Wait(10, 10),
    TextWindow(),
    SpeaksByCode<Cast::kVictor, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), u"さて、どこから話しましょうか。", u"あなたは、どこまでご存じです？"),
    FigureByCode<Cast::kVictor, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1441>(Layer::Figure2, Voice<Cast::kRichard, 4442, 71, 8>(), u"……祖先が、騎士王を裏切った", u"聖騎士だということは。"),
    SpeaksByCode<Cast::kVictor, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), u"そうですか。", u"それは、辛かったでしょう。"),
    FigureByCode<Cast::kVictor, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4442, 71, 9>(), u"はい……。", u"でも、お城の悪霊さんから、", u"祖先の最期のことを聞きました。"),
    SpeaksByCode<Cast::kVictor, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), u"城の悪霊、ですか。", u"あの城には不思議な方がいると、", u"噂には聞いていましたが。"),
    Music(0, nullptr),
    Speaks<Cast::kVictor>(u"では、私はその後のことを", u"お話ししましょう。"),
    Speaks<Cast::kVictor>(u"裏切りの聖騎士の一族が、", u"その後どうなったか。", u"知る者は、もうほとんどいません。"),
    FigureByCode<Cast::kVictor, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1241>(Layer::Figure2, Voice<Cast::kRichard, 4442, 71, 10>(), u"……お願いします。"),
    Music(0, kMus<"03">),
    SpeaksByCode<Cast::kVictor, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), u"聖騎士が討たれたあと、", u"その一族は領地を追われました。", u"名を隠し、各地を転々としたのです。"),
    Speaks<Cast::kVictor>(u"一族の者たちは、", u"裏切り者の汚名を背負いながらも、", u"剣を捨てませんでした。"),
    Speaks<Cast::kVictor>(u"百年ほど経った頃、", u"この国を大きな飢饉が襲いました。", u"民は飢え、国は乱れた。"),
    Speaks<Cast::kVictor>(u"その時、名もなき騎士の一団が", u"民を守って戦ったのです。", u"それが、あなたの一族でした。"),
    Speaks<Cast::kVictor>(u"時の王はその働きに報いようと、", u"一族を召し出しました。", u"そして、素性を知ったのです。"),
    Speaks<Cast::kVictor>(u"王は言いました。", u"『祖の罪は、子孫の功で", u"すでに贖われた』と。"),
    Speaks<Cast::kVictor>(u"王は一族に新しい名と盾を与え、", u"騎士の家として迎えたのです。"),
    FigureByCode<Cast::kVictor, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1441>(Layer::Figure2, Voice<Cast::kRichard, 4442, 71, 11>(), u"……新しい名と、盾。"),
    SpeaksByCode<Cast::kVictor, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), u"ええ。それが、", u"あなたの家の今の名と紋章です。"),
    Speaks<Cast::kVictor>(u"あなたの一族は、", u"祖先の罪を、自らの剣で", u"償ってきたのですよ。"),
    FigureByCode<Cast::kVictor, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4442, 71, 12>(), u"知りませんでした……。", u"僕の家に、そんな歴史が", u"あったなんて。"),
    SpeaksByCode<Cast::kVictor, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), u"あなたの家は、", u"裏切り者の家ではありません。"),
    FigureByCode<Cast::kVictor, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4442, 71, 13>(), u"……ありがとうございます、", u"ヴィクトル殿。"),
    SpeaksByCode<Cast::kVictor, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), u"礼には及びません。", u"古い話を知る者として、", u"伝えるべきことを伝えただけです。"),
    FigureByCode<Cast::kVictor, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4442, 71, 14>(), u"……僕、胸を張ります。"),
    FigureByCode<Cast::kVictor, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4442, 71, 15>(), u"祖先のためにも、一族のためにも！"),
    SpeaksByCode<Cast::kVictor, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), u"ええ、それがいい。", u"あなたの剣は、", u"きっと多くの人を守るでしょう。"),
    Speaks<Cast::kVictor>(u"また、いつでもいらっしゃい。", u"お茶くらいなら、", u"いつでもご馳走しますよ。"),
    Speaks<Cast::kVictor>(u"……そうそう、", u"この茶葉を、姫君にもどうぞ。"),
    SpeaksByCode<Cast::kVictor, 421>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), u"……ただ、一つだけ。", u"黒貴族には、お気をつけなさい。"),
    EndScene());

// ---------------------------------------------------------------- the black noble's castle

constexpr auto kScr4442PairWith3Part1 = Steps(
    Music(0, kMus<"13">), ClearScreen(), HideTextWindow(), Backdrop(kPlainBackdrop), Wait(0, 10),
    Backdrop(kBac<"ha010000">), Wait(30, 30),
    TextWindow(), FaceByCode<Cast::kRichard, 1001>(),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4442, 61, 1>(), u"ここが、黒曜城……。", u"黒貴族なら、古の戦いのことを", u"知っているはずだ。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4442, 61, 2>(), u"ヴィクトル殿には気をつけろと", u"言われたけれど……", u"僕は、本当のことが知りたい。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4442, 61, 3>(), u"……行こう。", u"騎士リシャール、参る！"),
    HideTextWindow(), Backdrop(kPlainBackdrop), Wait(0, 10),
    Backdrop(kBac<"ha021000">), FigureByCode<Cast::kRichard, 1030>(Layer::Figure2), Wait(30, 30),
    TextWindow(), CastFace<Cast::kElise, 0, 1>(),
    Speaks<Cast::kElise>(u"ようこそ、黒曜城へ。", u"小さな騎士様、", u"旦那様がお待ちでございます。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4442, 61, 4>(), u"……僕が来ることを、ご存じだったのですか。"),
    CastFace<Cast::kElise, 0, 1>(), FigureByCode<Cast::kRichard, 1030>(Layer::Figure2),
    Speaks<Cast::kElise>(u"旦那様は、何でもご存じですわ。", u"どうぞ、こちらへ。"),
    Speaks<Cast::kElise>(u"旦那様の歌を聞いてから、", u"お進みくださいませ。"),
    // The castle's song.
    ClearScreen(), Backdrop(kBac<"ha002000">), Wait(30, 30, kTrs<"6">),
    TextWindow(),
    Line<Cast::kNarration>(u"眠れ、眠れ、夜の子よ"), Wait(10, 20),
    Line<Cast::kNarration>(u"眠れ、眠れ、夜の子よ", u"月は高く、城は黒く"), Wait(10, 20),
    Line<Cast::kNarration>(u"眠れ、眠れ、夜の子よ", u"月は高く、城は黒く", u"誰も知らぬ、古き罪"), Wait(10, 30),
    Backdrop(kBac<"ha122000">), Wait(30, 30, kTrs<"6">),
    Line<Cast::kNarration>(u"剣を捧げし、騎士ひとり"), Wait(10, 20),
    Line<Cast::kNarration>(u"剣を捧げし、騎士ひとり", u"主を裏切り、名を失う"), Wait(10, 20),
    Line<Cast::kNarration>(u"剣を捧げし、騎士ひとり", u"主を裏切り、名を失う", u"その血は今も、夜を行く"), Wait(10, 30),
    Backdrop(kBac<"ha112000">), Wait(30, 30, kTrs<"6">),
    Line<Cast::kNarration>(u"眠れ、眠れ"), Wait(10, 20),
    Line<Cast::kNarration>(u"眠れ、眠れ", u"罪も誇りも、夜に溶け", u"夜は長く"), Wait(10, 20),
    Line<Cast::kNarration>(u"眠れ、眠れ", u"罪も誇りも、夜に溶け", u"夜は長く、夢は深い"), Wait(10, 30),
    // The black noble's hall.
    ClearScreen(), Backdrop(kBac<"ha212000">), FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Wait(0, 10),
    TextWindow(),
    SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRaoul, 4442, 61, 1>(), u"よく来たな、小さき騎士よ。", u"裏切りの聖騎士の末裔。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4442, 61, 5>(), u"……ご存じなのですね。", u"私の祖先のことを。"),
    SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRaoul, 4442, 61, 2>(), u"知っているとも。", u"あの男を誘ったのは、", u"この私なのだから。"),
    ClearLayer(Layer::Figure2), Speaks<Cast::kRaoul, 1>(Layer::Figure1, Voice<Cast::kRaoul, 4442, 61, 3>(), u"その目……その髪……", u"あの男によく似ている。", u"懐かしいものだ。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1441>(Layer::Figure2, Voice<Cast::kRichard, 4442, 61, 6>(), u"……触らないでください。"),
    SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRaoul, 4442, 61, 4>(), u"ふっ、気の強いところも", u"よく似ておる。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4442, 61, 5>(), u"何をしに来た。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1241>(Layer::Figure2, Voice<Cast::kRichard, 4442, 61, 7>(), u"祖先のことを、", u"本当のことを知りたいのです。"),
    SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRaoul, 4442, 61, 6>(), u"本当のこと、か。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4442, 61, 8>(), u"はい。"),
    SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRaoul, 4442, 61, 7>(), u"お前は、血筋というものを", u"ずいぶん重く見ているようだな。", u"祖が英雄なら誇り、裏切り者なら恥じる。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4442, 61, 8>(), u"だが、血とは何だ。", u"私は二百年、人の血を見てきた。", u"英雄の子が悪党になり、その逆もある。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4442, 61, 9>(), u"血が人を決めるのではない。", u"人を決めるのは、", u"その者が何を為すかだ。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4442, 61, 10>(), u"……これは、夜の王からの", u"ささやかな助言だ。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1241>(Layer::Figure2, Voice<Cast::kRichard, 4442, 61, 9>(), u"……何を為すか。", u"それなら、僕は", u"姫様のために剣を振るいます。"),
    Music(30, nullptr),
    SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRaoul, 4442, 61, 11>(), u"……ふ、ふふ。", u"よい答えだ。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4442, 61, 12>(), u"あの男も、最後に", u"同じことを言った。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4442, 61, 13>(), u"王のために剣を振るう、とな。", u"だから、王を斬れなかった。"),
    Music(0, kMus<"04">),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4442, 61, 10>(), u"……祖先は、最後に", u"何と言ったのですか。", u"教えてください。"),
    SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRaoul, 4442, 61, 14>(), u"聞きたいか。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1441>(Layer::Figure2, Voice<Cast::kRichard, 4442, 61, 11>(), u"はい。", u"どうしても。"),
    SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRaoul, 4442, 61, 15>(), u"『我が血は汚れても、", u"我が剣は汚れぬ』。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4442, 61, 16>(), u"そう言って、あの男は", u"自ら騎士王の剣の前に", u"身を投げ出した。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4442, 61, 17>(), u"愚かな男だ。", u"私と組めば、", u"すべてを取り戻せたものを。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1441>(Layer::Figure2, Voice<Cast::kRichard, 4442, 61, 12>(), u"……愚かでは、ありません。", u"祖先は、騎士でした。"),
    SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRaoul, 4442, 61, 18>(), u"……ふん。", u"お前も同じことを言うか。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4442, 61, 19>(), u"気に入った。", u"小さき騎士よ。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4442, 61, 13>(), u"……ありがとうございました。", u"来てよかったです。"),
    SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRaoul, 4442, 61, 20>(), u"礼を言われる筋合いはない。", u"私は、お前の祖の仇だぞ。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4442, 61, 14>(), u"それでも、です。", u"本当のことを教えてくださった。"),
    SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRaoul, 4442, 61, 21>(), u"……変わった子供だ。", u"あの男とは、そこが違う。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4442, 61, 15>(), u"子供ではありません。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4442, 61, 16>(), u"私は騎士リシャール。", u"姫様の騎士です。", u"……それでは、失礼します。"),
    SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRaoul, 4442, 61, 22>(), u"……待て。", u"いつでも、また来るがいい。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4442, 61, 17>(), u"……はい。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4442, 61, 18>(), u"また、参ります。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"008">), Wait(20, 30, kTrs<"4">),
    Speaks<Cast::kRaoul, 3>(Layer::Figure1, Voice<Cast::kRaoul, 4442, 61, 23>(), u"……裏切りの聖騎士の末裔、か。", u"面白い。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4442, 61, 24>(), u"あの子ならば、", u"この城に迎えてもよい。"),
    EndScene());

// Richard's return to the black noble's castle. It reuses the opening backdrops of Part1 but has
// no song, no Elise and no question-and-answer exchange. Raoul greets him and offers to train him.
// Raoul's lines use voices 1 to 5 of group 62, and Richard has a single voiced reply. The scene
// has no SceneOpening or seen mark. The two state changes at its end are its only effects beyond
// display, and they run after every line has been shown.
constexpr auto kScr4442PairWith3Part2 = Steps(
    Music(0, kMus<"13">), ClearScreen(), HideTextWindow(), Backdrop(kPlainBackdrop), Wait(0, 10),
    Backdrop(kBac<"ha010000">), Wait(30, 30),
    Backdrop(kBac<"ha002000">), FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Wait(30, 30, kTrs<"6">),
    TextWindow(),
    SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRaoul, 4442, 62, 1>(), u"……よく戻ったな、小さき騎士よ。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4442, 62, 2>(), u"城の者は皆、", u"お前の帰りを待っておった。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4442, 62, 3>(), u"お前の祖を誘い、", u"その一族を落とした償いだ。", u"これからは、私がお前を守ろう。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4442, 62, 4>(), u"この城で、剣を磨くがよい。", u"いずれお前は、", u"誰よりも強い騎士となろう。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4442, 62, 1>(), u"……はい。お世話になります。"),
    SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRaoul, 4442, 62, 5>(), u"ふふ……。", u"今宵から、お前はこの城の者だ。"),
    // He leaves the princess's service for good (no replay guard: the
    // gallery does not list this scene).
    SetCondition(25, 2), SetVar(VarExit25, 1),
    EndScene());

// Epilogue at the black noble's castle after the queen's coronation. It sets no condition or
// variable. It is the one scene in this file that closes with FadeOutScene rather than EndScene.
// Richard's figure codes here are 141 and 40, outside the 1000-range codes he uses in the other
// scenes of this file. Every line is voiced from group 63: Raoul 1 to 6 and Richard 1. After the
// training request, the screen clears to the plain backdrop, so Raoul's closing line plays without
// figures.
constexpr auto kScr4442EndingEpilogue = Steps(
    Music(0, kMus<"13">), Backdrop(kPlainBackdrop), Wait(0, 10),
    Backdrop(kBac<"ha021000">), FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4442, 63, 1>(), u"……人の世は、移ろうものだ。", u"女王が立ち、国は変わった。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4442, 63, 2>(), u"だが、この城は変わらぬ。", u"夜は長く、", u"私の時は果てしない。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4442, 63, 3>(), u"……退屈せずに済みそうだがな。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kRichard, 141>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4442, 63, 1>(), u"ラウル殿！", u"今日の稽古をお願いします！"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kRichard, 40>(Layer::Figure2),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4442, 63, 4>(), u"……朝から騒々しい。", u"私は夜の者だと言っておろう。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4442, 63, 5>(), u"……まあよい。", u"付き合ってやろう。"),
    ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4442, 63, 6>(), u"お前が大人になり、", u"老いて、やがて去るまで……", u"その日々を、見届けるとしよう。"),
    FadeOutScene());

constexpr SceneDef kScenes[] = {
    Scene<kScr4442PairWith6>(u"Scr4442PairWith6"),
    Scene<kScr4442PairWith3Part1>(u"Scr4442PairWith3Part1"),
    Scene<kScr4442PairWith3Part2>(u"Scr4442PairWith3Part2"),
    Scene<kScr4442EndingEpilogue>(u"Scr4442EndingEpilogue"),
};
// clang-format on

} // namespace

// Returns a view of the four-entry table. Like the ending file's list, the array has static
// storage duration, so the span never dangles.
std::span<const SceneDef> Knight25PairScenes()
{
    // The array converts implicitly to std::span<const SceneDef> with dynamic extent.
    return kScenes;
}

} // namespace GTav
