#include "app/App.h"
#include "app/Translations.h"

#include <cstring>

int main(int argc, char* argv[]) {
  // --verbose: the sound libraries' own messages reach the terminal too.
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--verbose") == 0) qputenv("VANTELO_VERBOSE", "1");
  App app(argc, argv);
  Translations::install(app);
  return app.run();
}
