// Knight 23, Roland: his recruitment in the tavern where he treats the young
// soldiers, and his first audience with the princess in his uniform,
// redeemed from the pawnshop. The hire itself belongs to the callers; the
// recruitment only marks itself seen.
#include "scenario/cast/Cast.h"
#include "scenario/cast/CourtCast.h"
#include "scenario/knights21/Knights21.h"

namespace GTav
{

namespace
{

using namespace Knights21;

// clang-format off
constexpr const char16_t* kTavern = kBac<"ha300200">;
constexpr const char16_t* kOffice = kBac<"ha080000">;
constexpr const char16_t* kSoldierFace = kCha<"ce040001">;
constexpr const char16_t* kMaidStands = PathByCode<Cast::kMaid, 20>();
constexpr const char16_t* kMaidSpeaks = PathByCode<Cast::kMaid, 21>();
constexpr const char16_t* kMaidStartled = PathByCode<Cast::kMaid, 221>();
constexpr const char16_t* kMaidWorried = PathByCode<Cast::kMaid, 421>();
constexpr const char16_t* kRegentStands = PathByCode<Cast::kRegent, 20>();
constexpr const char16_t* kRegentSpeaks = PathByCode<Cast::kRegent, 21>();
constexpr const char16_t* kTheoStands = PathByCode<Cast::kTheo, 20>();
constexpr const char16_t* kTheoSpeaks = PathByCode<Cast::kTheo, 21>();
constexpr const char16_t* kTheoSulks = PathByCode<Cast::kTheo, 121>();
constexpr const char16_t* kRolandPlain = PathByCode<Cast::kRoland, 40>();
constexpr const char16_t* kRolandPlainSpeaks = PathByCode<Cast::kRoland, 41>();
constexpr const char16_t* kRolandPlainLaughs = PathByCode<Cast::kRoland, 141>();
constexpr const char16_t* kRolandPlainAbashed = PathByCode<Cast::kRoland, 441>();
constexpr const char16_t* kRolandUniform = PathByCode<Cast::kRoland, 1020>();
constexpr const char16_t* kRolandUniformSpeaks = PathByCode<Cast::kRoland, 1021>();
constexpr const char16_t* kRolandUniformLaughs = PathByCode<Cast::kRoland, 1121>();
constexpr const char16_t* kRolandUniformMoved = PathByCode<Cast::kRoland, 1421>();
constexpr int kInitialHireSeen = 221;

template <int Line> constexpr const char16_t* R = kVce<"rol", 4210, 1, Line>;
template <int Line> constexpr const char16_t* M = kMaiVce<4210, 1, Line>;
template <int Line> constexpr const char16_t* G = kRegVce<4210, 1, Line>;

constexpr Step kScr4210InitialHire[] = {
    ClearScreen(), Transition(0), MarkSeen(kInitialHireSeen), Music(30, kMus<"10">),
    Backdrop(kTavern), Figure1(kMaidStands), Figure2(kRegentStands), Wait(30, 30),
    TextWindow(), Figure1(kMaidSpeaks),
    Speaks<Cast::kMaid>(VoiceLine { M<1> }, u"摂政様、本当にこのような酒場に", u"元近衛のお方がいらっしゃるのですか？"),
    Figure1(kMaidStands), Figure2(kRegentSpeaks),
    Speaks<Cast::kRegent>(VoiceLine { G<1> }, u"うむ。陛下が亡くなられてからは、", u"町に住んで、ここに入り浸っておると聞く。"),
    Figure1(kMaidWorried), Figure2(kRegentStands),
    Speaks<Cast::kMaid>(VoiceLine { M<2> }, u"昼間からお酒だなんて……。", u"本当に頼りになるお方なのでしょうか。"),
    Figure1(kMaidStands), Figure2(kRegentSpeaks),
    Speaks<Cast::kRegent>(VoiceLine { G<2> }, u"まあ、見ておれ。", u"あれほど兵に慕われた男は、ほかにいなかった。"),
    HideTextWindow(), ClearLayer(kLayerFigure1), ClearLayer(kLayerFigure2), Wait(10, 10),
    Figure1(kTheoStands), Figure2(kRolandPlain), Wait(20, 20),
    TextWindow(), Face(kSoldierFace),
    Speaks<Cast::kYoungSoldier>(u"ロランの旦那、今日もおごりで", u"いいんですかい！"),
    ClearLayer(kLayerFace), Figure2(kRolandPlainLaughs),
    Speaks<Cast::kRoland>(VoiceLine { R<1> }, u"おう、遠慮するな。食え食え。", u"若いうちは腹いっぱい食うのが仕事だ。"),
    Figure1(kTheoSpeaks), Figure2(kRolandPlain),
    Speaks<Cast::kTheo>(u"ロラン殿、僕はもう", u"お腹いっぱいです……。"),
    Figure1(kTheoStands), Figure2(kRolandPlainSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R<2> }, u"なんだテオ、もう降参か。", u"そんなんじゃ、でかくなれねえぞ。"),
    Figure1(kTheoSulks), Figure2(kRolandPlain),
    Speaks<Cast::kTheo>(u"背のことは言わないでください！"),
    Figure1(kTheoStands), Figure2(kRolandPlainLaughs),
    Speaks<Cast::kRoland>(VoiceLine { R<3> }, u"はっはっは！　ほら、もう一杯いけ。", u"……ああ、お前に酒はまだ早えか。"),
    HideTextWindow(), ClearLayer(kLayerFigure1), ClearLayer(kLayerFigure2), Wait(10, 10),
    Figure1(kMaidStands), Figure2(kRegentStands), Wait(20, 20),
    TextWindow(), Figure2(kRegentSpeaks),
    Speaks<Cast::kRegent>(VoiceLine { G<3> }, u"見よ。若い者らに囲まれて、", u"まるで面倒見のよい兄貴分だ。"),
    Figure1(kMaidSpeaks), Figure2(kRegentStands),
    Speaks<Cast::kMaid>(VoiceLine { M<3> }, u"まあ……。手に入ったお金を、", u"みな若い方々に振る舞っておられるのですね。"),
    Figure1(kMaidStands), Figure2(kRegentSpeaks),
    Speaks<Cast::kRegent>(VoiceLine { G<4> }, u"だからこそ、姫様の騎士にふさ私い。", u"声をかけてみよう。"),
    HideTextWindow(), ClearLayer(kLayerFigure1), ClearLayer(kLayerFigure2), Wait(10, 10),
    Figure1(kRolandPlainSpeaks), TextWindow(),
    Speaks<Cast::kRoland>(VoiceLine { R<4> }, u"……おや。こんなむさ苦しい所に、", u"珍しいお客さんだ。"),
    Figure1(kRolandPlain), Figure2(kMaidStands), Wait(20, 20),
    Figure2(kMaidSpeaks),
    Speaks<Cast::kMaid>(VoiceLine { M<4> }, u"ロラン様でいらっしゃいますね。", u"わたくし、姫様にお仕えする侍女でございます。"),
    Figure1(kRolandPlainSpeaks), Figure2(kMaidStands),
    Speaks<Cast::kRoland>(VoiceLine { R<5> }, u"姫様の侍女殿が、", u"俺に何のご用で？"),
    Figure1(kRolandPlain), CastFace<Cast::kRegent, 0, 1>(),
    Speaks<Cast::kRegent>(VoiceLine { G<5> }, u"久しいな、ロラン殿。"),
    ClearLayer(kLayerFace), Figure1(kRolandPlainAbashed),
    Speaks<Cast::kRoland>(VoiceLine { R<6> }, u"摂政殿！　これは、", u"とんだところをお見せしました。"),
    Figure1(kRolandPlain),
    Speaks<Cast::kRegent>(VoiceLine { G<6> }, u"回りくどい話は抜きだ。姫様の騎士として、", u"王位の試練に加わってもらいたい。"),
    Figure1(kRolandPlainSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R<7> }, u"……俺が、ですか。", u"近衛を解かれた、ただの酒飲みですよ。"),
    Figure1(kRolandPlain), Figure2(kMaidSpeaks),
    Speaks<Cast::kMaid>(VoiceLine { M<5> }, u"兵の方々に、あれほど", u"慕われておいでですのに。"),
    Figure1(kRolandPlainLaughs), Figure2(kMaidStands),
    Speaks<Cast::kRoland>(VoiceLine { R<8> }, u"あいつらは、ただ飯に", u"釣られてるだけですよ。"),
    Figure1(kRolandPlain), Sound(kSnd<"050">),
    Speaks<Cast::kRegent>(VoiceLine { G<7> }, u"支度金だ。受け取ってもらいたい。"),
    Figure1(kRolandPlainSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R<9> }, u"……これだけあれば、", u"若いのを何人も雇えますね。"),
    Speaks<Cast::kRoland>(VoiceLine { R<10> }, u"どうです、この金で若い者を雇っては。", u"俺のような年寄りより、よほど役に立つ。"),
    Figure1(kRolandPlain), Figure2(kMaidStartled),
    Speaks<Cast::kMaid>(VoiceLine { M<6> }, u"姫様がお望みなのは、", u"ロラン様なのです！"),
    Figure2(kMaidStands), Face(kSoldierFace),
    Speaks<Cast::kYoungSoldier>(u"旦那、行ってくだせえよ！", u"旦那が姫様の騎士なら、こっちも鼻が高えや！"),
    ClearLayer(kLayerFace), Figure1(kRolandPlainAbashed),
    Speaks<Cast::kRoland>(VoiceLine { R<11> }, u"……お前ら、勝手なことを。"),
    Figure1(kRolandPlainSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R<12> }, u"やれやれ。ここまで言われて断っちゃ、", u"古強者の名がすたる。"),
    Speaks<Cast::kRoland>(VoiceLine { R<13> }, u"わかりました。このロラン、", u"姫様の騎士をお引き受けいたします。"),
    Figure1(kRolandPlain), Figure2(kMaidSpeaks),
    Speaks<Cast::kMaid>(VoiceLine { M<7> }, u"まあ、ありがとうございます！"),
    Figure2(kMaidStands),
    Speaks<Cast::kRegent>(VoiceLine { G<8> }, u"うむ。では早速、城へ参られよ。"),
    Figure1(kRolandPlainSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R<14> }, u"ああ、その前に一つ、", u"寄る所がありまして。"),
    Figure1(kRolandPlain), Figure2(kMaidSpeaks),
    Speaks<Cast::kMaid>(VoiceLine { M<8> }, u"寄る所、でございますか？"),
    Figure1(kRolandPlainSpeaks), Figure2(kMaidStands),
    Speaks<Cast::kRoland>(VoiceLine { R<15> }, u"近衛の制服を、質屋から", u"請け出してこなけりゃならんのです。"),
    Figure1(kRolandPlain), Figure2(kMaidStartled),
    Speaks<Cast::kMaid>(VoiceLine { M<9> }, u"し、質屋！？", u"近衛の制服を、質にお入れになったのですか！？"),
    Figure1(kRolandPlainAbashed), Figure2(kMaidStands),
    Speaks<Cast::kRoland>(VoiceLine { R<16> }, u"飲み代の足りない晩が、", u"ちょいとばかり続きましてね。"),
    Figure1(kRolandPlain), Figure2(kMaidWorried),
    Speaks<Cast::kMaid>(VoiceLine { M<10> }, u"信じられません……。", u"亡き陛下から賜った制服でございましょう！"),
    Figure1(kRolandPlainSpeaks), Figure2(kMaidStands),
    Speaks<Cast::kRoland>(VoiceLine { R<17> }, u"面目ない。なに、この支度金で", u"すぐに請け出してきますよ。"),
    Figure1(kRolandPlain), Figure2(kMaidStartled),
    Speaks<Cast::kMaid>(VoiceLine { M<11> }, u"そのお金は、そのためのものでは", u"ございません！"),
    Figure2(kMaidWorried),
    Speaks<Cast::kMaid>(VoiceLine { M<12> }, u"……摂政様、本当に", u"この方でよろしいのですか。"),
    Figure1(kRolandPlainLaughs), Figure2(kMaidStands),
    Speaks<Cast::kRoland>(VoiceLine { R<18> }, u"はっはっは！　まあ、そう怖い顔を", u"なさらずに、侍女殿。"),
    EndScene(),
};

constexpr Step kScr4210FirstHire[] = {
    Music(30, kMus<"03">), Backdrop(kOffice), Figure1(kRolandUniform), Figure2(kMaidStands), Wait(20, 20),
    Face(kPrincessFace), TextWindow(), Figure2(kMaidSpeaks),
    Speaks<Cast::kMaid>(VoiceLine { M<13> }, u"姫様、ロラン様をお連れいたしました。"),
    Figure1(kRolandUniformSpeaks), Figure2(kMaidStands),
    Speaks<Cast::kRoland>(VoiceLine { R<19> }, u"近衛の制服を着るのも久しぶりです。", u"……どうです、少しは見られますか。"),
    Figure1(kRolandUniform), Figure2(kMaidSpeaks),
    Speaks<Cast::kMaid>(VoiceLine { M<14> }, u"見違えましたわ。酒場でお会いした時とは、", u"まるで別人です。"),
    Figure2(kMaidStands), ClearText(), Face(kPrincessFace), Transition(0),
    Choose(u"scr/4210.txt(594)", u"まるで別人のようね", u"ようこそ、ロラン", u"（何も言わない）"),
    Branch(1, 2, 3),
    Goto(3),
    Label(1),
    Speaks<Cast::kPrincess>(u"本当に、あの酒場と同じ方なの？"),
    Figure2(kMaidSpeaks),
    Speaks<Cast::kMaid>(VoiceLine { M<15> }, u"お役目の時とお休みの時は、", u"きっちり分けておられるのだそうですわ。"),
    Figure1(kRolandUniformLaughs), Figure2(kMaidStands),
    Speaks<Cast::kRoland>(VoiceLine { R<20> }, u"はっはっは、そういうことです。", u"酒場の俺は、どうかお忘れください。"),
    Figure1(kRolandUniform), Figure2(kMaidSpeaks),
    Speaks<Cast::kMaid>(VoiceLine { M<16> }, u"忘れられるものですか。", u"質屋の件も、しっかり覚えております。"),
    Figure1(kRolandUniformSpeaks), Figure2(kMaidStands),
    Speaks<Cast::kRoland>(VoiceLine { R<21> }, u"……面目ない。", u"姫様、お気遣いに感謝いたします。"),
    Goto(3),
    Label(2),
    Speaks<Cast::kPrincess>(u"ようこそ、ロラン。", u"待っていたわ。"),
    Figure1(kRolandUniformSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R<22> }, u"もったいないお言葉です。一度は", u"姫様のお頼みをお断りした身ですのに。"),
    Speaks<Cast::kRoland>(VoiceLine { R<23> }, u"それでもお選びいただいたこと、", u"身に余る光栄に存じます。"),
    Label(3),
    Figure1(kRolandUniformSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R<24> }, u"このロラン、老骨に鞭打って、", u"力の限りお仕えいたします。"),
    Figure1(kRolandUniform), ClearText(), Face(kPrincessFace), Transition(0),
    Choose(u"scr/4210.txt(751)", u"また力を貸してね", u"礼より働きで示して", u"頼れるのはあなただけ"),
    Branch(4, 5, 6),
    Goto(9),
    Label(4),
    Speaks<Cast::kPrincess>(u"また、力を貸してくれるわね。"),
    Figure1(kRolandUniformSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R<25> }, u"亡き陛下には、", u"返しきれぬほどの恩がございます。"),
    Speaks<Cast::kRoland>(VoiceLine { R<26> }, u"その陛下の姫様のお頼みとあらば、", u"断る理由などありません。"),
    Speaks<Cast::kRoland>(VoiceLine { R<27> }, u"この身がある限り、", u"姫様には指一本触れさせません。"),
    Speaks<Cast::kRoland>(VoiceLine { R<28> }, u"では早速、城の警備を見てまいります。", u"失礼いたします。"),
    Goto(9),
    Label(5),
    Speaks<Cast::kPrincess>(u"お礼の言葉より、", u"働きで示してちょうだい。"),
    Figure1(kRolandUniformSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R<29> }, u"はっ。おっしゃるとおりです。"),
    Speaks<Cast::kRoland>(VoiceLine { R<30> }, u"では、さっそく仕事にかかります。"),
    Goto(9),
    Label(6),
    Speaks<Cast::kPrincess>(u"頼れるのは、あなただけなの。"),
    Figure1(kRolandUniformMoved),
    Speaks<Cast::kRoland>(VoiceLine { R<31> }, u"……これは。", u"ずいぶんと大人びたことをおっしゃる。"),
    Figure1(kRolandUniform), Figure2(kMaidSpeaks),
    Speaks<Cast::kMaid>(VoiceLine { M<17> }, u"姫様も、もう幼い子供では", u"ございませんもの。"),
    Figure1(kRolandUniformMoved), Figure2(kMaidStands),
    Speaks<Cast::kRoland>(VoiceLine { R<32> }, u"いや、まったく。泣き虫の姫様しか", u"知らぬ身には、こたえます。"),
    Speaks<Cast::kRoland>(VoiceLine { R<33> }, u"……おっと、年甲斐もなく", u"目頭が熱くなってきました。"),
    Figure1(kRolandUniformSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R<34> }, u"少し、風に当たってまいります。", u"失礼。"),
    ClearLayer(kLayerFigure1), Sound(kSnd<"012">), Wait(10, 30), Pause(30),
    Figure2(kMaidWorried),
    Speaks<Cast::kMaid>(VoiceLine { M<18> }, u"……もう酔いが回ったのでしょうか。", u"昼間から、まったく。"),
    Label(9),
    EndScene(),
};

constexpr SceneDef kInitialHire = Scene<kScr4210InitialHire>(u"Scr4210InitialHire");
constexpr SceneDef kFirstHire = Scene<kScr4210FirstHire>(u"Scr4210FirstHire");

constexpr Step kScr4210Contract[] = {
    Call(kInitialHire),
    Call(kFirstHire),
};

constexpr SceneDef kScenes[] = {
    Scene<kScr4210Contract>(u"Scr4210Contract"),
    kInitialHire,
    kFirstHire,
};
// clang-format on

} // namespace

std::span<const SceneDef> Knight23HireScenes()
{
    return kScenes;
}

} // namespace GTav
