// Waiting on file descriptors that poll readable when signalled.
#pragma once

#include "interfaces/WinMsg.h"

#include <cstddef>

namespace tav
{

inline constexpr int kWaitTimeout = -1;
inline constexpr int kWaitFailed = -2;

// Polls the handles for at most timeoutMs (0: no wait, negative: forever).
// Answers the lowest index whose handle is readable; kWaitTimeout when
// none is; kWaitFailed when the poll fails or the first handle with news is
// closed or broken (its writer is gone and nothing is left to read).
int WaitAny(const WaitHandle* handles, std::size_t count, int timeoutMs);

} // namespace tav
