#pragma once

/// Makes this process draw and sound as every test program does: it rasterises on the calling thread only, with
/// software, and reaches for no real GPU or sound card, whose results would differ from machine to machine. Call it
/// before the first application starts.
void PrepareTestProcess();
