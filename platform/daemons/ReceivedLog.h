#pragma once
// Every datagram the daemons received, newest kNewest kept: which daemon,
// the source, the header fields (or why it is no unit) and its bytes.

#include "platform/daemons/IpcUnit.h"
#include "platform/daemons/Scenario.h"

#include <cstdint>
#include <deque>
#include <netinet/in.h>
#include <string>
#include <vector>

namespace daemonsim {

struct SReceived {
    uint64_t seq = 0;
    EDaemon daemon = EDaemon::Engine;
    sockaddr_in source{};
    bool unit = false;  // false: malformed, see why
    SUnitHeader header;
    std::string why;
    std::vector<uint8_t> bytes;

    // "SEQ DAEMON type=T port=P cookie=C length=L source=A:P", or
    // "SEQ DAEMON malformed bytes=N (WHY) source=A:P".
    std::string Line() const;
};

std::string addressText(const sockaddr_in& address);

class CReceivedLog {
public:
    static constexpr size_t kNewest = 65536;

    const SReceived& Add(EDaemon daemon, const sockaddr_in& source, const uint8_t* data, size_t size);
    // The entries from seq on, oldest first.
    std::vector<const SReceived*> From(uint64_t seq) const;
    const SReceived* Find(uint64_t seq) const;
    uint64_t Next() const { return next_; }
    void Clear() { entries_.clear(); }

private:
    std::deque<SReceived> entries_;
    uint64_t next_ = 1;
};

}  // namespace daemonsim
