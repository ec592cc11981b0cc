// The second table of side events: events tied to a companion knight or to
// no area, the series ordered by turn windows and by the dark-raid chapter,
// the court's own scene, and the scenes with presentation steps of their own.
#include "cast/Knights21Cast.h"
#include "cast/Knights28Cast.h"
#include "cast/Knights34Cast.h"
#include "cast/LordsCast.h"
#include "scenario/freetime/SideEventForm.h"
#include "scenario/freetime/SideEvents.h"
#include "script/kit/ScenePaths.h"

namespace GTav
{

namespace
{

using namespace SideEvent;
using namespace Cast;

// clang-format off
// ---------------------------------------------------------------- single events
constexpr auto kWhySuchACustom = Join(
    TitleCard(u"ミシェルは働きかけのため、", u"フェルナンの治める地を訪れた。", u"だが、気づけば野の只中で道に迷っていた。"),
    ScenePage(kBac<"ha170000">),
    Speaks<kMichel, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"こ、ここはどこでしょう……。", u"町はどっちだったかな。"),
    Silent<kMichel, 3>(Layer::Figure1), Speaks<kVillager>(u"砂の神よ、雨を降らせたまえ。", u"この地に緑をもたらしたまえ……。"),
    Speaks<kMichel, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"あ、歌声……？", u"でも、このあたりは", u"もう緑でいっぱいなのに。"),
    Speaks<kMichel, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"と、とにかく、", u"あの人たちに道を聞きましょう！"),
    kEnd
);

// Pair form with Michel at 4 on Layer::Figure1 and Thibault at 2 on Layer::Figure2. Thibault's
// first two pages come in a row, and each is preceded by its own Silent<kMichel, 4>.
constexpr auto kKnightsStrength = Join(
    TitleCard(u"ミシェルは働きかけの地で、", u"同じ騎士のティボーを訪ねた。"),
    ScenePage(kBac<"ha040000">),
    Speaks<kMichel, 4>(Layer::Figure1, Silent<kThibault, 2>(Layer::Figure2), u"ティボーさん。", u"騎士の強さって、", u"何なんでしょう。"),
    Silent<kMichel, 4>(Layer::Figure1), Speaks<kThibault, 2>(Layer::Figure2, u"騎士の強さねえ……。", u"そいつは主あってのもんだ。"),
    Silent<kMichel, 4>(Layer::Figure1), Speaks<kThibault, 12>(Layer::Figure2, u"主がいなけりゃ、", u"騎士なんてただの腕っぷし自慢さ。"),
    Speaks<kMichel, 14>(Layer::Figure1, Silent<kThibault, 2>(Layer::Figure2), u"ど、どうして", u"そう思うんですか？"),
    Silent<kMichel, 4>(Layer::Figure1), Speaks<kThibault, 2>(Layer::Figure2, u"……お前さんが、", u"そのわけを知る日が来ねえことを", u"祈ってるぜ。"),
    kEnd
);

// The shepherd has no figure, so CastFace<kOldShepherd, 0, 1>() puts his face up before his first
// line. The last Steps clears Layer::Figure1 and switches the face to CastFace<kOldShepherd, 10,
// 1>(), so Oscar's figure is gone when the shepherd calls after him.
constexpr auto kUnknownHeights = Join(
    TitleCard(u"オスカーは働きかけのため、", u"エルネストの治める地を訪れた。", u"丘の向こうに、巨大な塔が見えた。"),
    ScenePage(kBac<"ha130000">),
    Speaks<kOscar, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"なんだ、あのでけえ塔は！"),
    Silent<kOscar, 3>(Layer::Figure1), CastFace<kOldShepherd, 0, 1>(), Speaks<kOldShepherd>(u"協会が建てておる塔じゃよ。", u"天に届かせるつもりらしいわい。"),
    Speaks<kOscar, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"天にだと？", u"面白え、てっぺんまで", u"登ってやるぜ！"),
    Steps(ClearLayer(Layer::Figure1), CastFace<kOldShepherd, 10, 1>(),
        Speaks<kOldShepherd>(u"こりゃ、待て！", u"協会の者に見つかったら……", u"……行ってしもうた。")),
    kEnd
);

// A second narration page follows the title card while its plain backdrop and text window are
// still up. TitlePage returns a single Step, so it is wrapped in Steps for Join. At the end,
// ClearLayer(Layer::Figure1) removes Oscar, then sound 058, Wait(30, 30) and Pause(20) run before
// Richard speaks. Richard keeps his pair placement 2 on Layer::Figure2 and does not move to 3.
constexpr auto kWhoIsThisGuy = Join(
    TitleCard(u"オスカーは働きかけの地で、", u"リシャールと行き合った。"),
    Steps(TitlePage(u"リシャールは行く先々で、", u"先祖の話をしながら", u"オスカーの前を歩いていた。")),
    ScenePage(kBac<"ha120000">),
    Silent<kOscar, 4>(Layer::Figure1), Speaks<kRichard, 2>(Layer::Figure2, u"……というわけで、", u"僕の曾祖父は", u"王家の剣術指南役だったのです。"),
    Speaks<kOscar, 14>(Layer::Figure1, Silent<kRichard, 2>(Layer::Figure2), u"おい、いい加減にしろ！", u"先祖がどうした！"),
    Speaks<kOscar, 4>(Layer::Figure1, Silent<kRichard, 2>(Layer::Figure2), u"剣を振るのは、", u"お前の先祖じゃなくてお前だろうが！"),
    Speaks<kOscar, 14>(Layer::Figure1, Silent<kRichard, 2>(Layer::Figure2), u"付き合ってられねえ。", u"俺は先に行くぜ！"),
    Steps(ClearLayer(Layer::Figure1), Sound(kSnd<"058">), Wait(30, 30), Pause(20),
        Speaks<kRichard, 2>(Layer::Figure2, u"……僕は、", u"何か失礼なことを", u"言ったでしょうか？")),
    kEnd
);

// Builds its own scene page inline rather than calling ScenePage: the same steps in the same
// order, with Sound(kSnd<"023">) between the music and the backdrop. In the carving, each line is
// padded with nine U+3000 ideographic spaces, so the three characters stack in one column. The
// lines are added one per page: the two partial pages use Line, the full one Speaks, with a sound
// before each and Wait(0, 20) between. The shepherds' later pages switch their faces from the 0 to
// the 10 form.
constexpr auto kNothingAmiss = Join(
    TitleCard(u"ギヨームは働きかけの地で、", u"深い森へ分け入った。"),
    Steps(kCleared[0], kCleared[1], kCleared[2], Music(0, kMusic), Sound(kSnd<"023">),
        Backdrop(kBac<"ha170000">), Wait(10, 10), TextWindow()),
    Steps(Silent<kGuillaume, 3>(Layer::Figure1),
        Speaks<kNarration>(u"ギヨームは、剣で岩に何かを刻むと、", u"黙って森を去っていった。")),
    Steps(Silent<kGuillaume, 3>(Layer::Figure1), CastFace<kShepherd, 0, 1>(),
        Speaks<kShepherd>(u"おい、見ろよ。", u"あの騎士、岩に何か", u"彫っていったぜ。")),
    Steps(CastFace<kOldShepherd, 0, 1>(), Speaks<kOldShepherd>(u"どれどれ……。")),
    Steps(ClearLayer(Layer::Figure1), Sound(kSnd<"049">),
        Line<kNarration>(u"\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000王"), Wait(0, 20),
        Sound(kSnd<"049">),
        Line<kNarration>(u"\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000王",
            u"\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000女"),
        Wait(0, 20), Sound(kSnd<"057">),
        Speaks<kNarration>(u"\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000王",
            u"\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000女", u"\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000派")),
    Steps(CastFace<kShepherd, 10, 1>(), Speaks<kShepherd>(u"『王女派』……？", u"こんな森の奥じゃ、", u"誰も見やしねえのに。")),
    Steps(CastFace<kOldShepherd, 10, 1>(), Speaks<kOldShepherd>(u"ふむ……。", u"見る者がおらずとも、", u"刻みたかったんじゃろうて。")),
    kEnd
);

// Pair form with Theo at 4 on Layer::Figure1 and Fernand at 2 on Layer::Figure2. Fernand speaks
// three of the five pages and closes the scene.
constexpr auto kOwnHorse = Join(
    TitleCard(u"テオは働きかけのため、", u"フェルナンの治める地を訪れた。", u"老領主に誘われ、二人は遠乗りに出た。"),
    ScenePage(kBac<"ha040000">),
    Silent<kTheo, 4>(Layer::Figure1), Speaks<kFernand, 2>(Layer::Figure2, u"おい小僧、", u"お前の馬は何という名じゃ。"),
    Speaks<kTheo, 4>(Layer::Figure1, Silent<kFernand, 2>(Layer::Figure2), u"『白銀の風』です！"),
    Silent<kTheo, 4>(Layer::Figure1), Speaks<kFernand, 12>(Layer::Figure2, u"なんじゃと？", u"伝説の名馬と同じ名ではないか。", u"そんな痩せ馬が、生意気な。"),
    Speaks<kTheo, 14>(Layer::Figure1, Silent<kFernand, 2>(Layer::Figure2), u"え、ええっ！？", u"僕、そんなつもりじゃ……。"),
    Silent<kTheo, 4>(Layer::Figure1), Speaks<kFernand, 2>(Layer::Figure2, u"ふん、ならば名に恥じぬ脚を", u"見せてみい！", u"ほれ、遅れるでないぞ！"),
    kEnd
);

// Theo put on Layer::Face rather than on a figure layer. kTheoFace and kTheoFaceGlad differ only
// in the third template argument, 0 against 10.
constexpr Step kTheoFace = FigureInForm<kTheo, 1, 0, 1>(Layer::Face);
constexpr Step kTheoFaceGlad = FigureInForm<kTheo, 1, 10, 1>(Layer::Face);
// Theo appears only through the two face steps above, set before each of his pages;
// ClearLayer(Layer::Face) removes him before the barker's and the narration's pages. The barker's
// second page plays sound 041 first. Backdrop ha240000 is used by no other scene in this file.
constexpr auto kWorldExposition = Join(
    TitleCard(u"テオは働きかけのため、", u"ヴィクトルの治める港町を訪れた。", u"町は、品物の大博覧会のさなかだった。"),
    ScenePage(kBac<"ha240000">),
    Steps(kTheoFace, Speaks<kTheo>(u"す、すごい人だ……！", u"世界中の品物が", u"集まってるんですね。")),
    Steps(ClearLayer(Layer::Face), Speaks<kBarker>(u"さあさあ、寄ってらっしゃい！", u"海の向こうの珍品だよ！")),
    Steps(Sound(kSnd<"041">), ClearLayer(Layer::Face),
        Speaks<kBarker>(u"見なきゃ損、買わなきゃ損！", u"博覧会は今日が山場だよ！")),
    Steps(kTheoFaceGlad, Speaks<kTheo>(u"あっ、こら！", u"どこへ行くんですか！")),
    Steps(ClearLayer(Layer::Face), Speaks<kNarration>(u"テオの連れていた猫が、", u"魚市場へまっしぐらに駆けていった。")),
    Steps(kTheoFace, Speaks<kTheo>(u"ま、待ってくださいーっ！")),
    kEnd
);

// Two townsfolk speak in turn, and each of their pages repeats Silent<kMathias,
// 3>(Layer::Figure1). Mathias then closes with two solo pages.
constexpr auto kKingdomFestival = Join(
    TitleCard(u"マティアスは働きかけのため、", u"バルタザールの治める地を訪れた。", u"町は、妙な熱気に包まれていた。"),
    ScenePage(kBac<"ha120000">),
    Silent<kMathias, 3>(Layer::Figure1), Speaks<kTownsman>(u"聞いたか？", u"領主様に決闘を挑んだ奴が", u"いるんだってよ！"),
    Silent<kMathias, 3>(Layer::Figure1), Speaks<kTownGirl>(u"まあ、すごい！", u"見に行かなくっちゃ！"),
    Speaks<kMathias, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"これほどの人出とは。"),
    Speaks<kMathias, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"席を売れば、", u"領主の懐も潤うでしょうに。", u"惜しい計算ですね。"),
    kEnd
);

// Pair form with Mathias at 4 on Layer::Figure1 and Noel at 2 on Layer::Figure2. For Noel's exit,
// ClearLayer(Layer::Figure2), sound 009, Wait(30, 30) and Pause(30) run first. Mathias's last
// Speaks therefore has no Silent argument for Noel.
constexpr auto kTwistAndTurn = Join(
    TitleCard(u"マティアスは働きかけの地で、", u"ノエルと行き合った。"),
    ScenePage(kBac<"ha120000">),
    Silent<kMathias, 4>(Layer::Figure1), Speaks<kNoel, 2>(Layer::Figure2, u"マティアスさんの頭の柔らかさは、", u"正直、うらやましいです。"),
    Speaks<kMathias, 4>(Layer::Figure1, Silent<kNoel, 2>(Layer::Figure2), u"おや、ありがとうございます。"),
    Speaks<kMathias, 14>(Layer::Figure1, Silent<kNoel, 2>(Layer::Figure2), u"ですが、同じ理屈でいけば、", u"あなたは頭が固い。", u"つまり、当てにならないことになりますね。"),
    Silent<kMathias, 4>(Layer::Figure1), Speaks<kNoel, 12>(Layer::Figure2, u"……っ！", u"もういいです！"),
    Steps(ClearLayer(Layer::Figure2), Sound(kSnd<"009">), Wait(30, 30), Pause(30),
        Speaks<kMathias, 4>(Layer::Figure1, u"……冗談の計算を、", u"誤りましたか。")),
    kEnd
);

// Solo form: the villager's song, then two pages of Colin's, each clearing the face layer.
constexpr auto kFertileLand = Join(
    TitleCard(u"コランは働きかけのため、", u"アルノーの治める地を訪れた。", u"畑は、実りの秋を迎えていた。"),
    ScenePage(kBac<"ha040000">),
    Silent<kColin, 3>(Layer::Figure1), Speaks<kVillager>(u"実れや実れ、黄金の麦よ。", u"刈れや刈れ、日の暮れるまで……。"),
    Speaks<kColin, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"よい歌ですね。"),
    Speaks<kColin, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"こうした素朴な秋こそ、", u"何よりの宝です。", u"家の者にも見せてやりたい。"),
    kEnd
);

// No knight appears. CastFace<Cast::kPrincess, 0, 1>() is set once in its own Steps, and no later
// step in the scene clears Layer::Face. The Regent stands at 4 on Layer::Figure1 and the maid at 2
// on Layer::Figure2, with the Regent speaking four of the five pages.
constexpr auto kDoingHisBest = Join(
    TitleCard(u"ブノワが働きかけに出ている間、", u"城に一通の手紙が届いた。"),
    ScenePage(kBac<"ha080000">),
    Steps(CastFace<Cast::kPrincess, 0, 1>()),
    Speaks<kRegent, 4>(Layer::Figure1, Silent<kMaid, 2>(Layer::Figure2), u"姫様、アルノー殿より", u"礼状が届いております。"),
    Speaks<kRegent, 4>(Layer::Figure1, Silent<kMaid, 2>(Layer::Figure2), u"ブノワは言葉こそ拙いものの、", u"領内のあちこちで", u"人助けをしておるそうで。"),
    Speaks<kRegent, 14>(Layer::Figure1, Silent<kMaid, 2>(Layer::Figure2), u"おかげで、姫様の評判より", u"ブノワ自身の評判のほうが", u"上がっておるとか。"),
    Silent<kRegent, 4>(Layer::Figure1), Speaks<kMaid, 2>(Layer::Figure2, u"あら、摂政様より", u"人気者かもしれませんわね。"),
    Speaks<kRegent, 4>(Layer::Figure1, Silent<kMaid, 2>(Layer::Figure2), u"……侍女殿、", u"静かにしておれ。"),
    kEnd
);

// The shady man gets a face via CastFace<kShadyMan, 0, 1>() before his page, and Julien's next
// pages clear it with ClearLayer(Layer::Face). kScenes registers this one array under two names.
constexpr auto kCityLaw = Join(
    TitleCard(u"ジュリアンは働きかけのため、", u"混沌の町を訪れた。", u"通りで、言い争う声がした。"),
    ScenePage(kBac<"ha030000">),
    Speaks<kJulien, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"喧嘩ですか……。", u"誰も止めようとしませんね。"),
    Silent<kJulien, 3>(Layer::Figure1), CastFace<kShadyMan, 0, 1>(), Speaks<kShadyMan>(u"へへっ、財布はいただいたぜ。", u"この町の掟じゃ、盗られた奴が", u"間抜けってことになってんのさ。"),
    Speaks<kJulien, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"……。"),
    Speaks<kJulien, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"……ため息しか、", u"出ませんね。"),
    kEnd
);

// Vincent's page uses Speaks with placement 3 but passes no ClearLayer. Both Layer::Figure1 and
// Layer::Face are then cleared before the town girl speaks, so the last three pages, the girl's,
// the child's and the townsman's, run with no figure and no face shown.
constexpr auto kStreetStruggle = Join(
    TitleCard(u"ヴァンサンは働きかけのため、", u"町の通りに立った。"),
    ScenePage(kBac<"ha030000">),
    Steps(Speaks<kVincent, 3>(Layer::Figure1, u"……読め。", u"王女派の主張だ。")),
    Steps(ClearLayer(Layer::Figure1), ClearLayer(Layer::Face),
        Speaks<kTownGirl>(u"ちょっと、押しつけて", u"行っちゃったよ……。")),
    Speaks<kChild>(u"ねえ、これ、なんて書いてあるの？"),
    Speaks<kTownsman>(u"……字が汚すぎて、", u"さっぱり読めねえな。"),
    kEnd
);

// Solo form with two unplaced speakers, the carpenter and the association member, each page
// preceded by Silent<kThibault, 3>.
constexpr auto kGoodNeighbours = Join(
    TitleCard(u"ティボーは働きかけのため、", u"エルネストの治める地を訪れた。", u"町では、大きな建物が仕上がりつつあった。"),
    ScenePage(kBac<"ha120000">),
    Silent<kThibault, 3>(Layer::Figure1), Speaks<kCarpenter>(u"もうすぐ出来上がりだ。", u"けど、何に使うのか", u"誰も教えてくれねえんだよな。"),
    Silent<kThibault, 3>(Layer::Figure1), Speaks<kAssociationMember>(u"皆さんのためになるものです。", u"今はそれだけで十分でしょう。"),
    Speaks<kThibault, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"そういや、ここの領主様は", u"協会と仲がいいんだったな。"),
    Speaks<kThibault, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"……なんだか、", u"落ち着かねえぜ。"),
    kEnd
);

// Solo form: Noel, one page of the guard's, then Noel again.
constexpr auto kMartialSpirit = Join(
    TitleCard(u"ノエルは働きかけのため、", u"マルグリットの治める地を訪れた。", u"この町は、尚武の気風で知られていた。"),
    ScenePage(kBac<"ha120000">),
    Speaks<kNoel, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"尚武の町、ね。", u"どんなものだか。"),
    Silent<kNoel, 3>(Layer::Figure1), Speaks<kGuard>(u"マルグリット様、万歳！", u"この命は、マルグリット様のために！"),
    Speaks<kNoel, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"……尚武って、", u"こういうことでしたっけ。"),
    kEnd
);

// Noel stands on Layer::Figure2 through FigureInForm<kNoel, 1, x, y> instead of a placed Speaks or
// Silent, while Richard alternates Silent and Speaking at 4 on Layer::Figure1. The last template
// argument of Noel's form is 1 on his own pages and 0 on Richard's. A new page must change both
// steps together.
constexpr auto kWantToSupport = Join(
    TitleCard(u"ノエルは働きかけの地で、", u"ひとり考えごとをしていた。"),
    ScenePage(kBac<"ha030000">),
    Steps(Silent<kRichard, 4>(Layer::Figure1), FigureInForm<kNoel, 1, 2, 1>(Layer::Figure2),
        Speaks<kNoel>(u"……。")),
    Steps(Speaking<kRichard, 4>(Layer::Figure1), FigureInForm<kNoel, 1, 2, 0>(Layer::Figure2),
        Speaks<kRichard>(u"ノエル殿、何か悩みがあるなら、", u"僕でよければ聞きますよ。")),
    Steps(Silent<kRichard, 4>(Layer::Figure1), FigureInForm<kNoel, 1, 12, 1>(Layer::Figure2),
        Speaks<kNoel>(u"……結構です。", u"これは僕の問題ですから。")),
    Steps(Silent<kRichard, 4>(Layer::Figure1), FigureInForm<kNoel, 1, 2, 1>(Layer::Figure2),
        Speaks<kNoel>(u"滅んだ家の旧臣たちのことは、", u"僕が何とかしなきゃ", u"いけないんです。")),
    kEnd
);

// Three scene pages, each restarting kMusic through ScenePage. Between them, a pass of kCleared,
// the plain backdrop and a wait leaves out TextWindow, because the ScenePage that follows opens
// it. The second pass waits 30 where the first waits 10. Marguerite's and Marcel's pages pass no
// ClearLayer, and her second-to-last page uses 43 instead of 3.
constexpr auto kSpecialLobbyingFor10 = Join(
    TitleCard(u"マルセルは働きかけのため、", u"マルグリットの館を訪れた。"),
    ScenePage(kBac<"ha100000">),
    Steps(Speaks<kMarguerite, 3>(Layer::Figure1, u"口先ばかりの方は、", u"お断りですわ。", u"どうぞ、お引き取りくださいな。")),
    Steps(kCleared[0], kCleared[1], kCleared[2], Backdrop(kPlainBackdrop), Wait(10, 10)),
    ScenePage(kBac<"ha110000">),
    Steps(Speaks<kMarcel, 3>(Layer::Figure1, u"ならば、言葉ではなく", u"行いでお見せしましょう。", u"門の前で、お待ちしております。")),
    Steps(kCleared[0], kCleared[1], kCleared[2], Backdrop(kPlainBackdrop), Wait(30, 30)),
    ScenePage(kBac<"ha101000">),
    Steps(Speaks<kMarguerite, 43>(Layer::Figure1, u"……まだ門の前に？", u"朝からずっと、ですの？")),
    Steps(Speaks<kMarguerite, 3>(Layer::Figure1, u"……仕方のない方ですわね。", u"お通ししなさい。", u"お話くらいは伺いますわ。")),
    kEnd
);

// Gaston's figure is shown with Speaking<kGaston, 3> while the lines are credited to kUnseenVoice
// and kMaskedHero. Every HideTextWindow is followed by TextWindow() before the next Speaks. The
// fight is two overlays, hb020002 then hb020001, each with sound 006 and Wait(0, 10), then sound
// 057 and Pause(30), all with the window hidden. The entrance and the exit each pair sound 026
// with a Wait carrying a kTrs value (8 in, 2 out). Marcel then returns on Layer::Figure1 through
// FigureInForm<kMarcel, 1, 43, 1>.
constexpr auto kHeroArrives = Join(
    TitleCard(u"マルセルは働きかけのため、", u"ガストンの治める北の地を訪れた。", u"夜更け、宿へ戻る途中のことだった。"),
    ScenePage(kBac<"ha031000">),
    Steps(Silent<kMarcel, 3>(Layer::Figure1), Speaks<kWomansVoice>(u"だ、誰か……！", u"助けてください！")),
    Speaks<kMarcel, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"悲鳴……？", u"麗しいご婦人の危機とあらば！"),
    Steps(ClearLayer(Layer::Figure1), Wait(0, 0),
        HideTextWindow(),
        Sound(kSnd<"026">), Speaking<kGaston, 3>(Layer::Figure1), Wait(20, 30, kTrs<"8">),
        TextWindow(), Speaks<kUnseenVoice>(u"待てい、悪党ども！", u"北の風は、悪を許さぬ！")),
    Steps(HideTextWindow(),
        Overlay(kBac<"hb020002">), Sound(kSnd<"006">), Wait(0, 10),
        Overlay(kBac<"hb020001">), Sound(kSnd<"006">), Wait(0, 10),
        Sound(kSnd<"057">), Pause(30)),
    Steps(TextWindow(), Speaking<kGaston, 3>(Layer::Figure1), Speaks<kUnseenVoice>(u"もう大丈夫だ、ご婦人。")),
    Steps(Silent<kGaston, 3>(Layer::Figure1), Speaks<kWomansVoice>(u"ありがとうございます、", u"北風仮面様！")),
    Steps(Sound(kSnd<"051">), Speaking<kGaston, 3>(Layer::Figure1),
        Speaks<kMaskedHero>(u"さらばだ！　肉はよく焼いて食えよ！")),
    Steps(HideTextWindow(),
        Sound(kSnd<"026">), ClearLayer(Layer::Figure1), Wait(20, 30, kTrs<"2">),
        TextWindow(), FigureInForm<kMarcel, 1, 43, 1>(Layer::Figure1),
        Speaks<kMarcel>(u"……今のは、見間違いでしょう。", u"私も、少々疲れているようだ。")),
    kEnd
);

// Pair form with Julien at 4 on Layer::Figure1 and Marcel at 2 on Layer::Figure2, on backdrop
// ha300200. Julien speaks three of the five pages, two in a row.
constexpr auto kPassionAndBeauty = Join(
    TitleCard(u"マルセルが働きかけを終えて", u"休んでいると、ジュリアンが訪ねてきた。"),
    ScenePage(kBac<"ha300200">),
    Speaks<kJulien, 4>(Layer::Figure1, Silent<kMarcel, 2>(Layer::Figure2), u"絵を描いておられたのですか。"),
    Silent<kJulien, 4>(Layer::Figure1), Speaks<kMarcel, 2>(Layer::Figure2, u"ええ。絵は、一瞬を", u"永遠にしてくれますから。"),
    Speaks<kJulien, 14>(Layer::Figure1, Silent<kMarcel, 2>(Layer::Figure2), u"一瞬を永遠に……。", u"騎士の命と、同じですね。"),
    Speaks<kJulien, 4>(Layer::Figure1, Silent<kMarcel, 2>(Layer::Figure2), u"散る瞬間にこそ、", u"永遠に残るものがある。"),
    Silent<kJulien, 4>(Layer::Figure1), Speaks<kMarcel, 12>(Layer::Figure2, u"……ジュリアン殿、", u"そういうことを静かに言われると、", u"少々ぞっとしますね。"),
    kEnd
);

// Pair form with Marcel at 4 on Layer::Figure1 and Roland at 2 on Layer::Figure2, also on
// ha300200. Marcel's two pages in a row each carry Silent<kRoland, 2> as their argument.
constexpr auto kLadyHaterAndLadyLover = Join(
    TitleCard(u"マルセルは働きかけの地で、", u"ロランと酒を酌み交わした。"),
    ScenePage(kBac<"ha300200">),
    Silent<kMarcel, 4>(Layer::Figure1), Speaks<kRoland, 2>(Layer::Figure2, u"マルセル殿。", u"あなたは、女性を怖いと思ったことは", u"ないのですか。"),
    Speaks<kMarcel, 4>(Layer::Figure1, Silent<kRoland, 2>(Layer::Figure2), u"怖い？　とんでもない。", u"麗しい方々ほど", u"愛すべきものはございません。"),
    Speaks<kMarcel, 14>(Layer::Figure1, Silent<kRoland, 2>(Layer::Figure2), u"そもそも女性の魅力とは、", u"第一に瞳、第二に声、", u"第三に……。"),
    Silent<kMarcel, 4>(Layer::Figure1), Speaks<kRoland, 12>(Layer::Figure2, u"……いや、もう結構です。", u"聞く相手を間違えました。"),
    kEnd
);

// Pair form reversed from most in this file: Hugues at 2 on Layer::Figure1 and Godefroy at 4 on
// Layer::Figure2. Godefroy's steps keep 4 or 14 and Hugues's 2 or 12 through all four turns.
constexpr auto kOops = Join(
    TitleCard(u"ユーグは働きかけのため、", u"伯父ゴドフロワの館を訪れた。"),
    ScenePage(kBac<"ha100000">),
    Speaks<kHugues, 2>(Layer::Figure1, Silent<kGodefroy, 4>(Layer::Figure2), u"伯父上、お願いです。", u"どうか姫様を", u"支持してください！"),
    Silent<kHugues, 2>(Layer::Figure1), Speaks<kGodefroy, 4>(Layer::Figure2, u"……ユーグよ。", u"わしは、とうに支持しておるが？"),
    Speaks<kHugues, 12>(Layer::Figure1, Silent<kGodefroy, 4>(Layer::Figure2), u"……えっ？"),
    Silent<kHugues, 2>(Layer::Figure1), Speaks<kGodefroy, 14>(Layer::Figure2, u"身内の支持も知らぬとは、", u"あの姫の陣営、", u"まことに大丈夫なのであろうな。"),
    kEnd
);

// Solo form: the barker once, then two pages of Hugues's, each clearing the face layer.
constexpr auto kHereAgainThisYear = Join(
    TitleCard(u"ユーグは働きかけのため、", u"マルグリットの治める地を訪れた。", u"木立の向こうから、呼び込みの声が響いていた。"),
    ScenePage(kBac<"ha040000">),
    Silent<kHugues, 3>(Layer::Figure1), Speaks<kBarker>(u"今年も聖なる祭りがやってくる！", u"騎士王の戦いを描いた歌劇、", u"今年も上演だよ！"),
    Speaks<kHugues, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"わあ、今年もやるんだ！", u"僕、あの歌劇が大好きなんだ。"),
    Speaks<kHugues, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"……でも、その頃に", u"任務が入っていたら", u"見に行けないなあ。"),
    kEnd
);

// Roland stands on Layer::Figure1 through FigureInForm<kRoland, 0, 4 or 14, y>, and Hugues is
// placed at 2 on Layer::Figure2. As in kWantToSupport, the last argument of Roland's form is 1 on
// his own pages and 0 on Hugues's page.
constexpr auto kComplicatedGrowth = Join(
    TitleCard(u"ユーグは働きかけの地で、", u"かつての主ロランと出会った。"),
    ScenePage(kBac<"ha100000">),
    Steps(FigureInForm<kRoland, 0, 4, 1>(Layer::Figure1), Silent<kHugues, 2>(Layer::Figure2),
        Speaks<kRoland>(u"ユーグ、見違えたぞ。", u"立派になったな。")),
    Steps(FigureInForm<kRoland, 0, 4, 0>(Layer::Figure1), Speaks<kHugues, 2>(Layer::Figure2, u"ロラン殿……。", u"あなたに鍛えてもらったおかげです。")),
    Steps(FigureInForm<kRoland, 0, 14, 1>(Layer::Figure1), Silent<kHugues, 2>(Layer::Figure2),
        Speaks<kRoland>(u"……お前を敵に回すことになるとは、", u"俺も運がない。")),
    kEnd
);

// The lady gets a face via CastFace<kElegantLady, 0, 1>() before her page. Leon's two closing
// pages each clear it with ClearLayer(Layer::Face).
constexpr auto kElegantAfternoon = Join(
    TitleCard(u"レオンは領主ルネを直に説くため、", u"その館を訪れた。", u"だが、館では茶会の真っ最中だった。"),
    ScenePage(kBac<"ha110000">),
    Speaks<kLeon, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"いやはや、", u"説得どころではありませんね。"),
    Silent<kLeon, 3>(Layer::Figure1), CastFace<kElegantLady, 0, 1>(), Speaks<kElegantLady>(u"まあ、素敵な騎士様。", u"わたくしとお茶をいかが？"),
    Speaks<kLeon, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"……なるほど。", u"こういう場でこそ、", u"口を使うべきですか。"),
    Speaks<kLeon, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"姫君の評判を広めるには、", u"うってつけの午後ですね。"),
    kEnd
);

// The townsman speaks two pages in a row, each preceded by Silent<kDamien, 3>. Damien closes the
// scene.
constexpr auto kWhoDoYouOwe = Join(
    TitleCard(u"ダミアンは働きかけのため、", u"ピエールの治める地を訪れた。"),
    ScenePage(kBac<"ha120000">),
    Speaks<kDamien, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"幼い領主の地と聞いておりましたが、", u"よく治まっておりますね。"),
    Silent<kDamien, 3>(Layer::Figure1), Speaks<kTownsman>(u"そりゃあ、切れ者のじいやさんが", u"わがままな領主様を", u"うまくあしらってるからさ。"),
    Silent<kDamien, 3>(Layer::Figure1), Speaks<kTownsman>(u"王女様のとこの", u"摂政様みたいなもんだな。"),
    Speaks<kDamien, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"……聞き捨てなりません。", u"姫君を、その領主と", u"同じにされては困ります。"),
    kEnd
);

// Simon is the only speaker: three solo pages on ha230000, with no Silent step.
constexpr auto kShieldOfTheRealm = Join(
    TitleCard(u"シモンは働きかけのため、", u"ゴドフロワの治める地を訪れた。", u"三方を異国に囲まれた土地だった。"),
    ScenePage(kBac<"ha230000">),
    Speaks<kSimon, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"……見事な守りだ。"),
    Speaks<kSimon, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"三方の国境、どこにも隙がない。", u"宰相殿は、", u"この国の盾というわけか。"),
    Speaks<kSimon, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"侮れぬ。", u"心してかからねばならぬな。"),
    kEnd
);

// ---------------------------------------------------------------- series parts
constexpr auto kMusicFestival1 = Join(
    TitleCard(u"レオンは働きかけのため、", u"エルネストの治める地を訪れた。"),
    ScenePage(kBac<"ha120000">),
    Speaks<kLeon, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"おや、楽士が多い町ですね。"),
    Silent<kLeon, 3>(Layer::Figure1), Speaks<kTownsman>(u"領主様は音楽がお好きでね。", u"援助を求めて、", u"楽士がみんな集まってくるのさ。"),
    Speaks<kLeon, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"そういえば、この地の領主は", u"目がご不自由だと", u"聞いたことがありますね。"),
    kEnd
);

// The leaflet is given a speaker and a face: ClearLayer(Layer::Figure1) removes Colin, and
// CastFace<kLeaflet, 0, 1>() puts it up. Colin's closing page puts him back at 13 on
// Layer::Figure1 inside Steps, and unlike his first page it passes no ClearLayer(Layer::Face).
constexpr auto kEducationPolicy1 = Join(
    TitleCard(u"コランは働きかけのため、", u"マルグリットの治める地を訪れた。", u"町角に、一枚のビラが貼られていた。"),
    ScenePage(kBac<"ha030000">),
    Speaks<kColin, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"おや、何のビラでしょう。"),
    Steps(ClearLayer(Layer::Figure1), CastFace<kLeaflet, 0, 1>(),
        Speaks<kLeaflet>(u"この領では、教育に力を注いでいます。", u"学ぶ者には、門を開きます。")),
    Steps(Speaks<kColin, 13>(Layer::Figure1, u"教育に力を……。", u"これは、詳しく", u"知りたいものですね。")),
    kEnd
);

// After two solo pages, the last Steps clears Layer::Figure1 and waits Wait(30, 30). Colin's final
// line is an unplaced Speaks<kColin>, so it is shown with no figure up.
constexpr auto kEducationPolicy2 = Join(
    TitleCard(u"コランは再びこの地を訪れ、", u"学び舎と学部を見て回った。"),
    ScenePage(kBac<"ha030000">),
    Speaks<kColin, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"子供の学び舎に、", u"大人のための学部まで。"),
    Speaks<kColin, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"この地の教育は、", u"実に行き届いております。"),
    Steps(ClearLayer(Layer::Figure1), Wait(30, 30),
        Speaks<kColin>(u"家の娘たちにも、", u"こういう場で学ばせてやりたい。")),
    kEnd
);

// Pair form with Marguerite at 2 on Layer::Figure1 and Colin at 4 on Layer::Figure2. The lord
// opens and closes the three turns.
constexpr auto kEducationPolicy3 = Join(
    TitleCard(u"コランは、領主マルグリットの", u"館に招かれた。"),
    ScenePage(kBac<"ha100000">),
    Speaks<kMarguerite, 2>(Layer::Figure1, Silent<kColin, 4>(Layer::Figure2), u"あなたほど教育に心を寄せる方が、", u"もっと増えればよいのですけれど。"),
    Silent<kMarguerite, 2>(Layer::Figure1), Speaks<kColin, 4>(Layer::Figure2, u"姫様も同じお心です。", u"だからこそ、私にこの地の学びを", u"調べさせてくださったのです。"),
    Speaks<kMarguerite, 12>(Layer::Figure1, Silent<kColin, 4>(Layer::Figure2), u"まあ……。", u"この国の行く末は、", u"明るいようですわね。"),
    kEnd
);

// The townsman speaks two pages in a row, each preceded by Silent<kBastien, 3>. kCityProsperity2
// follows it in kScenes.
constexpr auto kCityProsperity1 = Join(
    TitleCard(u"バスチアンは働きかけのため、", u"ゴドフロワの治める町を訪れた。", u"市場は、大変な賑わいだった。"),
    ScenePage(kBac<"ha120000">),
    Speaks<kBastien, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"すげえ人出だな！"),
    Silent<kBastien, 3>(Layer::Figure1), Speaks<kTownsman>(u"この町は昔から、", u"交易の中心なのさ。"),
    Silent<kBastien, 3>(Layer::Figure1), Speaks<kTownsman>(u"領主様も、商いで", u"のし上がったお方だからな。"),
    Speaks<kBastien, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"へえ、そうだったんですか。"),
    kEnd
);

// The child's song, then two pages of Bastien's, both on the ha120000 backdrop of part 1.
constexpr auto kCityProsperity2 = Join(
    TitleCard(u"バスチアンは再びこの町を訪れ、", u"土産を探して歩いた。"),
    ScenePage(kBac<"ha120000">),
    Silent<kBastien, 3>(Layer::Figure1), Speaks<kChild>(u"♪栄えある町、まことの都、", u"王都なんかに負けないぞ♪"),
    Speaks<kBastien, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"まことの都、ねえ。"),
    Speaks<kBastien, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"……そいつは、", u"ちょっと言い過ぎだろ。"),
    kEnd
);

// Roland's spy gets a face via CastFace<kSpy, 0, 1>() before speaking. kEasternPowerRising and
// kEasternPowerStorm repeat that step, and their title cards tell of the second and third visits.
constexpr auto kGreatEasternPower = Join(
    TitleCard(u"ロランは働きかけのため、", u"ゴドフロワの治める地を訪れた。", u"東の隣国の噂を探るためだった。"),
    ScenePage(kBac<"ha031000">),
    Speaks<kRoland, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"東の隣国は、協会の国だ。", u"それなのに、宰相殿との間に", u"何の噂もないのは妙だな。"),
    Silent<kRoland, 3>(Layer::Figure1), CastFace<kSpy, 0, 1>(), Speaks<kSpy>(u"私が、密かに探りましょう。"),
    Speaks<kRoland, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"頼む。", u"俺は表で目立って、", u"人目を引きつけておく。"),
    kEnd
);

// Second of the three Roland and spy scenes, on ha041000. Roland answers once and the scene ends.
constexpr auto kEasternPowerRising = Join(
    TitleCard(u"ロランが再びこの地を訪れると、", u"密偵が待っていた。"),
    ScenePage(kBac<"ha041000">),
    Silent<kRoland, 3>(Layer::Figure1), CastFace<kSpy, 0, 1>(), Speaks<kSpy>(u"圧力がかかりました。", u"宰相殿の手の者か、", u"協会か……。"),
    Speaks<kRoland, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"……わかった。", u"今は動きを止めよう。"),
    kEnd
);

// Third Roland and spy scene, on backdrop ha171000. Roland closes with a single solo page.
constexpr auto kEasternPowerStorm = Join(
    TitleCard(u"ロランが三たびこの地を訪れると、", u"密偵が沈んだ顔で現れた。"),
    ScenePage(kBac<"ha171000">),
    Silent<kRoland, 3>(Layer::Figure1), CastFace<kSpy, 0, 1>(), Speaks<kSpy>(u"調べは打ち切りです。", u"宰相殿から譲歩を引き出すのと", u"引き換えに。"),
    Speaks<kRoland, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"……そうか。", u"逃がした魚は", u"大きかったかもしれんな。"),
    kEnd
);

// The petty official speaks two pages in a row, each preceded by Silent<kCedric, 3>. Cedric closes
// the scene on ha300200.
constexpr auto kReconquest = Join(
    TitleCard(u"セドリックは働きかけのため、", u"マルグリットの治める地を訪れた。", u"若い役人が、西の隣国の話をした。"),
    ScenePage(kBac<"ha300200">),
    Silent<kCedric, 3>(Layer::Figure1), Speaks<kPettyOfficial>(u"西の隣国は、長い戦の末に", u"異民族の支配者を", u"追い出したそうです。"),
    Silent<kCedric, 3>(Layer::Figure1), Speaks<kPettyOfficial>(u"もし、わが国と戦になれば、", u"戦場になるのは", u"この地ですよ。"),
    Speaks<kCedric, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"……うむ。", u"心しておかねばならんのう。"),
    kEnd
);

// Cedric alone for three solo pages on ha300200. Its title card speaks of a third visit, and it
// follows kReconquest in kScenes.
constexpr auto kEmpireOfTheSun = Join(
    TitleCard(u"セドリックが三たびこの地を訪れると、", u"隣国の噂がまた届いていた。"),
    ScenePage(kBac<"ha300200">),
    Speaks<kCedric, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"日の沈まぬ帝国、じゃと？", u"大きく出たものよ。"),
    Speaks<kCedric, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"じゃが、笑ってばかりも", u"いられん。"),
    Speaks<kCedric, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"姫様にお伝えせねば。", u"この地のためにもな。"),
    kEnd
);

// Pair form with Vincent at 4 on Layer::Figure1 and Simon at 2 on Layer::Figure2. Vincent's two
// pages in a row each carry Silent<kSimon, 2> as their argument.
constexpr auto kPrepareForDarkRaid1 = Join(
    TitleCard(u"シモンは働きかけの地で、", u"ヴァンサンに呼び止められた。"),
    ScenePage(kBac<"ha040000">),
    Speaks<kVincent, 4>(Layer::Figure1, Silent<kSimon, 2>(Layer::Figure2), u"……闇の者どもが、", u"攻めてくると聞いた。"),
    Speaks<kVincent, 14>(Layer::Figure1, Silent<kSimon, 2>(Layer::Figure2), u"俺も、加えろ。"),
    Silent<kVincent, 4>(Layer::Figure1), Speaks<kSimon, 2>(Layer::Figure2, u"心強い。", u"姫君がお許しになれば、", u"喜んで迎えよう。"),
    kEnd
);

// Same pairing as part 1, with Cedric in Vincent's place at 4 on Layer::Figure1. Cedric opens and
// closes the three turns.
constexpr auto kPrepareForDarkRaid2 = Join(
    TitleCard(u"シモンは働きかけの地で、", u"老騎士セドリックと会った。"),
    ScenePage(kBac<"ha120000">),
    Speaks<kCedric, 4>(Layer::Figure1, Silent<kSimon, 2>(Layer::Figure2), u"闇の者どもとの戦、", u"わしも力を貸そう。"),
    Silent<kCedric, 4>(Layer::Figure1), Speaks<kSimon, 2>(Layer::Figure2, u"ありがたい。", u"だが、すべては", u"姫君のお心次第だ。"),
    Speaks<kCedric, 14>(Layer::Figure1, Silent<kSimon, 2>(Layer::Figure2), u"うむ。", u"姫様のご決断を待とう。"),
    kEnd
);
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kWhySuchACustom>(u"SideEventWhySuchACustom"),
    Scene<kKnightsStrength>(u"SideEventKnightsStrength"),
    Scene<kUnknownHeights>(u"SideEventUnknownHeights"),
    Scene<kWhoIsThisGuy>(u"SideEventWhoIsThisGuy"),
    Scene<kNothingAmiss>(u"SideEventNothingAmiss"),
    Scene<kOwnHorse>(u"SideEventOwnHorse"),
    Scene<kWorldExposition>(u"SideEventWorldExposition"),
    Scene<kKingdomFestival>(u"SideEventKingdomFestival"),
    Scene<kTwistAndTurn>(u"SideEventTwistAndTurn"),
    Scene<kFertileLand>(u"SideEventFertileLand"),
    Scene<kDoingHisBest>(u"SideEventDoingHisBest"),
    Scene<kCityLaw>(u"SideEventCityLaw"),
    // The name knight 30's rules give the same scene.
    Scene<kCityLaw>(u"SideEventCityLaw3"),
    Scene<kStreetStruggle>(u"SideEventStreetStruggle"),
    Scene<kGoodNeighbours>(u"SideEventGoodNeighbours"),
    Scene<kMartialSpirit>(u"SideEventMartialSpirit"),
    Scene<kWantToSupport>(u"SideEventWantToSupport"),
    Scene<kSpecialLobbyingFor10>(u"SideEventSpecialLobbyingFor10"),
    Scene<kHeroArrives>(u"SideEventHeroArrives"),
    Scene<kPassionAndBeauty>(u"SideEventPassionAndBeauty"),
    Scene<kLadyHaterAndLadyLover>(u"SideEventLadyHaterAndLadyLover"),
    Scene<kOops>(u"SideEventOops"),
    Scene<kHereAgainThisYear>(u"SideEventHereAgainThisYear"),
    Scene<kComplicatedGrowth>(u"SideEventComplicatedGrowth"),
    Scene<kElegantAfternoon>(u"SideEventElegantAfternoon"),
    Scene<kWhoDoYouOwe>(u"SideEventWhoDoYouOwe"),
    Scene<kShieldOfTheRealm>(u"SideEventShieldOfTheRealm"),
    Scene<kMusicFestival1>(u"SideEventMusicFestival1"),
    Scene<kEducationPolicy1>(u"SideEventEducationPolicy1"),
    Scene<kEducationPolicy2>(u"SideEventEducationPolicy2"),
    Scene<kEducationPolicy3>(u"SideEventEducationPolicy3"),
    Scene<kCityProsperity1>(u"SideEventCityProsperity1"),
    Scene<kCityProsperity2>(u"SideEventCityProsperity2"),
    Scene<kGreatEasternPower>(u"SideEventGreatEasternPower"),
    Scene<kEasternPowerRising>(u"SideEventEasternPowerRising"),
    Scene<kEasternPowerStorm>(u"SideEventEasternPowerStorm"),
    Scene<kReconquest>(u"SideEventReconquest"),
    Scene<kEmpireOfTheSun>(u"SideEventEmpireOfTheSun"),
    Scene<kPrepareForDarkRaid1>(u"SideEventPrepareForDarkRaid1"),
    Scene<kPrepareForDarkRaid2>(u"SideEventPrepareForDarkRaid2"),
};

} // namespace

// Hands the second table to callers as a read-only span over kScenes: 40 entries and 39 distinct
// step arrays, since kCityLaw appears under two names. kScenes sits in an unnamed namespace, so
// this function is the only way other files reach it. As a namespace-scope constexpr array it
// lasts for the whole program, so a caller may keep the span.
std::span<const SceneDef> SideEventSecondScenes()
{
    // The array converts to std::span implicitly, with its size taken from the array type.
    return kScenes;
}

} // namespace GTav
