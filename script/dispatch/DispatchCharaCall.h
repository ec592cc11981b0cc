// The character-call dispatcher: plays the one short scene that answers a
// character call. The caller has stored the call in the script object
// (CallKind, Subject, SubjectArea, Phase, BattleKind, Action); the
// dispatcher chooses the row by kind and selectors and the member by
// Subject, plays it, stores the row's label in CallLabel and marks the call
// handled (EventResult 2), or unserved (9, "例外処理") for a kind it has no
// rows for. With VarDebugTrace on it then shows a one-line report.
#pragma once

#include "script/kit/SceneKit.h"
#include "script/registry/SceneCatalog.h"

#include <cstdint>
#include <span>

namespace GTav
{

class CGTavScr;
class CallServices;

void DispatchCharaCall(CGTavScr& s);
void DispatchCharaCall(CGTavScr& s, const CallServices& services);

// The label of the unserved kinds.
inline constexpr const char16_t* kExceptionLabel = u"例外処理";

// One selector test of a row.
enum class Pick : std::uint8_t
{
    Any,
    Is, // == a
    Not, // != a
    Either, // == a or == b
};

struct Selector
{
    Pick pick = Pick::Any;
    std::int32_t a = 0;
    std::int32_t b = 0;

    bool Matches(std::int32_t value) const;
};

enum class Play : std::uint8_t
{
    Nothing,
    Member, // the member of `scene` for Subject, when Subject is in `members`
    Single, // the scene `scene`, whoever the subject is
    Search, // the exploration search: the rules first, then the member
};

inline constexpr std::int32_t kResultUnchanged = -1;

struct DispatchRow
{
    std::int32_t kind;
    Selector phase;
    Selector battleKind;
    Selector action;
    Selector subject;
    bool caption;
    Play play;
    const char16_t* scene;
    MemberSet members;
    const char16_t* label; // null: CallLabel unchanged
    std::int32_t result; // kResultUnchanged: EventResult unchanged
};

// The rows in the order they are tried; the first that matches serves the
// call. A kind without rows takes the exception row.
std::span<const DispatchRow> DispatchRows();

// The row that serves the script object's call, or null for the exception.
const DispatchRow* FindDispatchRow(const CGTavScr& s);

} // namespace GTav
