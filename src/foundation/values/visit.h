#pragma once

#include "foundation/values/composites.h"

/// Calls `visitor` with the content of `value` as its own type; a string comes as a `std::string_view`.
template <class Visitor>
void Visit(const Value& value, Visitor&& visitor) {
    [&]<class... Types>(KindList<Types...>) {
        (void)((value.Is<Types>() && (visitor(value.As<Types>()), true)) || ...);
    }(ValueKinds());
}
