// buttongen: pictures and descriptions from a manifest; the data folder's
// manifest has all its pictures.
#include "host/common/Image.h"
#include "tests/host/TempFolder.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>

namespace
{

// Runs buttongen on the manifest; the exit status and what it printed.
int RunButtonGen(const std::string& manifest, std::string& output)
{
    // The manifest path is single-quoted for the shell. stderr is merged into the pipe so error
    // messages land in output.
    std::string command = std::string(TAV_BIN_DIR) + "/buttongen '" + manifest + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[256];
    // fgets stops at a newline or a full buffer, so appending each piece keeps long lines whole.
    while (std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    int status = ::pclose(pipe);
    // pclose returns a wait status. Only a normal exit yields its code; a signal maps to -1, as a
    // failed popen does.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ButtonGen, DrawsEveryStateOfEveryRow)
{
    TempFolder folder;
    // The comment and blank lines are skipped. Each row gives a name, width, height, label and
    // space-separated states. ok's two states make two png/spr pairs, and sub/wide writes three
    // states into a subfolder, six files.
    folder.Write("btn/buttons.csv", "# test\n\nok, 120, 40, はい, 12 13\nsub/wide, 300, 60, 戻る, 8 14 15, 30\n");
    std::string output;
    ASSERT_EQ(RunButtonGen(folder / "btn/buttons.csv", output), 0) << output;
    EXPECT_EQ(folder.Names("btn"),
        (std::vector<std::string> { "buttons.csv", "ok_12.png", "ok_12.spr", "ok_13.png", "ok_13.spr", "sub" }));
    EXPECT_EQ(folder.Names("btn/sub").size(), 6u);
    // The .spr file refers to its picture by file name.
    EXPECT_NE(folder.Read("btn/ok_13.spr").find("image = ok_13.png"), std::string::npos);

    GHost::Image normal;
    GHost::Image hover;
    ASSERT_TRUE(GHost::LoadPngFile(folder / "btn/ok_12.png", normal));
    ASSERT_TRUE(GHost::LoadPngFile(folder / "btn/ok_13.png", hover));
    EXPECT_EQ(normal.width, 120);
    EXPECT_EQ(normal.height, 40);
    EXPECT_TRUE(normal.alpha);
    EXPECT_NE(normal.At(0, 0), hover.At(0, 0)); // the states look different
    // The label is drawn: the middle row is not all one colour.
    bool varied = false;
    // Row 20 is the middle of the 40-pixel height. Any pixel differing from x=1 shows the label
    // left marks.
    for (int x = 1; x < normal.width; ++x)
        varied = varied || normal.At(x, 20) != normal.At(1, 20);
    EXPECT_TRUE(varied);
}

// A panel's heading: the label is centred in the band at the top, and the
// rest of the panel stays plain for what the screen draws over it.
TEST(ButtonGen, DrawsTheLabelInItsBandAtTheTop)
{
    TempFolder folder;
    // The failing cases below show a band of 10 under the sixth cell's 20, or of 41 over a 40-high
    // picture, is refused; 40 in a 120-high panel passes.
    folder.Write("m.csv", "panel, 200, 120, セーブ, 12, 20, 40\n");
    std::string output;
    ASSERT_EQ(RunButtonGen(folder / "m.csv", output), 0) << output;
    GHost::Image panel;
    ASSERT_TRUE(GHost::LoadPngFile(folder / "panel_12.png", panel));
    auto varied = [&](int y)
    {
        // Skips three pixels at each side and compares against x=2.
        for (int x = 3; x < panel.width - 3; ++x)
        {
            if (panel.At(x, y) != panel.At(2, y))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(varied(20)); // the middle of the band
    // Row 60 is the middle of the 120-high panel, below the band, and must be one colour across.
    EXPECT_FALSE(varied(60)); // the middle of the picture
}

TEST(ButtonGen, RefusesABadRowWithItsLine)
{
    struct Case
    {
        const char* row;
        const char* reason;
    };
    // Each row fails for the named reason: a name leaving the folder, a zero width, state 16, only
    // four cells, or a band outside its range.
    const Case cases[] = {
        { "../out, 10, 10, x, 12", "inside" },
        { "a, 0, 10, x, 12", "size" },
        { "a, 10, 10, x, 16", "states" },
        { "a, 10, 10, x", "cells" },
        { "a, 10, 40, x, 12, 20, 10", "band" },
        { "a, 10, 40, x, 12, 20, 41", "band" },
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.row);
        TempFolder folder;
        folder.Write("m.csv", std::string("# comment\n") + row.row + "\n");
        std::string output;
        EXPECT_EQ(RunButtonGen(folder / "m.csv", output), 1);
        EXPECT_NE(output.find("m.csv(2)"), std::string::npos) << output;
        EXPECT_NE(output.find(row.reason), std::string::npos) << output;
        // A refused row leaves no output files beside the manifest.
        EXPECT_EQ(folder.Names(), std::vector<std::string> { "m.csv" });
    }
}

TEST(ButtonGen, TheDataFolderHasEveryPictureOfItsManifest)
{
    std::string folder = std::string(TAV_SOURCE_DIR) + "/data/tav/btn/";
    std::ifstream manifest(folder + "buttons.csv");
    ASSERT_TRUE(manifest.good());
    std::string line;
    int pictures = 0;
    while (std::getline(manifest, line))
    {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> cells;
        std::stringstream row(line);
        std::string cell;
        while (std::getline(row, cell, ','))
            cells.push_back(cell);
        ASSERT_GE(cells.size(), 5u) << line;
        // Extraction with >> skips the spaces after the comma and between state numbers.
        std::stringstream states(cells[4]);
        std::string state;
        while (states >> state)
        {
            std::string base = folder + cells[0] + "_" + state;
            EXPECT_TRUE(std::filesystem::is_regular_file(base + ".png")) << base;
            EXPECT_TRUE(std::filesystem::is_regular_file(base + ".spr")) << base;
            ++pictures;
        }
    }
    // Fails if the manifest has no picture rows, so the loop cannot pass with nothing checked.
    EXPECT_GT(pictures, 0);
}

} // namespace
