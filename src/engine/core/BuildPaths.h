#pragma once
// Where this build keeps the game's content: the folder the asset tools generate into and the
// hand-written source content beside the code. Both are fixed when the game is configured.
// They live in one translation unit (BuildPaths.cpp, the only file compiled with the paths), so
// no other file's compile line names the checkout it was built in and the compiler cache can
// share objects between checkouts.
namespace engine {

const char* GeneratedAssetsDir();
const char* SourceAssetsDir();

}  // namespace engine
