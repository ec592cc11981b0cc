// Helpers for the tests of the choice list, the backlog and the facade's
// screens on the recording fake host: the scene configuration with choice
// items and common sounds, fixture files, and the common sounds played.
#pragma once

#include "platform/Utf16.h"
#include "tests/drama/DramaFixture.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace screens
{

// Writes a fixture file under a folder of the working directory and answers
// its path.
inline std::u16string WriteFixture(const std::string& name, const std::string& text)
{
    std::filesystem::path path = std::filesystem::path("screen_fixtures") / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return tav::FromUtf8(path.generic_string());
}

// The same as UTF-16 with its byte order mark (how the game's tables are
// written; text without the mark is read as code page 932).
inline std::u16string WriteUtf16Fixture(const std::string& name, const std::u16string& text)
{
    std::string bytes = "\xFF\xFE";
    for (char16_t c : text)
    {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8));
    }
    return WriteFixture(name, bytes);
}

// The middle of choice item i under ChoiceConfig.
inline int ItemX(int)
{
    return 300;
}
inline int ItemY(int i)
{
    return 120 + 60 * i;
}

} // namespace screens

class ScreenTest : public DramaTest
{
protected:
    // Scenes with three choice items at (200, 100 + 60 i) to (400, 140 + 60 i)
    // and the four common sounds (players 5 to 8: 1 and 2 are the music, 3
    // the sound and 4 the voice).
    void ChoiceConfig()
    {
        SceneConfig();
        Set("SelMax", u"3");
        Set("SelTsf", u"tav/tsf/sel.tsf");
        Set("SelSpr", u"tav/spr/sel.spr");
        for (int i = 0; i < 3; ++i)
        {
            std::string top = std::to_string(100 + 60 * i);
            std::string bottom = std::to_string(140 + 60 * i);
            Set("Sel0x0" + std::to_string(i), tav::FromUtf8("200," + top + ",400," + bottom));
        }
        Set("CmnSnd", u"tav/snd/sys%02d.wav");
    }

    // The common sounds played since the mark, by index; first is the
    // number of the player of sound 0 (one less without a voice device).
    std::vector<int> CommonSounds(std::size_t mark, int first = 5) const
    {
        std::vector<int> out;
        for (const auto& entry : Since(mark))
        {
            for (int i = 0; i < 4; ++i)
            {
                if (entry == "sound" + std::to_string(first + i) + ".Play")
                    out.push_back(i);
            }
        }
        return out;
    }

    void PointAt(int frame, int x, int y)
    {
        host.At(frame).x = x;
        host.At(frame).y = y;
    }
};
