/*
 * Shows the text pages several scenes share and tallies the throne vote, all through the script
 * object's drama and data. Three constant tables hold one line per unit id. Each selector finds
 * the line of the unit named by EventTrace entry 7 or by Subject through FindLine, then SayLine
 * picks the one-, two- or three-line say call and adds a voice file for voiced speakers. The
 * challenge reply also swaps the knight's figure between a speaking and a listening pose around
 * its line. The vote counts factions over areas 1 to 19 before it opens the message screen and
 * names a winner or nobody.
 */
#include "script/support/SceneSupport.h"

#include "script/CGTavScr.h"
#include "script/scene/Pictures.h"
#include "script/scene/SceneHelpers.h"
#include "script/scene/ScriptText.h"
#include "script/scene/VoiceCodes.h"
#include "script/support/ScriptLookups.h"

#include <algorithm>
#include <iterator>

namespace GTav
{

namespace
{

// Passed as the speaker name of the challenge narration page in place of a unit's name.
constexpr const char16_t* kNarrationPlate = u"\u3000";
constexpr int kRescueEntry = 7; // EventTrace entry naming the character
constexpr int kFirstKnight = 21;
constexpr int kLastKnight = 45;
constexpr int kFirstCandidate = 21;
constexpr int kLastCandidate = 27;
constexpr int kFirstRetainer = 28;
constexpr int kFirstDarkKnight = 41; // 41 to 45 have one picture only
// The one unit whose figure uses variant 2; every other knight below 41 uses variant 0.
constexpr int kAlwaysSecondVariant = 28;
constexpr int kLastVotingArea = 19;
constexpr int kFactionCount = 20; // a faction value names its seat area, 0 none
// Script positions reported when a selector finds no line for its unit.
constexpr const char16_t* kChallengeReplyError = u"scr/0005.txt(1934)";
constexpr const char16_t* kThanksError = u"scr/0005.txt(1662)";

// The voice bank of these lines, and the scene number of each selector.
constexpr int kVoiceBank = 5;
// These scene numbers are also the second number of the voice file name: scene 1 gives a file
// ending _00050101.wav.
constexpr int kRescueScene = 1;
constexpr int kReplyScene = 2;

// A line of one to three text lines; the unused ones are null.
struct Line
{
    // The unit the line belongs to; no id appears twice in a table, so FindLine's first match is
    // the only one.
    int unit;
    // Filled from the front: a later text is set only when the one before it is, which LineCount
    // relies on.
    const char16_t* text[3];
};

// clang-format off

// The rescue cries of units 2 to 14 and 21 to 40.
constexpr Line kRescueLines[] = {
    { 2, { u"姫君、お下がりくだされ！", u"この老骨、まだ盾くらいにはなりましょうぞ。", nullptr } },
    { 3, { u"ふん、世話の焼ける姫君だ。", u"俺の前で勝手に倒れることは許さん！", nullptr } },
    { 4, { u"姫様ぁっ！", u"お待たせいたしましたぞ、今お助けいたします！", nullptr } },
    { 5, { u"姫様、こちらへ！", u"道は私が開きましょう。", nullptr } },
    { 6, { u"……借りを作るのは好かんが、", u"見捨てるのは、もっと好かん。", nullptr } },
    { 7, { u"うおおおっ！　どけどけぇっ！", u"姫さんに手ぇ出す奴は、俺が相手だ！", nullptr } },
    { 8, { u"ひ、姫様！", u"い、今、お助けしますっ！", nullptr } },
    { 9, { u"遅くなりました、姫様。", u"ここからは私が引き受けます。", nullptr } },
    {10, { u"姫様、ご無事で何より！", u"皆の者、姫様をお守りせよ！", nullptr } },
    {11, { u"計算外でしたが……間に合いましたね。", u"姫様、私の後ろへ。", nullptr } },
    {12, { u"姫様、しっかりなさいませ！", u"すぐに安全な所へお連れいたします！", nullptr } },
    {13, { u"神よ、どうかこの方にご加護を……！", u"姫君、気を確かにお持ちなさい。", nullptr } },
    {14, { u"姫様！", u"お怪我はございませんか！", u"ああ、ご無事でよかった……。" } },
    {21, { u"姫様！　僕の手を取って！", nullptr, nullptr } },
    {22, { u"下がっていろ、姫君。", u"ここは俺が引き受ける。", nullptr } },
    {23, { u"姫様には、指一本触れさせない！", nullptr, nullptr } },
    {24, { u"落ち着いてください、姫君。", u"必ずお救いいたします。", nullptr } },
    {25, { u"私の剣にかけて、", u"姫様をお守りします！", nullptr } },
    {26, { u"……まったく、", u"放っておけないお人ですね。", nullptr } },
    {27, { u"姫様、俺の背中に隠れていてくだせえ！", nullptr, nullptr } },
    {28, { u"……どけ。道を空けろ。", nullptr, nullptr } },
    {29, { u"姫君、今参ります！", u"もう少しだけ、持ちこたえてください！", nullptr } },
    {30, { u"この身が砕けようと……", u"姫君だけは、お守りします……！", nullptr } },
    {31, { u"姫君、お静かに。", u"隙を見て抜け出しましょう。", nullptr } },
    {32, { u"姫さま！　わたし、たすけます！", nullptr, nullptr } },
    {33, { u"姫様、ご無事ですか！", u"遅れて申し訳ない、もう大丈夫です！", nullptr } },
    {34, { u"こちらへ、姫様。", u"退路は確保してあります。", nullptr } },
    {35, { u"姫様っ！", u"ぼ、僕だって戦えます！", nullptr } },
    {36, { u"下郎ども、姫君から離れろ。", nullptr, nullptr } },
    {37, { u"姫様、しっかりなさってください！", u"すぐに手当ていたします！", nullptr } },
    {38, { u"間に合った……！", u"姫様、もう大丈夫です。", nullptr } },
    {39, { u"へへっ、たまには俺も", u"役に立つってところを見せますよ！", nullptr } },
    {40, { u"姫さま、こっちです！", u"はやく、はやく！", nullptr } },
};

// The knights' replies to a challenger.
constexpr Line kChallengeReplies[] = {
    {21, { u"その挑戦、受けて立つ！", u"姫様の騎士として、背を向けるわけにはいかない！", nullptr } },
    {22, { u"面白い。", u"腕に覚えがあるなら、かかってこい。", nullptr } },
    {23, { u"いいだろう。", u"正々堂々、勝負だ！", nullptr } },
    {24, { u"剣を交えずに済むなら、それが一番なのですが……。", u"仕方ありません、お相手いたしましょう。", nullptr } },
    {25, { u"騎士の誇りにかけて、", u"その挑戦、お受けいたします。", nullptr } },
    {26, { u"……僕を選んだこと、", u"後悔することになりますよ。", nullptr } },
    {27, { u"おう、来な！", u"力比べなら負けねえぜ！", nullptr } },
    {28, { u"……ちょうど体が鈍っていたところだ。", u"相手をしてやる。", nullptr } },
    {29, { u"挑戦とあらば、受けぬわけにはいきません。", nullptr, nullptr } },
    {30, { u"この命ある限り、", u"誰の挑戦からも逃げはしません。", nullptr } },
    {31, { u"やれやれ、物好きな方だ。", u"では、手短に済ませましょう。", nullptr } },
    {32, { u"けっとう、うけます。", u"わたしの剣、おもいです。気をつけて！", nullptr } },
    {33, { u"よろしい、", u"全力でお相手いたしましょう。", nullptr } },
    {34, { u"勝算あってのことでしょうね。", u"では、その見立てを確かめさせていただきます。", nullptr } },
    {35, { u"ぼ、僕でよければ……！", u"いえ、僕が相手です！", nullptr } },
    {36, { u"……よかろう。", u"剣で語るとしよう。", nullptr } },
    {37, { u"望むところです。", u"悔いのない勝負をしましょう。", nullptr } },
    {38, { u"挑まれた以上、退く理由はありません。", u"参ります。", nullptr } },
    {39, { u"げっ、俺ですかい？", u"……まあ、やるだけやってみますよ。", nullptr } },
    {40, { u"えっと、たたかうの？", u"……うん、がんばる！", nullptr } },
    {41, { u"……映すは汝の影。", u"来るがいい。", nullptr } },
    {42, { u"宵闇に呑まれる覚悟があるならな。", nullptr, nullptr } },
    {43, { u"……潰す。", nullptr, nullptr } },
    {44, { u"燃え尽きるまで、", u"付き合ってもらおうか！", nullptr } },
    {45, { u"いいでしょう。", u"鏡の中の姫に、あなたは勝てるかしら。", nullptr } },
};

// The knights' thanks.
constexpr Line kThanks[] = {
    {21, { u"ありがとうございます、姫様！　助かりました！", nullptr, nullptr } },
    {22, { u"……借りができたな。礼を言う。", nullptr, nullptr } },
    {23, { u"助太刀、感謝します！", nullptr, nullptr } },
    {24, { u"おかげで命拾いしました。感謝いたします。", nullptr, nullptr } },
    {25, { u"このご恩、決して忘れはいたしません。", nullptr, nullptr } },
    {26, { u"……どうも。助かりました。", nullptr, nullptr } },
    {27, { u"恩に着るぜ、姫様！", nullptr, nullptr } },
    {28, { u"……余計な真似を。だが、礼は言う。", nullptr, nullptr } },
    {29, { u"ありがとうございます。本当に助かりました。", nullptr, nullptr } },
    {30, { u"このご恩、剣でお返しいたします。", nullptr, nullptr } },
    {31, { u"いやはや、助かりました。感謝しますよ。", nullptr, nullptr } },
    {32, { u"たすかりました。ありがとう、ございます。", nullptr, nullptr } },
    {33, { u"いやはや、助かりました。ありがとうございます。", nullptr, nullptr } },
    {34, { u"見事なお手並み、感謝いたします。", nullptr, nullptr } },
    {35, { u"ありがとうございます！　僕、もっと強くなります！", nullptr, nullptr } },
    {36, { u"……礼を言う。", nullptr, nullptr } },
    {37, { u"ありがとうございます。心強い限りです。", nullptr, nullptr } },
    {38, { u"感謝いたします。このご恩は必ず。", nullptr, nullptr } },
    {39, { u"いやあ、助かりましたよ！", nullptr, nullptr } },
    {40, { u"ありがとう、姫さま！", nullptr, nullptr } },
    {41, { u"……礼は言っておこう。", nullptr, nullptr } },
    {42, { u"闇の中にも、光はあるものだな。", nullptr, nullptr } },
    {43, { u"……感謝する。", nullptr, nullptr } },
    {44, { u"へっ、熱いじゃないか。礼を言うぜ！", nullptr, nullptr } },
    {45, { u"……ありがとう。あなたに救われるなんてね。", nullptr, nullptr } },
};

// clang-format on

template <std::size_t N> const Line* FindLine(const Line (&lines)[N], int unit)
{
    // Linear search in table order; the first line whose unit matches is returned.
    auto it = std::find_if(std::begin(lines), std::end(lines), [&](const Line& l) { return l.unit == unit; });
    // Null when the unit has no line; each caller checks for this before dereferencing.
    return it != std::end(lines) ? it : nullptr;
}

int LineCount(const Line& line)
{
    // Counts by the last set text: unit 14's rescue line has all three and gives 3, unit 21's has
    // one and gives 1.
    return line.text[2] ? 3 : line.text[1] ? 2 : 1;
}

// The line's page, voiced for the voiced cast when `voiced`.
void SayLine(CGTavScr& s, const Line& line, int scene, bool voiced)
{
    const char16_t* name = UnitName(s, line.unit);
    // A null code, from voiced being false or from VoiceCode itself, leaves the line unvoiced with
    // a null path.
    const char16_t* code = voiced ? VoiceCode(line.unit) : nullptr;
    ScriptText voice;
    // The code serves as both folder and file prefix, followed by bank and scene: bank 5 and scene
    // 2 give a name ending _00050201.wav.
    if (code)
        FormatScriptText(voice, u"tav/vce/%s/%s_%04d%02d01.wav", code, code, kVoiceBank, scene);
    // voice lives until the function returns, so the path stays valid through the say call below.
    const char16_t* path = code ? voice : nullptr;
    // default takes the three-line case; LineCount only answers 1, 2 or 3.
    switch (LineCount(line))
    {
    case 1:
        KitRaw::SayVoice1(s, name, path, line.text[0]);
        break;
    case 2:
        KitRaw::SayVoice2(s, name, path, line.text[0], line.text[1]);
        break;
    default:
        KitRaw::SayVoice3(s, name, path, line.text[0], line.text[1], line.text[2]);
        break;
    }
}

void PageWait(CGTavScr& s)
{
    // Resets the transition to kind 0 with no image and zero time before the click wait.
    s.Drama->SetTransition(0, nullptr, 0.0f);
    s.Drama->WaitClick(kPageWait);
}

bool HasFace(int unit)
{
    // Unit 14 has a rescue line but falls outside these ranges, so its cry is spoken with no face
    // set.
    return (unit >= 2 && unit <= 13) || (unit >= kFirstKnight && unit <= kLastKnight);
}

// A knight's standing figure: class code, variant and pose.
void KnightFigure(int unit, int pose, ScriptText& path)
{
    // Units 41 to 45 use class cd with number unit - 28 and a fixed ending: unit 41 gives
    // cd130001.spr.
    if (unit >= kFirstDarkKnight)
    {
        // The dark knights and the mirror double have one picture.
        FormatScriptText(path, u"tav/spr/cha/cd%02d0001.spr", unit - kFirstRetainer);
        return;
    }
    // Units 21 to 27 are candidates numbered cc 00 to 06; units 28 to 40 are retainers numbered cd
    // 00 to 12.
    bool candidate = unit <= kLastCandidate;
    int number = candidate ? unit - kFirstCandidate : unit - kFirstRetainer;
    int variant = unit == kAlwaysSecondVariant ? 2 : 0;
    // Number, variant and three-digit pose follow the class code: unit 23 in the speaking pose
    // gives cc020031.spr, and unit 28 in the listening pose gives cd002030.spr.
    FormatScriptText(path, u"tav/spr/cha/%s%02d%d%03d.spr", candidate ? u"cc" : u"cd", number, variant, pose);
}

// Pose numbers go into the last three digits of a knight's figure path.
constexpr int kSpeakingPose = 31;
constexpr int kListeningPose = 30;

} // namespace

void ShowChallengeNotice(CGTavScr& s)
{
    // The first text line names the lord of the challenged area and the master of the challenger,
    // and the second names the challenger.
    int challenger = s.Subject;
    ClearText(s);
    ScriptText line1;
    ScriptText line2;
    FormatScriptText(line1, u"%sは%s派の", UnitName(s, AreaLord(s, s.SubjectArea)),
        UnitName(s, UnitView(s, challenger).GetMaster()));
    FormatScriptText(line2, u"%sから挑戦されました。", UnitName(s, challenger));
    KitRaw::Say3(s, kNarrationPlate, line1, line2, u"この挑戦を受けますか？");
    PageWait(s);
    // When the host stops, the text stays as shown, and the second clear and the frame wait are
    // skipped.
    if (!CanContinue(s))
        return;
    ClearText(s);
    s.Drama->WaitFrames(0);
    CanContinue(s);
}

void SayRescueLine(CGTavScr& s)
{
    // A -1 left by a cleared call state matches no table entry, so nothing is shown.
    int unit = s.EventTrace[kRescueEntry];
    const Line* line = FindLine(kRescueLines, unit);
    if (!line)
        return;
    // Only units with a face picture get one; the line is spoken either way and is always voiced.
    if (HasFace(unit))
        UnitFaceSprite(s, unit);
    SayLine(s, *line, kRescueScene, true);
    PageWait(s);
}

void SayChallengeReply(CGTavScr& s)
{
    int unit = s.Subject;
    const Line* line = FindLine(kChallengeReplies, unit);
    // Unlike the rescue cry, a missing line here is reported as a script error.
    if (!line)
    {
        s.Drama->ReportScriptError(kChallengeReplyError);
        return;
    }
    ScriptText figure;
    // The speaking pose is up while the line plays, and the listening pose replaces it before the
    // page wait, so it stays on screen during the click.
    KnightFigure(unit, kSpeakingPose, figure);
    s.Drama->SetSprite(kLayerFigure1, figure);
    // Only candidates 21 to 27 are voiced; retainers and dark knights speak silently.
    SayLine(s, *line, kReplyScene, unit <= kLastCandidate);
    KnightFigure(unit, kListeningPose, figure);
    s.Drama->SetSprite(kLayerFigure1, figure);
    PageWait(s);
}

void SayThanksReply(CGTavScr& s)
{
    int unit = s.Subject;
    const Line* line = FindLine(kThanks, unit);
    if (!line)
    {
        s.Drama->ReportScriptError(kThanksError);
        return;
    }
    // Face and line with scene 0, never voiced; unlike the other two selectors, no page wait
    // follows here.
    UnitFaceSprite(s, unit);
    SayLine(s, *line, 0, false);
}

void TallyThroneVote(CGTavScr& s)
{
    // One counter per faction value; index 0 gathers active areas that support nobody and is never
    // read below.
    int tally[kFactionCount] = {};
    int active = 0;
    for (int area = 1; area <= kLastVotingArea; ++area)
    {
        const IGTavData::IArea& a = AreaView(s, area);
        // Inactive areas neither vote nor count toward the threshold.
        if (!a.IsActive())
            continue;
        ++active;
        int faction = a.GetFaction();
        // A faction outside the seats counts nowhere.
        if (faction >= 0 && faction < kFactionCount)
            ++tally[faction];
    }
    OpenMessageScreen(s);
    // Half the active areas, rounded up: 19 active gives 10, and 4 active gives 2, so an exact
    // half is enough.
    int threshold = (active + 1) / 2;
    for (int area = 1; area <= kLastVotingArea; ++area)
    {
        // Seats are tried in id order, and the first active one with enough votes wins; a faction
        // value is its seat's area id, so tally[area] is that seat's count.
        if (!AreaView(s, area).IsActive() || tally[area] < threshold)
            continue;
        ScriptText text;
        // Names the lord of the winning seat and returns, so the no-winner message appears only
        // when no seat passes.
        ShowMessage(s, FormatScriptText(text, u"%sが\r\n王位を獲得しました。", UnitName(s, AreaLord(s, area))));
        return;
    }
    ShowMessage(s, u"誰も王位を獲得出来ませんでした。");
}

} // namespace GTav
