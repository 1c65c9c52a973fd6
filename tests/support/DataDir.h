#pragma once
// The folder of the tests' own fixture files (tests/data). Like the content folders
// (engine/core/BuildPaths.h) it is compiled into one file only.
namespace testsupport {

const char* DataDir();

}  // namespace testsupport
