// Sprites of the window host: frames, bounds and animation of a .spr
// description, or a placeholder card (SpriteLibrary), drawn into the
// screen's memory picture.
#pragma once

#include "host/common/PosedSprite.h"
#include "host/window/SpriteLibrary.h"

namespace GHost
{

class WindowSprite final : public Counted<PosedSprite>
{
public:
    explicit WindowSprite(std::shared_ptr<SpriteLibrary> library)
        : _library(std::move(library))
    {
    }

    void Draw() override;
    int Load(const char16_t* path) override;
    IGSystem::ISprite* Clone() override;

    const SpriteArt* Art() const { return _art.get(); }

private:
    const SpriteFrames* Frames() const override { return _art ? &_art->frames : nullptr; }

    std::shared_ptr<SpriteLibrary> _library;
    std::shared_ptr<const SpriteArt> _art;
};

} // namespace GHost
