// Resource paths of the scenes built at compile time from their bare ids,
// so that a table names a backdrop, a sound or a music the way the artists
// do (characters' pictures and voices come from cast rows instead):
//
//     Backdrop(kBac<"ha150000">), Music(20, kMus<"06">), Sound(kSnd<"005">),
//     Wait(30, 30, kTrs<"6">),
//
// kBac: "tav/spr/bac/<id>.spr", kCha: "tav/spr/cha/<id>.spr",
// kMus: "tav/mus/mus<nn>.mlf", kSnd: "tav/snd/snd<nnn>.wav",
// kTrs: "tav/trs/trs<n>.dds", kVce<code, bank, scene, line>:
// "tav/vce/<code>/<code>_<bank4><scene2><line2>.wav". Each path is one
// static array of char16_t; the pointers stay valid for the whole program.
#pragma once

#include <cstddef>

namespace GTav::Kit
{

// An ASCII id given as a template argument.
template <std::size_t N> struct PathId
{
    char text[N] {};
    constexpr PathId(const char (&id)[N])
    {
        for (std::size_t i = 0; i < N; ++i)
            text[i] = id[i];
    }
    static constexpr std::size_t kLength = N - 1;
};

template <std::size_t N> struct PathText
{
    char16_t text[N] {};
};

// The decimal digits of a number, zero-padded to `width`.
template <std::size_t N> constexpr void PutNumber(PathText<N>& out, std::size_t& at, int value, int width)
{
    for (int i = width - 1; i >= 0; --i)
    {
        out.text[at + static_cast<std::size_t>(i)] = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    }
    at += static_cast<std::size_t>(width);
}

template <std::size_t N, std::size_t M> constexpr void PutId(PathText<N>& out, std::size_t& at, const PathId<M>& id)
{
    for (std::size_t i = 0; i < PathId<M>::kLength; ++i)
        out.text[at++] = static_cast<char16_t>(id.text[i]);
}

template <PathId Prefix, PathId Id, PathId Suffix> constexpr auto JoinPath()
{
    PathText<decltype(Prefix)::kLength + decltype(Id)::kLength + decltype(Suffix)::kLength + 1> out;
    std::size_t at = 0;
    PutId(out, at, Prefix);
    PutId(out, at, Id);
    PutId(out, at, Suffix);
    return out;
}

template <PathId Code, int Bank, int Scene, int Line> constexpr auto VoicePath()
{
    constexpr PathId prefix("tav/vce/");
    PathText<decltype(prefix)::kLength + 2 * decltype(Code)::kLength + 2 + 8 + 4 + 1> out;
    std::size_t at = 0;
    PutId(out, at, prefix);
    PutId(out, at, Code);
    out.text[at++] = u'/';
    PutId(out, at, Code);
    out.text[at++] = u'_';
    PutNumber(out, at, Bank, 4);
    PutNumber(out, at, Scene, 2);
    PutNumber(out, at, Line, 2);
    PutId(out, at, PathId(".wav"));
    return out;
}

template <PathId Prefix, PathId Id, PathId Suffix> inline constexpr auto kJoinedPath = JoinPath<Prefix, Id, Suffix>();
template <PathId Code, int Bank, int Scene, int Line>
inline constexpr auto kVoicePath = VoicePath<Code, Bank, Scene, Line>();

template <PathId Id> inline constexpr const char16_t* kBac = kJoinedPath<"tav/spr/bac/", Id, ".spr">.text;
template <PathId Id> inline constexpr const char16_t* kCha = kJoinedPath<"tav/spr/cha/", Id, ".spr">.text;
template <PathId Id> inline constexpr const char16_t* kMus = kJoinedPath<"tav/mus/mus", Id, ".mlf">.text;
template <PathId Id> inline constexpr const char16_t* kSnd = kJoinedPath<"tav/snd/snd", Id, ".wav">.text;
template <PathId Id> inline constexpr const char16_t* kTrs = kJoinedPath<"tav/trs/trs", Id, ".dds">.text;
template <PathId Code, int Bank, int Scene, int Line>
inline constexpr const char16_t* kVce = kVoicePath<Code, Bank, Scene, Line>.text;

} // namespace GTav::Kit
