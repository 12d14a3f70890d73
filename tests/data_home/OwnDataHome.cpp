// Linked into every test program, benchmark and tool: before main, the program gets a data folder
// (XDG_DATA_HOME) of its own under the build tree, named after the program, so that no run reads or
// writes the user's own history. The programs it starts inherit the folder.
#include <cerrno>  // program_invocation_short_name, set by the C library before any constructor runs
#include <cstdlib>
#include <string>

namespace {
const std::string folder = std::string(VANTELO_TEST_DATA_HOMES "/") + program_invocation_short_name;
[[maybe_unused]] const bool ownDataHome = ::setenv("XDG_DATA_HOME", folder.c_str(), 1) == 0;
}  // namespace
