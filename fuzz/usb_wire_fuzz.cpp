// The USB server stand-in's wire parser, CWireParser, on the byte stream of
// one client connection, then its end.
// Invariants: the stream means the same whatever the receive boundaries: fed
// whole and fed in chunks it gives the same replies, the same operation log
// and the same module state; no more replies than operations.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/usb-server/ModuleModel.h"
#include "platform/usb-server/OperationLog.h"
#include "platform/usb-server/WireParser.h"

namespace {

struct CConnection {
    usbsim::CModuleModel module;
    usbsim::COperationLog log{4096};
    usbsim::CWireParser parser{module, log};
    std::vector<uint8_t> replies;
    bool following = true;

    void Feed(const uint8_t* data, size_t size) { following = parser.Feed(data, size, replies) && following; }

    std::string LogText() const
    {
        std::string text;
        for (const usbsim::CLogEntry& e : log.Entries())
            text += e.Text() + "\n";
        return text;
    }

    std::vector<uint8_t> Written() const
    {
        std::vector<uint8_t> bytes;
        FUZZ_CHECK(module.GetWritten(0, usbsim::kRegisterSpace, &bytes));
        return bytes;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CConnection whole;
    whole.Feed(data, size);
    whole.parser.EndOfStream();

    // Chunks of 1 to 7 bytes, their lengths taken from the stream itself.
    CConnection chunks;
    for (size_t at = 0; at < size;) {
        const size_t chunk = std::min<size_t>(size - at, 1 + data[at] % 7);
        chunks.Feed(data + at, chunk);
        at += chunk;
    }
    chunks.parser.EndOfStream();

    FUZZ_CHECK(whole.replies == chunks.replies);
    FUZZ_CHECK(whole.following == chunks.following);
    FUZZ_CHECK(whole.LogText() == chunks.LogText());
    FUZZ_CHECK(whole.Written() == chunks.Written());
    FUZZ_CHECK(whole.replies.size() <= size);
    return 0;
}
