// The screen of the headless host: a memory back buffer with real drawing.
#pragma once

#include "host/headless/World.h"

namespace GHost
{

class HeadlessScreen final : public IGSystem::IScreen
{
public:
    explicit HeadlessScreen(std::shared_ptr<World> world)
        : _world(std::move(world))
    {
    }
    ~HeadlessScreen();
    HeadlessScreen(const HeadlessScreen&) = delete;
    HeadlessScreen& operator=(const HeadlessScreen&) = delete;

    IGSystem::ISurface* LoadSurface(const char16_t* path) override;
    IGSystem::ISurface* CreateSurface(int width, int height, int alpha) override;
    IGSystem::ISurface* GetBackBuffer() override;
    IGSystem::ISurface* Capture() override;
    void Draw(
        const GRect* dest, IGSystem::ISurface* surface, const GRect* source, int flags, std::uint32_t argb) override;
    void Present() override;
    int IsFullScreen() override { return _fullScreen ? 1 : 0; }
    void SetFullScreen(int on) override { _fullScreen = on != 0; }
    IGSystem::ISurface* CreateGlyph(
        char16_t character, int face, int size, int outline, std::uint32_t fill, std::uint32_t outlineColour) override;

private:
    std::shared_ptr<World> _world;
    bool _fullScreen = false;
    // The last capture, one reference held here: once its taker has
    // released it, the next capture is copied into its pixels instead of a
    // fresh allocation of a whole screen.
    MemorySurface* _capture = nullptr;
};

} // namespace GHost
