// A save writer and reader in memory. Reserved room stays where it was
// handed out while more is written, as the host's writer promises.
#pragma once

#include "interfaces/GSystem.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace fake
{

class MemoryWriter : public IGSystem::IWriter
{
public:
    void Clear() override { _pieces.clear(); }
    void Write(const void* bytes, std::size_t count) override
    {
        auto piece = std::make_unique<std::vector<std::uint8_t>>(count);
        if (count)
            std::memcpy(piece->data(), bytes, count);
        _pieces.push_back(std::move(piece));
    }
    void* Reserve(std::size_t count) override
    {
        // Filled with a mark so that room left unfilled shows in the bytes.
        _pieces.push_back(std::make_unique<std::vector<std::uint8_t>>(count, 0xEE));
        return _pieces.back()->data();
    }
    int Save(const char16_t*) override { return 1; }

    std::vector<std::uint8_t> Bytes() const
    {
        std::vector<std::uint8_t> out;
        for (const auto& piece : _pieces)
            out.insert(out.end(), piece->begin(), piece->end());
        return out;
    }

private:
    std::vector<std::unique_ptr<std::vector<std::uint8_t>>> _pieces;
};

class MemoryReader : public IGSystem::IReader
{
public:
    explicit MemoryReader(std::vector<std::uint8_t> bytes)
        : _bytes(std::move(bytes))
    {
    }
    int Open(const char16_t*) override { return 1; }
    int Read(void* destination, std::size_t count) override
    {
        const void* from = Get(count);
        if (!from)
            return 0;
        std::memcpy(destination, from, count);
        return 1;
    }
    // Each answer is a copy of its own, so a read past what was asked shows
    // up under the address sanitizer.
    const void* Get(std::size_t count) override
    {
        if (count > _bytes.size() - _at)
            return nullptr;
        _handed.push_back(std::make_unique<std::vector<std::uint8_t>>(
            _bytes.begin() + static_cast<long>(_at), _bytes.begin() + static_cast<long>(_at + count)));
        _at += count;
        return _handed.back()->data();
    }
    int Close() override { return 1; }
    int Exists(const char16_t*) override { return 1; }
    std::size_t Position() const { return _at; }

private:
    std::vector<std::uint8_t> _bytes;
    std::size_t _at = 0;
    std::vector<std::unique_ptr<std::vector<std::uint8_t>>> _handed;
};

} // namespace fake
