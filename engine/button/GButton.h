// A set of buttons read from a "BTNDEF" button table: each button has an id,
// a rectangle and one image per visible state. The set tracks the button
// under the pointer, animates and draws its buttons.
#pragma once

#include "interfaces/GSystem.h"

#include <cstdint>
#include <map>
#include <memory>

class CGButton
{
public:
    // State bits; a visible button shows the image of its state 8 to 15.
    static constexpr std::uint32_t kCurrent = 1;
    static constexpr std::uint32_t kChecked = 2;
    static constexpr std::uint32_t kEnabled = 4;
    static constexpr std::uint32_t kVisible = 8;
    static constexpr int kFirstState = 8;
    static constexpr int kStateCount = 8;

    struct CButton
    {
        CButton(CGButton* owner, int id);
        ~CButton();
        CButton(const CButton&) = delete;
        CButton& operator=(const CButton&) = delete;

        int id;
        CGButton* owner;
        IGSystem::ISprite* images[kStateCount] = {};
        int frame = 0;
        GRect rect; // left and top inclusive, right and bottom exclusive
        std::uint32_t state = kEnabled | kVisible;
    };

    explicit CGButton(IGSystem* host);
    ~CGButton();
    CGButton(const CGButton&) = delete;
    CGButton& operator=(const CGButton&) = delete;

    // Reads a button table into the set (without emptying it first); 1 when loaded.
    int Load(const char16_t* path);
    // A new button with its state images, or null when memory runs out. A
    // known id answers its existing button.
    CButton* NewButton(int id);
    // Loads the image of a state 8 to 15 (null empties it); other states answer 0.
    static int LoadStateImage(CButton* button, int state, const char16_t* path);

    CButton* Find(int id);
    int IsChecked(int id);
    void Select(int id);
    void Clear();
    void HitTest();
    void Draw();
    void DrawButton(CButton& button);

    int GetCurrent() const { return _current; }
    std::size_t Count() const { return _buttons.size(); }
    void SetOrigin(int x, int y)
    {
        _originX = x;
        _originY = y;
    }
    bool IsShown() const { return _shown; }
    void SetShown(bool on) { _shown = on; }
    bool IsActive() const { return _active; }
    void SetActive(bool on) { _active = on; }
    IGSystem* GetHost() const { return _host; }

private:
    IGSystem* _host;
    std::map<int, std::unique_ptr<CButton>> _buttons; // ascending id
    int _current = -1;
    int _originX = 0;
    int _originY = 0;
    bool _shown = true;
    bool _active = true;
};
