/*
 * Turns data paths into sprite art for the window host. Load reads and parses a description
 * through the world, attaches the picture it names, and falls back to Placeholder, which paints a
 * labelled card shaped by the description's frames when it has them. Pictures and cards sit in
 * maps of weak pointers keyed by normalised path, so a path asked for again while a sprite holds
 * it gets the same object. Expired entries are dropped each time a new one is stored.
 */
#include "host/window/SpriteLibrary.h"

#include "host/common/DataPath.h"
#include "host/text/TextRenderer.h"

#include <algorithm>

namespace GHost
{

std::shared_ptr<const Image> SpriteArt::Pixels() const
{
    if (image || !picture)
        return image;
    // The aliasing constructor hands out the decoded pixels while owning the picture file, so the
    // pixels stay valid as long as a caller keeps the returned pointer.
    const Image* decoded = picture->Decoded();
    // Shares the picture's life: the pixels are its own.
    return decoded ? std::shared_ptr<const Image>(picture, decoded) : nullptr;
}

SpriteLibrary::SpriteLibrary(std::shared_ptr<World> world, std::shared_ptr<TextRenderer> text)
    : _world(std::move(world))
    , _text(std::move(text))
{
}

namespace
{

// Paints a label with the font (nothing without one); the painter keeps the
// renderer alive.
LabelPainter PainterWith(const std::shared_ptr<TextRenderer>& text)
{
    if (!text || !text->IsOpen())
        return {};
    // The renderer is captured by shared pointer, so a painter kept by a card's overlay still
    // works after the library is gone.
    return [text](Image& image, const GRect& box, std::u16string_view label, int size, std::uint32_t colour)
    { text->PaintCentred(image, box, label, size, colour); };
}

} // namespace

LabelPainter SpriteLibrary::Painter()
{
    return PainterWith(_text);
}

int SpriteLibrary::SeeThroughCopies() const
{
    return static_cast<int>(std::count_if(_placeholders.begin(), _placeholders.end(),
        [](const auto& entry)
        {
            const std::shared_ptr<const SpriteArt> art = entry.second.lock();
            return art && art->overlay && art->overlay->IsPainted();
        }));
}

std::shared_ptr<const SpriteArt> SpriteLibrary::Load(std::u16string_view path)
{
    if (path.empty())
        return nullptr;
    std::string text;
    // An unreadable description still yields a card, in the default shape, since no frames are
    // known.
    if (!_world->ReadResource(path, text))
        return Placeholder(path, nullptr);

    SpriteDesc desc;
    if (!ParseSpriteDesc(text, desc))
        return nullptr;
    auto art = std::make_shared<SpriteArt>();
    art->path = path;
    if (!desc.image.empty())
        art->picture = Picture(FolderOfData(path) + desc.image);
    // With no picture the frames are set up from a 0 by 0 size. Then a known frame gives a card of
    // that frame, and a named but missing picture gives a card of the default shape. A description
    // that names no picture and gives no frame gives null, as does a picture whose frames cannot
    // be set up.
    bool sized
        = art->frames.Setup(desc, art->picture ? art->picture->width : 0, art->picture ? art->picture->height : 0);
    // A picture that is missing, or not named yet, is art we do not ship: a
    // card stands in for it, in the frame's place when the description
    // gives one.
    if (!art->picture)
        return sized || !desc.image.empty() ? Placeholder(path, sized ? &art->frames : nullptr) : nullptr;
    return sized ? art : nullptr;
}

std::shared_ptr<const World::PictureFile> SpriteLibrary::Picture(const std::u16string& path)
{
    std::u16string key = World::NormalisePath(path);
    auto held = _pictures.find(key);
    if (held != _pictures.end())
    {
        // A live entry is shared; an expired one falls through and the file is read again.
        if (auto picture = held->second.lock())
            return picture;
    }
    std::string bytes;
    int width = 0;
    int height = 0;
    // ReadPngSize takes only the size from the header. Nothing is cached when either step fails,
    // so a later call tries again.
    if (!_world->ReadResource(path, bytes) || !ReadPngSize(bytes.data(), bytes.size(), width, height))
        return nullptr;
    auto picture = std::make_shared<const World::PictureFile>(std::move(bytes), width, height);
    // Forget the pictures no sprite holds any more.
    std::erase_if(_pictures, [](const auto& entry) { return entry.second.expired(); });
    _pictures[key] = picture;
    return picture;
}

const PlaceholderNames* SpriteLibrary::Names()
{
    if (!_namesRead)
    {
        // The flag is set before reading, so a missing or bad table is tried only once per
        // library.
        _namesRead = true;
        std::string bytes;
        _namesUsable = _world->ReadResource(kPlaceholderNamesPath, bytes) && ParsePlaceholderNames(bytes, _names);
    }
    return _namesUsable ? &_names : nullptr;
}

std::shared_ptr<const SpriteArt> SpriteLibrary::Placeholder(std::u16string_view path, const SpriteFrames* frames)
{
    std::u16string key = World::NormalisePath(path);
    auto cached = _placeholders.find(key);
    if (cached != _placeholders.end())
    {
        // A live card for this path is returned as it is, whatever frames this call passes.
        if (auto art = cached->second.lock())
            return art;
    }

    SpriteDesc desc;
    PlaceholderLabel label = DescribePlaceholder(path, Names());
    if (frames)
    {
        desc = frames->desc;
        label = DescribePlaceholder(path, frames->frameWidth, frames->frameHeight, desc.originX, desc.originY, Names());
    }
    auto image = std::make_shared<Image>();
    if (!PaintPlaceholder(label, *image, Painter()))
        return nullptr;
    desc.frameWidth = image->width;
    desc.frameHeight = image->height;
    desc.columns = 1;
    // The origin puts the card's corner at the label rectangle's place: a rectangle with left -40
    // and top -30 gives origin 40, 30.
    desc.originX = -label.rect.left;
    desc.originY = -label.rect.top;
    auto art = std::make_shared<SpriteArt>();
    art->path = path;
    art->placeholder = true;
    art->figureCard = label.kind == PlaceholderKind::Figure;
    art->stageCard = label.kind == PlaceholderKind::Backdrop || label.kind == PlaceholderKind::Figure
        || label.kind == PlaceholderKind::Face;
    if (label.kind == PlaceholderKind::Backdrop)
    {
        // The lambda holds the label and the renderer, not the library, and paints the overlay
        // only when a frame calls it.
        art->overlay = std::make_shared<const StageOverlay>([label, text = _text](Image& overlay)
            { return PaintOverlayPlaceholder(label, overlay, PainterWith(text)); });
    }
    art->frames.Setup(desc, image->width, image->height);
    art->image = std::move(image);

    // Forget the placeholders no sprite uses any more.
    for (auto it = _placeholders.begin(); it != _placeholders.end();)
        it = it->second.expired() ? _placeholders.erase(it) : std::next(it);
    _placeholders[key] = art;
    return art;
}

} // namespace GHost
