// The black noble's date outings: the walk that whisks the princess to his
// castle, past her maid and into a town tavern, where her drink decides how
// the evening ends; and his two secrets, the favourite place and the old
// friend, each counted in variable 748 once heard to its end.
#include "scenario/maincast/BlackNobleCast.h"
#include "scenario/maincast/BlackNobleScenes.h"
#include "script/CGTavScr.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace BlackNobleCast;

constexpr int kVarSecrets = 748;

constexpr const char16_t* kOutFace = C<"ca000101">;

// clang-format off

constexpr auto kBeforeChoice = Steps(Figure2(C<"ca050030">), ChoicePromptKeepingFace());
constexpr auto kFlash = Steps(Overlay(B<"hb000001">), Sound(S<"064">), Wait(20, 20));
constexpr auto kWalkBack = Steps(HideTextWindow(), Figure1(nullptr), Figure2(nullptr), Backdrop(kPlainBackdrop), Wait(30, 30, T<"9">), Backdrop(B<"ha251000">), Figure2(C<"ca050030">), Wait(30, 30), TextWindow());

constexpr auto kLemonWater = Steps(
    Face(C<"ce370001">), Figure2(C<"ca050030">),
    Page(kPatron, u"おいおい、酒場で酒も飲まねえガキがいるぜ。", u"ここは子守り部屋じゃねえんだ。"),
    Face(kOutFace), Figure2(C<"ca050031">),
    Page(kRaoul, u"主人、私にもレモン水を。"),
    Face(C<"ce370001">), Figure2(C<"ca050030">),
    Page(kPatron, u"ははっ、揃ってレモン水かよ！", u"お上品なこった。帰ってママの乳でも飲んでな。"),
    Face(kOutFace), Figure2(C<"ca050031">),
    Page(kRaoul, u"――我らに構うのをやめよ。"),
    kFlash,
    Face(C<"ce370001">), Figure2(C<"ca050030">),
    Page(kPatron, u"……す、すまねえ。言い過ぎた。"),
    Page(kPatron, u"あれ？　なんで俺、謝ってんだ……？"),
    Face(kOutFace), Figure2(C<"ca050031">),
    Page(kRaoul, u"――家に帰り、己の生き方を省みよ。"),
    kFlash,
    Face(C<"ce370001">), Figure2(C<"ca050030">),
    Page(kPatron, u"……そうだな。帰って、ちっと考えるわ。"),
    Page(kPatron, u"なんでだ……足が勝手に……。"),
    Face(nullptr), Sound(S<"008">), Wait(10, 30, T<"6">),
    Face(C<"ce430001">), Page(kWaitress, u"ちょっと、お客さん！　お勘定！"),
    Face(nullptr), Sound(S<"009">), Wait(10, 30, T<"6">),
    Face(C<"ce440001">), Page(kKeeper, u"旦那、あんた魔法使いかい？"),
    Face(kOutFace), Figure2(C<"ca050031">),
    Page(kRaoul, u"ただの手品師だ。"),
    Page(kRaoul, u"声の抑揚ひとつで、人の心に考えを植えつける。", u"それだけのことだ。"),
    Figure2(C<"ca050131">),
    Page(kRaoul, u"さあ、邪魔者が消えたことに乾杯しよう。", u"レモン水でな。"),
    kWalkBack, Face(kPrincessFace), Figure2(C<"ca050031">),
    Page(kRaoul, u"人間の飲み物も、なかなか楽しいものだな。", u"よい散歩だった。", u"さて、話の続きをしようか。")
);

constexpr auto kRedWine = Steps(
    Face(C<"ce440001">), Figure2(C<"ca050030">),
    Page(kKeeper, u"へい、赤葡萄酒お待ち。"),
    Face(kOutFace), Figure2(C<"ca050731">),
    Page(kRaoul, u"……主人。この葡萄酒、混ぜ物がしてあるな。", u"水と、安酒と、それに何か。"),
    Face(C<"ce440001">), Figure2(C<"ca050030">),
    Page(kKeeper, u"な、なにを言いなさる！", u"うちは真っ当な商売をしてますぜ！"),
    Face(kOutFace), Figure2(C<"ca050031">),
    Page(kRaoul, u"私ひとりなら構わんが、", u"連れに飲ませるわけにはいかんのだ。", u"私の大切な相手なのでな。"),
    Figure2(C<"ca050731">),
    Page(kRaoul, u"騎士王の名にかけて、", u"混ぜ物はしていないと誓えるか？"),
    Face(C<"ce440001">), Figure2(C<"ca050030">),
    Page(kKeeper, u"……参ったな。", u"近頃、闇の連中のせいで街道が物騒でしてね。", u"葡萄酒の値が跳ね上がっちまったんで。"),
    Page(kKeeper, u"まともな酒を出してたら、", u"店が潰れちまうんですよ。"),
    Face(kOutFace), Figure2(C<"ca050031">),
    Page(kRaoul, u"ならば、私の領地から葡萄酒を送らせよう。", u"値は今の半分でよい。", u"その代わり、混ぜ物はなしだ。"),
    Face(C<"ce440001">), Figure2(C<"ca050030">),
    Page(kKeeper, u"旦那、どこぞのお殿様で！？", u"そ、それなら穴蔵にとっておきの一本が！", u"すぐにお持ちします！"),
    Face(kOutFace), Figure2(C<"ca050031">),
    Page(kRaoul, u"いや、いい。", u"今夜はレモン水にしておこう。"),
    Page(kRaoul, u"騒ぎというのは、思わぬところに", u"顔を出すものだな。"),
    kWalkBack, Face(kOutFace), Figure2(C<"ca050131">),
    Page(kRaoul, u"ふふ、楽しい散歩だった。", u"人の世も、なかなか捨てたものではない。")
);

constexpr auto kCarriedHome = Steps(
    Figure2(C<"ca050031">),
    Page(kRaoul, u"……やれやれ。", u"お前をここへ連れてきたのは失敗だったな。", u"まさか、これほど飲むとは。"),
    Page(kRaoul, u"主人、勘定を。"),
    HideTextWindow(), Transition(0), Backdrop(B<"ha031000">), Wait(30, 30),
    TextWindow(), Face(kOutFace), Sound(S<"008">), Pause(30),
    Page(kRaoul, u"おい、足元がふらついているぞ。", u"しっかり歩け。"),
    kBeforeChoice,
    Choose(u"scr/0553.txt(2822)", u"ふらついてなんか、ないもん……", u"もういっけん、いくわよぉ", u"おんぶ……"),
    Branch(1, 2, 3),
    Goto(4),
    Label(1), PrincessSays(u"ふらついてなんか、ないもん……"), Goto(4),
    Label(2), PrincessSays(u"もういっけん、いくわよぉ"), Goto(4),
    Label(3), PrincessSays(u"おんぶ……"),
    Label(4),
    Figure2(C<"ca050031">),
    Page(kRaoul, u"仕方のない姫君だ。", u"ほら、私の背に乗れ。城まで送ってやる。"),
    Figure2(C<"ca050131">),
    Page(kRaoul, u"この闇の王の背に乗った者など、", u"千年の間、ひとりもおらんのだぞ。"),
    Page(kRaoul, u"……なあ、リュシエンヌ。", u"お前は本当に、王になるつもりなのか。", u"この国の重みを、その細い肩に負うつもりか。"),
    Page(kRaoul, u"……眠ってしまったか。", u"聞こえてはおらんな。")
);

constexpr Step kMorningAfter[] = {
    ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(30, 30),
    Backdrop(B<"ha160000">), Face(kPrincessFace), Figure2(C<"ca010031">), Wait(30, 30, T<"5">),
    TextWindow(),
    Page(kMaid, u"おはようございます、姫様。", u"……まあ、お酒の匂いがいたしますわ。"),
    Figure2(C<"ca010231">),
    Page(kMaid, u"昨夜、あの方が姫様をお連れ帰りになりましたの。", u"町の酒場から、姫様を背負って。", u"わたくし、腰が抜けるかと思いました。"),
    Figure2(C<"ca010431">),
    Page(kMaid, u"よろしいですか、姫様。", u"お酒は淑女のたしなみではございますが、"),
    Figure2(C<"ca010031">),
    Page(kMaid, u"お酒に呑まれてはなりません。", u"ましてや、あのような方の前で。", u"何をされても文句は言えませんのよ。"),
    Figure2(C<"ca010431">),
    Page(kMaid, u"……もっとも、牙の痕ひとつございませんでした。", u"姫様を無事にお返しくださったのは、確かですわ。"),
    Page(kMaid, u"さあ、薬草茶をお淹れしました。", u"頭痛に効きますわ。", u"今日はゆっくりお休みくださいませ。"),
    EndScene(),
};

// clang-format on

constexpr SceneDef kLemonWaterScene = Kit::Scene<kLemonWater>(u"Scr0553WalkLemonWater");
constexpr SceneDef kRedWineScene = Kit::Scene<kRedWine>(u"Scr0553WalkRedWine");
constexpr SceneDef kCarriedHomeScene = Kit::Scene<kCarriedHome>(u"Scr0553WalkCarriedHome");
constexpr SceneDef kMorningAfterScene = Kit::Scene<kMorningAfter>(u"Scr0553WalkMorningAfter");

// clang-format off

constexpr auto kWhisky = Steps(
    Face(C<"ce440001">), Figure2(C<"ca050030">),
    Page(kKeeper, u"ウイスキー？　お坊ちゃんにかい？"),
    Face(kOutFace), Figure2(C<"ca050031">),
    Page(kRaoul, u"――出してやれ。"),
    Overlay(B<"hb000001">), Sound(S<"064">), Wait(20, 20),
    Face(C<"ce440001">), Figure2(C<"ca050030">),
    Page(kKeeper, u"……へ、へい。ただいま。"),
    Page(kKeeper, u"あれ、なんで出しちまったんだ……？"),
    Face(kOutFace), Figure2(C<"ca050031">),
    Page(kRaoul, u"男が一度言ったことだ。", u"飲み干してみせろ。"),
    Face(C<"ce440001">), Figure2(C<"ca050030">),
    Page(kKeeper, u"知りませんぜ、あっしは。"),
    Face(kOutFace), Figure2(C<"ca050031">),
    Page(kRaoul, u"では、乾杯だ。", u"今宵の出会いに。"),
    ClearText(), Transition(0), Backdrop(B<"ha301200">), Face(kOutFace), Wait(30, 30, T<"7">),
    TextWindow(), Figure2(C<"ca050031">),
    Page(kRaoul, u"……ずいぶん飲んだな。大丈夫か？"),
    kBeforeChoice,
    Choose(u"scr/0553.txt(2753)", u"らいじょうぶ、よぉ……", u"もっと、もってきなさぁい！"),
    Branch(1, 2),
    Goto(3),
    Label(1), PrincessSays(u"らいじょうぶ、よぉ……"), Call(kCarriedHomeScene), Goto(3),
    Label(2), PrincessSays(u"もっと、もってきなさぁい！"), EndScene(), Check(), Music(0, M<"08">), Call(kMorningAfterScene),
    Label(3),
    SetWork(CGTavScr::kResult, 1)
);

// clang-format on

constexpr SceneDef kWhiskyScene = Kit::Scene<kWhisky>(u"Scr0553WalkWhisky");

// clang-format off

constexpr const char16_t* kLemon = u"レモン水をください";
constexpr const char16_t* kWineToo = u"わたしも赤葡萄酒を";
constexpr const char16_t* kWhiskyPlease = u"ウイスキーをちょうだい";

constexpr auto kWalk = Steps(
    Figure2(C<"ca050031">),
    Page(kRaoul, u"散歩か。よかろう。", u"ただし、私の散歩は少々遠くまで行くぞ。", u"目を閉じていろ。"),
    Sound(S<"014">), Figure2(C<"ca050030">), Transition(0), ClearScreen(), Backdrop(B<"hb000000">), Sound(S<"064">),
    Wait(10, 10, T<"8">),
    Backdrop(B<"ha091000">), Wait(30, 30, T<"8">),
    Sound(S<"026">), Face(kPrincessFace), Figure2(C<"ca050030">), TextWindow(), Pause(20),
    Face(C<"ce070001">),
    Page(kServant, u"ひゃあっ！？", u"い、いったいどこから現れたんです！？", u"今、そこには誰もいなかったのに！"),
    Face(kPrincessFace), Figure2(C<"ca050731">),
    Page(kRaoul, u"驚くことはない。魔法だ。", u"誰もが持っている力を、", u"少しばかり上手に使っただけのこと。"),
    Figure2(C<"ca050031">),
    Page(kRaoul, u"人間とて、百年も修行すれば、", u"この程度のことはできるようになる。"),
    Figure2(C<"ca050131">),
    Page(kRaoul, u"……もっとも、人間は百年も生きられぬか。", u"ふふ、これは失礼。"),
    Figure2(C<"ca050030">), CastFace<Cast::kMaid, 0, 1>(),
    Page(kMaid, u"姫様ーっ！　どちらにいらっしゃいますのーっ！"),
    Face(kPrincessFace), Sound(S<"009">), Pause(30), Pause(30),
    Figure1(C<"ca010221">), Figure2(C<"ca050040">),
    Page(kMaid, u"見つけましたわ！", u"姫様をどこへ連れていくおつもりです！"),
    Figure1(C<"ca010020">), Figure2(C<"ca050041">),
    Page(kRaoul, u"少し散歩に出るだけだ。", u"侍女ごときに止められる私ではないぞ。"),
    Figure1(C<"ca010221">), Figure2(C<"ca050040">),
    Page(kMaid, u"止めはいたしません。"),
    Figure1(C<"ca010020">), Figure2(C<"ca050041">),
    Page(kRaoul, u"ほう？", u"では、何だというのだ。", u"行かせてくれるのか。"),
    Figure1(C<"ca010221">), Figure2(C<"ca050040">),
    Page(kMaid, u"せめて、お召し替えをなさってからになさいませ！", u"そのような格好で町を歩かせるわけにはまいりません。", u"姫様のお着替え、すぐにご用意いたします！"),
    Figure1(C<"ca010020">), Figure2(C<"ca050041">),
    Page(kRaoul, u"……よかろう。待つとしよう。"),
    ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10),
    Backdrop(B<"ha031000">), Wait(10, 10), Face(kOutFace), TextWindow(), Figure2(C<"ca050031">),
    Page(kRaoul, u"この町か。懐かしいな。", u"私は人間が来る前から、この地を知っている。"),
    Page(kRaoul, u"最初の移住者たちがやってきたとき、", u"ここはただの川辺の野原だった。", u"彼らは粗末な小屋を建て、魚を獲って暮らしていた。"),
    Page(kRaoul, u"私もよく、一緒に釣り糸を垂れたものだ。", u"彼らは私が何者か知らなかったがな。", u"気のいい連中だった。"),
    Page(kRaoul, u"それが今では、石の壁と石畳の町だ。", u"人間の営みとは、たいしたものだな。", u"たった二百年で、これほど変わる。"),
    Page(kRaoul, u"……いや、昔話はこのくらいにしておこう。", u"年寄りの繰り言は、若い者には退屈だろう。", u"私も退屈は嫌いだ。"),
    Page(kRaoul, u"さあ、珍しい店に案内しよう。", u"お前の城の者は、決して連れてこぬような店だ。"),
    Figure2(C<"ca050030">), Sound(S<"012">), Backdrop(kPlainBackdrop), Wait(10, 10),
    Backdrop(B<"ha300200">), Wait(10, 10, T<"6">), Face(kOutFace), TextWindow(), Sound(S<"001">), Pause(30),
    Face(C<"ce430001">),
    Page(kWaitress, u"いらっしゃいませー！", u"カウンターのお席へどうぞ！"),
    Face(kOutFace), Figure2(C<"ca050031">),
    Page(kRaoul, u"ほう、これが町の酒場か。", u"騒がしいが、活気がある。", u"なかなか面白いところだ。"),
    Face(C<"ce440001">),
    Page(kKeeper, u"へい、何になさいます？"),
    Face(kOutFace),
    Page(kRaoul, u"私は赤葡萄酒を。", u"それで、お前は何にする？"),
    kBeforeChoice,
    Choose(u"scr/0553.txt(2379)", kLemon, kWineToo, kWhiskyPlease),
    Branch(1, 2, 3),
    Return(),
    Label(1), PrincessSays(kLemon), Call(kLemonWaterScene), Return(),
    Label(2), PrincessSays(kWineToo), Call(kRedWineScene), Return(),
    Label(3), PrincessSays(kWhiskyPlease), Call(kWhiskyScene)
);

constexpr Step kFavouritePlace[] = {
    Figure2(C<"ca050031">),
    Page(kRaoul, u"特別な場所なら、ひとつ知っている。", u"いつか、お前を連れていってやろう。"),
    ClearScreen(), Transition(0), Music(10, nullptr), Backdrop(kPlainBackdrop), Wait(30, 30),
    Backdrop(B<"ha161000">), Figure1(C<"ca010031">), Wait(0, 10), TextWindow(), Face(kPrincessFace),
    Page(kMaid, u"おやすみなさいませ、姫様。"),
    Page(kMaid, u"あの方、今日はずいぶんと早くお帰りでしたわね。", u"いつもながら、気まぐれな方。", u"何を考えていらっしゃるのやら。"),
    Music(0, nullptr), ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20),
    Backdrop(B<"ha161000">), Wait(20, 20), TextWindow(), Face(C<"ca050001">),
    Page(kRaoul, u"……眠っているか、リュシエンヌ。"),
    Face(kPrincessFace), Sound(S<"063">), Figure2(C<"ca050031">), Wait(30, 30, T<"5">),
    Page(kRaoul, u"約束しただろう。", u"特別な場所を見せてやると。"),
    Page(kRaoul, u"さあ、ついてこい。", u"靴は要らん。私が運んでやる。"),
    Page(kRaoul, u"静かにな。"),
    Figure2(C<"ca050131">),
    Page(kRaoul, u"城の者は皆、眠っている。", u"今宵、この夜は我らだけのものだ。"),
    Sound(S<"031">), HideTextWindow(), Backdrop(kPlainBackdrop), Figure2(nullptr), Wait(30, 30),
    Backdrop(B<"ha181000">), Wait(30, 30, T<"6">), Music(0, M<"07">), Face(kPrincessFace), TextWindow(),
    Page(kPrincess, kSilence),
    Figure2(C<"ca050031">),
    Page(kRaoul, u"ここが私の気に入りの場所だ。", u"城でいちばん高い塔の上。"),
    Page(kRaoul, u"高いところが好きでな。", u"ここから見下ろしていると、", u"自分が世界の支配者になったような気がする。"),
    Page(kRaoul, u"……だが、世界とは何だ？"),
    Page(kRaoul, u"支配とは何だ？", u"近頃、そんなことばかり考えてしまう。"),
    HideTextWindow(), ClearScreen(), Music(30, nullptr), Backdrop(B<"ha351000">), Wait(30, 30),
    TextWindow(), Face(C<"ca050001">),
    Page(kRaoul, u"昔、ある賢者が私に言った。", u"あの星の海の向こうにも、", u"いくつもの世界があるのだと。"),
    Page(kRaoul, u"我らの世界は、そのひとつにすぎない。", u"ならば世界の果てはどこにある？", u"その向こうには、何がある？"),
    Page(kRaoul, u"もしかすると、我らはその大きな何かにとって、", u"地を這う虫や蟻のようなものかもしれん。", u"そう思うと、可笑しくてな。"),
    Page(kRaoul, u"私はどれほど力を伸ばしても、", u"この地の外へは手が届かぬ。", u"あの星のひとつにさえ、触れることはできぬ。"),
    Page(kRaoul, u"闇の王などと呼ばれても、", u"私にできるのは、せいぜい", u"この小さな地を眺めることだけだ。"),
    Page(kRaoul, u"そして、終わりのない時を", u"ただ生き続けることだけだ。", u"それが永遠の命というものだ。"),
    Page(kRaoul, u"人間は短い命を嘆くが、", u"終わりのない命もまた、", u"重い荷を背負うようなものなのだ。"),
    Page(kRaoul, u"……つまらぬ話をしたな。", u"星を見ていると、昔のことを思い出す。"),
    HideTextWindow(), Music(30, nullptr), Backdrop(kPlainBackdrop), Figure2(nullptr), Wait(30, 30),
    Backdrop(B<"ha172000">), Wait(10, 30), Face(C<"ce560001">), TextWindow(),
    Page(kOldFriend, u"世界をまるごとくれるって？", u"ずいぶん大きく出たわね。"),
    Music(30, M<"04">), Face(nullptr), Figure2(C<"ca050031">),
    Page(kRaoul, u"欲しいのだろう？"),
    Face(C<"ce560001">), Figure2(C<"ca050030">),
    Page(kOldFriend, u"誰もが、何かで買えるわけじゃないのよ。"),
    Page(kOldFriend, u"それに、世界なんてもらっても困るわ。", u"わたしの馬には、", u"とても載りきらないもの。"),
    Face(nullptr), Figure2(C<"ca050031">),
    Page(kRaoul, u"何か欲しいものくらいあるだろう。", u"ドレスでも宝石でも、", u"女が喜ぶものなら何でもくれてやる。"),
    Face(C<"ce560001">), Figure2(C<"ca050030">),
    Page(kOldFriend, u"ドレスなんて似合わないわ。", u"わたしには剣と鎖帷子で十分。"),
    Page(kOldFriend, u"それにね、剣と鎖帷子を着たわたしは、", u"とっても綺麗なのよ。", u"知らなかった？"),
    Face(nullptr), Figure2(C<"ca050031">),
    Page(kRaoul, kSilence),
    Face(C<"ce560001">), Figure2(C<"ca050030">),
    Page(kOldFriend, u"……そうね。ひとつだけ、", u"欲しいものがあったわ。"),
    Face(nullptr), Figure2(C<"ca050031">),
    Page(kRaoul, u"何だ？"),
    Face(C<"ce560001">), Figure2(C<"ca050030">),
    Page(kOldFriend, u"空の星をひとつ。", u"あれが欲しいの。"),
    Face(nullptr), Figure2(C<"ca050031">),
    Page(kRaoul, u"……それは無理だ。"),
    Face(C<"ce560001">), Figure2(C<"ca050030">),
    Page(kOldFriend, u"嘘つき。何でもくれるって言ったくせに。", u"わたしをお嫁にしたいなら、", u"星のひとつやふたつ、持ってきなさいな。"),
    Music(30, nullptr), Sound(S<"031">), HideTextWindow(), Face(nullptr), Backdrop(B<"ha181000">), Wait(30, 30),
    Face(kPrincessFace), TextWindow(), Figure2(C<"ca050431">),
    Page(kRaoul, u"……ああ、すまん。少し考え事をしていた。"),
    Page(kRaoul, u"昔のことが、近頃よく頭に浮かぶのだ。", u"歳をとったかな。"),
    Figure2(C<"ca050031">),
    Page(kRaoul, u"さあ、城に戻ろう。", u"夜風は冷える。", u"お前はすぐに風邪をひくからな。"),
    SetWork(CGTavScr::kResult, 1), AddVar(kVarSecrets, 1),
    EndScene(),
};

constexpr Step kOldFriendTopic[] = {
    Figure2(C<"ca050031">),
    Page(kRaoul, u"昔の友か。", u"あれは、私に欠けているものをすべて持っていた。"),
    Page(kRaoul, u"あれは私を苛み、脅し、", u"ときどき、私に微笑んだ。", u""),
    Page(kRaoul, u"頑固で、気まぐれで、", u"一緒にいて退屈することがなかった。", u"……お前のようにな。"),
    Page(kRaoul, u"あれを手元に置いておけば、", u"私はこれほど渇くことはなかっただろう。"),
    Page(kRaoul, u"だが、あれは行ってしまった。", u"私の手の届かぬところへ。"),
    Page(kRaoul, u"今でも時々思うのだ。", u"あのとき、無理にでも引き止めていればと。"),
    Page(kRaoul, u"……いかんな。", u"お前といると、あれのことばかり思い出す。"),
    Page(kRaoul, u"すまんが、今日はこれで帰らせてもらう。", u"少し、ひとりになりたい。", u"また薔薇を送ってくれ。"),
    Music(10, nullptr), ClearText(), Wait(0, 0), Figure2(nullptr), Wait(20, 30), Pause(20),
    Figure1(C<"ca010031">),
    Page(kMaid, u"……また、いつもの気まぐれですわね。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20), Sound(S<"031">), Backdrop(B<"ha231000">), Wait(20, 30),
    Pause(30), Backdrop(B<"ha351100">), Music(30, M<"04">), Wait(20, 20), Face(C<"ca050001">), TextWindow(),
    Page(kRaoul, u"あれは、私のことをどう思っていたのだろうな。", u"憎い敵か、それとも……。", u"今となっては、確かめようもない。"),
    HideTextWindow(), Face(nullptr), Backdrop(B<"ha012000">), Wait(30, 30), Face(C<"ce560001">), TextWindow(),
    Figure2(C<"ca050231">),
    Page(kRaoul, u"行くな。"),
    Figure2(C<"ca050030">),
    Page(kOldFriend, u"いやよ。"),
    Figure2(C<"ca050431">),
    Page(kRaoul, u"戦場に待つ闇の眷属は、数えきれぬほどだ。", u"人間の軍など、ひとたまりもない。", u"お前たちは、ただ殺されに行くだけだ。"),
    Page(kRaoul, u"私の城にいろ。", u"ここにいれば、誰もお前に手出しはできん。"),
    Figure2(C<"ca050030">),
    Page(kOldFriend, u"わたしは戦うわ。", u"逃げるなんて、一度だって考えたことはない。", u"それがわたしよ。"),
    Page(kOldFriend, u"あなたに守られて生きるくらいなら、", u"戦って死ぬほうがましだわ。"),
    Figure2(C<"ca050231">),
    Page(kRaoul, u"英雄として死にたいのか。", u"愚かな。死ねば何も残らんぞ。"),
    Figure2(C<"ca050030">),
    Page(kOldFriend, u"……あなた、心配してくれているのね。", u"ふふ、なんだか可笑しい。"),
    Page(kOldFriend, u"わたしたちの命はね、", u"先祖から預かって、未来へ渡すものなの。", u"わたしひとりのものじゃない。"),
    Page(kOldFriend, u"わたしが倒れても、", u"この命を継いだ誰かが、", u"いつか必ずあなたに勝つわ。"),
    Page(kOldFriend, u"永遠に生きなきゃいけないあなたには、", u"分からないかもしれないけれど。"),
    Figure2(nullptr), Face(nullptr), Sound(S<"031">), HideTextWindow(), Backdrop(B<"ha231000">), Wait(30, 30),
    TextWindow(), Face(C<"ca050001">),
    Page(kRaoul, u"……今度は、負けぬ。", u"あのときのようにはな。"),
    Page(kRaoul, u"今度こそ、必ず我がものにしてみせる。"),
    AddVar(kVarSecrets, 1), SetWork(CGTavScr::kResult, 1),
    EndScene(),
};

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

std::span<const SceneDef> BlackNobleOutingScenes()
{
    return kScenes;
}

} // namespace GTav
