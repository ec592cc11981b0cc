// The slot save and the global save of the data object: tagged chunk files
// written through the host's save writer and read through its save reader.
// A slot save holds the state word and the state block, then the drama's
// scenario variables and the shop's, the script's and the strategy's
// chunks; the global save holds the drama's flags and the others' global
// chunks.
#include "core/Services.h"
#include "engine/data/CGTavData.h"
#include "engine/data/StateCodec.h"
#include "engine/save/ChunkOwners.h"
#include "engine/save/MemoryImage.h"
#include "engine/save/SaveFormat.h"
#include "platform/Utf16.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <tuple>
#include <vector>

namespace GTav
{

namespace
{

// The largest global save copied aside whole before it is overwritten.
constexpr std::size_t kBackupMax = 64u << 20;

// Reports of one save or load under its method's tag: "Error", the path,
// then the chunk's tag and the word that says what was wrong.
class CSaveReport
{
public:
    CSaveReport(const char16_t* method, const char16_t* path)
        : _path(path ? path : u"")
    {
        GCore::BuildTag(_tag, u"CGTavData", method);
    }

    const char16_t* Tag() const { return _tag; }
    const char16_t* Path() const { return _path; }

    int Fail() const
    {
        GCore::ReportError(_tag, u"%s: (%s)", u"Error", _path);
        return 0;
    }
    int Fail(const char16_t* word) const
    {
        GCore::ReportError(_tag, u"%s: (%s) %s", u"Error", _path, word);
        return 0;
    }
    int Fail(const char16_t* chunk, const char16_t* word) const
    {
        GCore::ReportError(_tag, u"%s: (%s) %s %s", u"Error", _path, chunk, word);
        return 0;
    }

private:
    GCore::TagBuffer _tag;
    const char16_t* _path;
};

const std::uint8_t* Take(IGSystem::IReader* reader, std::size_t count)
{
    return static_cast<const std::uint8_t*>(reader->Get(count));
}

bool TakeWord(IGSystem::IReader* reader, std::uint32_t expected)
{
    const std::uint8_t* bytes = Take(reader, 4);
    return bytes && ReadU32(bytes) == expected;
}

bool TakeMark(IGSystem::IReader* reader, const char16_t* mark, std::size_t size)
{
    return IsMark(Take(reader, size), mark, size);
}

// What a load did with the partners' chunks: whether the whole file was
// read, which owners (bit i for owner i) took their chunk, and the chunk
// held aside for the owner taken last.
struct ChunksRead
{
    bool whole = false;
    unsigned taken = 0;
    std::size_t heldOwner = std::tuple_size_v<ChunkOwners>;
    std::vector<std::uint8_t> held;
};

// Reads every partner's tag and chunk; a wrong tag is reported with "sign",
// bytes after the last chunk with "size" (the file ends with its last
// chunk), a chunk its owner refused ends the read without a further report.
// The chunk of an owner taken last is only held aside (see
// ChunkOwner::takenLast and HandOver).
ChunksRead ReadChunks(const ChunkOwners& owners, SaveKind kind, IGSystem::IReader* reader,
    const CChunkSnapshot& snapshot, const CSaveReport& report)
{
    ChunksRead read;
    for (std::size_t i = 0; i < owners.size(); ++i)
    {
        const ChunkOwner& owner = owners[i];
        if (!owner.object && !owner.tagAlways)
            continue;
        if (!TakeMark(reader, owner.tag, kTagBytes))
            return report.Fail(owner.tag, u"sign"), read;
        if (!owner.object)
            continue;
        if (owner.takenLast)
        {
            // A chunk cut short is refused by its owner, who then changes
            // nothing and reports it.
            const std::uint8_t* chunk = Take(reader, snapshot.Length(i));
            if (!chunk)
                return owner.load(owner.object, kind, reader), read;
            read.held.assign(chunk, chunk + snapshot.Length(i));
            read.heldOwner = i;
            continue;
        }
        if (!owner.load(owner.object, kind, reader))
            return read;
        read.taken |= 1u << i;
    }
    if (Take(reader, 1))
        return report.Fail(u"size"), read;
    read.whole = true;
    return read;
}

// Hands the held chunk to its owner once everything else of the file was
// taken; false when the owner refused it or did not read exactly all of it.
bool HandOver(const ChunkOwners& owners, SaveKind kind, ChunksRead& read, const CSaveReport& report)
{
    if (read.heldOwner >= owners.size())
        return true;
    const ChunkOwner& owner = owners[read.heldOwner];
    const std::size_t length = read.held.size();
    CMemoryReader chunk(std::move(read.held));
    chunk.Open(nullptr);
    if (!owner.load(owner.object, kind, &chunk))
        return false;
    if (chunk.Position() != length || !chunk.Close())
        return report.Fail(owner.tag, u"size"), false;
    return true;
}

// A load that failed after some partners took their chunks puts those
// partners back as they were before it, by loading them again from what
// they wrote just before.
void PutBack(
    const ChunkOwners& owners, SaveKind kind, const CChunkSnapshot& snapshot, unsigned taken, const CSaveReport& report)
{
    if (taken != 0 && !snapshot.Restore(owners, kind, taken))
        GCore::ReportError(report.Tag(), u"%s: (%s) %s", u"Error", report.Path(), u"restore");
}

bool ReadWholeSave(IGSystem::IReader* reader, const char16_t* path, std::vector<std::uint8_t>& bytes)
{
    return ReadWholeSaveFile(reader, path, bytes, kBackupMax);
}

std::u16string BackupName(const std::u16string& path, int number)
{
    std::u16string name = path + u".bak";
    if (number > 1)
        name += tav::FromUtf8(std::to_string(number));
    return name;
}

constexpr int kBackupNames = 99;

// Where the copy of a global save refused by its content goes.
struct BackupChoice
{
    bool kept = false; // a backup already holds exactly these bytes
    std::u16string path; // the name to write; empty when none can be written
};

// The first of "<path>.bak", "<path>.bak2" to "<path>.bak99" where nothing
// stands. A name the reader merely cannot open (a folder, say) is not free:
// the copy's write would fail on it at every save. With every name taken
// the global save used to be refused for good, and no progress was ever
// saved again. Now, reading the backups that can be read: when one holds
// these very bytes the file is kept already; else a backup that repeats
// another one is written over (nothing is lost); else the last name, which
// the newest copies share, so the older copies stay as they are.
BackupChoice ChooseBackup(IGSystem::IReader* reader, const std::u16string& path, const std::vector<std::uint8_t>& bytes)
{
    for (int number = 1; number <= kBackupNames; ++number)
    {
        std::u16string name = BackupName(path, number);
        if (!reader->Exists(name.c_str()))
            return { false, std::move(name) };
    }
    std::u16string repeat;
    std::u16string last;
    std::vector<std::pair<std::uint64_t, std::size_t>> seen;
    for (int number = 1; number <= kBackupNames; ++number)
    {
        std::u16string name = BackupName(path, number);
        std::vector<std::uint8_t> backup;
        if (!ReadWholeSaveFile(reader, name.c_str(), backup, kBackupMax))
            continue;
        if (backup == bytes)
            return { true, std::move(name) };
        const std::pair<std::uint64_t, std::size_t> print { SlotFingerprint(backup), backup.size() };
        if (repeat.empty() && std::find(seen.begin(), seen.end(), print) != seen.end())
            repeat = name;
        seen.push_back(print);
        last = std::move(name);
    }
    return { false, repeat.empty() ? last : repeat };
}

// What the player is shown when the global save, which carries the gallery,
// the goods, the furniture and the dresses from game to game, cannot be
// read or kept: the log holds the cause, the player learns what is at stake
// and what to do.
constexpr char16_t kCannotRead[] = u"引き継ぎデータ（%s）を読み込めませんでした。\n"
                                   u"ギャラリーやアイテムの引き継ぎがないまま始まります。"
                                   u"元のファイルは上書きする前にバックアップ（.bak）として残します。";
// A folder at the path can be neither read nor kept aside, and no save
// replaces it: nothing is kept, and nothing is saved until it is moved.
constexpr char16_t kFolderAtStart[] = u"引き継ぎデータ（%s）の場所にフォルダがあるため、読み込めませんでした。\n"
                                      u"ギャラリーやアイテムの引き継ぎがないまま始まります。"
                                      u"このフォルダを移動するか名前を変えるまで、今回の解放状況も保存できません。";
constexpr char16_t kCannotWrite[] = u"引き継ぎデータ（%s）を保存できませんでした。\n"
                                    u"このままでは今回の解放状況が失われます。"
                                    u"空き容量や書き込み権限を確かめてください（理由はログにあります）。";
constexpr char16_t kInTheWay[] = u"引き継ぎデータ（%s）の場所に、ゲームが読み書きできないもの"
                                 u"（フォルダなど）があるため保存できません。\n"
                                 u"その名前のフォルダやファイルを移動してください。";

bool CanOpen(IGSystem::IReader* reader, const char16_t* path)
{
    const bool opened = reader->Open(path) != 0;
    reader->Close();
    return opened;
}

std::u16string ConfigText(IGSystem* host, const char16_t* key)
{
    IGSystem::IConfig* config = host ? host->GetConfig() : nullptr;
    const char16_t* value = config ? config->GetString(u"Tav", key) : nullptr;
    return value ? std::u16string(value) : std::u16string();
}

} // namespace

void WriteSlotImage(const CGTavData& data, IGSystem::IWriter* writer)
{
    auto image = std::make_unique<std::uint8_t[]>(kStateBlockSize);
    EncodeStateBlock(data.Block(), image.get());
    WriteMark(writer, kSlotMagic, kMagicBytes);
    WriteU32(writer, kSaveVersion);
    WriteMark(writer, kDataTag, kTagBytes);
    WriteU32(writer, kSaveVersion);
    WriteU32(writer, kDataChunkSize);
    WriteU32(writer, static_cast<std::uint32_t>(data.StoredState()));
    writer->Write(image.get(), kStateBlockSize);
    WriteChunks(OwnersOf(data), SaveKind::Slot, writer);
}

int CGTavData::GameSave(const char16_t* path)
{
    IGSystem* host = GetHost();
    IGSystem::IWriter* writer = host ? host->GetWriter() : nullptr;
    if (!writer)
        return 0;
    const CSaveReport report(u"GameSave", path);

    // A save without a game would load as "no game" and end the game loop
    // at once; it is refused before anything is written.
    if (_state == kStateNone)
        return report.Fail(kDataTag, u"mode");

    writer->Clear();
    WriteSlotImage(*this, writer);

    const int saved = writer->Save(path);
    if (!saved)
        report.Fail();
    return saved;
}

int CGTavData::GameLoad(const char16_t* path)
{
    IGSystem* host = GetHost();
    IGSystem::IReader* reader = host ? host->GetReader() : nullptr;
    if (!reader)
        return 0;
    const CSaveReport report(u"GameLoad", path);
    auto fail = [reader](int)
    {
        reader->Close();
        return 0;
    };

    if (!reader->Open(path))
        return fail(report.Fail());
    if (!TakeMark(reader, kSlotMagic, kMagicBytes))
        return fail(report.Fail(u"sign"));
    if (!TakeWord(reader, kSaveVersion))
        return fail(report.Fail(u"version"));
    if (!TakeMark(reader, kDataTag, kTagBytes))
        return fail(report.Fail(kDataTag, u"sign"));
    if (!TakeWord(reader, kSaveVersion))
        return fail(report.Fail(kDataTag, u"version"));
    if (!TakeWord(reader, kDataChunkSize))
        return fail(report.Fail(kDataTag, u"size"));

    // The state word and the block are staged and taken over only when every
    // chunk of the file has been read. A state word of 0 is no game.
    const std::uint8_t* word = Take(reader, 4);
    if (!word || ReadU32(word) == static_cast<std::uint32_t>(kStateNone))
        return fail(report.Fail(kDataTag, u"mode"));
    const int state = static_cast<int>(ReadU32(word));

    const std::uint8_t* image = Take(reader, kStateBlockSize);
    if (!image)
        return fail(report.Fail(kDataTag));
    if (ReadImageSize(image) != kStateBlockSize)
        return fail(report.Fail(kDataTag, u"size"));
    auto block = std::make_unique<StateBlock>();
    DecodeStateBlock(image, *block);

    // The partners read straight into their own state: each is kept aside
    // first and put back when any later part of the file is refused.
    const ChunkOwners owners = OwnersOf(*this);
    CChunkSnapshot snapshot;
    if (!snapshot.Take(owners, SaveKind::Slot))
        return fail(report.Fail(u"memory"));
    ChunksRead read = ReadChunks(owners, SaveKind::Slot, reader, snapshot, report);
    // Every read was checked on its own, and looking for bytes after the
    // last chunk is a read that fails at the end: the reader's answer at
    // closing says nothing more.
    reader->Close();
    if (!read.whole || !HandOver(owners, SaveKind::Slot, read, report))
    {
        PutBack(owners, SaveKind::Slot, snapshot, read.taken, report);
        return 0;
    }

    _state = state;
    _block = *block;
    return 1;
}

int CGTavData::GlobalSave()
{
    IGSystem* host = GetHost();
    const std::u16string path = ConfigText(host, u"SavGbl");
    if (path.empty())
        return 1;
    IGSystem::IWriter* writer = host->GetWriter();
    IGSystem::IReader* reader = host->GetReader();
    if (!writer || !reader)
        return 0;
    const CSaveReport report(u"GlobalSave", path.c_str());

    // A global save that could not be read holds the unlocks of every earlier
    // game; it is copied aside before it is first written over (see
    // ChooseBackup for the name), so no copy the player has is lost. A file
    // the reader cannot open at all is not copied: the writer never replaces
    // such a file and keeps it aside itself (IWriter::Save). A file that
    // opens but cannot be copied whole, or with no name to copy it to, is
    // never written over: the save is refused, reported and shown, and the
    // next save tries again.
    if (_globalBackupPending && reader->Exists(path.c_str()) && CanOpen(reader, path.c_str()))
    {
        std::vector<std::uint8_t> bytes;
        BackupChoice backup;
        if (ReadWholeSave(reader, path.c_str(), bytes))
            backup = ChooseBackup(reader, path, bytes);
        if (!backup.kept)
        {
            if (backup.path.empty())
                return TellPlayerOfSave(reader, kCannotWrite, path), report.Fail(u"backup");
            writer->Clear();
            writer->Write(bytes.data(), bytes.size());
            if (!writer->Save(backup.path.c_str()))
                return TellPlayerOfSave(reader, kCannotWrite, path), report.Fail(u"backup");
        }
        GCore::ReportWarning(
            report.Tag(), u"%s: (%s) %s (%s)", u"Unreadable", path.c_str(), u"kept as", backup.path.c_str());
    }
    _globalBackupPending = false;

    writer->Clear();
    WriteMark(writer, kGlobalMagic, kMagicBytes);
    WriteU32(writer, kSaveVersion);
    WriteMark(writer, kDataTag, kTagBytes);
    WriteChunks(OwnersOf(*this), SaveKind::Global, writer);
    const int saved = writer->Save(path.c_str());
    if (!saved)
    {
        // What stands there and cannot be opened after the writer's try (a
        // folder of that name) needs the player; anything else is told too.
        const bool inTheWay = reader->Exists(path.c_str()) && !CanOpen(reader, path.c_str());
        TellPlayerOfSave(reader, inTheWay ? kInTheWay : kCannotWrite, path);
        report.Fail();
    }
    return saved;
}

int CGTavData::GlobalLoad()
{
    IGSystem* host = GetHost();
    const std::u16string path = ConfigText(host, u"SavGbl");
    if (path.empty())
        return 1;
    IGSystem::IReader* reader = host->GetReader();
    if (!reader)
        return 0;
    const CSaveReport report(u"GlobalLoad", path.c_str());
    auto fail = [this, reader, &path](int)
    {
        reader->Close();
        _globalBackupPending = true;
        TellPlayerOfSave(
            reader, reader->Exists(path.c_str()) == IGSystem::IReader::kFolder ? kFolderAtStart : kCannotRead, path);
        return 0;
    };

    // The save lives where the host's writer puts it; when nothing stands
    // there, no global save has been written yet. The data folder used to be
    // asked instead: a global save that stands in the save folder but cannot
    // be read (a FIFO, a link, too large, not permitted) was taken for none
    // and silently written over, with every unlock in it.
    if (!reader->Open(path.c_str()))
    {
        reader->Close();
        if (!reader->Exists(path.c_str()))
            return 1;
        return fail(report.Fail());
    }
    if (!TakeMark(reader, kGlobalMagic, kMagicBytes))
        return fail(report.Fail(u"sign"));
    if (!TakeWord(reader, kSaveVersion))
        return fail(report.Fail(u"version"));
    if (!TakeMark(reader, kDataTag, kTagBytes))
        return fail(report.Fail(kDataTag, u"sign"));

    const ChunkOwners owners = OwnersOf(*this);
    CChunkSnapshot snapshot;
    if (!snapshot.Take(owners, SaveKind::Global))
        return fail(report.Fail(u"memory"));
    ChunksRead read = ReadChunks(owners, SaveKind::Global, reader, snapshot, report);
    reader->Close(); // as in GameLoad
    if (!read.whole || !HandOver(owners, SaveKind::Global, read, report))
    {
        PutBack(owners, SaveKind::Global, snapshot, read.taken, report);
        return fail(0);
    }
    _globalBackupPending = false;
    return 1;
}

} // namespace GTav
