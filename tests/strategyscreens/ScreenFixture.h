// The player's strategy screens on the headless host with the game's shipped
// configuration and data folder, the engine's drama facade and data object:
// a small world of areas and units, scripted clicks at button centres read
// from the shipped button tables, and a probe that looks at the screen's
// buttons at a chosen frame.
#pragma once

#include "core/Services.h"
#include "engine/button/GButton.h"
#include "engine/data/CGTavData.h"
#include "engine/facade/CGTavDrama.h"
#include "host/headless/HeadlessSystem.h"
#include "platform/FileIo.h"
#include "platform/Utf16.h"
#include "strategy/CGTavStrategy.h"
#include "strategy/steps/StepContext.h"
#include "tests/common/AreaSetup.h"
#include "tests/common/Stubs.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ScreensTest
{

using GTav::IGTavData;

// The strategy object as the screens see it: the game objects and nothing else.
struct FakeStrategy final : TavTest::Saving<TavTest::StubStrategy>
{
    GTav::IGTavData* data = nullptr;
    GTav::IGTavDrama* drama = nullptr;
    IGSystem* GetHost() override { return drama->GetHost(); }
    GTav::IGTavData* GetData() override { return data; }
    GTav::IGTavDrama* GetDrama() override { return drama; }
    int RunPhase() override { return 1; }
    int ViewArea(int) override { return 1; }
};

class ScreenFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        configPath = ::testing::TempDir() + "tav_strategy_screens.ini";
        std::filesystem::copy_file(std::string(TAV_SOURCE_DIR) + "/data/tav.ini", configPath,
            std::filesystem::copy_options::overwrite_existing);
        GHost::HeadlessOptions options;
        options.dataRoot = std::string(TAV_SOURCE_DIR) + "/data";
        options.configPath = configPath;
        options.pixels = options.textPixels = glyphs != nullptr;
        options.glyphs = glyphs;
        tav::SetDataRoot(tav::FromUtf8(options.dataRoot));
        host = std::make_unique<GHost::HeadlessSystem>(options);
        GCore::BindServices(host->GetRegistry());
        // No cross-fades: every screen takes its input from its first frame.
        host->Config().SetString(u"Drama", u"CfgIfx", u"0");
        drama = GTav::CGTavDrama::Create(host.get());
        ASSERT_NE(drama, nullptr);
        data = GTav::CGTavData::Create(drama);
        ASSERT_NE(data, nullptr);
        drama->SetData(data);
        data->SetState(GTav::kStateNormal);
        data->SetTurn(7);
        for (int id = 0; id < GTav::kUnitCount; ++id)
            data->Block().units[id].id = static_cast<std::uint32_t>(id);
        for (int id = 0; id < GTav::kAreaCount; ++id)
            data->Block().areas[id].id = static_cast<std::uint32_t>(id);
        host->SetPlayLength(1); // a sound can be heard again on the next frame
        host->StopAtFrame(3000); // a cap; every screen here is left long before
        strategy.data = data;
        strategy.drama = drama;
        ctx.data = data;
        ctx.drama = drama;
        ctx.records = records;
        for (int id = 0; id < GTav::kAreaCount; ++id)
            records[id].AreaId = id;
    }

    void TearDown() override
    {
        // Nothing the screens named was missing from the shipped data, and
        // nothing else was reported.
        for (const auto& log : host->Recorded().logs)
        {
            const bool expected = log.tag == u"CGTavData::CArea::HumanPlanFinance"
                || log.text.find(u"none.btn") != std::u16string::npos;
            EXPECT_TRUE(expected) << tav::ToUtf8(log.tag) << ": " << tav::ToUtf8(log.text);
        }
        for (const auto& load : host->Recorded().loads)
        {
            const bool art = load.path.find(u"tav/spr/str/") == 0 || load.path.find(u"tav/btn/") == 0
                || load.path.find(u"tav/tsf/") == 0;
            EXPECT_TRUE(!art || load.found) << tav::ToUtf8(load.path);
        }
        if (data)
            data->Release();
        if (drama)
            drama->Release();
        GCore::ReleaseServices();
        tav::SetDataRoot(u"");
    }

    IGTavData::IUnit& U(int id) { return *data->Unit(static_cast<unsigned>(id)); }
    IGTavData::IArea& A(int id) { return *data->Area(static_cast<unsigned>(id)); }

    // An active area whose lord (a faction head for a seat) stands in it.
    IGTavData::IArea& AddArea(int id, int kind, int faction, std::initializer_list<int> neighbors = {})
    {
        IGTavData::IArea& area = A(id);
        TavTest::SetUpActiveArea(area, id, kind, faction, neighbors);
        area.SetTaxPolicy(1);
        AddUnit(id, kind != 0 ? 0 : 1, id, id);
        return area;
    }

    // The player's seat, area 1, with every sector's budget at the level.
    IGTavData::IArea& AddSeatWithBudgets(int level)
    {
        IGTavData::IArea& seat = AddArea(1, 1, 1);
        for (int s = 0; s < GTav::kSectorCount; ++s)
            seat.SetBudget(s, level);
        return seat;
    }

    IGTavData::IUnit& AddUnit(int id, int unitClass, int location, int master, int honorMax = 1600)
    {
        IGTavData::IUnit& unit = U(id);
        data->Block().units[id].name[0] = static_cast<char16_t>(u'ア' + id);
        unit.SetClass(unitClass);
        unit.SetLife(1);
        unit.SetLocation(location);
        unit.SetDestination(location);
        unit.SetMaster(master);
        unit.SetConstitution(2500);
        unit.SetStamina(unit.GetStaminaMax());
        unit.SetStatus(GTav::kStatusHonorMax, honorMax);
        unit.SetStatus(GTav::kStatusHonor, honorMax);
        unit.SetProwess(1600);
        unit.SetWisdom(1600);
        unit.SetCommand(1);
        if (master != 0 && unitClass == 2)
        {
            A(U(master).GetLocation()).AddRetainer(id);
            unit.SetContract(U(master).GetLocation(), 1);
            unit.SetContractTerm(12);
        }
        return unit;
    }

    // The centre of a button of a shipped table.
    GPoint Centre(const char16_t* table, int id)
    {
        CGButton set(host.get());
        EXPECT_EQ(set.Load(table), 1);
        CGButton::CButton* button = set.Find(id);
        EXPECT_NE(button, nullptr) << "button " << id;
        if (!button)
            return {};
        return GPoint { (button->rect.left + button->rect.right) / 2, (button->rect.top + button->rect.bottom) / 2 };
    }

    // Input at a frame counted from now.
    GHost::InputScript& At(int frames) { return host->Input().At(host->Frame() + frames); }
    // A left click (press, then release a frame later) on a point at the
    // given frame from now.
    void ClickAt(int frames, GPoint point, std::uint32_t button = IGSystem::kMouseLeft)
    {
        At(frames).MouseMove(point.x, point.y);
        At(frames + 1).Click(button);
    }
    // A left release while the right button is held, over a point.
    void RightHeldRelease(int frames, GPoint point)
    {
        At(frames).MouseMove(point.x, point.y).MouseDown(IGSystem::kMouseRight);
        At(frames + 1).MouseDown(IGSystem::kMouseLeft);
        At(frames + 2).MouseUp(IGSystem::kMouseLeft);
        At(frames + 3).MouseUp(IGSystem::kMouseRight);
    }
    // The confirmation dialog's answers (the shipped dialog's buttons).
    void AnswerYes(int frames) { ClickAt(frames, GPoint { 300, 340 }); }
    void AnswerNo(int frames) { ClickAt(frames, GPoint { 490, 340 }); }

    // Calls the probe once at the given frame from now (and answers every
    // frame as due).
    void ProbeAt(int frames, std::function<void()> probe)
    {
        probes[host->Frame() + frames] = std::move(probe);
        host->SetFrameDue(
            [this](int frame)
            {
                auto found = probes.find(frame);
                if (found != probes.end())
                {
                    auto run = std::move(found->second);
                    probes.erase(found);
                    run();
                }
                return true;
            });
    }

    bool DrewText(const std::u16string& text) const
    {
        for (const auto& draw : host->Recorded().draws)
        {
            if (draw.kind == GHost::DrawKind::Text && draw.what == text)
                return true;
        }
        return false;
    }
    bool DrewTextContaining(const std::u16string& part) const
    {
        for (const auto& draw : host->Recorded().draws)
        {
            if (draw.kind == GHost::DrawKind::Text && draw.what.find(part) != std::u16string::npos)
                return true;
        }
        return false;
    }
    // The common sounds played, by index, in order.
    std::vector<int> Sounds() const
    {
        std::vector<int> out;
        for (const auto& play : host->Recorded().plays)
        {
            if (play.device != GHost::AudioDevice::Sound || play.action != GHost::PlayAction::Play)
                continue;
            const std::string path = tav::ToUtf8(play.path);
            const std::size_t at = path.find("sys");
            if (at != std::string::npos && at + 5 <= path.size())
                out.push_back(std::stoi(path.substr(at + 3, 2)));
        }
        return out;
    }
    int Warnings(const std::u16string& tag) const
    {
        int count = 0;
        for (const auto& log : host->Recorded().logs)
            count += log.level == GHost::LogLevel::Warning && log.tag == tag ? 1 : 0;
        return count;
    }

    // Set before SetUp: the host paints every frame, and its texts with the
    // painter (screenshots).
    GHost::GlyphPainter glyphs;
    std::string configPath;
    std::unique_ptr<GHost::HeadlessSystem> host;
    GTav::CGTavDrama* drama = nullptr;
    GTav::CGTavData* data = nullptr;
    FakeStrategy strategy;
    GTav::AreaTurnRecord records[GTav::kAreaCount] {};
    GTav::Steps::StepContext ctx;
    std::map<int, std::function<void()>> probes;
};

} // namespace ScreensTest
