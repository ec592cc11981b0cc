// Loss notices: DisgraceLine (honour lost), DeathLine (killed),
// AssassinatedLine and OverworkCollapse, one member per character. Each
// shows the character falling, its words, then its standing figure again
// before the scene ends. The princess's disgrace and assassination are the
// game-over scenes: played in a running game they set VarGameOver.
#include "scenario/calls/LossScenes.h"

#include "cast/Cast.h"
#include "scenario/calls/ConversationSprites.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"
#include "script/kit/SceneScript.h"
#include "script/kit/UnitStage.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace CallSprites;

// The mourning music is used only by AssassinatedLine1, and only when a game is running.
constexpr const char16_t* kMourningMusic = kMus<"02">;

// The sick room where a unit that collapsed is laid: its western wing for
// areas 3 and 11. The members go on whatever its continue check answers.
int OpenOverworkScene(SceneScript& s)
{
    // Unlike OpenLobbyingScene, this opener sets no music and draws no text window or sound.
    // Members that call it start with only the sick-room backdrop faded in.
    SceneStage* drama = s.Drama;
    // Only areas 3 and 11 get the western wing. Every other SubjectArea value gets the plain sick
    // room, including values outside the game's area range, so this opener never reports an error.
    // For example, area 4 gives the plain room and area 11 the wing.
    drama->SetSprite(kLayerBackdrop, s.SubjectArea == 3 || s.SubjectArea == 11 ? kBac<"ha311000"> : kBac<"ha310000">);
    // As in the lobbying opener, the transition and the wait are both 10 frames, so the backdrop
    // finishes fading before the continue check.
    drama->SetTransition(10, nullptr, 0.0f);
    drama->WaitFrames(10);
    // CanContinue's result is returned unchanged, so the calling member gets 0 when the fade was
    // cut short and stops before the unit appears.
    return CanContinue(s);
}

// This is called by kOverwork1, the bishop's member and knights 21 to 45. Lords 2 to 12 set their
// own room backdrops instead and never reach this opener or its continue check.
constexpr SceneDef kOpenOverworkScene = SceneFunction(u"OpenOverworkScene", &OpenOverworkScene);

// The member falls (pose 43; the bishop and unit 28 pose 03) on layer 1, its
// words are read, and it stands again (pose 03); units 41 to 45 show their
// face instead and take it away. Disgraces play over the hall (a knight's
// own place for 22, 25 and the bishop), deaths and assassinations at a
// lord's home or in a knight's area scene, collapses in the sick room or a
// lord's own room.

// clang-format off

// ---------------------------------------------------------------- Disgrace

// The princess: the maid's lament; in a running game the narration of her
// fall and the end picture, after which the game is over.
constexpr auto kDisgrace1Head = Steps(
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kMaid, 431>(Layer::Figure1), TextWindow(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 290, 40, 2>(), u"姫様……！　お名前が、このように貶められるなんて……。",
        u"もう王宮には、姫様の居場所がございません……。",
        u"どうか、どうかお気を確かに……！"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1));
// The fall fades out, shows the narration plate with the narration face, and reads two pages. It
// then clears the screen, shows the end picture and waits a page before its last step sets
// VarGameOver to 1. There is no EndScene, so in a game the end picture stays up. A stop before the
// final step leaves VarGameOver untouched.
constexpr auto kDisgrace1Fall = Steps(
    FadeOutScene(), TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"王女リュシエンヌの名は地に落ち、",
        u"その手を取ろうとする者は、ひとりもいなくなった。"),
    Speaks<Cast::kNarration>(u"王位への望みは絶たれ、",
        u"王女はひっそりと王宮を去ったという……。"),
    ClearScreen(), Backdrop(kBac<"ib040000">), WaitPage(30), SetVar(VarGameOver, 1));

// clang-format on
int DisgraceLine1(SceneScript& s)
{
    // If the maid's lament fails, 0 is returned at once. In that case neither EndScene nor the
    // fall runs.
    if (!RunSteps<kDisgrace1Head>(s, u"DisgraceLine1"))
        return 0;
    // Outside a running game only the lament plays and VarGameOver is never set. Inside a game the
    // call goes on into the fall.
    if (!s.Data->IsInGame())
    {
        // kDisgrace1Head has no EndScene of its own, so the out-of-game branch closes the scene
        // here before returning 1.
        EndScene(s);
        return 1;
    }
    // The fall's result is returned as it is. Both RunSteps calls pass the same label,
    // "DisgraceLine1".
    return RunSteps<kDisgrace1Fall>(s, u"DisgraceLine1");
}

// clang-format off

constexpr auto kDisgrace2 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<2, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kGodefroy>(u"な、なんということだ……この宰相ゴドフロワが、",
        u"かような辱めを受けようとは……！")), EndScene());
// Lords 2 to 12 are disgraced over one shared hall backdrop, switching from pose 43 to pose 3.
// Every disgrace member passes Uniform26::Fixed, as the death members do; the assassination and
// overwork members pass Uniform26::Read. Only some members carry a Voice argument, and its numbers
// differ from member to member.
constexpr auto kDisgrace3 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<3, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4690, 40, 1>(), u"……ふん。地に落ちた名などに未練はない。",
        u"だが覚えておけ。",
        u"私を笑った者は、いずれ必ず後悔させてやる。")), EndScene());
constexpr auto kDisgrace4 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<4, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kBalthazar>(Voice<Cast::kBalthazar, 4690, 40, 1>(), u"武人として、これ以上の恥はない……。",
        u"もはや合わせる顔もない。わしはこの地を去る。")), EndScene());
constexpr auto kDisgrace5 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<5, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kErnest>(u"信を失った領主に、治める資格はありません。",
        u"書物ばかり読んで、民の声を聞き損ねたのでしょう。",
        u"……潔く身を引きましょう。")), EndScene());
constexpr auto kDisgrace6 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<6, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kVictor>(u"信用を失った商人に、価値などありませんな。",
        u"帳簿の最後の一行が、こんな形で締めくくられるとは。",
        u"……潔く、店じまいといたしましょう。")), EndScene());
constexpr auto kDisgrace7 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<7, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kGaston>(u"な、なんだとお！？　この俺様が笑い者だと！？",
        u"ぐぬぬ……覚えてやがれ！",
        u"こんな所、こっちから出て行ってやらあ！")), EndScene());
constexpr auto kDisgrace8 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<8, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kArnaud>(u"ぼ、僕のせいで、皆に迷惑を……。",
        u"やっぱり僕なんかに、領主は無理だったんです……。",
        u"……ごめんなさい。")), EndScene());
constexpr auto kDisgrace9 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<9, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kRene>(u"人の信を失っては、何も守れません。",
        u"至らぬ身でございました。",
        u"民には、どうかよき主が現れますように。")), EndScene());
constexpr auto kDisgrace10 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<10, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kMarguerite>(u"正しくあろうとした結果が、これですのね……。",
        u"いいえ、言い訳はいたしません。",
        u"恥を知る者として、身を引くのが筋ですわ。")), EndScene());
constexpr auto kDisgrace11 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<11, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kFernand>(u"ふん、これは手痛い失策じゃわい。",
        u"名を失えば、何をやっても空回りするばかり。",
        u"工房にこもるとしよう。……今はな。")), EndScene());
constexpr auto kDisgrace12 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<12, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kPierre>(u"みんな、ぼくのこと悪く言うんだ……。",
        u"ぼく、何も悪いことしてないのに……。",
        u"……もういいよ。じいや、おうちに帰ろう。")), EndScene());
// The bishop's disgrace uses AreaScene(kSubject) instead of the hall. Its two poses are both 3, so
// its figure does not change between the fall and standing again.
constexpr auto kDisgrace13 = Steps(AreaScene(kSubject), UnitSpeaks<13, 3, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kCelestin>(u"神の御前で、恥ずべき姿をさらしてしまいました。",
        u"しばし身を退き、祈りの日々に戻りましょう。")), EndScene());
constexpr auto kDisgrace21 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<21, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4690, 40, 2>(), u"僕は……騎士失格だ……。",
        u"剣を捧げた方の顔に、泥を塗ってしまった。",
        u"もう、ここにはいられない。")), EndScene());
// Unit 22's disgrace has no backdrop step at all. Its figure and lines appear over whatever
// backdrop is already on screen.
constexpr auto kDisgrace22 = Steps(UnitSpeaks<22, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4690, 40, 1>(), u"……ずいぶんと評判を落としたものだ。", u"潮時だな。世話になった。")), EndScene());
constexpr auto kDisgrace23 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<23, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4390, 40, 2>(), u"長く剣を取ってきて、この体たらくとはな……！", u"己が許せん。", u"一からやり直すため、ここを去る。")), EndScene());
constexpr auto kDisgrace24 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<24, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4390, 40, 2>(), u"地に落ちた名を引きずって歩くのは、無粋というもの。",
        u"私は、ここで剣を置きましょう。",
        u"……どうか、お元気で。")), EndScene());
// Unit 25 is disgraced over a backdrop of its own rather than the hall shared by the other
// knights.
constexpr auto kDisgrace25 = Steps(Backdrop(kBac<"ha140000">), UnitSpeaks<25, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4690, 40, 1>(), u"騎士の誇りを失った僕に、", u"もうお仕えする資格はありません。")), EndScene());
constexpr auto kDisgrace26 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<26, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4690, 40, 2>(), u"……はは。こうなるとは思ってましたよ。",
        u"僕なんか、どうせこんなもんです。",
        u"……さよなら。")), EndScene());
constexpr auto kDisgrace27 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<27, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4690, 40, 1>(), u"すまねえ……俺みてえな無骨者が、",
        u"でけえ顔してたのが間違いだったんだ。",
        u"田舎に帰って、畑でも耕しまさあ。")), EndScene());
// Unit 28 passes pose 3 for both the fall and the stand, as the bishop does, so its figure stays
// the same throughout.
constexpr auto kDisgrace28 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<28, 3, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kVincent>(u"……分かった。出ていく。どこへ行っても同じだ。")), EndScene());
constexpr auto kDisgrace29 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<29, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kDamien>(u"面目次第もございません。",
        u"名を汚した以上、ここに留まるわけにはまいりません。",
        u"これにて、お暇をいただきます。")), EndScene());
constexpr auto kDisgrace30 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<30, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kJulien>(u"……申し訳ありません。",
        u"この身の不徳が、すべてを台無しにした。",
        u"もう二度と、剣を取る資格はありません。")), EndScene());
constexpr auto kDisgrace31 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<31, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kLeon>(u"いやはや、やらかしましたね。",
        u"ま、こういう時はさっさと消えるに限りますよ。")), EndScene());
constexpr auto kDisgrace32 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<32, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kBenoit>(u"わたし、はずかしい……。さようなら、です。")), EndScene());
constexpr auto kDisgrace33 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<33, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kColin>(u"私としたことが、とんでもないことを……。",
        u"申し訳ありません。もう、ここにはいられません。")), EndScene());
constexpr auto kDisgrace34 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<34, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kMathias>(u"評価が底を打った以上、",
        u"私がここに留まる合理的な理由はありません。",
        u"……撤退します。")), EndScene());
constexpr auto kDisgrace35 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<35, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kTheo>(u"う、うう……僕、立派な騎士になれなかった……。",
        u"みんな、ごめんなさい……。",
        u"……もっと強くなって、いつか帰ってきます。")), EndScene());
constexpr auto kDisgrace36 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<36, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kGuillaume>(u"……名など、初めから要らなかった。",
        u"俺は、また一人に戻るだけだ。")), EndScene());
constexpr auto kDisgrace37 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<37, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kBastien>(u"兄貴分を名乗っておきながら、",
        u"皆の信用を失っちまうとはな……。",
        u"俺は、ここを去るべきなんだろう。")), EndScene());
constexpr auto kDisgrace38 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<38, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kCedric>(u"老いぼれの出る幕は、もうないようじゃ。",
        u"……村へ帰るとしよう。")), EndScene());
constexpr auto kDisgrace39 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<39, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kOscar>(u"……こりゃあ、まずいことになっちまったな。",
        u"みんなの目が冷てえや。",
        u"しばらく、旅の空に戻るとするか。")), EndScene());
constexpr auto kDisgrace40 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<40, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kMichel>(u"皆さん、僕のことを見限ってしまったんですね……。",
        u"僕なりに、精一杯やってきたのに……。",
        u"……ぐすっ。僕、家に帰ります……。")), EndScene());
// Units 41 to 44 each have a single one-line page; unit 45 has two lines.
constexpr auto kDisgrace41 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<41, 43, 3>(Layer::Figure1, Uniform26::Fixed, Speaks<Cast::kMirrorKnight>(u"……鏡は曇り、もはや何も映さぬ。")), EndScene());
constexpr auto kDisgrace42 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<42, 43, 3>(Layer::Figure1, Uniform26::Fixed, Speaks<Cast::kDuskKnight>(u"……宵闇に、名など要らぬ。")), EndScene());
constexpr auto kDisgrace43 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<43, 43, 3>(Layer::Figure1, Uniform26::Fixed, Speaks<Cast::kIronKnight>(u"……去る。")), EndScene());
constexpr auto kDisgrace44 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<44, 43, 3>(Layer::Figure1, Uniform26::Fixed, Speaks<Cast::kCrimsonKnight>(u"ちっ、俺の炎もここまでか……！")), EndScene());
constexpr auto kDisgrace45 = Steps(Backdrop(kBac<"ha170000">), UnitSpeaks<45, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kOdile>(u"あら……わたくしの名も、ずいぶん安くなったものね。",
        u"いいわ、舞台を降りてあげる。")), EndScene());

// ------------------------------------------------------------------- Death

// The princess: the maid mourns beside her face.
constexpr auto kDeath1 = Steps(
    HomeBackdrop(kSubject), FigureByCode<Cast::kMaid, 431>(Layer::Figure1), WindowWithFace(),
    Speaks<Cast::kMaid>(u"姫様……！　姫様ぁっ……！",
        u"どうして、どうしてこんなことに……！"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), EndScene());
// Death has no function-backed princess member. kDeath1 is a plain step list ending in EndScene
// and sets no VarGameOver, so in this file only disgrace and assassination can end the game.
// HomeBackdrop(kSubject) picks the picture from the subject unit, so lords 2 to 13 need no
// backdrop of their own.
constexpr auto kDeath2 = Steps(HomeBackdrop(kSubject), UnitSpeaks<2, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kGodefroy>(u"ば、馬鹿な……この、わしが……。")), EndScene());
constexpr auto kDeath3 = Steps(HomeBackdrop(kSubject), UnitSpeaks<3, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4690, 30, 2>(), u"……ふっ、私を倒すか。",
        u"悪くない……腕だ……。",
        u"せいぜい……退屈しない国を……作るんだな……。")), EndScene());
constexpr auto kDeath4 = Steps(HomeBackdrop(kSubject), UnitSpeaks<4, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kBalthazar>(Voice<Cast::kBalthazar, 4690, 30, 1>(), u"見事じゃ……！　武人として、悔いはない……。",
        u"戦場で果てるは、本懐……じゃ……。")), EndScene());
constexpr auto kDeath5 = Steps(HomeBackdrop(kSubject), UnitSpeaks<5, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kErnest>(u"まだ……読みたい本が……ありましたのに……。",
        u"知ることも……ここで、終わりですか……。")), EndScene());
constexpr auto kDeath6 = Steps(HomeBackdrop(kSubject), UnitSpeaks<6, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kVictor>(u"計算……違い、でしたな……。",
        u"この取引は……私の負け、です……。",
        u"……港を、頼みますよ……。")), EndScene());
constexpr auto kDeath7 = Steps(HomeBackdrop(kSubject), UnitSpeaks<7, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kGaston>(u"が、がは……っ！　こ、この俺様が……！",
        u"ちくしょう……まだ、暴れたりねえってのに……。")), EndScene());
constexpr auto kDeath8 = Steps(HomeBackdrop(kSubject), UnitSpeaks<8, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kArnaud>(u"い、痛い……。",
        u"僕、やっぱり……戦いなんて、向いてなかった……。",
        u"みんな……ごめん……。")), EndScene());
constexpr auto kDeath9 = Steps(HomeBackdrop(kSubject), UnitSpeaks<9, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kRene>(u"これも……定め、でしょうか……。",
        u"民のことを……どうか……。",
        u"……穏やかな、国を……。")), EndScene());
constexpr auto kDeath10 = Steps(HomeBackdrop(kSubject), UnitSpeaks<10, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kMarguerite>(u"あなた……わたくし、守れませんでした……。",
        u"でも……悔いは、ありません……。",
        u"あなたの地を……最後まで……。")), EndScene());
constexpr auto kDeath11 = Steps(HomeBackdrop(kSubject), UnitSpeaks<11, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kFernand>(u"まさか……わしの命が、ここで尽きるとは……。",
        u"ふ、ふん……読み違えたわい……。",
        u"あの発明……完成させたかった……のう……。")), EndScene());
constexpr auto kDeath12 = Steps(HomeBackdrop(kSubject), UnitSpeaks<12, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kPierre>(u"いたいよ……じいや……。",
        u"叔父上……たすけて……",
        u"……ぼく……いい子に……するから……。")), EndScene());
// As in its disgrace, the bishop's death uses pose 3 twice and so shows no falling figure.
constexpr auto kDeath13 = Steps(HomeBackdrop(kSubject), UnitSpeaks<13, 3, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kCelestin>(u"神よ……この魂を、御許へ……。",
        u"皆に……安らぎのあらんことを……。")), EndScene());
// Knight deaths from 21 to 45 all take their backdrop from AreaScene(kSubject), so the picture
// depends on where the subject is rather than on the member.
constexpr auto kDeath21 = Steps(AreaScene(kSubject), UnitSpeaks<21, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4690, 30, 2>(), u"くっ……まだ、守りたいものが……あったのに……。",
        u"最後まで……お仕え、できなくて……すみません……。")), EndScene());
constexpr auto kDeath22 = Steps(AreaScene(kSubject), UnitSpeaks<22, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4690, 30, 2>(), u"……しくじった、か……。", u"混じり物の俺にしては……上出来な最期だ……。", u"……さらばだ。")), EndScene());
constexpr auto kDeath23 = Steps(AreaScene(kSubject), UnitSpeaks<23, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4390, 30, 2>(), u"戦いの中で……逝けるなら……本望だ……。",
        u"あとは……頼んだ……。")), EndScene());
constexpr auto kDeath24 = Steps(AreaScene(kSubject), UnitSpeaks<24, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4390, 30, 2>(), u"最後に……もう一枚……描きたかった……。", u"……まあ、いいでしょう……。")), EndScene());
constexpr auto kDeath25 = Steps(AreaScene(kSubject), UnitSpeaks<25, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4690, 30, 2>(), u"騎士として……戦いの中で果てるなら……",
        u"ご先祖様も……許して……くださるでしょうか……。")), EndScene());
constexpr auto kDeath26 = Steps(AreaScene(kSubject), UnitSpeaks<26, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4690, 30, 1>(), u"……はは、かっこ悪いなあ……僕……。",
        u"……でも、ちょっとだけ……楽しかった……です……。")), EndScene());
constexpr auto kDeath27 = Steps(AreaScene(kSubject), UnitSpeaks<27, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4690, 30, 1>(), u"へへ……ちっと、無理しすぎたかな……。",
        u"おっかあ……今、帰るよ……。")), EndScene());
// Unit 28 again passes pose 3 for both the fall and the stand, so its figure does not change.
constexpr auto kDeath28 = Steps(AreaScene(kSubject), UnitSpeaks<28, 3, 3>(Layer::Figure1, Uniform26::Fixed, Speaks<Cast::kVincent>(u"……ここまで、か……。")), EndScene());
constexpr auto kDeath29 = Steps(AreaScene(kSubject), UnitSpeaks<29, 43, 3>(Layer::Figure1, Uniform26::Fixed, Speaks<Cast::kDamien>(u"無念……お役に立てず、申し訳……ございません……。")), EndScene());
constexpr auto kDeath30 = Steps(AreaScene(kSubject), UnitSpeaks<30, 43, 3>(Layer::Figure1, Uniform26::Fixed, Speaks<Cast::kJulien>(u"……姫君……お先に……失礼、します……。")), EndScene());
constexpr auto kDeath31 = Steps(AreaScene(kSubject), UnitSpeaks<31, 43, 3>(Layer::Figure1, Uniform26::Fixed, Speaks<Cast::kLeon>(u"やれやれ……最後くらい、楽させてくださいよ……。")), EndScene());
constexpr auto kDeath32 = Steps(AreaScene(kSubject), UnitSpeaks<32, 43, 3>(Layer::Figure1, Uniform26::Fixed, Speaks<Cast::kBenoit>(u"わたし……騎士、でした……か……。")), EndScene());
constexpr auto kDeath33 = Steps(AreaScene(kSubject), UnitSpeaks<33, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kColin>(u"妻に……娘たちに……伝えて、ください……。",
        u"……愛している、と……。")), EndScene());
constexpr auto kDeath34 = Steps(AreaScene(kSubject), UnitSpeaks<34, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kMathias>(u"計算、外れ……か……。",
        u"確率の低い方を……引いてしまった……。",
        u"……非合理な、最期だ……。")), EndScene());
constexpr auto kDeath35 = Steps(AreaScene(kSubject), UnitSpeaks<35, 43, 3>(Layer::Figure1, Uniform26::Fixed, Speaks<Cast::kTheo>(u"僕……もっと、強く……なりたかった……なあ……。")), EndScene());
constexpr auto kDeath36 = Steps(AreaScene(kSubject), UnitSpeaks<36, 43, 3>(Layer::Figure1, Uniform26::Fixed, Speaks<Cast::kGuillaume>(u"……ようやく、眠れる……。")), EndScene());
constexpr auto kDeath37 = Steps(AreaScene(kSubject), UnitSpeaks<37, 43, 3>(Layer::Figure1, Uniform26::Fixed, Speaks<Cast::kBastien>(u"すまねえ……妹よ……。")), EndScene());
constexpr auto kDeath38 = Steps(AreaScene(kSubject), UnitSpeaks<38, 43, 3>(Layer::Figure1, Uniform26::Fixed, Speaks<Cast::kCedric>(u"すまぬ……妻よ……無念……。")), EndScene());
constexpr auto kDeath39 = Steps(AreaScene(kSubject), UnitSpeaks<39, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kOscar>(u"へっ……ついてねえや……。",
        u"オスカー様……俺も、今……そっちへ……。")), EndScene());
constexpr auto kDeath40 = Steps(AreaScene(kSubject), UnitSpeaks<40, 43, 3>(Layer::Figure1, Uniform26::Fixed,
    Speaks<Cast::kMichel>(u"痛い……目の前が、暗い……。",
        u"僕……なんだか、眠くなってきました……。",
        u"……父上……ごめん、なさい……。")), EndScene());
constexpr auto kDeath41 = Steps(AreaScene(kSubject), UnitSpeaks<41, 43, 3>(Layer::Figure1, Uniform26::Fixed, Speaks<Cast::kMirrorKnight>(u"……鏡は、砕け散る……。")), EndScene());
constexpr auto kDeath42 = Steps(AreaScene(kSubject), UnitSpeaks<42, 43, 3>(Layer::Figure1, Uniform26::Fixed, Speaks<Cast::kDuskKnight>(u"……夜が、明ける……か……。")), EndScene());
constexpr auto kDeath43 = Steps(AreaScene(kSubject), UnitSpeaks<43, 43, 3>(Layer::Figure1, Uniform26::Fixed, Speaks<Cast::kIronKnight>(u"……無念。")), EndScene());
constexpr auto kDeath44 = Steps(AreaScene(kSubject), UnitSpeaks<44, 43, 3>(Layer::Figure1, Uniform26::Fixed, Speaks<Cast::kCrimsonKnight>(u"俺の炎が……消える……だと……！")), EndScene());
constexpr auto kDeath45 = Steps(AreaScene(kSubject), UnitSpeaks<45, 43, 3>(Layer::Figure1, Uniform26::Fixed, Speaks<Cast::kOdile>(u"ふふ……幕切れにしては、悪くないわね……。")), EndScene());

// ------------------------------------------------------------ Assassinated

// The princess: the maid finds her; in a running game the narration of
// what followed and the end picture, after which the game is over.
constexpr auto kAssassinated1Head = Steps(
    Backdrop(kBac<"ha310000">), FigureByCode<Cast::kMaid, 431>(Layer::Figure1), Wait(10, 10), WindowWithFace(),
    Speaks<Cast::kMaid>(u"ひ、姫様！？　しっかりなさってください、姫様！",
        u"誰か、誰か来て！　姫様が……！"),
    Speaks<Cast::kMaid>(u"どうして……どうして姫様が、こんな目に……！",
        u"お願いです、目を開けてください……！"),
    Speaks<Cast::kMaid>(u"いや……いやです、姫様……！",
        u"わたくしを置いていかないでください……！"));
// The assassination fall shows the narration plate and face, then lays kMessageBackdrop before the
// first of nine narration pages. It fades out a second time before clearing to the end picture. As
// with disgrace, setting VarGameOver is the last step and there is no EndScene.
constexpr auto kAssassinated1Fall = Steps(
    FadeOutScene(), TextWindow(), CastFace<Cast::kNarration, 0, 1>(), Backdrop(kMessageBackdrop),
    Speaks<Cast::kNarration>(u"その夜、王女リュシエンヌは",
        u"何者かの放った刺客の手にかかり、",
        u"帰らぬ人となった。"),
    Speaks<Cast::kNarration>(u"知らせはたちまち王都を駆けめぐり、",
        u"人々は嘆き、あるいは声をひそめて",
        u"下手人の名をささやき合った。"),
    Speaks<Cast::kNarration>(u"摂政は直ちに城門を閉ざし、",
        u"下手人の行方を追わせたが、",
        u"その正体はついに知れなかった。"),
    Speaks<Cast::kNarration>(u"王女を支えた騎士たちは剣を置き、",
        u"ある者は王宮を去り、",
        u"ある者は仇を討つと誓って姿を消した。"),
    Speaks<Cast::kNarration>(u"王位を巡る争いは、",
        u"王女の死によって終わりを告げた。",
        u"だが、それは新たな混乱の始まりでもあった。"),
    Speaks<Cast::kNarration>(u"主なき王国は乱れ、",
        u"諸侯はそれぞれの旗を掲げて",
        u"互いに剣を向け合った。"),
    Speaks<Cast::kNarration>(u"王女が夢見た穏やかな国は、",
        u"ついに訪れることはなかった。"),
    Speaks<Cast::kNarration>(u"侍女はひとり、王女の墓に花を手向け続けた。",
        u"その花が絶えることは、",
        u"生涯一度もなかったという。"),
    Speaks<Cast::kNarration>(u"――こうして、王女リュシエンヌの物語は",
        u"志半ばにして、",
        u"幕を閉じたのである。"),
    FadeOutScene(), ClearScreen(), Backdrop(kBac<"ib040000">), WaitPage(30), SetVar(VarGameOver, 1));

// clang-format on
int AssassinatedLine1(SceneScript& s)
{
    // IsInGame is read once, before anything plays, and turned into a bool with != 0. The same
    // value decides both whether the mourning music starts and which ending follows.
    bool inGame = s.Data->IsInGame() != 0;
    // In a running game the mourning music is set before the maid's lines, so it plays under the
    // head. Outside a game no music is set here.
    if (inGame)
        s.Drama->SetMusic(30, kMourningMusic);
    // A failed head returns 0, so neither EndScene nor the fall runs. Unlike the other maid
    // scenes, kAssassinated1Head leaves her on code 431 and does not switch her back to 30.
    if (!RunSteps<kAssassinated1Head>(s, u"AssassinatedLine1"))
        return 0;
    if (!inGame)
    {
        // The head has no EndScene, so the out-of-game branch closes the scene itself and returns
        // 1 without reaching VarGameOver.
        EndScene(s);
        return 1;
    }
    // In a game the fall's result becomes the call's result. The scene is left on the end picture
    // with VarGameOver set once the fall has run to its last step.
    return RunSteps<kAssassinated1Fall>(s, u"AssassinatedLine1");
}

// clang-format off

constexpr auto kAssassinated2 = Steps(HomeBackdrop(kSubject), UnitSpeaks<2, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kGodefroy>(u"ぐっ……！　き、貴様、誰の差し金だ……！",
        u"このゴドフロワを闇討ちとは……卑怯な……。",
        u"わしの、野望が……。")), EndScene());
// Lord assassinations 2 to 13 are staged at HomeBackdrop(kSubject) and pass Uniform26::Read. The
// bishop's entry again uses pose 3 twice.
constexpr auto kAssassinated3 = Steps(HomeBackdrop(kSubject), UnitSpeaks<3, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kRaoul>(u"……背中から、とはな……。",
        u"私には……ふさわしい最期かもしれん……。",
        u"……ふん……笑わせる……。")), EndScene());
constexpr auto kAssassinated4 = Steps(HomeBackdrop(kSubject), UnitSpeaks<4, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kBalthazar>(u"な、何奴……！　ぐ、ぐおお……！",
        u"武人が、刃も交えず果てるとは……。",
        u"無念……じゃ……。")), EndScene());
constexpr auto kAssassinated5 = Steps(HomeBackdrop(kSubject), UnitSpeaks<5, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kErnest>(u"な……誰に、雇われたのです……？",
        u"私の知る……何かが……邪魔だったのですね……。",
        u"……約束は……守りましたよ……。")), EndScene());
constexpr auto kAssassinated6 = Steps(HomeBackdrop(kSubject), UnitSpeaks<6, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kVictor>(u"な……誰に、雇われたのです……？",
        u"私の首に……それほどの値が……ついていたとは……。",
        u"……高く、売れたもの……ですな……。")), EndScene());
constexpr auto kAssassinated7 = Steps(HomeBackdrop(kSubject), UnitSpeaks<7, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kGaston>(u"ぐあっ！？　て、てめえ、どこから……！",
        u"ひ、卑怯だぞ……正面から、来やがれ……！",
        u"ち、ちくしょう……。")), EndScene());
constexpr auto kAssassinated8 = Steps(HomeBackdrop(kSubject), UnitSpeaks<8, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kArnaud>(u"え……？　あ……血……？",
        u"ど、どうして……僕なんかを……。",
        u"こわい……よ……。")), EndScene());
constexpr auto kAssassinated9 = Steps(HomeBackdrop(kSubject), UnitSpeaks<9, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kRene>(u"あなたは……誰に、命じられたのですか……？",
        u"……いいえ、恨みはいたしません……。",
        u"どうか、民には……手を……。")), EndScene());
constexpr auto kAssassinated10 = Steps(HomeBackdrop(kSubject), UnitSpeaks<10, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kMarguerite>(u"卑劣な……！　闇に紛れて刃を振るうなんて……！",
        u"このような非道……決して、許されませんわ……。",
        u"民を……誰か……。")), EndScene());
constexpr auto kAssassinated11 = Steps(HomeBackdrop(kSubject), UnitSpeaks<11, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kFernand>(u"ふ……ふん……このわしが、不意を突かれるとは……。",
        u"見事な手際……誰の、差し金じゃ……？",
        u"……ああ、聞くまでもないわい……。")), EndScene());
constexpr auto kAssassinated12 = Steps(HomeBackdrop(kSubject), UnitSpeaks<12, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kPierre>(u"だ、だれ……何するの……！",
        u"ぼ、ぼくは……領主なんだぞ……じいや……。",
        u"……こわい、よ……。")), EndScene());
constexpr auto kAssassinated13 = Steps(HomeBackdrop(kSubject), UnitSpeaks<13, 3, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kCelestin>(u"神よ……この者の罪を、お赦しください……。",
        u"……私は、御許へ参ります……。")), EndScene());
// Knight assassinations 21 to 45 take their backdrop from AreaScene(kSubject). Unit 35 differs: it
// is built with Join and ServiceFigure instead of UnitSpeaks.
constexpr auto kAssassinated21 = Steps(AreaScene(kSubject), UnitSpeaks<21, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kHugues>(u"ぐっ……！　不意打ち、か……！",
        u"こんな所で……倒れるわけには……！",
        u"くそっ……体が、動かない……。")), EndScene());
constexpr auto kAssassinated22 = Steps(AreaScene(kSubject), UnitSpeaks<22, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kSimon>(u"……やられた、か。", u"刺客に背中を取られるとは、", u"俺も……鈍ったものだ……。")), EndScene());
constexpr auto kAssassinated23 = Steps(AreaScene(kSubject), UnitSpeaks<23, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kRoland>(u"卑怯者め……！　正面から来い……！",
        u"こんな……闇討ちの刃に……",
        u"倒れるというのか……！")), EndScene());
constexpr auto kAssassinated24 = Steps(AreaScene(kSubject), UnitSpeaks<24, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kMarcel>(u"背中からとは……無粋な、剣ですね……。",
        u"……せめて、美しく……倒れたかった……。",
        u"姫君に……よろしく……。")), EndScene());
constexpr auto kAssassinated25 = Steps(AreaScene(kSubject), UnitSpeaks<25, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kRichard>(u"騎士に刃を向けるなら、",
        u"せめて名乗ってから……にしていただきたかった……。",
        u"……無作法な、ことです……。")), EndScene());
constexpr auto kAssassinated26 = Steps(AreaScene(kSubject), UnitSpeaks<26, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kNoel>(u"……っ！　な、なんで、僕が……。",
        u"……はは、こんなの……聞いてない……。",
        u"……ちょっと、痛い、かな……。")), EndScene());
constexpr auto kAssassinated27 = Steps(AreaScene(kSubject), UnitSpeaks<27, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kThibault>(u"ぐはっ……！　ひ、卑怯だぞ、てめえ……！",
        u"ちくしょう……こんな、死に方……。")), EndScene());
// Unit 28 hears the blade coming.
constexpr auto kAssassinated28 = Steps(AreaScene(kSubject), UnitSpeaks<28, 3, 3>(Layer::Figure1, Uniform26::Read, Sound(kSnd<"070">),
    Speaks<Cast::kVincent>(u"ぐっ……！？　気配に、気づかなかっただと……！",
        u"……なかなかの、腕だ……。",
        u"……姫……すまん……。")), EndScene());
// Unit 28's entry above is the only one in this group that adds a Sound step inside UnitSpeaks,
// placed ahead of its lines.
constexpr auto kAssassinated29 = Steps(AreaScene(kSubject), UnitSpeaks<29, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kDamien>(u"な……何者……！",
        u"このような形で……果てるとは……。",
        u"お役に……立てず……。")), EndScene());
constexpr auto kAssassinated30 = Steps(AreaScene(kSubject), UnitSpeaks<30, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kJulien>(u"……そうか。",
        u"ついに、追いつかれましたか……。",
        u"……これも、運命でしょう……。")), EndScene());
constexpr auto kAssassinated31 = Steps(AreaScene(kSubject), UnitSpeaks<31, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kLeon>(u"おっと……こいつは、避けられませんでしたね……。",
        u"やれやれ……油断大敵、ってやつか……。",
        u"……昼寝の続きでも……しますか……。")), EndScene());
constexpr auto kAssassinated32 = Steps(AreaScene(kSubject), UnitSpeaks<32, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kBenoit>(u"うしろから……ずるい……。",
        u"くやしい、です……。")), EndScene());
constexpr auto kAssassinated33 = Steps(AreaScene(kSubject), UnitSpeaks<33, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kColin>(u"な……に……？",
        u"家に……帰らなければ……娘たちが……。")), EndScene());
constexpr auto kAssassinated34 = Steps(AreaScene(kSubject), UnitSpeaks<34, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kMathias>(u"この可能性は……考慮していませんでした……。",
        u"……不覚、です……。")), EndScene());
// Unit 35 falls in its plain form, or crouches (pose 03) in the uniform.
constexpr auto kAssassinated35 = Join(AreaScene(kSubject), Steps(
    ServiceFigure(Layer::Figure1, 35, PictureOfUnit<35, 431>(), PictureOfUnit<35, 2031>()), TextWindow(),
    Speaks<Cast::kTheo>(u"いたっ……！　な、なに……？",
        u"う……うまく、立てないや……。",
        u"……おかあさん……。"),
    ServiceFigure(Layer::Figure1, 35, PictureOfUnit<35, 30>(), PictureOfUnit<35, 2030>()), EndScene()));
// Unit 35 chose between its plain and uniform pictures through ServiceFigure for both the fall and
// the stand. From unit 36 on, the members return to UnitSpeaks with poses 43 and 3.
constexpr auto kAssassinated36 = Steps(AreaScene(kSubject), UnitSpeaks<36, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kGuillaume>(u"……ちっ。",
        u"背中を預ける相手など、いなかったからな……。",
        u"……当然の、報いか……。")), EndScene());
constexpr auto kAssassinated37 = Steps(AreaScene(kSubject), UnitSpeaks<37, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kBastien>(u"くそ……こいつは、もう……助からねえな……。",
        u"……妹を……頼みます……。")), EndScene());
constexpr auto kAssassinated38 = Steps(AreaScene(kSubject), UnitSpeaks<38, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kCedric>(u"ぐっ……！",
        u"英雄も……闇討ちには、勝てぬか……。",
        u"……姫様……すまぬ……。")), EndScene());
constexpr auto kAssassinated39 = Steps(AreaScene(kSubject), UnitSpeaks<39, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kOscar>(u"ぐっ……！　闇討ち、かよ……。",
        u"俺みてえな流れ者を、狙ってどうすんだ……。",
        u"……ついて、ねえなあ……。")), EndScene());
constexpr auto kAssassinated40 = Steps(AreaScene(kSubject), UnitSpeaks<40, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kMichel>(u"う、うう……痛い……。",
        u"どうして、僕なんかを……狙ったんですか……？",
        u"……誰か……。")), EndScene());
constexpr auto kAssassinated41 = Steps(AreaScene(kSubject), UnitSpeaks<41, 43, 3>(Layer::Figure1, Uniform26::Read, Speaks<Cast::kMirrorKnight>(u"……影に、刃は……届かぬはず……。")), EndScene());
constexpr auto kAssassinated42 = Steps(AreaScene(kSubject), UnitSpeaks<42, 43, 3>(Layer::Figure1, Uniform26::Read, Speaks<Cast::kDuskKnight>(u"……闇討ちとは、皮肉なものだ……。")), EndScene());
constexpr auto kAssassinated43 = Steps(AreaScene(kSubject), UnitSpeaks<43, 43, 3>(Layer::Figure1, Uniform26::Read, Speaks<Cast::kIronKnight>(u"……ぬかった。")), EndScene());
// Unit 44's scene stays on screen for the report that follows.
constexpr auto kAssassinated44 = Steps(AreaScene(kSubject), UnitSpeaks<44, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kCrimsonKnight>(u"俺の背中を狙うとは……いい度胸だ……ぜ……。")));
// Unit 45 closes with EndScene, unlike unit 44 just above, which leaves its scene open.
constexpr auto kAssassinated45 = Steps(AreaScene(kSubject), UnitSpeaks<45, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kOdile>(u"あら……わたくしが、こんな幕引きを迎えるなんて……。",
        u"……皮肉な、ものね……。")), EndScene());

// ---------------------------------------------------------------- Overwork

// The princess: the maid finds her with a fever.
constexpr auto kOverwork1 = Steps(
    Call(kOpenOverworkScene), FigureByCode<Cast::kMaid, 431>(Layer::Figure1), WindowWithFace(),
    Speaks<Cast::kMaid>(u"姫様！？　姫様、しっかりなさってください！",
        u"まあ、ひどいお熱……！"),
    Speaks<Cast::kMaid>(u"ご無理をなさりすぎです……。",
        u"今日はもう、ゆっくりお休みくださいませ。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), EndScene());
// Lords 2 to 12 set a room backdrop and wait, instead of calling the sick-room opener, so their
// collapses run no continue check before the unit appears. Several rooms are shared: lords 4, 5, 6
// and 12 use one, 2 and 8 another, and 7 and 9 a third.
constexpr auto kOverwork2 = Steps(Backdrop(kBac<"ha101000">), Wait(10, 10), UnitSpeaks<2, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kGodefroy>(u"う、うむ……？　目の前が、ぐらりと……。",
        u"い、いかん……宰相たる者、",
        u"このような所で倒れるわけには……。"),
    Speaks<Cast::kGodefroy>(u"ぐ、ぐう……少し、休ませてもらうぞ……。",
        u"わしがおらねば、国が回らんというのに……。")), EndScene());
constexpr auto kOverwork3 = Steps(Backdrop(kBac<"ha351100">), Wait(10, 10), UnitSpeaks<3, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kRaoul>(u"……くっ、体が言うことを聞かん。",
        u"この私が、疲れなどに膝をつくとはな……。")), EndScene());
constexpr auto kOverwork4 = Steps(Backdrop(kBac<"ha100000">), Wait(10, 10), UnitSpeaks<4, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kBalthazar>(u"むう……？　足が、もつれおる……。",
        u"この程度の務めで倒れるとは、",
        u"鍛え方が足りなかったか……。")), EndScene());
constexpr auto kOverwork5 = Steps(Backdrop(kBac<"ha100000">), Wait(10, 10), UnitSpeaks<5, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kErnest>(u"……少々、夜更かしが過ぎましたかね。")), EndScene());
constexpr auto kOverwork6 = Steps(Backdrop(kBac<"ha100000">), Wait(10, 10), UnitSpeaks<6, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kVictor>(u"……少々、働きすぎましたかな。",
        u"今日の商いは、ここまでに。",
        u"……しばらく、休ませていただきますよ。")), EndScene());
constexpr auto kOverwork7 = Steps(Backdrop(kBac<"ha111000">), Wait(10, 10), UnitSpeaks<7, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kGaston>(u"ぐおお……腹は減るし、体は重てえし……。",
        u"お、俺様としたことが……もう、動けねえ……。")), EndScene());
// Unit 8 has two pages inside one UnitSpeaks, so both are read before its figure stands again.
constexpr auto kOverwork8 = Steps(Backdrop(kBac<"ha101000">), Wait(10, 10), UnitSpeaks<8, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kArnaud>(u"あ、あれ……？　なんだか、目が回って……。",
        u"す、すみません……少しだけ……。"),
    Speaks<Cast::kArnaud>(u"いえ、大丈夫です！　まだやれます……！",
        u"……あ、やっぱり無理かも……。",
        u"ごめんなさい、横にならせてください……。")), EndScene());
// Unit 9 smiles it away first (pose 13), then gives in.
constexpr auto kOverwork9 = Join(Steps(Backdrop(kBac<"ha111000">), Wait(10, 10)), Steps(
    Show(Layer::Figure1, PictureOfUnit<9, 131>()), TextWindow(),
    Speaks<Cast::kRene>(u"ふふ、少し根を詰めすぎたようです。",
        u"ええ、大したことはございませんよ。"),
    Show(Layer::Figure1, PictureOfUnit<9, 431>()),
    Speaks<Cast::kRene>(u"……と申し上げたいところですが、",
        u"どうにも、体が重くて……。",
        u"今日はもう、休ませていただきます。"),
    UnitFigure<9, 3, kSilent>(Layer::Figure1, Uniform26::Read), EndScene()));
// Unit 9, just above, is built with Join and Show steps. It switches pictures between its two
// pages and ends with UnitFigure using kSilent, so it stands again without another line.
constexpr auto kOverwork10 = Steps(Backdrop(kBac<"ha211000">), Wait(10, 10), UnitSpeaks<10, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kMarguerite>(u"この程度のこと、なんでも……。",
        u"民が苦しんでいるというのに、",
        u"休んでなど……いられ……ません……。")), EndScene());
constexpr auto kOverwork11 = Steps(Backdrop(kBac<"ha201000">), Wait(10, 10), UnitSpeaks<11, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kFernand>(u"ごほっ……計算外じゃな。",
        u"この老体、もう無理がきかんわい……。")), EndScene());
constexpr auto kOverwork12 = Steps(Backdrop(kBac<"ha100000">), Wait(10, 10), UnitSpeaks<12, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kPierre>(u"ふわぁ……もう、くたくただよ……。",
        u"……ぼく、ちょっと寝るね……。")), EndScene());
// The bishop's scene stays on screen for the report that follows.
constexpr auto kOverwork13 = Steps(Call(kOpenOverworkScene), UnitSpeaks<13, 3, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kCelestin>(u"……祈りの途中で、意識が……。",
        u"神よ、しばしの休息を、お許しください……。")));
// Knights 21 to 45 all start with the sick-room opener, so their room depends on SubjectArea as
// OpenOverworkScene decides. Before them, the bishop's collapse carries no EndScene.
constexpr auto kOverwork21 = Steps(Call(kOpenOverworkScene), UnitSpeaks<21, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kHugues>(u"まだ……まだやれます……！",
        u"くっ……足に、力が入らない……。")), EndScene());
constexpr auto kOverwork22 = Steps(Call(kOpenOverworkScene), UnitSpeaks<22, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kSimon>(u"……駄目だ。", u"日の下で、働きすぎた。", u"しばらく休ませてもらう。")), EndScene());
constexpr auto kOverwork23 = Steps(Call(kOpenOverworkScene), UnitSpeaks<23, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kRoland>(u"この程度で倒れるなど……不甲斐ない……！",
        u"だが……体が、言うことを聞かん……。")), EndScene());
constexpr auto kOverwork24 = Steps(Call(kOpenOverworkScene), UnitSpeaks<24, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kMarcel>(u"おや……少し、目まいが……。",
        u"徹夜で筆を執るのとは、勝手が違いますね……。",
        u"少しだけ、休ませてください。")), EndScene());
constexpr auto kOverwork25 = Steps(Call(kOpenOverworkScene), UnitSpeaks<25, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kRichard>(u"お見苦しいところを……お見せしました……。",
        u"少しだけ、休ませてください。")), EndScene());
constexpr auto kOverwork26 = Steps(Call(kOpenOverworkScene), UnitSpeaks<26, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kNoel>(u"……だから言ったじゃないですか。",
        u"僕、こういうの向いてないって……。",
        u"……もう無理です。寝ます。")), EndScene());
constexpr auto kOverwork27 = Steps(Call(kOpenOverworkScene), UnitSpeaks<27, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kThibault>(u"へへ……力仕事なら任せろって、言ったんだがなあ……。",
        u"さすがに、へばっちまった……。",
        u"ちっと、横にならせてくだせえ……。")), EndScene());
constexpr auto kOverwork28 = Steps(Call(kOpenOverworkScene), UnitSpeaks<28, 3, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kVincent>(u"……さすがに、堪えた……。",
        u"慣れない仕事ばかりで、体より頭が疲れた……。",
        u"……少し、寝る……。")), EndScene());
constexpr auto kOverwork29 = Steps(Call(kOpenOverworkScene), UnitSpeaks<29, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kDamien>(u"面目ない……。",
        u"務めの途中で倒れるなど……。",
        u"しばし、お暇をいただきたく……。")), EndScene());
constexpr auto kOverwork30 = Steps(Call(kOpenOverworkScene), UnitSpeaks<30, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kJulien>(u"……まだです。",
        u"まだ、倒れるわけには……。",
        u"……くっ……。")), EndScene());
constexpr auto kOverwork31 = Steps(Call(kOpenOverworkScene), UnitSpeaks<31, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kLeon>(u"ほら、言わんこっちゃない……。",
        u"働きすぎは、体に毒なんですよ……。")), EndScene());
// Units 32, 36 and 41 to 44 collapse with a single one-line page.
constexpr auto kOverwork32 = Steps(Call(kOpenOverworkScene), UnitSpeaks<32, 43, 3>(Layer::Figure1, Uniform26::Read, Speaks<Cast::kBenoit>(u"……つかれ、ました……。")), EndScene());
constexpr auto kOverwork33 = Steps(Call(kOpenOverworkScene), UnitSpeaks<33, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kColin>(u"いやはや、面目ない……。",
        u"若い頃のつもりで、無理をしすぎたようです……。",
        u"少しだけ、休ませてください……。")), EndScene());
constexpr auto kOverwork34 = Steps(Call(kOpenOverworkScene), UnitSpeaks<34, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kMathias>(u"疲労の蓄積を、見誤りました……。",
        u"休息は……合理的な判断、です……。")), EndScene());
constexpr auto kOverwork35 = Steps(Call(kOpenOverworkScene), UnitSpeaks<35, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kTheo>(u"はあ、はあ……ぼ、僕、まだ大丈夫……",
        u"……じゃ、ないかも……。",
        u"目の前が、ぐるぐるする……。")), EndScene());
constexpr auto kOverwork36 = Steps(Call(kOpenOverworkScene), UnitSpeaks<36, 43, 3>(Layer::Figure1, Uniform26::Read, Speaks<Cast::kGuillaume>(u"……少し、眠る。")), EndScene());
constexpr auto kOverwork37 = Steps(Call(kOpenOverworkScene), UnitSpeaks<37, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kBastien>(u"張り切りすぎて、",
        u"体のことなんて忘れてたな……。",
        u"兄貴分が倒れてちゃ、世話ないや……。")), EndScene());
constexpr auto kOverwork38 = Steps(Call(kOpenOverworkScene), UnitSpeaks<38, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kCedric>(u"寄る年波には……勝てんわい……。",
        u"……少し、休ませてもらおう……。")), EndScene());
constexpr auto kOverwork39 = Steps(Call(kOpenOverworkScene), UnitSpeaks<39, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kOscar>(u"くそ……一歩も動けねえ……。",
        u"旅暮らしの体も、さすがに限界か……。")), EndScene());
constexpr auto kOverwork40 = Steps(Call(kOpenOverworkScene), UnitSpeaks<40, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kMichel>(u"ぼ、僕、もうへとへとです……。",
        u"まぶたが、勝手に閉じちゃって……。",
        u"……すう、すう……。")), EndScene());
constexpr auto kOverwork41 = Steps(Call(kOpenOverworkScene), UnitSpeaks<41, 43, 3>(Layer::Figure1, Uniform26::Read, Speaks<Cast::kMirrorKnight>(u"……鏡にも、休息は要る……。")), EndScene());
constexpr auto kOverwork42 = Steps(Call(kOpenOverworkScene), UnitSpeaks<42, 43, 3>(Layer::Figure1, Uniform26::Read, Speaks<Cast::kDuskKnight>(u"……しばし、闇に身を沈める……。")), EndScene());
constexpr auto kOverwork43 = Steps(Call(kOpenOverworkScene), UnitSpeaks<43, 43, 3>(Layer::Figure1, Uniform26::Read, Speaks<Cast::kIronKnight>(u"……休む。")), EndScene());
constexpr auto kOverwork44 = Steps(Call(kOpenOverworkScene), UnitSpeaks<44, 43, 3>(Layer::Figure1, Uniform26::Read, Speaks<Cast::kCrimsonKnight>(u"くそっ……俺の炎が、くすぶってやがる……！")), EndScene());
constexpr auto kOverwork45 = Steps(Call(kOpenOverworkScene), UnitSpeaks<45, 43, 3>(Layer::Figure1, Uniform26::Read,
    Speaks<Cast::kOdile>(u"ふう……さすがに、少し疲れたわ。",
        u"しばらく休ませてもらうわね。")), EndScene());

// The table holds four lines, DisgraceLine, DeathLine, AssassinatedLine and OverworkCollapse, each
// with members 1 to 13 and 21 to 45, 38 per line. Each princess entry for disgrace and
// assassination is a SceneFunction bound to its C++ function and given member number 1. Every
// other entry is an AsMember step list whose number matches its suffix, and numbers 14 to 20 have
// no entry in any line.
constexpr SceneDef kLossScenes[] = {
    SceneFunction(u"DisgraceLine", &DisgraceLine1, 1),
    AsMember<kDisgrace2>(u"DisgraceLine", 2), AsMember<kDisgrace3>(u"DisgraceLine", 3),
    AsMember<kDisgrace4>(u"DisgraceLine", 4), AsMember<kDisgrace5>(u"DisgraceLine", 5),
    AsMember<kDisgrace6>(u"DisgraceLine", 6), AsMember<kDisgrace7>(u"DisgraceLine", 7),
    AsMember<kDisgrace8>(u"DisgraceLine", 8), AsMember<kDisgrace9>(u"DisgraceLine", 9),
    AsMember<kDisgrace10>(u"DisgraceLine", 10), AsMember<kDisgrace11>(u"DisgraceLine", 11),
    AsMember<kDisgrace12>(u"DisgraceLine", 12), AsMember<kDisgrace13>(u"DisgraceLine", 13),
    AsMember<kDisgrace21>(u"DisgraceLine", 21), AsMember<kDisgrace22>(u"DisgraceLine", 22),
    AsMember<kDisgrace23>(u"DisgraceLine", 23), AsMember<kDisgrace24>(u"DisgraceLine", 24),
    AsMember<kDisgrace25>(u"DisgraceLine", 25), AsMember<kDisgrace26>(u"DisgraceLine", 26),
    AsMember<kDisgrace27>(u"DisgraceLine", 27), AsMember<kDisgrace28>(u"DisgraceLine", 28),
    AsMember<kDisgrace29>(u"DisgraceLine", 29), AsMember<kDisgrace30>(u"DisgraceLine", 30),
    AsMember<kDisgrace31>(u"DisgraceLine", 31), AsMember<kDisgrace32>(u"DisgraceLine", 32),
    AsMember<kDisgrace33>(u"DisgraceLine", 33), AsMember<kDisgrace34>(u"DisgraceLine", 34),
    AsMember<kDisgrace35>(u"DisgraceLine", 35), AsMember<kDisgrace36>(u"DisgraceLine", 36),
    AsMember<kDisgrace37>(u"DisgraceLine", 37), AsMember<kDisgrace38>(u"DisgraceLine", 38),
    AsMember<kDisgrace39>(u"DisgraceLine", 39), AsMember<kDisgrace40>(u"DisgraceLine", 40),
    AsMember<kDisgrace41>(u"DisgraceLine", 41), AsMember<kDisgrace42>(u"DisgraceLine", 42),
    AsMember<kDisgrace43>(u"DisgraceLine", 43), AsMember<kDisgrace44>(u"DisgraceLine", 44),
    AsMember<kDisgrace45>(u"DisgraceLine", 45),

    AsMember<kDeath1>(u"DeathLine", 1),
    AsMember<kDeath2>(u"DeathLine", 2), AsMember<kDeath3>(u"DeathLine", 3),
    AsMember<kDeath4>(u"DeathLine", 4), AsMember<kDeath5>(u"DeathLine", 5),
    AsMember<kDeath6>(u"DeathLine", 6), AsMember<kDeath7>(u"DeathLine", 7),
    AsMember<kDeath8>(u"DeathLine", 8), AsMember<kDeath9>(u"DeathLine", 9),
    AsMember<kDeath10>(u"DeathLine", 10), AsMember<kDeath11>(u"DeathLine", 11),
    AsMember<kDeath12>(u"DeathLine", 12), AsMember<kDeath13>(u"DeathLine", 13),
    AsMember<kDeath21>(u"DeathLine", 21), AsMember<kDeath22>(u"DeathLine", 22),
    AsMember<kDeath23>(u"DeathLine", 23), AsMember<kDeath24>(u"DeathLine", 24),
    AsMember<kDeath25>(u"DeathLine", 25), AsMember<kDeath26>(u"DeathLine", 26),
    AsMember<kDeath27>(u"DeathLine", 27), AsMember<kDeath28>(u"DeathLine", 28),
    AsMember<kDeath29>(u"DeathLine", 29), AsMember<kDeath30>(u"DeathLine", 30),
    AsMember<kDeath31>(u"DeathLine", 31), AsMember<kDeath32>(u"DeathLine", 32),
    AsMember<kDeath33>(u"DeathLine", 33), AsMember<kDeath34>(u"DeathLine", 34),
    AsMember<kDeath35>(u"DeathLine", 35), AsMember<kDeath36>(u"DeathLine", 36),
    AsMember<kDeath37>(u"DeathLine", 37), AsMember<kDeath38>(u"DeathLine", 38),
    AsMember<kDeath39>(u"DeathLine", 39), AsMember<kDeath40>(u"DeathLine", 40),
    AsMember<kDeath41>(u"DeathLine", 41), AsMember<kDeath42>(u"DeathLine", 42),
    AsMember<kDeath43>(u"DeathLine", 43), AsMember<kDeath44>(u"DeathLine", 44),
    AsMember<kDeath45>(u"DeathLine", 45),

    SceneFunction(u"AssassinatedLine", &AssassinatedLine1, 1),
    AsMember<kAssassinated2>(u"AssassinatedLine", 2), AsMember<kAssassinated3>(u"AssassinatedLine", 3),
    AsMember<kAssassinated4>(u"AssassinatedLine", 4), AsMember<kAssassinated5>(u"AssassinatedLine", 5),
    AsMember<kAssassinated6>(u"AssassinatedLine", 6), AsMember<kAssassinated7>(u"AssassinatedLine", 7),
    AsMember<kAssassinated8>(u"AssassinatedLine", 8), AsMember<kAssassinated9>(u"AssassinatedLine", 9),
    AsMember<kAssassinated10>(u"AssassinatedLine", 10), AsMember<kAssassinated11>(u"AssassinatedLine", 11),
    AsMember<kAssassinated12>(u"AssassinatedLine", 12), AsMember<kAssassinated13>(u"AssassinatedLine", 13),
    AsMember<kAssassinated21>(u"AssassinatedLine", 21), AsMember<kAssassinated22>(u"AssassinatedLine", 22),
    AsMember<kAssassinated23>(u"AssassinatedLine", 23), AsMember<kAssassinated24>(u"AssassinatedLine", 24),
    AsMember<kAssassinated25>(u"AssassinatedLine", 25), AsMember<kAssassinated26>(u"AssassinatedLine", 26),
    AsMember<kAssassinated27>(u"AssassinatedLine", 27), AsMember<kAssassinated28>(u"AssassinatedLine", 28),
    AsMember<kAssassinated29>(u"AssassinatedLine", 29), AsMember<kAssassinated30>(u"AssassinatedLine", 30),
    AsMember<kAssassinated31>(u"AssassinatedLine", 31), AsMember<kAssassinated32>(u"AssassinatedLine", 32),
    AsMember<kAssassinated33>(u"AssassinatedLine", 33), AsMember<kAssassinated34>(u"AssassinatedLine", 34),
    AsMember<kAssassinated35>(u"AssassinatedLine", 35), AsMember<kAssassinated36>(u"AssassinatedLine", 36),
    AsMember<kAssassinated37>(u"AssassinatedLine", 37), AsMember<kAssassinated38>(u"AssassinatedLine", 38),
    AsMember<kAssassinated39>(u"AssassinatedLine", 39), AsMember<kAssassinated40>(u"AssassinatedLine", 40),
    AsMember<kAssassinated41>(u"AssassinatedLine", 41), AsMember<kAssassinated42>(u"AssassinatedLine", 42),
    AsMember<kAssassinated43>(u"AssassinatedLine", 43), AsMember<kAssassinated44>(u"AssassinatedLine", 44),
    AsMember<kAssassinated45>(u"AssassinatedLine", 45),

    AsMember<kOverwork1>(u"OverworkCollapse", 1),
    AsMember<kOverwork2>(u"OverworkCollapse", 2), AsMember<kOverwork3>(u"OverworkCollapse", 3),
    AsMember<kOverwork4>(u"OverworkCollapse", 4), AsMember<kOverwork5>(u"OverworkCollapse", 5),
    AsMember<kOverwork6>(u"OverworkCollapse", 6), AsMember<kOverwork7>(u"OverworkCollapse", 7),
    AsMember<kOverwork8>(u"OverworkCollapse", 8), AsMember<kOverwork9>(u"OverworkCollapse", 9),
    AsMember<kOverwork10>(u"OverworkCollapse", 10), AsMember<kOverwork11>(u"OverworkCollapse", 11),
    AsMember<kOverwork12>(u"OverworkCollapse", 12), AsMember<kOverwork13>(u"OverworkCollapse", 13),
    AsMember<kOverwork21>(u"OverworkCollapse", 21), AsMember<kOverwork22>(u"OverworkCollapse", 22),
    AsMember<kOverwork23>(u"OverworkCollapse", 23), AsMember<kOverwork24>(u"OverworkCollapse", 24),
    AsMember<kOverwork25>(u"OverworkCollapse", 25), AsMember<kOverwork26>(u"OverworkCollapse", 26),
    AsMember<kOverwork27>(u"OverworkCollapse", 27), AsMember<kOverwork28>(u"OverworkCollapse", 28),
    AsMember<kOverwork29>(u"OverworkCollapse", 29), AsMember<kOverwork30>(u"OverworkCollapse", 30),
    AsMember<kOverwork31>(u"OverworkCollapse", 31), AsMember<kOverwork32>(u"OverworkCollapse", 32),
    AsMember<kOverwork33>(u"OverworkCollapse", 33), AsMember<kOverwork34>(u"OverworkCollapse", 34),
    AsMember<kOverwork35>(u"OverworkCollapse", 35), AsMember<kOverwork36>(u"OverworkCollapse", 36),
    AsMember<kOverwork37>(u"OverworkCollapse", 37), AsMember<kOverwork38>(u"OverworkCollapse", 38),
    AsMember<kOverwork39>(u"OverworkCollapse", 39), AsMember<kOverwork40>(u"OverworkCollapse", 40),
    AsMember<kOverwork41>(u"OverworkCollapse", 41), AsMember<kOverwork42>(u"OverworkCollapse", 42),
    AsMember<kOverwork43>(u"OverworkCollapse", 43), AsMember<kOverwork44>(u"OverworkCollapse", 44),
    AsMember<kOverwork45>(u"OverworkCollapse", 45),
};

// clang-format on

} // namespace

// The span covers all 152 entries of the static table and stays valid for the whole run.
std::span<const SceneDef> LossScenes()
{
    return kLossScenes;
}

} // namespace GTav
