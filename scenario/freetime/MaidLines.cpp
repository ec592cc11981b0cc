/*
 * Scene functions for the speaker lines of the free-time menu. Each one picks a speaker and up to
 * three lines and hands them to Speak, which shows them at once with no wait. Lines that change as
 * the game goes on come from four-entry Bands tables, and Band turns the turn read from Data into
 * an index into them. Inside a game most scenes write the turn into Result and let the maid speak.
 * Outside a game most switch to narration or, for the greeting, reset the window instead. The two
 * confirm scenes go through Question, which waits for a click, and MaidLineScenes publishes every
 * entry under the name a script looks it up by.
 */
#include "scenario/freetime/MaidLines.h"

#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "interfaces/IGTavData.h"
#include "script/scene/SceneHelpers.h"
#include "script/support/ScriptLookups.h"

namespace GTav
{

namespace
{

using namespace Kit;

// Entries not given in a braced initializer are null, so a one- or two-line entry such as the
// first band of kSettings ends with null pointers, and Speak relies on those nulls to choose how
// many lines to print.
struct Lines
{
    const char16_t* line[3];
};

// Lines per turn band, in the order D, C, B, A.
using Bands = Lines[4];

// Bands run from the latest turns to the earliest: turn 36 or more gives 0, 24 to 35 gives 1, 12
// to 23 gives 2 and under 12 gives 3. For example, turn 20 fails both the 36 and 24 tests and is
// not under 12, so it lands in band 2. The turn is read from Data each time rather than taken from
// Result.
int Band(SceneScript& s)
{
    int turn = s.Data->GetTurn();
    if (turn >= 36)
        return 0;
    if (turn >= 24)
        return 1;
    if (turn < 12)
        return 3;
    return 2;
}

// Sets the lines, shown at the next frame of the menu without a wait.
void Speak(SceneScript& s, const CastMember& speaker, const Lines& lines)
{
    // Picks the Speaks overload by the last non-null entry, so a Lines value with only line[0] set
    // prints a single line; line[0] itself is always passed.
    if (lines.line[2])
        Speaks(s, speaker, lines.line[0], lines.line[1], lines.line[2]);
    else if (lines.line[1])
        Speaks(s, speaker, lines.line[0], lines.line[1]);
    else
        Speaks(s, speaker, lines.line[0]);
    DrawTransition(s, 0, nullptr, 0.0f);
}

// A hint: by band in a game (the turn copied to Result first), one
// anonymous line outside.
void Hint(SceneScript& s, const Bands& bands, const char16_t* outside)
{
    // Outside a game the narration speaks the single outside line, and Result is left as it was.
    if (!s.Data->IsInGame())
    {
        Speak(s, Cast::kNarration, Lines { { outside, nullptr, nullptr } });
        return;
    }
    // Result holds the turn by the time the banded line is shown, the same order
    // MaidHintReturnToTitle and MaidHintStartAffairs keep.
    s.Result() = s.Data->GetTurn();
    Speak(s, Cast::kMaid, bands[Band(s)]);
}

// Only the earliest band, index 3, explains the menu itself, pointing to the eight items on the
// right; later bands only ask what she will do.
const Bands kGreeting = {
    { { u"試練も残りわずかですね。", u"最後まで、姫様のおそばにおりますから。", u"今日は何をなさいますか？" } },
    { { u"試練も後半に入りましたね。", u"今日はどうなさいますか？" } },
    { { u"お城の暮らしにも慣れてこられましたね。", u"今日は何をなさいますか？" } },
    { { u"姫様、今日はお暇な日です。", u"右に並んだ八つの項目から、", u"なさりたいことを選んでくださいね。" } },
};

const Bands kSettings = {
    { { u"ご設定を変えられますか？" } },
    { { u"文字の速さや音の大きさなど、", u"お好みに合わせて", u"変えることができますよ。" } },
    { { u"画面や音の具合が気になったら、", u"こちらで調整できます。", u"お気軽にどうぞ。" } },
    { { u"こちらでは、遊びやすいように", u"いろいろな設定を変えられますよ。" } },
};

const Bands kLoad = {
    { { u"以前の記録から、", u"やり直されますか？" } },
    { { u"記録を読み込みますか？" } },
    { { u"うまくいかないときは、", u"記録したところから", u"やり直すこともできますよ。" } },
    { { u"記録を読み込みますか？" } },
};

const Bands kSave = {
    { { u"大事な時期ですから、", u"こまめに記録を", u"残しておきましょう。" } },
    { { u"今の様子を記録しておきますか？" } },
    { { u"何かあったときのために、", u"今のうちに記録を", u"残しておくと安心ですよ。" } },
    { { u"ここまでの歩みを", u"記録しておきますか？" } },
};

const Bands kChangeOfPace = {
    { { u"最後に、お城を", u"ゆっくり見て回るのも", u"よいかもしれませんね。" } },
    { { u"少し気分を変えて、", u"お城を歩いてみませんか？" } },
    { { u"お城の中には、まだ姫様の", u"ご存じない場所も", u"あるかもしれませんよ。" } },
    { { u"息抜きに、お城の中を", u"お散歩しませんか？" } },
};

// In a game the maid's picture 31 goes on Figure1 before the banded greeting. Outside a game
// nothing is spoken. The window sprite is removed, the text cleared and the face and both effect
// layers emptied, and only then is kTextWindowPath set again and drawn, so the window comes back
// with no text or face on it.
void Greeting(SceneScript& s)
{
    SceneStage* drama = s.Drama;
    if (s.Data->IsInGame())
    {
        s.Result() = s.Data->GetTurn();
        Show(s, Layer::Figure1, PictureOf<Cast::kMaid, 31>());
        Speak(s, Cast::kMaid, kGreeting[Band(s)]);
        return;
    }
    drama->SetSprite(kLayerTextWindow, nullptr);
    ClearText(s);
    for (int layer : { kLayerFace, kLayerEffect12, kLayerEffect13 })
        drama->SetSprite(layer, nullptr);
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    DrawTransition(s, 0, nullptr, 0.0f);
}

// Adapts Greeting to the scene signature; it always reports 1.
int MaidFreeTimeGreeting(SceneScript& s)
{
    Greeting(s);
    return 1;
}

// Follows the shape of Hint but with one fixed line in place of a band table, so the turn has no
// effect on the text.
int MaidHintReturnToTitle(SceneScript& s)
{
    if (s.Data->IsInGame())
    {
        s.Result() = s.Data->GetTurn();
        Speak(s, Cast::kMaid, Lines { { u"タイトル画面に戻りますか？", nullptr, nullptr } });
    }
    else
        Speak(s, Cast::kNarration, Lines { { u"タイトル画面に戻ります。", nullptr, nullptr } });
    return 1;
}

int MaidHintSettings(SceneScript& s)
{
    Hint(s, kSettings, u"各種の設定を変更します。");
    return 1;
}

int MaidHintLoad(SceneScript& s)
{
    Hint(s, kLoad, u"記録を読み込みます。");
    return 1;
}

int MaidHintSave(SceneScript& s)
{
    Hint(s, kSave, u"記録を保存します。");
    return 1;
}

// The in-game line is fixed at three lines and does not depend on the band.
int MaidHintStartAffairs(SceneScript& s)
{
    if (s.Data->IsInGame())
    {
        s.Result() = s.Data->GetTurn();
        Speak(s, Cast::kMaid,
            Lines { { u"お暇を終えて、政務に戻られますか？", u"この先は、摂政様が", u"お待ちになっていますよ。" } });
    }
    else
        Speak(s, Cast::kNarration, Lines { { u"政務に移ります。", nullptr, nullptr } });
    return 1;
}

// Unlike Hint there is no IsInGame check, so the maid speaks a banded line and Result is
// overwritten with the turn even outside a game.
int MaidHintChangeOfPace(SceneScript& s)
{
    s.Result() = s.Data->GetTurn();
    Speak(s, Cast::kMaid, kChangeOfPace[Band(s)]);
    return 1;
}

// Always the maid and one fixed line; Result is not touched, whether or not a game is running.
int MaidHintCollection(SceneScript& s)
{
    Speak(s, Cast::kMaid, Lines { { u"これまでの思い出を振り返りますか？", nullptr, nullptr } });
    return 1;
}

// Same shape as MaidHintCollection: a single fixed maid line, with Result untouched.
int MaidHintMenu13(SceneScript& s)
{
    Speak(s, Cast::kMaid, Lines { { u"商人さんを呼んで、お買い物をしますか？", nullptr, nullptr } });
    return 1;
}

// A question page; then the window is emptied for the caller's yes or no.
int Question(SceneScript& s, const CastMember& speaker, const char16_t* line1, const char16_t* line2)
{
    Speaks(s, speaker, line1, line2);
    DrawTransition(s, 0, nullptr, 0.0f);
    // Blocks on a click; the 180 is passed straight to WaitClick.
    s.Drama->WaitClick(180);
    // When the scene cannot go on, it returns 0 before clearing, so the question stays on screen
    // and the picture is not changed.
    if (!CanContinue(s))
        return 0;
    ClearText(s);
    // Only in a game is the maid's picture set to 30 on Figure1 after the text is cleared; outside
    // a game the cleared window is drawn as is.
    if (s.Data->IsInGame())
        Show(s, Layer::Figure1, PictureOf<Cast::kMaid, 30>());
    DrawTransition(s, 0, nullptr, 0.0f);
    return 1;
}

// The speaker and the wording both change with IsInGame, and the caller gets Question's 1 or 0.
int MaidConfirmPrompt(SceneScript& s)
{
    if (s.Data->IsInGame())
        return Question(s, Cast::kMaid, u"お暇を終えて、", u"政務に移ってもよろしいですか？");
    return Question(s, Cast::kNarration, u"政務に移ります。", u"よろしいですか？");
}

// Only the speaker changes with IsInGame; both cases ask the same two lines about discarding the
// current state.
int MaidConfirmReturnToTitle(SceneScript& s)
{
    return Question(
        s, s.Data->IsInGame() ? Cast::kMaid : Cast::kNarration, u"今の状態を破棄して、", u"タイトル画面に戻りますか？");
}

// Each name string is the key a script uses to reach its function, so renaming one here breaks any
// script that calls it by the old name.
constexpr SceneDef kScenes[] = {
    SceneFunction(u"MaidFreeTimeGreeting", &MaidFreeTimeGreeting),
    SceneFunction(u"MaidHintReturnToTitle", &MaidHintReturnToTitle),
    SceneFunction(u"MaidHintSettings", &MaidHintSettings),
    SceneFunction(u"MaidHintLoad", &MaidHintLoad),
    SceneFunction(u"MaidHintSave", &MaidHintSave),
    SceneFunction(u"MaidHintStartAffairs", &MaidHintStartAffairs),
    SceneFunction(u"MaidHintChangeOfPace", &MaidHintChangeOfPace),
    SceneFunction(u"MaidHintCollection", &MaidHintCollection),
    SceneFunction(u"MaidHintMenu13", &MaidHintMenu13),
    SceneFunction(u"MaidConfirmPrompt", &MaidConfirmPrompt),
    SceneFunction(u"MaidConfirmReturnToTitle", &MaidConfirmReturnToTitle),
};

} // namespace

// The span views the static table, so it stays valid for the whole run and holds the eleven
// entries in the order listed.
std::span<const SceneDef> MaidLineScenes()
{
    return kScenes;
}

} // namespace GTav
