// The layers of the presentation engine: one host sprite and one recorded
// path each. SetPath records and marks the layer pending; a transition
// loads the pending layers into their sprites.
#pragma once

#include "interfaces/GSystem.h"

#include <string>
#include <unordered_set>
#include <vector>

class CELayers
{
public:
    CELayers() = default;
    ~CELayers();
    CELayers(const CELayers&) = delete;
    CELayers& operator=(const CELayers&) = delete;

    void Create(IGSystem* host, int count);
    void Release();

    int Count() const { return static_cast<int>(_layers.size()); }
    bool IsValid(int layer) const { return layer >= 0 && layer < Count(); }

    void SetPath(int layer, const char16_t* path);
    const std::u16string& GetPath(int layer) const { return _layers[layer].path; }
    IGSystem::ISprite* GetSprite(int layer) const { return _layers[layer].sprite; }

    // Loads every pending layer in ascending order. With effects off an
    // animated sprite stands on its final frame.
    void ApplyPending(bool effects);
    void DropPending();
    // Empties every sprite; the recorded paths stay.
    void EmptySprites();

    // Draws layers first to last - 1 (clamped to the layers there are).
    void Draw(int first, int last);
    bool IsEmpty(int layer) const;
    void AdvanceAll(int frames);
    void ShowFinalFrames();

private:
    struct Layer
    {
        IGSystem::ISprite* sprite = nullptr;
        std::u16string path;
        bool pending = false;
    };
    std::vector<Layer> _layers;
    bool _anyPending = false;
    // Sprites found missing, reported the first time only: the data does
    // not change while the game runs, and a scene shows the same missing
    // picture again and again.
    std::unordered_set<std::u16string> _reportedMissing;
};
