// Loss notices: DisgraceLine (honour lost), DeathLine (killed),
// AssassinatedLine and OverworkCollapse, one member per character. Each
// shows the character falling, its words, then its standing figure again
// before the scene ends. The princess's disgrace and assassination are the
// game-over scenes: played in a running game they set VarGameOver.
#include "scenario/calls/LossScenes.h"

#include "scenario/calls/ConversationSprites.h"
#include "scenario/cast/Cast.h"
#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace CallSprites;

constexpr const char16_t* kMourningMusic = kMus<"02">;

// The sick room where a unit that collapsed is laid: its western wing for
// areas 3 and 11. The members go on whatever its continue check answers.
int OpenOverworkScene(CGTavScr& s)
{
    IGTavDrama* drama = s.Drama;
    drama->SetSprite(kLayerBackdrop, s.SubjectArea == 3 || s.SubjectArea == 11 ? kBac<"ha311000"> : kBac<"ha310000">);
    drama->SetTransition(10, nullptr, 0.0f);
    drama->WaitFrames(10);
    return CanContinue(s);
}

constexpr SceneDef kOpenOverworkScene = SceneFunction(u"OpenOverworkScene", &OpenOverworkScene);

// The member's figure falling (pose 43; the bishop and unit 28 pose 03),
// and standing again (pose 03) once its words are read; units 41 to 45
// show their face instead and take it away.
template <int U> constexpr Step FallFigure(Uniform26 form)
{
    if constexpr (IsDarkKnight<U>())
        return Face(DarkFace<U>());
    else if constexpr (U == 13)
        return Sprite(Layer::Figure1, CharaPath<U, 0, 3, 1>());
    else if constexpr (U == 28)
        return Sprite(Layer::Figure1, CharaPath<U, 2, 3, 1>());
    else if constexpr (U <= 12)
        return Sprite(Layer::Figure1, CharaPath<U, 0, 43, 1>());
    else
        return KnightFigure<U, 43, 1>(Layer::Figure1, form);
}

template <int U> constexpr Step StandFigure(Uniform26 form)
{
    if constexpr (IsDarkKnight<U>())
        return ClearLayer(Layer::Face);
    else if constexpr (U <= 13)
        return Sprite(Layer::Figure1, CharaPath<U, 0, 3, 0>());
    else
        return KnightFigure<U, 3, 0>(Layer::Figure1, form);
}

// Opening, falling figure, text window, pages, standing figure and, unless
// the member leaves its picture up, the scene's end.
template <int U, bool End, std::size_t N, class... P>
constexpr auto Notice(const std::array<Step, N>& opening, Uniform26 form, P... pages)
{
    if constexpr (End)
        return Join(opening, Steps(FallFigure<U>(form), TextWindow(), pages..., StandFigure<U>(form), EndScene()));
    else
        return Join(opening, Steps(FallFigure<U>(form), TextWindow(), pages..., StandFigure<U>(form)));
}

template <int U> constexpr auto DisgraceOpening()
{
    if constexpr (U == 22)
        return Steps(); // over whatever backdrop is up
    else if constexpr (U == 25)
        return Steps(Backdrop(kBac<"ha140000">));
    else if constexpr (U == 13)
        return Steps(AreaScene(kSubject));
    else
        return Steps(Backdrop(kBac<"ha170000">));
}

// Deaths and assassinations: a lord at home, a knight in its area's scene.
template <int U> constexpr auto HomeOpening()
{
    if constexpr (U <= 13)
        return Steps(HomeBackdrop(kSubject));
    else
        return Steps(AreaScene(kSubject));
}

template <int U, class... P> constexpr auto Disgrace(P... pages)
{
    return Notice<U, true>(DisgraceOpening<U>(), Uniform26::Fixed, pages...);
}

template <int U, class... P> constexpr auto Death(P... pages)
{
    return Notice<U, true>(HomeOpening<U>(), Uniform26::Fixed, pages...);
}

template <int U, bool End = true, class... P> constexpr auto Assassinated(P... pages)
{
    return Notice<U, End>(HomeOpening<U>(), Uniform26::Read, pages...);
}

// Collapses of the bishop and the knights, in the sick room.
template <int U, bool End = true, class... P> constexpr auto Overwork(P... pages)
{
    return Notice<U, End>(Steps(Call(kOpenOverworkScene)), Uniform26::Read, pages...);
}

// Collapses of the lords 2 to 12, in their own rooms.
template <int U, class... P> constexpr auto OverworkAtHome(const char16_t* backdrop, P... pages)
{
    return Notice<U, true>(Steps(Backdrop(backdrop), Wait(10, 10)), Uniform26::Read, pages...);
}

// clang-format off

// ---------------------------------------------------------------- Disgrace

// The princess: the maid's lament; in a running game the narration of her
// fall and the end picture, after which the game is over.
constexpr auto kDisgrace1Head = Steps(
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kMaid, 431>(Layer::Figure1), TextWindow(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 290, 40, 2>(), u"姫様……！　姫様のお名前が、このように貶められるなんて……。",
        u"もう王宮には、姫様の居場所がございません……。",
        u"どうか、どうかお気を確かに……！"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1));
constexpr auto kDisgrace1Fall = Steps(
    FadeOutScene(), TextWindow(), Face(kNarrationFace),
    Speaks<Cast::kNarration>(u"王女リュシエンヌの名は地に落ち、",
        u"その手を取ろうとする者は、ひとりもいなくなった。"),
    Speaks<Cast::kNarration>(u"王位への望みは絶たれ、",
        u"王女はひっそりと王宮を去ったという……。"),
    ClearScreen(), Backdrop(kBac<"ib040000">), WaitPage(30), SetVar(VarGameOver, 1));

// clang-format on
int DisgraceLine1(CGTavScr& s)
{
    if (!RunSteps<kDisgrace1Head>(s, u"DisgraceLine1"))
        return 0;
    if (!s.Data->IsInGame())
    {
        EndScene(s);
        return 1;
    }
    return RunSteps<kDisgrace1Fall>(s, u"DisgraceLine1");
}

// clang-format off

constexpr auto kDisgrace2 = Disgrace<2>(
    Speaks<Cast::kGodefroy>(u"な、なんということだ……この宰相ゴドフロワが、",
        u"かような辱めを受けようとは……！"));
constexpr auto kDisgrace3 = Disgrace<3>(
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4690, 40, 1>(), u"……ふん。地に落ちた名などに未練はない。",
        u"だが覚えておけ。",
        u"私を笑った者は、いずれ必ず後悔させてやる。"));
constexpr auto kDisgrace4 = Disgrace<4>(
    Speaks<Cast::kBalthazar>(Voice<Cast::kBalthazar, 4690, 40, 1>(), u"武人として、これ以上の恥はない……。",
        u"もはや合わせる顔もない。わしはこの地を去る。"));
constexpr auto kDisgrace5 = Disgrace<5>(
    Speaks<Cast::kErnest>(u"信を失った領主に、治める資格はありません。",
        u"書物ばかり読んで、民の声を聞き損ねたのでしょう。",
        u"……潔く身を引きましょう。"));
constexpr auto kDisgrace6 = Disgrace<6>(
    Speaks<Cast::kVictor>(u"信用を失った商人に、価値などありませんな。",
        u"帳簿の最後の一行が、こんな形で締めくくられるとは。",
        u"……潔く、店じまいといたしましょう。"));
constexpr auto kDisgrace7 = Disgrace<7>(
    Speaks<Cast::kGaston>(u"な、なんだとお！？　この俺様が笑い者だと！？",
        u"ぐぬぬ……覚えてやがれ！",
        u"こんな所、こっちから出て行ってやらあ！"));
constexpr auto kDisgrace8 = Disgrace<8>(
    Speaks<Cast::kArnaud>(u"ぼ、僕のせいで、皆に迷惑を……。",
        u"やっぱり僕なんかに、領主は無理だったんです……。",
        u"……ごめんなさい。"));
constexpr auto kDisgrace9 = Disgrace<9>(
    Speaks<Cast::kRene>(u"人の信を失っては、何も守れません。",
        u"至らぬ身でございました。",
        u"民には、どうかよき主が現れますように。"));
constexpr auto kDisgrace10 = Disgrace<10>(
    Speaks<Cast::kMarguerite>(u"正しくあろうとした結果が、これですのね……。",
        u"いいえ、言い訳はいたしません。",
        u"恥を知る者として、身を引くのが筋ですわ。"));
constexpr auto kDisgrace11 = Disgrace<11>(
    Speaks<Cast::kFernand>(u"ふん、これは手痛い失策じゃわい。",
        u"名を失えば、何をやっても空回りするばかり。",
        u"工房にこもるとしよう。……今はな。"));
constexpr auto kDisgrace12 = Disgrace<12>(
    Speaks<Cast::kPierre>(u"みんな、ぼくのこと悪く言うんだ……。",
        u"ぼく、何も悪いことしてないのに……。",
        u"……もういいよ。じいや、おうちに帰ろう。"));
constexpr auto kDisgrace13 = Disgrace<13>(
    Speaks<Cast::kCelestin>(u"神の御前で、恥ずべき姿をさらしてしまいました。",
        u"しばし身を退き、祈りの日々に戻りましょう。"));
constexpr auto kDisgrace21 = Disgrace<21>(
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4690, 40, 2>(), u"僕は……騎士失格だ……。",
        u"剣を捧げた方の顔に、泥を塗ってしまった。",
        u"もう、ここにはいられない。"));
constexpr auto kDisgrace22 = Disgrace<22>(
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4690, 40, 1>(), u"……ずいぶんと評判を落としたものだ。", u"潮時だな。世話になった。"));
constexpr auto kDisgrace23 = Disgrace<23>(
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4390, 40, 2>(), u"長く剣を取ってきて、この体たらくとはな……！", u"己が許せん。", u"一からやり直すため、ここを去る。"));
constexpr auto kDisgrace24 = Disgrace<24>(
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4390, 40, 2>(), u"地に落ちた名を引きずって歩くのは、無粋というもの。",
        u"私は、ここで剣を置きましょう。",
        u"……どうか、お元気で。"));
constexpr auto kDisgrace25 = Disgrace<25>(
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4690, 40, 1>(), u"騎士の誇りを失った僕に、", u"もうお仕えする資格はありません。"));
constexpr auto kDisgrace26 = Disgrace<26>(
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4690, 40, 2>(), u"……はは。こうなるとは思ってましたよ。",
        u"僕なんか、どうせこんなもんです。",
        u"……さよなら。"));
constexpr auto kDisgrace27 = Disgrace<27>(
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4690, 40, 1>(), u"すまねえ……俺みてえな無骨者が、",
        u"でけえ顔してたのが間違いだったんだ。",
        u"田舎に帰って、畑でも耕しまさあ。"));
constexpr auto kDisgrace28 = Disgrace<28>(
    Speaks<Cast::kVincent>(u"……分かった。出ていく。どこへ行っても同じだ。"));
constexpr auto kDisgrace29 = Disgrace<29>(
    Speaks<Cast::kDamien>(u"面目次第もございません。",
        u"名を汚した以上、ここに留まるわけにはまいりません。",
        u"これにて、お暇をいただきます。"));
constexpr auto kDisgrace30 = Disgrace<30>(
    Speaks<Cast::kJulien>(u"……申し訳ありません。",
        u"この身の不徳が、すべてを台無しにした。",
        u"もう二度と、剣を取る資格はありません。"));
constexpr auto kDisgrace31 = Disgrace<31>(
    Speaks<Cast::kLeon>(u"いやはや、やらかしましたね。",
        u"ま、こういう時はさっさと消えるに限りますよ。"));
constexpr auto kDisgrace32 = Disgrace<32>(
    Speaks<Cast::kBenoit>(u"わたし、はずかしい……。さようなら、です。"));
constexpr auto kDisgrace33 = Disgrace<33>(
    Speaks<Cast::kColin>(u"私としたことが、とんでもないことを……。",
        u"申し訳ありません。もう、ここにはいられません。"));
constexpr auto kDisgrace34 = Disgrace<34>(
    Speaks<Cast::kMathias>(u"評価が底を打った以上、",
        u"私がここに留まる合理的な理由はありません。",
        u"……撤退します。"));
constexpr auto kDisgrace35 = Disgrace<35>(
    Speaks<Cast::kTheo>(u"う、うう……僕、立派な騎士になれなかった……。",
        u"みんな、ごめんなさい……。",
        u"……もっと強くなって、いつか帰ってきます。"));
constexpr auto kDisgrace36 = Disgrace<36>(
    Speaks<Cast::kGuillaume>(u"……名など、初めから要らなかった。",
        u"俺は、また一人に戻るだけだ。"));
constexpr auto kDisgrace37 = Disgrace<37>(
    Speaks<Cast::kBastien>(u"兄貴分を名乗っておきながら、",
        u"皆の信用を失っちまうとはな……。",
        u"俺は、ここを去るべきなんだろう。"));
constexpr auto kDisgrace38 = Disgrace<38>(
    Speaks<Cast::kCedric>(u"老いぼれの出る幕は、もうないようじゃ。",
        u"……村へ帰るとしよう。"));
constexpr auto kDisgrace39 = Disgrace<39>(
    Speaks<Cast::kOscar>(u"……こりゃあ、まずいことになっちまったな。",
        u"みんなの目が冷てえや。",
        u"しばらく、旅の空に戻るとするか。"));
constexpr auto kDisgrace40 = Disgrace<40>(
    Speaks<Cast::kMichel>(u"皆さん、僕のことを見限ってしまったんですね……。",
        u"僕なりに、精一杯やってきたのに……。",
        u"……ぐすっ。僕、家に帰ります……。"));
constexpr auto kDisgrace41 = Disgrace<41>(Speaks<Cast::kMirrorKnight>(u"……鏡は曇り、もはや何も映さぬ。"));
constexpr auto kDisgrace42 = Disgrace<42>(Speaks<Cast::kDuskKnight>(u"……宵闇に、名など要らぬ。"));
constexpr auto kDisgrace43 = Disgrace<43>(Speaks<Cast::kIronKnight>(u"……去る。"));
constexpr auto kDisgrace44 = Disgrace<44>(Speaks<Cast::kCrimsonKnight>(u"ちっ、俺の炎もここまでか……！"));
constexpr auto kDisgrace45 = Disgrace<45>(
    Speaks<Cast::kOdile>(u"あら……わたくしの名も、ずいぶん安くなったものね。",
        u"いいわ、舞台を降りてあげる。"));

// ------------------------------------------------------------------- Death

// The princess: the maid mourns beside her face.
constexpr auto kDeath1 = Steps(
    HomeBackdrop(kSubject), FigureByCode<Cast::kMaid, 431>(Layer::Figure1), WindowWithFace(),
    Speaks<Cast::kMaid>(u"姫様……！　姫様ぁっ……！",
        u"どうして、どうしてこんなことに……！"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), EndScene());
constexpr auto kDeath2 = Death<2>(
    Speaks<Cast::kGodefroy>(u"ば、馬鹿な……この、わしが……。"));
constexpr auto kDeath3 = Death<3>(
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4690, 30, 2>(), u"……ふっ、私を倒すか。",
        u"悪くない……腕だ……。",
        u"せいぜい……退屈しない国を……作るんだな……。"));
constexpr auto kDeath4 = Death<4>(
    Speaks<Cast::kBalthazar>(Voice<Cast::kBalthazar, 4690, 30, 1>(), u"見事じゃ……！　武人として、悔いはない……。",
        u"戦場で果てるは、本懐……じゃ……。"));
constexpr auto kDeath5 = Death<5>(
    Speaks<Cast::kErnest>(u"まだ……読みたい本が……ありましたのに……。",
        u"知ることも……ここで、終わりですか……。"));
constexpr auto kDeath6 = Death<6>(
    Speaks<Cast::kVictor>(u"計算……違い、でしたな……。",
        u"この取引は……私の負け、です……。",
        u"……港を、頼みますよ……。"));
constexpr auto kDeath7 = Death<7>(
    Speaks<Cast::kGaston>(u"が、がは……っ！　こ、この俺様が……！",
        u"ちくしょう……まだ、暴れたりねえってのに……。"));
constexpr auto kDeath8 = Death<8>(
    Speaks<Cast::kArnaud>(u"い、痛い……。",
        u"僕、やっぱり……戦いなんて、向いてなかった……。",
        u"みんな……ごめん……。"));
constexpr auto kDeath9 = Death<9>(
    Speaks<Cast::kRene>(u"これも……定め、でしょうか……。",
        u"民のことを……どうか……。",
        u"……穏やかな、国を……。"));
constexpr auto kDeath10 = Death<10>(
    Speaks<Cast::kMarguerite>(u"あなた……わたくし、守れませんでした……。",
        u"でも……悔いは、ありません……。",
        u"あなたの地を……最後まで……。"));
constexpr auto kDeath11 = Death<11>(
    Speaks<Cast::kFernand>(u"まさか……わしの命が、ここで尽きるとは……。",
        u"ふ、ふん……読み違えたわい……。",
        u"あの発明……完成させたかった……のう……。"));
constexpr auto kDeath12 = Death<12>(
    Speaks<Cast::kPierre>(u"いたいよ……じいや……。",
        u"叔父上……たすけて……",
        u"……ぼく……いい子に……するから……。"));
constexpr auto kDeath13 = Death<13>(
    Speaks<Cast::kCelestin>(u"神よ……この魂を、御許へ……。",
        u"皆に……安らぎのあらんことを……。"));
constexpr auto kDeath21 = Death<21>(
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4690, 30, 2>(), u"くっ……まだ、守りたいものが……あったのに……。",
        u"最後まで……お仕え、できなくて……すみません……。"));
constexpr auto kDeath22 = Death<22>(
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4690, 30, 2>(), u"……しくじった、か……。", u"混じり物の俺にしては……上出来な最期だ……。", u"……さらばだ。"));
constexpr auto kDeath23 = Death<23>(
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4390, 30, 2>(), u"戦いの中で……逝けるなら……本望だ……。",
        u"あとは……頼んだ……。"));
constexpr auto kDeath24 = Death<24>(
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4390, 30, 2>(), u"最後に……もう一枚……描きたかった……。", u"……まあ、いいでしょう……。"));
constexpr auto kDeath25 = Death<25>(
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4690, 30, 2>(), u"騎士として……戦いの中で果てるなら……",
        u"ご先祖様も……許して……くださるでしょうか……。"));
constexpr auto kDeath26 = Death<26>(
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4690, 30, 1>(), u"……はは、かっこ悪いなあ……僕……。",
        u"……でも、ちょっとだけ……楽しかった……です……。"));
constexpr auto kDeath27 = Death<27>(
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4690, 30, 1>(), u"へへ……ちっと、無理しすぎたかな……。",
        u"おっかあ……今、帰るよ……。"));
constexpr auto kDeath28 = Death<28>(Speaks<Cast::kVincent>(u"……ここまで、か……。"));
constexpr auto kDeath29 = Death<29>(Speaks<Cast::kDamien>(u"無念……お役に立てず、申し訳……ございません……。"));
constexpr auto kDeath30 = Death<30>(Speaks<Cast::kJulien>(u"……姫君……お先に……失礼、します……。"));
constexpr auto kDeath31 = Death<31>(Speaks<Cast::kLeon>(u"やれやれ……最後くらい、楽させてくださいよ……。"));
constexpr auto kDeath32 = Death<32>(Speaks<Cast::kBenoit>(u"わたし……騎士、でした……か……。"));
constexpr auto kDeath33 = Death<33>(
    Speaks<Cast::kColin>(u"妻に……娘たちに……伝えて、ください……。",
        u"……愛している、と……。"));
constexpr auto kDeath34 = Death<34>(
    Speaks<Cast::kMathias>(u"計算、外れ……か……。",
        u"確率の低い方を……引いてしまった……。",
        u"……非合理な、最期だ……。"));
constexpr auto kDeath35 = Death<35>(Speaks<Cast::kTheo>(u"僕……もっと、強く……なりたかった……なあ……。"));
constexpr auto kDeath36 = Death<36>(Speaks<Cast::kGuillaume>(u"……ようやく、眠れる……。"));
constexpr auto kDeath37 = Death<37>(Speaks<Cast::kBastien>(u"すまねえ……妹よ……。"));
constexpr auto kDeath38 = Death<38>(Speaks<Cast::kCedric>(u"すまぬ……妻よ……無念……。"));
constexpr auto kDeath39 = Death<39>(
    Speaks<Cast::kOscar>(u"へっ……ついてねえや……。",
        u"オスカー様……俺も、今……そっちへ……。"));
constexpr auto kDeath40 = Death<40>(
    Speaks<Cast::kMichel>(u"痛い……目の前が、暗い……。",
        u"僕……なんだか、眠くなってきました……。",
        u"……父上……ごめん、なさい……。"));
constexpr auto kDeath41 = Death<41>(Speaks<Cast::kMirrorKnight>(u"……鏡は、砕け散る……。"));
constexpr auto kDeath42 = Death<42>(Speaks<Cast::kDuskKnight>(u"……夜が、明ける……か……。"));
constexpr auto kDeath43 = Death<43>(Speaks<Cast::kIronKnight>(u"……無念。"));
constexpr auto kDeath44 = Death<44>(Speaks<Cast::kCrimsonKnight>(u"俺の炎が……消える……だと……！"));
constexpr auto kDeath45 = Death<45>(Speaks<Cast::kOdile>(u"ふふ……幕切れにしては、悪くないわね……。"));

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
constexpr auto kAssassinated1Fall = Steps(
    FadeOutScene(), TextWindow(), Face(kNarrationFace), Backdrop(kMessageBackdrop),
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
int AssassinatedLine1(CGTavScr& s)
{
    bool inGame = s.Data->IsInGame() != 0;
    if (inGame)
        s.Drama->SetMusic(30, kMourningMusic);
    if (!RunSteps<kAssassinated1Head>(s, u"AssassinatedLine1"))
        return 0;
    if (!inGame)
    {
        EndScene(s);
        return 1;
    }
    return RunSteps<kAssassinated1Fall>(s, u"AssassinatedLine1");
}

// clang-format off

constexpr auto kAssassinated2 = Assassinated<2>(
    Speaks<Cast::kGodefroy>(u"ぐっ……！　き、貴様、誰の差し金だ……！",
        u"このゴドフロワを闇討ちとは……卑怯な……。",
        u"わしの、野望が……。"));
constexpr auto kAssassinated3 = Assassinated<3>(
    Speaks<Cast::kRaoul>(u"……背中から、とはな……。",
        u"私には……ふさわしい最期かもしれん……。",
        u"……ふん……笑わせる……。"));
constexpr auto kAssassinated4 = Assassinated<4>(
    Speaks<Cast::kBalthazar>(u"な、何奴……！　ぐ、ぐおお……！",
        u"武人が、刃も交えず果てるとは……。",
        u"無念……じゃ……。"));
constexpr auto kAssassinated5 = Assassinated<5>(
    Speaks<Cast::kErnest>(u"な……誰に、雇われたのです……？",
        u"私の知る……何かが……邪魔だったのですね……。",
        u"……約束は……守りましたよ……。"));
constexpr auto kAssassinated6 = Assassinated<6>(
    Speaks<Cast::kVictor>(u"な……誰に、雇われたのです……？",
        u"私の首に……それほどの値が……ついていたとは……。",
        u"……高く、売れたもの……ですな……。"));
constexpr auto kAssassinated7 = Assassinated<7>(
    Speaks<Cast::kGaston>(u"ぐあっ！？　て、てめえ、どこから……！",
        u"ひ、卑怯だぞ……正面から、来やがれ……！",
        u"ち、ちくしょう……。"));
constexpr auto kAssassinated8 = Assassinated<8>(
    Speaks<Cast::kArnaud>(u"え……？　あ……血……？",
        u"ど、どうして……僕なんかを……。",
        u"こわい……よ……。"));
constexpr auto kAssassinated9 = Assassinated<9>(
    Speaks<Cast::kRene>(u"あなたは……誰に、命じられたのですか……？",
        u"……いいえ、恨みはいたしません……。",
        u"どうか、民には……手を……。"));
constexpr auto kAssassinated10 = Assassinated<10>(
    Speaks<Cast::kMarguerite>(u"卑劣な……！　闇に紛れて刃を振るうなんて……！",
        u"このような非道……決して、許されませんわ……。",
        u"民を……誰か……。"));
constexpr auto kAssassinated11 = Assassinated<11>(
    Speaks<Cast::kFernand>(u"ふ……ふん……このわしが、不意を突かれるとは……。",
        u"見事な手際……誰の、差し金じゃ……？",
        u"……ああ、聞くまでもないわい……。"));
constexpr auto kAssassinated12 = Assassinated<12>(
    Speaks<Cast::kPierre>(u"だ、だれ……何するの……！",
        u"ぼ、ぼくは……領主なんだぞ……じいや……。",
        u"……こわい、よ……。"));
constexpr auto kAssassinated13 = Assassinated<13>(
    Speaks<Cast::kCelestin>(u"神よ……この者の罪を、お赦しください……。",
        u"……私は、御許へ参ります……。"));
constexpr auto kAssassinated21 = Assassinated<21>(
    Speaks<Cast::kHugues>(u"ぐっ……！　不意打ち、か……！",
        u"こんな所で……倒れるわけには……！",
        u"くそっ……体が、動かない……。"));
constexpr auto kAssassinated22 = Assassinated<22>(
    Speaks<Cast::kSimon>(u"……やられた、か。", u"刺客に背中を取られるとは、", u"俺も……鈍ったものだ……。"));
constexpr auto kAssassinated23 = Assassinated<23>(
    Speaks<Cast::kRoland>(u"卑怯者め……！　正面から来い……！",
        u"こんな……闇討ちの刃に……",
        u"倒れるというのか……！"));
constexpr auto kAssassinated24 = Assassinated<24>(
    Speaks<Cast::kMarcel>(u"背中からとは……無粋な、剣ですね……。",
        u"……せめて、美しく……倒れたかった……。",
        u"姫君に……よろしく……。"));
constexpr auto kAssassinated25 = Assassinated<25>(
    Speaks<Cast::kRichard>(u"騎士に刃を向けるなら、",
        u"せめて名乗ってから……にしていただきたかった……。",
        u"……無作法な、ことです……。"));
constexpr auto kAssassinated26 = Assassinated<26>(
    Speaks<Cast::kNoel>(u"……っ！　な、なんで、僕が……。",
        u"……はは、こんなの……聞いてない……。",
        u"……ちょっと、痛い、かな……。"));
constexpr auto kAssassinated27 = Assassinated<27>(
    Speaks<Cast::kThibault>(u"ぐはっ……！　ひ、卑怯だぞ、てめえ……！",
        u"ちくしょう……こんな、死に方……。"));
// Unit 28 hears the blade coming.
constexpr auto kAssassinated28 = Join(HomeOpening<28>(), Steps(
    FallFigure<28>(Uniform26::Read), TextWindow(), Sound(kSnd<"070">),
    Speaks<Cast::kVincent>(u"ぐっ……！？　気配に、気づかなかっただと……！",
        u"……なかなかの、腕だ……。",
        u"……姫……すまん……。"),
    StandFigure<28>(Uniform26::Read), EndScene()));
constexpr auto kAssassinated29 = Assassinated<29>(
    Speaks<Cast::kDamien>(u"な……何者……！",
        u"このような形で……果てるとは……。",
        u"お役に……立てず……。"));
constexpr auto kAssassinated30 = Assassinated<30>(
    Speaks<Cast::kJulien>(u"……そうか。",
        u"ついに、追いつかれましたか……。",
        u"……これも、運命でしょう……。"));
constexpr auto kAssassinated31 = Assassinated<31>(
    Speaks<Cast::kLeon>(u"おっと……こいつは、避けられませんでしたね……。",
        u"やれやれ……油断大敵、ってやつか……。",
        u"……昼寝の続きでも……しますか……。"));
constexpr auto kAssassinated32 = Assassinated<32>(
    Speaks<Cast::kBenoit>(u"うしろから……ずるい……。",
        u"くやしい、です……。"));
constexpr auto kAssassinated33 = Assassinated<33>(
    Speaks<Cast::kColin>(u"な……に……？",
        u"家に……帰らなければ……娘たちが……。"));
constexpr auto kAssassinated34 = Assassinated<34>(
    Speaks<Cast::kMathias>(u"この可能性は……考慮していませんでした……。",
        u"……不覚、です……。"));
// Unit 35 falls in its plain form, or crouches (pose 03) in the uniform.
constexpr auto kAssassinated35 = Join(HomeOpening<35>(), Steps(
    ServiceFigure(Layer::Figure1, 35, CharaPath<35, 0, 43, 1>(), CharaPath<35, 2, 3, 1>()), TextWindow(),
    Speaks<Cast::kTheo>(u"いたっ……！　な、なに……？",
        u"う……うまく、立てないや……。",
        u"……おかあさん……。"),
    ServiceFigure(Layer::Figure1, 35, CharaPath<35, 0, 3, 0>(), CharaPath<35, 2, 3, 0>()), EndScene()));
constexpr auto kAssassinated36 = Assassinated<36>(
    Speaks<Cast::kGuillaume>(u"……ちっ。",
        u"背中を預ける相手など、いなかったからな……。",
        u"……当然の、報いか……。"));
constexpr auto kAssassinated37 = Assassinated<37>(
    Speaks<Cast::kBastien>(u"くそ……こいつは、もう……助からねえな……。",
        u"……妹を……頼みます……。"));
constexpr auto kAssassinated38 = Assassinated<38>(
    Speaks<Cast::kCedric>(u"ぐっ……！",
        u"英雄も……闇討ちには、勝てぬか……。",
        u"……姫様……すまぬ……。"));
constexpr auto kAssassinated39 = Assassinated<39>(
    Speaks<Cast::kOscar>(u"ぐっ……！　闇討ち、かよ……。",
        u"俺みてえな流れ者を、狙ってどうすんだ……。",
        u"……ついて、ねえなあ……。"));
constexpr auto kAssassinated40 = Assassinated<40>(
    Speaks<Cast::kMichel>(u"う、うう……痛い……。",
        u"どうして、僕なんかを……狙ったんですか……？",
        u"……誰か……。"));
constexpr auto kAssassinated41 = Assassinated<41>(Speaks<Cast::kMirrorKnight>(u"……影に、刃は……届かぬはず……。"));
constexpr auto kAssassinated42 = Assassinated<42>(Speaks<Cast::kDuskKnight>(u"……闇討ちとは、皮肉なものだ……。"));
constexpr auto kAssassinated43 = Assassinated<43>(Speaks<Cast::kIronKnight>(u"……ぬかった。"));
// Unit 44's scene stays on screen for the report that follows.
constexpr auto kAssassinated44 = Assassinated<44, false>(
    Speaks<Cast::kCrimsonKnight>(u"俺の背中を狙うとは……いい度胸だ……ぜ……。"));
constexpr auto kAssassinated45 = Assassinated<45>(
    Speaks<Cast::kOdile>(u"あら……わたくしが、こんな幕引きを迎えるなんて……。",
        u"……皮肉な、ものね……。"));

// ---------------------------------------------------------------- Overwork

// The princess: the maid finds her with a fever.
constexpr auto kOverwork1 = Steps(
    Call(kOpenOverworkScene), FigureByCode<Cast::kMaid, 431>(Layer::Figure1), WindowWithFace(),
    Speaks<Cast::kMaid>(u"姫様！？　姫様、しっかりなさってください！",
        u"まあ、ひどいお熱……！"),
    Speaks<Cast::kMaid>(u"ご無理をなさりすぎです……。",
        u"今日はもう、ゆっくりお休みくださいませ。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), EndScene());
constexpr auto kOverwork2 = OverworkAtHome<2>(kBac<"ha101000">,
    Speaks<Cast::kGodefroy>(u"う、うむ……？　目の前が、ぐらりと……。",
        u"い、いかん……宰相たる者、",
        u"このような所で倒れるわけには……。"),
    Speaks<Cast::kGodefroy>(u"ぐ、ぐう……少し、休ませてもらうぞ……。",
        u"わしがおらねば、国が回らんというのに……。"));
constexpr auto kOverwork3 = OverworkAtHome<3>(kBac<"ha351100">,
    Speaks<Cast::kRaoul>(u"……くっ、体が言うことを聞かん。",
        u"この私が、疲れなどに膝をつくとはな……。"));
constexpr auto kOverwork4 = OverworkAtHome<4>(kBac<"ha100000">,
    Speaks<Cast::kBalthazar>(u"むう……？　足が、もつれおる……。",
        u"この程度の務めで倒れるとは、",
        u"鍛え方が足りなかったか……。"));
constexpr auto kOverwork5 = OverworkAtHome<5>(kBac<"ha100000">,
    Speaks<Cast::kErnest>(u"……少々、夜更かしが過ぎましたかね。"));
constexpr auto kOverwork6 = OverworkAtHome<6>(kBac<"ha100000">,
    Speaks<Cast::kVictor>(u"……少々、働きすぎましたかな。",
        u"今日の商いは、ここまでに。",
        u"……しばらく、休ませていただきますよ。"));
constexpr auto kOverwork7 = OverworkAtHome<7>(kBac<"ha111000">,
    Speaks<Cast::kGaston>(u"ぐおお……腹は減るし、体は重てえし……。",
        u"お、俺様としたことが……もう、動けねえ……。"));
constexpr auto kOverwork8 = OverworkAtHome<8>(kBac<"ha101000">,
    Speaks<Cast::kArnaud>(u"あ、あれ……？　なんだか、目が回って……。",
        u"す、すみません……少しだけ……。"),
    Speaks<Cast::kArnaud>(u"いえ、大丈夫です！　まだやれます……！",
        u"……あ、やっぱり無理かも……。",
        u"ごめんなさい、横にならせてください……。"));
// Unit 9 smiles it away first (pose 13), then gives in.
constexpr auto kOverwork9 = Join(Steps(Backdrop(kBac<"ha111000">), Wait(10, 10)), Steps(
    Sprite(Layer::Figure1, CharaPath<9, 0, 13, 1>()), TextWindow(),
    Speaks<Cast::kRene>(u"ふふ、少し根を詰めすぎたようです。",
        u"ええ、大したことはございませんよ。"),
    Sprite(Layer::Figure1, CharaPath<9, 0, 43, 1>()),
    Speaks<Cast::kRene>(u"……と申し上げたいところですが、",
        u"どうにも、体が重くて……。",
        u"今日はもう、休ませていただきます。"),
    StandFigure<9>(Uniform26::Read), EndScene()));
constexpr auto kOverwork10 = OverworkAtHome<10>(kBac<"ha211000">,
    Speaks<Cast::kMarguerite>(u"この程度のこと、なんでも……。",
        u"民が苦しんでいるというのに、",
        u"休んでなど……いられ……ません……。"));
constexpr auto kOverwork11 = OverworkAtHome<11>(kBac<"ha201000">,
    Speaks<Cast::kFernand>(u"ごほっ……計算外じゃな。",
        u"この老体、もう無理がきかんわい……。"));
constexpr auto kOverwork12 = OverworkAtHome<12>(kBac<"ha100000">,
    Speaks<Cast::kPierre>(u"ふわぁ……もう、くたくただよ……。",
        u"……ぼく、ちょっと寝るね……。"));
// The bishop's scene stays on screen for the report that follows.
constexpr auto kOverwork13 = Overwork<13, false>(
    Speaks<Cast::kCelestin>(u"……祈りの途中で、意識が……。",
        u"神よ、しばしの休息を、お許しください……。"));
constexpr auto kOverwork21 = Overwork<21>(
    Speaks<Cast::kHugues>(u"まだ……まだやれます……！",
        u"くっ……足に、力が入らない……。"));
constexpr auto kOverwork22 = Overwork<22>(
    Speaks<Cast::kSimon>(u"……駄目だ。", u"日の下で、働きすぎた。", u"しばらく休ませてもらう。"));
constexpr auto kOverwork23 = Overwork<23>(
    Speaks<Cast::kRoland>(u"この程度で倒れるなど……不甲斐ない……！",
        u"だが……体が、言うことを聞かん……。"));
constexpr auto kOverwork24 = Overwork<24>(
    Speaks<Cast::kMarcel>(u"おや……少し、目まいが……。",
        u"徹夜で筆を執るのとは、勝手が違いますね……。",
        u"少しだけ、休ませてください。"));
constexpr auto kOverwork25 = Overwork<25>(
    Speaks<Cast::kRichard>(u"お見苦しいところを……お見せしました……。",
        u"少しだけ、休ませてください。"));
constexpr auto kOverwork26 = Overwork<26>(
    Speaks<Cast::kNoel>(u"……だから言ったじゃないですか。",
        u"僕、こういうの向いてないって……。",
        u"……もう無理です。寝ます。"));
constexpr auto kOverwork27 = Overwork<27>(
    Speaks<Cast::kThibault>(u"へへ……力仕事なら任せろって、言ったんだがなあ……。",
        u"さすがに、へばっちまった……。",
        u"ちっと、横にならせてくだせえ……。"));
constexpr auto kOverwork28 = Overwork<28>(
    Speaks<Cast::kVincent>(u"……さすがに、堪えた……。",
        u"慣れない仕事ばかりで、体より頭が疲れた……。",
        u"……少し、寝る……。"));
constexpr auto kOverwork29 = Overwork<29>(
    Speaks<Cast::kDamien>(u"面目ない……。",
        u"務めの途中で倒れるなど……。",
        u"しばし、お暇をいただきたく……。"));
constexpr auto kOverwork30 = Overwork<30>(
    Speaks<Cast::kJulien>(u"……まだです。",
        u"まだ、倒れるわけには……。",
        u"……くっ……。"));
constexpr auto kOverwork31 = Overwork<31>(
    Speaks<Cast::kLeon>(u"ほら、言わんこっちゃない……。",
        u"働きすぎは、体に毒なんですよ……。"));
constexpr auto kOverwork32 = Overwork<32>(Speaks<Cast::kBenoit>(u"……つかれ、ました……。"));
constexpr auto kOverwork33 = Overwork<33>(
    Speaks<Cast::kColin>(u"いやはや、面目ない……。",
        u"若い頃のつもりで、無理をしすぎたようです……。",
        u"少しだけ、休ませてください……。"));
constexpr auto kOverwork34 = Overwork<34>(
    Speaks<Cast::kMathias>(u"疲労の蓄積を、見誤りました……。",
        u"休息は……合理的な判断、です……。"));
constexpr auto kOverwork35 = Overwork<35>(
    Speaks<Cast::kTheo>(u"はあ、はあ……ぼ、僕、まだ大丈夫……",
        u"……じゃ、ないかも……。",
        u"目の前が、ぐるぐるする……。"));
constexpr auto kOverwork36 = Overwork<36>(Speaks<Cast::kGuillaume>(u"……少し、眠る。"));
constexpr auto kOverwork37 = Overwork<37>(
    Speaks<Cast::kBastien>(u"張り切りすぎて、",
        u"体のことなんて忘れてたな……。",
        u"兄貴分が倒れてちゃ、世話ないや……。"));
constexpr auto kOverwork38 = Overwork<38>(
    Speaks<Cast::kCedric>(u"寄る年波には……勝てんわい……。",
        u"……少し、休ませてもらおう……。"));
constexpr auto kOverwork39 = Overwork<39>(
    Speaks<Cast::kOscar>(u"くそ……一歩も動けねえ……。",
        u"旅暮らしの体も、さすがに限界か……。"));
constexpr auto kOverwork40 = Overwork<40>(
    Speaks<Cast::kMichel>(u"ぼ、僕、もうへとへとです……。",
        u"まぶたが、勝手に閉じちゃって……。",
        u"……すう、すう……。"));
constexpr auto kOverwork41 = Overwork<41>(Speaks<Cast::kMirrorKnight>(u"……鏡にも、休息は要る……。"));
constexpr auto kOverwork42 = Overwork<42>(Speaks<Cast::kDuskKnight>(u"……しばし、闇に身を沈める……。"));
constexpr auto kOverwork43 = Overwork<43>(Speaks<Cast::kIronKnight>(u"……休む。"));
constexpr auto kOverwork44 = Overwork<44>(Speaks<Cast::kCrimsonKnight>(u"くそっ……俺の炎が、くすぶってやがる……！"));
constexpr auto kOverwork45 = Overwork<45>(
    Speaks<Cast::kOdile>(u"ふう……さすがに、少し疲れたわ。",
        u"しばらく休ませてもらうわね。"));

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

std::span<const SceneDef> LossScenes()
{
    return kLossScenes;
}

} // namespace GTav
