// What reaches the platform frame from outside: engine datagrams and the
// module link's stream chunks. The input's first byte picks the road; for the
// stream, each chunk is a length byte and that many bytes.
// Invariants: nothing is read outside the data (each datagram and chunk lies
// in a buffer of exactly its size); every unit handed on has the magic, a
// length of 32 to 131,072 and lies whole in the chunk or the stream's buffer;
// a refused chunk leaves nothing collected.
#include "base/qolog.h"
#include "client/IpcUnit.h"
#include "fuzz/FuzzSupport.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

const unsigned char kMagic[8] = {'Q', 'U', 'O', 'R', 'I', 'P', 'C', 0};

// Without a window nothing is delivered from a datagram; the stream's units
// come here first and are checked.
class CFuzzFrame : public CKestaMainFrame {
public:
    CFuzzFrame() : CKestaMainFrame("fuzz frame") {}
    int handleModuleIPC(const unsigned char* unit) override
    {
        FUZZ_CHECK(unit != nullptr);
        FUZZ_CHECK(std::memcmp(unit, kMagic, sizeof kMagic) == 0);
        kesta_ipc_unit u{};
        FUZZ_CHECK(kesta_ipc_get_header(unit, CKestaIPCStream::kMaxUnit, &u) == 0);
        const bool inChunk = unit >= chunk && unit + u.length <= chunk + chunkSize;
        const bool inBuffer = static_cast<int32_t>(u.length) <= ipc().moduleStream().capacity();
        FUZZ_CHECK(inChunk || inBuffer);
        // Every byte of it is read, so a unit beyond its memory is caught.
        unsigned sum = 0;
        for (uint32_t i = 0; i < u.length; ++i)
            sum += unit[i];
        delivered += sum != 0xFFFFFFFFu;
        return 0;
    }
    const unsigned char* chunk = nullptr;
    size_t chunkSize = 0;
    long delivered = 0;
};

}  // namespace

// The frame logs every refused unit at level 0: a minute of fuzzing would
// write a gigabyte of log.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    __quor_log_level = -1;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static CFuzzFrame* frame = new CFuzzFrame;
    // Each input starts on an empty stream.
    frame->disconnectModuleIPC();
    if (data[0] & 1) {
        std::vector<unsigned char> datagram(data + 1, data + size);
        frame->handleEngineData(datagram.empty() ? nullptr : datagram.data(), static_cast<int>(datagram.size()));
        return 0;
    }
    for (size_t at = 1; at < size;) {
        const size_t n = data[at] < size - at - 1 ? data[at] : size - at - 1;
        std::vector<unsigned char> chunk(data + at + 1, data + at + 1 + n);
        frame->chunk = chunk.data();
        frame->chunkSize = chunk.size();
        const int ret = frame->handleModuleData(chunk.empty() ? nullptr : chunk.data(), static_cast<int>(n));
        if (ret != 0)
            FUZZ_CHECK(frame->ipc().moduleStream().collected() == 0);
        at += 1 + n;
    }
    return 0;
}
