// The black noble's date outings: the walk that whisks the princess to his
// castle, past her maid and into a town tavern, where her drink decides how
// the evening ends; and his two secrets, the favourite place and the old
// friend, each counted in variable 748 once heard to its end.
#include "scenario/maincast/BlackNobleCast.h"
#include "scenario/maincast/BlackNobleScenes.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneScript.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace BlackNobleCast;

// clang-format off
constexpr auto kBeforeChoice = Steps(Silent<Cast::kRaoul, 3>(Layer::Figure2), ChoicePromptKeepingFace());
// The same three steps are chained after each of Raoul's spoken commands in kLemonWater. They lay
// an overlay over the scene, play a sound and wait, so the listener's next line reads as an effect
// of the command. kWhisky spells out the same three steps inline rather than using this constant.
constexpr auto kFlash = Steps(Overlay(kBac<"hb000001">), Sound(kSnd<"064">), Wait(20, 20));
// Closes both drink scenes. It hides the text window and clears both figure layers. It passes
// through the plain backdrop before the next one, then puts Raoul back silent on Figure2 before
// reopening the window. Because it leaves the face layer to the caller, each drink scene sets the
// princess's face right after this with its own arguments.
constexpr auto kWalkBack = Steps(HideTextWindow(), ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), Backdrop(kPlainBackdrop), Wait(30, 30, kTrs<"9">), Backdrop(kBac<"ha251000">), Silent<Cast::kRaoul, 3>(Layer::Figure2), Wait(30, 30), TextWindow());

// The lemon-water ending runs straight through with no choice. The drunk heckles twice, and each
// of Raoul's two commands is followed by kFlash before the drunk obeys. The drunk then leaves, and
// the waitress and keeper react with their own sound and wait steps. It closes with kWalkBack and
// Raoul's closing line. Nothing here sets a work value or variable.
constexpr auto kLemonWater = Steps(
    CastFace<Cast::kDrunk, 0, 1>(), Silent<Cast::kRaoul, 3>(Layer::Figure2),
    Speaks<Cast::kDrunk>(u"おいおい、酒場で酒も飲まねえガキがいるぜ。", u"ここは子守り部屋じゃねえんだ。"),
    CastFace<Cast::kPrincess, 10, 1>(), Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"主人、私にもレモン水を。"),
    CastFace<Cast::kDrunk, 0, 1>(), Silent<Cast::kRaoul, 3>(Layer::Figure2),
    Speaks<Cast::kDrunk>(u"ははっ、揃ってレモン水かよ！", u"お上品なこった。帰ってママの乳でも飲んでな。"),
    CastFace<Cast::kPrincess, 10, 1>(), Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"――我らに構うのをやめよ。"),
    kFlash,
    CastFace<Cast::kDrunk, 0, 1>(), Silent<Cast::kRaoul, 3>(Layer::Figure2),
    Speaks<Cast::kDrunk>(u"……す、すまねえ。言い過ぎた。"),
    Speaks<Cast::kDrunk>(u"あれ？　なんで俺、謝ってんだ……？"),
    CastFace<Cast::kPrincess, 10, 1>(), Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"――家に帰り、己の生き方を省みよ。"),
    kFlash,
    CastFace<Cast::kDrunk, 0, 1>(), Silent<Cast::kRaoul, 3>(Layer::Figure2),
    Speaks<Cast::kDrunk>(u"……そうだな。帰って、ちっと考えるわ。"),
    Speaks<Cast::kDrunk>(u"なんでだ……足が勝手に……。"),
    ClearLayer(Layer::Face), Sound(kSnd<"008">), Wait(10, 30, kTrs<"6">),
    CastFace<Cast::kWaitress, 0, 1>(), Speaks<Cast::kWaitress>(u"ちょっと、お客さん！　お勘定！"),
    ClearLayer(Layer::Face), Sound(kSnd<"009">), Wait(10, 30, kTrs<"6">),
    CastFace<Cast::kTavernKeeper, 0, 1>(), Speaks<Cast::kTavernKeeper>(u"旦那、あんた魔法使いかい？"),
    CastFace<Cast::kPrincess, 10, 1>(), Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"ただの手品師だ。"),
    Speaks<Cast::kRaoul>(u"声の抑揚ひとつで、人の心に考えを植えつける。", u"それだけのことだ。"),
    Speaks<Cast::kRaoul, 13>(Layer::Figure2, u"さあ、邪魔者が消えたことに乾杯しよう。", u"レモン水でな。"),
    kWalkBack, CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"人間の飲み物も、なかなか楽しいものだな。", u"よい散歩だった。", u"さて、話の続きをしようか。")
);

// The red-wine ending is also a single line with no branch. Faces alternate between the keeper and
// the princess while Raoul stays on Figure2. Raoul's silent pose is reset each time the keeper
// talks, so his expression number only changes on his own lines. It ends through kWalkBack like
// kLemonWater and sets no result.
constexpr auto kRedWine = Steps(
    CastFace<Cast::kTavernKeeper, 0, 1>(), Silent<Cast::kRaoul, 3>(Layer::Figure2),
    Speaks<Cast::kTavernKeeper>(u"へい、赤葡萄酒お待ち。"),
    CastFace<Cast::kPrincess, 10, 1>(), Speaks<Cast::kRaoul, 73>(Layer::Figure2, u"……主人。この葡萄酒、混ぜ物がしてあるな。", u"水と、安酒と、それに何か。"),
    CastFace<Cast::kTavernKeeper, 0, 1>(), Silent<Cast::kRaoul, 3>(Layer::Figure2),
    Speaks<Cast::kTavernKeeper>(u"な、なにを言いなさる！", u"うちは真っ当な商売をしてますぜ！"),
    CastFace<Cast::kPrincess, 10, 1>(), Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"私ひとりなら構わんが、", u"連れに飲ませるわけにはいかんのだ。", u"私の大切な相手なのでな。"),
    Speaks<Cast::kRaoul, 73>(Layer::Figure2, u"騎士王の名にかけて、", u"混ぜ物はしていないと誓えるか？"),
    CastFace<Cast::kTavernKeeper, 0, 1>(), Silent<Cast::kRaoul, 3>(Layer::Figure2),
    Speaks<Cast::kTavernKeeper>(u"……参ったな。", u"近頃、闇の連中のせいで街道が物騒でしてね。", u"葡萄酒の値が跳ね上がっちまったんで。"),
    Speaks<Cast::kTavernKeeper>(u"まともな酒を出してたら、", u"店が潰れちまうんですよ。"),
    CastFace<Cast::kPrincess, 10, 1>(), Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"ならば、私の領地から葡萄酒を送らせよう。", u"値は今の半分でよい。", u"その代わり、混ぜ物はなしだ。"),
    CastFace<Cast::kTavernKeeper, 0, 1>(), Silent<Cast::kRaoul, 3>(Layer::Figure2),
    Speaks<Cast::kTavernKeeper>(u"旦那、どこぞのお殿様で！？", u"そ、それなら穴蔵にとっておきの一本が！", u"すぐにお持ちします！"),
    CastFace<Cast::kPrincess, 10, 1>(), Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"いや、いい。", u"今夜はレモン水にしておこう。"),
    Speaks<Cast::kRaoul>(u"騒ぎというのは、思わぬところに", u"顔を出すものだな。"),
    kWalkBack, CastFace<Cast::kPrincess, 10, 1>(), Speaks<Cast::kRaoul, 13>(Layer::Figure2, u"ふふ、楽しい散歩だった。", u"人の世も、なかなか捨てたものではない。")
);

// The first three values are numbered from 1 in the same order as the options passed to Choose and
// the labels given to Branch. Carried is the fourth value and is only a join label. Reordering the
// options without reordering these values would send each answer to the wrong line.
enum class CarriedHome { NotSwaying = 1, OneMoreBar, CarryMe, Carried };
// Reached from the Whisky::FineReally label of kWhisky. Whichever of the three answers is picked,
// only the princess's own reply differs. The first two jump to Carried, and CarryMe falls into it,
// so all paths share Raoul's lines from there on. The Goto right after Branch also lands on
// Carried when none of the listed labels is taken. There is no EndScene here; after the Call,
// kWhisky jumps on to Whisky::Done.
constexpr auto kCarriedHome = Steps(
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"……やれやれ。", u"お前をここへ連れてきたのは失敗だったな。", u"まさか、これほど飲むとは。"),
    Speaks<Cast::kRaoul>(u"主人、勘定を。"),
    HideTextWindow(), Transition(0), Backdrop(kBac<"ha031000">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kPrincess, 10, 1>(), Sound(kSnd<"008">), Pause(30),
    Speaks<Cast::kRaoul>(u"おい、足元がふらついているぞ。", u"しっかり歩け。"),
    kBeforeChoice,
    Choose(u"scr/0553.txt(2822)", u"ふらついてなんか、ないもん……", u"もういっけん、いくわよぉ", u"おんぶ……"),
    Branch(CarriedHome::NotSwaying, CarriedHome::OneMoreBar, CarriedHome::CarryMe),
    Goto(CarriedHome::Carried),
    Label(CarriedHome::NotSwaying), Speaks<Cast::kPrincess>(u"ふらついてなんか、ないもん……"), Goto(CarriedHome::Carried),
    Label(CarriedHome::OneMoreBar), Speaks<Cast::kPrincess>(u"もういっけん、いくわよぉ"), Goto(CarriedHome::Carried),
    Label(CarriedHome::CarryMe), Speaks<Cast::kPrincess>(u"おんぶ……"),
    Label(CarriedHome::Carried),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"仕方のない姫君だ。", u"ほら、私の背に乗れ。城まで送ってやる。"),
    Speaks<Cast::kRaoul, 13>(Layer::Figure2, u"この闇の王の背に乗った者など、", u"千年の間、ひとりもおらんのだぞ。"),
    Speaks<Cast::kRaoul>(u"……なあ、リュシエンヌ。", u"お前は本当に、王になるつもりなのか。", u"この国の重みを、その細い肩に負うつもりか。"),
    Speaks<Cast::kRaoul>(u"……眠ってしまったか。", u"聞こえてはおらんな。")
);

// The only shown Call to this scene is on the Whisky::BringMore path. It clears the screen and
// goes through the plain backdrop to the next room. The maid's figure and the princess's face are
// set up before the transition wait, so they appear together. It ends with its own EndScene.
constexpr auto kMorningAfter = Steps(
    ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(30, 30),
    Backdrop(kBac<"ha160000">), CastFace<Cast::kPrincess, 0, 1>(), Speaking<Cast::kMaid, 3>(Layer::Figure2), Wait(30, 30, kTrs<"5">),
    TextWindow(),
    Speaks<Cast::kMaid>(u"おはようございます、姫様。", u"……まあ、お酒の匂いがいたしますわ。"),
    Speaks<Cast::kMaid, 23>(Layer::Figure2, u"昨夜、あの方が姫様をお連れ帰りになりましたの。", u"町の酒場から、姫様を背負って。", u"わたくし、腰が抜けるかと思いました。"),
    Speaks<Cast::kMaid, 43>(Layer::Figure2, u"よろしいですか、姫様。", u"お酒は淑女のたしなみではございますが、"),
    Speaks<Cast::kMaid, 3>(Layer::Figure2, u"お酒に呑まれてはなりません。", u"ましてや、あのような方の前で。", u"何をされても文句は言えませんのよ。"),
    Speaks<Cast::kMaid, 43>(Layer::Figure2, u"……もっとも、牙の痕ひとつございませんでした。", u"姫様を無事にお返しくださったのは、確かですわ。"),
    Speaks<Cast::kMaid>(u"さあ、薬草茶をお淹れしました。", u"頭痛に効きますわ。", u"今日はゆっくりお休みくださいませ。"),
    EndScene());

// clang-format on

constexpr SceneDef kLemonWaterScene = Kit::Scene<kLemonWater>(u"Scr0553WalkLemonWater");
// Each SceneDef wraps a step list under a string name. The SceneDef must be declared before any
// step list that passes it to Call, which is why these four sit between the drink scenes and
// kWhisky.
constexpr SceneDef kRedWineScene = Kit::Scene<kRedWine>(u"Scr0553WalkRedWine");
// Used by the Whisky::FineReally label of kWhisky, so it has to come before kWhisky.
constexpr SceneDef kCarriedHomeScene = Kit::Scene<kCarriedHome>(u"Scr0553WalkCarriedHome");
// Used by the Whisky::BringMore label of kWhisky, so it has to come before kWhisky.
constexpr SceneDef kMorningAfterScene = Kit::Scene<kMorningAfter>(u"Scr0553WalkMorningAfter");

// clang-format off
enum class Whisky { FineReally = 1, BringMore, Done };
// Whisky ending: the keeper is pushed into serving the drink by the same overlay, sound and wait
// steps as kFlash. After the toast, ChoicePromptKeepingFace is followed by a backdrop change, and
// then comes the second prompt. FineReally plays kCarriedHomeScene and then jumps to Done.
// BringMore runs EndScene, Check and Music before calling kMorningAfterScene, and it has no Goto
// because Done is the next label. The Goto after Branch covers an answer that matches neither
// label. Done is the only place here that sets CGTavScr::kResult to 1.
constexpr auto kWhisky = Steps(
    CastFace<Cast::kTavernKeeper, 0, 1>(), Silent<Cast::kRaoul, 3>(Layer::Figure2),
    Speaks<Cast::kTavernKeeper>(u"ウイスキー？　お坊ちゃんにかい？"),
    CastFace<Cast::kPrincess, 10, 1>(), Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"――出してやれ。"),
    Overlay(kBac<"hb000001">), Sound(kSnd<"064">), Wait(20, 20),
    CastFace<Cast::kTavernKeeper, 0, 1>(), Silent<Cast::kRaoul, 3>(Layer::Figure2),
    Speaks<Cast::kTavernKeeper>(u"……へ、へい。ただいま。"),
    Speaks<Cast::kTavernKeeper>(u"あれ、なんで出しちまったんだ……？"),
    CastFace<Cast::kPrincess, 10, 1>(), Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"男が一度言ったことだ。", u"飲み干してみせろ。"),
    CastFace<Cast::kTavernKeeper, 0, 1>(), Silent<Cast::kRaoul, 3>(Layer::Figure2),
    Speaks<Cast::kTavernKeeper>(u"知りませんぜ、あっしは。"),
    CastFace<Cast::kPrincess, 10, 1>(), Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"では、乾杯だ。", u"今宵の出会いに。"),
    ChoicePromptKeepingFace(), Backdrop(kBac<"ha301200">), CastFace<Cast::kPrincess, 10, 1>(), Wait(30, 30, kTrs<"7">),
    TextWindow(), Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"……ずいぶん飲んだな。大丈夫か？"),
    kBeforeChoice,
    Choose(u"scr/0553.txt(2753)", u"らいじょうぶ、よぉ……", u"もっと、もってきなさぁい！"),
    Branch(Whisky::FineReally, Whisky::BringMore),
    Goto(Whisky::Done),
    Label(Whisky::FineReally), Speaks<Cast::kPrincess>(u"らいじょうぶ、よぉ……"), Call(kCarriedHomeScene), Goto(Whisky::Done),
    Label(Whisky::BringMore), Speaks<Cast::kPrincess>(u"もっと、もってきなさぁい！"), EndScene(), Check(), Music(0, kMus<"08">), Call(kMorningAfterScene),
    Label(Whisky::Done),
    SetWork(CGTavScr::kResult, 1)
);

// clang-format on

constexpr SceneDef kWhiskyScene = Kit::Scene<kWhisky>(u"Scr0553WalkWhisky");

// clang-format off
constexpr const char16_t* kLemon = u"レモン水をください";
// Each option string is kept as a named constant because kWalk passes it both to Choose and to the
// princess's reply under the matching label. This keeps the shown option and the spoken line
// identical.
constexpr const char16_t* kWineToo = u"わたしも赤葡萄酒を";
// Same role as kLemon, for the third option.
constexpr const char16_t* kWhiskyPlease = u"ウイスキーをちょうだい";

// Numbered from 1 in the same order as the three strings passed to Choose and the three labels
// given to Branch in kWalk.
enum class Walk { Lemon = 1, WineToo, WhiskyPlease };
// The topic entry scene, first in kScenes. Raoul whisks the princess to his castle and the servant
// reacts. The maid stops them only long enough for a change of clothes. A clear screen and
// transition then lead to the town, his memories of its first settlers, and the tavern. At the
// drink prompt, each label replays the chosen string as the princess's line and calls its ending
// scene. The Lemon and WineToo labels Return after their call, and WhiskyPlease needs none because
// it is the last step. The Return after Branch ends the scene if no label is taken.
constexpr auto kWalk = Steps(
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"散歩か。よかろう。", u"ただし、私の散歩は少々遠くまで行くぞ。", u"目を閉じていろ。"),
    Sound(kSnd<"014">), Silent<Cast::kRaoul, 3>(Layer::Figure2), Transition(0), ClearScreen(), Backdrop(kBac<"hb000000">), Sound(kSnd<"064">),
    Wait(10, 10, kTrs<"8">),
    Backdrop(kBac<"ha091000">), Wait(30, 30, kTrs<"8">),
    Sound(kSnd<"026">), CastFace<Cast::kPrincess, 0, 1>(), Silent<Cast::kRaoul, 3>(Layer::Figure2), TextWindow(), Pause(20),
    CastFace<Cast::kCastleServant, 0, 1>(),
    Speaks<Cast::kCastleServant>(u"ひゃあっ！？", u"い、いったいどこから現れたんです！？", u"今、そこには誰もいなかったのに！"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kRaoul, 73>(Layer::Figure2, u"驚くことはない。魔法だ。", u"誰もが持っている力を、", u"少しばかり上手に使っただけのこと。"),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"人間とて、百年も修行すれば、", u"この程度のことはできるようになる。"),
    Speaks<Cast::kRaoul, 13>(Layer::Figure2, u"……もっとも、人間は百年も生きられぬか。", u"ふふ、これは失礼。"),
    Silent<Cast::kRaoul, 3>(Layer::Figure2), CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"姫様ーっ！　どちらにいらっしゃいますのーっ！"),
    CastFace<Cast::kPrincess, 0, 1>(), Sound(kSnd<"009">), Pause(30), Pause(30),
    Speaking<Cast::kMaid, 22>(Layer::Figure1), Silent<Cast::kRaoul, 4>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"見つけましたわ！", u"姫様をどこへ連れていくおつもりです！"),
    Silent<Cast::kMaid, 2>(Layer::Figure1), Speaks<Cast::kRaoul, 4>(Layer::Figure2, u"少し散歩に出るだけだ。", u"侍女ごときに止められる私ではないぞ。"),
    Speaking<Cast::kMaid, 22>(Layer::Figure1), Silent<Cast::kRaoul, 4>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"止めはいたしません。"),
    Silent<Cast::kMaid, 2>(Layer::Figure1), Speaks<Cast::kRaoul, 4>(Layer::Figure2, u"ほう？", u"では、何だというのだ。", u"行かせてくれるのか。"),
    Speaking<Cast::kMaid, 22>(Layer::Figure1), Silent<Cast::kRaoul, 4>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"せめて、お召し替えをなさってからになさいませ！", u"そのような格好で町を歩かせるわけにはまいりません。", u"姫様のお着替え、すぐにご用意いたします！"),
    Silent<Cast::kMaid, 2>(Layer::Figure1), Speaks<Cast::kRaoul, 4>(Layer::Figure2, u"……よかろう。待つとしよう。"),
    ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10),
    Backdrop(kBac<"ha031000">), Wait(10, 10), CastFace<Cast::kPrincess, 10, 1>(), TextWindow(), Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"この町か。懐かしいな。", u"私は人間が来る前から、この地を知っている。"),
    Speaks<Cast::kRaoul>(u"最初の移住者たちがやってきたとき、", u"ここはただの川辺の野原だった。", u"彼らは粗末な小屋を建て、魚を獲って暮らしていた。"),
    Speaks<Cast::kRaoul>(u"私もよく、一緒に釣り糸を垂れたものだ。", u"彼らは私が何者か知らなかったがな。", u"気のいい連中だった。"),
    Speaks<Cast::kRaoul>(u"それが今では、石の壁と石畳の町だ。", u"人間の営みとは、たいしたものだな。", u"たった二百年で、これほど変わる。"),
    Speaks<Cast::kRaoul>(u"……いや、昔話はこのくらいにしておこう。", u"年寄りの繰り言は、若い者には退屈だろう。", u"私も退屈は嫌いだ。"),
    Speaks<Cast::kRaoul>(u"さあ、珍しい店に案内しよう。", u"お前の城の者は、決して連れてこぬような店だ。"),
    Silent<Cast::kRaoul, 3>(Layer::Figure2), Sound(kSnd<"012">), Backdrop(kPlainBackdrop), Wait(10, 10),
    Backdrop(kBac<"ha300200">), Wait(10, 10, kTrs<"6">), CastFace<Cast::kPrincess, 10, 1>(), TextWindow(), Sound(kSnd<"001">), Pause(30),
    CastFace<Cast::kWaitress, 0, 1>(),
    Speaks<Cast::kWaitress>(u"いらっしゃいませー！", u"カウンターのお席へどうぞ！"),
    CastFace<Cast::kPrincess, 10, 1>(), Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"ほう、これが町の酒場か。", u"騒がしいが、活気がある。", u"なかなか面白いところだ。"),
    CastFace<Cast::kTavernKeeper, 0, 1>(),
    Speaks<Cast::kTavernKeeper>(u"へい、何になさいます？"),
    CastFace<Cast::kPrincess, 10, 1>(),
    Speaks<Cast::kRaoul>(u"私は赤葡萄酒を。", u"それで、お前は何にする？"),
    kBeforeChoice,
    Choose(u"scr/0553.txt(2379)", kLemon, kWineToo, kWhiskyPlease),
    Branch(Walk::Lemon, Walk::WineToo, Walk::WhiskyPlease),
    Return(),
    Label(Walk::Lemon), Speaks<Cast::kPrincess>(kLemon), Call(kLemonWaterScene), Return(),
    Label(Walk::WineToo), Speaks<Cast::kPrincess>(kWineToo), Call(kRedWineScene), Return(),
    Label(Walk::WhiskyPlease), Speaks<Cast::kPrincess>(kWhiskyPlease), Call(kWhiskyScene)
);

// The favourite-place topic. The first part ends at night with the maid. The screen then reopens
// on the same backdrop with Raoul's face, and he leads the princess up the tower. Several backdrop
// and Music changes split it into tower talk, star talk and a flashback with kOldFriend. The
// flashback alternates between clearing the face layer for Raoul's lines and setting kOldFriend's
// face for hers. It returns to the tower backdrop for his last lines. The result and the secret
// count are set only in the final steps, just before EndScene.
constexpr auto kFavouritePlace = Steps(
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"特別な場所なら、ひとつ知っている。", u"いつか、お前を連れていってやろう。"),
    ClearScreen(), Transition(0), Music(10, nullptr), Backdrop(kPlainBackdrop), Wait(30, 30),
    Backdrop(kBac<"ha161000">), Speaking<Cast::kMaid, 3>(Layer::Figure1), Wait(0, 10), WindowWithFace(),
    Speaks<Cast::kMaid>(u"おやすみなさいませ、姫様。"),
    Speaks<Cast::kMaid>(u"あの方、今日はずいぶんと早くお帰りでしたわね。", u"いつもながら、気まぐれな方。", u"何を考えていらっしゃるのやら。"),
    Music(0, nullptr), ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20),
    Backdrop(kBac<"ha161000">), Wait(20, 20), TextWindow(), CastFace<Cast::kRaoul, 0, 1>(),
    Speaks<Cast::kRaoul>(u"……眠っているか、リュシエンヌ。"),
    CastFace<Cast::kPrincess, 0, 1>(), Sound(kSnd<"063">), Speaking<Cast::kRaoul, 3>(Layer::Figure2), Wait(30, 30, kTrs<"5">),
    Speaks<Cast::kRaoul>(u"約束しただろう。", u"特別な場所を見せてやると。"),
    Speaks<Cast::kRaoul>(u"さあ、ついてこい。", u"靴は要らん。私が運んでやる。"),
    Speaks<Cast::kRaoul>(u"静かにな。"),
    Speaks<Cast::kRaoul, 13>(Layer::Figure2, u"城の者は皆、眠っている。", u"今宵、この夜は我らだけのものだ。"),
    Sound(kSnd<"031">), HideTextWindow(), Backdrop(kPlainBackdrop), ClearLayer(Layer::Figure2), Wait(30, 30),
    Backdrop(kBac<"ha181000">), Wait(30, 30, kTrs<"6">), Music(0, kMus<"07">), CastFace<Cast::kPrincess, 0, 1>(), TextWindow(),
    Speaks<Cast::kPrincess>(kSilence),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"ここが私の気に入りの場所だ。", u"城でいちばん高い塔の上。"),
    Speaks<Cast::kRaoul>(u"高いところが好きでな。", u"ここから見下ろしていると、", u"自分が世界の支配者になったような気がする。"),
    Speaks<Cast::kRaoul>(u"……だが、世界とは何だ？"),
    Speaks<Cast::kRaoul>(u"支配とは何だ？", u"近頃、そんなことばかり考えてしまう。"),
    HideTextWindow(), ClearScreen(), Music(30, nullptr), Backdrop(kBac<"ha351000">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kRaoul, 0, 1>(),
    Speaks<Cast::kRaoul>(u"昔、ある賢者が私に言った。", u"あの星の海の向こうにも、", u"いくつもの世界があるのだと。"),
    Speaks<Cast::kRaoul>(u"我らの世界は、そのひとつにすぎない。", u"ならば世界の果てはどこにある？", u"その向こうには、何がある？"),
    Speaks<Cast::kRaoul>(u"もしかすると、我らはその大きな何かにとって、", u"地を這う虫や蟻のようなものかもしれん。", u"そう思うと、可笑しくてな。"),
    Speaks<Cast::kRaoul>(u"私はどれほど力を伸ばしても、", u"この地の外へは手が届かぬ。", u"あの星のひとつにさえ、触れることはできぬ。"),
    Speaks<Cast::kRaoul>(u"闇の王などと呼ばれても、", u"私にできるのは、せいぜい", u"この小さな地を眺めることだけだ。"),
    Speaks<Cast::kRaoul>(u"そして、終わりのない時を", u"ただ生き続けることだけだ。", u"それが永遠の命というものだ。"),
    Speaks<Cast::kRaoul>(u"人間は短い命を嘆くが、", u"終わりのない命もまた、", u"重い荷を背負うようなものなのだ。"),
    Speaks<Cast::kRaoul>(u"……つまらぬ話をしたな。", u"星を見ていると、昔のことを思い出す。"),
    HideTextWindow(), Music(30, nullptr), Backdrop(kPlainBackdrop), ClearLayer(Layer::Figure2), Wait(30, 30),
    Backdrop(kBac<"ha172000">), Wait(10, 30), CastFace<Cast::kOldFriend, 0, 1>(), TextWindow(),
    Speaks<Cast::kOldFriend>(u"世界をまるごとくれるって？", u"ずいぶん大きく出たわね。"),
    Music(30, kMus<"04">), ClearLayer(Layer::Face), Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"欲しいのだろう？"),
    CastFace<Cast::kOldFriend, 0, 1>(), Silent<Cast::kRaoul, 3>(Layer::Figure2),
    Speaks<Cast::kOldFriend>(u"誰もが、何かで買えるわけじゃないのよ。"),
    Speaks<Cast::kOldFriend>(u"それに、世界なんてもらっても困るわ。", u"わたしの馬には、", u"とても載りきらないもの。"),
    ClearLayer(Layer::Face), Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"何か欲しいものくらいあるだろう。", u"ドレスでも宝石でも、", u"女が喜ぶものなら何でもくれてやる。"),
    CastFace<Cast::kOldFriend, 0, 1>(), Silent<Cast::kRaoul, 3>(Layer::Figure2),
    Speaks<Cast::kOldFriend>(u"ドレスなんて似合わないわ。", u"わたしには剣と鎖帷子で十分。"),
    Speaks<Cast::kOldFriend>(u"それにね、剣と鎖帷子を着たわたしは、", u"とっても綺麗なのよ。", u"知らなかった？"),
    ClearLayer(Layer::Face), Speaks<Cast::kRaoul, 3>(Layer::Figure2, kSilence),
    CastFace<Cast::kOldFriend, 0, 1>(), Silent<Cast::kRaoul, 3>(Layer::Figure2),
    Speaks<Cast::kOldFriend>(u"……そうね。ひとつだけ、", u"欲しいものがあったわ。"),
    ClearLayer(Layer::Face), Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"何だ？"),
    CastFace<Cast::kOldFriend, 0, 1>(), Silent<Cast::kRaoul, 3>(Layer::Figure2),
    Speaks<Cast::kOldFriend>(u"空の星をひとつ。", u"あれが欲しいの。"),
    ClearLayer(Layer::Face), Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"……それは無理だ。"),
    CastFace<Cast::kOldFriend, 0, 1>(), Silent<Cast::kRaoul, 3>(Layer::Figure2),
    Speaks<Cast::kOldFriend>(u"嘘つき。何でもくれるって言ったくせに。", u"わたしをお嫁にしたいなら、", u"星のひとつやふたつ、持ってきなさいな。"),
    Music(30, nullptr), Sound(kSnd<"031">), HideTextWindow(), ClearLayer(Layer::Face), Backdrop(kBac<"ha181000">), Wait(30, 30),
    CastFace<Cast::kPrincess, 0, 1>(), TextWindow(), Speaks<Cast::kRaoul, 43>(Layer::Figure2, u"……ああ、すまん。少し考え事をしていた。"),
    Speaks<Cast::kRaoul>(u"昔のことが、近頃よく頭に浮かぶのだ。", u"歳をとったかな。"),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"さあ、城に戻ろう。", u"夜風は冷える。", u"お前はすぐに風邪をひくからな。"),
    SetWork(CGTavScr::kResult, 1), AddVar(VarSecrets3, 1),
    EndScene());

// The old-friend topic. Raoul talks about the friend, then leaves mid-visit. Music, text and
// Figure2 are cleared before the maid's single remark on Figure1. Two backdrop changes then lead
// into a flashback argument with kOldFriend, and it returns to Raoul's face for the closing vow.
// It ends with the same two counting steps as kFavouritePlace, in the opposite order, followed by
// EndScene.
constexpr auto kOldFriendTopic = Steps(
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"昔の友か。", u"あれは、私に欠けているものをすべて持っていた。"),
    Speaks<Cast::kRaoul>(u"あれは私を苛み、脅し、", u"ときどき、私に微笑んだ。", u""),
    Speaks<Cast::kRaoul>(u"頑固で、気まぐれで、", u"一緒にいて退屈することがなかった。", u"……お前のようにな。"),
    Speaks<Cast::kRaoul>(u"あれを手元に置いておけば、", u"私はこれほど渇くことはなかっただろう。"),
    Speaks<Cast::kRaoul>(u"だが、あれは行ってしまった。", u"私の手の届かぬところへ。"),
    Speaks<Cast::kRaoul>(u"今でも時々思うのだ。", u"あのとき、無理にでも引き止めていればと。"),
    Speaks<Cast::kRaoul>(u"……いかんな。", u"お前といると、あれのことばかり思い出す。"),
    Speaks<Cast::kRaoul>(u"すまんが、今日はこれで帰らせてもらう。", u"少し、ひとりになりたい。", u"また薔薇を送ってくれ。"),
    Music(10, nullptr), ClearText(), Wait(0, 0), ClearLayer(Layer::Figure2), Wait(20, 30), Pause(20),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"……また、いつもの気まぐれですわね。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20), Sound(kSnd<"031">), Backdrop(kBac<"ha231000">), Wait(20, 30),
    Pause(30), Backdrop(kBac<"ha351100">), Music(30, kMus<"04">), Wait(20, 20), CastFace<Cast::kRaoul, 0, 1>(), TextWindow(),
    Speaks<Cast::kRaoul>(u"あれは、私のことをどう思っていたのだろうな。", u"憎い敵か、それとも……。", u"今となっては、確かめようもない。"),
    HideTextWindow(), ClearLayer(Layer::Face), Backdrop(kBac<"ha012000">), Wait(30, 30), CastFace<Cast::kOldFriend, 0, 1>(), TextWindow(),
    Speaks<Cast::kRaoul, 23>(Layer::Figure2, u"行くな。"),
    Silent<Cast::kRaoul, 3>(Layer::Figure2),
    Speaks<Cast::kOldFriend>(u"いやよ。"),
    Speaks<Cast::kRaoul, 43>(Layer::Figure2, u"戦場に待つ闇の眷属は、数えきれぬほどだ。", u"人間の軍など、ひとたまりもない。", u"お前たちは、ただ殺されに行くだけだ。"),
    Speaks<Cast::kRaoul>(u"私の城にいろ。", u"ここにいれば、誰もお前に手出しはできん。"),
    Silent<Cast::kRaoul, 3>(Layer::Figure2),
    Speaks<Cast::kOldFriend>(u"わたしは戦うわ。", u"逃げるなんて、一度だって考えたことはない。", u"それがわたしよ。"),
    Speaks<Cast::kOldFriend>(u"あなたに守られて生きるくらいなら、", u"戦って死ぬほうがましだわ。"),
    Speaks<Cast::kRaoul, 23>(Layer::Figure2, u"英雄として死にたいのか。", u"愚かな。死ねば何も残らんぞ。"),
    Silent<Cast::kRaoul, 3>(Layer::Figure2),
    Speaks<Cast::kOldFriend>(u"……あなた、心配してくれているのね。", u"ふふ、なんだか可笑しい。"),
    Speaks<Cast::kOldFriend>(u"わたしたちの命はね、", u"先祖から預かって、未来へ渡すものなの。", u"わたしひとりのものじゃない。"),
    Speaks<Cast::kOldFriend>(u"わたしが倒れても、", u"この命を継いだ誰かが、", u"いつか必ずあなたに勝つわ。"),
    Speaks<Cast::kOldFriend>(u"永遠に生きなきゃいけないあなたには、", u"分からないかもしれないけれど。"),
    ClearLayer(Layer::Figure2), ClearLayer(Layer::Face), Sound(kSnd<"031">), HideTextWindow(), Backdrop(kBac<"ha231000">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kRaoul, 0, 1>(),
    Speaks<Cast::kRaoul>(u"……今度は、負けぬ。", u"あのときのようにはな。"),
    Speaks<Cast::kRaoul>(u"今度こそ、必ず我がものにしてみせる。"),
    AddVar(VarSecrets3, 1), SetWork(CGTavScr::kResult, 1),
    EndScene());

// clang-format on

constexpr SceneDef kScenes[] = {
    Kit::Scene<kWalk>(u"Scr0553TopicWalk"),
    kLemonWaterScene,
    kRedWineScene,
    kWhiskyScene,
    kCarriedHomeScene,
    kMorningAfterScene,
    Kit::Scene<kFavouritePlace>(u"Scr0553TopicFavouritePlace"),
    Kit::Scene<kOldFriendTopic>(u"Scr0553TopicOldFriend"),
};

} // namespace

// Exposes all eight scenes of this file: the walk, its five drink and aftermath scenes, and the
// two secret topics. The topics are listed in kScenes order.
std::span<const SceneDef> BlackNobleOutingScenes()
{
    // The array converts to a span whose length is deduced from kScenes. Because kScenes has
    // static storage, the returned span stays valid for as long as the program runs.
    return kScenes;
}

} // namespace GTav
