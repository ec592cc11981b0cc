// LZSS decode throughput on text-like and image-like (sprite and photo)
// data, beside memcpy of the same bytes, the previous decoder (the one
// landed before the present one, kept in PreviousDecoder.cpp) and a plain
// byte-at-a-time ring-buffer decoder; DecodeRatios times all four in one
// run and gives the present decoder's speed as ratios against each.
// GameFileRatios does the same over the game's own files: every file of
// data/ packed as the package writer packs it, decoded one by one.
// Registering a package of 10,000 entries and looking names up.

#include "PreviousDecoder.h"
#include "bench/BenchKit.h"
#include "core/package/Lzss.h"
#include "core/package/PackageFileService.h"
#include "core/package/Packer.h"
#include "platform/Utf16.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

using Bytes = std::vector<std::uint8_t>;

Bytes TextLike(std::size_t count)
{
    static const char* const kWords[] = { "tav/spr/", "button", ",", "100", "\r\n", "#BTNDEF", "姫", "knight", "area",
        "0x1F", ";comment", "\"quoted,text\"", "の", "騎士団", "CGTavScr" };
    Bytes bytes;
    std::uint32_t state = 7;
    while (bytes.size() < count)
    {
        state = state * 1664525u + 1013904223u;
        std::string_view word = kWords[(state >> 16) % (sizeof kWords / sizeof kWords[0])];
        bytes.insert(bytes.end(), word.begin(), word.end());
    }
    bytes.resize(count);
    return bytes;
}

// A 32-bit figure as the game's sprites are drawn: a transparent
// background, flat colour fills with dark outlines and shading that changes
// from row to row.
Bytes SpriteLike(int width, int height)
{
    Bytes bytes;
    bytes.reserve(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            // Three overlapping ellipses: head, body and a sleeve.
            auto inside = [&](int cx, int cy, int rx, int ry, int grow)
            {
                long dx = x - cx;
                long dy = y - cy;
                long a = rx + grow;
                long b = ry + grow;
                return dx * dx * b * b + dy * dy * a * a <= a * a * b * b;
            };
            std::uint8_t pixel[4] = { 0, 0, 0, 0 };
            const struct
            {
                int cx, cy, rx, ry;
                std::uint8_t r, g, b;
            } parts[] = { { width / 2, height / 5, width / 6, height / 7, 250, 220, 200 },
                { width / 2, height * 3 / 5, width / 3, height / 3, 120, 40, 160 },
                { width / 4, height / 2, width / 10, height / 4, 240, 240, 250 } };
            for (const auto& part : parts)
            {
                if (inside(part.cx, part.cy, part.rx, part.ry, 0))
                {
                    int shade = (y % 97) / 12; // bands of shading
                    pixel[0] = static_cast<std::uint8_t>(part.b - 4 * shade);
                    pixel[1] = static_cast<std::uint8_t>(part.g - 4 * shade);
                    pixel[2] = static_cast<std::uint8_t>(part.r - 4 * shade);
                    pixel[3] = 0xFF;
                }
                else if (inside(part.cx, part.cy, part.rx, part.ry, 2))
                {
                    pixel[0] = 0x30;
                    pixel[1] = 0x20;
                    pixel[2] = 0x20;
                    pixel[3] = 0xFF;
                }
            }
            bytes.insert(bytes.end(), pixel, pixel + 4);
        }
    }
    return bytes;
}

// A photograph-like picture: gradients with noise in the low bits, the
// hardest case for LZSS (mostly literals and short references).
Bytes PhotoLike(int width, int height)
{
    Bytes bytes;
    bytes.reserve(static_cast<std::size_t>(width) * height * 4);
    std::uint32_t state = 11;
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            state = state * 1664525u + 1013904223u;
            bool flat = ((x / 64) + (y / 64)) % 3 == 0;
            std::uint8_t noise = flat ? 0 : static_cast<std::uint8_t>((state >> 28) & 3);
            bytes.push_back(static_cast<std::uint8_t>(flat ? 0x20 : (x / 2 + noise)));
            bytes.push_back(static_cast<std::uint8_t>(flat ? 0x40 : (y / 2 + noise)));
            bytes.push_back(static_cast<std::uint8_t>(flat ? 0x80 : ((x + y) / 4)));
            bytes.push_back(0xFF);
        }
    }
    return bytes;
}

struct Packed
{
    Bytes plain;
    Bytes packed;
};

Packed Pack(Bytes plain)
{
    Packed p { std::move(plain), {} };
    p.packed.resize(p.plain.size());
    p.packed.resize(GCore::LzssEncode(p.packed.data(), p.packed.size(), p.plain.data(), p.plain.size()));
    return p;
}

// 0: text-like, 1: sprite-like, 2: photo-like; 4 MiB each.
const Packed& Sample(int kind)
{
    static const Packed samples[3]
        = { Pack(TextLike(4 << 20)), Pack(SpriteLike(1024, 1024)), Pack(PhotoLike(1024, 1024)) };
    return samples[kind];
}

// The classic decoder: every byte goes through the ring.
int BaselineDecode(std::uint8_t* out, const std::uint8_t* in, std::size_t inSize, std::size_t n)
{
    std::uint8_t ring[4096] = {};
    unsigned r = 4078;
    unsigned flags = 0;
    std::size_t i = 0;
    std::size_t o = 0;
    while (o < n)
    {
        if (((flags >>= 1) & 0x100) == 0)
        {
            if (i >= inSize)
                return 0;
            flags = in[i++] | 0xFF00u;
        }
        if (flags & 1)
        {
            if (i >= inSize)
                return 0;
            std::uint8_t c = in[i++];
            out[o++] = c;
            ring[r++] = c;
            r &= 4095;
        }
        else
        {
            if (i + 1 >= inSize)
                return 0;
            unsigned p = in[i] | ((in[i + 1] & 0xF0u) << 4);
            unsigned length = (in[i + 1] & 0x0Fu) + 3;
            i += 2;
            for (unsigned k = 0; k < length && o < n; ++k)
            {
                std::uint8_t c = ring[(p + k) & 4095];
                out[o++] = c;
                ring[r++] = c;
                r &= 4095;
            }
        }
    }
    return 1;
}

// Seconds of one call.
template <typename Call> double Seconds(Call call)
{
    const auto start = std::chrono::steady_clock::now();
    call();
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

using Decoder = int (*)(std::uint8_t* output, const std::uint8_t* packed, std::size_t packedSize, std::size_t n);

// The decoders timed side by side. Each writes into buffers of its own and
// answers whether every call succeeded, so each one's bytes are checked
// after the loop: a decoder that goes wrong fails the benchmark, whichever
// it is.
struct TimedDecoder
{
    Decoder decode;
    const char* wrongBytes; // the benchmark's error when its bytes differ
};
constexpr TimedDecoder kPresent { &GCore::LzssDecode, "the present decoder's bytes differ" };
constexpr TimedDecoder kPrevious { &filesbench::PreviousLzssDecode, "the previous decoder's bytes differ" };
constexpr TimedDecoder kRing { &BaselineDecode, "the ring decoder's bytes differ" };

// What one decoder wrote over the iterations: its buffers and whether every
// call answered success.
struct Decoded
{
    std::vector<Bytes> outputs;
    bool succeeded = true;

    explicit Decoded(const std::vector<const Packed*>& files)
    {
        for (const Packed* file : files)
            outputs.emplace_back(file->plain.size());
    }
    // Seconds to decode every file into its buffer.
    double Time(const TimedDecoder& decoder, const std::vector<const Packed*>& files)
    {
        return Seconds(
            [&]
            {
                for (std::size_t i = 0; i < files.size(); ++i)
                    succeeded = decoder.decode(outputs[i].data(), files[i]->packed.data(), files[i]->packed.size(),
                                    outputs[i].size())
                        && succeeded;
            });
    }
    bool Matches(const std::vector<const Packed*>& files) const
    {
        for (std::size_t i = 0; i < files.size(); ++i)
            if (outputs[i] != files[i]->plain)
                return false;
        return succeeded;
    }
};

// Fails the benchmark when a decoder's bytes differ from the plain files.
void CheckDecoded(benchmark::State& state, const std::vector<const Packed*>& files,
    std::initializer_list<std::pair<const TimedDecoder*, const Decoded*>> decoded)
{
    for (const auto& [decoder, output] : decoded)
        if (!output->Matches(files))
        {
            state.SkipWithError(decoder->wrongBytes);
            return;
        }
}

// One decoder alone over the sample, again and again into one buffer,
// checked after the loop.
void DecodeAlone(benchmark::State& state, const TimedDecoder& decoder)
{
    const std::vector<const Packed*> sample { &Sample(static_cast<int>(state.range(0))) };
    Decoded decoded(sample);
    for (auto _ : state)
        decoded.Time(decoder, sample);
    CheckDecoded(state, sample, { { &decoder, &decoded } });
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sample.front()->plain.size()));
}

void Decode(benchmark::State& state)
{
    DecodeAlone(state, kPresent);
    const Packed& sample = Sample(static_cast<int>(state.range(0)));
    state.counters["ratio"] = static_cast<double>(sample.packed.size()) / static_cast<double>(sample.plain.size());
}

void Previous(benchmark::State& state)
{
    DecodeAlone(state, kPrevious);
}

void Baseline(benchmark::State& state)
{
    DecodeAlone(state, kRing);
}

void Memcpy(benchmark::State& state)
{
    const Packed& sample = Sample(static_cast<int>(state.range(0)));
    Bytes out(sample.plain.size());
    for (auto _ : state)
    {
        std::memcpy(out.data(), sample.plain.data(), out.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
}

// The four take turns in every iteration, so a noisy machine slows them
// alike; each iteration gives its own ratios. Counters (medians with their
// min and max): the present decoder's speed against the previous one and
// the ring decoder (above 1: faster), and its time against memcpy of the
// same bytes (above 1: slower).
void DecodeRatios(benchmark::State& state)
{
    const std::vector<const Packed*> sample { &Sample(static_cast<int>(state.range(0))) };
    Decoded now(sample), old(sample), plain(sample);
    Bytes copied(sample.front()->plain.size());
    std::vector<double> previous, ring, copy, present;
    for (auto _ : state)
    {
        const double presentSeconds = now.Time(kPresent, sample);
        const double previousSeconds = old.Time(kPrevious, sample);
        const double ringSeconds = plain.Time(kRing, sample);
        const double bytes = Seconds([&] { std::memcpy(copied.data(), sample.front()->plain.data(), copied.size()); });
        previous.push_back(previousSeconds / presentSeconds);
        ring.push_back(ringSeconds / presentSeconds);
        copy.push_back(presentSeconds / bytes);
        present.push_back(presentSeconds * 1e3);
    }
    CheckDecoded(state, sample, { { &kPresent, &now }, { &kPrevious, &old }, { &kRing, &plain } });
    tavbench::ReportSpread(state, "x_previous", previous);
    tavbench::ReportSpread(state, "x_ring", ring);
    tavbench::ReportSpread(state, "memcpy_times", copy);
    tavbench::ReportSpread(state, "present_ms", present);
}

// Every file of the shipped data/ that LZSS shrinks, packed as the package
// writer packs it (files that do not shrink are stored and never decoded).
// Argument 1 keeps only the texts (.txt, .csv, .btn, .tsf, .ctl, .ini).
std::vector<Packed> GameFiles(bool textsOnly)
{
    std::vector<Packed> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TAV_DATA_DIR))
    {
        if (!entry.is_regular_file())
            continue;
        const std::string extension = entry.path().extension().string();
        const bool text = extension == ".txt" || extension == ".csv" || extension == ".btn" || extension == ".tsf"
            || extension == ".ctl" || extension == ".ini";
        if (textsOnly && !text)
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        Bytes plain((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        Packed packed = Pack(std::move(plain));
        if (!packed.packed.empty())
            files.push_back(std::move(packed));
    }
    return files;
}

// The game's files decoded one by one, each into its own buffer as the
// package reader does (each decoder with buffers of its own, all checked
// after the loop), by the three decoders in turn; each iteration gives
// its ratios. Counters: files, their mean size, and medians with min and
// max of the present decoder's speed against the previous one and the ring
// decoder (above 1: faster) and of its time for all files.
void GameFileRatios(benchmark::State& state)
{
    static const std::vector<Packed> all = GameFiles(false);
    static const std::vector<Packed> texts = GameFiles(true);
    const std::vector<Packed>& files = state.range(0) ? texts : all;
    if (files.empty())
    {
        state.SkipWithError("no data files");
        return;
    }
    std::vector<const Packed*> each;
    std::size_t total = 0;
    for (const Packed& file : files)
    {
        each.push_back(&file);
        total += file.plain.size();
    }
    Decoded now(each), old(each), plain(each);
    std::vector<double> previous, ring, present;
    for (auto _ : state)
    {
        const double presentSeconds = now.Time(kPresent, each);
        const double previousSeconds = old.Time(kPrevious, each);
        const double ringSeconds = plain.Time(kRing, each);
        previous.push_back(previousSeconds / presentSeconds);
        ring.push_back(ringSeconds / presentSeconds);
        present.push_back(presentSeconds * 1e6);
    }
    CheckDecoded(state, each, { { &kPresent, &now }, { &kPrevious, &old }, { &kRing, &plain } });
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["mean_bytes"] = static_cast<double>(total) / static_cast<double>(files.size());
    tavbench::ReportSpread(state, "x_previous", previous);
    tavbench::ReportSpread(state, "x_ring", ring);
    tavbench::ReportSpread(state, "present_us", present);
}
BENCHMARK(GameFileRatios)->ArgName("textsOnly")->Arg(0)->Arg(1)->Iterations(200)->Unit(benchmark::kMillisecond);

// Argument 0: text-like, 1: sprite-like, 2: photo-like.
BENCHMARK(Decode)->ArgName("data")->DenseRange(0, 2);
BENCHMARK(Previous)->ArgName("data")->DenseRange(0, 2);
BENCHMARK(Baseline)->ArgName("data")->DenseRange(0, 2);
BENCHMARK(Memcpy)->ArgName("data")->DenseRange(0, 2);
BENCHMARK(DecodeRatios)->ArgName("data")->DenseRange(0, 2)->Iterations(60)->Unit(benchmark::kMillisecond);

constexpr int kEntries = 10000;

std::u16string Name(int i)
{
    std::string name = "tav/spr/unit" + std::to_string(i % 100) + "/pose" + std::to_string(i) + ".spr";
    return tav::FromUtf8(name);
}

// A package of 10,000 small entries, written once.
const std::u16string& BigPackage()
{
    static const std::u16string path = []
    {
        const std::string folder = tavbench::RunFolder().string();
        std::string source = folder + "/entry.txt";
        std::FILE* file = std::fopen(source.c_str(), "wb");
        std::fputs("0,1,2,3,4,5,6,7,8,9,tav/spr/a.spr,100,200\r\n", file);
        std::fclose(file);
        std::vector<CArchiver::PackageInput> inputs;
        for (int i = 0; i < kEntries; ++i)
            inputs.push_back({ Name(i), tav::FromUtf8(source), GCore::kModePackInvert });
        std::u16string package = tav::FromUtf8(folder + "/big.pak");
        CArchiver::WritePackage(package.c_str(), inputs);
        return package;
    }();
    return path;
}

void RegisterPackage(benchmark::State& state)
{
    const std::u16string& package = BigPackage();
    for (auto _ : state)
    {
        auto* archive = new CArchive::CInstance;
        if (!archive->AddPackage(package.c_str()))
            state.SkipWithError("package refused");
        archive->Release();
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(RegisterPackage)->Unit(benchmark::kMillisecond);

// Load (the lookup and a new reader) and Release; argument 1 looks the names
// up in another letter case with '\' separators, so they are canonicalised.
void LookupName(benchmark::State& state)
{
    auto* archive = new CArchive::CInstance;
    archive->AddPackage(BigPackage().c_str());
    std::vector<std::u16string> names;
    for (int i = 0; i < kEntries; i += 7)
    {
        std::u16string name = Name(i);
        if (state.range(0))
        {
            for (char16_t& c : name)
                c = c == u'/' ? u'\\' : (c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c);
        }
        names.push_back(name);
    }
    std::size_t next = 0;
    for (auto _ : state)
    {
        GCore::IGFile::ILoad::IData* data = archive->Load(names[next].c_str());
        if (!data)
        {
            state.SkipWithError("name not found");
            break;
        }
        data->Release();
        next = (next + 1) % names.size();
    }
    archive->Release();
}
BENCHMARK(LookupName)->ArgName("folded")->Arg(0)->Arg(1);

} // namespace
