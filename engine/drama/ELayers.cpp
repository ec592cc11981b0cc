/*
 * Keeps an ordered set of layers, each owning a host sprite made in Create and released in Release
 * or the destructor. SetPath only records a path and marks the layer pending. ApplyPending later
 * loads the marked layers in index order, and _anyPending lets it return at once when nothing
 * changed. Drawing and advancing walk the layers in index order and pass over missing sprites.
 * Each missing path is warned about once.
 */
#include "engine/drama/ELayers.h"

#include "core/Services.h"

#include <algorithm>

CELayers::~CELayers()
{
    Release();
}

void CELayers::Create(IGSystem* host, int count)
{
    Release();
    _layers.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    for (auto& layer : _layers)
        layer.sprite = host ? host->CreateSprite() : nullptr;
}

void CELayers::Release()
{
    for (auto& layer : _layers)
        GCore::SafeRelease(layer.sprite);
    _layers.clear();
    _anyPending = false;
}

void CELayers::SetPath(int layer, const char16_t* path)
{
    if (!IsValid(layer))
        return;
    // A null path records the empty path, which empties the sprite when applied.
    _layers[layer].path = path ? path : u"";
    _layers[layer].pending = true;
    _anyPending = true;
}

namespace
{

void ReportMissing(const std::u16string& path)
{
    GCore::TagBuffer tag;
    GCore::ReportWarning(GCore::BuildTag(tag, u"CEDrama", u"SetSprite"), u"%s: (%s)", u"NotFound", path.c_str());
}

} // namespace

void CELayers::ApplyPending(bool effects)
{
    if (!_anyPending)
        return;
    for (auto& layer : _layers)
    {
        if (!layer.pending)
            continue;
        // The mark is cleared before loading, so a failed load is not retried on the next apply.
        layer.pending = false;
        IGSystem::ISprite* sprite = layer.sprite;
        if (!sprite)
            continue;
        if (layer.path.empty())
        {
            sprite->Load(nullptr);
            continue;
        }
        // insert(...).second is true only the first time a path is seen, so a path missing on
        // several layers is reported once.
        if (!sprite->Load(layer.path.c_str()) && _reportedMissing.insert(layer.path).second)
            ReportMissing(layer.path);
        if (effects)
            continue;
        // With effects off the sprite jumps to its final frame; a negative answer empties it.
        int last = sprite->GetFinalFrame();
        if (last >= 0)
            sprite->SetFrame(last);
        else
            sprite->Load(nullptr);
    }
    _anyPending = false;
}

void CELayers::DropPending()
{
    for (auto& layer : _layers)
        layer.pending = false;
    _anyPending = false;
}

void CELayers::EmptySprites()
{
    for (auto& layer : _layers)
    {
        if (layer.sprite)
            layer.sprite->Load(nullptr);
    }
}

void CELayers::Draw(int first, int last)
{
    // Clamped: Draw(3, 10) with five layers draws layers 3 and 4.
    first = std::max(first, 0);
    last = std::min(last, Count());
    for (int i = first; i < last; ++i)
    {
        if (_layers[i].sprite)
            _layers[i].sprite->Draw();
    }
}

bool CELayers::IsEmpty(int layer) const
{
    return !IsValid(layer) || !_layers[layer].sprite || _layers[layer].sprite->IsEmpty();
}

void CELayers::AdvanceAll(int frames)
{
    for (auto& layer : _layers)
    {
        if (layer.sprite)
            layer.sprite->Advance(frames);
    }
}

// Unlike ApplyPending, a negative final frame leaves the sprite as it is.
void CELayers::ShowFinalFrames()
{
    for (auto& layer : _layers)
    {
        if (!layer.sprite)
            continue;
        int last = layer.sprite->GetFinalFrame();
        if (last >= 0)
            layer.sprite->SetFrame(last);
    }
}
