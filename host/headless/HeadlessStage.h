// Stages of the headless host: a frame position over a length and the
// effects started on it. Parts: colour ramps and ramps interpolate over the
// length; a volume fade sets its player's level from its ramp; a dissolve
// draws the old picture over the screen with its colour ramp's colour; a
// mask wipe shows the old picture where the mask is darker than the ramp's
// value (softness widens the edge; without a mask it dissolves by the ramp).
#pragma once

#include "host/headless/World.h"

#include <vector>

namespace GHost
{

class HeadlessStage final : public Counted<IGSystem::IStage>
{
public:
    explicit HeadlessStage(std::shared_ptr<World> world)
        : _world(std::move(world))
    {
    }
    ~HeadlessStage() override;

    void SetLength(int frames) override;
    void SetPosition(int frame) override;
    void Advance(int frames) override;
    int IsDone() override { return _position >= _length ? 1 : 0; }
    void Complete() override;
    void DrawEffect() override;
    IPart* CreateColourRamp(std::uint32_t fromArgb, std::uint32_t toArgb) override;
    IPart* CreateSoftness(float softness) override;
    IPart* CreateRamp(float from, float to) override;
    IPart* LoadMask(const char16_t* path) override;
    IPart* CreateVolumeFade(IGSystem::IPlayer* player, IPart* ramp) override;
    IPart* CreateMaskWipe(IGSystem::ISurface* oldPicture, IPart* mask, IPart* ramp, IPart* softness) override;
    IPart* CreateDissolve(IGSystem::ISurface* oldPicture, IPart* colourRamp) override;
    void Start(IPart* effect) override;
    void Clear() override;

    // For tests.
    int Length() const { return _length; }
    int Position() const { return _position; }
    std::size_t EffectCount() const { return _effects.size(); }
    // The stage's progress from 0 to 1 (1 when the length is 0).
    float Progress() const;

private:
    void ApplyFades();

    std::shared_ptr<World> _world;
    int _length = 0;
    int _position = 0;
    std::vector<IPart*> _effects; // one reference each
};

} // namespace GHost
