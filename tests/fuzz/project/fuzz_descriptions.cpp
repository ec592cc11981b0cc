// Sprite (.spr) and text-style (.tsf) descriptions on any text: parsed, and
// loaded into the headless host's sprite and text, which are then placed,
// mirrored and drawn. The first byte chooses the kind.

#include "FuzzGame.h"
#include "host/common/Descriptions.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Game& game = fuzz::TheGame();
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    IGSystem* host = game.host.get();
    if (data[0] & 1)
    {
        GHost::TextStyle style;
        GHost::ParseTextStyle(text, style);
        fuzz::WriteGameFile("fuzz.tsf", data + 1, size - 1);
        if (IGSystem::IText* box = host->CreateText())
        {
            box->LoadStyle(u"fuzz.tsf");
            box->Append(u"姫の試験\n二行目");
            box->Draw();
            box->Release();
        }
    }
    else
    {
        GHost::SpriteDesc desc;
        GHost::ParseSpriteDesc(text, desc);
        fuzz::WriteGameFile("fuzz.spr", data + 1, size - 1);
        if (IGSystem::ISprite* sprite = host->CreateSprite())
        {
            sprite->Load(u"fuzz.spr");
            sprite->SetPosition(799, 599);
            sprite->SetScale(-1.0f, 1.0f);
            GPoint a {};
            GPoint b {};
            sprite->GetBounds(&a, &b);
            sprite->Advance(3);
            sprite->Draw();
            sprite->Release();
        }
    }
    return 0;
}
