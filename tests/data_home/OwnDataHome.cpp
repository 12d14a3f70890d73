// Linked into every test program, benchmark and tool: before main, the program gets a data folder
// (XDG_DATA_HOME) of its own under the build tree, named by the build, so that no run reads or
// writes the user's own history. The programs it starts inherit the folder.
#include <cstdlib>

namespace {
[[maybe_unused]] const bool ownDataHome = ::setenv("XDG_DATA_HOME", VANTELO_TEST_DATA_HOME, 1) == 0;
}  // namespace
