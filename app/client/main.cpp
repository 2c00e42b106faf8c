#include <cstdio>
#include <exception>

#include "ClientApp.h"
#include "CommandLine.h"
#ifdef __EMSCRIPTEN__
#include "BrowserLoop.h"
#endif

int main(int argc, char** argv) {
    tw::ClientOptions options;
    if (const auto exitCode = tw::ParseCommandLine(argc, argv, options)) return *exitCode;
    try {
#ifdef __EMSCRIPTEN__
        tw::RunInBrowser(options);
        return 0;
#else
        tw::ClientApp app(options);
        return app.Run();
#endif
    } catch (const std::exception& error) {
        std::fprintf(stderr, "torqueworks: %s\n", error.what());
        return 1;
    }
}
