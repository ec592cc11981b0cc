#include "engine/save/CSave.h"

#include "engine/save/ChunkOwners.h"
#include "engine/save/MemoryImage.h"
#include "interfaces/IGTavDrama.h"
#include "interfaces/IGTavScript.h"
#include "platform/Clock.h"
#include "platform/Format.h"

#include <algorithm>

namespace GTav
{

namespace
{

constexpr int kSoundDecide = 0;
constexpr int kSoundCancel = 1;
constexpr int kSoundCursor = 2;
constexpr int kSoundPage = 3;

constexpr std::uint32_t kOpaqueBlack = 0xFF000000;

// The answer of ReadIndexFile for a file that is not there (never reported).
constexpr const char16_t* kNoFile = u"open";
// The largest slot save whose fingerprint is taken, and the largest length
// a pending record is believed to describe. A slot save is the state block
// and a few chunks beside it, well under 200 KB; a record that claims more
// is not one of ours and is not followed (reading 64 MiB per crafted slot
// held the load screen for most of a minute).
constexpr std::size_t kSlotSaveMax = 1u << 20;

// Where the record of the save about to be written waits: beside the index.
std::u16string PendingIndexPath(const char16_t* index)
{
    return std::u16string(index) + u".new";
}

// What the player is told when a slot save cannot be written: that it
// failed, that the slot keeps what it had, and what to look at.
constexpr char16_t kSlotCannotWrite[] = u"セーブデータ（%s）を保存できませんでした。\n"
                                        u"このスロットは前の内容のままです。"
                                        u"空き容量や書き込み権限を確かめてください（理由はログにあります）。";
// A folder of that name, which no save replaces.
constexpr char16_t kSlotInTheWay[]
    = u"セーブデータ（%s）の場所に、ゲームが書き込めないもの"
      u"（フォルダなど）があるため保存できませんでした。\n"
      u"このスロットは前の内容のままです。その名前のフォルダやファイルを移動してください。";

const char16_t* ConfigValue(IGSystem* host, const char16_t* key)
{
    IGSystem::IConfig* config = host ? host->GetConfig() : nullptr;
    const char16_t* value = config ? config->GetString(u"Tav", key) : nullptr;
    return value && *value ? value : nullptr;
}

std::u16string ConfigText(IGSystem* host, const char16_t* key)
{
    const char16_t* value = ConfigValue(host, key);
    return value ? std::u16string(value) : std::u16string();
}

// A path format from the configuration may take one number and nothing
// else; any other format is reported and left unused.
std::u16string ConfigFormat(IGSystem* host, const char16_t* key)
{
    const char16_t* value = ConfigValue(host, key);
    if (!value)
        return {};
    if (!tav::IsIntegerFormat(value, 1))
    {
        GCore::TagBuffer tag;
        GCore::ReportError(
            GCore::BuildTag(tag, u"CGTavData", u"CSave", u"Main"), u"%s: (%s) %s", u"Error", value, u"format");
        return {};
    }
    return value;
}

template <class T> void ReleaseAll(T& objects)
{
    for (auto*& object : objects)
    {
        if (object)
            object->Release();
        object = nullptr;
    }
}

void SetButtonBit(CGButton& buttons, int id, std::uint32_t bit, bool on)
{
    if (CGButton::CButton* button = buttons.Find(id))
        button->state = on ? button->state | bit : button->state & ~bit;
}

bool IsRowButton(int id)
{
    return id >= CGTavData::CSave::kFirstRowButton && id < CGTavData::CSave::kFirstRowButton + kRowsPerPage;
}

bool IsPageButton(int id)
{
    return id >= CGTavData::CSave::kFirstPageButton && id < CGTavData::CSave::kFirstPageButton + kPageCount;
}

} // namespace

CGTavData::CSave::CSave(CGTavData& data)
    : _data(data)
    , _host(data.GetHost())
    , _buttons(data.GetHost())
{
}

CGTavData::CSave::~CSave()
{
    _buttons.Clear();
    ReleaseAll(_unitPictures);
    ReleaseAll(_areaPictures);
    IGSystem::ISprite* background[] = { _background };
    ReleaseAll(background);
    IGSystem::IText* texts[] = { _status, _caption };
    ReleaseAll(texts);
}

int CGTavData::CSave::Main(int mode)
{
    Open(mode);
    IGSystem::ITimer* timer = _host ? _host->GetTimer() : nullptr;
    if (!timer)
        return 0;
    timer->Reset();
    const int result = Run();
    timer->Wait();
    return result;
}

void CGTavData::CSave::Open(int mode)
{
    _mode = mode == kModeLoad ? kModeLoad : kModeSave;
    _seat = 0;
    if (_mode == kModeSave)
    {
        for (int id = 1; id < kAreaCount; ++id)
        {
            const IArea* area = _data.Area(static_cast<unsigned>(id));
            if (area->IsPlayerSeat() && area->IsActive())
            {
                _seat = id;
                break;
            }
        }
    }
    if (!_host)
        return;

    LoadPictures();
    _slotFormat = ConfigFormat(_host, u"SavLcl");
    _indexFormat = ConfigFormat(_host, u"SavIdx");
    _saveQuestion = ConfigText(_host, u"RemSav");
    _loadQuestion = ConfigText(_host, u"RemLoa");
    _emptyFormat = ConfigFormat(_host, u"SavEmp");
    if (!_indexFormat.empty())
        ReadIndexes();
    if (const char16_t* table = ConfigValue(_host, u"SavBtn"))
        _buttons.Load(table);
    SetPage(_marked >= 0 ? _marked / kRowsPerPage : 0);
}

void CGTavData::CSave::LoadPictures()
{
    _caption = _host->CreateText();
    _status = _host->CreateText();
    GCore::PathText path;
    const std::u16string style = ConfigFormat(_host, u"SavTsf");
    if (!style.empty())
    {
        if (_caption)
            _caption->LoadStyle(GCore::FormatPath(path, style.c_str(), _mode));
        if (_status)
            _status->LoadStyle(GCore::FormatPath(path, style.c_str(), 2));
    }

    const std::u16string background = ConfigFormat(_host, u"SavBk");
    _background = _host->CreateSprite();
    if (_background && !background.empty())
        _background->Load(GCore::FormatPath(path, background.c_str(), _mode));

    const std::u16string area = ConfigFormat(_host, u"SavUp");
    for (int id = 0; id < kAreaCount; ++id)
    {
        IGSystem::ISprite*& picture = _areaPictures[static_cast<std::size_t>(id)];
        picture = _host->CreateSprite();
        if (picture && !area.empty())
            picture->Load(GCore::FormatPath(path, area.c_str(), id));
    }
    const std::u16string unit = ConfigFormat(_host, u"SavDn");
    for (int id = 0; id < kUnitCount; ++id)
    {
        IGSystem::ISprite*& picture = _unitPictures[static_cast<std::size_t>(id)];
        picture = _host->CreateSprite();
        if (picture && !unit.empty())
            picture->Load(GCore::FormatPath(path, unit.c_str(), id));
    }
}

bool CGTavData::CSave::SlotPath(const std::u16string& format, int slot, GCore::PathText& path) const
{
    if (format.empty())
        return false;
    GCore::FormatPath(path, format.c_str(), slot);
    return true;
}

void CGTavData::CSave::ReadIndexes()
{
    std::uint64_t newest = 0;
    for (int slot = 0; slot < kSlotCount; ++slot)
    {
        const SaveIndexRecord& record = _records[static_cast<std::size_t>(slot)];
        // The latest time wins; of equal times the first slot found.
        if (ReadIndex(slot) && record.time > newest)
        {
            newest = record.time;
            _marked = slot;
        }
    }
}

bool CGTavData::CSave::ReadIndex(int slot)
{
    GCore::PathText path;
    if (!SlotPath(_indexFormat, slot, path))
        return false;
    SaveIndexRecord record {};
    const char16_t* fault = ReadIndexFile(path, record);

    // A game killed after the slot save was stored but before its index
    // leaves the record of that save beside the index: it is taken (and the
    // index written again from it) when the slot holds the save it
    // describes and the index does not.
    SaveIndexRecord pending {};
    const std::u16string pendingPath = PendingIndexPath(path);
    const char16_t* pendingFault = ReadIndexFile(pendingPath.c_str(), pending);
    if (!pendingFault && pending.slotSize > kSlotSaveMax)
    {
        pendingFault = u"size";
        GCore::TagBuffer tag;
        GCore::ReportError(GCore::BuildTag(tag, u"CGTavData", u"CSave", u"Main"), u"%s: (%s) %s", u"Error",
            pendingPath.c_str(), pendingFault);
    }
    if (!pendingFault && pending.slotSize != 0
        && (fault || pending.slotHash != record.slotHash || pending.slotSize != record.slotSize)
        && SlotHolds(slot, pending))
    {
        record = pending;
        fault = nullptr;
        WriteIndex(slot, record);
    }

    // A damaged index is reported once and its slot shows as empty; the
    // slot's save can still be written over.
    if (fault)
    {
        if (fault != kNoFile)
        {
            GCore::TagBuffer tag;
            GCore::ReportError(GCore::BuildTag(tag, u"CGTavData", u"CSave", u"Main"), u"%s: (%s) %s", u"Error",
                static_cast<const char16_t*>(path), fault);
        }
        return false;
    }
    _records[static_cast<std::size_t>(slot)] = record;
    return true;
}

const char16_t* CGTavData::CSave::ReadIndexFile(const char16_t* path, SaveIndexRecord& record) const
{
    IGSystem::IReader* reader = _host->GetReader();
    if (!reader || !reader->Open(path))
    {
        if (reader)
            reader->Close();
        return kNoFile;
    }
    const char16_t* fault = nullptr;
    const std::uint8_t* bytes = static_cast<const std::uint8_t*>(reader->Get(kMagicBytes));
    if (!IsMark(bytes, kIndexMagic, kMagicBytes))
        fault = u"sign";
    else if (!(bytes = static_cast<const std::uint8_t*>(reader->Get(4))) || ReadU32(bytes) != kSaveVersion)
        fault = u"version";
    else if (!(bytes = static_cast<const std::uint8_t*>(reader->Get(kIndexRecordSize))))
        fault = u"size";
    else
    {
        DecodeIndexRecord(bytes, record);
        // The record ends the file; a file with more is not an index of ours.
        if (!IsIndexRecordSound(record) || reader->Get(1))
            fault = u"size";
    }
    reader->Close();
    return fault;
}

bool CGTavData::CSave::SlotHolds(int slot, const SaveIndexRecord& record) const
{
    IGSystem::IReader* reader = _host->GetReader();
    GCore::PathText path;
    std::vector<std::uint8_t> bytes;
    // The record knows the slot's length: a longer file is given up on as
    // soon as it shows more, not read on to the general limit.
    const std::size_t length = std::min<std::size_t>(record.slotSize, kSlotSaveMax);
    return reader && SlotPath(_slotFormat, slot, path) && ReadWholeSaveFile(reader, path, bytes, length)
        && bytes.size() == record.slotSize && SlotFingerprint(bytes) == record.slotHash;
}

void CGTavData::CSave::SetPage(int page)
{
    if (page < 0 || page >= kPageCount)
        return;
    SetButtonBit(_buttons, kFirstPageButton + _page, CGButton::kChecked, false);
    SetButtonBit(_buttons, kFirstPageButton + page, CGButton::kChecked, true);
    _page = page;

    if (_caption)
    {
        _caption->Clear();
        for (int row = 0; row < kRowsPerPage; ++row)
        {
            if (row > 0)
                _caption->NewLine();
            AppendCaption(row);
        }
    }
    for (int row = 0; row < kRowsPerPage; ++row)
        SetButtonBit(_buttons, kFirstRowButton + row, CGButton::kChecked, false);
    if (_marked >= 0 && _marked / kRowsPerPage == page)
        SetButtonBit(_buttons, kFirstRowButton + _marked % kRowsPerPage, CGButton::kChecked, true);
    ShowStatus();
}

void CGTavData::CSave::AppendCaption(int row)
{
    if (!IsEmpty(row) || _emptyFormat.empty())
    {
        _caption->Append(_records[static_cast<std::size_t>(SlotOf(row))].caption);
        return;
    }
    GCore::ShortText line;
    _caption->Append(GCore::FormatInto(line, _emptyFormat.c_str(), SlotOf(row) + 1));
}

void CGTavData::CSave::ShowStatus()
{
    if (!_status)
        return;
    _status->Clear();
    if (_hovered >= 0)
        _status->Append(_records[static_cast<std::size_t>(SlotOf(_hovered))].status);
}

int CGTavData::CSave::IsEmpty(int row) const
{
    const int slot = SlotOf(row);
    if (row < 0 || slot < 0 || slot >= kSlotCount)
        return 0;
    return _records[static_cast<std::size_t>(slot)].time == 0 ? 1 : 0;
}

void CGTavData::CSave::FillRecord(SaveIndexRecord& record) const
{
    record = SaveIndexRecord {};
    record.seat = static_cast<std::uint32_t>(_seat);
    auto addMember = [&record](int unit)
    {
        if (unit > 0 && record.memberCount < static_cast<std::uint32_t>(kIndexMemberMax))
            record.members[record.memberCount++] = static_cast<std::uint32_t>(unit);
    };
    if (_seat > 0)
    {
        // The lords of the active areas that support the faction, in area
        // order, then the seat's retainers in list order.
        for (int id = 1; id < kAreaCount; ++id)
        {
            const IArea* area = _data.Area(static_cast<unsigned>(id));
            if (area->IsActive() && area->GetFaction() == _seat)
                addMember(area->GetLord());
        }
        const IArea* seat = _data.Area(static_cast<unsigned>(_seat));
        const int retainers = std::min(seat->GetRetainerCount(), kRetainerMax);
        for (int i = 0; i < retainers; ++i)
            addMember(seat->GetRetainer(i));
    }

    const tav::LocalTime now = tav::LocalNow();
    record.time = tav::ToFileTime(now);
    const char16_t setting = !_data.IsInGame() ? u'A' : _data.IsState24() ? u'E' : u'N';
    BuildCaption(record.caption, now, setting, _data.GetTurn());
    if (IGTavScript* script = _data.Script())
        script->GetStatusText(record.status, kStatusLength, _seat);
    record.status[kStatusLength - 1] = 0;
}

bool CGTavData::CSave::WriteIndex(int slot, const SaveIndexRecord& record, bool pending)
{
    IGSystem::IWriter* writer = _host->GetWriter();
    GCore::PathText index;
    if (!writer || !SlotPath(_indexFormat, slot, index))
        return false;
    const std::u16string path = pending ? PendingIndexPath(index) : std::u16string(index);
    std::uint8_t bytes[kIndexRecordSize];
    EncodeIndexRecord(record, bytes);
    writer->Clear();
    WriteMark(writer, kIndexMagic, kMagicBytes);
    WriteU32(writer, kSaveVersion);
    writer->Write(bytes, sizeof bytes);
    if (writer->Save(path.c_str()))
        return true;
    GCore::TagBuffer tag;
    GCore::ReportError(GCore::BuildTag(tag, u"CGTavData", u"CSave", u"Save"), u"%s: (%s)", u"Error", path.c_str());
    return false;
}

int CGTavData::CSave::Save(int row)
{
    const int slot = SlotOf(row);
    if (!_host || row < 0 || row >= kRowsPerPage || slot >= kSlotCount)
        return 0;
    SaveIndexRecord record;
    FillRecord(record);
    GCore::PathText path;
    if (!SlotPath(_slotFormat, slot, path))
        return 0;

    // The record carries what the slot will hold. It is first written beside
    // the index, so that a game killed between the slot save and its index
    // still finds the record of the save the slot holds (ReadIndex).
    bool pending = false;
    if (_data.StoredState() != kStateNone && !_indexFormat.empty())
    {
        CMemoryWriter image;
        WriteSlotImage(_data, &image);
        const std::vector<std::uint8_t> bytes = image.Image();
        if (image.IsSound() && bytes.size() <= kSlotSaveMax)
        {
            record.slotSize = static_cast<std::uint32_t>(bytes.size());
            record.slotHash = SlotFingerprint(bytes);
            pending = WriteIndex(slot, record, true);
        }
    }

    // The index tells the screen a slot holds a save: it is written only
    // once the slot save itself has been stored, so a failed save never
    // shows as a good one. A save refused only once its file was in place
    // (the folder's sync) holds the new save: its index follows it.
    if (!_data.GameSave(path) && !(pending && SlotHolds(slot, record)))
    {
        SlotSaveFailed(slot, path, pending);
        return 0;
    }
    WriteIndex(slot, record);

    _records[static_cast<std::size_t>(slot)] = record;
    _marked = slot;
    SetPage(_page);
    return 1;
}

// A slot save that could not be written (a full disk, a folder the game may
// not write, a folder at the slot's place) showed the player nothing: the
// row stayed as it was, the cause went to the log alone, and the record of
// the save that never came stayed beside the index. The player took the
// game as saved. Now the box tells them the save failed, where and what to
// look at; the slot, its index and the screen keep what they had, and the
// record goes.
void CGTavData::CSave::SlotSaveFailed(int slot, const char16_t* path, bool pending)
{
    IGSystem::IWriter* writer = _host->GetWriter();
    IGSystem::IReader* reader = _host->GetReader();
    GCore::PathText index;
    if (pending && writer && SlotPath(_indexFormat, slot, index))
        writer->DropPending(index);
    // A save refused for want of a game (no screen a player reaches offers
    // one) is the game's own fault, told in the log.
    if (!reader || _data.StoredState() == kStateNone)
        return;
    const bool inTheWay = reader->Exists(path) == IGSystem::IReader::kFolder;
    TellPlayerOfSave(reader, inTheWay ? kSlotInTheWay : kSlotCannotWrite, path);
}

int CGTavData::CSave::Load(int row)
{
    const int slot = SlotOf(row);
    GCore::PathText path;
    if (row < 0 || row >= kRowsPerPage || slot >= kSlotCount || !SlotPath(_slotFormat, slot, path))
        return 0;
    return _data.GameLoad(path) ? 1 : 0;
}

void CGTavData::CSave::Sound(int index)
{
    if (IGTavDrama* drama = _data.Drama())
        drama->PlayCommonSound(index);
}

void CGTavData::CSave::Draw()
{
    // The screen's picture lets a little of what lies under it show
    // through. Drawn straight over the last frame, the status and faction
    // pictures of the row hovered before stayed readable in grey for a few
    // frames: under the question after a tap, which stands over the first
    // frame drawn for the tapped row, the rested row's status showed beneath
    // the tapped one's. Every frame starts from black.
    if (IGSystem::IScreen* screen = _host->GetScreen())
        screen->Draw(nullptr, nullptr, nullptr, 0, kOpaqueBlack);
    _drawn.clear();
    auto draw = [this](IGSystem::ISprite* picture)
    {
        if (!picture)
            return;
        picture->Draw();
        if (std::find(_drawn.begin(), _drawn.end(), picture) == _drawn.end())
            _drawn.push_back(picture);
    };
    draw(_background);
    if (_hovered >= 0)
    {
        // Ids come from an index file: only those inside the tables are drawn.
        const SaveIndexRecord& record = _records[static_cast<std::size_t>(SlotOf(_hovered))];
        if (record.seat < static_cast<std::uint32_t>(kAreaCount))
            draw(_areaPictures[record.seat]);
        const std::uint32_t count = std::min(record.memberCount, static_cast<std::uint32_t>(kIndexMemberMax));
        for (std::uint32_t i = 0; i < count; ++i)
        {
            if (record.members[i] < static_cast<std::uint32_t>(kUnitCount))
                draw(_unitPictures[record.members[i]]);
        }
    }
    _buttons.Draw();
    if (_caption)
        _caption->Draw();
    if (_status)
        _status->Draw();
}

void CGTavData::CSave::ShowFrame()
{
    Draw();
    if (IGSystem::IScreen* screen = _host->GetScreen())
        screen->Present();
}

void CGTavData::CSave::Update()
{
    _buttons.HitTest();
    for (IGSystem::ISprite* picture : _drawn)
        picture->Advance(1);
}

void CGTavData::CSave::Hover(int button)
{
    if (button == _lastButton)
        return;
    _lastButton = button;
    if (IsRowButton(button))
    {
        _hovered = button - kFirstRowButton;
        ShowStatus();
        Sound(kSoundCursor);
        return;
    }
    _hovered = -1;
    ShowStatus();
    if (button == kBackButton || (IsPageButton(button) && button - kFirstPageButton != _page))
        Sound(kSoundCursor);
}

CGTavData::CSave::Outcome CGTavData::CSave::Click(int button)
{
    IGTavDrama* drama = _data.Drama();
    if (button == kBackButton)
        return Outcome::Back;
    if (IsRowButton(button))
    {
        // A row counts only while it is hovered.
        if (_hovered < 0)
            return Outcome::Stay;
        const int row = _hovered;
        // The question stands over a still of the frame last presented.
        // After a tap that frame was drawn before the pointer moved: it
        // showed the row the pointer had rested on, lit, with that row's
        // status, while the answer went to the row tapped. The frame of the
        // tap is shown first.
        if (_mode == kModeSave)
        {
            Sound(kSoundDecide);
            ShowFrame();
            // A save that failed showed nothing: the player took the game
            // as saved. The box tells them (Save), the screen answers with
            // the cancel sound and the row keeps what it showed.
            if (drama && drama->Confirm(_saveQuestion.c_str(), 1) && !Save(row))
                Sound(kSoundCancel);
            return Outcome::Stay;
        }
        if (IsEmpty(row))
            return Outcome::Stay;
        Sound(kSoundDecide);
        ShowFrame();
        if (drama && drama->Confirm(_loadQuestion.c_str(), 1) && Load(row))
            return Outcome::Loaded;
        return Outcome::Stay;
    }
    if (IsPageButton(button) && button - kFirstPageButton != _page)
    {
        SetPage(button - kFirstPageButton);
        Sound(kSoundPage);
    }
    return Outcome::Stay;
}

int CGTavData::CSave::Run()
{
    IGTavDrama* drama = _data.Drama();
    IGSystem::ITimer* timer = _host ? _host->GetTimer() : nullptr;
    IGSystem::IMouse* mouse = _host ? _host->GetMouse() : nullptr;
    IGSystem::IScreen* screen = _host ? _host->GetScreen() : nullptr;
    if (!timer || !mouse || !screen)
        return 0;

    if (_host->IsRunning() && drama && drama->IsEffectOn())
    {
        drama->CaptureFadeFrom();
        Draw();
        drama->CaptureFadeTo();
        drama->RunCrossFade();
    }

    timer->Reset();
    bool leftArmed = false;
    bool rightArmed = false;
    _lastButton = _buttons.GetCurrent();
    while (_host->IsRunning())
    {
        if (!_data.IsTitle() && (!drama || !drama->IsRunning()))
            return 0;
        if (timer->IsFrameDue())
        {
            Draw();
            screen->Present();
        }
        timer->Wait();
        Update();

        const std::uint32_t pressed = mouse->GetPressed();
        const std::uint32_t released = mouse->GetReleased();
        if (pressed & IGSystem::kMouseLeft)
            leftArmed = true;
        if (pressed & IGSystem::kMouseRight)
            rightArmed = true;

        // The hover follows the pointer before a button acts: a tap that
        // moves, presses and releases in one frame acts on the row it landed
        // on, never on the row the pointer rested on before.
        const int current = _buttons.GetCurrent();
        Hover(current);

        Outcome outcome = Outcome::Stay;
        if ((released & IGSystem::kMouseRight) && rightArmed)
        {
            rightArmed = false;
            outcome = Outcome::Back;
        }
        else if ((released & IGSystem::kMouseLeft) && leftArmed)
        {
            leftArmed = false;
            outcome = Click(current);
        }
        if (outcome == Outcome::Loaded)
            return 1;
        if (outcome == Outcome::Back)
        {
            Sound(kSoundCancel);
            return 0;
        }
    }
    return 0;
}

} // namespace GTav
