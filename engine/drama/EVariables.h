// The flag table and the scenario variable table of the presentation
// engine, with the name tables and the build stamp the scenario registers.
// The flags live across games (global save), the variables per game (slot
// saves); both travel as the chunk of GDramaVariables.h.
#pragma once

#include "engine/drama/GDramaVariables.h"
#include "interfaces/GSystem.h"
#include "interfaces/IEDrama.h"

#include <cstdint>
#include <string>
#include <vector>

class CEVariables
{
public:
    // Both tables hold count entries of the unset value.
    void Create(int count);

    int Count() const { return static_cast<int>(_flags.size()); }
    bool IsValid(int index) const { return index >= 0 && index < Count(); }

    int GetFlag(int index) const { return _flags[index]; }
    void SetFlag(int index, int value) { _flags[index] = value; }
    int GetVariable(int index) const { return _variables[index]; }
    void SetVariable(int index, int value) { _variables[index] = value; }

    // Seen-before := the flag's value; a flag at 0 or unset is unseen
    // (seen-before 0) and becomes 1.
    int MarkSeen(int flag);
    int GetSeen() const { return _seen; }

    void SetNames(const char16_t* signature, const char16_t* const* flagNames, int flagNameCount,
        const char16_t* const* variableNames, int variableNameCount);
    void ClearNames();

    // The save chunks: the flags with the flag names, the variables with
    // the variable names. Saves answer 1 (0 without a writer); loads 1, or
    // 0 with the table untouched when the chunk is refused.
    int FlagSave(IGSystem::IWriter* writer);
    int FlagLoad(IGSystem::IReader* reader);
    int VariableSave(IGSystem::IWriter* writer);
    int VariableLoad(IGSystem::IReader* reader);

private:
    std::vector<std::int32_t> _flags;
    std::vector<std::int32_t> _variables;
    std::u16string _signature;
    CGDrama::VariableNames _flagNames;
    CGDrama::VariableNames _variableNames;
    int _seen = 0;
};
