// LobbyingLine: a knight sets out to raise its master's standing in the
// area where it stands; a lord's member shows the caption of its domain;
// the bishop's is a placeholder. No scene here changes the game.
#include "scenario/calls/LobbyingScenes.h"

#include "cast/Cast.h"
#include "scenario/calls/CallLines.h"
#include "scenario/calls/ConversationSprites.h"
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
using CallLines::kTalkMusic;
using namespace CallSprites;

// The one line spoken by units 41 to 44 in their lobbying members, so those four scenes share a
// single literal.
constexpr const char16_t* kEllipsis = u"……";

// The place of the lobbying by area; null for an area that has none.
const char16_t* LobbyingBackdrop(int area)
{
    // Area numbers map many-to-one onto backdrops. Areas 4, 7, 10 and 12 all get the same picture,
    // while 1, 3, 8 and 11 each get their own. Any value outside 1 to 13, including 0 and
    // negatives, reaches the default and yields null. OpenLobbyingScene treats that null as a
    // script error.
    switch (area)
    {
    case 1:
        return kBac<"ha020000">;
    case 2:
    case 6:
    case 9:
        return kBac<"ha120000">;
    case 3:
        return kBac<"ha031000">;
    case 4:
    case 7:
    case 10:
    case 12:
        return kBac<"ha030000">;
    case 5:
    case 13:
        return kBac<"ha130000">;
    case 8:
        return kBac<"ha180000">;
    case 11:
        return kBac<"ha170000">;
    default:
        return nullptr;
    }
}

// The opener of the knights' members: the scene music, the place of
// SubjectArea, then the text window and footsteps. An area without a place
// is reported and shows none; a stop in the fade skips the last step only.
int OpenLobbyingScene(SceneScript& s)
{
    // The stage is read once from the script and every call below goes to it in order. Music and
    // the cleared screen are in place before the backdrop is laid, and the backdrop before the
    // fade starts.
    SceneStage* drama = s.Drama;
    drama->SetMusic(0, kTalkMusic);
    drama->ClearScreen();
    // When LobbyingBackdrop gives null, no backdrop sprite is set and an error naming a script
    // location is reported. The scene does not stop there: it still fades in and goes on over an
    // empty backdrop layer.
    if (const char16_t* backdrop = LobbyingBackdrop(s.SubjectArea))
        drama->SetSprite(kLayerBackdrop, backdrop);
    else
        drama->ReportScriptError(u"scr/9300.txt(4312)");
    // The transition length and the wait that follows are both 10 frames, so the backdrop has
    // finished fading in before the continue check runs.
    drama->SetTransition(10, nullptr, 0.0f);
    drama->WaitFrames(10);
    // If the fade was cut short, 0 is returned before the text window and footsteps. The music and
    // backdrop already set stay as they are.
    if (!CanContinue(s))
        return 0;
    // The text window is drawn only after the fade has finished, so it appears over a completed
    // backdrop rather than fading in with it.
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    drama->SetSound(kSnd<"008">);
    // Returning 1 lets the member that called the opener go on to the unit's entrance and its
    // lines.
    return 1;
}

// Wrapping the opener in a SceneDef lets each knight's step list run it with Call(). All 25 knight
// members, 21 to 45, share this one definition.
constexpr SceneDef kOpenLobbyingScene = SceneFunction(u"OpenLobbyingScene", &OpenLobbyingScene);

// A knight's member: the opener, the knight coming up (pose 03 on layer 2),
// its page, the end.

// A lord's member: its domain's backdrop, then its caption over the
// narration plate (kCaptionWindow, the page, kCaptionShown), left on screen
// for the command's message.
constexpr auto kCaptionWindow = Steps(Wait(30, 30), TextWindow(), CastFace<Cast::kNarration, 0, 1>());
// Clearing only the face layer leaves the backdrop, text window and caption text on screen. Lord
// members 1 to 12 carry no EndScene, so this is what keeps the caption visible for the command's
// message.
constexpr Step kCaptionShown = ClearLayer(Layer::Face);

// clang-format off
constexpr auto kLobby1 = Steps(Backdrop(kBac<"ha020000">), kCaptionWindow, Speaks<Cast::kNarration>(u"――王都セレスト　王女リュシエンヌの御座所――"), kCaptionShown);
constexpr auto kLobby2 = Steps(Backdrop(kBac<"ha130000">), kCaptionWindow, Speaks<Cast::kNarration>(u"――ヴェルモン　宰相ゴドフロワの領地――"), kCaptionShown);
constexpr auto kLobby3 = Steps(Backdrop(kBac<"ha010000">), kCaptionWindow, Speaks<Cast::kNarration>(u"――黒貴族ラウルの居城――", u"黒曜城"), kCaptionShown);
constexpr auto kLobby4 = Steps(Backdrop(kBac<"ha170000">), kCaptionWindow, Speaks<Cast::kNarration>(u"――領主バルタザールの治める地――", u"グランディエ"), kCaptionShown);
constexpr auto kLobby5 = Steps(Backdrop(kBac<"ha130000">), kCaptionWindow, Speaks<Cast::kNarration>(u"――ソルヴィエ　領主エルネストの領地――"), kCaptionShown);
constexpr auto kLobby6 = Steps(Backdrop(kBac<"ha030000">), kCaptionWindow, Speaks<Cast::kNarration>(u"――ポルトラン　領主ヴィクトルの領地――"), kCaptionShown);
constexpr auto kLobby7 = Steps(Backdrop(kBac<"ha030000">), kCaptionWindow, Speaks<Cast::kNarration>(u"――領主ガストンの治める地――", u"バルバロワ"), kCaptionShown);
constexpr auto kLobby8 = Steps(Backdrop(kBac<"ha180000">), kCaptionWindow, Speaks<Cast::kNarration>(u"――領主アルノーの治める地――", u"ヴァルモール"), kCaptionShown);
constexpr auto kLobby9 = Steps(Backdrop(kBac<"ha030000">), kCaptionWindow, Speaks<Cast::kNarration>(u"――領主ルネの治める地――", u"シルヴェーヌ"), kCaptionShown);
constexpr auto kLobby10 = Steps(Backdrop(kBac<"ha030000">), kCaptionWindow, Speaks<Cast::kNarration>(u"――領主マルグリットの治める地――", u"ロシュフォール"), kCaptionShown);
constexpr auto kLobby11 = Steps(Backdrop(kBac<"ha170000">), kCaptionWindow, Speaks<Cast::kNarration>(u"――メルヴィル　領主フェルナンの領地――"), kCaptionShown);
constexpr auto kLobby12 = Steps(Backdrop(kBac<"ha030000">), kCaptionWindow, Speaks<Cast::kNarration>(u"――フランベルジュ　領主ピエールの領地――"), kCaptionShown);
// The bishop's member only speaks kDummyLine as the tome cast. It sets no backdrop, window or
// EndScene of its own, so it shows over whatever screen was left before it.
constexpr auto kLobby13 = Steps(Speaks<Cast::kTome>(kDummyLine));

// Each knight member runs the opener, brings in its unit on Figure2, reads its lines and ends the
// scene. The first template argument of UnitComesUp matches the member number, here unit 21 for
// member 21. Changing one without the other would show the wrong figure.
constexpr auto kLobby21 = Steps(Call(kOpenLobbyingScene), UnitComesUp<21, 3>(Layer::Figure2), Speaks<Cast::kHugues>(u"主君の名を広めるため、町の有力者に会ってきます。",
    u"誠意を込めて話せば、きっとわかってもらえるはずだ。",
    u"行ってきます！"), EndScene());
constexpr auto kLobby22 = Steps(Call(kOpenLobbyingScene), UnitComesUp<22, 3>(Layer::Figure2), Speaks<Cast::kSimon>(u"……顔つなぎか。性に合わんが、行ってくる。", u"主の評判を上げるのも、騎士の務めだ。"), EndScene());
constexpr auto kLobby23 = Steps(Call(kOpenLobbyingScene), UnitComesUp<23, 3>(Layer::Figure2), Speaks<Cast::kRoland>(u"主君の名を売ってくる。", u"口は達者なほうじゃないが、", u"酒場の顔なじみになら話は通せる。"), EndScene());
constexpr auto kLobby24 = Steps(Call(kOpenLobbyingScene), UnitComesUp<24, 3>(Layer::Figure2), Speaks<Cast::kMarcel>(u"人々の声に、耳を傾けてまいります。",
    u"主君のお考えを丁寧にお伝えすれば、",
    u"きっと味方になってくださる方もいるはずです。"), EndScene());
constexpr auto kLobby25 = Steps(Call(kOpenLobbyingScene), UnitComesUp<25, 3>(Layer::Figure2), Speaks<Cast::kRichard>(u"主君の御名を高めるべく、諸侯の館を訪ねてまいります。",
    u"騎士の礼節をもって、務めを果たしましょう。"), EndScene());
constexpr auto kLobby26 = Steps(Call(kOpenLobbyingScene), UnitComesUp<26, 3>(Layer::Figure2), Speaks<Cast::kNoel>(u"……はあ、根回しですか。",
    u"こういうの、得意じゃないんですけどね。",
    u"……まあ、行くだけ行ってきます。"), EndScene());
constexpr auto kLobby27 = Steps(Call(kOpenLobbyingScene), UnitComesUp<27, 3>(Layer::Figure2), Speaks<Cast::kThibault>(u"俺にできるのは、酒場で大将の自慢をすることくらいだ。",
    u"任せとけ、声のでかさなら誰にも負けねえ！"), EndScene());
constexpr auto kLobby28 = Steps(Call(kOpenLobbyingScene), UnitComesUp<28, 3>(Layer::Figure2), Speaks<Cast::kVincent>(u"口で人を説き伏せるのは、性に合わんが……",
    u"俺の顔を見ただけで、話を聞く者もいるだろう。",
    u"……脅しはしない。行ってくる。"), EndScene());
constexpr auto kLobby29 = Steps(Call(kOpenLobbyingScene), UnitComesUp<29, 3>(Layer::Figure2), Speaks<Cast::kDamien>(u"主君のため、各地の方々にご挨拶してまいります。",
    u"失礼のないよう、言葉を選んで参りましょう。",
    u"よい知らせをお持ちできるよう努めます。"), EndScene());
constexpr auto kLobby30 = Steps(Call(kOpenLobbyingScene), UnitComesUp<30, 3>(Layer::Figure2), Speaks<Cast::kJulien>(u"……主君の名を汚さぬよう、務めてまいります。",
    u"私の言葉でどこまで届くかは、分かりませんが。"), EndScene());
constexpr auto kLobby31 = Steps(Call(kOpenLobbyingScene), UnitComesUp<31, 3>(Layer::Figure2), Speaks<Cast::kLeon>(u"ま、こういうのは話術がものを言うんですよ。",
    u"ちょいと酒でも振る舞って、",
    u"主の評判を上げてきましょうかね。"), EndScene());
constexpr auto kLobby32 = Steps(Call(kOpenLobbyingScene), UnitComesUp<32, 3>(Layer::Figure2), Speaks<Cast::kBenoit>(u"わたしの主君の、よいところ、話してきます。",
    u"ことば、下手です。でも、まごころ、伝わります。"), EndScene());
constexpr auto kLobby33 = Steps(Call(kOpenLobbyingScene), UnitComesUp<33, 3>(Layer::Figure2), Speaks<Cast::kColin>(u"では、主君のよいところを伝えてまいります。",
    u"なに、人と話すのは嫌いではありませんよ。"), EndScene());
constexpr auto kLobby34 = Steps(Call(kOpenLobbyingScene), UnitComesUp<34, 3>(Layer::Figure2), Speaks<Cast::kMathias>(u"有力者の利害は分析済みです。効率よく説得してきます。"), EndScene());
constexpr auto kLobby35 = Steps(Call(kOpenLobbyingScene), UnitComesUp<35, 3>(Layer::Figure2), Speaks<Cast::kTheo>(u"僕、主様のいいところ、いっぱい知ってるんです！",
    u"それをみんなに話してきますね！",
    u"きっと、みんな好きになってくれるはずです！"), EndScene());
constexpr auto kLobby36 = Steps(Call(kOpenLobbyingScene), UnitComesUp<36, 3>(Layer::Figure2), Speaks<Cast::kGuillaume>(u"……口は得意ではない。",
    u"だが、主のためだ。",
    u"……行ってくる。"), EndScene());
constexpr auto kLobby37 = Steps(Call(kOpenLobbyingScene), UnitComesUp<37, 3>(Layer::Figure2), Speaks<Cast::kBastien>(u"町の連中とは、顔なじみが多いんでね。",
    u"主君のいいところ、しっかり話してきますよ。",
    u"人の信用ってのは、付き合いから生まれるもんです。"), EndScene());
constexpr auto kLobby38 = Steps(Call(kOpenLobbyingScene), UnitComesUp<38, 3>(Layer::Figure2), Speaks<Cast::kCedric>(u"主君の評判を高める任、引き受けましたぞ。",
    u"昔の顔なじみを順に訪ねて、",
    u"わしから話をしてまいりましょう。"), EndScene());
constexpr auto kLobby39 = Steps(Call(kOpenLobbyingScene), UnitComesUp<39, 3>(Layer::Figure2), Speaks<Cast::kOscar>(u"酒場の噂話なら、お手のもんだ。",
    u"主のいい評判、せいぜい広めてくるさ。"), EndScene());
constexpr auto kLobby40 = Steps(Call(kOpenLobbyingScene), UnitComesUp<40, 3>(Layer::Figure2), Speaks<Cast::kMichel>(u"主君のよいところ、僕から皆さんにお話ししてきます！",
    u"い、行ってまいります！"), EndScene());
// Units 41 to 44 only speak the shared ellipsis; unit 45 is the one member of the 41 to 45 group
// with real lines.
constexpr auto kLobby41 = Steps(Call(kOpenLobbyingScene), UnitComesUp<41, 3>(Layer::Figure2), Speaks<Cast::kMirrorKnight>(kEllipsis), EndScene());
constexpr auto kLobby42 = Steps(Call(kOpenLobbyingScene), UnitComesUp<42, 3>(Layer::Figure2), Speaks<Cast::kDuskKnight>(kEllipsis), EndScene());
constexpr auto kLobby43 = Steps(Call(kOpenLobbyingScene), UnitComesUp<43, 3>(Layer::Figure2), Speaks<Cast::kIronKnight>(kEllipsis), EndScene());
constexpr auto kLobby44 = Steps(Call(kOpenLobbyingScene), UnitComesUp<44, 3>(Layer::Figure2), Speaks<Cast::kCrimsonKnight>(kEllipsis), EndScene());
constexpr auto kLobby45 = Steps(Call(kOpenLobbyingScene), UnitComesUp<45, 3>(Layer::Figure2), Speaks<Cast::kOdile>(u"ふふ、人の心をつかむのは得意なの。",
    u"わたくしに任せておきなさいな。"), EndScene());

// Every entry shares the name LobbyingLine and is told apart by the number passed to AsMember,
// which matches the step list's suffix. Members 1 to 13 and 21 to 45 are present; numbers 14 to 20
// have no entry.
constexpr SceneDef kLobbyingScenes[] = {
    AsMember<kLobby1>(u"LobbyingLine", 1), AsMember<kLobby2>(u"LobbyingLine", 2),
    AsMember<kLobby3>(u"LobbyingLine", 3), AsMember<kLobby4>(u"LobbyingLine", 4),
    AsMember<kLobby5>(u"LobbyingLine", 5), AsMember<kLobby6>(u"LobbyingLine", 6),
    AsMember<kLobby7>(u"LobbyingLine", 7), AsMember<kLobby8>(u"LobbyingLine", 8),
    AsMember<kLobby9>(u"LobbyingLine", 9), AsMember<kLobby10>(u"LobbyingLine", 10),
    AsMember<kLobby11>(u"LobbyingLine", 11), AsMember<kLobby12>(u"LobbyingLine", 12),
    AsMember<kLobby13>(u"LobbyingLine", 13),
    AsMember<kLobby21>(u"LobbyingLine", 21), AsMember<kLobby22>(u"LobbyingLine", 22),
    AsMember<kLobby23>(u"LobbyingLine", 23), AsMember<kLobby24>(u"LobbyingLine", 24),
    AsMember<kLobby25>(u"LobbyingLine", 25), AsMember<kLobby26>(u"LobbyingLine", 26),
    AsMember<kLobby27>(u"LobbyingLine", 27), AsMember<kLobby28>(u"LobbyingLine", 28),
    AsMember<kLobby29>(u"LobbyingLine", 29), AsMember<kLobby30>(u"LobbyingLine", 30),
    AsMember<kLobby31>(u"LobbyingLine", 31), AsMember<kLobby32>(u"LobbyingLine", 32),
    AsMember<kLobby33>(u"LobbyingLine", 33), AsMember<kLobby34>(u"LobbyingLine", 34),
    AsMember<kLobby35>(u"LobbyingLine", 35), AsMember<kLobby36>(u"LobbyingLine", 36),
    AsMember<kLobby37>(u"LobbyingLine", 37), AsMember<kLobby38>(u"LobbyingLine", 38),
    AsMember<kLobby39>(u"LobbyingLine", 39), AsMember<kLobby40>(u"LobbyingLine", 40),
    AsMember<kLobby41>(u"LobbyingLine", 41), AsMember<kLobby42>(u"LobbyingLine", 42),
    AsMember<kLobby43>(u"LobbyingLine", 43), AsMember<kLobby44>(u"LobbyingLine", 44),
    AsMember<kLobby45>(u"LobbyingLine", 45),
};
// clang-format on

} // namespace

// The span covers all 38 entries of the table. The array has static storage, so the span stays
// valid for the whole run.
std::span<const SceneDef> LobbyingScenes()
{
    return kLobbyingScenes;
}

} // namespace GTav
