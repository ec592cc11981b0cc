// Marks the extern "C" entry points of a deliverable as visible; everything
// else is hidden.
#pragma once

#define TAV_EXPORT extern "C" __attribute__((visibility("default")))
