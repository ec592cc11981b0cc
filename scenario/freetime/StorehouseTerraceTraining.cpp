// The castle stroll's storehouse, terrace and training ground.
//
// In the storehouse the maid digs out a painting (on the second visit,
// whatever the turn) and, in turns 25 to 36, a dictionary set; neither find
// writes the state, the furniture being owned keeps it from repeating. The
// terrace has an introduction and chatter only, the training ground the
// same with eight windows of six turns, in which the maid stands on layer 2
// beside the regent on layer 1.
#include "scenario/cast/CourtCast.h"
#include "scenario/freetime/StrollFrame.h"
#include "script/CGTavScr.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace Stroll;

// clang-format off
constexpr const char16_t* kStorehouse = u"tav/spr/bac/ha290000.spr";
constexpr const char16_t* kStorehouseCorner = u"tav/spr/bac/ha291000.spr";
constexpr const char16_t* kTerrace = u"tav/spr/bac/ha280000.spr";
constexpr const char16_t* kTrainingGround = u"tav/spr/bac/ha260000.spr";

constexpr const char16_t* kKnight = Cast::kKnight.plate;
constexpr const char16_t* kFirstKnightFace = u"tav/spr/cha/ce120001.spr";
constexpr const char16_t* kSecondKnightFace = u"tav/spr/cha/ce130001.spr";

constexpr const char16_t* kEffortSound = u"tav/snd/snd006.wav";
constexpr const char16_t* kCrySound = u"tav/snd/snd067.wav";
constexpr const char16_t* kHorseSound = u"tav/snd/snd004.wav";
constexpr const char16_t* kLeaveSound = u"tav/snd/snd008.wav";

constexpr int kPainting = 1696;
constexpr int kDictionary = 1701;

// ---- Storehouse ----------------------------------------------------------

constexpr Step kStorehouseIntro[] = {
    ClearScreen(), Transition(0), Backdrop(kStorehouse), Wait(30, 30), TextWindow(), Face(kPrincessFace),
    Figure1(kMaid0431),
    Page(kMaid, u"けほっ、けほっ……！"),
    Page(kMaid, u"うう、埃を吸い込んじゃいました……。"),
    Figure1(kMaid0031),
    Page(kMaid, u"ここは倉庫です。", u"別名、がらくた置き場とも言いますね。"),
    Page(kMaid, u"誰も使わないけれど、体面のために捨てられない物が", u"あちこちに適当に置かれているんです。"),
    Page(kMaid, u"噂では、掘り出し物が", u"眠っているとか、いないとか。"),
    Page(kMaid, u"でも、ドレスは汚れるし、喘息にもなりかねません。", u"長居は無用ですよ。"),
};

constexpr Step kStorehousePaintingFind[] = {
    ClearScreen(), Transition(0), Backdrop(kStorehouse), Wait(30, 30), TextWindow(), Face(kPrincessFace),
    Figure1(kMaid0631),
    Page(kMaid, u"せっかく来たんですから、", u"ちょっと探検してみましょうか。"),
    ClearScreen(), Backdrop(kBlackBackdrop), Wait(10, 10, kMaskTrs9),
    Backdrop(kStorehouseCorner), Figure1(kMaid0231), Wait(10, 10),
    TextWindow(), Face(kPrincessFace),
    Page(kMaid, u"ろくな物がありませんね。", u"でも、手ぶらで帰るのも悔しいです。"),
    Figure1(kMaid0131),
    Page(kMaid, u"あっ、大きな絵がありますよ！", u"きっと値打ちものです。"),
    ClearLayers(Layers(10, 11, 12, 13), true), Transition(0), Sound(u"tav/snd/snd039.wav"), Pause(10),
    TextWindow(), Face(kPrincessFace),
    Figure1(kMaid0231),
    Page(kMaid, u"よいしょ、よいしょっと……！"),
    Figure1(kMaid0131),
    Page(kMaid, u"取れました！", u"さて、描いたのはどなたかしら……。"),
    Figure1(kMaid0431),
    Page(kMaid, u"……わたくしです。"),
    Page(kMaid, u"去年、絵を習おうとして描いたものを、", u"思い出ごとここに封印したんでした……。"),
    Figure1(kMaid0131),
    Page(kMaid, u"姫様、今ご覧になったものは忘れてください。", u"目が腐りますから。"),
    Figure1(kMaid0431),
    Page(kMaid, u"……え？　いやです？", u"お部屋の壁に飾りたい？"),
    Page(kMaid, u"うう……。"),
    Sound(kNoticeSound), GiveItem(kPainting), ClearLayer(kLayerFigure1), ClearLayer(kLayerFigure2),
    Face(kNoticeFace), GoodsPage(kPainting),
};

constexpr Step kStorehouseDictionaryFind[] = {
    ClearScreen(), Transition(0), Backdrop(kStorehouse), Wait(30, 30), TextWindow(), Face(kPrincessFace),
    Figure1(kMaid0231),
    Page(kMaid, u"思い出しました！", u"あの辞書のセット、この箱にしまったんです。"),
    Figure1(kMaid0131),
    Page(kMaid, u"ありました！"),
    Figure1(kMaid0031),
    Page(kMaid, u"今さら読み返すこともありませんけど……。"),
    Page(kMaid, u"よろしければ、お部屋の飾りに", u"いかがですか、姫様？"),
    Sound(kNoticeSound), GiveItem(kDictionary), Face(kNoticeFace), GoodsPage(kDictionary),
};

constexpr Step kStorehouseChatter1[] = {
    ClearScreen(), Transition(0), Backdrop(kStorehouse), Wait(30, 30), TextWindow(), Face(kPrincessFace),
    Figure1(kMaid0231),
    Page(kMaid, u"うーん……。"),
    Figure1(kMaid0431),
    Page(kMaid, u"子どものころ、わたくし、ここで", u"お化けに呼ばれたことがあるんです。"),
    Page(kMaid, u"どこからか、おいでおいでって", u"声がして……。"),
    Figure1(kMaid0031),
    Page(kMaid, u"今は何も聞こえませんね。", u"子どもの空耳だったのかしら。"),
};

constexpr Step kStorehouseChatter2[] = {
    ClearScreen(), Transition(0), Backdrop(kStorehouse), Wait(30, 30), TextWindow(), Face(kPrincessFace),
    Figure1(kMaid0431),
    Page(kMaid, u"子どものころに買ってもらった辞書のセット、", u"どこにしまったかしら……。"),
    Figure1(kMaid0031),
    Page(kMaid, u"姫様のお昼寝の番をしながら読んでいたんです。", u"おかげで頭の中は雑学でいっぱいですけど。"),
    Figure1(kMaid0431),
    Page(kMaid, u"この辺りにあるはずなのに、", u"見つかりません……。"),
};

constexpr Step kStorehouseChatter3[] = {
    ClearScreen(), Transition(0), Backdrop(kStorehouse), Wait(30, 30), TextWindow(), Face(kPrincessFace),
    Figure1(kMaid0431),
    Page(kMaid, u"けほっ……もっと探したいところですけど、", u"この埃では病気になっちゃいます。"),
};

constexpr Step kStorehouseChatter4[] = {
    ClearScreen(), Transition(0), Backdrop(kStorehouse), Wait(30, 30), TextWindow(), Face(kPrincessFace),
    Figure1(kMaid0231),
    Page(kMaid, u"侍女を二人ばかり回して、", u"ここを大掃除させたほうがいいですね。"),
    Page(kMaid, u"……でも、見ないほうがいい物まで", u"掘り出されちゃうかもしれませんし。"),
};

constexpr Step kStorehouseClose[] = {
    ClearScreen(), Transition(0), FadeOutSceneAlt(), Check(), Backdrop(kStorehouse), Figure1(kMaid0431),
    Wait(10, 10), Face(kPrincessFace), TextWindow(),
    Page(kMaid, u"面白そうなものはもう残っていませんね。", u"ほかの場所で遊びましょう。"),
};

// ---- Terrace -------------------------------------------------------------

constexpr Step kTerraceIntro[] = {
    ClearScreen(), Transition(0), Backdrop(kTerrace), Wait(30, 30), TextWindow(), Face(kPrincessFace),
    Figure1(kMaid0031),
    Page(kMaid, u"ここはお城のテラスです。中庭と詰所、", u"それに城壁の向こうの森まで見渡せますよ。"),
    Figure1(kMaid0431),
    Page(kMaid, u"このお城は見栄えのためのお城で、", u"町からはわざと離して建てられているんです。"),
    Page(kMaid, u"みすぼらしいものが大嫌いだった昔の王様が、", u"平民の騒がしさを嫌ってここに建てた、という噂です。"),
    Figure1(kMaid0031),
    Page(kMaid, u"不便ですけど、今さら捨てるわけにもいきません。"),
    Page(kMaid, u"あの高い城壁がなければ、森や", u"町の煙突から上がる煙も見えるんですけどね。"),
    Page(kMaid, u"町からは西の海が見えます。", u"恵みの海でもあり、恐れの海でもあります。"),
    Page(kMaid, u"その波の向こうには、まだ誰も知らない", u"新大陸があるんだそうですよ。"),
    Page(kMaid, u"行ってみたいですけど、身分の高い女性には", u"夢のまた夢ですね。"),
    Page(kMaid, u"ここは、外の世界に思いを馳せるための", u"場所なんです。"),
};

constexpr Step kTerraceChatter1[] = {
    ClearScreen(), Transition(0), Backdrop(kTerrace), Wait(30, 30), TextWindow(), Face(kPrincessFace),
    Figure1(kMaid0031),
    Page(kMaid, u"世界はこんなに広いのに、", u"ここからの眺めはあまりに狭いですね。"),
    Figure1(kMaid0131),
    Page(kMaid, u"姫様のおじい様は、", u"何を考えてこんな壁を建てたのかしら。"),
    Figure1(kMaid0431),
    Page(kMaid, u"平民が入ってきたり、覗き込んだりしないように、", u"と聞いてはいますけど。"),
    Figure1(kMaid0031),
    Page(kMaid, u"……人を信じていなかったのかしら。"),
};

constexpr Step kTerraceChatter2[] = {
    ClearScreen(), Transition(0), Backdrop(kTerrace), Wait(30, 30), TextWindow(), Face(kPrincessFace),
    Figure1(kMaid0031),
    Page(kMaid, u"やっほー！"),
    Figure1(kMaid0131),
    Page(kMaid, u"山のてっぺんで叫ぶと、", u"隣の山から声が返ってくるんですよ。"),
    Figure1(kMaid0431),
    Page(kMaid, u"城壁でも同じことが起きないかと思ったんですけど、", u"何も返ってきませんね。"),
    Figure1(kMaid0031),
    Page(kMaid, u"今日は調子が悪いのかも。", u"また今度試してみましょう。"),
};

constexpr Step kTerraceChatter3[] = {
    ClearScreen(), Transition(0), Backdrop(kTerrace), Wait(30, 30), TextWindow(), Face(kPrincessFace),
    Figure1(kMaid0031),
    Page(kMaid, u"あの高い壁は、平民を締め出すためのもの、", u"と言われていますけど……。"),
    Figure1(kMaid0131),
    Page(kMaid, u"本当は、おじい様が外の世界を", u"見たくなかっただけかもしれませんね。"),
    Figure1(kMaid0431),
    Page(kMaid, u"壁の内側は王家だけの小さな世界。", u"外の世界は、まるで違います。"),
    Figure1(kMaid0031),
    Page(kMaid, u"外から見れば、王族なんて平民と貴族に担がれた", u"吹きさらしの飾り物です。"),
    Page(kMaid, u"外の世界は恐ろしい世界。", u"わたくしも、できれば見たくありません。"),
};

constexpr Step kTerraceChatter4[] = {
    ClearScreen(), Transition(0), Backdrop(kTerrace), Wait(30, 30), TextWindow(), Face(kPrincessFace),
    Figure1(kMaid0031),
    Page(kMaid, u"ここから見る夕日は、", u"切ないくらいにきれいですね。"),
    Figure1(kMaid0431),
    Page(kMaid, u"王位継承の試練のせいで、", u"のんびり夕暮れを眺める暇もありませんけど。"),
    Figure1(kMaid0131),
    Page(kMaid, u"全部終わったら、丸一日ここで", u"何もしないで過ごしたいです。"),
};

constexpr Step kTerraceClose[] = {
    ClearScreen(), Transition(0), FadeOutSceneAlt(), Check(), Sound(u"tav/snd/snd031.wav"), Backdrop(kTerrace),
    Figure1(kMaid0431), Wait(10, 10), Face(kPrincessFace), TextWindow(),
    Page(kMaid, u"あまり長くいると、", u"姫様がお風邪を召してしまいます。", u"ほかの場所へ参りましょう。"),
};

// ---- Training ground -----------------------------------------------------

constexpr Step kTrainingGroundIntro[] = {
    ClearScreen(), Transition(0), Backdrop(kTrainingGround), Wait(30, 30), TextWindow(), Face(kPrincessFace),
    Figure1(kMaid0031),
    Page(kMaid, u"ここは騎士の練兵場です。"),
    Page(kMaid, u"その昔は、近衛の騎士たちが毎日", u"命がけで鍛錬していたそうですよ。"),
    Page(kMaid, u"近頃の騎士は厳しい稽古を嫌がるものですから、", u"わたくしが伯父様と呼んでいる老領主様が", u"よくお怒りになっていました。"),
    Page(kMaid, u"鍛えなくても騎士の地位は安泰ですもの、", u"誰も稽古なんてしません。わたくしだってしませんね。",
                u"怪我をしたり死んだりなんて、まっぴらです。"),
};

constexpr Step kTrainingGroundChatter1[] = {
    ClearScreen(), Transition(0), Backdrop(kTrainingGround), Wait(30, 30), TextWindow(),
    Figure1(kRegent0031),
    Page(kRegent, u"ふむ……馬の代わりに車輪付きの台から", u"槍で人形を突く、か……。"),
    Figure1(kRegent0020), Figure2(kMaid0041), Face(kPrincessFace),
    Page(kMaid, u"摂政様？　こんなところで", u"何をなさってるんですか？"),
    Figure1(kRegent0021), Figure2(kMaid0040),
    Page(kRegent, u"これは姫様。", u"こんなところまでお散歩とは、よほどお暇とみえますな。"),
    Figure1(kRegent0020), Figure2(kMaid0241),
    Page(kMaid, u"言葉に棘がありますね。", u"散歩くらいしたっていいじゃありませんか。"),
    Figure1(kRegent0021), Figure2(kMaid0040),
    Page(kRegent, u"姫様の御前で言い争うつもりはございません。", u"私は執務室へ戻ります。"),
    ClearLayers(Layers(10, 11, 12, 13), true), ClearLayer(kLayerFigure1), Transition(10), Sound(kLeaveSound),
    Pause(10),
    TextWindow(), Face(kPrincessFace), Figure2(kMaid0231),
    Page(kMaid, u"休むことには、妙に突っかかってくる方ですね。"),
    Figure2(kMaid0031),
    Page(kMaid, u"……あら、何をしにいらしたのか", u"聞きそびれちゃいました。"),
};

constexpr Step kTrainingGroundChatter2[] = {
    ClearScreen(), Transition(0), Backdrop(kTrainingGround), Wait(30, 30), TextWindow(), Face(kFirstKnightFace),
    Sound(kEffortSound),
    Page(kKnight, u"ふんっ！　ふんっ！"),
    Face(kSecondKnightFace),
    Page(kKnight, u"精が出ますな。鍛錬こそ騎士の証ですぞ。"),
    Face(kFirstKnightFace),
    Page(kKnight, u"おお、これはこれは、ご同輩。"),
    Page(kKnight, u"いささか体がなまりましてな。", u"騎士たるもの、これではいけません。"),
    Face(kSecondKnightFace),
    Page(kKnight, u"そのような立派な騎士は、", u"今やすっかり少なくなりましたな。"),
    Face(kFirstKnightFace),
    Page(kKnight, u"いやいや、貴殿こそ騎士道の", u"まことの柱でございますよ。"),
    Figure2(kMaid0731), Face(kPrincessFace),
    Page(kMaid, u"……なんですか、あのお二人は。", u"褒め合ってないで、ちゃんと稽古してください。"),
    Figure2(kMaid0231),
    Page(kMaid, u"近くの領地の騎士様たちです。", u"ご先祖の血筋と領地のおかげで、気楽に暮らしてらっしゃるんですよ。"),
};

constexpr Step kTrainingGroundChatter3[] = {
    ClearScreen(), Transition(0), Backdrop(kTrainingGround), Wait(30, 30), TextWindow(), Face(kPrincessFace),
    Figure2(kMaid0031),
    Page(kMaid, u"今日は誰もいませんね。", u"騎士の皆様は何をしてらっしゃるのかしら。"),
    Figure2(kMaid0030), Face(kWardenFace),
    Page(kWarden, u"ここの道具はどれも古いですからな。", u"今はもっと良い鍛え方がございます。"),
    Figure2(kMaid0031), Face(kPrincessFace),
    Page(kMaid, u"詰所長さんは、よくここへいらっしゃるんですか？"),
    Figure2(kMaid0030), Face(kWardenFace),
    Page(kWarden, u"はっはっは。", u"わし自身が古い人間なものでしてな。"),
};

constexpr Step kTrainingGroundChatter4[] = {
    ClearScreen(), Transition(0), Backdrop(kTrainingGround), Wait(30, 30), TextWindow(), Face(kSecondKnightFace),
    Sound(kCrySound),
    Page(kKnight, u"うおおおおっ！"),
    Face(kFirstKnightFace),
    Page(kKnight, u"貴殿も鍛錬ですかな。", u"いかがです、調子のほどは。"),
    Sound(kHorseSound), Face(kSecondKnightFace),
    Page(kKnight, u"老骨に鞭打つのも、", u"なかなか爽快なものですな。"),
    Page(kKnight, u"もう少し鍛えれば、姫様に代わって", u"馬上槍試合に出られるやもしれませんぞ。"),
    Face(kFirstKnightFace),
    Page(kKnight, u"それは素晴らしい！", u"わしもお供いたしましょう！"),
    Figure2(kMaid0731), Face(kPrincessFace),
    Page(kMaid, u"まだやってらしたんですね。", u"意外と頑張ってらっしゃいます。"),
};

constexpr Step kTrainingGroundChatter5[] = {
    ClearScreen(), Transition(0), Backdrop(kTrainingGround), Figure1(kRegent0231), Wait(30, 30), TextWindow(),
    Sound(kEffortSound),
    Page(kRegent, u"ふんっ！　……ぬうっ！"),
    Figure1(kRegent0020), Figure2(kMaid0741), Face(kPrincessFace),
    Page(kMaid, u"摂政様？　枝なんか振り回して", u"何をしてらっしゃるんです？"),
    Figure1(kRegent0021), Figure2(kMaid0040),
    Page(kRegent, u"これは姫様。この道具で怪我人が出たと", u"報告がありましてな。"),
    Page(kRegent, u"自分の目で確かめに参ったのです。"),
    Figure1(kRegent0020), Figure2(kMaid0041),
    Page(kMaid, u"ずいぶん熱心ですね。", u"たまには汗を流されるのもいいですよ。"),
    Figure1(kRegent0021), Figure2(kMaid0040),
    Page(kRegent, u"あいにく、それは私の柄ではございません。", u"原因はわかりましたので、これで失礼いたします。"),
    ClearLayers(Layers(10, 11, 12, 13), true), ClearLayer(kLayerFigure1), Transition(10), Sound(kLeaveSound),
    Pause(10),
    TextWindow(), Face(kPrincessFace), Figure2(kMaid0431),
    Page(kMaid, u"……結局、何だったんでしょう？"),
};

constexpr Step kTrainingGroundChatter6[] = {
    ClearScreen(), Transition(0), Backdrop(kTrainingGround), Wait(30, 30), TextWindow(), Face(kFirstKnightFace),
    Sound(kEffortSound),
    Page(kKnight, u"ふんっ！　ふんっ！"),
    Sound(kCrySound), Face(kSecondKnightFace),
    Page(kKnight, u"うおおおおっ！"),
    Sound(kEffortSound), Face(kFirstKnightFace),
    Page(kKnight, u"ぜえ、ぜえ……。", u"汗が、止まりませんな……。"),
    Sound(kHorseSound), Face(kSecondKnightFace),
    Page(kKnight, u"お、おい、こら、止まれ！", u"どうどう！　言うことを聞かんか！", u"お、落ちるうううっ！"),
    ClearLayers(Layers(10, 11, 12, 13), true), Wait(10, 10),
    TextWindow(), Face(kPrincessFace), Figure2(kMaid0031),
    Page(kMaid, u"ふふっ、あははは！", u"今度、差し入れでも持ってきてあげましょうか。"),
};

constexpr Step kTrainingGroundChatter7[] = {
    ClearScreen(), Transition(0), Backdrop(kTrainingGround), Figure1(kRegent0031), Wait(30, 30), TextWindow(),
    Page(kRegent, u"ふう……。", u"今になって、父上と兄上の気持ちが少しわかりますな。"),
    Figure1(kRegent0020), Figure2(kMaid0741), Face(kPrincessFace),
    Page(kMaid, u"あら、摂政様、ごきげんよう。"),
    Figure1(kRegent0121), Figure2(kMaid0040),
    Page(kRegent, u"たまに汗を流すのも、", u"悪くはないものですな。"),
    Figure1(kRegent0020), Figure2(kMaid0441),
    Page(kMaid, u"爽やかな笑顔なんて似合いませんよ。", u"いつもの悪だくみ顔はどうなさったんです？"),
    Figure1(kRegent0021), Figure2(kMaid0040),
    Page(kRegent, u"……私の顔は、", u"そんなに悪だくみをしているように見えますか。"),
};

constexpr Step kTrainingGroundChatter8[] = {
    ClearScreen(), Transition(0), Backdrop(kTrainingGround), Wait(30, 30), TextWindow(), Face(kFirstKnightFace),
    Page(kKnight, u"わっはっは！　それは傑作ですな！"),
    Sound(kCrySound), Face(kSecondKnightFace),
    Page(kKnight, u"でしょう！　しかも話はここからが面白いのです。"),
    Face(kFirstKnightFace),
    Page(kKnight, u"では、もう少し休憩といたしますか。"),
    ClearLayers(Layers(10, 11, 12, 13), true), Wait(10, 10),
    TextWindow(), Face(kPrincessFace), Figure2(kMaid0431),
    Page(kMaid, u"……ちょっとでも期待したわたくしが", u"馬鹿でした。"),
};

constexpr Step kTrainingGroundClose[] = {
    ClearScreen(), Transition(0), FadeOutSceneAlt(), Check(), Backdrop(kTrainingGround), Figure1(kMaid0031),
    Wait(10, 10), Face(kPrincessFace), TextWindow(),
    Page(kMaid, u"もう誰もいませんね。", u"ほかの場所で遊びましょう。"),
};
// clang-format on

constexpr SceneDef kStorehouseIntroScene = Scene<kStorehouseIntro>(u"Scr91xxStrollStorehouseIntro");
constexpr SceneDef kStorehousePaintingFindScene
    = Scene<kStorehousePaintingFind>(u"Scr91xxStrollStorehousePaintingFind");
constexpr SceneDef kStorehouseDictionaryFindScene
    = Scene<kStorehouseDictionaryFind>(u"Scr91xxStrollStorehouseDictionaryFind");
constexpr SceneDef kStorehouseChatter1Scene = Scene<kStorehouseChatter1>(u"Scr91xxStrollStorehouseChatter1");
constexpr SceneDef kStorehouseChatter2Scene = Scene<kStorehouseChatter2>(u"Scr91xxStrollStorehouseChatter2");
constexpr SceneDef kStorehouseChatter3Scene = Scene<kStorehouseChatter3>(u"Scr91xxStrollStorehouseChatter3");
constexpr SceneDef kStorehouseChatter4Scene = Scene<kStorehouseChatter4>(u"Scr91xxStrollStorehouseChatter4");
constexpr SceneDef kStorehouseCloseScene = Scene<kStorehouseClose>(u"Scr91xxStrollStorehouseClose");

constexpr SceneDef kTerraceIntroScene = Scene<kTerraceIntro>(u"Scr91xxStrollTerraceIntro");
constexpr SceneDef kTerraceChatter1Scene = Scene<kTerraceChatter1>(u"Scr91xxStrollTerraceChatter1");
constexpr SceneDef kTerraceChatter2Scene = Scene<kTerraceChatter2>(u"Scr91xxStrollTerraceChatter2");
constexpr SceneDef kTerraceChatter3Scene = Scene<kTerraceChatter3>(u"Scr91xxStrollTerraceChatter3");
constexpr SceneDef kTerraceChatter4Scene = Scene<kTerraceChatter4>(u"Scr91xxStrollTerraceChatter4");
constexpr SceneDef kTerraceCloseScene = Scene<kTerraceClose>(u"Scr91xxStrollTerraceClose");

constexpr SceneDef kTrainingGroundIntroScene = Scene<kTrainingGroundIntro>(u"Scr91xxStrollTrainingGroundIntro");
constexpr SceneDef kTrainingGroundChatter1Scene
    = Scene<kTrainingGroundChatter1>(u"Scr91xxStrollTrainingGroundChatter1");
constexpr SceneDef kTrainingGroundChatter2Scene
    = Scene<kTrainingGroundChatter2>(u"Scr91xxStrollTrainingGroundChatter2");
constexpr SceneDef kTrainingGroundChatter3Scene
    = Scene<kTrainingGroundChatter3>(u"Scr91xxStrollTrainingGroundChatter3");
constexpr SceneDef kTrainingGroundChatter4Scene
    = Scene<kTrainingGroundChatter4>(u"Scr91xxStrollTrainingGroundChatter4");
constexpr SceneDef kTrainingGroundChatter5Scene
    = Scene<kTrainingGroundChatter5>(u"Scr91xxStrollTrainingGroundChatter5");
constexpr SceneDef kTrainingGroundChatter6Scene
    = Scene<kTrainingGroundChatter6>(u"Scr91xxStrollTrainingGroundChatter6");
constexpr SceneDef kTrainingGroundChatter7Scene
    = Scene<kTrainingGroundChatter7>(u"Scr91xxStrollTrainingGroundChatter7");
constexpr SceneDef kTrainingGroundChatter8Scene
    = Scene<kTrainingGroundChatter8>(u"Scr91xxStrollTrainingGroundChatter8");
constexpr SceneDef kTrainingGroundCloseScene = Scene<kTrainingGroundClose>(u"Scr91xxStrollTrainingGroundClose");

int StrollStorehouse(CGTavScr& s)
{
    EnterRoom(s, kEntrySound, VarStorehouseEvent);
    constexpr int kPaintingWord = 2;
    constexpr int kDictionaryWord = 3;
    s.Work[kPaintingWord] = Owned(s, kPainting);
    s.Work[kDictionaryWord] = Owned(s, kDictionary);
    int turn = s.Band();
    if (s.Result() == 0)
    {
        PlayRoomScene(s, kStorehouseIntroScene);
        s.Drama->SetVariable(VarStorehouseEvent, 1);
        return 1;
    }
    if (s.Work[kPaintingWord] == 0)
    {
        PlayRoomScene(s, kStorehousePaintingFindScene);
        return 1;
    }
    if (turn >= 25 && turn <= 36 && s.Work[kDictionaryWord] == 0)
    {
        PlayRoomScene(s, kStorehouseDictionaryFindScene);
        return 1;
    }
    PlayChatterAndClose(s, turn,
        { &kStorehouseChatter1Scene, &kStorehouseChatter2Scene, &kStorehouseChatter3Scene, &kStorehouseChatter4Scene },
        kQuarterWindow, kStorehouseCloseScene);
    return 1;
}

int StrollTerrace(CGTavScr& s)
{
    EnterRoom(s, kEntrySound, VarTerraceEvent);
    if (s.Result() == 0)
    {
        PlayRoomScene(s, kTerraceIntroScene);
        s.Drama->SetVariable(VarTerraceEvent, 1);
        return 1;
    }
    PlayChatterAndClose(s, s.Band(),
        { &kTerraceChatter1Scene, &kTerraceChatter2Scene, &kTerraceChatter3Scene, &kTerraceChatter4Scene },
        kQuarterWindow, kTerraceCloseScene);
    return 1;
}

int StrollTrainingGround(CGTavScr& s)
{
    EnterRoom(s, kEntrySound, VarTrainingGroundEvent);
    if (s.Result() == 0)
    {
        PlayRoomScene(s, kTrainingGroundIntroScene);
        s.Drama->SetVariable(VarTrainingGroundEvent, 1);
        return 1;
    }
    PlayChatterAndClose(s, s.Band(),
        { &kTrainingGroundChatter1Scene, &kTrainingGroundChatter2Scene, &kTrainingGroundChatter3Scene,
            &kTrainingGroundChatter4Scene, &kTrainingGroundChatter5Scene, &kTrainingGroundChatter6Scene,
            &kTrainingGroundChatter7Scene, &kTrainingGroundChatter8Scene },
        kSixTurnWindow, kTrainingGroundCloseScene);
    return 1;
}

constexpr SceneDef kScenes[] = {
    SceneFunction(u"Scr91xxStrollStorehouse", &StrollStorehouse),
    kStorehouseIntroScene,
    kStorehousePaintingFindScene,
    kStorehouseDictionaryFindScene,
    kStorehouseChatter1Scene,
    kStorehouseChatter2Scene,
    kStorehouseChatter3Scene,
    kStorehouseChatter4Scene,
    kStorehouseCloseScene,
    SceneFunction(u"Scr91xxStrollTerrace", &StrollTerrace),
    kTerraceIntroScene,
    kTerraceChatter1Scene,
    kTerraceChatter2Scene,
    kTerraceChatter3Scene,
    kTerraceChatter4Scene,
    kTerraceCloseScene,
    SceneFunction(u"Scr91xxStrollTrainingGround", &StrollTrainingGround),
    kTrainingGroundIntroScene,
    kTrainingGroundChatter1Scene,
    kTrainingGroundChatter2Scene,
    kTrainingGroundChatter3Scene,
    kTrainingGroundChatter4Scene,
    kTrainingGroundChatter5Scene,
    kTrainingGroundChatter6Scene,
    kTrainingGroundChatter7Scene,
    kTrainingGroundChatter8Scene,
    kTrainingGroundCloseScene,
};

} // namespace

std::span<const SceneDef> StorehouseTerraceTrainingScenes()
{
    return kScenes;
}

} // namespace GTav
