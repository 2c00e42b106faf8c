/*
 * Parses the options, installs the quit signals, then runs the client in a browser or natively,
 * turning exceptions into exit code 1.
 */
#include <cstdio>
#include <exception>

#include "ClientApp.h"
#include "CommandLine.h"
#include "platform/services/QuitSignals.h"
#ifdef __EMSCRIPTEN__
#include "BrowserLoop.h"
#endif

int main(int argc, char** argv) {
    tw::ClientOptions options;
    // Tests whether a code is present, not its value, so a returned 0 also ends the program here.
    if (const auto exitCode = tw::ParseCommandLine(argc, argv, options)) return *exitCode;
    // Before the window library, which then keeps its hands off these signals.
    tw::QuitSignals::Install();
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
