// qvfb: the virtual frame buffer the GUI programs draw into. See README.md.

#include "platform/qvfb/QvfbOptions.h"
#include "platform/qvfb/program/Server.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    std::string error;
    if (qvfb::CQvfbServer::InstallSignalHandlers(&error) != 0) {
        std::fprintf(stderr, "qvfb: %s\n", error.c_str());
        return 1;
    }
    qvfb::SQvfbOptions options;
    if (qvfb::ParseOptions(argc, argv, &options, &error) != 0) {
        // The usage text follows the message only for bad options; a failed Start prints its error
        // alone.
        std::fprintf(stderr, "qvfb: %s\n%s", error.c_str(), qvfb::kUsage);
        return 1;
    }
    qvfb::CQvfbServer server(options);
    if (server.Start(&error) != 0) {
        std::fprintf(stderr, "qvfb: %s\n", error.c_str());
        return 1;
    }
    // Run stops the server itself, so its result, 1 after a failed exit dump, becomes the process
    // status.
    return server.Run();
}
