#include "host/common/RowLayout.h"

#include <string_view>
#include <utility>

namespace GHost
{

namespace
{

// A row may end after these: they close a phrase or a sentence. (Not after
// a small kana or a long vowel mark, which end no word.)
bool EndsAPhrase(char32_t c)
{
    static constexpr std::u32string_view kEnds = U"、。，．？！」』）】〕〉》”’ 　,.!?)";
    return kEnds.find(c) != std::u32string_view::npos;
}

bool IsOpening(char32_t c)
{
    static constexpr std::u32string_view kOpenings = U"「『（【〔〈《“‘(";
    return kOpenings.find(c) != std::u32string_view::npos;
}

bool IsHiragana(char32_t c)
{
    return c >= 0x3041 && c <= 0x309F;
}

// The characters a word starts with after a phrase's kana: kanji, katakana,
// Latin letters and digits (half or full width).
bool StartsAWord(char32_t c)
{
    const bool kanji = (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF);
    const bool katakana = c >= 0x30A1 && c <= 0x30FA;
    const bool latin = (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')
        || (c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A);
    return kanji || katakana || latin;
}

bool IsAsciiLetterOrDigit(char32_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// A full stop or comma with a letter or digit right after it is inside a
// word: a file's extension, a number ("global.sav", "1.5"). A box broke
// the path it named as "global.／sav）", and the player could not find
// the file.
bool IsInsideAWord(char32_t before, char32_t after)
{
    return (before == U'.' || before == U',') && IsAsciiLetterOrDigit(after);
}

} // namespace

bool IsClosingPunctuation(char32_t character)
{
    static constexpr std::u32string_view kClosing
        = U"、。，．・：；？！ー…‥」』）】〕〉》”’ゃゅょっャュョッぁぃぅぇぉァィゥェォ々,.!?)";
    return kClosing.find(character) != std::u32string_view::npos;
}

bool MayBreakBetween(char32_t before, char32_t after)
{
    if (IsClosingPunctuation(after) || IsOpening(before) || IsInsideAWord(before, after))
        return false;
    // A path breaks between its folders.
    if (EndsAPhrase(before) || IsOpening(after) || before == U'/')
        return true;
    return IsHiragana(before) && StartsAWord(after);
}

RowLayout::RowLayout(int left, int top, int width, int lineHeight, int margin)
    : _left(left)
    , _right(left + width)
    , _width(width)
    , _lineHeight(lineHeight)
    , _margin(margin)
    , _x(left)
    , _y(top)
{
}

void RowLayout::Add(char32_t character, GlyphSpan span, std::uint32_t colour)
{
    if (!Fits(character, span))
        CarryDown(BreakBefore(character));
    _placed.push_back(PlacedGlyph { character, _x, _y, colour });
    _x += span.advance;
}

// A closing mark used to hang past the edge however far a run of them went
// ("……。」"), and the box cut what lay beyond its margin: the player lost
// the end of the line. It hangs now only while its drawing still shows.
bool RowLayout::Fits(char32_t character, GlyphSpan span) const
{
    if (_x + span.advance <= _right || _x == _left)
        return true;
    return IsClosingPunctuation(character) && _x + span.reach <= _right + _margin;
}

void RowLayout::NewLine()
{
    _x = _left;
    _y += _lineHeight;
    _rowStart = _placed.size();
}

std::size_t RowLayout::BreakBefore(char32_t next) const
{
    const std::size_t end = _placed.size();
    auto characterAt = [&](std::size_t i) { return i < end ? _placed[i].character : next; };
    // A sentence or phrase that ends in the row's second half ends the row
    // ("…します。" / "よろしいですか？"); otherwise the row's last word
    // boundary does; a row that is one word breaks where it is full.
    std::size_t lastBoundary = end;
    bool found = false;
    for (std::size_t i = end; i > _rowStart; --i)
    {
        if (!MayBreakBetween(_placed[i - 1].character, characterAt(i)))
            continue;
        if (EndsAPhrase(_placed[i - 1].character) && i < end && _placed[i].x - _left >= _width / 2)
            return i;
        if (!found)
        {
            lastBoundary = i;
            found = true;
        }
    }
    return found ? lastBoundary : LastStarter(next);
}

std::size_t RowLayout::LastStarter(char32_t next) const
{
    if (!IsClosingPunctuation(next))
        return _placed.size();
    for (std::size_t i = _placed.size(); i-- > _rowStart + 1;)
        if (!IsClosingPunctuation(_placed[i].character))
            return i;
    return _placed.size();
}

void RowLayout::CarryDown(std::size_t first)
{
    const int back = first < _placed.size() ? _placed[first].x - _left : _x - _left;
    for (std::size_t moved = first; moved < _placed.size(); ++moved)
    {
        _placed[moved].x -= back;
        _placed[moved].y += _lineHeight;
    }
    _x -= back;
    _y += _lineHeight;
    _rowStart = first;
}

} // namespace GHost
