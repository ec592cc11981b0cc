/*
 * Joins the row lists of kCastParts, in their order, into one list built on first use, and finds a
 * row by its name plate in that list.
 */
#include "cast/Cast.h"

#include <array>
#include <vector>

namespace GTav::Cast
{

namespace
{

std::vector<const CastMember*> Collect()
{
    std::vector<const CastMember*> rows;
    for (std::span<const CastMember* const> part : kCastParts)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

} // namespace

std::span<const CastMember* const> AllCast()
{
    // Being static, the list outlives every call, so the span returned over it never dangles.
    static const std::vector<const CastMember*> rows = Collect();
    return rows;
}

const CastMember* FindByPlate(std::u16string_view plate)
{
    // Rows with a null plate are skipped, and the first match in AllCast order wins.
    for (const CastMember* row : AllCast())
        if (row->plate && plate == row->plate)
            return row;
    return nullptr;
}

} // namespace GTav::Cast
