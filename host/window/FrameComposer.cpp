/*
 * Collects each frame's draws as a list and paints them into the world's screen only when needed.
 * Add queues a draw, Flush paints what waits, and EndFrame compares the list with the last
 * frame's. A frame that matches is painted once more over its own result to learn whether the
 * picture has settled, and after that it is neither painted nor shown. Figure cards and stage
 * overlays are resolved while painting, counted over the whole list, so a frame painted in parts
 * looks the same as one painted at once.
 */
#include "host/window/FrameComposer.h"

#include "host/common/Raster.h"
#include "host/text/TextRenderer.h"
#include "host/window/Placeholder.h"

#include <algorithm>

namespace GHost
{

namespace
{

// A frame with more draws than this waiting is drawn at once (someone
// draws without ever presenting).
constexpr std::size_t kMostWaiting = 4096;

bool SameRect(const GRect& a, const GRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool SameGlyph(const PlacedGlyph& a, const PlacedGlyph& b)
{
    return a.character == b.character && a.x == b.x && a.y == b.y && a.colour == b.colour;
}

bool Same(const PictureDraw& a, const PictureDraw& b)
{
    // The image and overlay are compared as pointers, so equal pixels held in another Image count
    // as a different draw.
    return a.image == b.image && SameRect(a.dest, b.dest) && SameRect(a.source, b.source) && a.mirrorX == b.mirrorX
        && a.mirrorY == b.mirrorY && a.figureCard == b.figureCard && a.stageCard == b.stageCard
        && a.overlay == b.overlay && a.argb == b.argb;
}

bool Same(const FillDraw& a, const FillDraw& b)
{
    return SameRect(a.dest, b.dest) && a.argb == b.argb;
}

bool Same(const TextDraw& a, const TextDraw& b)
{
    // The four-iterator equal also requires both glyph lists to have the same length.
    return a.renderer == b.renderer && a.font == b.font && a.outline == b.outline && a.outlineColour == b.outlineColour
        && SameRect(a.clip, b.clip)
        && std::equal(a.glyphs.begin(), a.glyphs.end(), b.glyphs.begin(), b.glyphs.end(), SameGlyph);
}

void PaintPixels(const PictureDraw& draw, const Image& pixels, Image& screen)
{
    DrawPixels(PixelTarget::Of(screen), draw.dest, PixelSource::Of(pixels), draw.source, draw.argb, draw.mirrorX,
        draw.mirrorY);
}

void Paint(const PictureDraw& draw, Image& screen)
{
    PaintPixels(draw, *draw.image, screen);
}

void Paint(const FillDraw& draw, Image& screen)
{
    FillRect(PixelTarget::Of(screen), draw.dest, draw.argb);
}

void Paint(const TextDraw& draw, Image& screen)
{
    PixelTarget target = PixelTarget::Of(screen);
    target.clip = draw.clip;
    // Every glyph's outline is drawn first, shifted up and left by the outline width, so the text
    // drawn after it lies on top.
    if (draw.outline > 0)
    {
        for (const PlacedGlyph& placed : draw.glyphs)
        {
            if (const TextRenderer::Glyph* glyph = draw.renderer->GetGlyph(placed.character, draw.font, draw.outline))
            {
                // The outline follows the text's own opacity.
                std::uint32_t alpha = Div255((draw.outlineColour >> 24) * (placed.colour >> 24));
                TextRenderer::DrawGlyph(target, *glyph, placed.x - draw.outline, placed.y - draw.outline,
                    (draw.outlineColour & 0xFFFFFFu) | alpha << 24);
            }
        }
    }
    for (const PlacedGlyph& placed : draw.glyphs)
    {
        if (const TextRenderer::Glyph* glyph = draw.renderer->GetGlyph(placed.character, draw.font))
            TextRenderer::DrawGlyph(target, *glyph, placed.x, placed.y, placed.colour);
    }
}

int FigureCards(std::vector<DrawCommand>::const_iterator first, std::vector<DrawCommand>::const_iterator last)
{
    return static_cast<int>(std::count_if(first, last,
        [](const DrawCommand& command)
        {
            const auto* picture = std::get_if<PictureDraw>(&command);
            return picture && picture->figureCard;
        }));
}

bool IsStageCard(const DrawCommand& command)
{
    const auto* picture = std::get_if<PictureDraw>(&command);
    return picture && picture->stageCard;
}

} // namespace

const Image* StageOverlay::Pixels() const
{
    // The painter runs at most once, on the first call; if it fails, every later call returns null
    // without trying again.
    if (!_tried)
    {
        _tried = true;
        auto image = std::make_unique<Image>();
        if (_paint && _paint(*image))
            _image = std::move(image);
        _paint = nullptr;
    }
    return _image.get();
}

bool SameDraw(const DrawCommand& a, const DrawCommand& b)
{
    // Once the alternatives match, std::get on b cannot throw.
    if (a.index() != b.index())
        return false;
    return std::visit(
        [&](const auto& first)
        {
            using Kind = std::decay_t<decltype(first)>;
            return Same(first, std::get<Kind>(b));
        },
        a);
}

void PaintDraw(const DrawCommand& command, Image& screen)
{
    std::visit([&](const auto& draw) { Paint(draw, screen); }, command);
}

FrameComposer::FrameComposer(std::shared_ptr<World> world)
    : _world(std::move(world))
{
}

void FrameComposer::Add(DrawCommand command)
{
    _frame.push_back(std::move(command));
    // For example, 4097 draws waiting since the last flush paint the waiting part now.
    if (_frame.size() - _painted > kMostWaiting)
        Flush();
}

void FrameComposer::Flush()
{
    Paint(_frame, _painted);
    _painted = _frame.size();
}

void FrameComposer::FlushForDirectDraw()
{
    Flush();
    _drawnDirectly = true;
}

void FrameComposer::Touched()
{
    Flush();
    _known = false;
}

bool FrameComposer::SameAsLast() const
{
    // A frame that was partly painted by a flush, or drawn into directly, is already in the
    // picture, so it is never taken as a repeat.
    return _known && !_drawnDirectly && _painted == 0
        && std::equal(_frame.begin(), _frame.end(), _last.begin(), _last.end(), SameDraw);
}

bool FrameComposer::EndFrame()
{
    bool show = true;
    // A changed list: only the part not yet painted is drawn, and the picture is no longer known
    // to have settled.
    if (!SameAsLast())
    {
        Paint(_frame, _painted);
        _settled = false;
    }
    else if (!_settled)
    {
        // The same list again over its own picture: drawn once more to see
        // whether the picture still changes.
        Image& screen = _world->Screen();
        _before.pixels.assign(screen.pixels.begin(), screen.pixels.end());
        Paint(_frame, 0);
        // If repainting changed no pixel, this frame is not shown and the next identical frames
        // are skipped.
        _settled = _before.pixels == screen.pixels;
        show = !_settled;
    }
    else
        show = false;
    // The swap keeps this frame as the one to compare against; clearing the old list keeps its
    // capacity.
    _last.swap(_frame);
    _frame.clear();
    _painted = 0;
    _drawnDirectly = false;
    _known = true;
    return show;
}

void FrameComposer::Paint(const std::vector<DrawCommand>& commands, std::size_t from)
{
    // Nothing to paint leaves _composed as it is.
    if (from >= commands.size())
        return;
    Image& screen = _world->Screen();
    // The figure cards of the frame stand side by side, each in its place
    // among all of them.
    const int figures = FigureCards(commands.begin(), commands.end());
    const auto painted = commands.begin() + static_cast<std::ptrdiff_t>(from);
    // Cards painted by an earlier flush count first, so the next card continues their numbering.
    int figure = FigureCards(commands.begin(), painted);
    // A backdrop card drawn over a stage already drawn is an effect: its
    // see-through look.
    bool stage = std::any_of(commands.begin(), painted, IsStageCard);
    for (std::size_t i = from; i < commands.size(); ++i)
    {
        const auto* picture = std::get_if<PictureDraw>(&commands[i]);
        if (picture && picture->figureCard)
        {
            PictureDraw placed = *picture;
            // Each card is placed on a copy, so the kept list still holds its own dest for the
            // comparison with the next frame.
            placed.dest = PlaceFigureCard(picture->dest, figure++, figures);
            PaintDraw(placed, screen);
        }
        else if (const Image* look = picture && picture->overlay && stage ? picture->overlay->Pixels() : nullptr)
            PaintPixels(*picture, *look, screen);
        else
            PaintDraw(commands[i], screen);
        // Updated after drawing, so a stage card never counts as lying under itself.
        stage = stage || IsStageCard(commands[i]);
    }
    // This counts each call that painted something, so a frame flushed in parts is counted more
    // than once.
    ++_composed;
}

} // namespace GHost
