#include "host/window/Placeholder.h"

#include "core/files/FFile.h"
#include "host/common/Raster.h"
#include "platform/Utf16.h"

#include <algorithm>

namespace GHost
{

namespace
{

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

constexpr GRect kFigureRect { 280, 80, 520, 500 };
constexpr GRect kFaceRect { 16, 16, 160, 160 };
constexpr GRect kTagRect { 0, 0, 176, 40 };
// A backdrop's place: high in the middle, clear of the face card at the top
// left, the top menu's column of buttons at the right, the figure cards
// below it and the text window.
constexpr GRect kPlaceRect { 196, 8, 580, 72 };
// An effect laid over the stage (a backdrop picture above the backdrop): a
// tint over the whole screen, its name on a tag at the top right, clear of
// the place's band, the face card and the figure cards.
constexpr std::uint32_t kOverlayTint = 0x48000000u;
constexpr GRect kOverlayTagRect { 592, 8, 784, 36 };
// A figure card's name stands low on the card: below the choice bars
// (down to y 340) and above the name plate and the text window (from 444).
constexpr int kFigureLabelFromBottom = 104;
constexpr const char16_t* kTitleName = u"title";

// The pictures of a list's rows (the catalog screen shows the row under the
// pointer on layer 1): a card right of the list, above the row's
// description, clear of the list's heading and rows.
constexpr GRect kListPictureRect { 440, 76, 760, 472 };
constexpr const char16_t* kListPictureFolders[] = { u"sel", u"goo", u"wlk" };

// Pictures whose name says nothing to a player, and what they show
// instead.
struct ShownAs
{
    const char16_t* folder;
    const char16_t* stem;
    const char16_t* label;
};
constexpr ShownAs kShownAs[] = {
    { u"sys", u"hak", u"▼" }, // the click-wait indicator
    { u"mov", u"opening", u"オープニング" },
    { u"", u"quendelmoor", u"物語のはじまり" },
    { u"", u"grandfinale", u"グランドフィナーレ" },
};

// The strategy map's portraits (faceNN) and emblems (embNN) by unit id:
// the unit's name, as its list picture uniNN has it.
struct UnitPicture
{
    const char16_t* prefix;
    const char16_t* detail;
};
constexpr UnitPicture kUnitPictures[] = {
    { u"face", u"肖像" },
    { u"emb", u"紋章" },
};

// The panels behind text, by folder and file name, with their place when no
// description gives one.
struct PanelPlace
{
    const char16_t* folder;
    const char16_t* stem;
    GRect rect;
};
constexpr PanelPlace kPanels[] = {
    { u"spr", u"txt", { 60, 474, 740, 594 } }, // the text window of the scenes
    { u"sys", u"rem", { 200, 200, 600, 380 } }, // the confirmation dialog
};

constexpr std::uint32_t kPanelColour = 0xFF1A2030u;
constexpr std::uint32_t kPanelFrameColour = 0xFFB0B8C8u;

constexpr std::uint32_t kLabelColour = 0xFFFFFFFFu;
constexpr std::uint32_t kDetailColour = 0xD8FFFFFFu;
constexpr std::uint32_t kFrameColour = 0xFFF2F2F2u;

std::uint32_t HsvToArgb(std::uint32_t hue, std::uint32_t saturation, std::uint32_t value)
{
    std::uint32_t region = hue / 60;
    std::uint32_t rest = (hue % 60) * 255 / 60;
    std::uint32_t p = value * (255 - saturation) / 255;
    std::uint32_t q = value * (255 - saturation * rest / 255) / 255;
    std::uint32_t t = value * (255 - saturation * (255 - rest) / 255) / 255;
    std::uint32_t r = value;
    std::uint32_t g = t;
    std::uint32_t b = p;
    switch (region)
    {
    case 0:
        break;
    case 1:
        r = q;
        g = value;
        break;
    case 2:
        r = p;
        g = value;
        b = t;
        break;
    case 3:
        r = p;
        g = q;
        b = value;
        break;
    case 4:
        r = t;
        g = p;
        b = value;
        break;
    default:
        r = value;
        g = p;
        b = q;
        break;
    }
    return 0xFF000000u | r << 16 | g << 8 | b;
}

void Frame(Image& image, int inset, int width, std::uint32_t colour)
{
    PixelTarget target = PixelTarget::Of(image);
    int right = image.width - inset;
    int bottom = image.height - inset;
    FillRect(target, GRect { inset, inset, right, inset + width }, colour);
    FillRect(target, GRect { inset, bottom - width, right, bottom }, colour);
    FillRect(target, GRect { inset, inset + width, inset + width, bottom - width }, colour);
    FillRect(target, GRect { right - width, inset + width, right, bottom - width }, colour);
}

// The largest size up to `size` at which the text fits the width (wide
// characters a square, ASCII half of one).
int FittingSize(std::u16string_view text, int width, int size)
{
    int halves = 0;
    for (char16_t c : text)
        halves += c < 0x80 ? 1 : 2;
    if (halves == 0)
        return size;
    return std::min(size, std::max(8, width * 2 / halves));
}

// Label lines centred on the card: the code large, the detail below it.
void Label(
    Image& image, const PlaceholderLabel& label, const LabelPainter& painter, int centreY, int codeSize, int detailSize)
{
    if (!painter || label.code.empty())
        return;
    // A narrow card (a portrait on the map) keeps a smaller margin.
    const int margin = image.width < 100 ? 4 : 16;
    codeSize = FittingSize(label.code, image.width - margin, codeSize);
    detailSize = std::min(codeSize, FittingSize(label.detail, image.width - margin, detailSize));
    // A card too small for the second line shows the first alone.
    const bool detailed = !label.detail.empty() && detailSize > 0;
    int gap = codeSize / 4;
    int codeTop = detailed ? centreY - (codeSize + gap + detailSize) / 2 : centreY - codeSize / 2;
    painter(image, GRect { 0, codeTop, image.width, codeTop + codeSize }, label.code, codeSize, kLabelColour);
    if (detailed)
    {
        int detailTop = codeTop + codeSize + gap;
        painter(image, GRect { 0, detailTop, image.width, detailTop + detailSize }, label.detail, detailSize,
            kDetailColour);
    }
}

// A backdrop's place high in the middle, on a darker band, the code beneath.
void PlaceLabel(Image& image, const PlaceholderLabel& label, const LabelPainter& painter)
{
    if (label.code.empty())
        return;
    PixelTarget target = PixelTarget::Of(image);
    FillRect(target, kPlaceRect, 0xFF000000u | ((label.colour & 0x00FEFEFEu) >> 1));
    if (!painter)
        return;
    int width = kPlaceRect.right - kPlaceRect.left;
    int nameSize = FittingSize(label.code, width - 16, 30);
    painter(image, GRect { kPlaceRect.left, kPlaceRect.top + 6, kPlaceRect.right, kPlaceRect.top + 6 + nameSize },
        label.code, nameSize, kLabelColour);
    painter(image, GRect { kPlaceRect.left, kPlaceRect.bottom - 20, kPlaceRect.right, kPlaceRect.bottom - 6 },
        label.detail, 14, kDetailColour);
}

const PanelPlace* FindPanel(std::u16string_view folder, std::u16string_view stem)
{
    for (const PanelPlace& panel : kPanels)
    {
        if (folder == panel.folder && stem == panel.stem)
            return &panel;
    }
    return nullptr;
}

const std::u16string* FindName(const PlaceholderNames* names, std::u16string_view code)
{
    if (!names)
        return nullptr;
    auto found = names->find(code);
    return found == names->end() ? nullptr : &found->second;
}

const ShownAs* FindShownAs(std::u16string_view folder, std::u16string_view stem)
{
    for (const ShownAs& shown : kShownAs)
    {
        if ((*shown.folder == 0 || folder == shown.folder) && stem == shown.stem)
            return &shown;
    }
    return nullptr;
}

bool IsListPicture(std::u16string_view folder)
{
    return std::find(std::begin(kListPictureFolders), std::end(kListPictureFolders), folder)
        != std::end(kListPictureFolders);
}

// "face05" and "emb05" on the strategy map: unit 5's name and what the
// picture is; false for other names.
bool DescribeUnitPicture(std::u16string_view stem, const PlaceholderNames* names, PlaceholderLabel& label)
{
    for (const UnitPicture& picture : kUnitPictures)
    {
        std::u16string_view prefix = picture.prefix;
        if (stem.size() != prefix.size() + 2 || stem.substr(0, prefix.size()) != prefix)
            continue;
        std::u16string_view digits = stem.substr(prefix.size());
        if (!std::all_of(digits.begin(), digits.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }))
            return false;
        const std::u16string* name = FindName(names, u"uni" + std::u16string(digits));
        if (!name)
            return false;
        label.code = *name;
        label.detail = picture.detail;
        return true;
    }
    return false;
}

} // namespace

bool ParsePlaceholderNames(std::string_view bytes, PlaceholderNames& names)
{
    if (bytes.size() < 2 || bytes.size() % 2 != 0 || bytes[0] != '\xFF' || bytes[1] != '\xFE')
        return false;
    std::u16string text;
    text.reserve(bytes.size() / 2);
    for (std::size_t i = 2; i < bytes.size(); i += 2)
        text += static_cast<char16_t>(
            static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);

    PlaceholderNames read;
    std::u16string_view rest = text;
    while (!rest.empty())
    {
        std::size_t end = rest.find(u'\n');
        std::u16string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::u16string_view::npos ? rest.size() : end + 1);
        if (!line.empty() && line.back() == u'\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == u';')
            continue;
        std::size_t tab = line.find(u'\t');
        if (tab == 0 || tab == std::u16string_view::npos || tab + 1 == line.size())
            return false;
        read[tav::ToLowerAscii(line.substr(0, tab))] = std::u16string(line.substr(tab + 1));
    }
    names.merge(read);
    return true;
}

std::uint32_t PlaceholderColour(std::u16string_view text)
{
    // FNV-1a over the lower-case text, then mixed so that names differing
    // only in their last digit land far apart on the colour wheel.
    std::uint32_t hash = 2166136261u;
    for (char16_t c : text)
    {
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
        hash = (hash ^ static_cast<std::uint32_t>(c)) * 16777619u;
    }
    hash ^= hash >> 15;
    hash *= 0x2C1B3C6Du;
    hash ^= hash >> 12;
    std::uint32_t hue = hash % 360;
    std::uint32_t saturation = 110 + (hash >> 12) % 60;
    std::uint32_t value = 100 + (hash >> 20) % 50;
    return HsvToArgb(hue, saturation, value);
}

PlaceholderLabel DescribePlaceholder(std::u16string_view path, const PlaceholderNames* names)
{
    std::u16string normal = tav::ToLowerAscii(path);
    FFile::ToSlashPath(normal);
    std::size_t slash = normal.rfind(u'/');
    std::u16string_view file = std::u16string_view(normal).substr(slash == std::u16string::npos ? 0 : slash + 1);
    std::u16string_view folder;
    if (slash != std::u16string::npos)
    {
        folder = std::u16string_view(normal).substr(0, slash);
        std::size_t parent = folder.rfind(u'/');
        if (parent != std::u16string_view::npos)
            folder.remove_prefix(parent + 1);
    }
    std::size_t dot = file.rfind(u'.');
    std::u16string_view stem = dot == std::u16string_view::npos ? file : file.substr(0, dot);

    PlaceholderLabel label;
    label.name = std::u16string(stem);
    if (folder == u"bac")
    {
        label.kind = PlaceholderKind::Backdrop;
        if (const std::u16string* place = FindName(names, stem))
        {
            label.code = *place;
            label.detail = std::u16string(stem);
        }
        label.rect = GRect { 0, 0, kScreenWidth, kScreenHeight };
        label.colour = PlaceholderColour(stem);
        return label;
    }
    if (folder == u"cha")
    {
        bool face = stem.size() >= 6 && stem.substr(stem.size() - 2) == u"01";
        label.kind = face ? PlaceholderKind::Face : PlaceholderKind::Figure;
        label.rect = face ? kFaceRect : kFigureRect;
        // A picture with a row of its own (one pose of a class shown under a
        // plate its class's card does not fit) takes that row; any other
        // takes its class's.
        const std::u16string* person = stem.size() > 4 ? FindName(names, stem) : nullptr;
        if (!person && stem.size() > 4)
            person = FindName(names, stem.substr(0, 4));
        if (person)
        {
            label.code = *person;
            label.detail
                = std::u16string(stem.substr(0, 4)) + (face ? u" 顔 " : u" ポーズ ") + std::u16string(stem.substr(4));
        }
        else if (names)
        {
            // The table leaves a picture out on purpose (the narration
            // face, whose plate names nobody): it has no card at all.
            label.kind = PlaceholderKind::Blank;
            label.rect = GRect { 0, 0, 1, 1 };
        }
        label.colour = PlaceholderColour(stem.substr(0, std::min<std::size_t>(stem.size(), 4)));
        return label;
    }
    if (const PanelPlace* panel = FindPanel(folder, stem))
    {
        label.kind = PlaceholderKind::Panel;
        label.rect = panel->rect;
        label.colour = kPanelColour;
        return label;
    }
    label.kind = PlaceholderKind::Tag;
    label.rect = IsListPicture(folder) ? kListPictureRect : kTagRect;
    label.colour = PlaceholderColour(stem);
    // A list picture ("uni21") says whom it stands for; a picture nothing
    // names is an empty frame.
    if (const std::u16string* named = FindName(names, stem))
        label.code = *named;
    else if (const ShownAs* shown = FindShownAs(folder, stem))
        label.code = shown->label;
    else
        DescribeUnitPicture(stem, names, label);
    return label;
}

PlaceholderLabel DescribeMovieCard(std::u16string_view path)
{
    PlaceholderLabel label = DescribePlaceholder(path);
    label.kind = PlaceholderKind::Movie;
    label.detail = u"ムービー（映像ファイルなし）";
    if (!label.code.empty())
        label.detail += u" " + label.name;
    label.rect = GRect { 0, 0, kScreenWidth, kScreenHeight };
    label.colour = PlaceholderColour(label.name);
    return label;
}

PlaceholderLabel DescribePlaceholder(
    std::u16string_view path, int width, int height, int originX, int originY, const PlaceholderNames* names)
{
    PlaceholderLabel label = DescribePlaceholder(path, names);
    label.rect = GRect { -originX, -originY, width - originX, height - originY };
    if (label.kind == PlaceholderKind::Tag)
        label.kind = PlaceholderKind::Frame;
    return label;
}

bool PaintPlaceholder(const PlaceholderLabel& label, Image& image, const LabelPainter& painter)
{
    int width = label.rect.right - label.rect.left;
    int height = label.rect.bottom - label.rect.top;
    bool alpha = label.kind != PlaceholderKind::Backdrop && label.kind != PlaceholderKind::Movie;
    std::uint32_t fill = label.colour;
    if (label.kind == PlaceholderKind::Blank)
        fill = 0;
    else if (label.kind == PlaceholderKind::Tag)
        fill = (label.colour & 0x00FFFFFFu) | 0xE0000000u;
    else if (label.kind == PlaceholderKind::Frame)
        fill = (label.colour & 0x00FFFFFFu) | 0x60000000u;
    if (!MakeImage(image, width, height, alpha, fill))
        return false;
    switch (label.kind)
    {
    case PlaceholderKind::Backdrop:
        Frame(image, 12, 2, (label.colour & 0x00FFFFFFu) | 0x60000000u);
        // The title has no figures: its name stands high in the middle,
        // above the buttons. Elsewhere the place sits in its band at the top.
        if (label.name == kTitleName)
            Label(image, label, painter, std::min(height / 2, 96), 48, 24);
        else
            PlaceLabel(image, label, painter);
        break;
    case PlaceholderKind::Movie:
        Frame(image, 12, 2, (label.colour & 0x00FFFFFFu) | 0x60000000u);
        Label(image, label, painter, height / 2, 40, 22);
        break;
    case PlaceholderKind::Figure:
        Frame(image, 0, 4, kFrameColour);
        Frame(image, 10, 1, 0x80F2F2F2u);
        Label(image, label, painter, std::max(height / 2, height - kFigureLabelFromBottom), 40, 22);
        break;
    case PlaceholderKind::Face:
        Frame(image, 0, 3, kFrameColour);
        Label(image, label, painter, height / 2, 32, 18);
        break;
    case PlaceholderKind::Tag:
        Frame(image, 0, 1, kFrameColour);
        Label(image, label, painter, height / 2, std::clamp(height - 12, 8, height > 120 ? 36 : 18), 18);
        break;
    case PlaceholderKind::Frame:
        Frame(image, 0, 1, 0xC0F2F2F2u);
        Label(image, label, painter, height / 2, std::clamp(height - 12, 8, 18), height >= 60 ? 12 : 0);
        break;
    case PlaceholderKind::Panel:
        Frame(image, 0, 2, kPanelFrameColour);
        Frame(image, 5, 1, 0x80B0B8C8u);
        break;
    case PlaceholderKind::Blank:
        break;
    }
    return true;
}

bool PaintOverlayPlaceholder(const PlaceholderLabel& label, Image& image, const LabelPainter& painter)
{
    if (label.kind != PlaceholderKind::Backdrop)
        return false;
    const int width = label.rect.right - label.rect.left;
    const int height = label.rect.bottom - label.rect.top;
    if (!MakeImage(image, width, height, true, (label.colour & 0x00FFFFFFu) | kOverlayTint))
        return false;
    if (label.code.empty())
        return true;
    PixelTarget target = PixelTarget::Of(image);
    FillRect(target, kOverlayTagRect, 0xA0000000u | ((label.colour & 0x00FEFEFEu) >> 1));
    if (painter)
        painter(image, kOverlayTagRect, label.code, 18, kLabelColour);
    return true;
}

GRect PlaceFigureCard(const GRect& dest, int index, int count)
{
    if (count <= 1 || index < 0 || index >= count)
        return dest;
    const int shift = kScreenWidth * (2 * index + 1) / (2 * count) - kScreenWidth / 2;
    return GRect { dest.left + shift, dest.top, dest.right + shift, dest.bottom };
}

} // namespace GHost
