// The side events in numbered series: each part plays on a later lobbying
// call of the same knight in the same area than the part before it.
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
// ---------------------------------------------------------------- the sailors of area 6 (knight 25)
constexpr auto kSailors1 = Join(
    TitleCard(u"リシャールは働きかけのため、", u"ヴィクトルの治める港町を訪れた。", u"町は、大きな博覧会を終えたばかりだった。"),
    ScenePage(kBac<"ha030000">),
    Speaks<kRichard, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"ああ、博覧会は昨日で", u"終わってしまったのか……。", u"一足遅かったな。"),
    Silent<kRichard, 3>(Layer::Figure1), Speaks<kForeignMerchant>(u"もし、そこの騎士様。", u"博覧会に出した品なら、", u"まだ私の手元にございますよ。"),
    Speaks<kRichard, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"本当ですか？"),
    Silent<kRichard, 3>(Layer::Figure1), Speaks<kForeignMerchant>(u"海の向こうの品々です。", u"よろしければ、", u"お見せいたしましょう。"),
    Speaks<kRichard, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"ぜひ、お願いします！"),
    kEnd
);

// Second part of the sailors series, on backdrop ha120000 where part 1 used ha030000. The merchant
// has no placement of his own, so each of his pages is preceded by Silent<kRichard, 3> on
// Layer::Figure1, which keeps Richard's figure up but not speaking. Each of Richard's own pages
// passes ClearLayer(Layer::Face) into Speaks so the face layer is emptied as he takes the turn.
// The other solo-knight scenes in this file use the same exchange.
constexpr auto kSailors2 = Join(
    TitleCard(u"リシャールは再び港町を訪れた。", u"市場で、あの異国の商人と", u"ばったり出会った。"),
    ScenePage(kBac<"ha120000">),
    Silent<kRichard, 3>(Layer::Figure1), Speaks<kForeignMerchant>(u"おや、騎士様。", u"またお会いしましたね。"),
    Speaks<kRichard, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"この前は、珍しい品を", u"ありがとうございました。"),
    Silent<kRichard, 3>(Layer::Figure1), Speaks<kForeignMerchant>(u"いえいえ。騎士様のお国の話も、", u"ぜひ聞かせてくださいな。", u"代わりに、海の向こうの話をしましょう。"),
    Speaks<kRichard, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"話の交換ですね。", u"喜んで！"),
    kEnd
);

// The title card gives only two lines, so TitlePage fills the third with an empty string and the
// narration page still has three lines. Part 3 reuses part 2's ha120000 backdrop. Richard's last
// two pages come back to back, each with its own ClearLayer(Layer::Face), and the second template
// number goes from 13 back to 3 between them.
constexpr auto kSailors3 = Join(
    TitleCard(u"リシャールが港町を訪れると、", u"広場に人だかりができていた。"),
    ScenePage(kBac<"ha120000">),
    Speaks<kRichard, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"あれは……あの商人！？", u"なぜ、兵に引き立てられて……。"),
    Silent<kRichard, 3>(Layer::Figure1), Speaks<kCrowd>(u"異国の密偵だってよ。", u"博覧会に紛れて、", u"この国を探ってたんだとさ。"),
    Speaks<kRichard, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"そんな……。", u"僕が話したことも、", u"すべて……？"),
    Speaks<kRichard, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"……人を信じるのは、", u"難しいものですね。"),
    kEnd
);

// ---------------------------------------------------------------- the ways of survival of area 11 (knight 34)
constexpr auto kSurvivalArt1 = Join(
    TitleCard(u"マティアスは働きかけのため、", u"フェルナンの治める地を訪れた。", u"町には、張り詰めた空気が漂っていた。"),
    ScenePage(kBac<"ha031000">),
    Speaks<kMathias, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"ずいぶんと物々しいですね。", u"何かあったのですか。"),
    Silent<kMathias, 3>(Layer::Figure1), Speaks<kSoldier>(u"森から、獣や闇の者どもが", u"出てくるのであります。", u"夜は誰も外を歩きません。"),
    Speaks<kMathias, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"なるほど。", u"被害の頻度と規模を考えれば、", u"この緊張は合理的ですね。"),
    kEnd
);

// Every page of the trap maker's repeats Silent<kMathias, 3>(Layer::Figure1) before
// Speaks<kTrapMaker>, even his one-line reply, so each page marks Mathias again as not speaking.
// Mathias closes with two pages in a row, each passing ClearLayer(Layer::Face).
constexpr auto kSurvivalArt2 = Join(
    TitleCard(u"マティアスは再びこの地を訪れ、", u"罠を売る店に立ち寄った。"),
    ScenePage(kBac<"ha030000">),
    Silent<kMathias, 3>(Layer::Figure1), Speaks<kTrapMaker>(u"いらっしゃい。", u"獣よけの罠なら、この店が一番だぜ。"),
    Speaks<kMathias, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"……このばねの強さでは、", u"大きな獣は逃げてしまいますね。"),
    Silent<kMathias, 3>(Layer::Figure1), Speaks<kTrapMaker>(u"な、なんだと？"),
    Speaks<kMathias, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"それに、この留め具の位置も", u"非効率です。", u"よろしい、説明しましょう。"),
    Speaks<kMathias, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"まず、力の向きを計算して……。"),
    kEnd
);

// Pair form: Mathias at placement 2 on Layer::Figure1, Fernand at 4 on Layer::Figure2. The figure
// not speaking is marked Silent, either as a step before the speaker's Speaks (on Fernand's turns)
// or as the step argument inside the speaker's Speaks (on Mathias's turns). No pair page passes
// ClearLayer(Layer::Face). Fernand speaks three of the five pages, two of them in a row.
constexpr auto kSurvivalArt3 = Join(
    TitleCard(u"マティアスの考えた罠は評判を呼び、", u"彼は領主の館に招かれた。"),
    ScenePage(kBac<"ha100000">),
    Silent<kMathias, 2>(Layer::Figure1), Speaks<kFernand, 4>(Layer::Figure2, u"ふん、お前か。", u"あの罠を考えたのは。"),
    Speaks<kMathias, 2>(Layer::Figure1, Silent<kFernand, 4>(Layer::Figure2), u"はい。", u"少々、改良を加えただけですが。"),
    Silent<kMathias, 2>(Layer::Figure1), Speaks<kFernand, 14>(Layer::Figure2, u"あれはよくできておる。", u"わしの工房の者も感心しておったわい。"),
    Silent<kMathias, 2>(Layer::Figure1), Speaks<kFernand, 4>(Layer::Figure2, u"お前のような者を使うとは、", u"あの小娘もなかなかじゃな。"),
    Speaks<kMathias, 12>(Layer::Figure1, Silent<kFernand, 4>(Layer::Figure2), u"お褒めの言葉、", u"姫様にお伝えいたします。"),
    kEnd
);

// ---------------------------------------------------------------- the great church of area 7 (knight 31)
constexpr auto kCathedral1 = Join(
    TitleCard(u"レオンは働きかけのため、", u"ガストンの治める北の地を訪れた。", u"町外れに、巨大な霊廟がそびえていた。"),
    ScenePage(kBac<"ha140000">),
    Speaks<kLeon, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"これが、この地の初代公爵の", u"霊廟ですか。", u"いやはや、大きいですねえ。"),
    Speaks<kLeon, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"これほどの墓を建てさせた人物とは、", u"どんな方だったのでしょう。"),
    Speaks<kLeon, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"少し、その血筋を", u"調べてみましょうか。"),
    kEnd
);

// Four alternating turns with the historian, then Richard's, here Leon's, closing page.
// kCathedral2 and kCathedral3 both use backdrop ha040000, while part 1 used ha140000.
constexpr auto kCathedral2 = Join(
    TitleCard(u"レオンは再びこの地を訪れ、", u"町の歴史家を訪ねた。"),
    ScenePage(kBac<"ha040000">),
    Speaks<kLeon, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"初代公爵について、", u"何かご存じありませんか。"),
    Silent<kLeon, 3>(Layer::Figure1), Speaks<kHistorian>(u"初代公爵、ですか。", u"ええ、それはもう、", u"立派なお墓がございますな。"),
    Speaks<kLeon, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"いえ、お墓ではなく、", u"お人柄のほうを……。"),
    Silent<kLeon, 3>(Layer::Figure1), Speaks<kHistorian>(u"お人柄……。", u"はて、私の調べでは、", u"お墓が大きかったとしか。"),
    Speaks<kLeon, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"……どうも、", u"お邪魔いたしました。"),
    kEnd
);

// The pair here is the other way round from kSurvivalArt3: the knight Leon stands at 4 on
// Layer::Figure1 and the lord Gaston at 2 on Layer::Figure2. Through all five turns Leon's steps
// carry 4 or 14 and Gaston's 2 or 12, and each keeps the same layer. Any page added here should
// keep both on those layers.
constexpr auto kCathedral3 = Join(
    TitleCard(u"レオンが三たびこの地を訪れると、", u"領主ガストンが彼を呼びつけた。"),
    ScenePage(kBac<"ha040000">),
    Silent<kLeon, 4>(Layer::Figure1), Speaks<kGaston, 2>(Layer::Figure2, u"おう、お前か。", u"俺のご先祖を嗅ぎ回ってるってのは。"),
    Speaks<kLeon, 4>(Layer::Figure1, Silent<kGaston, 2>(Layer::Figure2), u"お耳が早い。", u"初代公爵は、どんな方だったのです？"),
    Silent<kLeon, 4>(Layer::Figure1), Speaks<kGaston, 12>(Layer::Figure2, u"知らねえよ。", u"でかい墓を建てたがる、", u"ただの見栄っ張りだったんだろうさ。"),
    Speaks<kLeon, 14>(Layer::Figure1, Silent<kGaston, 2>(Layer::Figure2), u"ははは、", u"ご子孫も正直ですねえ。"),
    Silent<kLeon, 4>(Layer::Figure1), Speaks<kGaston, 12>(Layer::Figure2, u"気に入った！", u"飲みに行くぞ！"),
    kEnd
);

// ---------------------------------------------------------------- the first battle at area 4 (knight 38)
constexpr auto kFirstBattle1 = Join(
    TitleCard(u"セドリックは働きかけのため、", u"バルタザールの治める地を訪れた。", u"練兵場から、兵たちの声が響いていた。"),
    ScenePage(kBac<"ha260000">),
    Speaks<kCedric, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"ほう、若い兵が", u"よう励んでおるわい。"),
    Speaks<kCedric, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"じゃが、槍の構えが甘い。", u"あれでは初陣で命を落とす。"),
    Speaks<kCedric, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"ひとつ、老骨が", u"口を出してやるとするかのう。"),
    kEnd
);

// The drill master speaks two pages in a row, and each page repeats Silent<kCedric,
// 3>(Layer::Figure1) before his Speaks. Part 2 reuses part 1's ha260000 backdrop.
constexpr auto kFirstBattle2 = Join(
    TitleCard(u"セドリックは再び練兵場を訪れた。", u"教官が、兵たちに講釈を垂れていた。"),
    ScenePage(kBac<"ha260000">),
    Silent<kCedric, 3>(Layer::Figure1), Speaks<kDrillMaster>(u"いいか、お前ら！", u"この地は、騎士王が初陣を", u"飾った場所だ！"),
    Silent<kCedric, 3>(Layer::Figure1), Speaks<kDrillMaster>(u"その名に恥じぬよう、", u"死ぬ気で励め！"),
    Speaks<kCedric, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"騎士王の初陣か……。", u"そうであったな。"),
    Speaks<kCedric, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"わしが若い頃にも、", u"同じ講釈を聞かされたものじゃ。"),
    kEnd
);

// Pair form with Cedric at 4 on Layer::Figure1 and Balthazar at 2 on Layer::Figure2, on backdrop
// ha101000. The lord opens and closes the five turns.
constexpr auto kFirstBattle3 = Join(
    TitleCard(u"セドリックは、領主バルタザールの", u"館に招かれた。"),
    ScenePage(kBac<"ha101000">),
    Silent<kCedric, 4>(Layer::Figure1), Speaks<kBalthazar, 2>(Layer::Figure2, u"セドリック、久しいのう。", u"練兵場で兵を鍛えてくれたそうじゃな。"),
    Speaks<kCedric, 4>(Layer::Figure1, Silent<kBalthazar, 2>(Layer::Figure2), u"なに、年寄りの", u"お節介でござるよ。"),
    Silent<kCedric, 4>(Layer::Figure1), Speaks<kBalthazar, 12>(Layer::Figure2, u"騎士王の初陣の地じゃ。", u"わしらの初陣も、", u"ここであったな。"),
    Speaks<kCedric, 14>(Layer::Figure1, Silent<kBalthazar, 2>(Layer::Figure2), u"懐かしいですな。", u"あの日は、膝が震えて", u"槍も満足に握れなんだ。"),
    Silent<kCedric, 4>(Layer::Figure1), Speaks<kBalthazar, 2>(Layer::Figure2, u"わっはっは！", u"姫様に伝えてくれ。", u"試練、しかと見届けておるとな。"),
    kEnd
);

// ---------------------------------------------------------------- the traditional culture of area 9 (knight 34)
constexpr auto kTraditionalCulture1 = Join(
    TitleCard(u"マティアスは働きかけのため、", u"ルネの治める地を訪れた。", u"市場には、果物が山と積まれていた。"),
    ScenePage(kBac<"ha120000">),
    Silent<kMathias, 3>(Layer::Figure1), Speaks<kFruitSeller>(u"いらっしゃい！", u"この地の果物は、どれも甘いよ！"),
    Speaks<kMathias, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"見事なものですね。"),
    Speaks<kMathias, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"そういえば、この地の領主は代々、", u"葡萄酒のために果樹園を", u"植えてきたと聞きます。"),
    kEnd
);

// Mathias is the only speaker: three solo pages in a row with no other voice, so no Silent step
// appears. Each page still passes ClearLayer(Layer::Face).
constexpr auto kTraditionalCulture2 = Join(
    TitleCard(u"マティアスは再びこの地を訪れ、", u"ひとり町を歩いた。"),
    ScenePage(kBac<"ha120000">),
    Speaks<kMathias, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"果物も葡萄酒も、", u"よそへ売ってこその品。"),
    Speaks<kMathias, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"この地は、交易で", u"成り立っているのですね。"),
    Speaks<kMathias, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"そして、荷の行き来は", u"ほとんどが一本の街道頼み。", u"ここが弱点と見ました。"),
    kEnd
);

// Pair form with Mathias at 4 on Layer::Figure1 and Rene at 2 on Layer::Figure2. Rene's first two
// pages come in a row, and each is preceded by its own Silent<kMathias, 4>.
constexpr auto kTraditionalCulture3 = Join(
    TitleCard(u"街道の山賊が討たれたのち、", u"マティアスは領主ルネに招かれた。"),
    ScenePage(kBac<"ha100000">),
    Silent<kMathias, 4>(Layer::Figure1), Speaks<kRene, 2>(Layer::Figure2, u"街道の山賊が退治されて、", u"荷がまた流れはじめました。"),
    Silent<kMathias, 4>(Layer::Figure1), Speaks<kRene, 12>(Layer::Figure2, u"それにしても、あなたは", u"この地のことを少々", u"知りすぎておいでですね。"),
    Speaks<kMathias, 4>(Layer::Figure1, Silent<kRene, 2>(Layer::Figure2), u"計算しただけです。", u"他意はございません。"),
    Silent<kMathias, 4>(Layer::Figure1), Speaks<kRene, 2>(Layer::Figure2, u"ふふ、そういうことに", u"しておきましょう。", u"王女殿下に、心からの感謝を。"),
    kEnd
);

// ---------------------------------------------------------------- the peaceful country of area 8 (knight 26)
constexpr auto kPeacefulCountryside1 = Join(
    TitleCard(u"ノエルは働きかけのため、", u"アルノーの治める地を訪れた。", u"考えごとをしながら、町の外へ馬を進めた。"),
    ScenePage(kBac<"ha041000">),
    Speaks<kNoel, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"……。"),
    Silent<kNoel, 3>(Layer::Figure1), Speaks<kVillager>(u"あのう、騎士様。", u"水路に大きな岩が", u"はまっちまって……。"),
    Speaks<kNoel, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"……はあ。", u"どかせばいいんですね。"),
    Silent<kNoel, 3>(Layer::Figure1), Speaks<kVillager>(u"おお、ありがてえ！"),
    kEnd
);

// The farmer opens on ha040000, which part 3 uses as well. Noel then closes with two solo pages in
// a row.
constexpr auto kPeacefulCountryside2 = Join(
    TitleCard(u"ノエルが再びこの地を訪れると、", u"あの農夫が駆け寄ってきた。"),
    ScenePage(kBac<"ha040000">),
    Silent<kNoel, 3>(Layer::Figure1), Speaks<kVillager>(u"騎士様！", u"今度は水車の軸が", u"曲がっちまって……。"),
    Speaks<kNoel, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"……僕は、", u"大工じゃないんですけど。"),
    Speaks<kNoel, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"……貸してください。", u"まっすぐにすればいいんでしょう。"),
    kEnd
);

// Third part: the farmers' single page, then two pages of Noel's, the last with three lines.
constexpr auto kPeacefulCountryside3 = Join(
    TitleCard(u"ノエルが三たびこの地を訪れると、", u"道端で農夫たちが待っていた。"),
    ScenePage(kBac<"ha040000">),
    Silent<kNoel, 3>(Layer::Figure1), Speaks<kVillager>(u"騎士様、待ってましたよ！", u"みんな、お礼が言いたくて。"),
    Speaks<kNoel, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"……別に、", u"大したことはしてません。"),
    Speaks<kNoel, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"……また何かあったら、", u"呼んでください。", u"来られる時は、来ますから。"),
    kEnd
);

// ---------------------------------------------------------------- the industrial society of area 12 (knight 24)
constexpr auto kIndustrialSociety1 = Join(
    TitleCard(u"マルセルは働きかけのため、", u"ピエールの治める地を訪れた。", u"山あいの町で、一人の老人と話をした。"),
    ScenePage(kBac<"ha220000">),
    Silent<kMarcel, 3>(Layer::Figure1), Speaks<kOldMan>(u"この地の山からは、", u"鉄と石炭が採れるのじゃ。"),
    Silent<kMarcel, 3>(Layer::Figure1), Speaks<kOldMan>(u"それが欲しくて、隣の地は", u"いつもこの地を戦に", u"巻き込みおる。"),
    Speaks<kMarcel, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"豊かさが、かえって", u"災いを呼ぶというわけですね。"),
    kEnd
);

// After the miner's last page, kCleared empties screen, text window and layers. The plain backdrop
// follows with no Music step, and Gaston is put up with Speaking<kGaston, 3> on Layer::Figure1
// before Transition(30) and two pauses (30, then 20). Only then does TextWindow() reopen the
// window kCleared hid, so the line appears after the cut has settled. Gaston's line is
// Speaks<kGaston> with no layer, after the figure set just before it. kEnd follows directly; no
// ScenePage comes after the cut.
constexpr auto kIndustrialSociety2 = Join(
    TitleCard(u"マルセルは再びこの地を訪れ、", u"鉱山の町へ足を運んだ。"),
    ScenePage(kBac<"ha030000">),
    Silent<kMarcel, 3>(Layer::Figure1), Speaks<kMiner>(u"騎士様がこんなとこに何の用だ？", u"どうせ、また戦の", u"話だろう。"),
    Speaks<kMarcel, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"いいえ。", u"あなた方の暮らしを", u"知りたいだけですよ。"),
    Silent<kMarcel, 3>(Layer::Figure1), Speaks<kMiner>(u"……へっ。", u"変わった騎士様だな。"),
    // The closing cut: the northern lord who covets the mountain's iron.
    kCleared,
    Steps(Backdrop(kPlainBackdrop), Speaking<kGaston, 3>(Layer::Figure1), Transition(30), Pause(30), Pause(20),
        TextWindow(), Speaks<kGaston>(u"鉄と石炭か……。", u"欲しいねえ。")),
    kEnd
);

// The old man opens and closes around Marcel's one page, each of his pages again preceded by
// Silent<kMarcel, 3>. The backdrop is ha040000, not the ha220000 of part 1.
constexpr auto kIndustrialSociety3 = Join(
    TitleCard(u"マルセルが三たびこの地を訪れると、", u"あの老人が待っていた。"),
    ScenePage(kBac<"ha040000">),
    Silent<kMarcel, 3>(Layer::Figure1), Speaks<kOldMan>(u"わしは昔、この地の", u"民兵を率いておった。", u"鉱夫どもには顔が利く。"),
    Speaks<kMarcel, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"では、彼らに伝えていただけますか。", u"姫君の陣営は、", u"あなた方の苦労を知っていると。"),
    Silent<kMarcel, 3>(Layer::Figure1), Speaks<kOldMan>(u"……よかろう。", u"お前さんの言葉なら、", u"信じてみようかの。"),
    kEnd
);

// ---------------------------------------------------------------- the music festival of area 5 (knight 31), parts 2 and 3
constexpr auto kMusicFestival2 = Join(
    TitleCard(u"レオンは再びエルネストの地を訪れた。", u"町は、今日も楽士であふれていた。"),
    ScenePage(kBac<"ha120000">),
    Speaks<kLeon, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"どうして、これほど楽士が", u"集まるのです？"),
    Silent<kLeon, 3>(Layer::Figure1), Speaks<kTownsman>(u"領主様は、目がご不自由な分、", u"音をこよなく愛しておられる。", u"よい楽士には、惜しまず援助なさるのさ。"),
    Speaks<kLeon, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"なるほど。", u"それで、この賑わいですか。"),
    kEnd
);

// Pair form with the lord Ernest at 2 on Layer::Figure1 and Leon at 4 on Layer::Figure2, so unlike
// kCathedral3 the knight stands on the second layer. Part 1 is kMusicFestival1 in
// SideEventsSecond.cpp, registered there as SideEventMusicFestival1.
constexpr auto kMusicFestival3 = Join(
    TitleCard(u"レオンは、領主エルネストの", u"館に招かれた。"),
    ScenePage(kBac<"ha100000">),
    Speaks<kErnest, 2>(Layer::Figure1, Silent<kLeon, 4>(Layer::Figure2), u"私は、この地に大きな", u"音楽堂を建てたいのです。"),
    Silent<kErnest, 2>(Layer::Figure1), Speaks<kLeon, 4>(Layer::Figure2, u"それは素晴らしい。", u"資金のご相談ですか？"),
    Speaks<kErnest, 12>(Layer::Figure1, Silent<kLeon, 4>(Layer::Figure2), u"いいえ。お金よりも、", u"王家のお墨付きを", u"いただきたいのです。"),
    Silent<kErnest, 2>(Layer::Figure1), Speaks<kLeon, 14>(Layer::Figure2, u"わかりました。", u"姫君に、必ずお伝えしますよ。"),
    kEnd
);
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kSailors1>(u"SideEventSailors1"),
    Scene<kSailors2>(u"SideEventSailors2"),
    Scene<kSailors3>(u"SideEventSailors3"),
    Scene<kSurvivalArt1>(u"SideEventSurvivalArt1"),
    Scene<kSurvivalArt2>(u"SideEventSurvivalArt2"),
    Scene<kSurvivalArt3>(u"SideEventSurvivalArt3"),
    Scene<kCathedral1>(u"SideEventCathedral1"),
    Scene<kCathedral2>(u"SideEventCathedral2"),
    Scene<kCathedral3>(u"SideEventCathedral3"),
    Scene<kFirstBattle1>(u"SideEventFirstBattle1"),
    Scene<kFirstBattle2>(u"SideEventFirstBattle2"),
    Scene<kFirstBattle3>(u"SideEventFirstBattle3"),
    Scene<kTraditionalCulture1>(u"SideEventTraditionalCulture1"),
    Scene<kTraditionalCulture2>(u"SideEventTraditionalCulture2"),
    Scene<kTraditionalCulture3>(u"SideEventTraditionalCulture3"),
    Scene<kPeacefulCountryside1>(u"SideEventPeacefulCountryside1"),
    Scene<kPeacefulCountryside2>(u"SideEventPeacefulCountryside2"),
    Scene<kPeacefulCountryside3>(u"SideEventPeacefulCountryside3"),
    Scene<kIndustrialSociety1>(u"SideEventIndustrialSociety1"),
    Scene<kIndustrialSociety2>(u"SideEventIndustrialSociety2"),
    Scene<kIndustrialSociety3>(u"SideEventIndustrialSociety3"),
    Scene<kMusicFestival2>(u"SideEventMusicFestival2"),
    Scene<kMusicFestival3>(u"SideEventMusicFestival3"),
};

} // namespace

// Hands the series table to callers as a read-only span over kScenes: 23 entries, one per part, in
// the order the parts are defined above. kScenes sits in an unnamed namespace, so this function is
// the only way other files reach it. As a namespace-scope constexpr array it lasts for the whole
// program, so a caller may keep the span.
std::span<const SceneDef> SideEventSeriesScenes()
{
    // The array converts to std::span implicitly, with its size taken from the array type.
    return kScenes;
}

} // namespace GTav
