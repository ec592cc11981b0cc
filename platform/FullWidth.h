// Half-width to full-width conversion used by the text window and number
// formatting: ASCII 0x21-0x7E to U+FF01-U+FF5E, space to U+3000,
// half-width katakana to full-width katakana (voiced marks joined).
#pragma once

#include <string>
#include <string_view>

namespace tav
{

std::u16string ToFullWidth(std::u16string_view text);

} // namespace tav
