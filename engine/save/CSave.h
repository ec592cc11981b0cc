// The save/load screen: 100 slots shown as 10 pages of 10 rows. Beside each
// slot save lies its index file with what the screen shows without opening
// the save (when it was made, the caption, the saving faction and the
// scenario's status text). One object lives for one opening of the screen.
#pragma once

#include "core/Services.h"
#include "engine/button/GButton.h"
#include "engine/data/CGTavData.h"
#include "engine/save/SaveFormat.h"

#include <array>
#include <string>
#include <vector>

namespace GTav
{

class CGTavData::CSave
{
public:
    // Button ids of the screen's table.
    static constexpr int kBackButton = 0;
    static constexpr int kFirstRowButton = 10;
    static constexpr int kFirstPageButton = 20;

    static constexpr int kModeSave = 0;
    static constexpr int kModeLoad = 1;

    explicit CSave(CGTavData& data);
    ~CSave();
    CSave(const CSave&) = delete;
    CSave& operator=(const CSave&) = delete;

    // Opens the screen in the mode and runs it; 1 when a slot was loaded.
    int Main(int mode);
    // The opening alone: faction seat, texts and pictures, the index files,
    // the button table and the page of the newest save.
    void Open(int mode);
    int Run();

    // Saves into the row of the current page; 1 when the slot save was written.
    int Save(int row);
    // Loads the row of the current page; 1 when the load succeeded.
    int Load(int row);
    void SetPage(int page);
    // A slot whose record holds no time; slots beyond 99 count as not empty.
    int IsEmpty(int row) const;

    int GetPage() const { return _page; }
    int GetMarked() const { return _marked; }
    int GetHovered() const { return _hovered; }
    int GetSeat() const { return _seat; }
    const SaveIndexRecord& Record(int slot) const { return _records[static_cast<std::size_t>(slot)]; }
    CGButton& Buttons() { return _buttons; }

private:
    enum class Outcome
    {
        Stay,
        Back,
        Loaded
    };

    void LoadPictures();
    void ReadIndexes();
    bool ReadIndex(int slot);
    // The record of an index file; null when it is sound, else the word that
    // says what is wrong with it ("open" when it cannot be opened).
    const char16_t* ReadIndexFile(const char16_t* path, SaveIndexRecord& record) const;
    // True when the slot's save is the one the record was written for.
    bool SlotHolds(int slot, const SaveIndexRecord& record) const;
    void FillRecord(SaveIndexRecord& record) const;
    // The index file, or with pending the record of the save about to be
    // written, kept beside the index (see Save).
    bool WriteIndex(int slot, const SaveIndexRecord& record, bool pending = false);
    // After the slot save failed: tells the player and takes back the record
    // written beside the index (pending) for it.
    void SlotSaveFailed(int slot, const char16_t* path, bool pending);
    bool SlotPath(const std::u16string& format, int slot, GCore::PathText& path) const;
    void AppendCaption(int row);
    void ShowStatus();
    void Draw();
    // Draws and presents the screen as it stands now.
    void ShowFrame();
    void Update();
    void Hover(int button);
    Outcome Click(int button);
    void Sound(int index);
    int SlotOf(int row) const { return _page * kRowsPerPage + row; }

    CGTavData& _data;
    IGSystem* _host;
    CGButton _buttons;
    int _mode = kModeSave;
    int _page = 0;
    int _hovered = -1;
    int _seat = 0;
    int _marked = -1;
    int _lastButton = -1;
    IGSystem::IText* _caption = nullptr;
    IGSystem::IText* _status = nullptr;
    IGSystem::ISprite* _background = nullptr;
    std::array<IGSystem::ISprite*, kAreaCount> _areaPictures {};
    std::array<IGSystem::ISprite*, kUnitCount> _unitPictures {};
    std::vector<IGSystem::ISprite*> _drawn; // advanced by one frame after each draw
    std::array<SaveIndexRecord, kSlotCount> _records {};
    std::u16string _slotFormat;
    std::u16string _indexFormat;
    std::u16string _saveQuestion;
    std::u16string _loadQuestion;
    // "SavEmp": the caption line of an empty slot, a format taking the
    // slot's number as the player counts it (1 to 100); empty = blank line.
    std::u16string _emptyFormat;
};

} // namespace GTav
