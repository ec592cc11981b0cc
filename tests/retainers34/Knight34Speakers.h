// The speakers of a scene's pages in order, written as runs: { plate, n }
// for n pages of one speaker in a row, so that an expected order reads like
// the order a scene is written to.
#pragma once

#include "tests/maincast/CourtFixture.h"

#include <sstream>
#include <string>
#include <vector>

namespace GTavTest
{

struct SpeakerRun
{
    const char* plate;
    int pages;
};

class SpeakerFixture : public CourtFixture
{
protected:
    // The pages played, one speaker plate per page, joined by " / ".
    std::string SpokenOrder() const
    {
        std::string out;
        for (const PageRecord& page : Pages())
            out += (out.empty() ? "" : " / ") + page.speaker;
        return out;
    }

    static std::string Order(const std::vector<SpeakerRun>& runs)
    {
        std::string out;
        for (const SpeakerRun& run : runs)
            for (int i = 0; i < run.pages; ++i)
                out += (out.empty() ? "" : " / ") + std::string(run.plate);
        return out;
    }

    static std::string Answers(const std::vector<int>& answers)
    {
        std::ostringstream out;
        for (int a : answers)
            out << a << ' ';
        return out.str();
    }
};

} // namespace GTavTest
