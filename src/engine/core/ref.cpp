#include "engine/core/ref.h"

#include <stdexcept>

void Life::Release() {
    if (--cell->holders == 0) delete cell;
}

Tracked::Tracked() {
    life.cell = new Life::Cell;
}

void ThrowNullRef() {
    throw std::logic_error("a handle was followed to something that is missing or destroyed");
}
