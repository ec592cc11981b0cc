// Layouts of the shop's two save chunks and the little-endian codec that
// writes and reads them field by field. Neither chunk carries a length,
// count, version or tag: the engine's tag "FUN" comes before it and the
// next tag follows at once, so the sizes below are part of the format.
#pragma once

#include "shop/ShopRecords.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace GTav::ShopChunk
{

// Piece entry: Mirrored, X, Y, OffsetX, OffsetY, Id.
inline constexpr std::size_t kPieceEntry = 6 * 4;
inline constexpr std::size_t kPieceTable = kPieceCount * kPieceEntry;
inline constexpr std::size_t kDressTable = kDressSlots * 4;
inline constexpr std::size_t kIdTable = kItemCount * 4;

// Slot chunk.
inline constexpr std::size_t kSlotBackups = 0;
inline constexpr std::size_t kSlotDressBackup = kSlotBackups + kPieceTable;
inline constexpr std::size_t kSlotBackdropBackup = kSlotDressBackup + kDressTable;
inline constexpr std::size_t kSlotReserved1 = kSlotBackdropBackup + 4;
inline constexpr std::size_t kSlotReserved2 = kSlotReserved1 + 4;
inline constexpr std::size_t kSlotMoney = kSlotReserved2 + 4;
inline constexpr std::size_t kSlotDress = kSlotMoney + 4;
inline constexpr std::size_t kSlotPlaced = kSlotDress + kDressTable;
inline constexpr std::size_t kSlotAcquired = kSlotPlaced + kIdTable;
inline constexpr std::size_t kSlotPieces = kSlotAcquired + kIdTable;
inline constexpr std::size_t kSlotFlags = kSlotPieces + kPieceTable;
inline constexpr std::size_t kSlotSize = kSlotFlags + kIdTable;

static_assert(kSlotDressBackup == 1200 && kSlotBackdropBackup == 1228 && kSlotMoney == 1240);
static_assert(kSlotDress == 1244 && kSlotPlaced == 1272 && kSlotAcquired == 9272);
static_assert(kSlotPieces == 17272 && kSlotFlags == 18472 && kSlotSize == 26472);

// Global chunk; the acquired table's last entry carries the room backdrop.
inline constexpr std::size_t kGlobalDress = 0;
inline constexpr std::size_t kGlobalPlaced = kGlobalDress + kDressTable;
inline constexpr std::size_t kGlobalAcquired = kGlobalPlaced + kIdTable;
inline constexpr std::size_t kGlobalPieces = kGlobalAcquired + kIdTable;
inline constexpr std::size_t kGlobalSize = kGlobalPieces + kPieceTable;

static_assert(kGlobalPlaced == 28 && kGlobalAcquired == 8028 && kGlobalPieces == 16028 && kGlobalSize == 17228);

// Appends 32-bit little-endian fields.
class Writer
{
public:
    explicit Writer(std::size_t reserve) { _bytes.reserve(reserve); }

    void Int(std::int32_t value)
    {
        const auto u = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8)
            _bytes.push_back(static_cast<std::uint8_t>(u >> shift));
    }
    template <class Table> void Ints(const Table& table)
    {
        for (std::int32_t value : table)
            Int(value);
    }
    void Piece(const PieceBackup& p)
    {
        Int(p.Mirrored);
        Int(p.X);
        Int(p.Y);
        Int(p.OffsetX);
        Int(p.OffsetY);
        Int(p.Id);
    }

    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }

private:
    std::vector<std::uint8_t> _bytes;
};

// Reads 32-bit little-endian fields from a chunk read whole.
class Reader
{
public:
    explicit Reader(const std::vector<std::uint8_t>& bytes)
        : _bytes(bytes)
    {
    }

    std::int32_t Int()
    {
        std::uint32_t u = 0;
        if (_at + 4 <= _bytes.size())
        {
            for (int i = 0; i < 4; ++i)
                u |= static_cast<std::uint32_t>(_bytes[_at + i]) << (8 * i);
        }
        _at += 4;
        return static_cast<std::int32_t>(u);
    }
    template <class Table> void Ints(Table& table)
    {
        for (std::int32_t& value : table)
            value = Int();
    }
    PieceBackup Piece()
    {
        PieceBackup p;
        p.Mirrored = Int();
        p.X = Int();
        p.Y = Int();
        p.OffsetX = Int();
        p.OffsetY = Int();
        p.Id = Int();
        return p;
    }
    void Skip(std::size_t count) { _at += count; }
    std::size_t Offset() const { return _at; }

private:
    const std::vector<std::uint8_t>& _bytes;
    std::size_t _at = 0;
};

} // namespace GTav::ShopChunk
