#pragma once

#include "outcome.h"
#include "support/engine_test.h"

/// Unpacks `archive` as a downloaded book is unpacked. Beside a folder of the same name the archive is valid and must
/// give that folder's files; in a folder named "failure" it is damaged and must be refused; any other archive may be
/// refused or unpacked. Nothing may ever land outside the target.
Outcome CheckArchive(EngineTest& engine, const std::string& archive);
