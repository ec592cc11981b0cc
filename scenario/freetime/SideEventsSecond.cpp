// The second table of side events: events tied to a companion knight or to
// no area, the series ordered by turn windows and by the dark-raid chapter,
// the court's own scene, and the scenes with presentation steps of their own.
#include "scenario/cast/Knights21Cast.h"
#include "scenario/cast/Knights28Cast.h"
#include "scenario/cast/Knights34Cast.h"
#include "scenario/cast/LordsCast.h"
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
using Michel = Solo<kMichel>;
constexpr auto kWhySuchACustom = Join(
    TitleCard(u"ミシェルは働きかけのため、", u"フェルナンの治める地を訪れた。", u"だが、気づけば野の只中で道に迷っていた。"),
    ScenePage(kBac<"ha170000">),
    Michel::Says(u"こ、ここはどこでしょう……。", u"町はどっちだったかな。"),
    Michel::Hears(kVillager, u"砂の神よ、雨を降らせたまえ。", u"この地に緑をもたらしたまえ……。"),
    Michel::Says<1>(u"あ、歌声……？", u"でも、このあたりは", u"もう緑でいっぱいなのに。"),
    Michel::Says(u"と、とにかく、", u"あの人たちに道を聞きましょう！"),
    kEnd
);

using MichelThibault = Duo<kMichel, 4, kThibault, 2>;
constexpr auto kKnightsStrength = Join(
    TitleCard(u"ミシェルは働きかけの地で、", u"同じ騎士のティボーを訪ねた。"),
    ScenePage(kBac<"ha040000">),
    MichelThibault::First(u"ティボーさん。", u"騎士の強さって、", u"何なんでしょう。"),
    MichelThibault::Second(u"騎士の強さねえ……。", u"そいつは主あってのもんだ。"),
    MichelThibault::Second<1>(u"主がいなけりゃ、", u"騎士なんてただの腕っぷし自慢さ。"),
    MichelThibault::First<1>(u"ど、どうして", u"そう思うんですか？"),
    MichelThibault::Second(u"……お前さんが、", u"そのわけを知る日が来ねえことを", u"祈ってるぜ。"),
    kEnd
);

using Oscar = Solo<kOscar>;
constexpr auto kUnknownHeights = Join(
    TitleCard(u"オスカーは働きかけのため、", u"エルネストの治める地を訪れた。", u"丘の向こうに、巨大な塔が見えた。"),
    ScenePage(kBac<"ha130000">),
    Oscar::Says(u"なんだ、あのでけえ塔は！"),
    Oscar::HearsFace<kOldShepherd>(u"協会が建てておる塔じゃよ。", u"天に届かせるつもりらしいわい。"),
    Oscar::Says<1>(u"天にだと？", u"面白え、てっぺんまで", u"登ってやるぜ！"),
    Steps(ClearLayer(Layer::Figure1), CastFace<kOldShepherd, 10, 1>(),
        Speaks<kOldShepherd>(u"こりゃ、待て！", u"協会の者に見つかったら……", u"……行ってしもうた。")),
    kEnd
);

using OscarRichard = Duo<kOscar, 4, kRichard, 2>;
constexpr auto kWhoIsThisGuy = Join(
    TitleCard(u"オスカーは働きかけの地で、", u"リシャールと行き合った。"),
    Steps(TitlePage(u"リシャールは行く先々で、", u"先祖の話をしながら", u"オスカーの前を歩いていた。")),
    ScenePage(kBac<"ha120000">),
    OscarRichard::Second(u"……というわけで、", u"僕の曾祖父は", u"王家の剣術指南役だったのです。"),
    OscarRichard::First<1>(u"おい、いい加減にしろ！", u"先祖がどうした！"),
    OscarRichard::First(u"剣を振るのは、", u"お前の先祖じゃなくてお前だろうが！"),
    OscarRichard::First<1>(u"付き合ってられねえ。", u"俺は先に行くぜ！"),
    Steps(ClearLayer(Layer::Figure1), Sound(kSnd<"058">), Wait(30, 30), Pause(20),
        Speaks<kRichard, 2>(Layer::Figure2, u"……僕は、", u"何か失礼なことを", u"言ったでしょうか？")),
    kEnd
);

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

using TheoFernand = Duo<kTheo, 4, kFernand, 2>;
constexpr auto kOwnHorse = Join(
    TitleCard(u"テオは働きかけのため、", u"フェルナンの治める地を訪れた。", u"老領主に誘われ、二人は遠乗りに出た。"),
    ScenePage(kBac<"ha040000">),
    TheoFernand::Second(u"おい小僧、", u"お前の馬は何という名じゃ。"),
    TheoFernand::First(u"『白銀の風』です！"),
    TheoFernand::Second<1>(u"なんじゃと？", u"伝説の名馬と同じ名ではないか。", u"そんな痩せ馬が、生意気な。"),
    TheoFernand::First<1>(u"え、ええっ！？", u"僕、そんなつもりじゃ……。"),
    TheoFernand::Second(u"ふん、ならば名に恥じぬ脚を", u"見せてみい！", u"ほれ、遅れるでないぞ！"),
    kEnd
);

constexpr Step kTheoFace = FigureInForm<kTheo, 1, 0, 1>(Layer::Face);
constexpr Step kTheoFaceGlad = FigureInForm<kTheo, 1, 10, 1>(Layer::Face);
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

using Mathias = Solo<kMathias>;
constexpr auto kKingdomFestival = Join(
    TitleCard(u"マティアスは働きかけのため、", u"バルタザールの治める地を訪れた。", u"町は、妙な熱気に包まれていた。"),
    ScenePage(kBac<"ha120000">),
    Mathias::Hears(kTownsman, u"聞いたか？", u"領主様に決闘を挑んだ奴が", u"いるんだってよ！"),
    Mathias::Hears(kTownGirl, u"まあ、すごい！", u"見に行かなくっちゃ！"),
    Mathias::Says(u"これほどの人出とは。"),
    Mathias::Says<1>(u"席を売れば、", u"領主の懐も潤うでしょうに。", u"惜しい計算ですね。"),
    kEnd
);

using MathiasNoel = Duo<kMathias, 4, kNoel, 2>;
constexpr auto kTwistAndTurn = Join(
    TitleCard(u"マティアスは働きかけの地で、", u"ノエルと行き合った。"),
    ScenePage(kBac<"ha120000">),
    MathiasNoel::Second(u"マティアスさんの頭の柔らかさは、", u"正直、うらやましいです。"),
    MathiasNoel::First(u"おや、ありがとうございます。"),
    MathiasNoel::First<1>(u"ですが、同じ理屈でいけば、", u"あなたは頭が固い。", u"つまり、当てにならないことになりますね。"),
    MathiasNoel::Second<1>(u"……っ！", u"もういいです！"),
    Steps(ClearLayer(Layer::Figure2), Sound(kSnd<"009">), Wait(30, 30), Pause(30),
        Speaks<kMathias, 4>(Layer::Figure1, u"……冗談の計算を、", u"誤りましたか。")),
    kEnd
);

using Colin = Solo<kColin>;
constexpr auto kFertileLand = Join(
    TitleCard(u"コランは働きかけのため、", u"アルノーの治める地を訪れた。", u"畑は、実りの秋を迎えていた。"),
    ScenePage(kBac<"ha040000">),
    Colin::Hears(kVillager, u"実れや実れ、黄金の麦よ。", u"刈れや刈れ、日の暮れるまで……。"),
    Colin::Says(u"よい歌ですね。"),
    Colin::Says<1>(u"こうした素朴な秋こそ、", u"何よりの宝です。", u"家の者にも見せてやりたい。"),
    kEnd
);

using RegentMaid = Duo<kRegent, 4, kMaid, 2>;
constexpr auto kDoingHisBest = Join(
    TitleCard(u"ブノワが働きかけに出ている間、", u"城に一通の手紙が届いた。"),
    ScenePage(kBac<"ha080000">),
    Steps(CastFace<Cast::kPrincess, 0, 1>()),
    RegentMaid::First(u"姫様、アルノー殿より", u"礼状が届いております。"),
    RegentMaid::First(u"ブノワは言葉こそ拙いものの、", u"領内のあちこちで", u"人助けをしておるそうで。"),
    RegentMaid::First<1>(u"おかげで、姫様の評判より", u"ブノワ自身の評判のほうが", u"上がっておるとか。"),
    RegentMaid::Second(u"あら、摂政様より", u"人気者かもしれませんわね。"),
    RegentMaid::First(u"……侍女殿、", u"静かにしておれ。"),
    kEnd
);

using Julien = Solo<kJulien>;
constexpr auto kCityLaw = Join(
    TitleCard(u"ジュリアンは働きかけのため、", u"混沌の町を訪れた。", u"通りで、言い争う声がした。"),
    ScenePage(kBac<"ha030000">),
    Julien::Says(u"喧嘩ですか……。", u"誰も止めようとしませんね。"),
    Julien::HearsFace<kShadyMan>(u"へへっ、財布はいただいたぜ。", u"この町の掟じゃ、盗られた奴が", u"間抜けってことになってんのさ。"),
    Julien::Says<1>(u"……。"),
    Julien::Says(u"……ため息しか、", u"出ませんね。"),
    kEnd
);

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

using Thibault = Solo<kThibault>;
constexpr auto kGoodNeighbours = Join(
    TitleCard(u"ティボーは働きかけのため、", u"エルネストの治める地を訪れた。", u"町では、大きな建物が仕上がりつつあった。"),
    ScenePage(kBac<"ha120000">),
    Thibault::Hears(kCarpenter, u"もうすぐ出来上がりだ。", u"けど、何に使うのか", u"誰も教えてくれねえんだよな。"),
    Thibault::Hears(kAssociationMember, u"皆さんのためになるものです。", u"今はそれだけで十分でしょう。"),
    Thibault::Says(u"そういや、ここの領主様は", u"協会と仲がいいんだったな。"),
    Thibault::Says<1>(u"……なんだか、", u"落ち着かねえぜ。"),
    kEnd
);

using Noel = Solo<kNoel>;
constexpr auto kMartialSpirit = Join(
    TitleCard(u"ノエルは働きかけのため、", u"マルグリットの治める地を訪れた。", u"この町は、尚武の気風で知られていた。"),
    ScenePage(kBac<"ha120000">),
    Noel::Says(u"尚武の町、ね。", u"どんなものだか。"),
    Noel::Hears(kGuard, u"マルグリット様、万歳！", u"この命は、マルグリット様のために！"),
    Noel::Says<1>(u"……尚武って、", u"こういうことでしたっけ。"),
    kEnd
);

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

constexpr auto kHeroArrives = Join(
    TitleCard(u"マルセルは働きかけのため、", u"ガストンの治める北の地を訪れた。", u"夜更け、宿へ戻る途中のことだった。"),
    ScenePage(kBac<"ha031000">),
    Steps(Silent<kMarcel, 3>(Layer::Figure1), Speaks<kWomansVoice>(u"だ、誰か……！", u"助けてください！")),
    Solo<kMarcel>::Says(u"悲鳴……？", u"麗しいご婦人の危機とあらば！"),
    Steps(ClearLayer(Layer::Figure1), Wait(0, 0),
        HideTextWindow(),
        Sound(kSnd<"026">), Speaking<kGaston, 3>(Layer::Figure1), Wait(20, 30, kTrs<"8">),
        TextWindow(), Speaks<kUnseenVoice>(u"待てい、悪党ども！", u"北の風は、悪を許さぬ！")),
    Steps(HideTextWindow(),
        Sprite(Layer::Effect, kBac<"hb020002">), Sound(kSnd<"006">), Wait(0, 10),
        Sprite(Layer::Effect, kBac<"hb020001">), Sound(kSnd<"006">), Wait(0, 10),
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

using JulienMarcel = Duo<kJulien, 4, kMarcel, 2>;
constexpr auto kPassionAndBeauty = Join(
    TitleCard(u"マルセルが働きかけを終えて", u"休んでいると、ジュリアンが訪ねてきた。"),
    ScenePage(kBac<"ha300200">),
    JulienMarcel::First(u"絵を描いておられたのですか。"),
    JulienMarcel::Second(u"ええ。絵は、一瞬を", u"永遠にしてくれますから。"),
    JulienMarcel::First<1>(u"一瞬を永遠に……。", u"騎士の命と、同じですね。"),
    JulienMarcel::First(u"散る瞬間にこそ、", u"永遠に残るものがある。"),
    JulienMarcel::Second<1>(u"……ジュリアン殿、", u"そういうことを静かに言われると、", u"少々ぞっとしますね。"),
    kEnd
);

using MarcelRoland = Duo<kMarcel, 4, kRoland, 2>;
constexpr auto kLadyHaterAndLadyLover = Join(
    TitleCard(u"マルセルは働きかけの地で、", u"ロランと酒を酌み交わした。"),
    ScenePage(kBac<"ha300200">),
    MarcelRoland::Second(u"マルセル殿。", u"あなたは、女性を怖いと思ったことは", u"ないのですか。"),
    MarcelRoland::First(u"怖い？　とんでもない。", u"麗しい方々ほど", u"愛すべきものはございません。"),
    MarcelRoland::First<1>(u"そもそも女性の魅力とは、", u"第一に瞳、第二に声、", u"第三に……。"),
    MarcelRoland::Second<1>(u"……いや、もう結構です。", u"聞く相手を間違えました。"),
    kEnd
);

using HuguesGodefroy = Duo<kHugues, 2, kGodefroy, 4>;
constexpr auto kOops = Join(
    TitleCard(u"ユーグは働きかけのため、", u"伯父ゴドフロワの館を訪れた。"),
    ScenePage(kBac<"ha100000">),
    HuguesGodefroy::First(u"伯父上、お願いです。", u"どうか姫様を", u"支持してください！"),
    HuguesGodefroy::Second(u"……ユーグよ。", u"わしは、とうに支持しておるが？"),
    HuguesGodefroy::First<1>(u"……えっ？"),
    HuguesGodefroy::Second<1>(u"身内の支持も知らぬとは、", u"あの姫の陣営、", u"まことに大丈夫なのであろうな。"),
    kEnd
);

using Hugues = Solo<kHugues>;
constexpr auto kHereAgainThisYear = Join(
    TitleCard(u"ユーグは働きかけのため、", u"マルグリットの治める地を訪れた。", u"広場に、呼び込みの声が響いていた。"),
    ScenePage(kBac<"ha040000">),
    Hugues::Hears(kBarker, u"今年も聖なる祭りがやってくる！", u"騎士王の戦いを描いた歌劇、", u"今年も上演だよ！"),
    Hugues::Says<1>(u"わあ、今年もやるんだ！", u"僕、あの歌劇が大好きなんだ。"),
    Hugues::Says(u"……でも、その頃に", u"任務が入っていたら", u"見に行けないなあ。"),
    kEnd
);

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

using Leon = Solo<kLeon>;
constexpr auto kElegantAfternoon = Join(
    TitleCard(u"レオンは領主ルネを直に説くため、", u"その館を訪れた。", u"だが、館では茶会の真っ最中だった。"),
    ScenePage(kBac<"ha110000">),
    Leon::Says(u"いやはや、", u"説得どころではありませんね。"),
    Leon::HearsFace<kElegantLady>(u"まあ、素敵な騎士様。", u"わたくしとお茶をいかが？"),
    Leon::Says<1>(u"……なるほど。", u"こういう場でこそ、", u"口を使うべきですか。"),
    Leon::Says(u"姫君の評判を広めるには、", u"うってつけの午後ですね。"),
    kEnd
);

using Damien = Solo<kDamien>;
constexpr auto kWhoDoYouOwe = Join(
    TitleCard(u"ダミアンは働きかけのため、", u"ピエールの治める地を訪れた。"),
    ScenePage(kBac<"ha120000">),
    Damien::Says(u"幼い領主の地と聞いておりましたが、", u"よく治まっておりますね。"),
    Damien::Hears(kTownsman, u"そりゃあ、切れ者のじいやさんが", u"わがままな領主様を", u"うまくあしらってるからさ。"),
    Damien::Hears(kTownsman, u"王女様のとこの", u"摂政様みたいなもんだな。"),
    Damien::Says<1>(u"……聞き捨てなりません。", u"姫君を、その領主と", u"同じにされては困ります。"),
    kEnd
);

using Simon = Solo<kSimon>;
constexpr auto kShieldOfTheRealm = Join(
    TitleCard(u"シモンは働きかけのため、", u"ゴドフロワの治める地を訪れた。", u"三方を異国に囲まれた土地だった。"),
    ScenePage(kBac<"ha230000">),
    Simon::Says(u"……見事な守りだ。"),
    Simon::Says<1>(u"三方の国境、どこにも隙がない。", u"宰相殿は、", u"この国の盾というわけか。"),
    Simon::Says(u"侮れぬ。", u"心してかからねばならぬな。"),
    kEnd
);

// ---------------------------------------------------------------- series parts
constexpr auto kMusicFestival1 = Join(
    TitleCard(u"レオンは働きかけのため、", u"エルネストの治める地を訪れた。"),
    ScenePage(kBac<"ha120000">),
    Leon::Says(u"おや、楽士が多い町ですね。"),
    Leon::Hears(kTownsman, u"領主様は音楽がお好きでね。", u"援助を求めて、", u"楽士がみんな集まってくるのさ。"),
    Leon::Says<1>(u"そういえば、この地の領主は", u"目がご不自由だと", u"聞いたことがありますね。"),
    kEnd
);

using Colin10 = Solo<kColin>;
constexpr auto kEducationPolicy1 = Join(
    TitleCard(u"コランは働きかけのため、", u"マルグリットの治める地を訪れた。", u"町角に、一枚のビラが貼られていた。"),
    ScenePage(kBac<"ha030000">),
    Colin10::Says(u"おや、何のビラでしょう。"),
    Steps(ClearLayer(Layer::Figure1), CastFace<kLeaflet, 0, 1>(),
        Speaks<kLeaflet>(u"この領では、教育に力を注いでいます。", u"学ぶ者には、門を開きます。")),
    Steps(Speaks<kColin, 13>(Layer::Figure1, u"教育に力を……。", u"これは、詳しく", u"知りたいものですね。")),
    kEnd
);

constexpr auto kEducationPolicy2 = Join(
    TitleCard(u"コランは再びこの地を訪れ、", u"学び舎と学部を見て回った。"),
    ScenePage(kBac<"ha030000">),
    Colin10::Says(u"子供の学び舎に、", u"大人のための学部まで。"),
    Colin10::Says<1>(u"この地の教育は、", u"実に行き届いております。"),
    Steps(ClearLayer(Layer::Figure1), Wait(30, 30),
        Speaks<kColin>(u"家の娘たちにも、", u"こういう場で学ばせてやりたい。")),
    kEnd
);

using MargueriteColin = Duo<kMarguerite, 2, kColin, 4>;
constexpr auto kEducationPolicy3 = Join(
    TitleCard(u"コランは、領主マルグリットの", u"館に招かれた。"),
    ScenePage(kBac<"ha100000">),
    MargueriteColin::First(u"あなたほど教育に心を寄せる方が、", u"もっと増えればよいのですけれど。"),
    MargueriteColin::Second(u"姫様も同じお心です。", u"だからこそ、私にこの地の学びを", u"調べさせてくださったのです。"),
    MargueriteColin::First<1>(u"まあ……。", u"この国の行く末は、", u"明るいようですわね。"),
    kEnd
);

using Bastien = Solo<kBastien>;
constexpr auto kCityProsperity1 = Join(
    TitleCard(u"バスチアンは働きかけのため、", u"ゴドフロワの治める町を訪れた。", u"市場は、大変な賑わいだった。"),
    ScenePage(kBac<"ha120000">),
    Bastien::Says(u"すげえ人出だな！"),
    Bastien::Hears(kTownsman, u"この町は昔から、", u"交易の中心なのさ。"),
    Bastien::Hears(kTownsman, u"領主様も、商いで", u"のし上がったお方だからな。"),
    Bastien::Says<1>(u"へえ、そうだったんですか。"),
    kEnd
);

constexpr auto kCityProsperity2 = Join(
    TitleCard(u"バスチアンは再びこの町を訪れ、", u"土産を探して歩いた。"),
    ScenePage(kBac<"ha120000">),
    Bastien::Hears(kChild, u"♪栄えある町、まことの都、", u"王都なんかに負けないぞ♪"),
    Bastien::Says(u"まことの都、ねえ。"),
    Bastien::Says<1>(u"……そいつは、", u"ちょっと言い過ぎだろ。"),
    kEnd
);

using Roland = Solo<kRoland>;
constexpr auto kGreatEasternPower = Join(
    TitleCard(u"ロランは働きかけのため、", u"ゴドフロワの治める地を訪れた。", u"東の隣国の噂を探るためだった。"),
    ScenePage(kBac<"ha031000">),
    Roland::Says(u"東の隣国は、協会の国だ。", u"それなのに、宰相殿との間に", u"何の噂もないのは妙だな。"),
    Roland::HearsFace<kSpy>(u"私が、密かに探りましょう。"),
    Roland::Says<1>(u"頼む。", u"俺は表で目立って、", u"人目を引きつけておく。"),
    kEnd
);

constexpr auto kEasternPowerRising = Join(
    TitleCard(u"ロランが再びこの地を訪れると、", u"密偵が待っていた。"),
    ScenePage(kBac<"ha041000">),
    Roland::HearsFace<kSpy>(u"圧力がかかりました。", u"宰相殿の手の者か、", u"協会か……。"),
    Roland::Says(u"……わかった。", u"今は動きを止めよう。"),
    kEnd
);

constexpr auto kEasternPowerStorm = Join(
    TitleCard(u"ロランが三たびこの地を訪れると、", u"密偵が沈んだ顔で現れた。"),
    ScenePage(kBac<"ha171000">),
    Roland::HearsFace<kSpy>(u"調べは打ち切りです。", u"宰相殿から譲歩を引き出すのと", u"引き換えに。"),
    Roland::Says<1>(u"……そうか。", u"逃がした魚は", u"大きかったかもしれんな。"),
    kEnd
);

using Cedric = Solo<kCedric>;
constexpr auto kReconquest = Join(
    TitleCard(u"セドリックは働きかけのため、", u"マルグリットの治める地を訪れた。", u"若い役人が、西の隣国の話をした。"),
    ScenePage(kBac<"ha300200">),
    Cedric::Hears(kPettyOfficial, u"西の隣国は、長い戦の末に", u"異民族の支配者を", u"追い出したそうです。"),
    Cedric::Hears(kPettyOfficial, u"もし、わが国と戦になれば、", u"戦場になるのは", u"この地ですよ。"),
    Cedric::Says(u"……うむ。", u"心しておかねばならんのう。"),
    kEnd
);

constexpr auto kEmpireOfTheSun = Join(
    TitleCard(u"セドリックが三たびこの地を訪れると、", u"隣国の噂がまた届いていた。"),
    ScenePage(kBac<"ha300200">),
    Cedric::Says(u"日の沈まぬ帝国、じゃと？", u"大きく出たものよ。"),
    Cedric::Says<1>(u"じゃが、笑ってばかりも", u"いられん。"),
    Cedric::Says(u"姫様にお伝えせねば。", u"この地のためにもな。"),
    kEnd
);

using VincentSimon = Duo<kVincent, 4, kSimon, 2>;
constexpr auto kPrepareForDarkRaid1 = Join(
    TitleCard(u"シモンは働きかけの地で、", u"ヴァンサンに呼び止められた。"),
    ScenePage(kBac<"ha040000">),
    VincentSimon::First(u"……闇の者どもが、", u"攻めてくると聞いた。"),
    VincentSimon::First<1>(u"俺も、加えろ。"),
    VincentSimon::Second(u"心強い。", u"姫君がお許しになれば、", u"喜んで迎えよう。"),
    kEnd
);

using CedricSimon = Duo<kCedric, 4, kSimon, 2>;
constexpr auto kPrepareForDarkRaid2 = Join(
    TitleCard(u"シモンは働きかけの地で、", u"老騎士セドリックと会った。"),
    ScenePage(kBac<"ha120000">),
    CedricSimon::First(u"闇の者どもとの戦、", u"わしも力を貸そう。"),
    CedricSimon::Second(u"ありがたい。", u"だが、すべては", u"姫君のお心次第だ。"),
    CedricSimon::First<1>(u"うむ。", u"姫様のご決断を待とう。"),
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

std::span<const SceneDef> SideEventSecondScenes()
{
    return kScenes;
}

} // namespace GTav
