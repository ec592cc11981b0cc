// Data files (stream, memory block, empty object), OpenFile and LoadFile,
// the case-insensitive lookup of data names, and the path helpers.

#include "core/files/FileLoad.h"

#include "Support.h"
#include "core/files/FFile.h"
#include "platform/FileIo.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

namespace
{

using filestest::Bytes;

// A file service that serves one name from memory and counts its lookups.
class OneFileService final : public GCore::IGFile::ILoad
{
public:
    OneFileService(std::u16string name, std::string text)
        : _name(std::move(name))
        , _text(std::move(text))
    {
    }
    // Reference counting here only counts: Release never deletes, because each service lives on
    // the stack of its test, and the count starts at 1 from _count.
    int AddRef() override { return ++_count; }
    int Release() override { return --_count; }
    // Answers a new memory block for the one exact name and nullptr for every other name, so case
    // and slash direction must match exactly. Every call, whether it finds the name or not, adds
    // to lookups.
    IData* Load(const char16_t* path) override
    {
        ++lookups;
        if (_name != path)
            return nullptr;
        // The block is sized to the text and filled with it. The caller receives the reference and
        // must release it.
        CFileLoad::CStcM* block = CFileLoad::CStcM::Create(static_cast<std::uint32_t>(_text.size()));
        std::memcpy(block->Data(), _text.data(), _text.size());
        return block;
    }
    // Tests read this to show whether LoadFile asked this service at all.
    int lookups = 0;

private:
    std::u16string _name;
    std::string _text;
    int _count = 1;
};

// Copies exactly GetSize bytes, so the zeros a block keeps after its data never appear in the
// string.
std::string Text(CFileLoad::CStcM* block)
{
    return std::string(reinterpret_cast<const char*>(block->GetBuffer()), block->GetSize());
}

// Points the data root at a test folder for one scope and sets an empty root when the scope ends,
// so no later test resolves names against a deleted folder.
class DataRootScope
{
public:
    explicit DataRootScope(const std::string& root) { tav::SetDataRoot(tav::FromUtf8(root)); }
    ~DataRootScope() { tav::SetDataRoot(u""); }
};

TEST(FileLoad, MemoryBlockOfFiveBytesHasTwoTrailingZeros)
{
    filestest::TempDir dir;
    std::u16string path = dir.Write("five.bin", "ABCDE");
    CFileLoad::CStcM* block = GCore::LoadFile(path.c_str());
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->GetSize(), 5u);
    // The buffer has two zero bytes after the five data bytes, so this 7-byte compare passes only
    // if both zeros are there.
    EXPECT_EQ(std::memcmp(block->GetBuffer(), "ABCDE\0\0", 7), 0);

    char out[8] = {};
    EXPECT_EQ(block->Read(out, 4, 2), 0); // 2 + 4 > 5
    // A refused read writes nothing into out.
    EXPECT_EQ(out[0], 0);
    // Offset 2 plus size 3 is exactly 5, the last range that fits, so the read gives CDE.
    EXPECT_EQ(block->Read(out, 3, 2), 1);
    EXPECT_EQ(std::string(out, 3), "CDE");
    // With a null destination and an in-range read, the memory block answers 1, while a stream
    // answers 0.
    EXPECT_EQ(block->Read(nullptr, 5, 0), 1);
    EXPECT_EQ(block->Read(out, 1, 0xFFFFFFFFu), 0); // no wrap of offset + size

    // Cloning a memory block answers the same object with one more reference, so both pointers
    // must be released.
    GCore::IGFile::ILoad::IData* clone = block->Clone();
    EXPECT_EQ(clone, block);
    clone->Release();
    block->Release();
}

// A stream has no buffer and reads the file on each call. Its clone is a separate object that
// still reads from offset 0 after the original is released.
TEST(FileLoad, StreamReadsAtOffsetsAndClonesByPath)
{
    filestest::TempDir dir;
    std::u16string path = dir.Write("five.bin", "ABCDE");
    GCore::IGFile::ILoad::IData* stream = GCore::OpenFile(path.c_str());
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->GetSize(), 5u);
    EXPECT_EQ(stream->GetBuffer(), nullptr);
    char out[8] = {};
    EXPECT_EQ(stream->Read(out, 4, 2), 0);
    EXPECT_EQ(stream->Read(nullptr, 1, 0), 0);
    EXPECT_EQ(stream->Read(out, 2, 3), 1);
    EXPECT_EQ(std::string(out, 2), "DE");

    GCore::IGFile::ILoad::IData* clone = stream->Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, stream);
    stream->Release();
    EXPECT_EQ(clone->Read(out, 5, 0), 1);
    EXPECT_EQ(std::string(out, 5), "ABCDE");
    clone->Release();
}

// The empty object is one shared instance. AddRef and Release answer 0 and never free it, and
// Clone answers nullptr.
TEST(FileLoad, EmptyObjectAnswersZeroToEverything)
{
    CFileLoad::CEmpty* empty = CFileLoad::CEmpty::Instance();
    char out[1];
    EXPECT_EQ(empty->AddRef(), 0);
    EXPECT_EQ(empty->Release(), 0);
    EXPECT_EQ(empty->GetSize(), 0u);
    EXPECT_EQ(empty->GetBuffer(), nullptr);
    EXPECT_EQ(empty->Read(out, 0, 0), 0);
    EXPECT_EQ(empty->Clone(), nullptr);
}

// With the data root on a folder holding the plain file, the plain file wins and the service's
// lookups stay 0. A name that only the service has comes from the service, with a zero byte after
// its data.
TEST(FileLoad, PlainFileBeatsTheFileService)
{
    filestest::TempDir dir;
    DataRootScope root(dir.path);
    dir.Write("tav/btn/top.btn", "plain");
    OneFileService files(u"tav/btn/top.btn", "packed");
    OneFileService other(u"tav/only.txt", "from service");
    {
        filestest::ServiceScope services(&files);
        CFileLoad::CStcM* block = GCore::LoadFile(u"tav/btn/top.btn");
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(Text(block), "plain");
        block->Release();
        EXPECT_EQ(files.lookups, 0);
    }
    {
        filestest::ServiceScope services(&other);
        CFileLoad::CStcM* block = GCore::LoadFile(u"tav/only.txt");
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(Text(block), "from service");
        EXPECT_EQ(block->GetBuffer()[block->GetSize()], 0);
        block->Release();
        // CanOpenFile answers 1 or 0 using the same search: the plain file first, then the
        // service.
        EXPECT_EQ(GCore::CanOpenFile(u"tav/only.txt"), 1);
        EXPECT_EQ(GCore::CanOpenFile(u"tav/missing.txt"), 0);
        EXPECT_EQ(GCore::LoadFile(u"tav/missing.txt"), nullptr);
    }
    // Without a file service only plain files open.
    EXPECT_EQ(GCore::OpenFile(u"tav/only.txt"), nullptr);
    EXPECT_EQ(GCore::OpenFile(nullptr), nullptr);
}

// Names resolve against files on disk whatever the case of each part and whichever slash they use;
// the file itself was written with mixed case.
TEST(FileLoad, DataNamesMatchFilesThatDifferOnlyInCase)
{
    filestest::TempDir dir;
    DataRootScope root(dir.path);
    dir.Write("Tav/Btn/Top.BTN", "mixed");
    for (const char16_t* name : { u"tav/btn/top.btn", u"TAV\\BTN\\TOP.BTN", u"Tav/Btn/Top.BTN" })
    {
        CFileLoad::CStcM* block = GCore::LoadFile(name);
        ASSERT_NE(block, nullptr) << tav::ToUtf8(name);
        EXPECT_EQ(Text(block), "mixed");
        block->Release();
    }
    // A file added later in another case is found: a changed folder is
    // listed again.
    dir.Write("Tav/Btn/New.btn", "later");
    CFileLoad::CStcM* block = GCore::LoadFile(u"tav/btn/NEW.BTN");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(Text(block), "later");
    block->Release();
    // A name with no file in any case answers nullptr.
    EXPECT_EQ(GCore::LoadFile(u"tav/btn/none.btn"), nullptr);
}

// A folder still for a long time is not listed again for each missing name;
// a file added to it later changes its time and is found all the same.
TEST(FileLoad, FileAddedToAStillFolderIsFound)
{
    filestest::TempDir dir;
    DataRootScope root(dir.path);
    dir.Write("Tav/Old.btn", "old");
    // Setting the folder's time an hour back makes the folder still, and both misses answer
    // nullptr. Writing the new file then moves the folder's time forward.
    const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(dir.Path("Tav"), hourAgo);
    EXPECT_EQ(GCore::LoadFile(u"tav/late.btn"), nullptr);
    EXPECT_EQ(GCore::LoadFile(u"tav/late.btn"), nullptr);

    dir.Write("Tav/Late.btn", "late");
    CFileLoad::CStcM* block = GCore::LoadFile(u"tav/late.btn");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(Text(block), "late");
    block->Release();
}

TEST(FileLoad, FolderIsNotAFile)
{
    filestest::TempDir dir;
    DataRootScope root(dir.path);
    dir.Write("tav/a.txt", "a");
    // LoadFile refuses a folder, while PathFileExists answers 1 for a folder and for a file named
    // in another case.
    EXPECT_EQ(GCore::LoadFile(u"tav"), nullptr);
    EXPECT_EQ(FFile::PathFileExists(u"tav"), 1);
    EXPECT_EQ(FFile::PathFileExists(u"TAV/A.TXT"), 1);
    EXPECT_EQ(FFile::PathFileExists(u"tav/b.txt"), 0);
}

struct PathRow
{
    const char16_t* input;
    const char16_t* expected;
};

// A dot segment is dropped. A .. removes the segment before it and is kept only where the path
// starts with .. segments. A .. with nothing left to remove is dropped: in a/../../x the first ..
// removes a, the second vanishes, giving x. A leading slash is dropped and a drive is kept.
// Separators stay as given, and names that merely start with dots are plain names.
TEST(FFile, PathCanonicalize)
{
    const PathRow rows[] = {
        { u"a/b/../c", u"a/c" },
        { u"a/./b", u"a/b" },
        { u"../../x", u"../../x" },
        { u"a/../../x", u"x" },
        { u"/x", u"x" },
        { u"C:/a/../b", u"C:/b" },
        { u"A/./b/../C.TXT", u"A/C.TXT" },
        { u"./a/b", u"a/b" },
        { u"a\\b\\..\\..\\c", u"c" },
        { u"a/b/.", u"a/b" },
        { u"a/.hidden", u"a/.hidden" },
        { u"a/..b/c", u"a/..b/c" },
        { u"tav\\btn\\", u"tav\\btn\\" },
        { u"", u"" },
    };
    for (const PathRow& row : rows)
    {
        std::u16string out;
        EXPECT_EQ(FFile::PathCanonicalize(row.input, out), 1);
        EXPECT_EQ(tav::ToUtf8(out), tav::ToUtf8(row.expected)) << tav::ToUtf8(row.input);
    }
    std::u16string out = u"old";
    // A null input answers 0 and clears the output.
    EXPECT_EQ(FFile::PathCanonicalize(nullptr, out), 0);
    EXPECT_TRUE(out.empty());
}

TEST(FFile, PathGetFolderAndCombine)
{
    const PathRow folders[] = {
        { u"tav/btn/top.btn", u"tav\\btn\\" },
        { u"top.btn", u"" },
        { u"tav\\btn\\", u"tav\\btn\\" },
        { u"\\top.btn", u"\\" },
        { u"C:\\top.btn", u"C:\\" },
    };
    for (const PathRow& row : folders)
    {
        std::u16string out;
        EXPECT_EQ(FFile::PathGetFolder(row.input, out), 1);
        EXPECT_EQ(tav::ToUtf8(out), tav::ToUtf8(row.expected)) << tav::ToUtf8(row.input);
    }

    std::u16string out;
    EXPECT_EQ(FFile::PathCombine(u"tav\\btn\\", u"../spr/a.spr", out), 1);
    EXPECT_EQ(tav::ToUtf8(out), "tav\\spr\\a.spr");
    EXPECT_EQ(FFile::PathCombine(nullptr, u"tav/a.spr", out), 1);
    EXPECT_EQ(tav::ToUtf8(out), "tav\\a.spr");
    EXPECT_EQ(FFile::PathCombine(u"tav\\", nullptr, out), 0);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(FFile::PathGetFolder(nullptr, out), 0);
}

// AppendSlash answers 1 only when it added a backslash. The finders answer pointers into the given
// string: the file name begins after the last backslash, at index 8 of tav\btn\top.btn, and the
// extension at its dot, index 11. A dot inside a folder name is no extension, so that answer
// points at the terminating zero.
TEST(FFile, SmallHelpers)
{
    std::u16string path = u"tav/btn\\top.btn";
    FFile::ToBackslashPath(path);
    EXPECT_EQ(tav::ToUtf8(path), "tav\\btn\\top.btn");
    FFile::ToSlashPath(path);
    EXPECT_EQ(tav::ToUtf8(path), "tav/btn/top.btn");

    std::u16string folder = u"tav";
    EXPECT_EQ(FFile::AppendSlash(folder), 1);
    EXPECT_EQ(FFile::AppendSlash(folder), 0);
    EXPECT_EQ(tav::ToUtf8(folder), "tav\\");

    const char16_t* file = u"tav\\btn\\top.btn";
    EXPECT_EQ(FFile::PathFindFileName(file), file + 8);
    EXPECT_EQ(FFile::PathFindFileName(nullptr), nullptr);
    EXPECT_EQ(FFile::PathFindExtension(file), file + 11);
    const char16_t* noExtension = u"tav.d/readme";
    EXPECT_EQ(*FFile::PathFindExtension(noExtension), 0);
}

} // namespace
