#include "tools/buttongen/ButtonManifest.h"

#include "host/common/DataPath.h"
#include "platform/Utf16.h"

#include <fstream>
#include <sstream>

namespace ButtonGen
{

namespace
{

std::string Trim(const std::string& text)
{
    std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return std::string();
    std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool ToNumber(const std::string& text, int low, int high, int& out)
{
    // Digits only, so signs and blanks fail, and at most six of them keep std::stoi within int:
    // "0800" gives 800.
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    out = std::stoi(text);
    return out >= low && out <= high;
}

bool ParseRow(const std::string& text, int line, ManifestRow& row, std::string& error)
{
    std::vector<std::string> cells;
    std::stringstream stream(text);
    std::string cell;
    while (std::getline(stream, cell, ','))
        cells.push_back(Trim(cell));
    row.line = line;
    if (cells.size() < 5 || cells.size() > 7)
    {
        error = "5 to 7 cells expected";
        return false;
    }
    std::string relative;
    if (!GHost::ToRelativePath(tav::FromUtf8(cells[0]), relative))
    {
        error = "the name must stay inside the manifest's folder";
        return false;
    }
    row.name = relative;
    if (!ToNumber(cells[1], 1, 800, row.width) || !ToNumber(cells[2], 1, 600, row.height))
    {
        error = "the size must be 1 to 800 by 1 to 600";
        return false;
    }
    row.label = tav::FromUtf8(cells[3]);
    std::stringstream states(cells[4]);
    std::string state;
    // Extraction with >> splits the states on any whitespace, so "12 13" yields two states.
    while (states >> state)
    {
        int value = 0;
        if (!ToNumber(state, 8, 15, value))
        {
            error = "states are 8 to 15";
            return false;
        }
        row.states.push_back(value);
    }
    if (row.states.empty())
    {
        error = "no state";
        return false;
    }
    // The default font is half the height (90 gives 45) and skips the 6 to 200 check, which
    // applies only to a given cell.
    row.font = row.height / 2;
    if (cells.size() >= 6 && !ToNumber(cells[5], 6, 200, row.font))
    {
        error = "the font is 6 to 200 pixels";
        return false;
    }
    row.band = row.height;
    // The font must be settled first because it is the band's lower bound: height 600, font 28,
    // band 48 passes.
    if (cells.size() == 7 && !ToNumber(cells[6], row.font, row.height, row.band))
    {
        error = "the band is the font's height to the picture's";
        return false;
    }
    return true;
}

} // namespace

bool ReadManifest(const std::string& manifest, std::vector<ManifestRow>& rows, std::string& error)
{
    std::ifstream in(manifest, std::ios::binary);
    if (!in)
    {
        error = "cannot read " + manifest;
        return false;
    }
    std::string line;
    // The number counts skipped lines too, so errors point at the file's real line.
    for (int number = 1; std::getline(in, line); ++number)
    {
        std::string text = Trim(line);
        if (number == 1 && text.rfind("\xEF\xBB\xBF", 0) == 0)
            text = Trim(text.substr(3));
        if (text.empty() || text.front() == '#')
            continue;
        ManifestRow row;
        std::string reason;
        if (!ParseRow(text, number, row, reason))
        {
            error = manifest + "(" + std::to_string(number) + "): " + reason;
            return false;
        }
        rows.push_back(std::move(row));
    }
    return true;
}

const ManifestRow* FindRow(const std::vector<ManifestRow>& rows, const std::string& name)
{
    for (const ManifestRow& row : rows)
    {
        // With duplicate names, the first row wins.
        if (row.name == name)
            return &row;
    }
    return nullptr;
}

} // namespace ButtonGen
