// buttongen: draws the button pictures of the game's screens from a
// manifest, so a screen adds rows rather than hand-drawn files.
//
//   buttongen MANIFEST
//
// The manifest is UTF-8 text, one button a line, cells separated by commas;
// blank lines and lines starting with '#' are skipped:
//
//   NAME, WIDTH, HEIGHT, LABEL, STATES [, FONT [, BAND]]
//
//   NAME    the pictures' path relative to the manifest's folder, without
//           extension ("title_new" makes title_new_12.png, ...)
//   WIDTH, HEIGHT   the picture's size in pixels
//   LABEL   the text on the button (Japanese welcome)
//   STATES  the button states to draw, separated by blanks: 12 normal,
//           13 under the pointer, 14 checked, 15 checked under the pointer,
//           8 to 11 their disabled forms (as in the button tables)
//   FONT    the character height in pixels (default: half the height)
//   BAND    the height of the strip at the top the label is centred in
//           (default: the whole picture); a screen's panel carries its
//           heading so ("sav_panel0, 800, 600, セーブ, 12, 28, 48")
//
// For every state it writes NAME_STATE.png and the sprite description
// NAME_STATE.spr, which a button table names in its state rows:
//
//   #BTNDEF
//   #DATA
//   1, 300, 400, 500, 440
//   -, 1100, title_new_12.spr
//
// The labels are drawn with the Japanese font the game uses (fontconfig).

#include "host/common/AtomicFile.h"
#include "host/common/DataPath.h"
#include "host/common/Image.h"
#include "host/common/Raster.h"
#include "host/text/FontLookup.h"
#include "host/text/TextRenderer.h"
#include "platform/Utf16.h"
#include "tools/buttongen/ButtonManifest.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace
{

struct StateLook
{
    int state;
    std::uint32_t fill;
    std::uint32_t border;
    std::uint32_t label;
};

// clang-format off
// state, fill, border, label (ARGB)
constexpr StateLook kLooks[] = {
    { 12, 0xE0202838u, 0xFF8090B0u, 0xFFFFFFFFu },
    { 13, 0xF0304C78u, 0xFFFFFFFFu, 0xFFFFFFFFu },
    { 14, 0xF0604020u, 0xFFFFD080u, 0xFFFFF0C0u },
    { 15, 0xF0806030u, 0xFFFFFFFFu, 0xFFFFF0C0u },
    {  8, 0xA0202020u, 0xFF505050u, 0xFF808080u },
    {  9, 0xA0202020u, 0xFF505050u, 0xFF808080u },
    { 10, 0xA0403020u, 0xFF605040u, 0xFF908070u },
    { 11, 0xA0403020u, 0xFF605040u, 0xFF908070u },
};
// clang-format on

const StateLook* LookOf(int state)
{
    for (const StateLook& look : kLooks)
    {
        if (look.state == state)
            return &look;
    }
    return nullptr;
}

void Frame(GHost::Image& image, std::uint32_t colour)
{
    GHost::PixelTarget target = GHost::PixelTarget::Of(image);
    int w = image.width;
    int h = image.height;
    GHost::FillRect(target, GRect { 0, 0, w, 2 }, colour);
    GHost::FillRect(target, GRect { 0, h - 2, w, h }, colour);
    GHost::FillRect(target, GRect { 0, 2, 2, h - 2 }, colour);
    GHost::FillRect(target, GRect { w - 2, 2, w, h - 2 }, colour);
}

bool WriteText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

bool Draw(GHost::TextRenderer& text, const ButtonGen::ManifestRow& row, const std::string& folder)
{
    for (int state : row.states)
    {
        const StateLook* look = LookOf(state);
        GHost::Image image;
        if (!look || !GHost::MakeImage(image, row.width, row.height, true, look->fill))
            return false;
        Frame(image, look->border);
        text.PaintCentred(image, GRect { 0, 0, row.width, row.band }, row.label, row.font, look->label);

        std::string base = GHost::JoinPath(folder, row.name) + "_" + std::to_string(state);
        std::string file = base.substr(base.find_last_of('/') + 1);
        std::string description = "; " + tav::ToUtf8(row.label) + ", state " + std::to_string(state)
            + " (made by buttongen)\nimage = " + file + ".png\nframes = 1\n";
        if (!GHost::SavePngFile(base + ".png", image) || !WriteText(base + ".spr", description))
        {
            std::fprintf(stderr, "buttongen: cannot write %s\n", base.c_str());
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: buttongen MANIFEST\n");
        return 1;
    }
    std::string manifest = argv[1];
    std::string folder = GHost::FolderOf(manifest);
    std::vector<ButtonGen::ManifestRow> rows;
    std::string error;
    if (!ButtonGen::ReadManifest(manifest, rows, error))
    {
        std::fprintf(stderr, "buttongen: %s\n", error.c_str());
        return 1;
    }

    GHost::FontFile font;
    if (!GHost::FindJapaneseFont(font))
    {
        std::fprintf(stderr, "buttongen: %s\n", GHost::MissingFontMessage());
        return 2;
    }
    GHost::TextRenderer text;
    if (!text.Open(font, &error))
    {
        std::fprintf(stderr, "buttongen: %s\n", error.c_str());
        return 1;
    }
    int pictures = 0;
    for (const ButtonGen::ManifestRow& row : rows)
    {
        if (!GHost::MakeParentFolders(GHost::JoinPath(folder, row.name)) || !Draw(text, row, folder))
        {
            std::fprintf(stderr, "buttongen: %s(%d): cannot write the pictures\n", manifest.c_str(), row.line);
            return 1;
        }
        pictures += static_cast<int>(row.states.size());
    }
    std::printf("buttongen: %d pictures of %zu buttons\n", pictures, rows.size());
    return 0;
}
