/*
 * Returns the fixture folder's path, fixed when this file is compiled.
 */
#include "support/DataDir.h"

namespace testsupport {

const char* DataDir() { return TEST_BUILD_DATA_DIR; }

}  // namespace testsupport
