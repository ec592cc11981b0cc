// A presentation engine on the recording fake host.
#pragma once

#include "engine/drama/EDrama.h"
#include "platform/Utf16.h"
#include "tests/drama/FakeHost.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Gives each test a fresh fake::Host and at most one engine, held in _drama. TearDown releases
// that engine and then checks that host.live is back to 0, so a test that releases the engine
// itself must set _drama to null.
class DramaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fake::BindReports();
        // Reports left over from earlier tests are dropped.
        fake::Reports().clear();
    }
    void TearDown() override
    {
        if (_drama)
            _drama->Release();
        _drama = nullptr;
        EXPECT_EQ(host.live, 0) << "host objects left unreleased";
    }

    // Every key goes under "Drama/", the section the engine reads.
    void Set(const std::string& key, const std::u16string& value) { host.config["Drama/" + key] = value; }

    // The usual scene configuration: 14 layers with the text window on 10,
    // 20 text fields, 3 choices, the flag and variable tables.
    void SceneConfig()
    {
        Set("ImgMax", u"14");
        Set("ImgTxt", u"10");
        Set("TxtMax", u"20");
        Set("VarMax", u"842");
    }

    // The result is kept in _drama so that TearDown releases it.
    CEDrama* Make()
    {
        _drama = CEDrama::Create(&host);
        return _drama;
    }

    // Log entries after the mark, that start with prefix.
    std::vector<std::string> Since(std::size_t mark, const std::string& prefix = "") const
    {
        std::vector<std::string> out;
        for (std::size_t i = mark; i < host.log.size(); ++i)
        {
            if (host.log[i].compare(0, prefix.size(), prefix) == 0)
                out.push_back(host.log[i]);
        }
        return out;
    }
    bool Has(std::size_t mark, const std::string& entry) const
    {
        auto entries = Since(mark);
        return std::find(entries.begin(), entries.end(), entry) != entries.end();
    }
    // The log's current length, so Since(mark) sees only what is logged afterwards.
    std::size_t Mark() const { return host.log.size(); }

    // Matches text anywhere inside a report, not only a whole report.
    static bool Reported(const std::string& text)
    {
        for (const auto& report : fake::Reports())
        {
            if (report.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    fake::Host host;
    CEDrama* _drama = nullptr;
};
