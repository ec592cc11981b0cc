// Knight 33's assassination order: at home with his family he is handed a
// letter of the secret order whose sleeper he has been for years, under a
// name and a family its instructions gave him; the order commands him to
// kill the princess, and the scene ends with him before her, torn. It
// changes nothing itself; the rule that plays it completes his route.
#include "cast/Cast.h"
#include "scenario/retainers28/Knight33Household.h"
#include "scenario/retainers28/RetainerCast.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;
using namespace Knight33Household;

// clang-format off
constexpr Step kOrder[] = {
    Music(0, kMus<"03">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha310000">), Wait(20, 30),
    TextWindow(), Sound(kSnd<"012">), FigureByCode<Cast::kColin, 1030>(Layer::Figure2), Wait(10, 30),
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2),
    Speaks<Cast::kColin>(u"どうした、こんな時間に。"),
    Speaks<Cast::kColin>(u"……私に、手紙？"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2), CastFace<Cast::kAttendant, 0, 1>(),
    Speaks<Cast::kAttendant>(u"はい。いつもの筋から、", u"コラン様にじかにお渡しせよと。"),
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2), ClearLayer(Layer::Face),
    Speaks<Cast::kColin>(u"……そうか。", u"ご苦労だった。", u"下がっていい。"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2), CastFace<Cast::kAttendant, 0, 1>(),
    Speaks<Cast::kAttendant>(u"……では、外におります。"),
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2), ClearLayer(Layer::Face), Music(30, nullptr),
    Speaks<Cast::kColin>(u"この封蝋……。", u"まさか、今になって。"),
    Sound(kSnd<"014">),
    Speaks<Cast::kColin>(u"……っ。"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2), CastFace<Cast::kAttendant, 0, 1>(),
    Speaks<Cast::kAttendant>(u"コラン様、お顔の色が。"),
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2), ClearLayer(Layer::Face),
    Speaks<Cast::kColin>(u"何でもない。", u"……何でもないのだ。"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2), CastFace<Cast::kAttendant, 0, 1>(),
    Speaks<Cast::kAttendant>(u"……承知しております。"),
    CastFace<Cast::kMother, 0, 1>(),
    Speaks<Cast::kMarthe>(u"あなた、夕食ができましたよ。"),
    FigureByCode<Cast::kColin, 1231>(Layer::Figure2), ClearLayer(Layer::Face),
    Speaks<Cast::kColin>(u"ああ、すぐに行く。", u"……お前たち、手は洗ったか？"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2), CastFace<Cast::kAnnette, 0, 1>(),
    Speaks<Cast::kAnnette>(u"洗ったよ！"),
    CastFace<Cast::kChild, 0, 1>(),
    Speaks<Cast::kLisette>(u"リゼットもー！"),
    FigureByCode<Cast::kColin, 1231>(Layer::Figure2), ClearLayer(Layer::Face),
    Speaks<Cast::kColin>(u"よし、いい子だ。", u"……本当に、いい子たちだ。"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2), CastFace<Cast::kAnnette, 0, 1>(),
    Speaks<Cast::kAnnette>(u"お父さん、どうしたの？"),
    CastFace<Cast::kChild, 0, 1>(),
    Speaks<Cast::kLisette>(u"お父さん、へんなかおー。"),
    CastFace<Cast::kMother, 0, 1>(),
    Speaks<Cast::kMarthe>(u"あなた？"),
    Music(0, kMus<"04">),
    FigureByCode<Cast::kColin, 1431>(Layer::Figure2), ClearLayer(Layer::Face),
    Speaks<Cast::kColin>(u"（……とうとう、来たか）"),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"hb000100">), Wait(0, 10),
    Speaks<Cast::kNarration>(u"――組織より、眠れる者へ。", u"目覚めの時が来た。"),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha192100">), Wait(0, 10),
    Speaks<Cast::kNarration>(u"十余年前、一人の若者が組織に拾われた。"),
    FigureByCode<Cast::kColin, 231>(Layer::Figure2), Wait(30, 30),
    Speaks<Cast::kNarration>(u"若者は、名を与えられた。"),
    Speaks<Cast::kNarration>(u"コラン、という名を。", u"猟師の息子、という生い立ちを。"),
    Speaks<Cast::kNarration>(u"指示のままに王都に住み、", u"指示のままに妻を娶った。"),
    Speaks<Cast::kNarration>(u"子が生まれ、家は賑やかになった。", u"若者は、良き父となった。", u"そう振る舞うよう、命じられていたからだ。"),
    Speaks<Cast::kNarration>(u"いつか来る、その日のために。"),
    Speaks<Cast::kNarration>(u"眠れる者は、目覚めの時まで", u"ただの民として生きる。"),
    Speaks<Cast::kNarration>(u"誰にも疑われぬよう。", u"自らさえ、忘れてしまうほどに。"),
    Backdrop(kBac<"hb000100">),
    Speaks<Cast::kNarration>(u"――眠れる者よ、命を下す。", u"王女を、殺せ。"),
    Speaks<Cast::kNarration>(u"王女が王となる前に。", u"その剣で、確実に。"),
    Speaks<Cast::kNarration>(u"従わぬ時は、お前の与えられた", u"すべてを、取り上げる。"),
    Speaks<Cast::kNarration>(u"名も、家も。", u"妻も、子も。", u"すべては組織が与えたものだ。"),
    Speaks<Cast::kNarration>(u"忘れるな。", u"お前は、眠れる者に過ぎぬ。"),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha310000">), FigureByCode<Cast::kColin, 1030>(Layer::Figure2), Wait(0, 10),
    TextWindow(), CastFace<Cast::kAttendant, 0, 1>(),
    Speaks<Cast::kAttendant>(u"……お読みになりましたか。"),
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2), ClearLayer(Layer::Face),
    Speaks<Cast::kColin>(u"お前も、組織の者だったのだな。"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2), CastFace<Cast::kAttendant, 0, 1>(),
    Speaks<Cast::kAttendant>(u"お目付け役です。"),
    Speaks<Cast::kAttendant>(u"コラン様が務めを果たされるか、", u"見届けるよう命じられております。"),
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2), ClearLayer(Layer::Face),
    Speaks<Cast::kColin>(u"……姫様を、殺せと。", u"あの方は、私の家族を", u"もう一人の娘のように笑わせてくださった。"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2), CastFace<Cast::kAttendant, 0, 1>(),
    Speaks<Cast::kAttendant>(u"情を移されましたか。", u"それこそ、組織の最も嫌うところ。", u"お忘れなきよう。"),
    Speaks<Cast::kAttendant>(u"奥様も、お嬢様方も。", u"……コラン様次第です。"),
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2), ClearLayer(Layer::Face),
    Speaks<Cast::kColin>(u"家族に手を出すなっ！"),
    Speaks<Cast::kColin>(u"……分かっている。", u"分かっているとも。", u"選ぶ道など、初めからなかった。"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2), CastFace<Cast::kAttendant, 0, 1>(),
    Speaks<Cast::kAttendant>(u"期限は、王女の戴冠の前まで。", u"お忘れなく。"),
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2), ClearLayer(Layer::Face),
    Speaks<Cast::kColin>(u"……下がれ。"),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha092000">), FigureByCode<Cast::kPrincess, 31>(Layer::Figure1), FaceByCode<Cast::kColin, 1001>(), Wait(0, 10),
    TextWindow(),
    Speaks<Cast::kColin>(u"（姫様は、何もご存じない）", u"（私を信じて、背中を預けてくださる）", u"（この剣を、あの方に向けろというのか）"),
    Speaks<Cast::kColin>(u"（……私は、どうすればいい）"),
    EndScene(),
};
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kOrder>(u"Scr65xxPrincessAssassinationOrder"),
};

} // namespace

// Returns a view of kScenes, the file's table with a single entry that binds the kOrder steps to
// the name Scr65xxPrincessAssassinationOrder. kScenes is a namespace-scope constexpr array, so it
// has static storage duration, and the span stays valid for the whole run; callers such as the
// scene registry declared in RetainerCast.h may keep it. kOrder contains no affinity, item,
// condition or variable step. Playing it therefore changes no game state by itself. Its only
// effects are music, sound, backdrops, layers and lines of text, and it stops at the single
// EndScene after Colin's last inner monologue.
std::span<const SceneDef> Knight33OrderScenes()
{
    // The array converts to a dynamic-extent span of size 1. Within kOrder, every change of
    // speaker first swaps Colin's figure code on Figure2 and then either sets or clears the Face
    // layer before the Speaks step. As a result, the face shown always belongs to the speaker and
    // never to Colin. The face and the name plate can come from different cast entries: CastFace
    // uses kMother and kChild, while Speaks uses kMarthe and kLisette. Each narration block begins
    // with the same four clearing steps and a new backdrop. Keep that pattern when inserting a
    // segment, or the previous figures and text will stay on screen.
    return kScenes;
}

} // namespace GTav
