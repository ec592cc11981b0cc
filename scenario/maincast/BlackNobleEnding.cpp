// The black noble's ending: the lead-in that sets the terms of the wedding
// and the eve of the wedding, whose pieces play by who is still alive (lord
// 4, knight 21, the chancellor, knights 22 to 27); the wedding itself is the
// ceremony's table. Replays from the gallery skip the dress notice and every
// piece that depends on the game's units.
#include "scenario/maincast/BlackNobleCast.h"
#include "scenario/maincast/BlackNobleScenes.h"
#include "script/CGTavScr.h"
#include "script/query/Queries.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace BlackNobleCast;

constexpr int kDressGoods = 1424;
constexpr int kVarBygoneWoman7 = 664;
constexpr int kLifeSelector = 3;
constexpr int kAlive = 1;

template <int Scene, int Line> constexpr const char16_t* VR = kRaoulVoice<571, Scene, Line>;
template <int Scene, int Line> constexpr const char16_t* VM = kMaidVoice<571, Scene, Line>;
template <int Scene, int Line> constexpr const char16_t* VG = kRegentVoice<571, Scene, Line>;
template <int Scene, int Line> constexpr const char16_t* VH = kHuguesVoice<571, Scene, Line>;
template <int Scene, int Line> constexpr const char16_t* VC = kGodefroyVoice<571, Scene, Line>;
template <int Scene, int Line> constexpr const char16_t* VB = kBalthazarVoice<571, Scene, Line>;

// clang-format off

constexpr Step kLeadIn[] = {
    Music(0, M<"03">), ClearScreen(), Backdrop(kPlainBackdrop), Wait(0, 0),
    // The maid and the regent see the princess off.
    Backdrop(B<"ha080000">), Figure1(C<"ca020020">), Figure2(C<"ca010041">), Wait(30, 30),
    TextWindow(), Face(kPrincessFace),
    VoicePage(kMaid, kMaidVoice<570, 0, 1>, u"姫様、支度はすべて整いました。", u"あとは姫様がお心を決めるだけでございます。"),
    Figure1(C<"ca020021">), Figure2(C<"ca010040">),
    VoicePage(kRegent, kRegentVoice<570, 0, 1>, u"あの男との話は、私がつけてまいります。", u"姫様はどうか、ここでお待ちを。"),
    Figure1(C<"ca020020">), Figure2(C<"ca010041">),
    VoicePage(kMaid, kMaidVoice<570, 0, 2>, u"ご武運を、姫様。", u"わたくしたちは、いつでも姫様のおそばに。"),
    // The regent sets the terms of the rite.
    Music(30, nullptr), ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10),
    Backdrop(B<"ha281000">), Figure1(C<"ca020020">), Figure2(C<"ca050031">), Wait(10, 10), TextWindow(),
    VoicePage(kRaoul, kRaoulVoice<570, 0, 1>, u"摂政殿、わざわざの呼び立て、痛み入る。", u"姫君の返事、確かに受け取った。"),
    Figure1(C<"ca020021">), Figure2(C<"ca050040">),
    VoicePage(kRegent, kRegentVoice<570, 0, 2>, u"ラウル殿。婚儀について、こちらから条件がございます。"),
    Figure1(C<"ca020020">), Figure2(C<"ca050041">),
    VoicePage(kRaoul, kRaoulVoice<570, 0, 2>, u"条件？　聞こう。", u"花嫁の願いならば、大抵のことは叶えよう。"),
    Figure1(C<"ca020021">), Figure2(C<"ca050040">),
    VoicePage(kRegent, kRegentVoice<570, 0, 3>, u"この国には古き婚礼の儀がございます。", u"花嫁と花婿がただ二人きりで、建国王の像の前にて誓いを立てるのです。"),
    Figure1(C<"ca020020">), Figure2(C<"ca050041">),
    VoicePage(kRaoul, kRaoulVoice<570, 0, 3>, u"二人きり、か。立会人も司祭もなしに？"),
    Figure1(C<"ca020421">), Figure2(C<"ca050040">),
    VoicePage(kRegent, kRegentVoice<570, 0, 4>, u"左様。場所は王家の霊廟。", u"王位を継ぐ者は、建国王の眠る地にて伴侶を得るのが習わしにございます。"),
    Figure1(C<"ca020020">), Figure2(C<"ca050141">),
    VoicePage(kRaoul, kRaoulVoice<570, 0, 4>, u"この私が、建国王の霊廟で誓いを立てるか。皮肉なものだ。", u"……だが、悪くない。"),
    Figure1(C<"ca020021">), Figure2(C<"ca050040">),
    VoicePage(kRegent, kRegentVoice<570, 0, 5>, u"儀は、剣誓の儀の前に執り行います。", u"姫様が王となられる、その前に。"),
    Figure1(C<"ca020020">), Figure2(C<"ca050141">),
    VoicePage(kRaoul, kRaoulVoice<570, 0, 5>, u"つまり私は、王の夫ではなく、", u"王となる娘の夫となるわけか。面白い。"),
    Figure1(C<"ca020021">), Figure2(C<"ca050040">),
    VoicePage(kRegent, kRegentVoice<570, 0, 6>, u"日取りは、試練の終わる夜に。", u"それまでは、どうかご辛抱を。"),
    Figure1(C<"ca020020">), Figure2(C<"ca050041">),
    VoicePage(kRaoul, kRaoulVoice<570, 0, 6>, u"二百年待ったのだ。", u"ひと月やふた月など、瞬きの間にすぎん。"),
    Figure1(C<"ca020021">), Figure2(C<"ca050040">),
    VoicePage(kRegent, kRegentVoice<570, 0, 7>, u"では、この条件でご承知いただけますな。"),
    Figure1(C<"ca020020">), Figure2(C<"ca050041">),
    VoicePage(kRaoul, kRaoulVoice<570, 0, 7>, u"承知した。ただし、私からも一つ願いがある。"),
    Figure1(C<"ca020021">), Figure2(C<"ca050040">),
    VoicePage(kRegent, kRegentVoice<570, 0, 8>, u"……何でございましょう。"),
    Figure1(C<"ca020020">), Figure2(C<"ca050011">),
    VoicePage(kRaoul, kRaoulVoice<570, 0, 8>, u"花嫁の衣装だ。", u"あれの纏うドレスは、私が用意する。"),
    Figure1(C<"ca020221">), Figure2(C<"ca050040">),
    VoicePage(kRegent, kRegentVoice<570, 0, 9>, u"ドレスを……ラウル殿が？"),
    Figure1(C<"ca020020">), Figure2(C<"ca050241">),
    VoicePage(kRaoul, kRaoulVoice<570, 0, 9>, u"我が城の者に仕立てさせよう。", u"夜の色をした、この世に二つとない花嫁衣装をな。"),
    Figure1(C<"ca020021">), Figure2(C<"ca050040">),
    VoicePage(kRegent, kRegentVoice<570, 0, 10>, u"……承知いたしました。姫様にもそうお伝えしましょう。"),
    Figure1(C<"ca020020">), Figure2(C<"ca050041">),
    VoicePage(kRaoul, kRaoulVoice<570, 0, 10>, u"楽しみにしていると伝えてくれ。", u"誓いの夜まで、指折り数えて待っているとな。"),
    Figure1(C<"ca020021">), Figure2(C<"ca050040">),
    VoicePage(kRegent, kRegentVoice<570, 0, 11>, u"必ずや。……では、当日に。"),
    FadeOutScene(),
    // The dress joins the wardrobe (in the game only).
    ReplayGuard(), IfReplay(1),
    GiveItem(kDressGoods), Sound(S<"068">), Face(C<"ce710001">), TextWindow(), GoodsPage(kDressGoods),
    Label(1), EndScene(),
};

constexpr Step kPlot[] = {
    // Townsmen gossip about the wedding.
    Music(0, M<"10">), ClearScreen(), HideTextWindow(), Backdrop(kPlainBackdrop), Wait(0, 0),
    Sound(S<"001">), Backdrop(B<"ha030000">), Wait(30, 30),
    TextWindow(), Face(C<"ce360001">),
    Page(kTownsman1, u"聞いたか。姫様が、あの辺境の貴族と婚礼を挙げるんだとよ。"),
    Face(C<"ce030001">),
    Page(kTownsman2, u"ああ、町じゅうその噂で持ちきりだ。", u"商人どもが祝いの品を売り込もうと、門の前に列を作ってやがる。"),
    Face(C<"ce360001">),
    Page(kTownsman1, u"絹屋も花屋も大忙しさ。", u"こっちは仕事が増えて、ありがたいやら何やら。"),
    Face(C<"ce030001">),
    Page(kTownsman2, u"浮かれてばかりもいられんぞ。", u"夜になると、妙な連中がうろついているからな。"),
    Sound(S<"001">), Backdrop(B<"ha300200">), Wait(10, 30, T<"6">),
    Face(C<"ce360001">),
    Page(kTownsman1, u"妙な連中？", u"そういや、酒場でも見かけねえ顔が増えたな。"),
    Face(C<"ce030001">),
    Page(kTownsman2, u"婚礼に反対する連中が、何か企んでいるって話もある。", u"兵舎じゃ、当日は総出で警備だそうだ。"),
    Face(C<"ce360001">),
    Page(kTownsman1, u"めでたい話のはずなのに、", u"どうにも胸騒ぎがするぜ。"),
    Face(C<"ce030001">),
    Page(kTownsman2, u"姫様が幸せになるなら、それでいいんだがな。", u"……さ、飲もう。祝いの前祝いだ。"),
    // The maid and the regent fix the plan.
    ClearScreen(), HideTextWindow(), Backdrop(kPlainBackdrop), Wait(0, 0),
    Backdrop(B<"ha080000">), Figure1(C<"ca020020">), Figure2(C<"ca010041">), Wait(10, 10),
    TextWindow(), Face(kPrincessFace),
    VoicePage(kMaid, VM<11, 1>, u"姫様、いよいよ明日でございますね。"),
    Figure1(C<"ca020021">), Figure2(C<"ca010040">),
    VoicePage(kRegent, VG<11, 1>, u"段取りを、もう一度確かめておきましょう。"),
    Figure1(C<"ca020020">), Figure2(C<"ca010041">),
    VoicePage(kMaid, VM<11, 2>, u"霊廟には、姫様とあの男の二人きり。", u"わたくしたちは外で控えることになります。"),
    Figure1(C<"ca020021">), Figure2(C<"ca010040">),
    VoicePage(kRegent, VG<11, 2>, u"誓いの言葉が終わり、あの男が姫様を抱き寄せる、その瞬間。", u"奴の心は最も無防備になるはずです。"),
    Figure1(C<"ca020020">), Figure2(C<"ca010441">),
    VoicePage(kMaid, VM<11, 3>, u"双剣はドレスの内に隠してございます。", u"あの男の用意した衣装ですもの、まさか疑いはしないでしょう。"),
    Figure1(C<"ca020021">), Figure2(C<"ca010040">),
    VoicePage(kRegent, VG<11, 3>, u"早まってはなりません。", u"一度しくじれば、二度目の機会はございますまい。"),
    Figure1(C<"ca020020">), Figure2(C<"ca010041">),
    VoicePage(kMaid, VM<11, 4>, u"けれど、遅すぎてもいけません。", u"口づけを受けてしまえば、姫様はあの男のものになってしまう。"),
    Figure1(C<"ca020421">), Figure2(C<"ca010040">),
    VoicePage(kRegent, VG<11, 4>, u"だからこそ、最後の一瞬なのです。", u"姫様のお心が揺らがぬことを、信じております。"),
    Figure1(C<"ca020020">), Figure2(C<"ca010041">),
    VoicePage(kMaid, VM<11, 5>, u"騒ぎを起こしそうな方々には、", u"わたくしが手を打っておきます。"),
    Figure1(C<"ca020021">), Figure2(C<"ca010040">),
    VoicePage(kRegent, VG<11, 5>, u"頼む。今は、どんな小さな綻びも許されん。"),
    Figure1(C<"ca020020">), Figure2(C<"ca010441">),
    VoicePage(kMaid, VM<11, 6>, u"姫様、どうか怖がらないでくださいませ。", u"姫様はひとりではございません。"),
    Figure1(C<"ca020021">), Figure2(C<"ca010040">),
    VoicePage(kRegent, VG<11, 6>, u"騎士王にさえ為し得なかったことです。", u"ですが、姫様ならば。"),
    Figure1(C<"ca020020">), Figure2(C<"ca010041">),
    VoicePage(kMaid, VM<11, 7>, u"今夜はもうお休みくださいませ。", u"明日の姫様は、きっと誰よりもお美しいですわ。"),
    Figure1(C<"ca020421">), Figure2(C<"ca010040">),
    VoicePage(kRegent, VG<11, 7>, u"おやすみなさいませ、姫様。", u"明日、すべてを終わらせましょう。"),
};

constexpr Step kWith4[] = {
    FadeOutScene(),
    Backdrop(B<"ha110000">), Figure1(C<"ca020040">), Figure2(C<"cb000221">), Wait(10, 10), TextWindow(),
    VoicePage(kBalthazar, VB<12, 1>, u"来たか。", u"呼び出した理由は、分かっておろうな。"),
    Figure1(C<"ca020441">), Figure2(C<"cb000020">),
    VoicePage(kRegent, VG<12, 1>, u"姫様の婚儀のことでしょう、父上。"),
    Figure1(C<"ca020040">), Figure2(C<"cb000221">),
    VoicePage(kBalthazar, VB<12, 2>, u"あの化け物に姫様を嫁がせるなど、正気の沙汰ではない。", u"今すぐ婚儀を取りやめよ。"),
    Figure1(C<"ca020041">), Figure2(C<"cb000020">),
    VoicePage(kRegent, VG<12, 2>, u"それはできません。", u"これは姫様ご自身が決められたことです。"),
    Figure1(C<"ca020040">), Figure2(C<"cb000221">),
    VoicePage(kBalthazar, VB<12, 3>, u"姫様に決めさせたのは誰だ。", u"摂政たるお前が、止めるべきであろう。"),
    VoicePage(kBalthazar, VB<12, 4>, u"先王陛下に、わしは何と申し開きをすればよい。", u"陛下の忘れ形見を、闇の王に差し出したとでも言うのか。"),
    Figure1(C<"ca020441">), Figure2(C<"cb000020">),
    VoicePage(kRegent, VG<12, 3>, u"父上には分からぬことがあるのです。", u"今は、何も申し上げられません。"),
    Figure1(C<"ca020040">), Figure2(C<"cb000221">),
    VoicePage(kBalthazar, VB<12, 5>, u"申し上げられぬ、だと？", u"わしに隠し立てをするか。"),
    Figure1(C<"ca020041">), Figure2(C<"cb000020">),
    VoicePage(kRegent, VG<12, 4>, u"どうか信じてください。", u"私は、姫様を裏切るような真似はいたしません。"),
    Figure1(C<"ca020040">), Figure2(C<"cb000221">),
    VoicePage(kBalthazar, VB<12, 6>, u"……もうよい。", u"言葉で語れぬ者を、信じることはできん。"),
    VoicePage(kBalthazar, VB<12, 7>, u"今日限り、お前はわしの息子ではない。", u"二度とこの館の門をくぐるな。"),
    Figure2(nullptr), Sound(S<"008">), Wait(10, 30), Pause(30),
    Figure1(C<"ca020441">),
    VoicePage(kRegent, VG<12, 5>, u"……父上。", u"いつか必ず、お分かりいただける日が参ります。"),
    Figure1(C<"ca020040">), Figure2(C<"ca010421">),
    VoicePage(kMaid, VM<12, 1>, u"摂政様……。", u"いまは、前だけを見てまいりましょう。"),
};

constexpr Step kWith2A[] = {
    FadeOutScene(),
    Backdrop(B<"ha100000">), Figure1(C<"cc001020">), Figure2(C<"ca030041">), Wait(10, 10), TextWindow(),
    VoicePage(kGodefroy, VC<13, 1>, u"こんな夜更けに何の用だ、ユーグ。"),
    Figure1(C<"cc001021">), Figure2(C<"ca030040">),
    VoicePage(kHugues, VH<13, 1>, u"ゴドフロワ殿、お力をお借りしたい。", u"姫様を、あの吸血鬼の手から救い出すために。"),
    Figure1(C<"cc001020">), Figure2(C<"ca030141">),
    VoicePage(kGodefroy, VC<13, 2>, u"ほう。玉座を争うわしに、", u"あの小娘を救えと頼みに来たのか。"),
    Figure1(C<"cc001221">), Figure2(C<"ca030040">),
    VoicePage(kHugues, VH<13, 2>, u"あなたも、この国が闇の王に渡るのは望まぬはず。"),
    Figure1(C<"cc001020">), Figure2(C<"ca030041">),
    VoicePage(kGodefroy, VC<13, 3>, u"それはそうだ。", u"だが、わしが手を貸す理由にはならんな。"),
    Figure1(C<"cc001021">), Figure2(C<"ca030040">),
    VoicePage(kHugues, VH<13, 3>, u"婚儀の最中、霊廟には二人きりです。", u"そこへ踏み込めば、姫様をお連れできます。"),
    Figure1(C<"cc001020">), Figure2(C<"ca030241">),
    VoicePage(kGodefroy, VC<13, 4>, u"浅はかな。", u"あの化け物を相手に、剣一本で何ができる。"),
    Figure1(C<"cc001221">), Figure2(C<"ca030040">),
    VoicePage(kHugues, VH<13, 4>, u"……そうですか。", u"ならば、僕ひとりでも参ります。"),
    Figure1(C<"cc001020">), Figure2(C<"ca030041">),
    VoicePage(kGodefroy, VC<13, 5>, u"好きにするがいい。", u"せいぜい、犬死にせぬことだな。"),
    Music(0, nullptr), Figure1(nullptr), Sound(S<"012">), Wait(20, 30), Pause(20),
};

constexpr Step kWith2B[] = {
    Music(0, M<"14">),
    Face(C<"ce210001">), Figure2(C<"ca030030">),
    Page(kWoman, u"あの若い騎士、行かせてよろしかったのですか。"),
    Face(nullptr), Figure2(C<"ca030031">),
    VoicePage(kGodefroy, VC<13, 6>, u"構わん。どうせ霊廟には近づけもせんさ。"),
    VoicePage(kGodefroy, VC<13, 7>, u"それより考えるべきは、婚儀のあとだ。", u"あの娘が吸血鬼の妻となれば、玉座はどうなる。"),
    Face(C<"ce210001">), Figure2(C<"ca030030">),
    Page(kWoman, u"諸侯は黙っておりますまい。", u"闇の王を戴く国など、誰が望みましょう。"),
    Face(nullptr), Figure2(C<"ca030231">),
    VoicePage(kGodefroy, VC<13, 8>, u"そうだ。民も諸侯も、あの娘から離れる。", u"そのとき玉座に座るべきは誰か、皆が思い知るだろう。"),
    Figure2(C<"ca030031">),
    VoicePage(kGodefroy, VC<13, 9>, u"だが、あの男が素直に玉座を諦めるとも思えん。"),
    VoicePage(kGodefroy, VC<13, 10>, u"あれは二百年を生きた化け物だ。", u"人の玉座など、遊びのひとつにすぎんのかもしれんが。"),
    Face(C<"ce210001">), Figure2(C<"ca030030">),
    Page(kWoman, u"では、いかがなさいます。"),
    Face(nullptr), Figure2(C<"ca030031">),
    VoicePage(kGodefroy, VC<13, 11>, u"待つ。今はそれしかあるまい。"),
    Figure2(C<"ca030231">),
    VoicePage(kGodefroy, VC<13, 12>, u"婚儀の夜に何が起きるか、", u"この目で確かめてから動いても遅くはない。"),
    Figure2(C<"ca030031">),
    VoicePage(kGodefroy, VC<13, 13>, u"……あの小娘、ただ嫁ぐだけの女ではあるまいよ。"),
};

// clang-format on

int With2(CGTavScr& s)
{
    if (!PlaySteps(s, kWith2A, u"Scr0571EndingWith2"))
        return 0;
    s.Result() = s.Drama->GetVariable(kVarBygoneWoman7);
    if (s.Result() == 1)
        return 1;
    return PlaySteps(s, kWith2B, u"Scr0571EndingWith2");
}

// clang-format off

constexpr Step kWith22[] = {
    ClearScreen(), HideTextWindow(), Backdrop(B<"ha300000">), Figure1(C<"cc001021">), Figure2(C<"cc011040">), Wait(0, 10),
    TextWindow(),
    VoicePage(kHugues, VH<21, 1>, u"シモン、折り入って頼みがある。"),
    Figure1(C<"cc001020">), Figure2(C<"cc011041">),
    VoicePage(kSimon, kVce<"sim", 571, 21, 1>, u"ユーグ殿が頼み事とは珍しいな。", u"姫君の婚儀のことか。"),
    Figure1(C<"cc001121">), Figure2(C<"cc011040">),
    VoicePage(kHugues, VH<21, 2>, u"ああ。婚儀の夜、姫様をお救いしたい。", u"力を貸してくれないか。"),
    Figure1(C<"cc001020">), Figure2(C<"cc011141">),
    VoicePage(kSimon, kVce<"sim", 571, 21, 2>, u"……気持ちは分かる。", u"だが、姫君ご自身がお決めになったことだ。"),
    Figure1(C<"cc001221">), Figure2(C<"cc011040">),
    VoicePage(kHugues, VH<21, 3>, u"あれが姫様の本心だとは思えない。"),
    Figure1(C<"cc001020">), Figure2(C<"cc011041">),
    VoicePage(kSimon, kVce<"sim", 571, 21, 3>, u"俺は姫君のお言葉を信じる。", u"すまんが、手は貸せん。"),
    Figure1(C<"cc001021">), Figure2(C<"cc011040">),
    VoicePage(kHugues, VH<21, 4>, u"……そうか。無理を言ったな。"),
};

constexpr Step kWith23[] = {
    ClearScreen(), HideTextWindow(), Backdrop(B<"ha301200">), Figure1(C<"cc001020">), Figure2(C<"cc021041">), Wait(0, 10),
    TextWindow(),
    VoicePage(kRoland, kVce<"rol", 571, 22, 1>, u"よう、ユーグ。", u"こんな場末の酒場で会うとはな。"),
    Figure1(C<"cc001021">), Figure2(C<"cc021040">),
    VoicePage(kHugues, VH<22, 1>, u"ロラン殿、あなたを探していたんです。"),
    Figure1(C<"cc001020">), Figure2(C<"cc021141">),
    VoicePage(kRoland, kVce<"rol", 571, 22, 2>, u"俺を？　さては、例の婚礼の件か。"),
    Figure1(C<"cc001121">), Figure2(C<"cc021040">),
    VoicePage(kHugues, VH<22, 2>, u"察しがいいですね。", u"婚儀の夜、霊廟へ踏み込むつもりです。"),
    Figure1(C<"cc001020">), Figure2(C<"cc021441">),
    VoicePage(kRoland, kVce<"rol", 571, 22, 3>, u"おいおい、本気かよ。", u"相手は闇の王だぞ。"),
    Figure1(C<"cc001221">), Figure2(C<"cc021040">),
    VoicePage(kHugues, VH<22, 3>, u"本気です。姫様を見殺しにはできません。"),
    Figure1(C<"cc001020">), Figure2(C<"cc021041">),
    VoicePage(kRoland, kVce<"rol", 571, 22, 4>, u"……まあ、座れよ。", u"話は一杯やりながらでも遅くねえ。"),
    Figure1(C<"cc001021">), Figure2(C<"cc021040">),
    VoicePage(kHugues, VH<22, 4>, u"酒を飲んでいる場合では――"),
    Figure1(C<"cc001020">), Figure2(C<"cc021141">),
    VoicePage(kRoland, kVce<"rol", 571, 22, 5>, u"いいから座れって。", u"頭に血が上ったままじゃ、勝てる喧嘩も勝てねえぞ。"),
    Figure1(C<"cc001121">), Figure2(C<"cc021040">),
    VoicePage(kHugues, VH<22, 5>, u"……一杯だけですよ。"),
    Figure1(C<"cc001020">), Figure2(C<"cc021041">),
    VoicePage(kRoland, kVce<"rol", 571, 22, 6>, u"そうこなくちゃ。", u"おやじ、こいつにも同じのを頼む。"),
    Figure1(C<"cc001021">), Figure2(C<"cc021040">),
    VoicePage(kHugues, VH<22, 6>, u"…………。"),
    ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10),
    Backdrop(B<"ha301200">), Figure1(C<"cc001020">), Figure2(C<"cc021041">), Wait(10, 10), TextWindow(),
    VoicePage(kRoland, kVce<"rol", 571, 22, 7>, u"で、だ。", u"酔いが回ったところで、はっきり言っとく。"),
    Figure1(C<"cc001021">), Figure2(C<"cc021040">),
    VoicePage(kHugues, VH<22, 7>, u"手を貸してはくれないんですね。"),
    Figure1(C<"cc001020">), Figure2(C<"cc021441">),
    VoicePage(kRoland, kVce<"rol", 571, 22, 8>, u"ああ。姫様は馬鹿じゃねえ。", u"何か考えがあっての婚礼だろうさ。"),
    Figure2(C<"cc021141">),
    VoicePage(kRoland, kVce<"rol", 571, 22, 9>, u"お前も少しは、姫様を信じてやれ。", u"じゃあな。勘定は任せたぜ。"),
    Figure2(nullptr), Sound(S<"020">), Pause(20),
    Face(C<"ce440001">), Figure1(C<"cc001030">),
    Page(kKeeper, u"騎士様、お連れさんの分もいただけますかね。"),
    Face(nullptr), Figure1(C<"cc001031">),
    VoicePage(kHugues, VH<22, 8>, u"……ああ。払おう。", u"あいつめ、最初からそのつもりだったな。"),
    Face(C<"ce440001">), Figure1(C<"cc001030">),
    Page(kKeeper, u"あの方は、あれで騎士様を案じていなさるんですよ。"),
    Page(kKeeper, u"お気をつけて。", u"婚礼の夜は、町じゅう兵隊だらけだそうですから。"),
};

constexpr Step kWith24[] = {
    ClearScreen(), HideTextWindow(), Backdrop(B<"ha030000">), Figure1(C<"cc001021">), Figure2(C<"cc031040">), Wait(0, 10),
    TextWindow(),
    VoicePage(kHugues, VH<23, 1>, u"マルセル、頼みがある。", u"姫様を救うため、力を貸してくれ。"),
    Figure1(C<"cc001020">), Figure2(C<"cc031041">),
    VoicePage(kMarcel, kVce<"mar", 571, 23, 1>, u"姫君を救う？", u"婚礼を潰そうというのですか。"),
    Figure2(C<"cc031141">),
    VoicePage(kMarcel, kVce<"mar", 571, 23, 2>, u"それは謀反ですよ、ユーグ殿。", u"私の立場では、とても。"),
    Figure1(C<"cc001221">), Figure2(C<"cc031040">),
    VoicePage(kHugues, VH<23, 2>, u"立場など関係ない。", u"このままでは姫様は闇に呑まれる。"),
    Figure1(C<"cc001020">), Figure2(C<"cc031441">),
    VoicePage(kMarcel, kVce<"mar", 571, 23, 3>, u"……摂政殿も侍女殿も、この婚礼を認めておいでです。"),
    Figure2(C<"cc031041">),
    VoicePage(kMarcel, kVce<"mar", 571, 23, 4>, u"あの方々が何も考えずに姫君を差し出すでしょうか。"),
    Figure2(C<"cc031141">),
    VoicePage(kMarcel, kVce<"mar", 571, 23, 5>, u"私は様子を見ます。", u"ユーグ殿も、どうか早まらないでください。"),
};

constexpr Step kWith25[] = {
    ClearScreen(), HideTextWindow(), Backdrop(B<"ha110000">), Figure1(C<"cc001030">), Wait(0, 10),
    TextWindow(), Face(C<"cc041001">),
    VoicePage(kRichard, kVce<"ric", 571, 24, 1>, u"ユーグ殿？", u"こんな夜更けに、何を探っているんですか。"),
    Face(nullptr), Figure1(C<"cc001021">), Figure2(C<"cc041040">),
    VoicePage(kHugues, VH<24, 1>, u"リシャール殿、婚礼の夜のことで相談が。"),
    Figure1(C<"cc001020">), Figure2(C<"cc041041">),
    VoicePage(kRichard, kVce<"ric", 571, 24, 2>, u"……まさか、姫様を攫い出すおつもりですか。"),
    Figure1(C<"cc001021">), Figure2(C<"cc041040">),
    VoicePage(kHugues, VH<24, 2>, u"攫うのではない。お救いするのだ。"),
    Figure1(C<"cc001020">), Figure2(C<"cc041241">),
    VoicePage(kRichard, kVce<"ric", 571, 24, 3>, u"同じことです。", u"姫様の決めたことに逆らうのは、忠義ではありません。"),
    Figure1(C<"cc001021">), Figure2(C<"cc041040">),
    VoicePage(kHugues, VH<24, 3>, u"……忠義か。", u"僕には、黙って見送ることのほうが不忠に思える。"),
    Figure1(C<"cc001020">), Figure2(C<"cc041141">),
    VoicePage(kRichard, kVce<"ric", 571, 24, 4>, u"……なら、お好きにどうぞ。", u"でも、僕は手を貸しませんから。"),
};

constexpr Step kWith26[] = {
    ClearScreen(), HideTextWindow(), Backdrop(B<"ha120000">), Figure1(C<"cc001021">), Figure2(C<"cc050040">), Wait(0, 10),
    TextWindow(),
    VoicePage(kHugues, VH<25, 1>, u"ノエル、聞いてくれ。", u"婚礼の夜、姫様をお救いしたい。"),
    Figure1(C<"cc001020">), Figure2(C<"cc050041">),
    VoicePage(kNoel, kVce<"noe", 571, 25, 1>, u"……ユーグさん。", u"そんな危ないこと、やめてください。"),
    Figure1(C<"cc001121">), Figure2(C<"cc050040">),
    VoicePage(kHugues, VH<25, 2>, u"危ないのは承知の上だ。", u"一緒に来てくれとは言わない。ただ、見張りの配置を教えてほしい。"),
    Figure1(C<"cc001020">), Figure2(C<"cc050041">),
    VoicePage(kNoel, kVce<"noe", 571, 25, 2>, u"……嫌ですよ。", u"それを教えたら、あなたは本当に行ってしまう。"),
    Figure1(C<"cc001021">), Figure2(C<"cc050040">),
    VoicePage(kHugues, VH<25, 3>, u"そうか。……すまない、困らせたな。"),
    Figure1(C<"cc001020">), Figure2(C<"cc050041">),
    VoicePage(kNoel, kVce<"noe", 571, 25, 3>, u"ユーグさん、待っ――"),
    Figure1(nullptr), Sound(S<"009">), Wait(10, 30), Pause(30),
    Figure2(C<"cc050231">),
    VoicePage(kNoel, kVce<"noe", 571, 25, 4>, u"……行っちゃったか。"),
    Figure2(C<"cc050431">),
    VoicePage(kNoel, kVce<"noe", 571, 25, 5>, u"姫様も、ユーグさんも、", u"どうして皆、わざわざ危ない方へ行くんだか。"),
    Figure2(C<"cc050031">),
    VoicePage(kNoel, kVce<"noe", 571, 25, 6>, u"……誰も、死なないでくださいよ。"),
};

constexpr Step kWith27[] = {
    ClearScreen(), HideTextWindow(), Backdrop(B<"ha130000">), Figure1(C<"cc001021">), Figure2(C<"cc061040">), Wait(0, 10),
    TextWindow(),
    VoicePage(kHugues, VH<26, 1>, u"ティボー、姫様をお救いする。", u"その腕を貸してくれ。"),
    Figure1(C<"cc001020">), Figure2(C<"cc061041">),
    VoicePage(kThibault, kVce<"thi", 571, 26, 1>, u"悪いが、断るぜ。", u"俺の剣は、姫様の命令でしか振るわねえ。"),
    Figure1(nullptr), Sound(S<"009">), Wait(10, 30), Pause(30),
    Figure2(C<"cc061131">),
    VoicePage(kThibault, kVce<"thi", 571, 26, 2>, u"……あいつ、死ぬ気かよ。", u"馬鹿な野郎だ。"),
};

constexpr Step kWithMaidP[] = {
    ClearScreen(), HideTextWindow(), Backdrop(B<"ha100000">), Figure1(C<"cc001030">), Wait(0, 10),
    TextWindow(),
    Figure1(C<"cc001031">),
    VoicePage(kHugues, VH<27, 1>, u"誰も手を貸してはくれなかった。", u"……それでも、僕は行く。"),
    Sound(S<"005">), Pause(30),
    VoicePage(kHugues, VH<27, 2>, u"誰だ、こんな夜更けに。"),
    Sound(S<"012">), Pause(30),
    Figure1(C<"cc001030">), Face(C<"ca000101">), Pause(10),
    VoicePage(kPrincess, VM<27, 1>, u"ユーグ……わたしです。"),
    Figure1(C<"cc001131">), Face(nullptr),
    VoicePage(kHugues, VH<27, 3>, u"姫様！？", u"なぜこのようなところに。"),
    Figure1(C<"cc001030">), Face(C<"ca000101">),
    VoicePage(kPrincess, VM<27, 2>, u"お願い、わたしを連れて逃げて。", u"あの人のもとへなど、行きたくないの。"),
    Figure1(C<"cc001031">), Face(nullptr),
    VoicePage(kHugues, VH<27, 4>, u"姫様……やはり、そうだったのですね。", u"お任せください。この命に代えても。"),
    Figure1(C<"cc001030">), Face(C<"ca000101">),
    VoicePage(kPrincess, VM<27, 3>, u"ありがとう、ユーグ。", u"あなただけが、わたしの味方……。"),
    Figure1(C<"cc001031">), Face(nullptr),
    VoicePage(kHugues, VH<27, 5>, u"……待て。", u"姫様は、そのような話し方はなさらない。"),
    Figure1(C<"cc001030">), Face(C<"ca000101">),
    VoicePage(kMaid, VM<27, 4>, u"あら。", u"さすがは近衛の騎士様、お気づきになりましたか。"),
    Figure1(C<"cc001131">), Face(nullptr),
    VoicePage(kHugues, VH<27, 6>, u"お前は、姫様の侍女の……！"),
    Figure1(C<"cc001030">), Face(C<"ca000101">),
    VoicePage(kMaid, VM<27, 5>, u"ええ。ですが、今の言葉は確かに聞きました。", u"姫様を攫うと。――衛兵！"),
    Backdrop(B<"hb000000">), Sound(S<"056">), Figure1(nullptr), Wait(10, 20), Pause(10),
    Backdrop(B<"ha100000">), Wait(0, 30), Sound(S<"020">), Pause(20),
};

constexpr Step kWithMaidQ1[] = {
    Face(nullptr), Figure1(C<"ca030231">),
    VoicePage(kGodefroy, VC<27, 1>, u"何事だ、この騒ぎは！"),
    Figure1(C<"ca030030">), Face(C<"ca000101">),
    VoicePage(kMaid, VM<27, 6>, u"ちょうどよいところへ、ゴドフロワ様。", u"この騎士と謀って姫様を攫おうとした罪、言い逃れはできませんわ。"),
    Sound(S<"010">), Pause(20),
    Face(nullptr), Figure1(C<"ca030231">),
    VoicePage(kGodefroy, VC<27, 2>, u"何を馬鹿な――", u"離せ、わしを誰だと思っておる！"),
    Sound(S<"010">), Pause(20),
    Figure1(nullptr),
};

constexpr Step kWithMaidQ2[] = {
    VoicePage(kMaid, VM<27, 7>, u"この者を捕らえなさい。", u"姫様を攫おうとした謀反人です。"),
    Sound(S<"010">), Pause(20),
};

constexpr Step kWithMaidR[] = {
    Face(C<"ca000101">),
    VoicePage(kMaid, VM<27, 8>, u"……手荒な真似をして、ごめんなさい。"),
    Face(nullptr), Figure2(C<"ca010431">), Wait(30, 30, T<"9">),
    VoicePage(kMaid, VM<27, 9>, u"あなたの忠義は本物でした。", u"でも今は、誰にも邪魔をさせるわけにはいかないのです。"),
    VoicePage(kMaid, VM<27, 10>, u"婚礼が終わるまで、ここで眠っていてくださいませ。", u"姫様のことは、わたくしたちが必ず。"),
    ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10),
};

// clang-format on

int WithMaid(CGTavScr& s)
{
    if (!PlaySteps(s, kWithMaidP, u"Scr0571EndingWithMaid"))
        return 0;
    s.Result() = GetUnitField(s, 2, kLifeSelector);
    int played = s.Result() == kAlive ? PlaySteps(s, kWithMaidQ1, u"Scr0571EndingWithMaid")
                                      : PlaySteps(s, kWithMaidQ2, u"Scr0571EndingWithMaid");
    if (!played)
        return 0;
    return PlaySteps(s, kWithMaidR, u"Scr0571EndingWithMaid");
}

constexpr SceneDef kPlotScene = Kit::Scene<kPlot>(u"Scr0571EndingPlot");
constexpr SceneDef kWith4Scene = Kit::Scene<kWith4>(u"Scr0571EndingWith4");
constexpr SceneDef kWith2Scene = Kit::SceneFunction(u"Scr0571EndingWith2", &With2);
constexpr SceneDef kWithMaidScene = Kit::SceneFunction(u"Scr0571EndingWithMaid", &WithMaid);
constexpr SceneDef kKnightPieces[] = {
    Kit::Scene<kWith22>(u"Scr0571EndingWith22"),
    Kit::Scene<kWith23>(u"Scr0571EndingWith23"),
    Kit::Scene<kWith24>(u"Scr0571EndingWith24"),
    Kit::Scene<kWith25>(u"Scr0571EndingWith25"),
    Kit::Scene<kWith26>(u"Scr0571EndingWith26"),
    Kit::Scene<kWith27>(u"Scr0571EndingWith27"),
};

// Knight 21 looks for allies: the chancellor and knights 22 to 27, each while
// alive, then the maid stops him.
int Allies21(CGTavScr& s)
{
    s.Drama->SetMusic(0, M<"03">);
    s.Result() = GetUnitField(s, 2, kLifeSelector);
    if (s.Result() == kAlive)
        RunScene(s, kWith2Scene);
    if (!CanContinue(s))
        return 0;
    for (int guest = 22; guest <= 27; ++guest)
    {
        s.Result() = GetUnitField(s, guest, kLifeSelector);
        if (s.Result() == kAlive)
            RunScene(s, kKnightPieces[guest - 22]);
        if (!CanContinue(s))
            return 0;
    }
    RunScene(s, kWithMaidScene);
    return 1;
}

constexpr SceneDef kAllies21Scene = Kit::SceneFunction(u"Scr0571EndingAllies21", &Allies21);

// The eve of the wedding: the plot, then lord 4 and knight 21 while alive
// (in the game only).
int Prelude(CGTavScr& s)
{
    RunScene(s, kPlotScene);
    if (!CanContinue(s))
        return 0;
    s.ReplayMode() = s.Data->IsFunMode();
    s.Result() = s.ReplayMode() ? 0 : GetUnitField(s, 4, kLifeSelector);
    if (s.Result() == kAlive)
        RunScene(s, kWith4Scene);
    if (!CanContinue(s))
        return 0;
    s.Result() = s.ReplayMode() ? 0 : GetUnitField(s, 21, kLifeSelector);
    if (s.Result() == kAlive)
        RunScene(s, kAllies21Scene);
    return 1;
}

constexpr SceneDef kPreludeScene = Kit::SceneFunction(u"Scr0571EndingPrelude", &Prelude);

constexpr Step kEnding[] = {
    Call(kPreludeScene),
    Call(kScr0571EndingCeremony),
};

constexpr SceneDef kScenes[] = {
    Kit::Scene<kLeadIn>(u"Scr0570EndingLeadIn"),
    Kit::Scene<kEnding>(u"Scr0571Ending"),
    kPreludeScene,
    kPlotScene,
    kWith4Scene,
    kAllies21Scene,
    kWith2Scene,
    kKnightPieces[0],
    kKnightPieces[1],
    kKnightPieces[2],
    kKnightPieces[3],
    kKnightPieces[4],
    kKnightPieces[5],
    kWithMaidScene,
};

} // namespace

std::span<const SceneDef> BlackNobleEndingScenes()
{
    return kScenes;
}

} // namespace GTav
