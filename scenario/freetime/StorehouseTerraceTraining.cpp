// The castle stroll's storehouse, terrace and training ground.
//
// In the storehouse the maid digs out a painting (on the second visit,
// whatever the turn) and, in turns 25 to 36, a dictionary set; neither find
// writes the state, the furniture being owned keeps it from repeating. The
// terrace has an introduction and chatter only, the training ground the
// same with eight windows of six turns, in which the maid stands on layer 2
// beside the regent on layer 1.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "scenario/freetime/StrollFrame.h"
#include "script/kit/SceneScript.h"
#include "script/registry/PickedScenes.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace Stroll;

// clang-format off

constexpr int kPainting = 1696;
constexpr int kDictionary = 1701;

// ---- Storehouse ----------------------------------------------------------

constexpr Step kStorehouseIntro[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha290000">), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"けほっ、けほっ……！"),
    Speaks<Cast::kMaid>(u"うう、埃を吸い込んじゃいました……。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"ここは倉庫です。", u"別名、がらくた置き場とも言いますね。"),
    Speaks<Cast::kMaid>(u"誰も使わないけれど、体面のために捨てられない物が", u"あちこちに適当に置かれているんです。"),
    Speaks<Cast::kMaid>(u"噂では、掘り出し物が", u"眠っているとか、いないとか。"),
    Speaks<Cast::kMaid>(u"でも、ドレスは汚れるし、喘息にもなりかねません。", u"長居は無用ですよ。"),
};

constexpr Step kStorehousePaintingFind[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha290000">), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 631>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"せっかく来たんですから、", u"ちょっと探検してみましょうか。"),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(10, 10, kTrs<"9">),
    Backdrop(kBac<"ha291000">), FigureByCode<Cast::kMaid, 231>(Layer::Figure1), Wait(10, 10),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"ろくな物がありませんね。", u"でも、手ぶらで帰るのも悔しいです。"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"あっ、大きな絵がありますよ！", u"きっと値打ちものです。"),
    HideTextWindow(), Transition(0), Sound(kSnd<"039">), Pause(10),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"よいしょ、よいしょっと……！"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"取れました！", u"さて、描いたのはどなたかしら……。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"……わたくしです。"),
    Speaks<Cast::kMaid>(u"去年、絵を習おうとして描いたものを、", u"思い出ごとここに封印したんでした……。"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"姫様、今ご覧になったものは忘れてください。", u"目が腐りますから。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"……え？　いやです？", u"お部屋の壁に飾りたい？"),
    Speaks<Cast::kMaid>(u"うう……。"),
    Sound(kSnd<"068">), GiveItem(kPainting), ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2),
    FaceByCode<Cast::kGoodsNotice, 1>(), GoodsPage(kPainting),
};

constexpr Step kStorehouseDictionaryFind[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha290000">), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"思い出しました！", u"あの辞書のセット、この箱にしまったんです。"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"ありました！"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"今さら読み返すこともありませんけど……。"),
    Speaks<Cast::kMaid>(u"よろしければ、お部屋の飾りに", u"いかがですか、姫様？"),
    Sound(kSnd<"068">), GiveItem(kDictionary), FaceByCode<Cast::kGoodsNotice, 1>(), GoodsPage(kDictionary),
};

constexpr Step kStorehouseChatter1[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha290000">), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"うーん……。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"子どものころ、わたくし、ここで", u"お化けに呼ばれたことがあるんです。"),
    Speaks<Cast::kMaid>(u"どこからか、おいでおいでって", u"声がして……。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"今は何も聞こえませんね。", u"子どもの空耳だったのかしら。"),
};

constexpr Step kStorehouseChatter2[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha290000">), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"子どものころに買ってもらった辞書のセット、", u"どこにしまったかしら……。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"姫様のお昼寝の番をしながら読んでいたんです。", u"おかげで頭の中は雑学でいっぱいですけど。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"この辺りにあるはずなのに、", u"見つかりません……。"),
};

constexpr Step kStorehouseChatter3[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha290000">), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"けほっ……もっと探したいところですけど、", u"この埃では病気になっちゃいます。"),
};

constexpr Step kStorehouseChatter4[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha290000">), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"侍女を二人ばかり回して、", u"ここを大掃除させたほうがいいですね。"),
    Speaks<Cast::kMaid>(u"……でも、見ないほうがいい物まで", u"掘り出されちゃうかもしれませんし。"),
};

constexpr Step kStorehouseClose[] = {
    ClearScreen(), Transition(0), FadeOutSceneAlt(), Check(), Backdrop(kBac<"ha290000">), FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Wait(10, 10), CastFace<Cast::kPrincess, 0, 1>(), TextWindow(),
    Speaks<Cast::kMaid>(u"面白そうなものはもう残っていませんね。", u"ほかの場所で遊びましょう。"),
};

// ---- Terrace -------------------------------------------------------------

constexpr Step kTerraceIntro[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha280000">), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"ここはお城のテラスです。中庭と詰所、", u"それに城壁の向こうの森まで見渡せますよ。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"このお城は見栄えのためのお城で、", u"町からはわざと離して建てられているんです。"),
    Speaks<Cast::kMaid>(u"みすぼらしいものが大嫌いだった昔の王様が、", u"平民の騒がしさを嫌ってここに建てた、という噂です。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"不便ですけど、今さら捨てるわけにもいきません。"),
    Speaks<Cast::kMaid>(u"あの高い城壁がなければ、森や", u"町の煙突から上がる煙も見えるんですけどね。"),
    Speaks<Cast::kMaid>(u"町からは西の海が見えます。", u"恵みの海でもあり、恐れの海でもあります。"),
    Speaks<Cast::kMaid>(u"その波の向こうには、まだ誰も知らない", u"新大陸があるんだそうですよ。"),
    Speaks<Cast::kMaid>(u"行ってみたいですけど、身分の高い女性には", u"夢のまた夢ですね。"),
    Speaks<Cast::kMaid>(u"ここは、外の世界に思いを馳せるための", u"場所なんです。"),
};

constexpr Step kTerraceChatter1[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha280000">), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"世界はこんなに広いのに、", u"ここからの眺めはあまりに狭いですね。"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"姫様のおじい様は、", u"何を考えてこんな壁を建てたのかしら。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"平民が入ってきたり、覗き込んだりしないように、", u"と聞いてはいますけど。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"……人を信じていなかったのかしら。"),
};

constexpr Step kTerraceChatter2[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha280000">), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"やっほー！"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"山のてっぺんで叫ぶと、", u"隣の山から声が返ってくるんですよ。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"城壁でも同じことが起きないかと思ったんですけど、", u"何も返ってきませんね。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"今日は調子が悪いのかも。", u"また今度試してみましょう。"),
};

constexpr Step kTerraceChatter3[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha280000">), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"あの高い壁は、平民を締め出すためのもの、", u"と言われていますけど……。"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"本当は、おじい様が外の世界を", u"見たくなかっただけかもしれませんね。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"壁の内側は王家だけの小さな世界。", u"外の世界は、まるで違います。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"外から見れば、王族なんて平民と貴族に担がれた", u"吹きさらしの飾り物です。"),
    Speaks<Cast::kMaid>(u"外の世界は恐ろしい世界。", u"わたくしも、できれば見たくありません。"),
};

constexpr Step kTerraceChatter4[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha280000">), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"ここから見る夕日は、", u"切ないくらいにきれいですね。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"玉座をかけた試練のせいで、", u"のんびり夕暮れを眺める暇もありませんけど。"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"全部終わったら、丸一日ここで", u"何もしないで過ごしたいです。"),
};

constexpr Step kTerraceClose[] = {
    ClearScreen(), Transition(0), FadeOutSceneAlt(), Check(), Sound(kSnd<"031">), Backdrop(kBac<"ha280000">),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1), Wait(10, 10), CastFace<Cast::kPrincess, 0, 1>(), TextWindow(),
    Speaks<Cast::kMaid>(u"あまり長くいると、", u"姫様がお風邪を召してしまいます。", u"ほかの場所へ参りましょう。"),
};

// ---- Training ground -----------------------------------------------------

constexpr Step kTrainingGroundIntro[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha260000">), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"ここは騎士の練兵場です。"),
    Speaks<Cast::kMaid>(u"その昔は、近衛の騎士たちが毎日", u"命がけで鍛錬していたそうですよ。"),
    Speaks<Cast::kMaid>(u"近頃の騎士は厳しい稽古を嫌がるものですから、", u"わたくしが伯父様と呼んでいる老領主様が", u"よくお怒りになっていました。"),
    Speaks<Cast::kMaid>(u"鍛えなくても騎士の地位は安泰ですもの、", u"誰も稽古なんてしません。わたくしだってしませんね。",
                u"怪我をしたり死んだりなんて、まっぴらです。"),
};

constexpr Step kTrainingGroundChatter1[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha260000">), Wait(30, 30), TextWindow(),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"ふむ……馬の代わりに車輪付きの台から", u"槍で人形を突く、か……。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"摂政様？　こんなところで", u"何をなさってるんですか？"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"これは姫様。", u"こんなところまでお散歩とは、よほどお暇とみえますな。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 241>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"言葉に棘がありますね。", u"散歩くらいしたっていいじゃありませんか。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"姫様の御前で言い争うつもりはございません。", u"私は執務室へ戻ります。"),
    HideTextWindow(), ClearLayer(Layer::Figure1), Transition(10), Sound(kSnd<"008">),
    Pause(10),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 231>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"休むことには、妙に突っかかってくる方ですね。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"……あら、何をしにいらしたのか", u"聞きそびれちゃいました。"),
};

constexpr Step kTrainingGroundChatter2[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha260000">), Wait(30, 30), TextWindow(), CastFace<Cast::kDrillKnight, 0, 1>(),
    Sound(kSnd<"006">),
    Speaks<Cast::kKnight>(u"ふんっ！　ふんっ！"),
    CastFace<Cast::kOtherDrillKnight, 0, 1>(),
    Speaks<Cast::kKnight>(u"精が出ますな。鍛錬こそ騎士の証ですぞ。"),
    CastFace<Cast::kDrillKnight, 0, 1>(),
    Speaks<Cast::kKnight>(u"おお、これはこれは、ご同輩。"),
    Speaks<Cast::kKnight>(u"いささか体がなまりましてな。", u"騎士たるもの、これではいけません。"),
    CastFace<Cast::kOtherDrillKnight, 0, 1>(),
    Speaks<Cast::kKnight>(u"そのような立派な騎士は、", u"今やすっかり少なくなりましたな。"),
    CastFace<Cast::kDrillKnight, 0, 1>(),
    Speaks<Cast::kKnight>(u"いやいや、貴殿こそ騎士道の", u"まことの柱でございますよ。"),
    FigureByCode<Cast::kMaid, 731>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"……なんですか、あのお二人は。", u"褒め合ってないで、ちゃんと稽古してください。"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"近くの領地の騎士様たちです。", u"ご先祖の血筋と領地のおかげで、気楽に暮らしてらっしゃるんですよ。"),
};

constexpr Step kTrainingGroundChatter3[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha260000">), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"今日は誰もいませんね。", u"騎士の皆様は何をしてらっしゃるのかしら。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure2), CastFace<Cast::kWarden, 0, 1>(),
    Speaks<Cast::kWarden>(u"ここの道具はどれも古いですからな。", u"今はもっと良い鍛え方がございます。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"詰所長さんは、よくここへいらっしゃるんですか？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure2), CastFace<Cast::kWarden, 0, 1>(),
    Speaks<Cast::kWarden>(u"はっはっは。", u"わし自身が古い人間なものでしてな。"),
};

constexpr Step kTrainingGroundChatter4[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha260000">), Wait(30, 30), TextWindow(), CastFace<Cast::kOtherDrillKnight, 0, 1>(),
    Sound(kSnd<"067">),
    Speaks<Cast::kKnight>(u"うおおおおっ！"),
    CastFace<Cast::kDrillKnight, 0, 1>(),
    Speaks<Cast::kKnight>(u"貴殿も鍛錬ですかな。", u"いかがです、調子のほどは。"),
    Sound(kSnd<"004">), CastFace<Cast::kOtherDrillKnight, 0, 1>(),
    Speaks<Cast::kKnight>(u"老骨に鞭打つのも、", u"なかなか爽快なものですな。"),
    Speaks<Cast::kKnight>(u"もう少し鍛えれば、姫様に代わって", u"馬上槍試合に出られるやもしれませんぞ。"),
    CastFace<Cast::kDrillKnight, 0, 1>(),
    Speaks<Cast::kKnight>(u"それは素晴らしい！", u"わしもお供いたしましょう！"),
    FigureByCode<Cast::kMaid, 731>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"まだやってらしたんですね。", u"意外と頑張ってらっしゃいます。"),
};

constexpr Step kTrainingGroundChatter5[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha260000">), FigureByCode<Cast::kRegent, 231>(Layer::Figure1), Wait(30, 30), TextWindow(),
    Sound(kSnd<"006">),
    Speaks<Cast::kRegent>(u"ふんっ！　……ぬうっ！"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 741>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"摂政様？　枝なんか振り回して", u"何をしてらっしゃるんです？"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"これは姫様。この道具で怪我人が出たと", u"報告がありましてな。"),
    Speaks<Cast::kRegent>(u"自分の目で確かめに参ったのです。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"ずいぶん熱心ですね。", u"たまには汗を流されるのもいいですよ。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"あいにく、それは私の柄ではございません。", u"原因はわかりましたので、これで失礼いたします。"),
    HideTextWindow(), ClearLayer(Layer::Figure1), Transition(10), Sound(kSnd<"008">),
    Pause(10),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 431>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"……結局、何だったんでしょう？"),
};

constexpr Step kTrainingGroundChatter6[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha260000">), Wait(30, 30), TextWindow(), CastFace<Cast::kDrillKnight, 0, 1>(),
    Sound(kSnd<"006">),
    Speaks<Cast::kKnight>(u"ふんっ！　ふんっ！"),
    Sound(kSnd<"067">), CastFace<Cast::kOtherDrillKnight, 0, 1>(),
    Speaks<Cast::kKnight>(u"うおおおおっ！"),
    Sound(kSnd<"006">), CastFace<Cast::kDrillKnight, 0, 1>(),
    Speaks<Cast::kKnight>(u"ぜえ、ぜえ……。", u"汗が、止まりませんな……。"),
    Sound(kSnd<"004">), CastFace<Cast::kOtherDrillKnight, 0, 1>(),
    Speaks<Cast::kKnight>(u"お、おい、こら、止まれ！", u"どうどう！　言うことを聞かんか！", u"お、落ちるうううっ！"),
    HideTextWindow(), Wait(10, 10),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 31>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"ふふっ、あははは！", u"今度、差し入れでも持ってきてあげましょうか。"),
};

constexpr Step kTrainingGroundChatter7[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha260000">), FigureByCode<Cast::kRegent, 31>(Layer::Figure1), Wait(30, 30), TextWindow(),
    Speaks<Cast::kRegent>(u"ふう……。", u"今になって、父上と兄上の気持ちが少しわかりますな。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 741>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"あら、摂政様、ごきげんよう。"),
    FigureByCode<Cast::kRegent, 121>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"たまに汗を流すのも、", u"悪くはないものですな。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 441>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"爽やかな笑顔なんて似合いませんよ。", u"いつもの悪だくみ顔はどうなさったんです？"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……私の顔は、", u"そんなに悪だくみをしているように見えますか。"),
};

constexpr Step kTrainingGroundChatter8[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha260000">), Wait(30, 30), TextWindow(), CastFace<Cast::kDrillKnight, 0, 1>(),
    Speaks<Cast::kKnight>(u"わっはっは！　それは傑作ですな！"),
    Sound(kSnd<"067">), CastFace<Cast::kOtherDrillKnight, 0, 1>(),
    Speaks<Cast::kKnight>(u"でしょう！　しかも話はここからが面白いのです。"),
    CastFace<Cast::kDrillKnight, 0, 1>(),
    Speaks<Cast::kKnight>(u"では、もう少し休憩といたしますか。"),
    HideTextWindow(), Wait(10, 10),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 431>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"……ちょっとでも期待したわたくしが", u"馬鹿でした。"),
};

constexpr Step kTrainingGroundClose[] = {
    ClearScreen(), Transition(0), FadeOutSceneAlt(), Check(), Backdrop(kBac<"ha260000">), FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Wait(10, 10), CastFace<Cast::kPrincess, 0, 1>(), TextWindow(),
    Speaks<Cast::kMaid>(u"もう誰もいませんね。", u"ほかの場所で遊びましょう。"),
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

int StrollStorehouse(SceneScript& s)
{
    EnterRoom(s, kSnd<"010">, VarStorehouseEvent);
    constexpr int kPaintingWord = 2;
    constexpr int kDictionaryWord = 3;
    s.Work[kPaintingWord] = Owned(s, kPainting);
    s.Work[kDictionaryWord] = Owned(s, kDictionary);
    int turn = s.Band();
    if (s.Result() == 0)
    {
        PlayRoomScene(s, Picked<kStorehouseIntroScene>());
        WriteVar(s, VarStorehouseEvent, 1);
        return 1;
    }
    if (s.Work[kPaintingWord] == 0)
    {
        PlayRoomScene(s, Picked<kStorehousePaintingFindScene>());
        return 1;
    }
    if (turn >= 25 && turn <= 36 && s.Work[kDictionaryWord] == 0)
    {
        PlayRoomScene(s, Picked<kStorehouseDictionaryFindScene>());
        return 1;
    }
    PlayChatterAndClose(s, turn,
        { &Picked<kStorehouseChatter1Scene>, &Picked<kStorehouseChatter2Scene>, &Picked<kStorehouseChatter3Scene>,
            &Picked<kStorehouseChatter4Scene> },
        kQuarterWindow, Picked<kStorehouseCloseScene>());
    return 1;
}

int StrollTerrace(SceneScript& s)
{
    EnterRoom(s, kSnd<"010">, VarTerraceEvent);
    if (s.Result() == 0)
    {
        PlayRoomScene(s, Picked<kTerraceIntroScene>());
        WriteVar(s, VarTerraceEvent, 1);
        return 1;
    }
    PlayChatterAndClose(s, s.Band(),
        { &Picked<kTerraceChatter1Scene>, &Picked<kTerraceChatter2Scene>, &Picked<kTerraceChatter3Scene>,
            &Picked<kTerraceChatter4Scene> },
        kQuarterWindow, Picked<kTerraceCloseScene>());
    return 1;
}

int StrollTrainingGround(SceneScript& s)
{
    EnterRoom(s, kSnd<"010">, VarTrainingGroundEvent);
    if (s.Result() == 0)
    {
        PlayRoomScene(s, Picked<kTrainingGroundIntroScene>());
        WriteVar(s, VarTrainingGroundEvent, 1);
        return 1;
    }
    PlayChatterAndClose(s, s.Band(),
        { &Picked<kTrainingGroundChatter1Scene>, &Picked<kTrainingGroundChatter2Scene>,
            &Picked<kTrainingGroundChatter3Scene>, &Picked<kTrainingGroundChatter4Scene>,
            &Picked<kTrainingGroundChatter5Scene>, &Picked<kTrainingGroundChatter6Scene>,
            &Picked<kTrainingGroundChatter7Scene>, &Picked<kTrainingGroundChatter8Scene> },
        kSixTurnWindow, Picked<kTrainingGroundCloseScene>());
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
