// The manifest of buttongen (data/tav/btn/buttons.csv): one button a line,
// NAME, WIDTH, HEIGHT, LABEL, STATES [, FONT [, BAND]] (main.cpp tells
// what each cell means). The generator reads it to draw the pictures, and
// the tests read it to learn what a picture says.
#pragma once

#include <string>
#include <vector>

namespace ButtonGen
{

struct ManifestRow
{
    int line = 0;
    std::string name; // the pictures' path relative to the manifest's folder, without state and extension
    int width = 0;
    int height = 0;
    std::u16string label;
    std::vector<int> states;
    int font = 0;
    int band = 0;
};

// Reads a whole manifest (UTF-8, a leading byte-order mark allowed; blank
// lines and lines starting with '#' skipped). On failure answers false
// with what went wrong: "cannot read MANIFEST", or "MANIFEST(LINE): reason".
bool ReadManifest(const std::string& manifest, std::vector<ManifestRow>& rows, std::string& error);

// The row whose pictures carry the name, or null.
const ManifestRow* FindRow(const std::vector<ManifestRow>& rows, const std::string& name);

} // namespace ButtonGen
