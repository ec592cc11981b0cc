// The opening cross-fade of the shop's self-drawn screens.
#include "interfaces/IGTavDrama.h"
#include "shop/CGTavFun.h"

#include <memory>

namespace GTav
{

namespace
{

constexpr int kLevelStep = 8;
constexpr GRect kWhole { 0, 0, 0, 0 };

} // namespace

void CGTavFun::ShowTransition(CGSurface* from, CGSurface* to)
{
    IGSystem* host = GetHost();
    IGSystem::IScreen* screen = host ? host->GetScreen() : nullptr;
    if (!screen)
        return;

    std::unique_ptr<CGSurface> black;
    if (!to)
    {
        black = std::make_unique<CGSurface>(host);
        black->Create(kScreenWidth, kScreenHeight, 0);
        to = black.get();
    }
    std::unique_ptr<CGSurface> current;
    if (!from)
    {
        // The back buffer is borrowed: copied, then handed back unreleased.
        CGSurface borrowed(host);
        borrowed.Attach(screen->GetBackBuffer());
        current = std::make_unique<CGSurface>(host);
        current->Create(kScreenWidth, kScreenHeight, 0);
        current->BlendBlit(borrowed, 0, 0, kWhole, 0);
        borrowed.Detach();
        from = current.get();
    }

    CGSurface work(host);
    work.CopyFrom(from);
    IGSystem::ITimer* timer = host->GetTimer();
    // Effects on: 32 frames at levels 0, 8, ..., 248 (the caller's next
    // frame completes the picture). Effects off: one frame at 255.
    int level = (_drama && _drama->IsEffectOn()) ? 0 : 255;
    while (level < 256)
    {
        work.Blit(*from, 0, 0, kWhole);
        work.FadeBlit(*to, 0, 0, level, kWhole);
        work.Draw(0, 0);
        screen->Present();
        if (timer)
            timer->Wait();
        level += kLevelStep;
    }
}

} // namespace GTav
