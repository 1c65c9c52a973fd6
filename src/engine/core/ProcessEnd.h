// ProcessEnd: how the game's process ends once everything the player owns is saved and closed.
// Taking down what only lives in memory costs tens of milliseconds at every quit: the renderer
// (on Mesa's CPU rasteriser its context, its thread pool and its compiler unloaded), the static
// objects and every library's own clean-up. The kernel takes memory, threads, mappings and open
// files back anyway, so the game ends its process at once instead: the log and the C streams
// flushed, nothing else run. Builds under AddressSanitizer end the ordinary way, so the leak
// check still sees every allocation freed.
#pragma once

namespace engine {

/// True when EndProcess ends the process at once; false when the program is to take everything
/// down and return from main (sanitizer builds).
bool EndProcessSkipsTeardown();

/// Flushes the log and the C streams, then ends the process with `status` without running
/// destructors, exit handlers or library clean-up. When EndProcessSkipsTeardown() is false it
/// only flushes and returns. Call it last, after the preferences and every save file closed.
void EndProcess(int status);

}  // namespace engine
