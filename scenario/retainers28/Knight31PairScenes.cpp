// Knight 31's pair scenes after a training call: two talks with knight 23,
// the two veterans resting after training, and two parts with knight 37,
// who skips training to treat a band of town loafers until knight 31 sends
// them off and, when they turn on him, drives them away. They mark their
// seen flags; the first part with knight 37 also opens its gallery item.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "scenario/retainers28/RetainerCast.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;

// With knight 23: knight 31 on layer 1, knight 23 on layer 2.
// With knight 37: knight 37 on layer 1, knight 31 on layer 2.

// clang-format off
constexpr auto kLionAndCharmer1 = Steps(
    SceneOpening(SeenMark::Last, SeenScr63xxFormerLionAndCharmer1, ClearScreen(), Transition(0), Music(30, kMus<"03">)),
    Backdrop(kBac<"ha300200">), TextWindow(), Sound(kSnd<"001">), FigureByCode<Cast::kLeon, 1041>(Layer::Figure1), FigureByCode<Cast::kRoland, 1020>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"ふう。ロラン殿、今日はこのくらいにしましょう。", u"この歳になると、膝にきますね。"),
    FigureByCode<Cast::kLeon, 1040>(Layer::Figure1), FigureByCode<Cast::kRoland, 1121>(Layer::Figure2),
    Speaks<Cast::kRoland>(u"この歳、か。お前さん、まだ俺より若いだろう。"),
    FigureByCode<Cast::kLeon, 1041>(Layer::Figure1), FigureByCode<Cast::kRoland, 1020>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"若いといっても、剣を振るう歳としては", u"もう峠を越えてますよ。"),
    Speaks<Cast::kLeon>(u"昔は三日三晩歩いても平気だったんですがね。"),
    FigureByCode<Cast::kLeon, 1040>(Layer::Figure1), FigureByCode<Cast::kRoland, 1121>(Layer::Figure2),
    Speaks<Cast::kRoland>(u"違いねえ。俺も近衛にいた頃は、", u"鎧を着たまま一晩中立っていられた。"),
    FigureByCode<Cast::kLeon, 1041>(Layer::Figure1), FigureByCode<Cast::kRoland, 1020>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"歳を取って得したことといえば、", u"女性の扱いが少しうまくなったことくらいです。"),
    Speaks<Cast::kLeon>(u"ロラン殿はどうです？"),
    FigureByCode<Cast::kLeon, 1040>(Layer::Figure1), FigureByCode<Cast::kRoland, 1121>(Layer::Figure2),
    Speaks<Cast::kRoland>(u"……俺に女の話を振るか。", u"一度、痛い目を見ている。"),
    FigureByCode<Cast::kLeon, 1041>(Layer::Figure1), FigureByCode<Cast::kRoland, 1020>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"おや、それは失礼。", u"……実は、私もなんですよ。"),
    FigureByCode<Cast::kLeon, 1040>(Layer::Figure1), FigureByCode<Cast::kRoland, 1121>(Layer::Figure2),
    Speaks<Cast::kRoland>(u"ほう。口の達者なお前さんでもか。"),
    FigureByCode<Cast::kLeon, 1041>(Layer::Figure1), FigureByCode<Cast::kRoland, 1020>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"口が達者なのは、", u"そうでもしないと間が持たないからでしてね。"),
    EndScene()
);

// Second talk with knight 23, on the same backdrop as the first. SceneOpening passes Music(0,
// nullptr), and track "04" only starts after knight 23's first reply, so the first exchange has no
// music. As in the first talk, most speaker changes set both figure layers as a pair, with one
// code for the listener and another for the speaker. Near the end, a few steps change only one
// knight's figure. Any layer that such a step leaves alone keeps the code it was last given.
constexpr auto kLionAndCharmer2 = Steps(
    SceneOpening(SeenMark::Last, SeenScr63xxFormerLionAndCharmer2, ClearScreen(), Transition(0), Music(0, nullptr)),
    Backdrop(kBac<"ha300200">), TextWindow(), Sound(kSnd<"001">), FigureByCode<Cast::kLeon, 1441>(Layer::Figure1), FigureByCode<Cast::kRoland, 1020>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"ロラン殿、また一本取られました。", u"年寄りの冷や水ってやつですかね。"),
    FigureByCode<Cast::kLeon, 1040>(Layer::Figure1), FigureByCode<Cast::kRoland, 1121>(Layer::Figure2),
    Speaks<Cast::kRoland>(u"手を抜いていたくせに、よく言う。"),
    Music(0, kMus<"04">),
    FigureByCode<Cast::kLeon, 1041>(Layer::Figure1), FigureByCode<Cast::kRoland, 1020>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"ばれてましたか。"),
    FigureByCode<Cast::kLeon, 1040>(Layer::Figure1), FigureByCode<Cast::kRoland, 1121>(Layer::Figure2),
    Speaks<Cast::kRoland>(u"お前さんの剣は、人を斬るより", u"斬らずに済ませる剣だ。違うか。"),
    FigureByCode<Cast::kLeon, 1041>(Layer::Figure1), FigureByCode<Cast::kRoland, 1020>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"……さすが、元近衛ですね。"),
    Speaks<Cast::kLeon>(u"若い頃は、斬るのが仕事でした。", u"砂の海でも、氷の山でも。"),
    Speaks<Cast::kLeon>(u"でも、ある時から嫌になりましてね。"),
    FigureByCode<Cast::kLeon, 1040>(Layer::Figure1), FigureByCode<Cast::kRoland, 1121>(Layer::Figure2),
    Speaks<Cast::kRoland>(u"女か。"),
    Speaks<Cast::kRoland>(u"……すまん。詮索する気はなかった。"),
    FigureByCode<Cast::kLeon, 1041>(Layer::Figure1), FigureByCode<Cast::kRoland, 1020>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"いえ、当たりです。", u"待たせた人がいましてね。"),
    Speaks<Cast::kLeon>(u"斬った相手にも、", u"待っている人がいたんだろうと思ったら……。"),
    Speaks<Cast::kLeon>(u"それから、剣が鈍りました。"),
    FigureByCode<Cast::kLeon, 1040>(Layer::Figure1), FigureByCode<Cast::kRoland, 1121>(Layer::Figure2),
    Speaks<Cast::kRoland>(u"鈍ったんじゃねえ。重くなったんだ。"),
    Speaks<Cast::kRoland>(u"俺もそうだった。", u"女房に裏切られた後、しばらくはな。"),
    Speaks<Cast::kRoland>(u"剣を持つ手が、何を守るのか", u"分からなくなった。"),
    FigureByCode<Cast::kLeon, 1041>(Layer::Figure1), FigureByCode<Cast::kRoland, 1020>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"今は、分かるんですか。"),
    FigureByCode<Cast::kLeon, 1040>(Layer::Figure1), FigureByCode<Cast::kRoland, 1021>(Layer::Figure2),
    Speaks<Cast::kRoland>(u"ああ。姫様だ。", u"それと、ユーグの若造の行く末だな。"),
    FigureByCode<Cast::kRoland, 1121>(Layer::Figure2),
    Speaks<Cast::kRoland>(u"守るものができりゃ、", u"重い剣も振れるようになる。"),
    FigureByCode<Cast::kLeon, 1041>(Layer::Figure1), FigureByCode<Cast::kRoland, 1020>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"……なるほど。"),
    Speaks<Cast::kLeon>(u"私も、少し分かってきた気がします。"),
    Speaks<Cast::kLeon>(u"姫君を見ていると、", u"根を下ろすのも悪くないと思えてくる。"),
    FigureByCode<Cast::kLeon, 1040>(Layer::Figure1), FigureByCode<Cast::kRoland, 1121>(Layer::Figure2),
    Speaks<Cast::kRoland>(u"なら、そいつを大事にしろ。", u"二度目は、待たせるなよ。"),
    FigureByCode<Cast::kLeon, 1041>(Layer::Figure1), FigureByCode<Cast::kRoland, 1020>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"……肝に銘じます。"),
    FigureByCode<Cast::kLeon, 1141>(Layer::Figure1),
    Speaks<Cast::kLeon>(u"さて、湿っぽい話はここまで。", u"今夜は一杯、おごらせてください。"),
    FigureByCode<Cast::kLeon, 1040>(Layer::Figure1), FigureByCode<Cast::kRoland, 1121>(Layer::Figure2),
    Speaks<Cast::kRoland>(u"おう。酒の話なら、いくらでも付き合うぜ。"),
    EndScene()
);

// First part with knight 37. Unlike the other three scenes, its SceneOpening takes only the seen
// flag, and the SetFlag on FlagPairSceneWith37And31 right after it runs on every pass. Knight 31
// stands alone on layer 1 at the first backdrop. ClearLayer(Layer::Figure1) during the hb000100
// pass frees that layer, so knight 37 can take it in town while knight 31 enters on layer 2. The
// town speakers are shown on the face layer, which is cleared before a knight's figure is set
// again. The blow is a cleared screen, the ia460000 backdrop, Transition(30) and WaitPage(30).
constexpr auto kDelinquent1 = Steps(
    SceneOpening(SeenScr63xxDelinquentAndFormer), SetFlag(FlagPairSceneWith37And31, 1), Music(30, kMus<"03">),
    Backdrop(kBac<"ha260000">), Wait(20, 30),
    TextWindow(), FigureByCode<Cast::kLeon, 1031>(Layer::Figure1),
    Speaks<Cast::kLeon>(u"やれやれ、バスチアン君がまた来ていない。"),
    Speaks<Cast::kLeon>(u"これで三日続けてサボりですか。"),
    Sound(kSnd<"004">),
    Speaks<Cast::kLeon>(u"……仕方ない。探しに行きますか。"),
    Backdrop(kBac<"hb000100">), ClearLayer(Layer::Figure1), Wait(10, 10, kTrs<"6">),
    Backdrop(kBac<"ha030000">), Wait(10, 10, kTrs<"6">),
    FaceByCode<Cast::kAncientHolyKnight, 1001>(),
    Speaks<Cast::kTownYouth>(u"さすがバスチアンの旦那、太っ腹だ！"),
    CastFace<Cast::kAncientHolyKnight, 0, 1>(),
    Speaks<Cast::kTownMan>(u"騎士様のおごりなら、もう一杯いけるな。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kBastien, 1031>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"ああ、好きなだけ飲めよ。", u"金ならある。"),
    Speaks<Cast::kBastien>(u"訓練なんかより、こっちのほうが", u"ずっと楽しいからな。"),
    FigureByCode<Cast::kBastien, 1030>(Layer::Figure1), FaceByCode<Cast::kAncientHolyKnight, 1001>(),
    Speaks<Cast::kTownYouth>(u"違いねえ！　旦那は話が分かる！"),
    Sound(kSnd<"004">), CastFace<Cast::kAncientHolyKnight, 0, 1>(),
    Speaks<Cast::kTownMan>(u"……おい、誰か来たぞ。"),
    Sound(kSnd<"051">), ClearLayer(Layer::Face), FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), FigureByCode<Cast::kLeon, 1241>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"楽しそうですね、バスチアン君。"),
    FaceByCode<Cast::kAncientHolyKnight, 1001>(),
    Speaks<Cast::kTownYouth>(u"なんだ、あんた。", u"旦那の知り合いか？"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kLeon, 1241>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"皆さん、今日の宴はお開きです。", u"彼の財布も、もう空っぽですよ。"),
    CastFace<Cast::kAncientHolyKnight, 0, 1>(),
    Speaks<Cast::kTownMan>(u"ちっ……。白けちまった。行こうぜ。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kBastien, 1221>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"おい、待てよ！　……なんで邪魔するんだ。"),
    FaceByCode<Cast::kAncientHolyKnight, 1001>(),
    Speaks<Cast::kTownYouth>(u"旦那、また金のある時に頼むぜ。"),
    HideTextWindow(), Sound(kSnd<"052">), Wait(10, 30, kTrs<"6">),
    TextWindow(), ClearLayer(Layer::Face), FigureByCode<Cast::kBastien, 1221>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"……あんたに関係ないだろう、レオンさん。"),
    ClearScreen(), Sound(kSnd<"049">), Backdrop(kBac<"ia460000">), Transition(30), WaitPage(30),
    TextWindow(),
    Speaks<Cast::kBastien>(u"ぐっ……！"),
    Sound(kSnd<"039">),
    Speaks<Cast::kLeon>(u"関係ありますよ。同じ姫君の騎士ですから。"),
    Speaks<Cast::kBastien>(u"……殴ることないだろう。"),
    Speaks<Cast::kLeon>(u"あれは友達じゃない。", u"君の財布に群がっているだけです。"),
    Speaks<Cast::kBastien>(u"分かってるよ、そんなこと……！"),
    Speaks<Cast::kLeon>(u"分かっているなら、なおさらです。"),
    Speaks<Cast::kLeon>(u"寂しさを金で埋めても、", u"財布が空になれば、また一人ですよ。"),
    FadeOutScene(),
    Sound(kSnd<"020">), FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), Backdrop(kBac<"ha030000">), Wait(10, 10),
    TextWindow(), FigureByCode<Cast::kBastien, 1221>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"……説教はもうたくさんだ。帰る。"),
    HideTextWindow(), Transition(0), Sound(kSnd<"052">), ClearLayer(Layer::Figure1), Wait(10, 10),
    TextWindow(), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"やれやれ。殴った手のほうが痛いや。"),
    Speaks<Cast::kLeon>(u"……明日は、来てくれるといいんですがね。"),
    EndScene()
);

// Second part with knight 37. It sets no pair flag, and it folds ClearScreen, music, the hb000100
// backdrop and a Wait into a SceneOpening marked SeenMark::Last. The way to town repeats the first
// part's two backdrop passes. After the fight, FadeOutScene and two narration lines cover the
// brawl. HideTextWindow and Transition(0) then come before both figures and the town backdrop are
// placed again, so the closing talk opens on a rebuilt scene. In that talk, most lines are
// preceded by new codes for both knights, so layers 1 and 2 change together.
constexpr auto kDelinquent2 = Steps(
    SceneOpening(SeenMark::Last, SeenScr63xxDelinquentAndFormer2, ClearScreen(), Music(30, kMus<"03">), Backdrop(kBac<"hb000100">), Wait(30, 30)),
    Backdrop(kBac<"ha260000">), Wait(20, 30),
    TextWindow(), FigureByCode<Cast::kLeon, 1031>(Layer::Figure1),
    Speaks<Cast::kLeon>(u"バスチアン君、今日もいませんね。"),
    Speaks<Cast::kLeon>(u"あれから少しは来るようになったのに。"),
    Sound(kSnd<"004">),
    Speaks<Cast::kLeon>(u"……嫌な予感がする。"),
    Speaks<Cast::kLeon>(u"町のほうへ行ってみましょう。"),
    Backdrop(kBac<"hb000100">), ClearLayer(Layer::Figure1), Wait(10, 10, kTrs<"6">),
    Backdrop(kBac<"ha030000">), Wait(10, 10, kTrs<"6">),
    Sound(kSnd<"039">), FaceByCode<Cast::kBastien, 1501>(),
    Speaks<Cast::kBastien>(u"ぐあっ……！"),
    Sound(kSnd<"020">), FaceByCode<Cast::kAncientHolyKnight, 1001>(),
    Speaks<Cast::kTownYouth>(u"金がねえなら、用はねえんだよ！"),
    CastFace<Cast::kAncientHolyKnight, 0, 1>(),
    Speaks<Cast::kTownMan>(u"騎士様の剣でも売ってきたらどうだ？"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kBastien, 1421>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"この剣は……姫様からいただいたものだ。", u"渡せるかよ。"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), FaceByCode<Cast::kAncientHolyKnight, 1001>(),
    Speaks<Cast::kTownYouth>(u"ならその剣ごと、痛い目を見な！"),
    CastFace<Cast::kAncientHolyKnight, 0, 1>(),
    Speaks<Cast::kTownMan>(u"この前はさんざんおごってくれたのになあ。"),
    FaceByCode<Cast::kAncientHolyKnight, 1001>(),
    Speaks<Cast::kTownYouth>(u"金の切れ目が縁の切れ目ってな！"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kBastien, 1421>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"……そうか。最初から、そういうことか。"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), CastFace<Cast::kAncientHolyKnight, 0, 1>(),
    Speaks<Cast::kTownMan>(u"今ごろ気づいたのかよ、騎士様。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kBastien, 1421>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"……くそ。"),
    Speaks<Cast::kBastien>(u"レオンさんの言った通りだ……。"),
    Sound(kSnd<"017">), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2), FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), Wait(10, 20, kTrs<"6">),
    Speaks<Cast::kLeon>(u"そこまでにしてもらいましょうか。"),
    FigureByCode<Cast::kBastien, 1221>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"レオンさん……！"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), FaceByCode<Cast::kAncientHolyKnight, 1001>(),
    Speaks<Cast::kTownYouth>(u"またあんたか！"),
    CastFace<Cast::kAncientHolyKnight, 0, 1>(),
    Speaks<Cast::kTownMan>(u"構うもんか、やっちまえ！"),
    ClearLayer(Layer::Face), Sound(kSnd<"052">), Wait(10, 20, kTrs<"6">),
    FigureByCode<Cast::kLeon, 1041>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"やれやれ。酒場の喧嘩なら、", u"こっちは三十年やってるんですよ。"),
    Speaks<Cast::kLeon>(u"剣を抜くまでもない。"),
    Sound(kSnd<"004">),
    Speaks<Cast::kLeon>(u"さ、次は誰です？"),
    Sound(kSnd<"027">), FadeOutScene(),
    TextWindow(),
    Speaks<Cast::kNarration>(u"レオンの拳に、町の男たちは", u"ほうほうの体で逃げ去った。"),
    Speaks<Cast::kNarration>(u"後には、地面に座り込んだ", u"バスチアンだけが残された。"),
    HideTextWindow(), Transition(0),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), Backdrop(kBac<"ha030000">), Wait(10, 10),
    TextWindow(),
    FigureByCode<Cast::kBastien, 1221>(Layer::Figure1), Speaks<Cast::kBastien>(u"……笑いに来たのか。"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2), Speaks<Cast::kLeon>(u"まさか。迎えに来たんですよ。"),
    FigureByCode<Cast::kBastien, 1421>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), Speaks<Cast::kBastien>(u"……俺、妹に仕送りしたくて騎士になったんだ。", u"なのに、あいつらに全部……。"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2), Speaks<Cast::kLeon>(u"寂しかったんでしょう。", u"家族と離れて、一人で。"),
    Speaks<Cast::kLeon>(u"私にも覚えがあります。", u"旅の空で、誰かにそばにいてほしかった。"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), Speaks<Cast::kBastien>(u"……レオンさんでも、そんなことあるのか。"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2), Speaks<Cast::kLeon>(u"ありますとも。", u"だから、君を放っておけなかった。"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), Speaks<Cast::kBastien>(u"……明日から、訓練に出る。", u"今度こそ、本当に。"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2), Speaks<Cast::kLeon>(u"待ってますよ。", u"さ、帰って傷の手当てをしましょう。"),
    EndScene()
);
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kLionAndCharmer1>(u"Scr63xxFormerLionAndCharmer1"),
    Scene<kLionAndCharmer2>(u"Scr63xxFormerLionAndCharmer2"),
    Scene<kDelinquent1>(u"Scr63xxDelinquentAndFormer"),
    Scene<kDelinquent2>(u"Scr63xxDelinquentAndFormer2"),
};

} // namespace

// Returns the four pair scenes in this order: knight 23's first and second talks, then knight 37's
// first and second parts. The span views kScenes, an array with static storage in this file's
// unnamed namespace, so callers can keep it for the whole run. Its length comes from the array, so
// a new kScenes entry shows up here with no other change. Each entry's name string is its scene's
// seen-flag name without the leading Seen, for example SeenScr63xxDelinquentAndFormer2 and
// "Scr63xxDelinquentAndFormer2".
std::span<const SceneDef> Knight31PairScenes()
{
    // The array converts implicitly to a std::span of four const SceneDef entries. The span refers
    // to the array and copies none of its elements.
    return kScenes;
}

} // namespace GTav
