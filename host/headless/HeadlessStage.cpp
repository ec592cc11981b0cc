/*
 * Implements stage parts as counted objects, and a stage that holds each started effect with one
 * reference. Changing the length or position, advancing, or completing reapplies volume fades at
 * the new progress, so player levels follow the stage at once. Picture effects act only in
 * DrawEffect: a dissolve paints the old picture over the screen in its ramp's colour, and a mask
 * wipe blends it pixel by pixel against a threshold from its ramp. Parts are told apart with
 * dynamic_cast, so a part of the wrong kind given to a creator counts as absent.
 */
#include "host/headless/HeadlessStage.h"

#include "host/common/Raster.h"

#include <algorithm>
#include <cmath>

namespace GHost
{

namespace
{

class ColourRamp final : public Counted<IGSystem::IStage::IPart>
{
public:
    ColourRamp(std::uint32_t from, std::uint32_t to)
        : from(from)
        , to(to)
    {
    }
    std::uint32_t At(float t) const { return LerpColour(from, to, t); }
    std::uint32_t from;
    std::uint32_t to;
};

class Ramp final : public Counted<IGSystem::IStage::IPart>
{
public:
    Ramp(float from, float to)
        : from(from)
        , to(to)
    {
    }
    // Linear and unclamped: from 0.2 to 0.8 at t 0.5 gives 0.5. The stage only passes its clamped
    // progress, so t stays within 0..1 here.
    float At(float t) const { return from + (to - from) * t; }
    float from;
    float to;
};

class Softness final : public Counted<IGSystem::IStage::IPart>
{
public:
    explicit Softness(float value)
        : value(value)
    {
    }
    float value;
};

class Mask final : public Counted<IGSystem::IStage::IPart>
{
public:
    explicit Mask(std::shared_ptr<const Image> image)
        : image(std::move(image))
    {
    }
    std::shared_ptr<const Image> image;
};

// Holds a counted object for as long as the part lives.
template <class T> T* Hold(T* object)
{
    // The reference taken here is dropped by the owning part's destructor; null passes through
    // untouched.
    if (object)
        object->AddRef();
    return object;
}

class VolumeFade final : public Counted<IGSystem::IStage::IPart>
{
public:
    VolumeFade(IGSystem::IPlayer* player, Ramp* ramp)
        : player(Hold(player))
        , ramp(Hold(ramp))
    {
    }
    ~VolumeFade() override
    {
        GCore::SafeRelease(player);
        GCore::SafeRelease(ramp);
    }
    void Apply(float t) const
    {
        // A fade that lost its player or ramp does nothing.
        if (player && ramp)
            player->SetLevel(ramp->At(t));
    }
    IGSystem::IPlayer* player;
    Ramp* ramp;
};

class PictureEffect final : public Counted<IGSystem::IStage::IPart>
{
public:
    PictureEffect(IGSystem::ISurface* picture, ColourRamp* colours, Mask* mask, Ramp* ramp, Softness* softness)
        : picture(Hold(picture))
        , colours(Hold(colours))
        , mask(Hold(mask))
        , ramp(Hold(ramp))
        , softness(Hold(softness))
    {
    }
    ~PictureEffect() override
    {
        GCore::SafeRelease(picture);
        GCore::SafeRelease(colours);
        GCore::SafeRelease(mask);
        GCore::SafeRelease(ramp);
        GCore::SafeRelease(softness);
    }
    IGSystem::ISurface* picture;
    ColourRamp* colours; // a dissolve
    Mask* mask; // a mask wipe (with ramp and softness)
    Ramp* ramp;
    Softness* softness;
};

template <class T> T* As(IGSystem::IStage::IPart* part)
{
    // Gives null for a null part or a part of another kind, which the creators and loops below
    // treat as absent.
    return dynamic_cast<T*>(part);
}

// Draws the old picture where the mask is below the threshold; without a
// mask the whole picture at the threshold's opacity.
void DrawWipe(Image& screen, const Image& old, const Image* mask, float threshold, float softness)
{
    int width = std::min(screen.width, old.width);
    int height = std::min(screen.height, old.height);
    // Raising the divisor to at least one 255th keeps the division below finite; a softness of 0
    // then gives a hard edge between covered and uncovered pixels.
    float soft = std::max(softness, 1.0f / 255.0f);
    for (int y = 0; y < height; ++y)
    {
        std::uint32_t* row = screen.Row(y);
        const std::uint32_t* from = old.Row(y);
        for (int x = 0; x < width; ++x)
        {
            float cover = threshold;
            if (mask)
            {
                // Nearest sampling stretches the mask over the screen: with an 800-wide screen and
                // a 400-wide mask, x 601 reads mask column 300.
                int mx = static_cast<int>(static_cast<long long>(x) * mask->width / screen.width);
                int my = static_cast<int>(static_cast<long long>(y) * mask->height / screen.height);
                // Only the red channel of the mask is read as its value.
                float value = static_cast<float>((mask->At(mx, my) >> 16) & 0xFF) / 255.0f;
                // Worked example: threshold 0.5, softness 0.2, mask value 0.4 gives (0.6 - 0.4) /
                // 0.2 = 1, full cover; value 0.55 gives 0.25. At threshold 1 with softness 0.2,
                // even a white mask value gives 1, so everything is covered.
                cover = std::clamp((threshold * (1.0f + softness) - value) / soft, 0.0f, 1.0f);
            }
            auto alpha = static_cast<std::uint32_t>(std::lround(cover * 255.0f));
            // An old picture with alpha scales the cover by its own per-pixel alpha.
            if (old.alpha)
                alpha = Div255(alpha * (from[x] >> 24));
            row[x] = BlendPixel(row[x], from[x] & 0xFFFFFF, alpha);
        }
    }
}

} // namespace

HeadlessStage::~HeadlessStage()
{
    Clear();
}

float HeadlessStage::Progress() const
{
    // A stage of length 0 counts as finished.
    if (_length <= 0)
        return 1.0f;
    // Position 30 of length 120 gives 0.25.
    return static_cast<float>(std::clamp(_position, 0, _length)) / static_cast<float>(_length);
}

void HeadlessStage::SetLength(int frames)
{
    _length = std::max(0, frames);
    // Shortening the length pulls the position back so it never passes the end.
    _position = std::min(_position, _length);
    ApplyFades();
}

void HeadlessStage::SetPosition(int frame)
{
    _position = std::clamp(frame, 0, std::max(0, _length));
    ApplyFades();
}

void HeadlessStage::Advance(int frames)
{
    if (frames <= 0)
        return;
    // Summed in long long so a huge frame count cannot overflow int; the position stops at the
    // length.
    _position = static_cast<int>(std::min<long long>(static_cast<long long>(_position) + frames, _length));
    ApplyFades();
}

void HeadlessStage::Complete()
{
    _position = _length;
    ApplyFades();
}

void HeadlessStage::ApplyFades()
{
    // Only volume fades act here; picture effects wait for DrawEffect.
    float t = Progress();
    for (IPart* effect : _effects)
    {
        if (auto* fade = As<VolumeFade>(effect))
            fade->Apply(t);
    }
}

void HeadlessStage::DrawEffect()
{
    float t = Progress();
    Image& screen = _world->Screen();
    GRect whole { 0, 0, screen.width, screen.height };
    for (IPart* effect : _effects)
    {
        auto* picture = As<PictureEffect>(effect);
        if (!picture || !picture->picture)
            continue;
        // A picture that is not a MemorySurface is recorded but never painted.
        auto* memory = dynamic_cast<MemorySurface*>(picture->picture);
        if (picture->colours)
        {
            std::uint32_t colour = picture->colours->At(t);
            _world->RecordDraw(DrawKind::Effect, u"dissolve", whole, whole, colour, _position);
            if (_world->options.pixels && memory)
                DrawPixels(PixelTarget::Of(screen), whole, PixelSource::Of(memory->Pixels()),
                    GRect { 0, 0, memory->GetWidth(), memory->GetHeight() }, colour);
            continue;
        }
        // Without a ramp the threshold falls from 1 to 0 as the stage progresses, so the old
        // picture fades out.
        float threshold = picture->ramp ? picture->ramp->At(t) : 1.0f - t;
        float softness = picture->softness ? std::max(0.0f, picture->softness->value) : 0.0f;
        // The recorded colour carries the clamped threshold in its alpha byte over white:
        // threshold 0.5 gives lround(127.5) = 128.
        auto level = static_cast<std::uint32_t>(std::lround(std::clamp(threshold, 0.0f, 1.0f) * 255.0f));
        _world->RecordDraw(DrawKind::Effect, u"wipe", whole, whole, level << 24 | 0xFFFFFF, _position);
        // A threshold of 0 or below paints nothing, leaving the new screen untouched.
        if (_world->options.pixels && memory && threshold > 0.0f)
        {
            // A mask part whose picture failed to load acts as no mask, giving a uniform fade at
            // the threshold.
            const Image* mask = picture->mask && picture->mask->image ? picture->mask->image.get() : nullptr;
            DrawWipe(screen, memory->Pixels(), mask, threshold, softness);
        }
    }
}

IGSystem::IStage::IPart* HeadlessStage::CreateColourRamp(std::uint32_t fromArgb, std::uint32_t toArgb)
{
    return new ColourRamp(fromArgb, toArgb);
}

IGSystem::IStage::IPart* HeadlessStage::CreateSoftness(float softness)
{
    return new Softness(softness);
}

IGSystem::IStage::IPart* HeadlessStage::CreateRamp(float from, float to)
{
    return new Ramp(from, to);
}

IGSystem::IStage::IPart* HeadlessStage::LoadMask(const char16_t* path)
{
    std::shared_ptr<const Image> image = path && *path ? _world->LoadPicture(path) : nullptr;
    _world->RecordLoad(LoadKind::Mask, TextOf(path), image != nullptr);
    // A missing mask still makes a part: the wipe then dissolves by its ramp.
    return new Mask(std::move(image));
}

IGSystem::IStage::IPart* HeadlessStage::CreateVolumeFade(IGSystem::IPlayer* player, IPart* ramp)
{
    // Null is returned for a missing player or a part that is not a Ramp.
    if (!player || !As<Ramp>(ramp))
        return nullptr;
    return new VolumeFade(player, As<Ramp>(ramp));
}

IGSystem::IStage::IPart* HeadlessStage::CreateMaskWipe(
    IGSystem::ISurface* oldPicture, IPart* mask, IPart* ramp, IPart* softness)
{
    if (!oldPicture)
        return nullptr;
    // The mask, ramp and softness may each be missing or of the wrong kind; each then becomes
    // null, and DrawEffect falls back for it.
    return new PictureEffect(oldPicture, nullptr, As<Mask>(mask), As<Ramp>(ramp), As<Softness>(softness));
}

IGSystem::IStage::IPart* HeadlessStage::CreateDissolve(IGSystem::ISurface* oldPicture, IPart* colourRamp)
{
    if (!oldPicture || !As<ColourRamp>(colourRamp))
        return nullptr;
    return new PictureEffect(oldPicture, As<ColourRamp>(colourRamp), nullptr, nullptr, nullptr);
}

void HeadlessStage::Start(IPart* effect)
{
    if (!effect)
        return;
    // The stage takes its own reference, so the caller may release its own afterwards; starting
    // the same part twice holds it twice.
    effect->AddRef();
    _effects.push_back(effect);
    // A fade takes its level at the current progress as soon as it starts.
    if (auto* fade = As<VolumeFade>(effect))
        fade->Apply(Progress());
}

void HeadlessStage::Clear()
{
    // The list is emptied before any part is released, so the stage holds no released pointers
    // while releases run.
    std::vector<IPart*> effects;
    effects.swap(_effects);
    for (IPart* effect : effects)
        effect->Release();
}

} // namespace GHost
