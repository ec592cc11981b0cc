// Sprite data of the window host: .spr descriptions (host/common/
// Descriptions.h) with their pictures, or a labelled placeholder
// (Placeholder.h) when the description or its picture is missing (the
// window host draws one also for a description that names no picture,
// where the headless host draws nothing: the player must see the art's
// place).
// Placeholders are kept while a sprite uses them, so a backdrop shown
// again is not painted again. A picture is read when its sprite loads
// (its header gives the frames) and decoded when it is first drawn; it is
// shared by the sprites that show it and let go when none does any more,
// so memory follows what the screens hold, not every picture the game has
// shown since it started.
#pragma once

#include "host/common/SpriteFrames.h"
#include "host/headless/World.h"
#include "host/window/FrameComposer.h"
#include "host/window/Placeholder.h"

#include <map>
#include <memory>

namespace GHost
{

class TextRenderer;

struct SpriteArt
{
    // The pixels to draw: the card's, or the picture's, decoded the first
    // time they are drawn (a screen loads many pictures it shows later or
    // never, and the first title picture would wait for all of them); null
    // when there are none or the picture's data is damaged.
    std::shared_ptr<const Image> Pixels() const;

    std::u16string path;
    SpriteFrames frames;
    std::shared_ptr<const Image> image; // a placeholder card's pixels
    std::shared_ptr<const World::PictureFile> picture; // a picture as read, its size known
    bool placeholder = false; // one picture of one frame serves every frame
    bool figureCard = false; // a standing figure's card (placed beside the others on stage)
    bool stageCard = false; // a backdrop's or a character's card: the stage an effect lies over
    // A backdrop card's look when it is laid over the stage (an effect on a
    // layer above the backdrop): a tint that leaves the stage visible,
    // painted when a frame first needs it.
    std::shared_ptr<const StageOverlay> overlay;
};

class SpriteLibrary
{
public:
    SpriteLibrary(std::shared_ptr<World> world, std::shared_ptr<TextRenderer> text);

    // The data for a path; null only for an empty path or a description
    // that is refused (a bad number).
    std::shared_ptr<const SpriteArt> Load(std::u16string_view path);

    World& Memory() { return *_world; }
    // Where sprites hand their frames to be drawn; null: they draw into the
    // world's screen at once.
    FrameComposer* Composer() { return _composer.get(); }
    void SetComposer(std::shared_ptr<FrameComposer> composer) { _composer = std::move(composer); }
    const std::shared_ptr<TextRenderer>& Text() const { return _text; }
    // Paints a label with the font (nothing without one).
    LabelPainter Painter();
    // The see-through looks of the backdrop cards in use that have been
    // painted (an effect over the stage needed them).
    int SeeThroughCopies() const;

private:
    std::shared_ptr<const SpriteArt> Placeholder(std::u16string_view path, const SpriteFrames* frames);
    // The names table of the data folder, read at the first placeholder;
    // null when it is missing or unreadable (the cards then show codes).
    const PlaceholderNames* Names();
    // The picture at a data path, shared while sprites hold it; null when
    // it is missing or not a picture.
    std::shared_ptr<const World::PictureFile> Picture(const std::u16string& path);

    std::shared_ptr<World> _world;
    std::shared_ptr<TextRenderer> _text;
    std::shared_ptr<FrameComposer> _composer;
    std::map<std::u16string, std::weak_ptr<const SpriteArt>> _placeholders; // by normalised path
    std::map<std::u16string, std::weak_ptr<const World::PictureFile>> _pictures; // by normalised path
    PlaceholderNames _names;
    bool _namesRead = false;
    bool _namesUsable = false;
};

} // namespace GHost
