#include "engine/drama/GDramaVariables.h"

#include "core/Services.h"
#include "interfaces/IEDrama.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace CGDrama
{

namespace
{

void PutU32(std::uint8_t* out, std::uint32_t value)
{
    out[0] = static_cast<std::uint8_t>(value);
    out[1] = static_cast<std::uint8_t>(value >> 8);
    out[2] = static_cast<std::uint8_t>(value >> 16);
    out[3] = static_cast<std::uint8_t>(value >> 24);
}

std::uint32_t GetU32(const std::uint8_t* in)
{
    return static_cast<std::uint32_t>(in[0]) | (static_cast<std::uint32_t>(in[1]) << 8)
        | (static_cast<std::uint32_t>(in[2]) << 16) | (static_cast<std::uint32_t>(in[3]) << 24);
}

char16_t GetU16(const std::uint8_t* in)
{
    return static_cast<char16_t>(in[0] | (in[1] << 8));
}

// Appends to the writer and counts the bytes written after the Size word.
class ChunkWriter
{
public:
    explicit ChunkWriter(IGSystem::IWriter* writer)
        : _writer(writer)
    {
    }

    void U32(std::uint32_t value)
    {
        std::uint8_t bytes[4];
        PutU32(bytes, value);
        Bytes(bytes, sizeof bytes);
    }
    // UTF-16 units with a closing 0 unit.
    void Text(std::u16string_view text)
    {
        _buffer.resize((text.size() + 1) * 2);
        for (std::size_t i = 0; i < text.size(); ++i)
        {
            _buffer[2 * i] = static_cast<std::uint8_t>(text[i]);
            _buffer[2 * i + 1] = static_cast<std::uint8_t>(text[i] >> 8);
        }
        _buffer[2 * text.size()] = 0;
        _buffer[2 * text.size() + 1] = 0;
        Bytes(_buffer.data(), _buffer.size());
    }
    void Bytes(const void* bytes, std::size_t count)
    {
        _writer->Write(bytes, count);
        _written += count;
    }
    std::uint8_t* Reserve(std::size_t count)
    {
        _written += count;
        return static_cast<std::uint8_t*>(_writer->Reserve(count));
    }
    std::uint64_t Written() const { return _written; }

private:
    IGSystem::IWriter* _writer;
    std::vector<std::uint8_t> _buffer;
    std::uint64_t _written = 0;
};

void Fill(std::uint8_t* room, std::uint32_t value)
{
    if (room)
        PutU32(room, value);
}

// The text area of a chunk read by name. Whether a name starting at an
// offset ends inside the area is known from one pass over it: the last 0
// unit at each byte parity (offsets may be odd), so a chunk of any shape is
// checked in time linear in its size.
class TextArea
{
public:
    TextArea(const std::uint8_t* text, std::uint64_t bytes)
        : _text(text)
        , _bytes(bytes)
    {
        for (std::uint64_t at = 0; at + 2 <= bytes; ++at)
        {
            if (GetU16(text + at) == 0)
                _lastZero[at % 2] = at + 1;
        }
    }

    bool IsEnded(std::uint64_t offset) const { return offset < _lastZero[offset % 2]; }
    // The name at the offset, cut after limit units (its 0 unit not read).
    std::size_t Read(std::uint64_t offset, std::size_t limit, std::u16string& name) const
    {
        name.clear();
        for (std::uint64_t at = offset; offset != 0 && at + 2 <= _bytes && name.size() <= limit; at += 2)
        {
            const char16_t unit = GetU16(_text + at);
            if (unit == 0)
                break;
            name.push_back(unit);
        }
        return name.size();
    }

private:
    const std::uint8_t* _text;
    std::uint64_t _bytes;
    std::uint64_t _lastZero[2] {}; // one past the last 0 unit's offset, 0: none
};

// The saved values of the names registered now. A saved name longer than
// the longest registered one can match none, so each is read at most that
// far: the work stays linear in the chunk whatever its names overlap.
class SavedByName
{
public:
    explicit SavedByName(VariableNames names)
    {
        for (int i = 0; i < names.count; ++i)
        {
            if (const char16_t* name = names.At(i))
            {
                const std::u16string_view view(name);
                _wanted.emplace(view, 0);
                _longest = std::max(_longest, view.size());
            }
        }
    }

    // Pairs the name at the offset with a value; a later equal name replaces
    // an earlier one.
    void Pair(const TextArea& text, std::uint64_t offset, std::int32_t value)
    {
        if (text.Read(offset, _longest, _name) > _longest)
            return;
        auto wanted = _wanted.find(_name);
        if (wanted == _wanted.end())
            return;
        _found[wanted->first] = value;
    }
    const std::int32_t* Find(const char16_t* name) const
    {
        if (!name)
            return nullptr;
        auto found = _found.find(std::u16string_view(name));
        return found == _found.end() ? nullptr : &found->second;
    }

private:
    std::unordered_map<std::u16string_view, int> _wanted;
    std::unordered_map<std::u16string_view, std::int32_t> _found;
    std::size_t _longest = 0;
    std::u16string _name;
};

} // namespace

int VariableSave(const std::vector<std::int32_t>& table, const std::u16string& signature, VariableNames names,
    IGSystem::IWriter* writer)
{
    if (!writer)
        return 0;
    std::uint8_t* sizeRoom = static_cast<std::uint8_t*>(writer->Reserve(4));
    ChunkWriter out(writer);
    out.U32(static_cast<std::uint32_t>(signature.size() * 2 + 2));
    out.Text(signature);
    out.U32(static_cast<std::uint32_t>(table.size()));
    for (std::int32_t value : table)
        out.U32(static_cast<std::uint32_t>(value));
    const std::uint32_t nameCount = names.names ? static_cast<std::uint32_t>(names.count) : 0;
    out.U32(nameCount);
    if (nameCount > 0)
    {
        std::uint8_t* offsetRoom = out.Reserve(4 * static_cast<std::size_t>(nameCount));
        std::uint8_t* textBytesRoom = out.Reserve(4);
        const std::uint64_t textStart = out.Written();
        out.Text(u"");
        for (std::uint32_t i = 0; i < nameCount; ++i)
        {
            const char16_t* name = names.names[i];
            std::uint32_t offset = 0;
            if (name)
            {
                offset = static_cast<std::uint32_t>(out.Written() - textStart);
                out.Text(name);
            }
            if (offsetRoom)
                PutU32(offsetRoom + 4 * static_cast<std::size_t>(i), offset);
        }
        Fill(textBytesRoom, static_cast<std::uint32_t>(out.Written() - textStart));
    }
    Fill(sizeRoom, static_cast<std::uint32_t>(out.Written()));
    return 1;
}

int VariableLoad(
    std::vector<std::int32_t>& table, const std::u16string& signature, VariableNames names, IGSystem::IReader* reader)
{
    GCore::TagBuffer tag;
    GCore::BuildTag(tag, u"CGDrama", u"VariableLoad");
    auto refuse = [&tag](unsigned code)
    {
        GCore::ReportError(tag, u"%s: %s #%u", u"Error", u"size", code);
        return 0;
    };

    const auto* head = reader ? static_cast<const std::uint8_t*>(reader->Get(4)) : nullptr;
    if (!head)
        return refuse(0);
    const std::uint64_t size = GetU32(head);
    // A Size the reader cannot supply means the chunk was cut short.
    const auto* body
        = size > 0 ? static_cast<const std::uint8_t*>(reader->Get(static_cast<std::size_t>(size))) : nullptr;
    if (size > 0 && !body)
        return refuse(0);

    // Sizes and offsets are counted from the body's start, in 64 bits so
    // that no field can wrap a check around.
    if (size < 4)
        return refuse(1);
    const std::uint64_t sigBytes = GetU32(body);
    if (size < sigBytes + 4)
        return refuse(2);
    if (size < sigBytes + 8)
        return refuse(3);
    const std::uint64_t count = GetU32(body + 4 + sigBytes);
    const std::uint64_t valuesAt = sigBytes + 8;
    if (size < valuesAt + 4 * count)
        return refuse(4);
    auto valueAt = [&](std::uint64_t index) { return static_cast<std::int32_t>(GetU32(body + valuesAt + 4 * index)); };

    // The same build: by position.
    bool sameStamp = sigBytes == signature.size() * 2 + 2;
    for (std::size_t i = 0; sameStamp && i <= signature.size(); ++i)
    {
        char16_t unit = i < signature.size() ? signature[i] : u'\0';
        sameStamp = GetU16(body + 4 + 2 * i) == unit;
    }
    if (sameStamp && count == table.size())
    {
        for (std::size_t i = 0; i < table.size(); ++i)
            table[i] = valueAt(i);
        return 1;
    }

    // Any other build: by name.
    const std::uint64_t nameCountAt = valuesAt + 4 * count;
    if (size < nameCountAt + 4)
        return refuse(5);
    const std::uint64_t nameCount = GetU32(body + nameCountAt);
    SavedByName saved(names);
    if (nameCount > 0)
    {
        const std::uint64_t offsetsAt = nameCountAt + 4;
        const std::uint64_t textBytesAt = offsetsAt + 4 * nameCount;
        if (size < textBytesAt)
            return refuse(6);
        if (size < textBytesAt + 4)
            return refuse(7);
        const std::uint64_t textBytes = GetU32(body + textBytesAt);
        const std::uint64_t textAt = textBytesAt + 4;
        if (size < textAt + textBytes)
            return refuse(8);
        const TextArea text(body + textAt, textBytes);
        for (std::uint64_t i = 0; i < nameCount; ++i)
        {
            // A name must start and end inside the text area; one that runs
            // past it means the offsets lie.
            const std::uint64_t offset = GetU32(body + offsetsAt + 4 * i);
            if (offset != 0 && !text.IsEnded(offset))
                return refuse(8);
            if (i < count)
                saved.Pair(text, offset, valueAt(i));
        }
    }

    std::vector<std::int32_t> loaded = table;
    std::vector<int> unknown;
    const int named = std::min(names.count, static_cast<int>(loaded.size()));
    for (int i = 0; i < named; ++i)
    {
        const std::int32_t* value = saved.Find(names.At(i));
        if (value)
            loaded[static_cast<std::size_t>(i)] = *value;
        else
        {
            loaded[static_cast<std::size_t>(i)] = IEDrama::kUnsetValue;
            unknown.push_back(i);
        }
    }
    table.swap(loaded);

    if (!unknown.empty())
    {
        std::u16string list;
        for (int index : unknown)
        {
            GCore::LongText piece;
            const char16_t* name = names.At(index);
            list += u' ';
            list += GCore::FormatInto(piece, u"#%08x(%s)", index, name ? name : u"");
        }
        GCore::ReportWarning(tag, u"%s: %s%s", u"Unknown", u"variable", list.c_str());
    }
    return 1;
}

} // namespace CGDrama
