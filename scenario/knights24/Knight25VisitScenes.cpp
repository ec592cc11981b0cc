// Knight 25, Richard, visits the princess when she summons him and on his
// second date: a few words of his, one answer of hers, and the princess's
// affinity toward him that every visit raises. The maid and the regent have
// their say when she tells him not to take the maid's work.
#include "scenario/knights24/Knight24Cast.h"

namespace GTav
{

namespace
{

using namespace Knight24Cast;

// clang-format off
constexpr int kAnswer0 = 1;
constexpr int kAnswer1 = 2;
constexpr int kAnswer2 = 3;
constexpr int kClosing = 8;
constexpr int kNoReward = 9;

constexpr const char16_t* kHome = kBac<"ha160000">;

template <int Scene, int Line> inline constexpr const char16_t* kRic = kVce<"ric", 4451, Scene, Line>;
template <int Line> inline constexpr const char16_t* kMai83 = kVce<"mai", 4451, 83, Line>;
template <int Line> inline constexpr const char16_t* kReg83 = kVce<"reg", 4451, 83, Line>;

template <int Pose> inline constexpr const char16_t* kPose = kCha<"cc041030">;
template <> inline constexpr const char16_t* kPose<1031> = kCha<"cc041031">;
template <> inline constexpr const char16_t* kPose<1131> = kCha<"cc041131">;
template <> inline constexpr const char16_t* kPose<1231> = kCha<"cc041231">;
template <> inline constexpr const char16_t* kPose<1431> = kCha<"cc041431">;

#define RIC_OPENING(pose) \
    Music(0, kMus<"08">), ClearScreen(), HideTextWindow(), Transition(0), \
    Backdrop(kHome), Figure2(kPose<pose>), Wait(30, 30), TextWindow(), Face(kPrincessFace)
#define RIC_CHOICE ClearText(), Figure2(kPose<1030>), Transition(0)
#define RIC_REWARD IfReplay(kNoReward), AddAffinity(1, 25, 500), Label(kNoReward)

// His farewell when a visit ends.
constexpr Step kScr4451Farewell[] = {
    ClearScreen(),
    Backdrop(kBac<"hb000100">), Wait(20, 20),
    Backdrop(kHome), Figure2(kPose<1031>), Wait(20, 20),
    TextWindow(), Face(kPrincessFace),
    VoicePage(kRichard, (kRic<85, 1>), u"それでは姫様、今日はこれで失礼いたします！"),
};
constexpr SceneDef kFarewell = Scene(u"Scr4451Farewell", kScr4451Farewell);

constexpr Step kScr4451Summon1[] = {
    RIC_OPENING(1031),
    VoicePage(kRichard, (kRic<81, 1>), u"お呼びでしょうか、姫様！", u"リシャール、ただいま参上いたしました。"),
    Figure2(kPose<1231>),
    VoicePage(kRichard, (kRic<81, 2>), u"あ、いえ、その……", u"姫様とお話しできると思うと、何を話せばいいのか", u"頭の中が真っ白になってしまって。"),
    VoicePage(kRichard, (kRic<81, 3>), u"兄上たちのように、気の利いたことが言えればいいのですが。", u"僕はどうも口下手で……。"),
    RIC_CHOICE,
    Choose(u"scr/4451.txt(651)", u"お話、楽しみにしていたのよ", u"気の利いた話より、あなたの言葉が聞きたいわ", u"では、おしゃべり比べをしましょう"),
    Branch(kAnswer0, kAnswer1, kAnswer2),
    Goto(kClosing),
    Label(kAnswer0),
    Page(kPrincess, u"お話、楽しみにしていたのよ"),
    Figure2(kPose<1031>),
    VoicePage(kRichard, (kRic<81, 4>), u"本当ですか！", u"では、道中で見た珍しい鳥のお話をいたしますね。"),
    Goto(kClosing),
    Label(kAnswer1),
    Page(kPrincess, u"気の利いた話より、あなたの言葉が聞きたいわ"),
    Figure2(kPose<1031>),
    VoicePage(kRichard, (kRic<81, 5>), u"僕の、言葉……ですか。", u"そんなふうに言っていただけたのは初めてです。"),
    Figure2(kPose<1431>),
    VoicePage(kRichard, (kRic<81, 6>), u"うまく言えなくても、笑わないでくださいね。", u"……いえ、姫様なら笑ったりなさいませんね。"),
    Goto(kClosing),
    Label(kAnswer2),
    Page(kPrincess, u"では、おしゃべり比べをしましょう"),
    Figure2(kPose<1131>),
    VoicePage(kRichard, (kRic<81, 7>), u"お、おしゃべり比べですか！？", u"それは……姫様の圧勝に決まっています。", u"でも、負けませんよ！"),
    Label(kClosing),
    RIC_REWARD,
    Call(kFarewell),
    EndScene(),
};

constexpr Step kScr4451Summon2[] = {
    RIC_OPENING(1031),
    VoicePage(kRichard, (kRic<83, 1>), u"姫様、お呼びと伺って飛んでまいりました。", u"今日は何のご用でしょう？"),
    VoicePage(kRichard, (kRic<83, 2>), u"あ、お茶が冷めていますね。", u"僕が淹れ直してまいりましょうか。"),
    VoicePage(kRichard, (kRic<83, 3>), u"実は、お茶の淹れ方には少し自信があるんです。", u"家では母上にいつも褒められていました。", u"……騎士の自慢にはなりませんけれど。"),
    Figure2(kPose<1131>),
    VoicePage(kRichard, (kRic<83, 4>), u"さあ、どうぞ。", u"熱いのでお気をつけて。"),
    Figure2(kPose<1031>),
    VoicePage(kRichard, (kRic<83, 5>), u"いかがですか？", u"姫様のお疲れが少しでも取れるように、", u"心を込めて淹れました。"),
    VoicePage(kRichard, (kRic<83, 6>), u"姫様のためなら、お茶くらい毎日でも", u"淹れてさしあげますよ。"),
    RIC_CHOICE,
    Choose(u"scr/4451.txt(844)", u"ありがとう、嬉しいわ", u"大人になったら、お願いするわ", u"侍女の仕事を取ってはだめよ"),
    Branch(kAnswer0, kAnswer1, kAnswer2),
    Goto(kClosing),
    Label(kAnswer0),
    Page(kPrincess, u"ありがとう、嬉しいわ"),
    Figure2(kPose<1031>),
    VoicePage(kRichard, (kRic<83, 7>), u"喜んでいただけてよかった！", u"またいつでもお申しつけください。"),
    Goto(kClosing),
    Label(kAnswer1),
    Page(kPrincess, u"大人になったら、お願いするわ"),
    Figure2(kPose<1031>),
    VoicePage(kRichard, (kRic<83, 8>), u"大人になったら、ですか？", u"今だって、お茶くらいちゃんと淹れられます。"),
    Figure2(kPose<1431>),
    VoicePage(kRichard, (kRic<83, 9>), u"……子供扱いは、ずるいです。", u"早く背が伸びればいいのに。", u"そうしたら、姫様も僕を見上げてくださるのかな。"),
    Goto(kClosing),
    Label(kAnswer2),
    Page(kPrincess, u"侍女の仕事を取ってはだめよ"),
    Figure2(kPose<1031>),
    VoicePage(kRichard, (kRic<83, 10>), u"あっ、そうでした。"),
    VoicePage(kRichard, (kRic<83, 11>), u"侍女殿のお仕事を取ってしまうところでした。", u"あとで謝っておかないと。", u"でも、お茶は本当に得意なんですよ？"),
    ClearScreen(), HideTextWindow(), Transition(0),
    Backdrop(kBac<"ha080000">), ClearLayer(kLayerFace), Figure2(kCha<"ca010031">), Wait(30, 30),
    TextWindow(),
    Figure2(kCha<"ca010431">),
    VoicePage(kMaid, kMai83<1>, u"まあ、リシャール様が姫様にお茶を？"),
    Face(kCha<"ca020001">), Figure2(kCha<"ca010030">),
    VoicePage(kRegent, kReg83<1>, u"うむ、なかなかの腕前だったそうだぞ。"),
    ClearLayer(kLayerFace), Figure2(kCha<"ca010231">),
    VoicePage(kMaid, kMai83<2>, u"それは困りましたわ。", u"わたしのお仕事がなくなってしまいます。", u"明日からもっと腕を磨かなくては。"),
    VoicePage(kMaid, kMai83<3>, u"負けませんわよ、リシャール様。", u"姫様のお茶はわたしがお淹れするんですから。"),
    Face(kCha<"ca020001">), Figure2(kCha<"ca010030">),
    VoicePage(kRegent, kReg83<2>, u"……張り合うところが違うと思うがな。"),
    Label(kClosing),
    RIC_REWARD,
    Call(kFarewell),
    EndScene(),
};

constexpr Step kScr4451Summon3[] = {
    RIC_OPENING(1030),
    Figure2(kPose<1031>),
    VoicePage(kRichard, (kRic<84, 1>), u"姫様、お呼びでしょうか。"),
    Figure2(kPose<1131>),
    VoicePage(kRichard, (kRic<84, 2>), u"……あの、今日は少し、お顔を見に来たかっただけで。"),
    Figure2(kPose<1231>),
    VoicePage(kRichard, (kRic<84, 3>), u"いえ、お呼びになったのは姫様でしたね。"),
    Figure2(kPose<1431>),
    VoicePage(kRichard, (kRic<84, 4>), u"すみません、なんだか変なことばかり言って。", u"近頃、姫様の前だと落ち着かないんです。"),
    VoicePage(kRichard, (kRic<84, 5>), u"……どうしてでしょう。"),
    RIC_CHOICE,
    Choose(u"scr/4451.txt(1022)", u"どうしたの？", u"かわいいわね", u"もう帰ってもいいのよ"),
    Branch(kAnswer0, kAnswer1, kAnswer2),
    Goto(kClosing),
    Label(kAnswer0),
    Page(kPrincess, u"どうしたの？"),
    Figure2(kPose<1431>),
    VoicePage(kRichard, (kRic<84, 6>), u"わ、分かりません。", u"胸のあたりが、なんだかそわそわして。"),
    Figure2(kPose<1231>),
    VoicePage(kRichard, (kRic<84, 7>), u"病気でしょうか……？"),
    Figure2(kPose<1431>),
    VoicePage(kRichard, (kRic<84, 8>), u"いえ、きっと大丈夫です。", u"姫様にご心配をおかけするわけにはいきません。"),
    Goto(kClosing),
    Label(kAnswer1),
    Page(kPrincess, u"かわいいわね"),
    Figure2(kPose<1131>),
    VoicePage(kRichard, (kRic<84, 9>), u"か、かわいいは、やめてください！", u"僕は騎士なんですから。"),
    Figure2(kPose<1431>),
    VoicePage(kRichard, (kRic<84, 10>), u"……でも、姫様に言われると、あまり嫌じゃないです。"),
    Goto(kClosing),
    Label(kAnswer2),
    Page(kPrincess, u"もう帰ってもいいのよ"),
    Figure2(kPose<1431>),
    VoicePage(kRichard, (kRic<84, 11>), u"えっ、もう、ですか？", u"……そう、ですよね。姫様はお忙しいんですから。"),
    Figure2(kPose<1231>),
    VoicePage(kRichard, (kRic<84, 12>), u"でも、もう少しだけ。", u"あと少しだけ、ここにいてもいいですか？"),
    Label(kClosing),
    ClearScreen(), Transition(0),
    Backdrop(kBac<"hb000100">), Wait(10, 10),
    Backdrop(kHome), Figure2(kPose<1431>), Wait(10, 10),
    TextWindow(), Face(kPrincessFace),
    VoicePage(kRichard, (kRic<84, 13>), u"今日は、ありがとうございました。", u"姫様のお顔を見たら、なんだか元気が出ました。"),
    VoicePage(kRichard, (kRic<84, 14>), u"また、呼んでくださいね。"),
    RIC_REWARD,
    EndScene(),
};

constexpr Step kScr4451Date2[] = {
    RIC_OPENING(1030),
    Figure2(kPose<1031>),
    VoicePage(kRichard, (kRic<20, 1>), u"姫様、今日は僕の故郷の話をさせてください。", u"小さな町ですが、とてもいいところなんです。"),
    VoicePage(kRichard, (kRic<20, 2>), u"春になると丘一面に花が咲いて、", u"町の人たちはみんなで祭りをするんです。", u"子供の頃は、僕も花冠を編んで走り回っていました。"),
    Figure2(kPose<1131>),
    VoicePage(kRichard, (kRic<20, 3>), u"町の人たちは、家の名なんて関係なく", u"僕を一人の子供として見てくれました。", u"だから、僕はあの町が大好きなんです。"),
    VoicePage(kRichard, (kRic<20, 4>), u"いつか姫様にも、あの町の人たちに", u"会っていただきたいな。", u"きっとみんな、姫様のことを好きになります。"),
    RIC_CHOICE,
    Choose(u"scr/4451.txt(522)", u"もちろん、ぜひ行きたいわ", u"機会があれば", u"私ひとりでは決められないわ"),
    Branch(kAnswer0, kAnswer1, kAnswer2),
    Goto(kClosing),
    Label(kAnswer0),
    Page(kPrincess, u"もちろん、ぜひ行きたいわ"),
    Figure2(kPose<1131>),
    VoicePage(kRichard, (kRic<20, 5>), u"本当ですか！　約束ですよ、姫様！", u"みんな、きっと大喜びします。"),
    Goto(kClosing),
    Label(kAnswer1),
    Page(kPrincess, u"機会があれば"),
    Figure2(kPose<1031>),
    VoicePage(kRichard, (kRic<20, 6>), u"ええ、機会があれば、ぜひ。", u"姫様がお忙しいのは分かっていますから。", u"無理はなさらないでくださいね。"),
    VoicePage(kRichard, (kRic<20, 7>), u"でも、僕は待っていますよ。"),
    Goto(kClosing),
    Label(kAnswer2),
    Page(kPrincess, u"私ひとりでは決められないわ"),
    Figure2(kPose<1431>),
    VoicePage(kRichard, (kRic<20, 8>), u"そう、ですよね。姫様はこの国の姫様ですから。", u"僕のわがままでした。"),
    Figure2(kPose<1031>),
    VoicePage(kRichard, (kRic<20, 9>), u"でも、いつか姫様が自由に", u"旅をなさる日が来たら。"),
    Figure2(kPose<1431>),
    VoicePage(kRichard, (kRic<20, 10>), u"そのときは、僕に案内させてください。", u"それまでに、もっと立派な騎士になっておきます。", u"約束です。"),
    Label(kClosing),
    Call(kFarewell),
    EndScene(),
    RIC_REWARD,
};

// The first date: he brings a sweet of his house, and her answer; then he
// tells her that his house cannot prove its descent, and the regent sends
// him to the records that night. The townsfolk see him run off.
constexpr Step kScr4451Date1ThanksReply[] = {
    Figure2(kPose<1031>),
    VoicePage(kRichard, (kRic<12, 1>), u"心配するのは当然です！"),
    VoicePage(kRichard, (kRic<12, 2>), u"僕は姫様の騎士ですから。", u"姫様がお疲れなら、甘いものを持ってくるのも", u"騎士の務めのうちです。"),
};
constexpr Step kScr4451Date1CountingReply[] = {
    Figure2(kPose<1131>),
    VoicePage(kRichard, (kRic<13, 1>), u"頼りにしてくださるんですか！", u"はい、どんと任せてください！"),
};
constexpr Step kScr4451Date1DutyReply[] = {
    Figure2(kPose<1031>),
    VoicePage(kRichard, (kRic<14, 1>), u"務めだから、ですか……。", u"でも、務めでも無理は禁物です。", u"たまには僕を頼ってくださいね。"),
};
constexpr SceneDef kThanksReply = Scene(u"Scr4451Date1ThanksReply", kScr4451Date1ThanksReply);
constexpr SceneDef kCountingReply = Scene(u"Scr4451Date1CountingReply", kScr4451Date1CountingReply);
constexpr SceneDef kDutyReply = Scene(u"Scr4451Date1DutyReply", kScr4451Date1DutyReply);

constexpr const char16_t* kRegentListens = kCha<"ca020020">;
constexpr const char16_t* kRegentSpeaks = kCha<"ca020021">;
constexpr const char16_t* kToRegent = kCha<"cc041040">;
constexpr const char16_t* kToRegentSpeaks = kCha<"cc041041">;
template <int Line> inline constexpr const char16_t* kReg15 = kVce<"reg", 4451, 15, Line>;

constexpr Step kScr4451LineageResearch[] = {
    Figure2(kPose<1431>),
    VoicePage(kRichard, (kRic<15, 1>), u"実は、姫様にお話ししておきたいことがあるんです。", u"僕の家のことです。", u"古い騎士の家だと申しましたが……。"),
    Figure2(kPose<1031>),
    VoicePage(kRichard, (kRic<15, 2>), u"僕の家は、昔の聖騎士の血を引くと言われています。", u"でも、それがどの聖騎士なのか、", u"誰にも分からないんです。"),
    Figure2(kPose<1431>),
    VoicePage(kRichard, (kRic<15, 3>), u"家の記録が、ある時代からすっかり", u"抜け落ちているんです。"),
    VoicePage(kRichard, (kRic<15, 4>), u"父上も祖父も、そのことには触れたがりませんでした。", u"まるで、何かを隠しているみたいに。", u"僕は、それがずっと気になっていて。"),
    Figure2(kPose<1131>),
    VoicePage(kRichard, (kRic<15, 5>), u"いつか自分の手で確かめたいんです。", u"僕の家が、どんな騎士から始まったのか。", u"それが分かれば、胸を張って名乗れる気がして。"),
    Figure2(kPose<1031>),
    VoicePage(kRichard, (kRic<15, 6>), u"すみません、せっかくのお茶の時間に", u"つまらない話をしてしまいました。", u"でも、姫様には聞いてほしかったんです。"),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(20, 20),
    Music(0, kMus<"07">), ClearScreen(), HideTextWindow(),
    Backdrop(kBac<"ha081000">), Wait(20, 20),
    Sound(kSnd<"005">), Pause(30),
    TextWindow(),
    Figure1(kRegentListens), Figure2(kToRegentSpeaks),
    VoicePage(kRichard, (kRic<15, 7>), u"摂政殿、夜分に申し訳ありません。"),
    Figure1(kRegentSpeaks), Figure2(kToRegent),
    VoicePage(kRegent, kReg15<1>, u"リシャール殿か。こんな時刻にいかがなされた。", u"姫様の騎士が夜更かしとは感心しませんな。"),
    Figure1(kRegentListens), Figure2(kToRegentSpeaks),
    VoicePage(kRichard, (kRic<15, 8>), u"僕の家の祖先のことを調べたいのです。", u"どこから手をつければいいのか、お知恵を拝借できれば。"),
    Figure1(kRegentSpeaks), Figure2(kToRegent),
    VoicePage(kRegent, kReg15<2>, u"ほう、ご先祖のことを。"),
    VoicePage(kRegent, kReg15<3>, u"古い家の記録ならば、城の書庫に", u"いくらか残っておるやもしれぬ。", u"聖騎士の時代の記録も、わずかながらな。"),
    Figure1(kRegentListens), Figure2(kToRegentSpeaks),
    VoicePage(kRichard, (kRic<15, 9>), u"本当ですか！"),
    Figure1(kRegentSpeaks), Figure2(kToRegent),
    VoicePage(kRegent, kReg15<4>, u"ただし、書庫の記録がすべてではない。", u"記録は、書いた者の都合で歪むものだ。"),
    VoicePage(kRegent, kReg15<5>, u"古い話を知る者が、城下や村々に", u"まだ残っておるかもしれん。"),
    VoicePage(kRegent, kReg15<6>, u"記録を読み、人に尋ね、自分の足で確かめなされ。", u"それが真実に近づく一番の道だ。"),
    VoicePage(kRegent, kReg15<7>, u"だが、覚えておかれよ。", u"知らぬほうが幸せな真実というものもある。", u"それでも知りたいと思うかどうかは、貴殿次第だ。"),
    VoicePage(kRegent, kReg15<8>, u"……まあ、若い者に言っても詮無いことか。", u"今宵はもう休まれよ。", u"調べものは明日からでも遅くはあるまい。"),
    Figure1(kRegentListens), Figure2(kCha<"cc041141">),
    VoicePage(kRichard, (kRic<15, 10>), u"はい、ありがとうございます、摂政殿！", u"明日と言わず、今すぐ書庫へ行ってみます！", u"失礼いたします！"),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(20, 20),
    Backdrop(kBac<"ha021000">), Figure2(kPose<1031>), Transition(10), Wait(0, 10),
    TextWindow(),
    VoicePage(kRichard, (kRic<15, 11>), u"よし、まずは書庫の古い記録からだ。", u"待っていてください、ご先祖様！"),
    ClearLayer(kLayerFigure2), Sound(kSnd<"009">), Wait(20, 30), Pause(20),
    Face(kCha<"ce050001">),
    Page(u"城下の男", u"おや、今走っていったのは", u"姫様の小さな騎士様じゃないか？"),
    Face(kCha<"ce060001">),
    Page(u"城下の女", u"まあ本当。あんなに急いで、", u"何かあったのかしら。"),
    Face(kCha<"ce050001">),
    Page(u"城下の男", u"なんでも、ご先祖のことを調べてるんだとさ。", u"あの家は古い家柄だからなあ。", u"いろいろと噂もある。"),
    Page(u"城下の男", u"昔、あの家から裏切り者が出たとかなんとか。", u"まあ、俺も詳しくは知らんのだがね。"),
    Face(kCha<"ce060001">),
    Page(u"城下の女", u"よしなさいよ、昔の噂話なんて。", u"あの騎士様はいい子じゃないの。"),
    Face(kCha<"ce050001">),
    Page(u"城下の男", u"ああ、そうだな。", u"何が出てきても、", u"あの子があの子であることに変わりはないさ。"),
    EndScene(),
};
constexpr SceneDef kLineageResearch = Scene(u"Scr4451LineageResearch", kScr4451LineageResearch);

constexpr Step kScr4451Date1[] = {
    RIC_OPENING(1031),
    VoicePage(kRichard, (kRic<10, 1>), u"姫様、今日は家から届いたお菓子をお持ちしました。", u"母上の手作りの焼き菓子です。", u"よかったら召し上がってください。"),
    Figure2(kPose<1131>),
    VoicePage(kRichard, (kRic<10, 2>), u"僕の家に代々伝わる味なんですよ。", u"蜂蜜と木の実がたっぷり入っていて、", u"疲れたときにはこれが一番なんです。"),
    Figure2(kPose<1031>),
    VoicePage(kRichard, (kRic<10, 3>), u"姫様、近頃あまりお休みになっていないでしょう？", u"お顔の色が、少し優れないように見えます。", u"侍女殿も心配していました。"),
    Figure2(kPose<1131>),
    VoicePage(kRichard, (kRic<10, 4>), u"国のことを考えるのは大事です。", u"でも、姫様が倒れてしまったら、", u"元も子もありません。"),
    Figure2(kPose<1431>),
    VoicePage(kRichard, (kRic<10, 5>), u"……すみません、出過ぎたことを。", u"僕なんかが言うことではないですよね。", u"でも、どうしても気になって。"),
    RIC_CHOICE,
    Choose(u"scr/4451.txt(98)", u"心配してくれてありがとう", u"頼りにしているわ", u"務めだから仕方ないの"),
    Branch(kAnswer0, kAnswer1, kAnswer2),
    Goto(kClosing),
    Label(kAnswer0), Page(kPrincess, u"心配してくれてありがとう"), Call(kThanksReply), Goto(kClosing),
    Label(kAnswer1), Page(kPrincess, u"頼りにしているわ"), Call(kCountingReply), Goto(kClosing),
    Label(kAnswer2), Page(kPrincess, u"務めだから仕方ないの"), Call(kDutyReply),
    Label(kClosing),
    Call(kLineageResearch),
};

#undef RIC_OPENING
#undef RIC_CHOICE
#undef RIC_REWARD

constexpr SceneDef kScenes[] = {
    kFarewell,
    Scene(u"Scr4451Summon1", kScr4451Summon1),
    Scene(u"Scr4451Summon2", kScr4451Summon2),
    Scene(u"Scr4451Summon3", kScr4451Summon3),
    Scene(u"Scr4451Date2", kScr4451Date2),
    Scene(u"Scr4451Date1", kScr4451Date1),
    kThanksReply,
    kCountingReply,
    kDutyReply,
    kLineageResearch,
};
// clang-format on

} // namespace

std::span<const SceneDef> Knight25VisitScenes()
{
    return kScenes;
}

} // namespace GTav
