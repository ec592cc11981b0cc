// The princess's echo of her choice: after a choice she speaks the chosen
// option as her own page, word for word and mark for mark.
//
// What a choice leads to, on a path the walk played (SceneWalk.h): the
// first page shown after it (the text window's body at the first click
// wait, before any other choice), with the plate shown over it. A choice
// the run did not answer (the host stopped at it) leads to no page.
//
// What counts as the echo: a page after a choice whose words are the chosen
// option's, that is whose text equals the option's once the marks (、。！？…,
// spaces, quotes, dashes) are taken out of both. Such a page must be under a
// plate of unit 1 (the princess, or the princess in a guise of hers) and be
// the option exactly. A page of hers that says a part of the option's words
// and nothing else cuts the echo short, and fails too. A page of hers that
// says the option's words with words of her own around them (「ずっと待っていた
// わ、ユーグ。」 for 「ずっと待っていたわ」) is her answer taking the option up:
// the option's text, but for the marks it begins and ends with, stands in it
// as written (no mark put between its words). A page of hers that says the
// option nearly but not as written shows the reader one sentence written two
// ways on two screens in a row, and fails: a word or particle in it changed,
// added or dropped (「無理をしなくていいのよ。」 for 「無理しなくていいのよ」,
// 「闇になんか、負けないで！」 for 「闇に負けないで」; see NearlySays for how
// near counts), or its first or last word changed and the rest kept
// (「少し聞きたいことがあるの。」 for 「その前に聞きたいことがあるの」; see
// EndSwapped). Any other page after a choice does not say the option's words
// and is no echo.
#pragma once

#include "cast/Cast.h"
#include "interfaces/GTavState.h"
#include "platform/Utf16.h"
#include "tests/script/SceneWalk.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace GTavTest
{

// The page a choice led to. `plate` and `text` are UTF-8 as the drama logs
// them; `text` joins the window's lines with no break between them.
struct ChoiceOutcome
{
    std::size_t choice = 0; // the run's choices, counted from 0
    std::vector<std::string> options;
    int answer = 0;
    bool page = false; // a page follows before the next choice or the end
    std::string plate;
    std::string text;
};

// How the page after a choice stands to the option chosen.
enum class EchoKind
{
    NotAnEcho, // no page, or a page that does not say the option's words
    Exact, // her page is the option word for word
    MarksDiffer, // a page of the option's words with marks added or dropped
    OtherPlate, // the option's words under a plate that is not hers
    CutShort, // her page says a part of the option's words and nothing else
    WordsBroken, // her page says the option's words and more, with marks put between them
    WordsAround, // her page says the option as it is written, with words of her own around it
    NearCopy, // her page says the option with a word or particle of it changed, added or dropped
    EndSwapped, // her page says the option with its first or last word changed, the rest kept
};

namespace Echo
{

// The body text a SetText(1,...) or SetTextLines(1,...) call shows, or
// empty for another call.
inline bool BodyText(const std::string& call, std::string& text)
{
    if (StartsWith(call, "SetText(1,"))
    {
        text = CallArgument(call, "SetText(1,");
        if (text == "null")
            text.clear();
        return true;
    }
    if (StartsWith(call, "SetTextLines(1,"))
    {
        text.clear();
        for (const std::string& line : ListItems(CallArgument(call, "SetTextLines(1,")))
            if (line != "null")
                text += line;
        return true;
    }
    return false;
}

// The marks an echo may not add or drop: punctuation, spaces, quotes and
// dashes (U+3000 to U+303F, the general punctuation block, the full-width
// forms of ASCII punctuation, and ASCII punctuation and space).
inline bool IsMark(char32_t c)
{
    if (c == U'ー' || c == U'々' || c == U'〆')
        return false;
    return (c >= 0x3000 && c <= 0x303F) || (c >= 0x2000 && c <= 0x206F) || (c >= 0xFF01 && c <= 0xFF0F)
        || (c >= 0xFF1A && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) || (c >= 0xFF5B && c <= 0xFF65)
        || (c < 0x80 && !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) || c == 0x301C
        || c == 0xFF5E || c == 0x2500 || c == 0x2015;
}

// A UTF-8 text without its marks, in UTF-16.
inline std::u16string Words(std::string_view text)
{
    std::u16string words = tav::FromUtf8(text);
    std::erase_if(words, [](char16_t c) { return IsMark(c); });
    return words;
}

// The fewest characters to change, add or drop in `option` to find it in
// `page` beginning with the option's first character and ending with its
// last (the page's words before and after cost nothing), or npos where the
// page holds no such stretch. Anchoring both ends keeps a page that only
// starts or ends like the option (「行くしかないわね」 for 「行くわ」) far
// from it: a misquote changes the option inside.
inline std::size_t AnchoredDistance(std::u16string_view option, std::u16string_view page)
{
    std::size_t best = std::u16string_view::npos;
    if (option.size() < 2)
        return best;
    const std::u16string_view inside = option.substr(1, option.size() - 2);
    std::vector<std::size_t> row(page.size() + 1);
    for (std::size_t start = 0; start < page.size(); ++start)
    {
        if (page[start] != option.front())
            continue;
        // row[k]: the distance from the option's inside read so far to the
        // page's k characters after `start`.
        const std::u16string_view rest = page.substr(start + 1);
        for (std::size_t k = 0; k <= rest.size(); ++k)
            row[k] = k;
        for (std::size_t i = 1; i <= inside.size(); ++i)
        {
            std::size_t diagonal = row[0];
            row[0] = i;
            for (std::size_t k = 1; k <= rest.size(); ++k)
            {
                const std::size_t above = row[k];
                row[k] = std::min({ above + 1, row[k - 1] + 1, diagonal + (inside[i - 1] == rest[k - 1] ? 0 : 1) });
                diagonal = above;
            }
        }
        for (std::size_t k = 0; k < rest.size(); ++k)
            if (rest[k] == option.back())
                best = std::min(best, row[k]);
    }
    return best;
}

// Options shorter than this have no near copy: changing one of two
// characters makes another word (「三回」 is not near 「四回」).
inline constexpr std::size_t kShortestNearOption = 3;

// A page's words nearly say the option's: the option changed inside by at
// most one character in kNearShare of its own, and by at least one. One in
// two still reads as the option retold (「あなたに認めてもらう必要なんてない
// わ。」 for 「あなたに認められる必要はない」, 7 of 14); an answer in words of
// her own that only mentions a word of the option changes far more of it
// (「わたしの暮らしも、同じようなものよ。」 for 「わたしも同じよ」, 4 of 7).
inline constexpr std::size_t kNearShare = 2;

inline bool NearlySays(std::u16string_view page, std::u16string_view option)
{
    if (option.size() < kShortestNearOption)
        return false;
    const std::size_t distance = AnchoredDistance(option, page);
    return distance != std::u16string_view::npos && distance > 0 && distance * kNearShare <= option.size();
}

// A page's words are the option's with its first or last word swapped for
// another, the rest kept as written: the page begins with at least two thirds
// of the option and ends in no more than half the option's length of its own
// (「取引を持ちかけて。」 for 「取引を持ちかける」), or ends with them after such
// a beginning (「それなら、摂政の血をあげて。」 for 「じゃあ摂政の血をあげて」).
// The anchored distance cannot see these: the changed end is no anchor. An
// answer that only begins or ends with a word of the option, or goes on
// past the kept part in a sentence of her own, is not one.
inline bool EndSwapped(std::u16string_view page, std::u16string_view option)
{
    if (option.size() < kShortestNearOption)
        return false;
    const auto swapped
        = [&](std::size_t kept) { return kept * 3 >= option.size() * 2 && (page.size() - kept) * 2 <= option.size(); };
    const std::size_t head = static_cast<std::size_t>(
        std::mismatch(option.begin(), option.end(), page.begin(), page.end()).first - option.begin());
    const std::size_t tail = static_cast<std::size_t>(
        std::mismatch(option.rbegin(), option.rend(), page.rbegin(), page.rend()).first - option.rbegin());
    return swapped(head) || swapped(tail);
}

inline bool IsPrincessPlate(const std::string& plate)
{
    const GTav::CastMember* row = GTav::Cast::FindByPlate(tav::FromUtf8(plate));
    return row && row->unit == GTav::kPrincessUnit;
}

} // namespace Echo

// Every choice of a run with the page it led to.
inline std::vector<ChoiceOutcome> ChoiceOutcomes(const SceneRun& run)
{
    std::vector<ChoiceOutcome> outcomes;
    std::string plate;
    ChoiceOutcome* open = nullptr; // the last choice, while its page is still to come
    std::string body;
    for (const std::string& call : run.calls)
    {
        if (StartsWith(call, "SelectChoice("))
        {
            const std::size_t choice = outcomes.size();
            ChoiceOutcome outcome;
            outcome.choice = choice;
            outcome.options = ListItems(CallArgument(call, "SelectChoice("));
            const bool answered = choice < run.choiceWaits.size() && run.choiceWaits[choice] <= run.waits;
            outcome.answer = choice < run.answers.size() ? run.answers[choice] : 0;
            outcomes.push_back(std::move(outcome));
            open = answered ? &outcomes.back() : nullptr;
            body.clear();
        }
        else if (StartsWith(call, "SetText(0,"))
            plate = CallArgument(call, "SetText(0,");
        else if (Echo::BodyText(call, body))
            continue;
        else if (open && StartsWith(call, "WaitClick(") && !body.empty())
        {
            open->page = true;
            open->plate = plate;
            open->text = body;
            open = nullptr;
        }
    }
    return outcomes;
}

inline const std::string& ChosenOption(const ChoiceOutcome& outcome)
{
    static const std::string none;
    return outcome.answer >= 0 && static_cast<std::size_t>(outcome.answer) < outcome.options.size()
        ? outcome.options[static_cast<std::size_t>(outcome.answer)]
        : none;
}

// The option without the marks it begins and ends with ("……行くしかないのね"
// gives "行くしかないのね", "夜の眷属なの？" gives "夜の眷属なの").
inline std::string OptionCore(const std::string& option)
{
    const std::u16string text = tav::FromUtf8(option);
    const auto isWord = [](char16_t c) { return !Echo::IsMark(c); };
    const auto from = std::find_if(text.begin(), text.end(), isWord);
    const auto to = std::find_if(text.rbegin(), text.rend(), isWord).base();
    return from < to ? tav::ToUtf8(std::u16string_view(&*from, static_cast<std::size_t>(to - from))) : std::string();
}

inline EchoKind KindOfEcho(const ChoiceOutcome& outcome)
{
    if (!outcome.page)
        return EchoKind::NotAnEcho;
    const std::string& option = ChosenOption(outcome);
    const std::u16string said = Echo::Words(outcome.text);
    const std::u16string chosen = Echo::Words(option);
    if (said.empty() || chosen.empty())
        return EchoKind::NotAnEcho;
    const bool hers = Echo::IsPrincessPlate(outcome.plate);
    if (said == chosen)
        return !hers ? EchoKind::OtherPlate : outcome.text == option ? EchoKind::Exact : EchoKind::MarksDiffer;
    if (!hers)
        return EchoKind::NotAnEcho;
    if (chosen.find(said) != std::u16string::npos)
        return EchoKind::CutShort;
    if (said.find(chosen) == std::u16string::npos)
        return Echo::NearlySays(said, chosen) ? EchoKind::NearCopy
            : Echo::EndSwapped(said, chosen)  ? EchoKind::EndSwapped
                                              : EchoKind::NotAnEcho;
    return outcome.text.find(OptionCore(option)) == std::string::npos ? EchoKind::WordsBroken : EchoKind::WordsAround;
}

} // namespace GTavTest
