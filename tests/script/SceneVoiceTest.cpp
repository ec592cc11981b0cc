// The voice check: on every choice path of every registered scene, each
// page is spoken by a person of the cast sheet (found by the name plate;
// narration is the narration plate, or a page with no plate), and the words
// it uses for itself are in that row's first-person list. The princess's
// answers (the options of a choice) are checked against her row (unit 1).
//
// Finding a first-person word in a line:
// - a kanji word counts wherever it stands, unless it is part of one of the
//   longer words in kNotFirstPerson (余裕, 我慢, 下僕, 私物 ...); a plural
//   (我々, 私たち, 僕ら ...) counts as its word;
// - 自分 is not looked for: it nearly always means "oneself" (ご自分で,
//   自分の目で), which any speaker says;
// - a kana word counts only at the start of a word (after no hiragana or
//   kanji for a hiragana word, no katakana for a katakana word: 慣わし and
//   交わし are not わし) and followed by a
//   particle, a plural ending or punctuation, so 渡した (わたした), 折れた
//   (おれた) and the like do not count;
// - うち counts only as うちら, or at the start of a line or speech
//   followed by は, が or も: inside a sentence it is mostly "within" or
//   "home" (そのうちに, うちの庭);
// - 手前 counts only as 手前ども: alone it mostly means "in front of".
//
// The same walk checks what the first-person word cannot show:
// - a line under a plate whose row has forms it never uses
//   (scenario/cast/NeverSays.h: the old man's 〜おった for the regent, the
//   samurai's ござる for the old lords, a form of address) must hold none;
// - no spoken line, narration and answers included, and no name plate
//   writes a variant the glossary rejects (scenario/cast/GlossaryStrays.h:
//   its words, plates and written forms such as money's 500G); the data
//   files the player reads are checked for them by their own test below;
// - an option ends without 。, and the page after a choice that echoes the
//   option chosen is that option word for word, under the princess's plate,
//   and no page of hers after a choice nearly repeats the option with a word
//   or particle changed, or with its first or last word swapped
//   (ChoiceEchoes.h says what counts as an echo and as a near copy); an
//   option's action (in （）, no mark inside) is done, never
//   spoken: no page after the choice says it;
// - a full-width ？ or ！ inside a line is followed by a full-width space,
//   never a half-width one (「あら？　この…」).
//
// The registry is dealt into kSlices test cases, a dear scene's walk split
// into parts of a case each (SceneWalk.h, DealWalks), so that no case walks
// long.
//
// With the environment variable TAV_SCENE_LINES naming a file, every line
// spoken is written to it as "scene<TAB>answers<TAB>plate<TAB>text" (UTF-8,
// each line once per scene): the first case empties the file, later cases
// add to it.
#include "cast/Cast.h"
#include "interfaces/GTavState.h"
#include "scenario/cast/GlossaryStrays.h"
#include "scenario/cast/NeverSays.h"
#include "script/kit/SceneRegistry.h"
#include "tests/common/ShippedText.h"
#include "tests/script/ChoiceEchoes.h"
#include "tests/script/SceneWalk.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace GTavTest
{
namespace
{

constexpr std::size_t kSlices = 48;
constexpr std::u16string_view kNarrationPlate = u"\u3000\u3000";

// clang-format off
// The first-person words looked for. Columns: word, kana (matched at word
// starts only).
struct SelfWord
{
    std::u16string_view word;
    bool kana;
};
constexpr SelfWord kSelfWords[] = {
    { u"わたくし", true }, { u"わたし", true }, { u"あたし", true }, { u"あたい", true }, { u"ぼく", true },
    { u"おれ", true }, { u"オレ", true }, { u"わし", true }, { u"おいら", true }, { u"あっし", true },
    { u"わらわ", true }, { u"うち", true },
    { u"吾輩", false }, { u"我輩", false }, { u"拙者", false }, { u"小生", false },
    { u"手前", false }, { u"私", false }, { u"僕", false }, { u"俺", false }, { u"儂", false }, { u"某", false },
    { u"我", false }, { u"余", false }, { u"妾", false }, { u"朕", false },
};

// Longer words a kanji first-person word stands in without being one.
// Columns: the longer word, where the first-person word starts in it.
struct NotFirstPerson
{
    std::u16string_view word;
    std::size_t at;
};
constexpr NotFirstPerson kNotFirstPerson[] = {
    { u"余裕", 0 }, { u"余計", 0 }, { u"余り", 0 }, { u"余る", 0 }, { u"余っ", 0 }, { u"余地", 0 }, { u"余韻", 0 },
    { u"余程", 0 }, { u"余分", 0 }, { u"余興", 0 }, { u"余生", 0 }, { u"余波", 0 }, { u"余白", 0 }, { u"余儀", 0 },
    { u"余力", 0 }, { u"余所", 0 }, { u"持て余", 2 }, { u"十余", 1 }, { u"余さ", 0 }, { u"余す", 0 }, { u"残余", 1 }, { u"剰余", 1 }, { u"年余", 1 },
    { u"我慢", 0 }, { u"我流", 0 }, { u"自我", 1 }, { u"怪我", 1 }, { u"無我", 1 }, { u"我儘", 0 }, { u"我がまま", 0 },
    { u"下僕", 1 }, { u"公僕", 1 }, { u"僕婢", 0 },
    { u"私物", 0 }, { u"私室", 0 }, { u"私的", 0 }, { u"私情", 0 }, { u"私邸", 0 }, { u"私兵", 0 }, { u"私腹", 0 },
    { u"私利", 0 }, { u"私事", 0 }, { u"私財", 0 }, { u"私塾", 0 }, { u"私生", 0 }, { u"公私", 1 }, { u"私語", 0 },
    { u"某所", 0 }, { u"某日", 0 }, { u"某国", 0 }, { u"某氏", 0 }, { u"何某", 1 }, { u"某か", 0 },
    { u"自分自身", 0 },
};
// clang-format on

// Plural endings and the particles and marks a kana word may be followed by.
constexpr std::u16string_view kAfterKana = u"はがのもにをとへやらでよねなか、。！？…―　」』）!?";
constexpr std::u16string_view kPluralEndings[] = { u"たち", u"ども", u"ら", u"々" };

bool IsHiragana(char16_t c)
{
    return c >= u'\u3041' && c <= u'\u309F';
}
bool IsKatakana(char16_t c)
{
    return (c >= u'\u30A1' && c <= u'\u30FF') || c == u'ー';
}

bool IsKanji(char16_t c)
{
    return (c >= u'\u4E00' && c <= u'\u9FFF') || (c >= u'\u3400' && c <= u'\u4DBF') || c == u'々';
}

bool At(std::u16string_view text, std::size_t pos, std::u16string_view word)
{
    return pos <= text.size() && text.substr(pos, word.size()) == word;
}

bool FollowedByPlural(std::u16string_view text, std::size_t end)
{
    for (std::u16string_view ending : kPluralEndings)
        if (At(text, end, ending))
            return true;
    return false;
}

bool KanaWordAt(std::u16string_view text, std::size_t pos, std::u16string_view word)
{
    bool katakana = IsKatakana(word[0]);
    if (pos > 0 && (katakana ? IsKatakana(text[pos - 1]) : IsHiragana(text[pos - 1]) || IsKanji(text[pos - 1])))
        return false;
    std::size_t end = pos + word.size();
    if (word == u"うち")
    {
        bool opens = pos == 0 || text[pos - 1] == u'「' || text[pos - 1] == u'『' || text[pos - 1] == u'　';
        return At(text, end, u"ら")
            || (opens && end < text.size()
                && std::u16string_view(u"はがも").find(text[end]) != std::u16string_view::npos);
    }
    if (end >= text.size())
        return true;
    return FollowedByPlural(text, end) || kAfterKana.find(text[end]) != std::u16string_view::npos;
}

bool KanjiWordAt(std::u16string_view text, std::size_t pos, std::u16string_view word)
{
    if (word == u"手前")
        return At(text, pos + word.size(), u"ども");
    for (const NotFirstPerson& row : kNotFirstPerson)
        if (pos >= row.at && At(text, pos - row.at, row.word) && row.word.substr(row.at, word.size()) == word)
            return false;
    return true;
}

// The first-person words of a line, each once, in the order found.
std::vector<std::u16string_view> SelfWordsIn(std::u16string_view text)
{
    std::vector<std::u16string_view> found;
    for (std::size_t pos = 0; pos < text.size(); ++pos)
    {
        for (const SelfWord& self : kSelfWords)
        {
            if (!At(text, pos, self.word))
                continue;
            bool counts = self.kana ? KanaWordAt(text, pos, self.word) : KanjiWordAt(text, pos, self.word);
            if (counts)
            {
                if (std::find(found.begin(), found.end(), self.word) == found.end())
                    found.push_back(self.word);
                pos += self.word.size() - 1;
                break;
            }
        }
    }
    return found;
}

std::u16string FromUtf8(const std::string& text)
{
    std::u16string out;
    for (std::size_t i = 0; i < text.size();)
    {
        unsigned char c = static_cast<unsigned char>(text[i]);
        char32_t code = c;
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        code = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : extra == 1 ? c & 0x1F : c;
        for (int k = 1; k <= extra && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += static_cast<std::size_t>(extra) + 1;
        if (code >= 0x10000)
        {
            code -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (code >> 10));
            out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        }
        else
            out += static_cast<char16_t>(code);
    }
    return out;
}

std::wstring Wide(std::u16string_view text)
{
    return std::wstring(text.begin(), text.end());
}

// A variant the glossary rejects, as a report names it.
std::string StrayName(const GTav::Cast::GlossaryStray& stray)
{
    return tav::ToUtf8(stray.stray) + " (write " + tav::ToUtf8(stray.write) + ")";
}

// The glossary's written forms, compiled once, each with the words a report
// names it by.
struct CompiledForm
{
    std::wregex pattern;
    std::string name;
};
const std::vector<CompiledForm>& StrayForms()
{
    static const std::vector<CompiledForm> forms = []
    {
        std::vector<CompiledForm> compiled;
        for (const GTav::Cast::StrayForm& form : GTav::Cast::kStrayForms)
        {
            std::wstring pattern = form.pattern;
            compiled.push_back({ std::wregex(pattern),
                tav::ToUtf8(std::u16string(pattern.begin(), pattern.end())) + " (write " + tav::ToUtf8(form.write)
                    + ")" });
        }
        return compiled;
    }();
    return forms;
}

// The names of the written forms a text holds.
std::vector<std::string> StrayFormsIn(std::u16string_view text)
{
    std::vector<std::string> found;
    const std::wstring wide = Wide(text);
    for (const CompiledForm& form : StrayForms())
        if (std::regex_search(wide, form.pattern))
            found.push_back(form.name);
    return found;
}

struct Spoken
{
    std::string plate; // UTF-8, as shown; the princess's plate for an answer
    std::string text;
    bool answer = false;
};

// A text on one line: a line break inside it shows as a backslash and n.
std::string OneLine(std::string text)
{
    for (std::size_t at; (at = text.find('\n')) != std::string::npos;)
        text.replace(at, 1, "\\n");
    return text;
}

// The lines of a run: each text under the plate shown with it, and each
// option of a choice as the princess's answer.
std::vector<Spoken> SpokenLines(const SceneRun& run)
{
    std::vector<Spoken> lines;
    std::string plate = "null";
    for (const std::string& call : run.calls)
    {
        if (StartsWith(call, "SetText(0,"))
            plate = CallArgument(call, "SetText(0,");
        else if (StartsWith(call, "SetText(1,"))
        {
            std::string text = CallArgument(call, "SetText(1,");
            if (text != "null" && !text.empty())
                lines.push_back({ plate, OneLine(text) });
        }
        else if (StartsWith(call, "SetTextLines(1,"))
        {
            std::string text;
            for (const std::string& line : ListItems(CallArgument(call, "SetTextLines(1,")))
                if (line != "null")
                    text += line;
            if (!text.empty())
                lines.push_back({ plate, OneLine(text) });
        }
        else if (StartsWith(call, "SelectChoice("))
        {
            for (const std::string& option : ListItems(CallArgument(call, "SelectChoice(")))
                lines.push_back({ "", OneLine(option), true });
        }
    }
    return lines;
}

// Scenes whose narration pages are a person's own voice-over (their face is
// shown while they tell their past): those pages speak with that person's
// words. Columns: scene, the person's plate, why.
struct VoiceOver
{
    std::u16string_view scene;
    std::u16string_view plate;
    const char* reason;
};
// clang-format off
constexpr VoiceOver kVoiceOvers[] = {
    { u"Scr6470EndingLeadIn", u"ブノワ", "knight 32 tells how he came to the kingdom, his face on the narration pages" },
    { u"Scr6470EndingLeadInBody", u"ブノワ", "the same pages, played by the lead-in's body" },
};
// clang-format on

const GTav::CastMember* RowOf(const Spoken& line, std::u16string_view scene)
{
    if (line.answer)
        return GTav::Cast::FindByUnit(GTav::kPrincessUnit);
    std::u16string plate = FromUtf8(line.plate);
    if (line.plate == "null" || plate.empty())
        plate = kNarrationPlate;
    if (plate == kNarrationPlate)
        for (const VoiceOver& over : kVoiceOvers)
            if (over.scene == scene)
                return GTav::Cast::FindByPlate(over.plate);
    return GTav::Cast::FindByPlate(plate);
}

std::string PlateTitle(const Spoken& line)
{
    if (line.answer)
        return "(the princess's answers)";
    if (line.plate == "null" || line.plate.empty() || FromUtf8(line.plate) == kNarrationPlate)
        return "(narration)";
    return line.plate;
}

bool Allows(const GTav::CastMember& row, std::u16string_view word)
{
    for (const char16_t* own : row.firstPerson)
        if (own && word == own)
            return true;
    return false;
}

class VoiceReport
{
public:
    // The scene's walk, or a part of it (a dear scene's).
    void Check(const GTav::SceneDef& scene, const WalkPart& part, std::ofstream* dump)
    {
        std::set<std::string> seen;
        ScenePaths paths = WalkPartPaths(scene, part);
        for (const SceneRun& run : paths.runs)
        {
            std::vector<Spoken> lines = SpokenLines(run);
            const std::string path = SceneTitle(scene) + " " + AnswersText(run.answers);
            CheckOptions(lines, path);
            CheckEchoes(run, path);
            CheckActions(run, path);
            for (const Spoken& line : lines)
            {
                if (!seen.insert(line.plate + '\t' + line.text + (line.answer ? "\t?" : "")).second)
                    continue;
                std::string where = SceneTitle(scene) + " " + AnswersText(run.answers);
                if (dump)
                    *dump << SceneTitle(scene) << '\t' << AnswersText(run.answers) << '\t' << PlateTitle(line) << '\t'
                          << line.text << '\n';
                ++_lines;
                CheckLine(line, scene.name ? scene.name : u"", where);
            }
        }
    }

    std::string Text() const
    {
        std::string text;
        for (const auto& [plate, pages] : _noRow)
            text += "no cast row for " + plate + ": " + std::to_string(pages.count) + " lines, e.g. " + pages.first
                + "\n";
        for (const auto& [plate, pages] : _wrongWord)
            text += plate + ": " + std::to_string(pages.count)
                + " lines with a first-person word outside the row, e.g.\n" + pages.first;
        for (const auto& [plate, pages] : _neverSays)
            text += plate + ": " + std::to_string(pages.count) + " lines with a form the row never uses, e.g.\n"
                + pages.first;
        for (const auto& [stray, pages] : _strays)
            text += stray + ": " + std::to_string(pages.count) + " lines with a variant the glossary rejects, e.g.\n"
                + pages.first;
        if (_answers.count)
            text += std::to_string(_answers.count) + " options that end in 。, e.g.\n" + _answers.first;
        if (_echoes.count)
            text += std::to_string(_echoes.count)
                + " pages after a choice that echo the option otherwise than word for word, e.g.\n" + _echoes.first;
        if (_actions.count)
            text += std::to_string(_actions.count)
                + " pages after a choice that speak the option's action as words, e.g.\n" + _actions.first;
        if (_halfWidthSpaces.count)
            text += std::to_string(_halfWidthSpaces.count)
                + " lines with a half-width space after a full-width ？ or ！, e.g.\n" + _halfWidthSpaces.first;
        return text;
    }

    bool Clean() const
    {
        return _noRow.empty() && _wrongWord.empty() && _neverSays.empty() && _strays.empty() && _answers.count == 0
            && _echoes.count == 0 && _actions.count == 0 && _halfWidthSpaces.count == 0;
    }
    std::size_t Lines() const { return _lines; }

private:
    struct Group
    {
        std::size_t count = 0;
        std::string first;
    };
    static constexpr std::size_t kShownPerPlate = 3;

    static void Note(Group& group, const std::string& line)
    {
        if (group.count++ < kShownPerPlate)
            group.first += "  " + line + "\n";
    }

    // The princess's answers: an option ending in 。.
    void CheckOptions(const std::vector<Spoken>& lines, const std::string& where)
    {
        for (const Spoken& line : lines)
            if (line.answer && line.text.ends_with("。") && _answerPages.insert(line.text).second)
                Note(_answers, "option 「" + line.text + "」 in " + where);
    }

    // The page after each choice of the path, where it echoes the option
    // (ChoiceEchoes.h); each fault once per scene, option and page.
    void CheckEchoes(const SceneRun& run, const std::string& path)
    {
        for (const ChoiceOutcome& outcome : ChoiceOutcomes(run))
        {
            const char* fault = EchoFault(KindOfEcho(outcome));
            if (!fault)
                continue;
            const std::string& option = ChosenOption(outcome);
            const std::string scene = path.substr(0, path.find(' '));
            if (!_echoPages.insert(scene + '\t' + option + '\t' + outcome.plate + '\t' + outcome.text).second)
                continue;
            Note(_echoes,
                path + ", choice " + std::to_string(outcome.choice + 1) + ", option 「" + option
                    + "」: the page after it 「" + OneLine(outcome.text) + "」 under the plate " + outcome.plate + " "
                    + fault);
        }
    }

    // The action an option names as a stage direction: a part in （）
    // without a mark inside (「（目をそらす）」, 「しっ、しっ！（猫を追い払う）」);
    // a part with marks is a thought (「（ユーグ……）」). Empty when none.
    static std::string ActionOf(const std::string& option)
    {
        const std::size_t open = option.find("（");
        const std::size_t close = open == std::string::npos ? open : option.find("）", open);
        if (close == std::string::npos)
            return {};
        const std::string inside
            = option.substr(open + std::string_view("（").size(), close - open - std::string_view("（").size());
        return !inside.empty() && Echo::Words(inside) == tav::FromUtf8(inside) ? inside : std::string();
    }

    // The page after a choice never speaks the chosen option's action as
    // words: she does it, and her page is her silence or what she says.
    void CheckActions(const SceneRun& run, const std::string& path)
    {
        for (const ChoiceOutcome& outcome : ChoiceOutcomes(run))
        {
            const std::string action = outcome.page ? ActionOf(ChosenOption(outcome)) : std::string();
            if (action.empty() || outcome.text.find(action) == std::string::npos)
                continue;
            const std::string scene = path.substr(0, path.find(' '));
            if (!_actionPages.insert(scene + '\t' + outcome.text).second)
                continue;
            Note(_actions,
                path + ", choice " + std::to_string(outcome.choice + 1) + ", option 「" + ChosenOption(outcome)
                    + "」: the page after it 「" + OneLine(outcome.text) + "」 under the plate " + outcome.plate
                    + " says the action 「" + action + "」");
        }
    }

    static const char* EchoFault(EchoKind kind)
    {
        switch (kind)
        {
        case EchoKind::MarksDiffer:
            return "adds or drops marks (the echo is the option word for word)";
        case EchoKind::OtherPlate:
            return "says the option under another plate than the princess's";
        case EchoKind::CutShort:
            return "cuts the option short";
        case EchoKind::WordsBroken:
            return "puts marks between the option's words";
        case EchoKind::NearCopy:
            return "nearly repeats the option, a word or particle of it changed (the page is the option word for word, "
                   "or holds it as written)";
        case EchoKind::EndSwapped:
            return "repeats the option with its first or last word swapped (the page is the option word for word, "
                   "or holds it as written)";
        default:
            return nullptr;
        }
    }

    void CheckForms(const Spoken& line, const GTav::CastMember* row, const std::string& where)
    {
        const std::string page = PlateTitle(line) + " in " + where + " 「" + line.text + "」";
        if (line.text.find("？ ") != std::string::npos || line.text.find("！ ") != std::string::npos)
            Note(_halfWidthSpaces, page);
        std::u16string text = FromUtf8(line.text);
        const std::u16string plate = line.answer ? u"" : FromUtf8(line.plate);
        for (const GTav::Cast::GlossaryStray& stray : GTav::Cast::kGlossaryStrays)
        {
            if (!stray.alsoInScenes)
                continue;
            if (text.find(stray.stray) != std::u16string::npos)
                Note(_strays[StrayName(stray)], page);
            if (plate.find(stray.stray) != std::u16string::npos)
                Note(_strays[StrayName(stray)], "the plate of " + page);
        }
        for (const GTav::Cast::PlateStray& stray : GTav::Cast::kPlateStrays)
            if (plate == stray.plate)
                Note(_strays[tav::ToUtf8(stray.plate) + " (plate: write " + tav::ToUtf8(stray.write) + ")"],
                    "the plate of " + page);
        for (const std::string& form : StrayFormsIn(text))
            Note(_strays[form], page);
        for (const GTav::Cast::NeverSays& never : GTav::Cast::kNeverSays)
        {
            if (!row || never.row != row || line.answer)
                continue;
            for (const char16_t* form : never.forms)
                if (text.find(form) != std::u16string::npos)
                    Note(_neverSays[PlateTitle(line)], tav::ToUtf8(form) + " in " + where + " 「" + line.text + "」");
        }
    }

    void CheckLine(const Spoken& line, std::u16string_view scene, const std::string& where)
    {
        const GTav::CastMember* row = RowOf(line, scene);
        std::string plate = PlateTitle(line);
        CheckForms(line, row, where);
        if (!row)
        {
            Group& group = _noRow[plate];
            if (group.count++ == 0)
                group.first = where + " 「" + line.text + "」";
            return;
        }
        std::string words;
        for (std::u16string_view word : SelfWordsIn(FromUtf8(line.text)))
            if (!Allows(*row, word))
                words += (words.empty() ? "" : ",") + tav::ToUtf8(std::u16string(word));
        if (words.empty())
            return;
        Group& group = _wrongWord[plate];
        if (group.count++ < kShownPerPlate)
            group.first += "  " + words + " in " + where + " 「" + line.text + "」\n";
    }

    std::map<std::string, Group> _noRow;
    std::map<std::string, Group> _wrongWord;
    std::map<std::string, Group> _neverSays;
    std::map<std::string, Group> _strays;
    Group _answers;
    Group _echoes;
    Group _actions;
    Group _halfWidthSpaces;
    std::set<std::string> _answerPages; // each option ending in 。 reported once
    std::set<std::string> _echoPages; // each echo fault reported once per scene
    std::set<std::string> _actionPages; // each action spoken reported once per scene and page
    std::size_t _lines = 0;
};

class SceneVoices : public ::testing::TestWithParam<WalkDeal>
{
};

TEST_P(SceneVoices, EveryLineUsesItsSpeakersFirstPersonWords)
{
    std::unique_ptr<std::ofstream> dump;
    const bool firstCase = GetParam().name == DealWalks(kSlices).front().name;
    if (const char* path = std::getenv("TAV_SCENE_LINES"))
        dump = std::make_unique<std::ofstream>(
            path, firstCase ? std::ios::binary | std::ios::trunc : std::ios::binary | std::ios::app);
    std::span<const GTav::SceneDef* const> scenes = GTav::AllScenes();
    VoiceReport report;
    for (const auto& [i, part] : GetParam().parts)
        report.Check(*scenes[i], part, dump.get());
    EXPECT_TRUE(report.Clean()) << report.Lines() << " lines checked\n" << report.Text();
}

INSTANTIATE_TEST_SUITE_P(Registry, SceneVoices, ::testing::ValuesIn(DealWalks(kSlices)),
    [](const ::testing::TestParamInfo<WalkDeal>& info) { return info.param.name; });

TEST(SceneGlossary, DataFilesWriteTheGlossarysTerms)
{
    const std::set<std::string> pictures = { ".png", ".wav", ".ogg" };
    std::string found;
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TAV_SOURCE_DIR "/data"))
    {
        if (!entry.is_regular_file() || pictures.contains(entry.path().extension().string()))
            continue;
        ++files;
        std::u16string text = TavTest::ReadShippedText(entry.path().string()).text;
        const std::string file = std::filesystem::relative(entry.path(), TAV_SOURCE_DIR).string();
        for (const GTav::Cast::GlossaryStray& stray : GTav::Cast::kGlossaryStrays)
            if (text.find(stray.stray) != std::u16string::npos)
                found += "  " + file + ": " + StrayName(stray) + "\n";
        // The written forms hold for the texts a player reads, not for the
        // tables' numbers and the buttons' labels.
        if (file.starts_with("data/tav/txt/"))
            for (const std::string& form : StrayFormsIn(text))
                found += "  " + file + ": " + form + "\n";
    }
    EXPECT_GT(files, 1000u);
    EXPECT_TRUE(found.empty()) << "data files with a variant the glossary rejects:\n" << found;
}

// The money's written form on lines that show each pattern.
TEST(SceneGlossary, FindsMoneyWrittenOtherwiseThanTheShopShowsIt)
{
    struct Case
    {
        std::u16string_view line;
        std::size_t forms;
    };
    const Case cases[] = {
        { u"お小遣いが500G増えた！", 0 },
        { u"金貨五十枚でございます。", 0 },
        { u"お小遣いが５００増えた！", 1 },
        { u"お小遣いが500増えた！", 1 },
        { u"試練のはじめに二百Gだけ渡されます。", 1 },
        { u"お小遣いが500Ｇ増えた！", 2 }, // a full-width G, and digits without G
        { u"お小遣いが５００Ｇ増えた！", 2 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(StrayFormsIn(c.line).size(), c.forms) << tav::ToUtf8(std::u16string(c.line));
}

// The word finder on lines that show each rule.
TEST(SceneVoiceWords, FindsFirstPersonWordsAndSkipsLookAlikes)
{
    using Words = std::vector<std::u16string_view>;
    struct Case
    {
        std::u16string_view line;
        Words words;
    };
    const Case cases[] = {
        { u"私は参ります。", { u"私" } },
        { u"私たちの国です。", { u"私" } },
        { u"我々は負けぬ。", { u"我" } },
        { u"余裕がありませんね。", {} },
        { u"怪我はないか。", {} },
        { u"わたしが行くわ。", { u"わたし" } },
        { u"荷物をおわたしします。", {} },
        { u"枝がおれた。", {} },
        { u"オレンジを一つ。", {} },
        { u"オレが守る！", { u"オレ" } },
        { u"そのうちに分かるさ。", {} },
        { u"「うちは貧乏でね。", { u"うち" } },
        { u"うちらの村だ。", { u"うち" } },
        { u"手前の扉を開けて。", {} },
        { u"手前どもの店へようこそ。", { u"手前" } },
        { u"僕と俺と自分。", { u"僕", u"俺" } },
        { u"決闘で争うのが慣わし。", {} },
        { u"暇を持て余しておる。", {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelfWordsIn(c.line), c.words) << tav::ToUtf8(std::u16string(c.line));
}

// The echo check on the pages a choice can lead to.
TEST(SceneEchoes, ThePageAfterAChoiceIsTheOptionWordForWord)
{
    struct Case
    {
        const char* plate;
        const char* page;
        EchoKind kind;
    };
    const std::string option = "あなたと父は友だちだったの？";
    const Case cases[] = {
        { "リュシエンヌ", "あなたと父は友だちだったの？", EchoKind::Exact },
        { "リュシエンヌ", "あなたと父は、友だちだったの？", EchoKind::MarksDiffer },
        { "リュシエンヌ", "あなたと父は友だちだったの？。", EchoKind::MarksDiffer },
        { "リュシエンヌ", "……あなたと父は友だちだったの", EchoKind::MarksDiffer },
        { "リュカ", "あなたと父は友だちだったの？", EchoKind::Exact },
        { "侍女", "あなたと父は友だちだったの？", EchoKind::OtherPlate },
        { "null", "あなたと父は、友だちだったの？", EchoKind::OtherPlate },
        { "リュシエンヌ", "あなたと父は", EchoKind::CutShort },
        { "リュシエンヌ", "ねえ、あなたと父は友だちだったの？", EchoKind::WordsAround },
        { "リュシエンヌ", "宰相、あなたと父は、友だちだったの？", EchoKind::WordsBroken },
        { "リュシエンヌ", "あなたと父が友だちだったの？", EchoKind::NearCopy },
        { "リュシエンヌ", "あなたと父は、本当に友だちだったの？", EchoKind::NearCopy },
        { "宰相", "あなたと父が友だちだったの？", EchoKind::NotAnEcho },
        { "リュシエンヌ", "父のことを聞かせて。", EchoKind::NotAnEcho },
        { "宰相", "友、だと？", EchoKind::NotAnEcho },
    };
    for (const Case& c : cases)
    {
        ChoiceOutcome outcome;
        outcome.options = { "父はきっと分かっていたわ", option };
        outcome.answer = 1;
        outcome.page = true;
        outcome.plate = c.plate;
        outcome.text = c.page;
        EXPECT_EQ(KindOfEcho(outcome), c.kind) << c.plate << " 「" << c.page << "」";
    }
}

// Near copies on the options the game shows: a word or particle changed
// inside the option, up to one character in two, is one; so is the option
// with its first or last word swapped and the rest kept. An answer that only
// begins or ends like the option, or takes it up in many words of its own,
// is not.
TEST(SceneEchoes, APageThatNearlyRepeatsTheOptionIsANearCopy)
{
    struct Case
    {
        const char* option;
        const char* page;
        EchoKind kind;
    };
    const Case cases[] = {
        { "無理しなくていいのよ", "無理をしなくていいのよ。", EchoKind::NearCopy },
        { "誰もわたしを信じないのね", "誰も、わたしを信じてくれないのね……。", EchoKind::NearCopy },
        { "わたしはいつも本気よ", "わたしはいつだって本気よ。", EchoKind::NearCopy },
        { "冗談よ、鎖を外して", "冗談よ。早く鎖を外して。", EchoKind::NearCopy },
        { "あなたのこと、何も知らなかった", "わたし、あなたのことを何も知らなかった。", EchoKind::NearCopy },
        { "行くわ", "行くしかないわね。", EchoKind::NotAnEcho },
        { "三回？", "四回よ。", EchoKind::NotAnEcho },
        { "そうね、使用人だわ", "そうね。言われてみれば、使用人だわ。", EchoKind::NearCopy },
        { "あなたに認められる必要はない", "あなたに認めてもらう必要なんてないわ。", EchoKind::NearCopy },
        { "闇に負けないで", "闇になんか、負けないで！", EchoKind::NearCopy },
        { "その前に聞きたいことがあるの", "少し聞きたいことがあるの。", EchoKind::EndSwapped },
        { "じゃあ摂政の血をあげて", "それなら、摂政の血をあげて。", EchoKind::EndSwapped },
        { "領主として当然のことよ", "上に立つ者として、当然のことよ。", EchoKind::EndSwapped },
        { "取引を持ちかける", "取引を持ちかけて。", EchoKind::EndSwapped },
        { "わたしも同じよ", "わたしの暮らしも、同じようなものよ。", EchoKind::NotAnEcho },
        { "逃げる", "……だめ、今のわたしでは敵わない。逃げましょう！", EchoKind::NotAnEcho },
        { "送り返す", "受け取れないわ。返しておいて。", EchoKind::NotAnEcho },
        { "侍女は無事なの？", "侍女は、侍女は無事なの？", EchoKind::WordsAround },
    };
    for (const Case& c : cases)
    {
        ChoiceOutcome outcome;
        outcome.options = { c.option };
        outcome.page = true;
        outcome.plate = "リュシエンヌ";
        outcome.text = c.page;
        EXPECT_EQ(KindOfEcho(outcome), c.kind) << "「" << c.option << "」 then 「" << c.page << "」";
    }
}

// A run's calls give each choice the first page shown after it, with its
// plate; a choice the host stopped at leads to none.
TEST(SceneEchoes, EachChoiceLeadsToTheFirstPageShownAfterIt)
{
    SceneRun run;
    run.calls = {
        "SetText(0,宰相)",
        "SetText(1,そなたは、どう思う。)",
        "WaitClick(0)",
        "SetText(0,null)",
        "SetText(1,null)",
        "SelectChoice([いいえ|ええ])",
        "SetText(0,リュシエンヌ)",
        "WaitFrames(30)",
        "SetTextLines(1,[ええ、|そうね。|null])",
        "WaitClick(0)",
        "SetText(0,宰相)",
        "SetText(1,そうか。)",
        "WaitClick(0)",
        "SelectChoice([行く|行かない])",
    };
    run.answers = { 1, 0 };
    run.choiceWaits = { 2, 5 };
    run.waits = 4;
    const std::vector<ChoiceOutcome> outcomes = ChoiceOutcomes(run);
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(ChosenOption(outcomes[0]), "ええ");
    EXPECT_TRUE(outcomes[0].page);
    EXPECT_EQ(outcomes[0].plate, "リュシエンヌ");
    EXPECT_EQ(outcomes[0].text, "ええ、そうね。");
    EXPECT_EQ(KindOfEcho(outcomes[0]), EchoKind::WordsAround);
    EXPECT_FALSE(outcomes[1].page);
}

} // namespace
} // namespace GTavTest
