#include "platform/daemons/ReceivedLog.h"

#include <arpa/inet.h>

namespace daemonsim {

std::string addressText(const sockaddr_in& address)
{
    char host[INET_ADDRSTRLEN] = "?";
    inet_ntop(AF_INET, &address.sin_addr, host, sizeof host);
    return std::string(host) + ":" + std::to_string(ntohs(address.sin_port));
}

std::string SReceived::Line() const
{
    std::string line = std::to_string(seq) + " " + daemonName(daemon) + " ";
    if (unit)
        line += "type=" + std::to_string(header.type) + " port=" + std::to_string(header.port) +
                " cookie=" + std::to_string(header.cookie) + " length=" + std::to_string(header.length);
    else
        line += "malformed bytes=" + std::to_string(bytes.size()) + " (" + why + ")";
    return line + " source=" + addressText(source);
}

const SReceived& CReceivedLog::Add(EDaemon daemon, const sockaddr_in& source, const uint8_t* data, size_t size)
{
    if (entries_.size() >= kNewest)
        entries_.pop_front();
    SReceived r;
    r.seq = next_++;
    r.daemon = daemon;
    r.source = source;
    r.unit = parseUnit(data, size, &r.header, &r.why);
    r.bytes.assign(data, data + size);
    entries_.push_back(std::move(r));
    return entries_.back();
}

std::vector<const SReceived*> CReceivedLog::From(uint64_t seq) const
{
    std::vector<const SReceived*> out;
    for (const SReceived& r : entries_)
        if (r.seq >= seq)
            out.push_back(&r);
    return out;
}

const SReceived* CReceivedLog::Find(uint64_t seq) const
{
    for (const SReceived& r : entries_)
        if (r.seq == seq)
            return &r;
    return nullptr;
}

}  // namespace daemonsim
