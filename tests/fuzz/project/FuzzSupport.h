// What every fuzzer shares: a debug service that formats each report (so
// the report paths run too) and discards it, bound once per process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz
{

// Binds the debug service on the first call.
void Setup();

// Writes the bytes to a file of this process below $TMPDIR and answers its
// path (UTF-16).
std::u16string WriteInput(const std::uint8_t* data, std::size_t size);

} // namespace fuzz
