// The hiring scenes of the six retainer knights: each presents himself to
// the princess when he enters her service, a courtier may comment on him,
// and the princess may answer him. The callers record the hire; these
// scenes change nothing but the seen marks of knights 28 and 30.
#include "scenario/retainers28/RetainerCast.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;

// clang-format off
constexpr const char16_t* kThrone = kBac<"ha070000">;
constexpr const char16_t* kOffice = kBac<"ha080000">;
constexpr const char16_t* kTown = kBac<"ha030000">;

// Labels of the answers and of the point every answer resumes at.
constexpr int kAnswer0 = 1;
constexpr int kAnswer1 = 2;
constexpr int kAnswer2 = 3;
constexpr int kResume = 9;

// Knight 28, Vincent: the regent announces him at court, then a child of
// the town throws a stone at the feared knight and his mother begs pardon.
constexpr Step kScr6010FirstHire[] = {
    Music(0, kMus<"03">),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Transition(0), MarkSeen(129),
    Backdrop(kThrone), Wait(30, 30),
    TextWindow(), CastFace<Cast::kRegent, 0, 1>(),
    Page(kRegent, u"姫様、本日より姫様にお仕えする騎士が参っております。", u"ヴァンサン殿、前へ。"),
    ClearLayers(Layers(10, 11, 12, 13), true), Wait(0, 0),
    Figure2(kCha<"cd002030">), Sound(kSnd<"008">), Wait(10, 30),
    TextWindow(), Face(kPrincessFace), Figure2(kCha<"cd002031">),
    Page(kVincent, u"……ヴァンサンだ。今日からあんたの剣になれと言われて来た。"),
    Page(kVincent, u"礼儀作法は知らん。", u"気に入らなければ、いつでも追い出してくれて構わない。"),
    Say(nullptr, nullptr), Figure2(kCha<"cd002030">), Transition(0),
    Choose(u"scr/6010.txt(114)", u"よろしくお願いします", u"怖い顔をしているのね", u"剣の腕は確かなの？"),
    Branch(kAnswer0, kAnswer1, kAnswer2),
    Goto(kResume),
    Label(kAnswer0),
    Page(kPrincess, u"よろしくお願いします"),
    Figure2(kCha<"cd002031">),
    Page(kVincent, u"……頭を下げる相手を間違えていないか。", u"俺は雇われの身だぞ。"),
    Page(kVincent, u"まあいい。……こちらこそ、だ。"),
    Goto(kResume),
    Label(kAnswer1),
    Page(kPrincess, u"怖い顔をしているのね"),
    Figure2(kCha<"cd002031">),
    Page(kVincent, u"生まれつきだ。慣れてくれ。"),
    Goto(kResume),
    Label(kAnswer2),
    Page(kPrincess, u"剣の腕は確かなの？"),
    Figure2(kCha<"cd002031">),
    Page(kVincent, u"戦場で確かめればいい。口で語るものじゃない。"),
    Label(kResume),
    Figure2(kCha<"cd002031">),
    Page(kVincent, u"俺の役目はあんたを守ることだ。", u"それ以外のことは、期待しないでくれ。"),
    Page(kVincent, u"用があれば呼べ。……では、失礼する。"),
    Sound(kSnd<"058">), ClearLayer(kLayerFigure2), Wait(20, 20),
    Figure1(kRegentAlone),
    Page(kRegent, u"愛想のない男でございますが、腕は確かにございます。"),
    Page(kRegent, u"ただ、あの者には黒い噂がつきまといましてな。", u"城下では恐れる者も少なくないとか。"),
    Page(kRegent, u"姫様も、どうかあの者の人となりを", u"ご自分の目でお確かめくださいませ。"),
    FadeOutScene(),
    Backdrop(kTown), Figure2(kCha<"cd002031">), Wait(10, 30),
    TextWindow(), Face(kCha<"ce230001">), Figure2(kCha<"cd002030">),
    Page(kChild, u"あっ、黒い騎士だ！　人殺しのヴァンサンだ！"),
    Face(nullptr), Figure2(kCha<"cd002031">),
    Page(kVincent, u"……"),
    Face(kCha<"ce230001">), Figure2(kCha<"cd002030">),
    Page(kChild, u"こっちに来るな！　あっちへ行けっ！"),
    Sound(kSnd<"019">), Face(nullptr), Figure2(kCha<"cd002031">),
    Page(kVincent, u"待て、石を投げるな。危ないだろう。"),
    Face(kCha<"ce230001">), Figure2(kCha<"cd002030">),
    Page(kChild, u"うるさい！　えいっ！"),
    Sound(kSnd<"056">), ClearLayer(kLayerFigure2), Face(kCha<"cd002501">),
    Page(kVincent, u"ぐっ……！"),
    Face(kCha<"ce230001">),
    Page(kChild, u"あ……当たっちゃった……"),
    Sound(kSnd<"009">), Face(kCha<"ce250001">),
    Page(kMother, u"これっ！　何をしているの！"),
    Face(kCha<"ce230001">),
    Page(kChild, u"だって、母ちゃん、こいつ人殺しなんだろ！"),
    Face(kCha<"ce250001">),
    Page(kMother, u"騎士様、申し訳ございません！", u"この子にはよく言って聞かせますので、どうかお許しを！"),
    Face(nullptr), Figure2(kCha<"cd002031">),
    Page(kVincent, u"……気にするな。子供のしたことだ。"),
    Face(kCha<"ce250001">), Figure2(kCha<"cd002030">),
    Page(kMother, u"で、ですが、額から血が……"),
    Page(kMother, u"ほら、あんたも謝りなさい！"),
    Face(nullptr), Figure2(kCha<"cd002031">),
    Page(kVincent, u"いい。……行け。"),
    Face(kCha<"ce250001">), Figure2(kCha<"cd002030">),
    Page(kMother, u"は、はいっ……！　失礼いたします！"),
    Sound(kSnd<"009">), Wait(10, 10),
    FadeOutScene(),
    TextWindow(), Face(kCha<"ce250001">),
    Page(kMother, u"（あの騎士様、怒りもしなかった……噂とは違うのかしら）"),
    FadeOutScene(),
    Sound(kSnd<"008">), Backdrop(kTown), Wait(0, 0),
    Figure2(kCha<"cd002031">), Wait(10, 10),
    TextWindow(), Face(kPrincessFace),
    Page(kVincent, u"……慣れている。こんな傷、痛くもない。"),
    EndScene(),
};

// Knight 29, Damien: a quiet, devout knight, met in the regent's office.
constexpr Step kScr6110Hire[] = {
    Music(0, kMus<"06">),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Backdrop(kOffice), Figure2(kCha<"cd011030">), Wait(20, 30),
    TextWindow(), Face(kPrincessFace), Figure2(kCha<"cd011031">),
    Page(kDamien, u"お初にお目にかかります、姫君。ダミアンと申します。"),
    Page(kDamien, u"剣と祈りのほかに取り柄のない身ですが、", u"本日より誠心誠意お仕えいたします。"),
    Page(kDamien, u"何なりとお申し付けください。"),
    Say(nullptr, nullptr), Figure2(kCha<"cd011030">), Transition(0),
    Choose(u"scr/6110.txt(92)", u"頼りにしています", u"祈りが好きなの？", u"無理はしないでね"),
    Branch(kAnswer0, kAnswer1, kAnswer2),
    Goto(kResume),
    Label(kAnswer0),
    Page(kPrincess, u"頼りにしています"),
    Figure2(kCha<"cd011031">),
    Page(kDamien, u"もったいないお言葉です。そのご期待に必ずお応えいたします。"),
    Goto(kResume),
    Label(kAnswer1),
    Page(kPrincess, u"祈りが好きなの？"),
    Figure2(kCha<"cd011031">),
    Page(kDamien, u"好き、というより……祈らずにはいられない性分なのです。"),
    Goto(kResume),
    Label(kAnswer2),
    Page(kPrincess, u"無理はしないでね"),
    Figure2(kCha<"cd011031">),
    Page(kDamien, u"お気遣い、痛み入ります。ですが鍛え方が違いますので。"),
    Label(kResume),
    Figure2(kCha<"cd011031">),
    Page(kDamien, u"それでは、本日はこれにて失礼いたします。"),
    Sound(kSnd<"058">), ClearLayer(kLayerFigure2), Wait(20, 20),
    Figure1(kRegentAlone),
    Page(kRegent, u"真面目な男でございますな。あれなら安心してお側に置けましょう。"),
    EndScene(),
};

// Knight 30, Julien: a frail, beautiful knight who coughs as he speaks.
constexpr Step kScr62xxFirstHireBody[] = {
    MarkSeen(182),
    Music(0, kMus<"06">),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Transition(0),
    Backdrop(kOffice), Wait(30, 30),
    TextWindow(), Face(kPrincessFace), Figure2(kCha<"cd021031">),
    Page(kJulien, u"はじめまして、姫。ジュリアンと申します。",
        u"このような身ではありますが、お側に置いていただけるとは光栄です。",
        u"どうぞ、お見知りおきを。"),
    Page(kJulien, u"ご覧のとおり、丈夫な体ではありません。",
        u"けれど剣を握っている間だけは、",
        u"どんな騎士にも引けを取らないつもりです。"),
    Figure2(kCha<"cd021431">),
    Page(kJulien, u"……っ、けほっ、けほっ……",
        u"……失礼。少し、風に当たりすぎたようです。",
        u"ご心配なく。いつものことですから。"),
    EndScene(),
};

// Knight 31, Leon: a charming talker who has a word for everyone.
constexpr Step kScr6310FirstHire[] = {
    Music(0, kMus<"03">),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Backdrop(kThrone), Figure2(kCha<"cd031030">), Wait(30, 30),
    TextWindow(), Face(kPrincessFace), Figure2(kCha<"cd031031">),
    Page(kLeon, u"やあ、これはこれは。噂以上にお美しい姫君だ。"),
    Page(kLeon, u"レオンと申します。今日からあなたの騎士ってわけです。"),
    Page(kLeon, u"剣もそこそこ、口はそれ以上。", u"退屈だけはさせませんよ。"),
    Page(kLeon, u"ご命令とあらば、戦場でも舞踏会でも", u"どこへでもお供しましょう。"),
    Page(kLeon, u"……おや、摂政殿がずいぶん怖い顔をしておられる。"),
    Figure1(kRegentSpeaks), Figure2(kCha<"cd031040">),
    Page(kRegent, u"レオン殿。姫様の御前である。言葉を慎まれよ。"),
    Figure1(kRegentListens), Figure2(kCha<"cd031041">),
    Page(kLeon, u"これは失礼。つい本音が出てしまいまして。"),
    Figure1(kRegentSpeaks), Figure2(kCha<"cd031040">),
    Page(kRegent, u"……まったく。腕が確かでなければ、とうに追い返しておるところだ。"),
    Figure1(kRegentListens), Figure2(kCha<"cd031041">),
    Page(kLeon, u"手厳しいなあ。"),
    Page(kLeon, u"まあ、口より働きで示しますよ。"),
    Page(kLeon, u"というわけで姫君、改めてよろしく。"),
    Say(nullptr, nullptr), Figure2(kCha<"cd031040">), Transition(0),
    Choose(u"scr/6310.txt(153)", u"よろしくね", u"調子のいい人ね", u"本当に働いてくれるの？"),
    Branch(kAnswer0, kAnswer1, kAnswer2),
    Goto(kResume),
    Label(kAnswer0),
    Page(kPrincess, u"よろしくね"),
    Goto(kResume),
    Label(kAnswer1),
    Page(kPrincess, u"調子のいい人ね"),
    Figure2(kCha<"cd031041">),
    Page(kLeon, u"よく言われます。", u"でも、調子のいい男ほど頼りになるものですよ。", u"……たぶんね。"),
    Goto(kResume),
    Label(kAnswer2),
    Page(kPrincess, u"本当に働いてくれるの？"),
    Figure2(kCha<"cd031041">),
    Page(kLeon, u"おっと、信用がないなあ。", u"ご安心を。給金の分はきっちり働きますとも。", u"それ以上は、姫君次第ですがね。"),
    Label(kResume),
    Figure2(kCha<"cd031041">),
    Page(kLeon, u"では、今日のところはこれで。また近いうちに。"),
    ClearLayer(kLayerFigure2), Sound(kSnd<"058">), Wait(30, 30),
    Figure1(kRegentAlone),
    Page(kRegent, u"やれやれ、騒がしい男が来たものですな。"),
    Page(kRegent, u"あれで諸国を渡り歩いてきた腕利きだというのですから、", u"世の中は分からぬものです。"),
    Page(kRegent, u"もっとも、あの男の言葉を", u"そのまま真に受けてはなりませんぞ。"),
    Page(kRegent, u"口のうまい者ほど、腹の底を見せぬもの。"),
    Page(kRegent, u"姫様、くれぐれもお気をつけあそばせ。"),
    EndScene(),
};

// Knight 32, Benoit: a knight from a far southern country who is still
// learning the language; the regent minds his manners.
constexpr Step kScr6410Hire[] = {
    Music(0, kMus<"06">),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Backdrop(kThrone), Wait(10, 10),
    TextWindow(), Face(kPrincessFace), Figure2(kCha<"cd041031">),
    Page(kBenoit, u"わたし、ブノワです！　今日から、姫さん……の、騎士！"),
    Page(kBenoit, u"ちから、つよいです。なんでも、はこびます！"),
    Page(kBenoit, u"この国のことば、むずかしい。でも、からだ、じょうぶ！"),
    Figure1(kRegentSpeaks), Figure2(kCha<"cd041040">),
    Page(kRegent, u"ブノワ殿、姫様を「姫さん」などと……"),
    Page(kRegent, u"せめて言葉遣いくらいは改めていただけませぬか。"),
    Figure1(kRegentListens), Figure2(kCha<"cd041041">),
    Page(kBenoit, u"ことばづかい？　ごめんなさい、まだ、べんきょう中。"),
    Figure1(kRegentSpeaks), Figure2(kCha<"cd041040">),
    Page(kRegent, u"……姫様、このような者ですが、よろしゅうございますか。"),
    Say(nullptr, nullptr), Transition(0),
    Choose(u"scr/6410.txt(104)", u"元気があっていいわ", u"言葉遣いはそのままでいいわ", u"頼もしいわね"),
    Figure1(kRegentListens),
    Branch(kAnswer0, kAnswer1, kAnswer2),
    Goto(kResume),
    Label(kAnswer0),
    Page(kPrincess, u"元気があっていいわ"),
    Goto(kResume),
    Label(kAnswer1),
    Page(kPrincess, u"言葉遣いはそのままでいいわ"),
    Goto(kResume),
    Label(kAnswer2),
    Page(kPrincess, u"頼もしいわね"),
    Label(kResume),
    Figure2(kCha<"cd041041">),
    Page(kBenoit, u"ありがとう！　姫さま……よろしく、おねがいします！"),
    EndScene(),
};

// Knight 33, Colin: a kindly husband and father of three; the maid knows
// his family.
constexpr Step kScr65xxHire[] = {
    Music(0, kMus<"06">),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Backdrop(kThrone), Figure2(kCha<"cd051030">), Wait(20, 30),
    TextWindow(), Face(kPrincessFace), Figure2(kCha<"cd051031">),
    Page(kColin, u"コランと申します。姫様にお仕えできるとは、身に余る光栄です。"),
    Page(kColin, u"家には妻と娘が二人、末の子もおりまして、", u"家族の分までしっかり働かせていただきます。"),
    Figure1(kMaidSpeaks), Figure2(kCha<"cd051040">),
    Page(kMaid, u"まあ、コラン様！　娘さんたちはお元気ですか？"),
    Figure1(kMaidListens), Figure2(kCha<"cd051041">),
    Page(kColin, u"ええ、おかげさまで。毎日にぎやかで、目が回るほどですよ。"),
    Figure1(kMaidSpeaks), Figure2(kCha<"cd051040">),
    Page(kMaid, u"姫様、コラン様はとってもお優しい方なんですよ。", u"城下でも評判の子煩悩で。"),
    Figure1(kMaidListens), Figure2(kCha<"cd051041">),
    Page(kColin, u"いやはや、お恥ずかしい。", u"姫様、どうぞよろしくお願いいたします。"),
    EndScene(),
};

constexpr SceneDef kHire28 = Scene(u"Scr6010FirstHire", kScr6010FirstHire);
constexpr SceneDef kHire30 = Scene(u"Scr62xxFirstHireBody", kScr62xxFirstHireBody);
constexpr SceneDef kHire31 = Scene(u"Scr6310FirstHire", kScr6310FirstHire);
constexpr SceneDef kHire32 = Scene(u"Scr6410Hire", kScr6410Hire);
constexpr SceneDef kHire33 = Scene(u"Scr65xxHire", kScr65xxHire);

// Gallery roots: each runs its scene; knight 30's closes it once more.
constexpr Step kScr6010Contract[] = { Call(kHire28) };
constexpr Step kScr62xxFirstHire[] = { Call(kHire30), Check(), EndScene() };
constexpr Step kScr6310Contract[] = { Call(kHire31) };
constexpr Step kScr6410Contract[] = { Call(kHire32) };
constexpr Step kScr65xxContract[] = { Call(kHire33) };

constexpr SceneDef kScenes[] = {
    kHire28,
    Scene(u"Scr6010Contract", kScr6010Contract),
    Scene(u"Scr6110Hire", kScr6110Hire),
    kHire30,
    Scene(u"Scr62xxFirstHire", kScr62xxFirstHire),
    kHire31,
    Scene(u"Scr6310Contract", kScr6310Contract),
    kHire32,
    Scene(u"Scr6410Contract", kScr6410Contract),
    kHire33,
    Scene(u"Scr65xxContract", kScr65xxContract),
};
// clang-format on

} // namespace

std::span<const SceneDef> RetainerHireScenes()
{
    return kScenes;
}

} // namespace GTav
