#pragma once

#include <functional>

/// How many times `work` allocates from the heap on this thread.
int CountAllocations(const std::function<void()>& work);
