/*
 * Keeps the destroyers as a stack, so that later services go first.
 */
#include "engine/core/services.h"

#include <fmt/core.h>

#include <stdexcept>
#include <vector>

namespace {
std::vector<void (*)()> destroyers;
}

void Services::OnReset(void (*destroy)()) {
    destroyers.push_back(destroy);
}

void Services::Reset() {
    while (!destroyers.empty()) {
        // Popped before it runs, because a destructor may provide another service and push onto
        // this list.
        const auto destroy = destroyers.back();
        destroyers.pop_back();
        destroy();
    }
}

void Services::ThrowMissing(const char* name) {
    throw std::logic_error(fmt::format("the service {} has not been provided", name));
}
