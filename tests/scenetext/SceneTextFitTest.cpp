// Every line a scene shows is on screen: on every choice path of every
// registered scene (tests/script/SceneWalk.h), each page the message field
// is given is laid out by the window host's own text box (a WindowText the
// WindowHost makes on the shipped data folder, with its style
// tav/tsf/txt.tsf and the Japanese font fontconfig finds) and measured by
// the ink of the font's own glyph pictures, outline included:
// - no glyph is drawn outside what the box shows (WindowText::Clip), and no
//   page needs more rows than the box has;
// - no row that carries a line on starts with a character that may not
//   start a row (closing punctuation, small kana, the long vowel mark);
// - a page that the layout of old (closing marks hanging past the edge
//   without limit) kept wholly inside the box lays out exactly as it did.
// Scenes are walked as the scene-play digests walk them: fresh and in the
// states of tests/script/SceneStates.h.
//
// The registry is dealt into kSlices test cases, a dear scene's walk split
// into parts of a case each (SceneWalk.h, DealWalks).
#include "host/common/Descriptions.h"
#include "host/common/RowLayout.h"
#include "host/text/TextRenderer.h"
#include "host/window/WindowText.h"
#include "platform/Utf16.h"
#include "script/kit/SceneRegistry.h"
#include "script/scene/SceneHelpers.h"
#include "tests/script/SceneStates.h"
#include "tests/script/SceneWalk.h"
#include "tests/window/WindowTestKit.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace GTavTest
{
namespace
{

constexpr std::size_t kSlices = 128;
constexpr std::size_t kFailuresShown = 4;
constexpr const char16_t* kMessageStyle = u"tav/tsf/txt.tsf";
constexpr const char* kMessageStyleFile = TAV_SOURCE_DIR "/data/tav/tsf/txt.tsf";
// A margin no run of closing marks reaches: the layout of old, which let
// them hang however far they went.
constexpr int kEndlessMargin = 1 << 20;

// The lines the message field was given for one page.
using Page = std::vector<std::u16string>;

// The page a drama call gives the message field ("SetText(1,...)",
// "SetTextLines(1,[...|...])"), as the engine stores it (a missing line is
// an empty one), or nothing for any other call.
std::optional<Page> PageOf(const std::string& call)
{
    static const std::string text = "SetText(" + std::to_string(GTav::kMessageField) + ",";
    static const std::string lines = "SetTextLines(" + std::to_string(GTav::kMessageField) + ",";
    const bool isText = call.starts_with(text);
    if (!isText && !call.starts_with(lines))
        return std::nullopt;
    const std::size_t from = (isText ? text : lines).size();
    std::string argument = call.substr(from, call.size() - from - 1);
    if (argument == "null")
        return Page {};
    if (isText)
        return Page { tav::FromUtf8(argument) };
    Page page;
    std::istringstream items(argument.substr(1, argument.size() - 2));
    for (std::string item; std::getline(items, item, '|');)
        page.push_back(item == "null" ? std::u16string() : tav::FromUtf8(item));
    return page;
}

// The rows' lines as the text box takes them: a line break inside a line
// starts another.
std::vector<std::u32string> ShownLines(const Page& page)
{
    std::vector<std::u32string> shown;
    for (const std::u16string& line : page)
    {
        shown.emplace_back();
        for (std::size_t i = 0; i < line.size();)
        {
            const char32_t c = GHost::NextCharacter(line, i);
            if (c == U'\n')
                shown.emplace_back();
            else if (c != U'\r')
                shown.back().push_back(c);
        }
    }
    return shown;
}

std::string Utf8(std::u32string_view text)
{
    std::u16string units;
    for (char32_t c : text)
    {
        if (c >= 0x10000)
        {
            units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
        else
            units.push_back(static_cast<char16_t>(c));
    }
    return tav::ToUtf8(units);
}

// The message window as the window host makes it, and the ink of the
// font's glyph pictures.
class MessageWindow
{
public:
    static MessageWindow& Get()
    {
        static MessageWindow window;
        return window;
    }
    MessageWindow(const MessageWindow&) = delete;
    MessageWindow& operator=(const MessageWindow&) = delete;

    const std::string& Problem() const { return _problem; }
    const GRect& Clip() const { return _clip; }
    const GHost::TextStyle& Style() const { return _style; }

    // Where the window host puts the page's characters.
    std::vector<GHost::PlacedGlyph> LayOut(const Page& page)
    {
        _text->Clear();
        for (std::size_t i = 0; i < page.size(); ++i)
        {
            if (i > 0)
                _text->NewLine();
            _text->Append(page[i].c_str());
        }
        return _window->Layout();
    }

    // The layout of old: closing marks hung past the edge without limit.
    std::vector<GHost::PlacedGlyph> LayOutEndlessHang(const Page& page)
    {
        GHost::RowLayout rows(_style.x, _style.y, _style.width, _style.line, kEndlessMargin);
        for (const std::u32string& line : ShownLines(page))
        {
            for (char32_t c : line)
            {
                const GHost::TextRenderer::Glyph* glyph = _fonts.GetGlyph(c, _style.font);
                const int advance = glyph ? glyph->advance : _style.font / 2;
                rows.Add(c, GHost::GlyphSpan { advance, advance }, 0);
            }
            rows.NewLine();
        }
        return rows.Take();
    }

    // The pixels a character's drawing covers, its outline's included,
    // from its pen position; empty for a blank.
    const GRect& InkOf(char32_t character)
    {
        auto found = _ink.find(character);
        if (found != _ink.end())
            return found->second;
        GRect ink = InkOfPicture(_fonts.GetGlyph(character, _style.font), 0);
        if (_outline > 0)
            ink = Union(ink, InkOfPicture(_fonts.GetGlyph(character, _style.font, _outline), -_outline));
        return _ink.emplace(character, ink).first->second;
    }

private:
    MessageWindow()
    {
        _folders = WindowTest::FoldersIn(_folder);
        _folders.data = TAV_SOURCE_DIR "/data"; // read only: the host writes under the test's folder
        std::string error;
        _host = WindowTest::MakeHost(_folders, &error);
        GHost::FontFile font;
        std::ifstream file(kMessageStyleFile, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (!_host)
            _problem = "no window host: " + error;
        else if (!GHost::ParseTextStyle(bytes, _style))
            _problem = std::string("cannot read ") + kMessageStyleFile;
        else if (!GHost::FindJapaneseFont(font) || !_fonts.Open(font, &error))
            _problem = "no Japanese font: " + error;
        if (!_problem.empty())
            return;
        _text = _host->CreateText();
        _window = dynamic_cast<GHost::WindowText*>(_text);
        if (!_window || _text->LoadStyle(kMessageStyle) != 1)
        {
            _problem = "the window host's text box does not load " + tav::ToUtf8(kMessageStyle);
            return;
        }
        _clip = _window->Clip();
        _outline = _style.x - _clip.left;
    }
    ~MessageWindow()
    {
        if (_text)
            _text->Release();
    }

    static GRect Union(const GRect& a, const GRect& b)
    {
        if (a.left >= a.right)
            return b;
        if (b.left >= b.right)
            return a;
        return GRect { std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom) };
    }

    // The covered pixels of a glyph's picture drawn `offset` up and left of
    // the pen.
    static GRect InkOfPicture(const GHost::TextRenderer::Glyph* glyph, int offset)
    {
        GRect ink {};
        if (!glyph)
            return ink;
        const GHost::Image& image = glyph->image;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (image.Row(y)[x] >> 24)
                    ink = Union(ink, GRect { x + offset, y + offset, x + offset + 1, y + offset + 1 });
        return ink;
    }

    TempFolder _folder;
    WindowTest::HostFolders _folders;
    std::unique_ptr<GHost::WindowHost> _host;
    IGSystem::IText* _text = nullptr;
    GHost::WindowText* _window = nullptr;
    GHost::TextRenderer _fonts;
    GHost::TextStyle _style;
    GRect _clip {};
    int _outline = 0;
    std::map<char32_t, GRect> _ink;
    std::string _problem;
};

// The glyph's drawn pixels lie where the box shows them: within the clip
// across (`Across`) and down (`Down`).
enum class Outside
{
    Nowhere,
    Across,
    Down,
};

Outside WhereOutside(MessageWindow& window, const GHost::PlacedGlyph& glyph)
{
    const GRect& ink = window.InkOf(glyph.character);
    if (ink.left >= ink.right)
        return Outside::Nowhere;
    const GRect& clip = window.Clip();
    if (glyph.x + ink.left < clip.left || glyph.x + ink.right > clip.right)
        return Outside::Across;
    if (glyph.y + ink.top < clip.top || glyph.y + ink.bottom > clip.bottom)
        return Outside::Down;
    return Outside::Nowhere;
}

bool WhollyInside(MessageWindow& window, const std::vector<GHost::PlacedGlyph>& glyphs)
{
    return std::all_of(glyphs.begin(), glyphs.end(),
        [&](const GHost::PlacedGlyph& glyph) { return WhereOutside(window, glyph) == Outside::Nowhere; });
}

bool SamePlaces(const std::vector<GHost::PlacedGlyph>& a, const std::vector<GHost::PlacedGlyph>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](const GHost::PlacedGlyph& x, const GHost::PlacedGlyph& y)
        { return x.character == y.character && x.x == y.x && x.y == y.y; });
}

// The rows of a laid-out page, each as its characters.
std::vector<std::u32string> RowsOf(const std::vector<GHost::PlacedGlyph>& glyphs)
{
    std::vector<std::u32string> rows;
    int y = 0;
    for (const GHost::PlacedGlyph& glyph : glyphs)
    {
        if (rows.empty() || glyph.y != y)
            rows.emplace_back();
        y = glyph.y;
        rows.back().push_back(glyph.character);
    }
    return rows;
}

std::string Shown(const std::vector<GHost::PlacedGlyph>& glyphs)
{
    std::string text;
    for (const std::u32string& row : RowsOf(glyphs))
        text += (text.empty() ? "" : "／") + Utf8(row);
    return text;
}

// How the window shows a page: what is wrong with it, in the page's own
// words, and whether its last row falls below the box.
struct PageVerdict
{
    std::string shown; // the page's rows, "「row／row」"
    std::vector<std::string> faults;
    bool tooTall = false;
};

PageVerdict Judge(MessageWindow& window, const Page& page)
{
    PageVerdict verdict;
    const std::vector<GHost::PlacedGlyph> glyphs = window.LayOut(page);
    const std::vector<std::u32string> lines = ShownLines(page);
    const std::string shown = "「" + Shown(glyphs) + "」";
    std::size_t line = 0;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i)
    {
        const GHost::PlacedGlyph& glyph = glyphs[i];
        while (line < lines.size() && i >= lineStart + lines[line].size())
            lineStart += lines[line++].size();
        const std::string character = Utf8(std::u32string(1, glyph.character));
        const Outside outside = WhereOutside(window, glyph);
        if (outside == Outside::Across)
        {
            const GRect& ink = window.InkOf(glyph.character);
            verdict.faults.push_back(shown + ": " + character + " drawn at x " + std::to_string(glyph.x + ink.left)
                + " to " + std::to_string(glyph.x + ink.right) + ", outside the box's "
                + std::to_string(window.Clip().left) + " to " + std::to_string(window.Clip().right));
        }
        verdict.tooTall = verdict.tooTall || outside == Outside::Down;
        const bool startsRow = i > 0 && glyphs[i - 1].y != glyph.y;
        if (startsRow && i != lineStart && GHost::IsClosingPunctuation(glyph.character))
            verdict.faults.push_back(shown + ": a row starts with " + character);
    }
    const std::vector<GHost::PlacedGlyph> old = window.LayOutEndlessHang(page);
    if (WhollyInside(window, old) && !SamePlaces(old, glyphs))
        verdict.faults.push_back(shown + ": fitted the box as 「" + Shown(old) + "」, yet lays out otherwise");
    verdict.shown = shown;
    return verdict;
}

// Pages are judged once per program: many scenes share them.
const PageVerdict& VerdictOn(const Page& page)
{
    static std::map<Page, PageVerdict> verdicts;
    auto found = verdicts.find(page);
    if (found == verdicts.end())
        found = verdicts.emplace(page, Judge(MessageWindow::Get(), page)).first;
    return found->second;
}

// The walks of a scene (or of a part of it): fresh, in the states that
// pick what it plays (kStatesOfScenes) and in those every scene is played
// in (kEveryScene), as the scene-play digests walk it; each with the name
// of its state ("" fresh).
std::vector<std::pair<std::string, ScenePaths>> Walks(const GTav::SceneDef& scene, const WalkPart& part)
{
    std::vector<std::pair<std::string, ScenePaths>> walks;
    walks.emplace_back("", WalkPartPaths(scene, part));
    std::vector<StartingState> states = StatesOf(scene);
    states.insert(states.end(), std::begin(kEveryScene), std::end(kEveryScene));
    for (const StartingState& state : states)
        walks.emplace_back(std::string("@") + state.name + " ",
            WalkPartPaths(scene, part, PlayMode::Game, Record::Calls, state.prepare));
    return walks;
}

// What is wrong with the pages a scene's walks show.
std::vector<std::string> SceneFaults(const GTav::SceneDef& scene, const WalkPart& part)
{
    const std::string title = SceneTitle(scene);
    std::vector<std::string> faults;
    std::set<Page> seen;
    auto check = [&](const std::string& where, const Page& page)
    {
        const PageVerdict& verdict = VerdictOn(page);
        for (const std::string& fault : verdict.faults)
            faults.push_back(where + fault);
        if (verdict.tooTall)
            faults.push_back(where + verdict.shown + ": more rows than the box holds");
    };
    for (const auto& [state, walk] : Walks(scene, part))
        for (const SceneRun& run : walk.runs)
            for (const std::string& call : run.calls)
                if (std::optional<Page> page = PageOf(call); page && seen.insert(*page).second)
                    check(title + " " + state + AnswersText(run.answers) + ": ", *page);
    return faults;
}

class SceneText : public ::testing::TestWithParam<WalkDeal>
{
};

TEST_P(SceneText, EveryPageShowsWhollyInTheMessageWindow)
{
    ASSERT_EQ(MessageWindow::Get().Problem(), "");
    SceneReport report(kFailuresShown);
    for (const auto& [index, part] : GetParam().parts)
    {
        const GTav::SceneDef& scene = *GTav::AllScenes()[index];
        report.Add(SceneTitle(scene), SceneFaults(scene, part));
    }
    EXPECT_EQ(report.Failing(), 0u) << "scenes with pages the message window does not show whole:\n" << report.Text();
}

INSTANTIATE_TEST_SUITE_P(Registry, SceneText, ::testing::ValuesIn(DealWalks(kSlices)),
    [](const ::testing::TestParamInfo<WalkDeal>& info) { return info.param.name; });

// Lines at the edge of the message window, in its rows as the window host
// shows them. Columns: the line, its rows joined by "／".
struct EdgeCase
{
    std::u16string_view line;
    std::string_view rows;
};
// clang-format off
constexpr EdgeCase kEdgeCases[] = {
    // The maid's line that lost its end at the box's edge: its last phrase
    // goes down with the closing marks.
    { u"姫様……！　姫様のお名前が、このように貶められるなんて……。",
      "姫様……！　姫様のお名前が、／このように貶められるなんて……。" },
    // After a full row (27 kana), a full stop or comma, drawn in its
    // cell's left half, still shows in the box: it hangs, as it always did.
    { u"あああああああああああああああああああああああああああ。", "あああああああああああああああああああああああああああ。" },
    { u"あああああああああああああああああああああああああああ、", "あああああああああああああああああああああああああああ、" },
    // A mark drawn across its cell would be cut: in a row that is one word
    // the character before it goes down with it; a full stop that could
    // hang goes down with the bracket that cannot.
    { u"あああああああああああああああああああああああああああ」",
      "ああああああああああああああああああああああああああ／あ」" },
    { u"あああああああああああああああああああああああああああ！",
      "ああああああああああああああああああああああああああ／あ！" },
    { u"あああああああああああああああああああああああああああ…",
      "ああああああああああああああああああああああああああ／あ…" },
    { u"あああああああああああああああああああああああああああっ",
      "ああああああああああああああああああああああああああ／あっ" },
    { u"あああああああああああああああああああああああああああー",
      "ああああああああああああああああああああああああああ／あー" },
    { u"あああああああああああああああああああああああああああ。」",
      "ああああああああああああああああああああああああああ／あ。」" },
};
// clang-format on

TEST(MessageWindowEdge, ClosingMarksHangOnlyAsFarAsTheBoxShowsThem)
{
    MessageWindow& window = MessageWindow::Get();
    ASSERT_EQ(window.Problem(), "");
    for (const EdgeCase& c : kEdgeCases)
    {
        const Page page { std::u16string(c.line) };
        const PageVerdict& verdict = VerdictOn(page);
        EXPECT_EQ(verdict.shown, "「" + std::string(c.rows) + "」");
        EXPECT_FALSE(verdict.tooTall) << verdict.shown;
        for (const std::string& fault : verdict.faults)
            ADD_FAILURE() << fault;
    }
}

} // namespace
} // namespace GTavTest
