/*
 * Asks the turn's yes-no questions and reports price changes on the message screen, reading units
 * and areas straight from the data object with their own id checks. In game, the challenge
 * question is built here; otherwise it is handed to the services' challenge notice, which reads
 * Subject and SubjectArea. Both paths end in YesNo. FormatStatusText builds the save-slot status
 * from the turn counter and the seat's areas.
 */
#include "script/turn/Questions.h"

#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/scene/SceneHelpers.h"
#include "script/scene/ScriptText.h"
#include "script/turn/NameText.h"
#include "script/turn/TurnServices.h"

namespace GTav
{

namespace
{

constexpr const char16_t* kYes = u"はい";
constexpr const char16_t* kNo = u"いいえ";

// A factor above 1 raises the value of money: prices fall.
constexpr const char16_t* kPricesCrash = u"領内で物価が暴落しています。";
constexpr const char16_t* kPricesSoar = u"領内で物価が暴騰しています。";
constexpr const char16_t* kPricesFall = u"領内で物価が下降しています。";
constexpr const char16_t* kPricesRise = u"領内で物価が上昇しています。";

constexpr const char16_t* kBreakContract = u"%sとの契約を破棄しますか？";
constexpr const char16_t* kChallenged = u"%sは%s派の\r\n%sから挑戦されました。\r\n挑戦を受けますか？";

// clang-format off
// Month names by (turn - 1) mod 48 / 4, week names by (turn - 1) mod 4.
constexpr const char16_t* kMonthNames[] = {
    u"\u3000Ⅰ・水仙の月", u"\u3000Ⅱ・雛菊の月", u"\u3000Ⅲ・すみれの月", u"\u3000Ⅳ・桜草の月",
    u"\u3000Ⅴ・いばらの月", u"\u3000Ⅵ・オリーブの月", u"\u3000Ⅶ・ダリヤの月", u"\u3000Ⅷ・芙蓉の月",
    u"\u3000Ⅸ・コスモスの月", u"\u3000Ⅹ・野菊の月", u"ⅩⅠ・さざんかの月", u"ⅩⅡ・枯野の月",
};
constexpr const char16_t* kWeekNames[] = { u"\u3000地の週", u"\u3000水の週", u"\u3000火の週", u"\u3000風の週" };
// clang-format on

constexpr const char16_t* kStatusFormat = u"%s%s\r\n%s%s%s\r\n%s%s%s%s\r\n%s%s%s%s";

int YesNo(CGTavScr& s)
{
    // The first answer maps to 1, and the second answer or a stopped choice maps to 0, so callers
    // get a plain yes flag.
    return Choose2(s, kYes, kNo) == 0 ? 1 : 0;
}

bool IsAreaId(int area)
{
    return area >= 0 && area < kAreaCount;
}

} // namespace

void ReportPriceChange(CGTavScr& s, int area, float factor, int sharp)
{
    // Once the game is over nothing is reported, and Result keeps the value that was read.
    s.Result() = ReadVar(s.Drama, VarGameOver);
    if (s.Result() == 1)
        return;
    if (!IsAreaId(area) || !s.Data->Area(static_cast<unsigned>(area))->IsPlayerSeat())
        return;
    KitRaw::Say1(s, nullptr, nullptr);
    OpenMessageScreen(s);
    const bool falling = factor > 1.0f;
    // A nonzero sharp picks the strong wording: factor 1.3 with sharp 1 gives the crash text, and
    // a factor of exactly 1.0 counts as rising.
    const char16_t* text = sharp ? (falling ? kPricesCrash : kPricesSoar) : (falling ? kPricesFall : kPricesRise);
    ShowMessage(s, text);
}

int AskContractCancel(CGTavScr& s, int knight)
{
    KitRaw::Say1(s, nullptr, nullptr);
    OpenMessageScreen(s);
    ScriptText text;
    FormatScriptText(text, kBreakContract, UnitNameText(s, knight).text);
    ShowMessage(s, text);
    OpenMessageScreen(s);
    return YesNo(s);
}

int AskChallengeAccept(CGTavScr& s, int area, int challenger, const TurnServices& services)
{
    s.Result() = ReadVar(s.Drama, VarGameOver);
    if (s.Result() == 1)
        return 0;
    if (s.Data->IsInGame())
    {
        // Out-of-range ids fall back to 0, the empty record, so the names below read blank instead
        // of reading outside the data.
        const int lord = IsAreaId(area) ? s.Data->Area(static_cast<unsigned>(area))->GetLord() : 0;
        const int master = challenger >= 0 && challenger < kUnitCount
            ? s.Data->Unit(static_cast<unsigned>(challenger))->GetMaster()
            : 0;
        KitRaw::Say1(s, nullptr, nullptr);
        OpenMessageScreen(s);
        ScriptText text;
        FormatScriptText(text, kChallenged, UnitNameText(s, lord).text, UnitNameText(s, master).text,
            UnitNameText(s, challenger).text);
        ShowMessage(s, text);
        OpenMessageScreen(s);
    }
    else
    {
        // The notice reads these two fields, so they are set before it runs.
        s.Subject = challenger;
        s.SubjectArea = area;
        services.ShowChallengeNotice(s);
    }
    return YesNo(s);
}

int FormatStatusText(CGTavScr& s, char16_t* buffer, int capacity, int area)
{
    // Turn 1 gives index 0 (first month, first week), turn 6 gives index 5 (second month, second
    // week), and turn 49 wraps back to 0. Turn 0 wraps through unsigned arithmetic to index 15.
    const unsigned index = (static_cast<unsigned>(s.Data->GetTurn()) - 1u) % 48u;
    const char16_t* month = kMonthNames[index / 4];
    const char16_t* week = kWeekNames[index % 4];

    // Starts at 1 for the seat itself, then adds every active non-seat area among 1 to 19 whose
    // faction is this seat's id.
    int supporters = 1;
    for (int id = 1; id <= 19; ++id)
    {
        const IGTavData::IArea* other = s.Data->Area(static_cast<unsigned>(id));
        if (!other->IsSeat() && other->IsActive() && other->GetFaction() == area)
            ++supporters;
    }
    const IGTavData::IArea* seat = s.Data->Area(static_cast<unsigned>(area));
    const int followers = seat->GetRetainerCount();
    const NameText leader = UnitNameText(s, seat->GetLord());

    char16_t supporterDigits[5];
    char16_t followerDigits[5];
    FormatFullWidth4(supporters, supporterDigits, 5);
    FormatFullWidth4(followers, followerDigits, 5);

    ScriptText text;
    // The +2 skips the first two characters of each formatted number.
    const int length = FormatScriptTextLength(text, kStatusFormat, month, week, u"党首", u"：", leader.text, u"支持",
        u"：", supporterDigits + 2, u"人", u"配下", u"：", followerDigits + 2, u"人");
    // A negative length is replaced by the most the text can hold, kScriptTextSize - 1.
    const int n = length < 0 ? kScriptTextSize - 1 : length;
    // A null buffer, or one with room for fewer than n + 1 characters, copies nothing and returns
    // the size needed: a 20-character text needs a capacity of 21.
    if (!buffer || n >= capacity)
        return n + 1;
    for (int i = 0; i < n; ++i)
        buffer[i] = text[i];
    buffer[n] = 0;
    return n;
}

} // namespace GTav
