#include "engine/drama/EVariables.h"

#include <algorithm>

void CEVariables::Create(int count)
{
    std::size_t size = count > 0 ? static_cast<std::size_t>(count) : 0;
    _flags.assign(size, IEDrama::kUnsetValue);
    _variables.assign(size, IEDrama::kUnsetValue);
}

int CEVariables::MarkSeen(int flag)
{
    // A flag nothing has set yet holds the unset value. Counted as seen, a
    // new player's first run would skip text never read (skip mode would
    // not stop there, auto-skip would pass it by itself). It counts as
    // unseen like 0 and becomes 1; stored saves keep their values.
    _seen = _flags[flag];
    if (_seen == 0 || _seen == IEDrama::kUnsetValue)
    {
        _flags[flag] = 1;
        _seen = 0;
    }
    return _seen;
}

void CEVariables::SetNames(const char16_t* signature, const char16_t* const* flagNames, int flagNameCount,
    const char16_t* const* variableNames, int variableNameCount)
{
    _signature = signature ? signature : u"";
    _flagNames = { flagNames, flagNames ? std::max(flagNameCount, 0) : 0 };
    _variableNames = { variableNames, variableNames ? std::max(variableNameCount, 0) : 0 };
}

void CEVariables::ClearNames()
{
    _signature.clear();
    _flagNames = {};
    _variableNames = {};
}

int CEVariables::FlagSave(IGSystem::IWriter* writer)
{
    return CGDrama::VariableSave(_flags, _signature, _flagNames, writer);
}

int CEVariables::FlagLoad(IGSystem::IReader* reader)
{
    return CGDrama::VariableLoad(_flags, _signature, _flagNames, reader);
}

int CEVariables::VariableSave(IGSystem::IWriter* writer)
{
    return CGDrama::VariableSave(_variables, _signature, _variableNames, writer);
}

int CEVariables::VariableLoad(IGSystem::IReader* reader)
{
    return CGDrama::VariableLoad(_variables, _signature, _variableNames, reader);
}
