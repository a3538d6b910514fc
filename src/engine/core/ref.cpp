/*
 * Gives each tracked object its own life cell and reports dead handles.
 */
#include "engine/core/ref.h"

#include <stdexcept>

Tracked::Tracked() {
    life.cell = Counted(new Life::Cell);
}

void ThrowNullRef() {
    throw std::logic_error("a handle was followed to something that is missing or destroyed");
}
