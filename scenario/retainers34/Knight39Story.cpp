// Knight 39, Oscar: the first half of his story. He mourns at a nameless
// grave; the masked lady, in the maid's shape, scorns him as no real knight;
// his grandfather, stripped of his knighthood thirty years ago, refuses to
// help him. The rule records each event; the scenes raise the princess's
// affinity outside a replay.
#include "interfaces/IGTavData.h"
#include "scenario/retainers34/RetainerRoutes.h"
#include "script/query/Queries.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace RetainerRoutes;

// clang-format off
constexpr const char16_t* kLady = u"仮面の女";
// Speaker names for the two characters that have no constant in RetainerRoutes; they are passed to
// Page in the same position as kOscar or kRegent.
constexpr const char16_t* kGrandfather = u"老人";
// Face images for the lady's and the grandfather's lines. Scenes set one with Face before that
// speaker's Pages and clear it with Face(nullptr) before Oscar's.
constexpr const char16_t* kLadyFace = kCha<"ce390001">;
constexpr const char16_t* kGrandfatherFace = kCha<"ce680001">;
// Oscar's two sprite codes, split by role: k39Speaks goes on Figure1 before his own lines and
// k39Listens before anyone else's.
constexpr const char16_t* k39Listens = kCha<"cd111040">;
constexpr const char16_t* k39Speaks = kCha<"cd111041">;

// Label that closes each IfReplay bracket in this file; every list that uses it puts its affinity
// or leaving steps between IfReplay(kEnd) and Label(kEnd).
constexpr int kEnd = 1;

// Monologue at the grave. MarkSeen(187) runs first, then a backdrop switch and a narration page
// with the narration face, which ClearLayer(kLayerFace) removes before Oscar speaks. It has no
// choice, no IfReplay bracket and no variable or affinity change.
constexpr Step kScr71xxMonologue[] = {
    ClearScreen(), Transition(0), MarkSeen(187), Backdrop(kBac<"ha170000">), Music(0, kMus<"04">), Wait(20, 20),
    Backdrop(kBac<"ia220000">), WaitPage(30),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"町外れの丘に、名も刻まれていない墓がある。", u"オスカーは時折、ひとりでそこを訪れていた。"),
    ClearLayer(kLayerFace),
    Page(kOscar, u"……よう。また来ちまったよ。"),
    Page(kOscar, u"あんたの名前で、今は姫様に仕えてる。", u"笑っちまうだろ。"),
    Page(kOscar, u"仮面の女は、まだ見つからない。", u"でも、必ず見つけ出してみせるさ。"),
    EndScene(),
};

// First meeting with the masked lady, marked seen as 240 at the start. Her lines first come with
// the Figure2 sprite used for kMaid. After layers 10 to 13 are cleared, two Sprite steps on
// kLayerEffect, each followed by a sound, play the blows. ClearLayer(kLayerFigure2) then removes
// that figure and Face(kLadyFace) takes its place, with Face and Figure1 toggled at each change of
// speaker. A second effect, then ClearLayers with a sound, ends the fight, and the affinity
// bracket closes the scene.
constexpr Step kScr71xxMaskedLady1[] = {
    ClearScreen(), Transition(0), MarkSeen(240), Backdrop(kBac<"ha170000">), Music(0, kMus<"14">), Wait(20, 20),
    Figure1(k39Listens), Wait(20, 20, kTrs<"4">),
    TextWindow(), Figure1(k39Speaks),
    Page(kOscar, u"……誰だ。そこにいるのはわかってる。"),
    Figure1(k39Listens), Figure2(kCha<"ca010221">),
    Page(kMaid, u"あら、オスカー様。", u"こんなところで何をしていらっしゃるの？"),
    Figure1(k39Speaks), Figure2(kCha<"ca010020">),
    Page(kOscar, u"侍女さんか。", u"あんたこそ、城を抜けてこんな丘に何の用だ。"),
    Figure1(k39Listens), Figure2(kCha<"ca010621">),
    Page(kMaid, u"ふふ、騎士様の後をつけてまいりましたの。", u"名もない墓に、何のご用かしら。"),
    Figure1(k39Speaks), Figure2(kCha<"ca010020">),
    Page(kOscar, u"……あんたには関係ない。"),
    Figure1(k39Listens), Figure2(kCha<"ca010221">),
    Page(kMaid, u"関係ありますわ。", u"騎士の名を騙る平民が、姫様のおそばにいるのですもの。"),
    Figure1(k39Speaks), Figure2(kCha<"ca010020">),
    Page(kOscar, u"……何を言ってる。"),
    Figure1(k39Listens), Figure2(kCha<"ca010621">),
    Page(kMaid, u"偽りの騎士には、罰が必要でしょう？"),
    Figure2(kCha<"ca010221">),
    Page(kMaid, u"わたくしが、この手で", u"罰して差し上げますわ。"),
    ClearLayers(Layers(10, 11, 12, 13), true), Transition(0),
    Sprite(kLayerEffect, kBac<"hb020001">), Sound(kSnd<"015">),
    Sprite(kLayerEffect, kBac<"hb000003">), Sound(kSnd<"027">), Pause(30),
    TextWindow(), Figure1(kCha<"cd111241">), Figure2(kCha<"ca010020">),
    Page(kOscar, u"ぐっ……！　この力……！"),
    Page(kOscar, u"あの侍女さんが、", u"こんな剣を振るえるはずがない。"),
    Page(kOscar, u"お前……侍女さんじゃないな。", u"正体を見せろ！"),
    TextWindow(), Transition(0), ClearLayer(kLayerFigure2), Face(kLadyFace), Wait(10, 10, kTrs<"8">),
    Figure1(k39Listens),
    Page(kLady, u"ほほほ……よく見抜いたこと。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"仮面の女……！", u"やっと会えたな。"),
    Face(kLadyFace), Figure1(k39Listens),
    Page(kLady, u"わたくしを探していたのでしょう？", u"哀れな従者さん。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"主の仇だ。", u"それに、じいさんの誉れを奪ったのもお前だろう。"),
    Page(kOscar, u"ここで決着をつけてやる！"),
    Face(kLadyFace), Figure1(k39Listens),
    Page(kLady, u"決着？　ほほほ、笑わせないで。"),
    Page(kLady, u"借り物の名と借り物の剣で、", u"わたくしに勝てるとでも？"),
    Page(kLady, u"お前の祖父もそうだった。", u"誇りばかり高くて、中身は空っぽ。"),
    Page(kLady, u"三十年前、少し囁いただけで", u"王家はあっさり彼を捨てたわ。"),
    Page(kLady, u"お前も同じ。", u"本物の騎士になど、なれはしない。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"黙れ！"),
    ClearLayers(Layers(10, 11, 12, 13), true), Transition(0),
    Sprite(kLayerEffect, kBac<"hb020002">), Sound(kSnd<"015">), Wait(0, 20),
    TextWindow(), Figure1(kCha<"cd111241">),
    Page(kOscar, u"くそっ……届かない……！"),
    Face(kLadyFace), Figure1(k39Listens),
    Page(kLady, u"弱い、弱いわ。"),
    Page(kLady, u"今のお前を殺しても、", u"何の楽しみもない。"),
    Page(kLady, u"強くなりなさい、偽りの騎士。"),
    Page(kLady, u"わたくしを憎んで、憎んで、", u"もっと強くなってから来なさい。"),
    Page(kLady, u"そのときこそ、", u"お前の絶望を味わってあげる。"),
    Page(kLady, u"ほほほほ……。"),
    ClearLayers(Layers(10, 11, 12, 13), true), Sound(kSnd<"025">), Wait(20, 30, kTrs<"5">),
    TextWindow(), Figure1(kCha<"cd111231">),
    Page(kOscar, u"……消えた、か。"),
    Figure1(kCha<"cd111431">),
    Page(kOscar, u"今の俺じゃ、あいつには勝てない。"),
    Page(kOscar, u"……じいさんに会いに行こう。", u"あの女のことを、もっと知らなきゃならない。"),
    IfReplay(kEnd), AddAffinity(1, 39, 1500), Label(kEnd),
    EndScene(),
};

// First visit to the grandfather. It marks 278 as seen and switches backdrop with a sound and a
// transitioned wait. It then alternates Face(kGrandfatherFace) with Face(nullptr), so his face
// shows only on his lines, while Oscar's sprite switches between the 030 and 031 codes. Apart from
// the seen mark, the only state change is the bracketed affinity at the end.
constexpr Step kScr71xxAncientFeud1[] = {
    ClearScreen(), Transition(0), MarkSeen(278), Backdrop(kBac<"ha030000">), Music(0, kMus<"03">), Wait(20, 20),
    Pause(10),
    Backdrop(kBac<"ha310000">), Figure1(kCha<"cd111030">), Sound(kSnd<"012">), Wait(20, 20, kTrs<"6">),
    TextWindow(), Figure1(kCha<"cd111031">),
    Page(kOscar, u"じいさん、いるか。", u"俺だ、ジャックだ。"),
    Face(kGrandfatherFace), Figure1(kCha<"cd111030">),
    Page(kGrandfather, u"……何の用だ。", u"騎士の真似事は、まだ続けておるのか。"),
    Page(kGrandfather, u"他人の名を名乗って、", u"恥ずかしくはないのか。"),
    Face(nullptr), Figure1(kCha<"cd111031">),
    Page(kOscar, u"説教を聞きに来たんじゃない。"),
    Page(kOscar, u"仮面の女に会った。", u"三十年前のこと、教えてくれ。"),
    Face(kGrandfatherFace), Figure1(kCha<"cd111030">),
    Page(kGrandfather, u"……あの女に、会っただと。"),
    Page(kGrandfather, u"悪いことは言わん。", u"あれに関わるな。"),
    Face(nullptr), Figure1(kCha<"cd111031">),
    Page(kOscar, u"関わるなって、今さら無理だ。"),
    Page(kOscar, u"あいつは俺の主を殺した。", u"じいさんから騎士の身分を奪ったのも、あいつだろう。"),
    Page(kOscar, u"俺は、あいつを倒したい。"),
    Page(kOscar, u"だから、あいつの弱みを知りたいんだ。"),
    Face(kGrandfatherFace), Figure1(kCha<"cd111030">),
    Page(kGrandfather, u"弱み、か。"),
    Page(kGrandfather, u"そんなものがあれば、", u"わしがとうに使っておるわ。"),
    Face(nullptr), Figure1(kCha<"cd111031">),
    Page(kOscar, u"何かあるはずだ。"),
    Page(kOscar, u"じいさんは、あいつと戦ったんだろう？"),
    Face(kGrandfatherFace), Figure1(kCha<"cd111030">),
    Page(kGrandfather, u"戦ってなどおらん。", u"戦う前に、すべてを奪われた。"),
    Page(kGrandfather, u"あれは人の姿を借りて近づき、", u"人の心に毒を注ぐ。"),
    Face(nullptr), Figure1(kCha<"cd111031">),
    Page(kOscar, u"……だったら、なおさら放っておけない。"),
    Face(kGrandfatherFace), Figure1(kCha<"cd111030">),
    Page(kGrandfather, u"帰れ、ジャック。"),
    Page(kGrandfather, u"わしは、お前まで失いたくはない。"),
    Page(kGrandfather, u"騎士の真似事などやめて、", u"まっとうに生きろ。"),
    Page(kGrandfather, u"それが、わしの最後の願いだ。"),
    Face(nullptr), Figure1(kCha<"cd111031">),
    Page(kOscar, u"……わかったよ。", u"今日のところは帰る。"),
    Page(kOscar, u"でも、俺はあきらめない。"),
    Page(kOscar, u"また来るからな、じいさん。"),
    Face(kGrandfatherFace), Figure1(kCha<"cd111030">),
    Page(kGrandfather, u"……頑固なところは、誰に似たのやら。"),
    IfReplay(kEnd), AddAffinity(1, 39, 1500), Label(kEnd),
    EndScene(),
};
// Second masked-lady meeting, marked seen as 241. Every exchange sets the lady's face with
// k39Listens before her line, then clears the face with k39Speaks before Oscar's, the same toggle
// the first meeting uses after the unmasking. The lady leaves through ClearLayers on 10 to 13, a
// sound and a short wait.
constexpr Step kScr71xxMaskedLady2[] = {
    ClearScreen(), Transition(0), MarkSeen(241), Backdrop(kBac<"ha040000">), Figure1(kCha<"cd111030">),
    Music(0, kMus<"14">), Wait(20, 20),
    TextWindow(),
    Face(kLadyFace), Figure1(k39Listens),
    Page(kLady, u"ほほほ……また会ったわね、偽りの騎士。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"仮面の女……！　今度は何の用だ。"),
    Face(kLadyFace), Figure1(k39Listens),
    Page(kLady, u"少しは強くなったかしら？"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"お前と話すことなんか、何もない。"),
    Face(kLadyFace), Figure1(k39Listens),
    Page(kLady, u"今日は戦いに来たのではないの。", u"取引に来たのよ。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"取引だと？"),
    Face(kLadyFace), Figure1(k39Listens),
    Page(kLady, u"お前の祖父から騎士の誉れを奪ったのは、王家よ。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"……何が言いたい。"),
    Face(kLadyFace), Figure1(k39Listens),
    Page(kLady, u"わたくしは少し囁いただけ。", u"捨てると決めたのは、王家の者たち。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"……そんな話、信じられるか。"),
    Face(kLadyFace), Figure1(k39Listens),
    Page(kLady, u"お前の一族を踏みにじった王家に、復讐したくはない？"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"復讐、だと……？"),
    Face(kLadyFace), Figure1(k39Listens),
    Page(kLady, u"簡単なことよ。あの姫を殺せばいい。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"……ふざけるな。"),
    Face(kLadyFace), Figure1(k39Listens),
    Page(kLady, u"お前はあの娘のすぐそばにいる。", u"誰よりもたやすく、その命に届く。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"黙れ。俺は姫様の騎士だ。"),
    Face(kLadyFace), Figure1(k39Listens),
    Page(kLady, u"姫が死ねば、王家の血は絶える。", u"お前の祖父の無念も晴れるわ。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"じいさんが、そんなことを望むものか。"),
    Face(kLadyFace), Figure1(k39Listens),
    Page(kLady, u"その褒美に、お前を本物の騎士にしてあげる。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"本物の騎士……。"),
    Face(kLadyFace), Figure1(k39Listens),
    Page(kLady, u"誰にも偽りと呼ばれない、本物の名と身分をね。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"……断る。", u"姫様は、身分も名も偽った俺を雇ってくれた。"),
    Face(kLadyFace), Figure1(k39Listens),
    Page(kLady, u"恩？　お前を偽りと知れば、あの娘もお前を捨てるわ。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"それでも構わない。", u"その恩を仇で返すよりはましだ。"),
    Face(kLadyFace), Figure1(k39Listens),
    Page(kLady, u"本当にそう思う？　王家の人間は皆同じよ。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"姫様は違う。俺はそう信じてる。"),
    Face(kLadyFace), Figure1(k39Listens),
    Page(kLady, u"お前の祖父も、王を信じて仕えていたわ。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"じいさんと俺は違う。"),
    Face(kLadyFace), Figure1(k39Listens),
    Page(kLady, u"そして、たった一度の疑いで捨てられた。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"俺は、自分で選んだ主に仕えてるんだ。"),
    Face(kLadyFace), Figure1(k39Listens),
    Page(kLady, u"愚かな子。同じ道をたどるつもり？"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"何度来ても、答えは同じだ。", u"俺の剣は、姫様を守るためにある。"),
    Face(kLadyFace), Figure1(k39Listens),
    Page(kLady, u"よく考えなさい。", u"わたくしは待つのが得意なの。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"次に会ったときは、その仮面を叩き割ってやる。"),
    Face(kLadyFace), Figure1(k39Listens),
    Page(kLady, u"ほほほ、強がりね。"),
    Page(kLady, u"その剣が、いつまで迷わずにいられるかしら。"),
    Page(kLady, u"あの娘に真実を知られたとき、お前はどんな顔をするのかしらね。"),
    Page(kLady, u"いいわ、今日のところは引いてあげる。"),
    Page(kLady, u"でも覚えておきなさい。", u"お前の心には、もう種をまいたわ。"),
    Page(kLady, u"また会いましょう、偽りの騎士さん。", u"ほほほほ……。"),
    ClearLayers(Layers(10, 11, 12, 13), true), Sound(kSnd<"025">), Wait(0, 10),
    TextWindow(), Figure1(kCha<"cd111231">),
    Page(kOscar, u"……消えやがった。"),
    Page(kOscar, u"姫様を殺せ、か。", u"あいつの思いどおりになんか、させるものか。"),
    EndScene(),
    Backdrop(kBac<"ha081000">), Figure1(kCha<"ca020040">), Figure2(kCha<"ca010020">), Transition(30),
    Face(kPrincessFace), TextWindow(), Figure1(kCha<"ca020641">),
    Page(kRegent, u"姫様、オスカー殿の祖父を名乗る老人から", u"書状が届いております。"),
    Figure1(kCha<"ca020040">), Figure2(kCha<"ca010021">),
    Page(kMaid, u"オスカー様のおじい様から……？"),
    Page(kMaid, u"いったい、何が書いてあるのでしょう。"),
    IfReplay(kEnd), AddAffinity(1, 39, 1500), Label(kEnd),
    EndScene(),
};
// Opening part of the last grandfather visit. It has no EndScene: Scr7130AncientFeud2 runs it with
// RunSteps and applies the rewards and the scene end itself. It marks 279 as seen and sets
// variable 811 to 7 before any dialogue, outside any IfReplay bracket. The regent stays on Figure2
// through the first part. ClearLayer(kLayerFigure2) with a sound then removes him, and the rest is
// Oscar and the grandfather alone.
constexpr Step kScr7130AncientFeud2Opening[] = {
    ClearScreen(), Transition(0), MarkSeen(279), SetVar(811, 7), Backdrop(kBac<"ha030000">), Music(0, kMus<"03">),
    Wait(20, 30),
    Backdrop(kBac<"ha310000">), Figure1(k39Listens), Sound(kSnd<"012">), Wait(20, 20, kTrs<"6">),
    TextWindow(), Figure2(kCha<"ca020020">),
    Face(nullptr), Figure1(k39Speaks), Figure2(kCha<"ca020020">),
    Page(kOscar, u"じいさん、邪魔するぜ。", u"今日は連れがいる。"),
    Face(nullptr), Figure1(k39Listens), Figure2(kCha<"ca020021">),
    Page(kRegent, u"突然の訪問、お許しいただきたい。", u"わしは姫様の摂政を務める者。"),
    Face(nullptr), Figure1(k39Speaks), Figure2(kCha<"ca020020">),
    Page(kOscar, u"俺の素性は、もう城中に知れ渡っちまった。"),
    Face(kGrandfatherFace), Figure1(k39Listens), Figure2(kCha<"ca020020">),
    Page(kGrandfather, u"……摂政殿が、このあばら家に何用かな。"),
    Face(nullptr), Figure1(k39Listens), Figure2(kCha<"ca020021">),
    Page(kRegent, u"三十年前の件について、お伺いしたい。"),
    Face(nullptr), Figure1(k39Listens), Figure2(kCha<"ca020021">),
    Page(kRegent, u"そなたが騎士の身分を奪われた、あの一件のことを。"),
    Face(nullptr), Figure1(k39Speaks), Figure2(kCha<"ca020020">),
    Page(kOscar, u"摂政様は、あの件を調べ直してくれてるんだ。"),
    Face(nullptr), Figure1(k39Listens), Figure2(kCha<"ca020021">),
    Page(kRegent, u"当時の記録を洗い直したところ、", u"不審な点が多々ございました。"),
    Face(nullptr), Figure1(k39Listens), Figure2(kCha<"ca020021">),
    Page(kRegent, u"証言した者の多くが、", u"その後ほどなく姿を消しております。"),
    Face(nullptr), Figure1(k39Speaks), Figure2(kCha<"ca020020">),
    Page(kOscar, u"仮面の女の仕業だ。", u"あいつは人の姿を借りて、嘘を吹き込む。"),
    Face(nullptr), Figure1(k39Listens), Figure2(kCha<"ca020021">),
    Page(kRegent, u"ジャック殿の話を、わしも最初は信じなかった。"),
    Face(nullptr), Figure1(k39Listens), Figure2(kCha<"ca020021">),
    Page(kRegent, u"だが、調べれば調べるほど、話は符合する。"),
    Face(nullptr), Figure1(k39Listens), Figure2(kCha<"ca020021">),
    Page(kRegent, u"そなたは、陥れられたのではないか。"),
    Face(nullptr), Figure1(k39Speaks), Figure2(kCha<"ca020020">),
    Page(kOscar, u"じいさん、頼む。", u"本当のことを話してくれ。"),
    Face(nullptr), Figure1(k39Speaks), Figure2(kCha<"ca020020">),
    Page(kOscar, u"俺が平民だってばれたのは、もういい。"),
    Face(nullptr), Figure1(k39Listens), Figure2(kCha<"ca020021">),
    Page(kRegent, u"姫様は、ジャック殿をお咎めになりませんでした。"),
    Face(nullptr), Figure1(k39Speaks), Figure2(kCha<"ca020020">),
    Page(kOscar, u"姫様は、まだ俺を騎士として置いてくれてる。"),
    Face(nullptr), Figure1(k39Listens), Figure2(kCha<"ca020021">),
    Page(kRegent, u"そなたの名誉を取り戻せれば、", u"ジャック殿の立場も変わりましょう。"),
    Face(kGrandfatherFace), Figure1(k39Listens), Figure2(kCha<"ca020020">),
    Page(kGrandfather, u"……三十年、誰も来なかった。", u"今さら、名誉などと。"),
    Face(nullptr), Figure1(k39Speaks), Figure2(kCha<"ca020020">),
    Page(kOscar, u"今さらでもいい。"),
    Face(nullptr), Figure1(k39Speaks), Figure2(kCha<"ca020020">),
    Page(kOscar, u"じいさんが誰にも恥じることのない騎士だったって、", u"俺は知ってる。"),
    Face(nullptr), Figure1(k39Speaks), Figure2(kCha<"ca020020">),
    Page(kOscar, u"それを、皆にも知ってほしいんだ。"),
    Face(nullptr), Figure1(k39Listens), Figure2(kCha<"ca020021">),
    Page(kRegent, u"わしは席を外しましょう。", u"お二人で話されるがよい。"),
    Face(nullptr), Figure1(k39Listens), Figure2(kCha<"ca020021">),
    Page(kRegent, u"ジャック殿、外で待っておる。"),
    ClearLayer(kLayerFigure2), Face(nullptr), Sound(kSnd<"013">), Wait(10, 20, kTrs<"4">),
    TextWindow(),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"……じいさん。"),
    Face(kGrandfatherFace), Figure1(k39Listens),
    Page(kGrandfather, u"大きくなったな、ジャック。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"なんだよ、急に。"),
    Face(kGrandfatherFace), Figure1(k39Listens),
    Page(kGrandfather, u"お前が従者として家を出たとき、", u"わしは止めなかった。"),
    Face(kGrandfatherFace), Figure1(k39Listens),
    Page(kGrandfather, u"騎士の夢を、お前に託したかったのかもしれん。"),
    Face(kGrandfatherFace), Figure1(k39Listens),
    Page(kGrandfather, u"だが、", u"お前の主が死んだと聞いたとき、わしは己を呪った。"),
    Face(kGrandfatherFace), Figure1(k39Listens),
    Page(kGrandfather, u"あの女は、", u"わしから奪うだけでは飽き足らなかったのだ。"),
    Face(kGrandfatherFace), Figure1(k39Listens),
    Page(kGrandfather, u"三十年前、わしは王の側近だった。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"それで、仮面の女に……。"),
    Face(kGrandfatherFace), Figure1(k39Listens),
    Page(kGrandfather, u"あれは王妃の侍女の姿で現れ、", u"わしが謀反を企んでいると囁いた。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"侍女の姿……俺の前にも、侍女さんの姿で現れた。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"あいつは、いつも誰かの姿を借りるんだな。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"どうすれば、あいつの正体を暴ける？"),
    Face(kGrandfatherFace), Figure1(k39Listens),
    Page(kGrandfather, u"……待っておれ。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"じいさん？"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"その箱は……。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"何が入ってるんだ。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"まさか、じいさんの剣か？"),
    Face(kGrandfatherFace), Figure1(k39Listens),
    Page(kGrandfather, u"わしが騎士であった頃の剣だ。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"三十年も、取っておいたのか。"),
    Face(kGrandfatherFace), Figure1(k39Listens),
    Page(kGrandfather, u"捨てられなかった。それだけのことよ。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"……。"),
    Face(kGrandfatherFace), Figure1(k39Listens),
    Page(kGrandfather, u"それと、この護符だ。"),
    Face(kGrandfatherFace), Figure1(k39Listens),
    Page(kGrandfather, u"闇に属するものの仮面を剥ぐ、", u"古い護符と伝えられておる。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"こんなものが、あったのか。"),
    Face(kGrandfatherFace), Figure1(k39Listens),
    Page(kGrandfather, u"わしには、使う機会がなかった。"),
    Face(kGrandfatherFace), Figure1(k39Listens),
    Page(kGrandfather, u"ジャック、これをお前に託す。"),
    Sound(kSnd<"027">),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"……いいのか。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"俺は、", u"じいさんの名も、主の名も借りてきた偽物だぜ。"),
    Face(kGrandfatherFace), Figure1(k39Listens),
    Page(kGrandfather, u"偽物かどうかは、剣を振るう者の心が決める。"),
    Face(kGrandfatherFace), Figure1(k39Listens),
    Page(kGrandfather, u"お前は三十年前のわしより、ずっと騎士らしい。"),
    Face(kGrandfatherFace), Figure1(k39Listens),
    Page(kGrandfather, u"行け、ジャック。あの女を討て。"),
    Face(kGrandfatherFace), Figure1(k39Listens),
    Page(kGrandfather, u"そして、お前の主を守り抜け。"),
    Face(kGrandfatherFace), Figure1(k39Listens),
    Page(kGrandfather, u"それが、わしの誉れを取り戻すということだ。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"……ああ。必ず。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"じいさん、ありがとう。", u"この剣に誓うよ。"),
};
// Answers for the two verdict choices: kHearHim and kBegone for the first, and kStayKnight,
// kThisOnce and kCallGuards for the second. Each outcome list opens with a Page that reuses its
// answer text, so the princess's line matches the option picked.
constexpr const char16_t* kHearHim = u"まずは話を聞きましょう";
constexpr const char16_t* kBegone = u"二度と私の前に現れないで";
constexpr const char16_t* kStayKnight = u"これからも騎士として仕えて";
constexpr const char16_t* kThisOnce = u"今回だけは見逃すわ";
constexpr const char16_t* kCallGuards = u"衛兵を呼びなさい";
// Variable index that each leaving outcome sets to 1. kLeft is the condition value those outcomes
// set for 39. Only Release, Guards and Banish use either.
constexpr int kExit39 = 118;
constexpr int kLeft = 2;

// Outcome where the princess keeps Oscar. It has no EndScene because Hearing runs it with Call and
// carries on after it. The affinity sits in the usual kEnd bracket, but SetVar(811, 6) follows
// Label(kEnd), so it is outside the bracket; AncientFeud2Opening sets the same variable to 7.
constexpr Step kDeterminationKeep[] = {
    Page(kPrincess, kStayKnight),
    Figure1(kCha<"cd111040">), Figure2(kCha<"ca020021">),
    Page(kRegent, u"……姫様のご決断とあらば、わしは従いましょう。"),
    Figure1(kCha<"cd111041">), Figure2(kCha<"ca010020">),
    Page(kOscar, u"本当に、いいのか……？"),
    Figure1(kCha<"cd111040">), Figure2(kCha<"ca010021">),
    Page(kMaid, u"よかった……本当によかったですわ。"),
    Figure1(kCha<"cd111041">), Figure2(kCha<"ca010020">),
    Page(kOscar, u"姫様、ありがとう。"),
    Figure1(kCha<"cd111041">), Figure2(kCha<"ca010020">),
    Page(kOscar, u"この恩は、剣で返す。"),
    Figure1(kCha<"cd111041">), Figure2(kCha<"ca010020">),
    Page(kOscar, u"今度こそ、本物の騎士として仕えてみせる。"),
    Figure1(kCha<"cd111040">), Figure2(kCha<"ca010021">),
    Page(kMaid, u"では、明日からまた礼儀作法のお稽古ですわね。"),
    Figure1(kCha<"cd111041">), Figure2(kCha<"ca010020">),
    Page(kOscar, u"……へっ、お手柔らかに頼むぜ。"),
    Figure1(kCha<"cd111041">), Figure2(kCha<"ca010020">),
    Page(kOscar, u"仮面の女は、必ず俺が倒す。"),
    IfReplay(kEnd), AddAffinity(1, 39, 1500), Label(kEnd),
    SetVar(811, 6),
};

// Release outcome. Its closing steps match Guards and Banish exactly: ReplayGuard, then
// SetCondition(39, kLeft) and SetVar(kExit39, 1) inside the kEnd bracket. The three leaving
// verdicts therefore record identical state and differ only in their lines, so a change to how
// Oscar leaves must be made in all three.
constexpr Step kDeterminationRelease[] = {
    Page(kPrincess, kThisOnce),
    Figure1(kCha<"cd111040">), Figure2(kCha<"ca010021">),
    Page(kMaid, u"姫様のお慈悲ですわ、オスカー様。"),
    Figure1(kCha<"cd111041">), Figure2(kCha<"ca010020">),
    Page(kOscar, u"……ありがとう。", u"もう二度と、騎士の名は名乗らない。"),
    ReplayGuard(), IfReplay(kEnd), SetCondition(39, kLeft), SetVar(kExit39, 1), Label(kEnd),
};

// Guards outcome; apart from its lines, its steps are the same as Release.
constexpr Step kDeterminationGuards[] = {
    Page(kPrincess, kCallGuards),
    Figure1(kCha<"cd111040">), Figure2(kCha<"ca010021">),
    Page(kMaid, u"姫様、そんな……！"),
    Figure1(kCha<"cd111041">), Figure2(kCha<"ca010020">),
    Page(kOscar, u"いいんだ、侍女さん。", u"姫様の裁きは正しい。"),
    Figure1(kCha<"cd111041">), Figure2(kCha<"ca010020">),
    Page(kOscar, u"衛兵は要らない。", u"牢へは、自分の足で行く。"),
    ReplayGuard(), IfReplay(kEnd), SetCondition(39, kLeft), SetVar(kExit39, 1), Label(kEnd),
};

// Banish outcome, reached from Determination's first choice rather than from Hearing. It shows
// only Oscar's sprite and ends with the same leaving steps as Release.
constexpr Step kDeterminationBanish[] = {
    Page(kPrincess, kBegone),
    Figure1(kCha<"cd111441">),
    Page(kOscar, u"……わかった。当然の裁きだ。"),
    Page(kOscar, u"牢へは、自分で行く。", u"姫様……世話になったな。"),
    ReplayGuard(), IfReplay(kEnd), SetCondition(39, kLeft), SetVar(kExit39, 1), Label(kEnd),
};

// Wraps each outcome list as a SceneDef so Hearing and Determination can Call it; none of these
// four appears in kScenes below.
constexpr SceneDef kKeepScene = Scene(u"Scr7130DeterminationKeep", kDeterminationKeep);
constexpr SceneDef kReleaseScene = Scene(u"Scr7130DeterminationRelease", kDeterminationRelease);
constexpr SceneDef kGuardsScene = Scene(u"Scr7130DeterminationGuards", kDeterminationGuards);
constexpr SceneDef kBanishScene = Scene(u"Scr7130DeterminationBanish", kDeterminationBanish);

// Labels for Hearing's three-way branch and its exit, numbered 2 to 5 so they differ from kEnd and
// from Determination's 6 to 8.
constexpr int kKeep = 2;
constexpr int kRelease = 3;
constexpr int kGuards = 4;
constexpr int kHeard = 5;

// Hearing, called when the princess chooses to hear Oscar first. Branch jumps to kKeep, kRelease
// or kGuards in answer order; each label Calls its outcome, and kGuards needs no Goto because
// kHeard follows it. The Goto after Branch reaches kHeard with no outcome run if Branch takes no
// label. IntoTrace uses kSceneChoice + 1, one past the first verdict's tag, so the two choices
// carry separate tags. Example: picking kThisOnce lands on kRelease, runs Release, then reaches
// kHeard.
constexpr Step kDeterminationHearing[] = {
    Page(kPrincess, kHearHim),
    Figure1(kCha<"cd111040">), Figure2(kCha<"ca020021">),
    Page(kRegent, u"姫様がそうおっしゃるなら。", u"オスカー殿、申し開きをなされよ。"),
    Figure1(kCha<"cd111040">), Figure2(kCha<"ca010021">),
    Page(kMaid, u"オスカー様、本当のことを話してくださいませ。"),
    Figure1(kCha<"cd111041">), Figure2(kCha<"ca010020">),
    Page(kOscar, u"俺の本当の名は、ジャックだ。"),
    Figure1(kCha<"cd111041">), Figure2(kCha<"ca010020">),
    Page(kOscar, u"オスカーってのは、俺が従者として仕えた騎士の名だ。"),
    Figure1(kCha<"cd111041">), Figure2(kCha<"ca010020">),
    Page(kOscar, u"主は仮面の女に殺された。", u"俺はその名を借りて、仇を追ってきた。"),
    Figure1(kCha<"cd111040">), Figure2(kCha<"ca020021">),
    Page(kRegent, u"仮面の女……祖父殿の一件に関わる、あの者か。"),
    Figure1(kCha<"cd111041">), Figure2(kCha<"ca010020">),
    Page(kOscar, u"ああ。", u"騎士の名がなけりゃ、あいつには近づけなかった。"),
    Figure1(kCha<"cd111040">), Figure2(kCha<"ca010021">),
    Page(kMaid, u"それで、ずっと偽りの名を……。"),
    Figure1(kCha<"cd111041">), Figure2(kCha<"ca010020">),
    Page(kOscar, u"姫様を騙したことに変わりはない。", u"すまなかった。"),
    Figure1(kCha<"cd111040">), Figure2(kCha<"ca010021">),
    Page(kMaid, u"でも、オスカー様は姫様を何度もお守りしてくださいました。"),
    Figure1(kCha<"cd111041">), Figure2(kCha<"ca010020">),
    Page(kOscar, u"それは……当然のことをしただけだ。"),
    Figure1(kCha<"cd111040">), Figure2(kCha<"ca010021">),
    Page(kMaid, u"当然のことを当然になさる方が、偽物なはずありませんわ。"),
    Figure1(kCha<"cd111041">), Figure2(kCha<"ca010020">),
    Page(kOscar, u"……侍女さん。"),
    Figure1(kCha<"cd111041">), Figure2(kCha<"ca010020">),
    Page(kOscar, u"そんなふうに言ってもらえる資格は、俺にはない。"),
    Figure1(kCha<"cd111040">), Figure2(kCha<"ca010021">),
    Page(kMaid, u"資格があるかどうかは、姫様がお決めになることです。"),
    Figure1(kCha<"cd111040">), Figure2(kCha<"ca010021">),
    Page(kMaid, u"ねえ、姫様？"),
    Figure1(kCha<"cd111041">), Figure2(kCha<"ca010020">),
    Page(kOscar, u"姫様、どんな裁きでも受ける。", u"決めてくれ。"),
    Figure1(kCha<"cd111040">), Figure2(kCha<"ca020021">),
    Page(kRegent, u"姫様、ご裁断を。"),
    Figure1(kCha<"cd111040">), Figure2(kCha<"ca010021">),
    Page(kMaid, u"姫様……。"),
    ClearText(), Figure1(kCha<"cd111040">), Figure2(kCha<"ca010020">), Face(kPrincessFace), Transition(0),
    Choose(u"scr/7130.txt(1600)", kStayKnight, kThisOnce, kCallGuards).IntoTrace(CGTavScr::kSceneChoice + 1),
    Branch(kKeep, kRelease, kGuards),
    Goto(kHeard),
    Label(kKeep), Call(kKeepScene), Goto(kHeard),
    Label(kRelease), Call(kReleaseScene), Goto(kHeard),
    Label(kGuards), Call(kGuardsScene),
    Label(kHeard),
};

// Hearing wrapped for Call from Determination; like the outcomes, it is not in kScenes.
constexpr SceneDef kHearingScene = Scene(u"Scr7130DeterminationHearing", kDeterminationHearing);

// Labels for Determination's two-way branch and its exit, numbered after Hearing's.
constexpr int kToHearing = 6;
constexpr int kToBanish = 7;
constexpr int kDecided = 8;

// Verdict scene: MarkSeen(188), the regent's report, then the first choice. kHearHim Calls Hearing
// and its second choice; kBegone Calls Banish directly and falls into kDecided. EndScene appears
// only here, after either path comes back. Example trace: kHearHim then kCallGuards runs Hearing
// and then Guards, which sets condition 39 to kLeft and variable 118 to 1 outside a replay.
// Control then returns through kHeard and kDecided to EndScene.
constexpr Step kScr7130Determination[] = {
    ClearScreen(), Transition(0), MarkSeen(188), Backdrop(kBac<"ha080000">), Figure1(kCha<"cd111040">),
    Figure2(kCha<"ca020020">), Music(0, kMus<"06">), Wait(20, 20),
    TextWindow(), Face(kPrincessFace),
    Figure1(kCha<"cd111040">), Figure2(kCha<"ca020021">),
    Page(kRegent, u"姫様、お耳に入れねばならぬことがございます。"),
    Figure1(kCha<"cd111040">), Figure2(kCha<"ca020021">),
    Page(kRegent, u"オスカー殿が騎士ではなく、平民の出であると判明いたしました。"),
    Figure1(kCha<"cd111041">), Figure2(kCha<"ca020020">),
    Page(kOscar, u"……言い訳はしない。", u"全部、本当のことだ。"),
    Figure1(kCha<"cd111041">), Figure2(kCha<"ca020020">),
    Page(kOscar, u"俺は騎士の名を騙って、姫様に仕えていた。"),
    Figure1(kCha<"cd111040">), Figure2(kCha<"ca010021">),
    Page(kMaid, u"そんな……オスカー様が……。"),
    Figure1(kCha<"cd111040">), Figure2(kCha<"ca020021">),
    Page(kRegent, u"身分を偽って王家に仕えるは、重い罪にございます。"),
    Figure1(kCha<"cd111040">), Figure2(kCha<"ca020021">),
    Page(kRegent, u"本来ならば、牢に繋がねばなりませぬ。"),
    Figure1(kCha<"cd111040">), Figure2(kCha<"ca010021">),
    Page(kMaid, u"姫様、どうかお慈悲を……。"),
    Figure1(kCha<"cd111041">), Figure2(kCha<"ca020020">),
    Page(kOscar, u"侍女さん、いいんだ。", u"裁きは姫様が決めることだ。"),
    Figure1(kCha<"cd111040">), Figure2(kCha<"ca010021">),
    Page(kMaid, u"オスカー様……。"),
    ClearText(), Figure1(kCha<"cd111040">), Figure2(kCha<"ca010020">), Face(kPrincessFace), Transition(0),
    Choose(u"scr/7130.txt(1327)", kHearHim, kBegone).IntoTrace(CGTavScr::kSceneChoice),
    Branch(kToHearing, kToBanish),
    Goto(kDecided),
    Label(kToHearing), Call(kHearingScene), Goto(kDecided),
    Label(kToBanish), Call(kBanishScene),
    Label(kDecided),
    EndScene(),
};
// clang-format on

// The grandfather hands over his sword and amulet; in a game the knight's
// prowess rises by 800 and the princess's affinity by 1500.
int Scr7130AncientFeud2(CGTavScr& s)
{
    // Plays the opening steps. If RunSteps reports failure, the function returns 0 at once, with
    // no stat change and no EndScene.
    if (!RunSteps(s, kScr7130AncientFeud2Opening, u"Scr7130AncientFeud2"))
        return 0;
    // Sets the replay flag from IsFunMode after the steps have run, so the stat changes below
    // follow that value rather than any earlier setting of the flag.
    s.ReplayMode() = s.Data->IsFunMode();
    if (!s.ReplayMode())
    {
        // Unit 39 may be absent; then the prowess increase is skipped, but the affinity below is
        // still added. The new prowess is the old value plus 800, with no bound applied here.
        if (IGTavData::IUnit* oscar = s.Data->Unit(39))
            oscar->SetProwess(oscar->GetProwess() + 800);
        // The same change the step lists express as AddAffinity(1, 39, 1500), done through
        // AddUnitStat because this scene is a function.
        AddUnitStat(s, 1, 39, 1500);
    }
    // Ends the scene and returns its result, which is what the caller gets on the success path.
    return EndScene(s);
}

// Table of story scenes; the hearing and the four verdict outcomes are not listed and run only
// through Call from Determination.
constexpr SceneDef kScenes[] = {
    Scene(u"Scr71xxMonologue", kScr71xxMonologue),
    Scene(u"Scr71xxMaskedLady1", kScr71xxMaskedLady1),
    Scene(u"Scr71xxAncientFeud1", kScr71xxAncientFeud1),
    // The second meeting with the masked lady, under the name its rule and
    // the gallery play it by.
    Scene(u"Scr71xxMaskedLady3", kScr71xxMaskedLady2),
    // The last visit to the grandfather, under the name its rule and the
    // gallery play it by.
    SceneFunction(u"Scr7130AncientFeud3", &Scr7130AncientFeud2),
    Scene(u"Scr7130Determination", kScr7130Determination),
};

} // namespace

// Returns a span over kScenes; the array has static storage, so the span stays valid after the
// call.
std::span<const SceneDef> Knight39StoryScenes()
{
    return kScenes;
}

} // namespace GTav
