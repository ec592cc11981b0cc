// The shop's chunks of the slot save and of the global save.
#include "shop/CGTavFun.h"
#include "shop/ScreenKit.h"
#include "shop/ShopChunk.h"

#include <algorithm>
#include <array>
#include <memory>

namespace GTav
{

namespace
{

using PieceTable = std::array<PieceBackup, kPieceCount>;
using IdTable = std::array<std::int32_t, kItemCount>;
using DressTable = std::array<std::int32_t, kDressSlots>;

// What a slot chunk holds, staged before anything in the shop changes.
struct SlotImage
{
    std::int32_t Reserved1 = 0;
    std::int32_t Reserved2 = 0;
    std::int32_t Money = 0;
    DressTable Dress {};
    IdTable Placed {};
    PieceTable Pieces {};
    IdTable Flags {};
};

struct GlobalImage
{
    DressTable Dress {};
    IdTable Placed {};
    IdTable Acquired {};
    PieceTable Pieces {};
};

void Report(IGSystem* host, const char16_t* tag, const char16_t* what)
{
    if (GCore::IGDebug* debug = host ? host->GetDebug() : nullptr)
        debug->Error(tag, u"%s: %s", u"Error", what);
}

// Reads the whole chunk; false when the reader runs short.
bool ReadChunk(IGSystem::IReader* reader, std::vector<std::uint8_t>& bytes, std::size_t size)
{
    bytes.assign(size, 0);
    return reader && reader->Read(bytes.data(), size) != 0;
}

} // namespace

namespace
{

constexpr int kReachX = kScreenWidth;
constexpr int kReachY = kScreenHeight;

} // namespace

bool CGTavFun::IsSavedPiece(const PieceBackup& piece)
{
    if (!piece.InUse())
        return true;
    return IsPieceId(piece.Id) && piece.X >= -kReachX && piece.X <= 2 * kReachX && piece.Y >= -kReachY
        && piece.Y <= 2 * kReachY;
}

void CGTavFun::MoveOrigin(PieceRecord& piece, int x, int y)
{
    piece.X = std::clamp(x, -kReachX, 2 * kReachX);
    piece.Y = std::clamp(y, -kReachY, 2 * kReachY);
}

int CGTavFun::GameSave(IGSystem::IWriter* writer)
{
    if (!writer)
        return 0;
    ShopChunk::Writer out(ShopChunk::kSlotSize);
    // The backups are filled at game begin and by a slot load; should they be
    // short, a slot's current entry stands in so the chunk keeps its size.
    for (std::size_t i = 0; i < _pieces.size(); ++i)
        out.Piece(i < _pieceBackup.size() ? _pieceBackup[i] : _pieces[i].Fields());
    out.Ints(_dressBackup);
    out.Int(_backdropBackup);
    out.Int(_reserved1);
    out.Int(_reserved2);
    out.Int(_money);
    out.Ints(_dress);
    out.Ints(_placed);
    out.Ints(_acquired);
    for (const PieceRecord& piece : _pieces)
        out.Piece(piece.Fields());
    for (const ItemRecord& item : _items)
        out.Int(item.Flag);
    writer->Write(out.Bytes().data(), out.Bytes().size());
    return 1;
}

// A slot load replaces the game's state but not the acquired table, the room
// backdrop or the arrangement kept aside: the backups become the arrangement
// current at the load.
int CGTavFun::GameLoad(IGSystem::IReader* reader)
{
    static constexpr const char16_t* kTag = u"CGTavFun::GameLoad";
    std::vector<std::uint8_t> bytes;
    // A chunk cut short used to be read on as if whole and answered 1: the
    // shop then ran on whatever the reader left behind. It is now refused
    // and the shop keeps its state.
    if (!ReadChunk(reader, bytes, ShopChunk::kSlotSize))
    {
        Report(GetHost(), kTag, u"size");
        return 0;
    }
    auto image = std::make_unique<SlotImage>();
    ShopChunk::Reader in(bytes);
    in.Skip(ShopChunk::kPieceTable); // the saved backups: replaced below
    in.Skip(ShopChunk::kDressTable + 4); // the saved dress and backdrop backups
    image->Reserved1 = in.Int();
    image->Reserved2 = in.Int();
    image->Money = in.Int();
    in.Ints(image->Dress);
    in.Ints(image->Placed);
    in.Skip(ShopChunk::kIdTable); // acquired: never rolled back by a slot load
    for (PieceBackup& piece : image->Pieces)
        piece = in.Piece();
    in.Ints(image->Flags);

    // Dress ids and furniture ids index the screens' tables and name files.
    for (int s = 0; s < kDressSlots; ++s)
    {
        if (!IsDressOf(s, image->Dress[s]))
        {
            Report(GetHost(), kTag, u"data");
            return 0;
        }
    }
    for (const PieceBackup& piece : image->Pieces)
    {
        if (!IsSavedPiece(piece))
        {
            Report(GetHost(), kTag, u"data");
            return 0;
        }
    }

    _pieceBackup.clear();
    for (const PieceRecord& piece : _pieces)
        _pieceBackup.push_back(piece.Fields());
    _dressBackup = _dress;
    _backdropBackup = _room->Backdrop;

    _reserved1 = image->Reserved1;
    _reserved2 = image->Reserved2;
    _money = image->Money;
    _dress = image->Dress;
    _placed = image->Placed;
    for (int i = 0; i < kPieceCount; ++i)
    {
        _pieces[i] = PieceRecord();
        _pieces[i].SetFields(image->Pieces[i]);
        if (_pieces[i].InUse())
            BuildPieceImages(_pieces[i]);
    }
    for (int id = 0; id < kItemCount; ++id)
        _items[id].Flag = image->Flags[id];
    return 1;
}

int CGTavFun::GlobalSave(IGSystem::IWriter* writer)
{
    if (!writer)
        return 0;
    // The acquired table's last entry carries the room backdrop.
    _acquired[kItemCount - 1] = _room->Backdrop;
    ShopChunk::Writer out(ShopChunk::kGlobalSize);
    out.Ints(_dress);
    out.Ints(_placed);
    out.Ints(_acquired);
    for (const PieceRecord& piece : _pieces)
        out.Piece(piece.Fields());
    writer->Write(out.Bytes().data(), out.Bytes().size());
    return 1;
}

int CGTavFun::GlobalLoad(IGSystem::IReader* reader)
{
    static constexpr const char16_t* kTag = u"CGTavFun::GlobalLoad";
    std::vector<std::uint8_t> bytes;
    if (!ReadChunk(reader, bytes, ShopChunk::kGlobalSize))
    {
        Report(GetHost(), kTag, u"size");
        return 0;
    }
    auto image = std::make_unique<GlobalImage>();
    ShopChunk::Reader in(bytes);
    in.Ints(image->Dress);
    in.Ints(image->Placed);
    in.Ints(image->Acquired);
    for (PieceBackup& piece : image->Pieces)
        piece = in.Piece();

    for (int s = 0; s < kDressSlots; ++s)
    {
        if (!IsDressOf(s, image->Dress[s]))
        {
            Report(GetHost(), kTag, u"data");
            return 0;
        }
    }
    for (const PieceBackup& piece : image->Pieces)
    {
        if (!IsSavedPiece(piece))
        {
            Report(GetHost(), kTag, u"data");
            return 0;
        }
    }

    _dress = image->Dress;
    _placed = image->Placed;
    _acquired = image->Acquired;
    int backdrop = _acquired[kItemCount - 1];
    if (backdrop < kFirstBackdropId || backdrop > kLastBackdropId)
        backdrop = kFirstBackdropId;
    _room->Backdrop = backdrop;
    _acquired[kItemCount - 1] = 0;
    LoadRoomBackdrop();
    for (int i = 0; i < kPieceCount; ++i)
    {
        _pieces[i] = PieceRecord();
        _pieces[i].SetFields(image->Pieces[i]);
        if (_pieces[i].InUse())
            BuildPieceImages(_pieces[i]);
    }
    // Outside a game the collection shows everything ever acquired.
    for (int id = 0; id < kItemCount; ++id)
        _items[id].Flag = _acquired[id];
    return 1;
}

} // namespace GTav
