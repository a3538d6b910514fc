#pragma once

#include <functional>

/// How many times `work` asks for memory through `operator new`, on any thread. The graphics driver, which is written
/// in C, allocates with malloc and is not counted. The first few allocations are described on standard error, so that
/// a figure above 0 says where to look.
int CountAllocations(const std::function<void()>& work);
