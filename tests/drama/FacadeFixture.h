// The drama facade on the recording fake host, with a real data object in
// a running game, and the button tables of its screens written as
// fixtures: every button draws "off.spr", "on.spr" (checked) or "dis.spr"
// (disabled) at its corner, so a test reads what the player saw.
#pragma once

#include "engine/data/CGTavData.h"
#include "engine/facade/CGTavDrama.h"
#include "tests/drama/ScreenFixture.h"

#include <map>

struct FixtureButton
{
    int id;
    GRect rect;
};

class FacadeTest : public ScreenTest
{
protected:
    void TearDown() override
    {
        if (data)
            data->Release();
        if (facade)
            facade->Release();
        data = nullptr;
        facade = nullptr;
        ScreenTest::TearDown();
    }

    void TavSet(const std::string& key, const std::u16string& value) { host.config["Tav/" + key] = value; }

    // The facade and a data object in a normal game.
    GTav::CGTavDrama* MakeFacade()
    {
        facade = GTav::CGTavDrama::Create(&host);
        if (!facade)
            return nullptr;
        data = GTav::CGTavData::Create(facade);
        facade->SetData(data);
        data->SetState(GTav::kStateNormal);
        return facade;
    }

    // A button table with the images of the states as described above.
    std::u16string WriteButtons(const std::string& name, const std::vector<FixtureButton>& buttons)
    {
        std::string text = "#BTNDEF\r\n#DATA\r\n";
        for (const auto& b : buttons)
        {
            text += std::to_string(b.id) + "," + std::to_string(b.rect.left) + "," + std::to_string(b.rect.top) + ","
                + std::to_string(b.rect.right) + "," + std::to_string(b.rect.bottom) + "\r\n";
            text += "-,1100,off.spr\r\n-,1101,off.spr\r\n-,1110,on.spr\r\n-,1111,on.spr\r\n"
                    "-,1000,dis.spr\r\n-,1010,dis.spr\r\n";
            _rects[b.id] = b.rect;
        }
        return screens::WriteFixture(name, text);
    }

    void PointAtButton(int frame, int id)
    {
        const GRect& r = _rects.at(id);
        PointAt(frame, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    // Points at the button at frame and clicks it one frame later.
    void ClickButton(int frame, int id)
    {
        PointAtButton(frame, id);
        host.Click(frame + 1);
    }

    // What the button showed when it was last drawn since the mark: "on",
    // "off", "dis", or "" when it was not drawn.
    std::string Shown(std::size_t mark, int id) const
    {
        const GRect& r = _rects.at(id);
        std::string at = "@" + std::to_string(r.left) + "," + std::to_string(r.top);
        auto entries = Since(mark, "draw screen_fixtures/");
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        {
            if (it->size() > at.size() && it->compare(it->size() - at.size(), at.size(), at) == 0)
                return it->substr(21, it->find('.') - 21);
        }
        return "";
    }

    GTav::CGTavDrama* facade = nullptr;
    GTav::CGTavData* data = nullptr;

private:
    std::map<int, GRect> _rects;
};
