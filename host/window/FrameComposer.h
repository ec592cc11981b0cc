// Composes the window host's frames only when they change. The game redraws
// every due frame; here sprites, texts and fills are kept as a list of what
// to draw (each with everything it depends on) and drawn into the screen's
// picture only when the frame is presented. A frame whose list is the same
// as the last one's is neither drawn nor shown again once the picture is
// known to stay as it is: drawing the same list over its own result gave
// the same picture. (The game draws over the last frame, so a list with
// half-transparent parts can still change the picture a few times before it
// settles; those frames are drawn and shown as before.)
//
// Whatever reads or writes the picture in between (a capture, the back
// buffer handed out, a surface or a stage effect drawn straight into it)
// has the waiting list drawn first, so the picture is the same as when
// every draw was made at once.
#pragma once

#include "host/common/Image.h"
#include "host/common/RowLayout.h"
#include "host/headless/World.h"
#include "interfaces/GSystem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace GHost
{

class TextRenderer;

// A backdrop card's look over the stage (an effect on a layer above the
// backdrop): a screen-sized picture, painted the first time a frame lays the
// card over the stage. Most backdrops never are (the title, a plain page),
// so most cards never hold one.
class StageOverlay
{
public:
    using Painter = std::function<bool(Image&)>;
    explicit StageOverlay(Painter paint)
        : _paint(std::move(paint))
    {
    }

    // The look, painted at the first call; null when it cannot be painted.
    const Image* Pixels() const;
    bool IsPainted() const { return _image != nullptr; }

private:
    mutable Painter _paint; // let go once used
    mutable std::unique_ptr<Image> _image;
    mutable bool _tried = false;
};

// A part of a picture drawn at a place (a sprite's frame).
struct PictureDraw
{
    std::shared_ptr<const Image> image;
    GRect dest;
    GRect source;
    bool mirrorX = false;
    bool mirrorY = false;
    // A standing figure's card: placed beside the other figure cards of the
    // frame when it is painted (PlaceFigureCard).
    bool figureCard = false;
    // A backdrop's or a character's card: what an effect lies over.
    bool stageCard = false;
    // A backdrop card's look over the stage: drawn in place of the image
    // when a stage card was drawn before it in the same frame (an effect on
    // a layer above the backdrop leaves the place and the people visible).
    std::shared_ptr<const StageOverlay> overlay;
    // The colour the picture's pixels are multiplied with (a surface drawn
    // with one).
    std::uint32_t argb = 0xFFFFFFFFu;
};

// A rectangle blended with a colour.
struct FillDraw
{
    GRect dest;
    std::uint32_t argb = 0;
};

// Laid-out glyphs of a text box; the outline (0: none) is drawn first,
// everything kept inside the clip.
struct TextDraw
{
    std::shared_ptr<TextRenderer> renderer;
    std::vector<PlacedGlyph> glyphs;
    int font = 0;
    int outline = 0;
    std::uint32_t outlineColour = 0;
    GRect clip;
};

using DrawCommand = std::variant<PictureDraw, FillDraw, TextDraw>;

bool SameDraw(const DrawCommand& a, const DrawCommand& b);
void PaintDraw(const DrawCommand& command, Image& screen);

class FrameComposer
{
public:
    // Frames are drawn into the world's screen.
    explicit FrameComposer(std::shared_ptr<World> world);

    void Add(DrawCommand command);
    // Draws what waits, for whoever is about to read the picture.
    void Flush();
    // Draws what waits before something draws straight into the picture:
    // this frame is then drawn whatever its list.
    void FlushForDirectDraw();
    // The picture may be changed by someone else (it was handed out): the
    // next frame is drawn and shown whatever its list.
    void Touched();
    // The end of a frame: true when the picture must be shown, false when
    // it is the one already shown.
    bool EndFrame();

    // Frames drawn into the picture so far (for tests).
    int Composed() const { return _composed; }

private:
    void Paint(const std::vector<DrawCommand>& commands, std::size_t from);
    bool SameAsLast() const;

    std::shared_ptr<World> _world;
    std::vector<DrawCommand> _frame; // this frame's list so far
    std::size_t _painted = 0; // how much of it is in the picture
    std::vector<DrawCommand> _last; // the last frame's list
    bool _drawnDirectly = false; // something else drew into this frame
    bool _known = false; // the picture is the last list's and was shown
    bool _settled = false; // the last list drawn over the picture leaves it as it is
    Image _before; // the picture before a repeated list was drawn again
    int _composed = 0;
};

} // namespace GHost
