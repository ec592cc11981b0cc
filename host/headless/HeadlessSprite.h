// Sprites of the headless host: a .spr description (see
// host/common/Descriptions.h) with frames, bounds and animation; drawn into
// the back buffer when its picture exists, recorded always.
#pragma once

#include "host/common/PosedSprite.h"
#include "host/common/SpriteFrames.h"
#include "host/headless/World.h"

namespace GHost
{

struct SpriteData
{
    std::u16string path;
    SpriteFrames frames;
    std::shared_ptr<const World::PictureFile> picture; // null: frames without pixels
};

class HeadlessSprite final : public Counted<PosedSprite>
{
public:
    explicit HeadlessSprite(std::shared_ptr<World> world)
        : _world(std::move(world))
    {
    }

    void Draw() override;
    int Load(const char16_t* path) override;
    IGSystem::ISprite* Clone() override;

    // For tests: the sprite's state.
    int X() const { return _x; }
    int Y() const { return _y; }
    bool IsShown() const { return _shown; }

private:
    const SpriteFrames* Frames() const override { return _data ? &_data->frames : nullptr; }

    std::shared_ptr<World> _world;
    std::shared_ptr<const SpriteData> _data;
};

} // namespace GHost
