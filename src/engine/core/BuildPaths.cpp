/*
 * Hands out two asset directory paths compiled in from preprocessor macros.
 */
#include "engine/core/BuildPaths.h"

namespace engine {

const char* GeneratedAssetsDir() { return GAME_BUILD_ASSETS_DIR; }
const char* SourceAssetsDir() { return GAME_BUILD_SOURCE_ASSETS_DIR; }

}  // namespace engine
