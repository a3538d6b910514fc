#pragma once

#include "foundation/values/table.h"
#include "outcome.h"

/// One vector of a list of examples: "hex" holds the item, "decoded" its value where JSON can hold it and "diagnostic"
/// its notation otherwise, and "roundtrip" says whether writing the value again gives the same bytes.
Outcome CheckCbor(const Table& vector);
