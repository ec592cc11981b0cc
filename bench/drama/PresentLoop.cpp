// The baseline of the window host's idle cost: a bare loop that shows one
// 800 x 600 picture 60 times a second the way the window host presents a
// frame (upload into a streaming texture, clear, copy, present), paced by
// the host's frame clock. It runs for the given seconds (default 10) and
// prints the share of one core it used. The renderer is SDL's choice or
// the one SDL_RENDER_DRIVER names (opengl, ...); "software" as the second
// argument draws truly in software: a software renderer on the window's
// own surface, shown with SDL_UpdateWindowSurface, so no OpenGL takes part
// (run it with SDL_FRAMEBUFFER_ACCELERATION=0, or SDL may back the window
// surface with a GL texture).
#include "host/window/FrameClock.h"

#include <SDL.h>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace
{

constexpr int kWidth = 800;
constexpr int kHeight = 600;

double CpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
    {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow(
        "present loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, SDL_WINDOW_RESIZABLE);
    const bool software = argc > 2 && std::strcmp(argv[2], "software") == 0;
    SDL_Surface* surface = window && software ? SDL_GetWindowSurface(window) : nullptr;
    SDL_Renderer* renderer = nullptr;
    if (software)
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    else if (window)
    {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer)
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    SDL_Texture* texture = renderer
        ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight)
        : nullptr;
    if (!texture)
    {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RenderSetLogicalSize(renderer, kWidth, kHeight);
    SDL_RendererInfo info {};
    SDL_GetRendererInfo(renderer, &info);

    std::vector<std::uint32_t> picture(static_cast<std::size_t>(kWidth) * kHeight, 0xFF203040u);
    GHost::FrameClock clock = GHost::FrameClock::System();
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = CpuSeconds();
    int frames = 0;
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < seconds)
    {
        SDL_Event event;
        while (SDL_PollEvent(&event))
        {
        }
        if (clock.IsFrameDue())
        {
            SDL_UpdateTexture(texture, nullptr, picture.data(), kWidth * 4);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
            SDL_RenderPresent(renderer);
            if (software)
                SDL_UpdateWindowSurface(window);
            clock.OnPresent();
            ++frames;
        }
        clock.Wait();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("renderer %s: %d frames in %.1f s, %.1f%% of a core\n", info.name, frames, wall,
        100.0 * (CpuSeconds() - cpuStart) / wall);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
