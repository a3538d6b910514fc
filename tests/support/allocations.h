#pragma once

#include <functional>

/// How many times `work` allocates from the heap on this thread. What the graphics driver does for itself is
/// not counted.
int CountAllocations(const std::function<void()>& work);
