// The network daemon's packet capture (10123, 20121). A start writes a
// capture file of made-up UDP frames in the capture folder (KESTA_PCAP_DIR
// when it is a plain absolute path, else "<root>/tmp/pcap"); nothing is
// captured from any interface. The reports follow the capture: state 3
// naming the file, then state 4 with each report's first new packet's file
// offset and the new packets' count; a stop reports state 6. The "capture"
// lines choose the packets, a failed start, short reports or another port.
#include "platform/daemons/DaemonControl.h"

#include "platform/daemons/IpcUnit.h"
#include "platform/daemons/KestaDaemons.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace daemonsim {

namespace {

// A shorter payload counts as a stop, whatever its first word holds.
constexpr size_t kSetup = 140;
constexpr size_t kReport = 268;
// Byte offsets into a report payload of kReport bytes. The file name takes bytes 4 to 131, so
// kFileSize at 132 follows it directly.
constexpr size_t kState = 0, kFile = 4, kFileField = 128, kFileSize = 132, kFirst = 140, kNew = 148, kStart = 160,
                 kEnd = 164, kEncapsulation = 172, kLength = 236, kBytes = 244, kTotal = 248;
// With one frame size for all packets, each takes 16 + 64 = 80 bytes of the file after the 24-byte
// header.
constexpr size_t kFileHeader = 24, kRecordHeader = 16, kFrame = 64;
constexpr int kPerReport = 4;

// Low word first, so the eight bytes read as one little-endian number.
void put64(uint8_t* p, uint64_t value)
{
    putLe32(p, static_cast<uint32_t>(value));
    putLe32(p + 4, static_cast<uint32_t>(value >> 32));
}

// An absolute path of plain steps (no "", "." or "..").
bool plainAbsolute(const std::string& path)
{
    if (path.size() < 2 || path[0] != '/' || path.size() > 100)
        return false;
    // The bound is <= so that a trailing slash is seen: "/a/" gives a last step from 3 to 3, which
    // is empty and refused.
    for (size_t from = 1; from <= path.size();) {
        size_t to = path.find('/', from);
        if (to == std::string::npos)
            to = path.size();
        const std::string step = path.substr(from, to - from);
        if (step.empty() || step == "." || step == "..")
            return false;
        from = to + 1;
    }
    return true;
}

std::string captureFolder(const std::string& root)
{
    // A value that is set but refused is passed over silently, and the folder under the root is
    // used.
    if (const char* set = std::getenv("KESTA_PCAP_DIR"); set && plainAbsolute(set))
        return set;
    return root + "/tmp/pcap";
}

bool makeFolders(const std::string& path)
{
    // Makes each parent before its child, starting at 1 so that a leading slash is not taken as a
    // step of its own.
    for (size_t at = 1; at <= path.size(); ++at)
        if (at == path.size() || path[at] == '/') {
            const std::string step = path.substr(0, at);
            if (mkdir(step.c_str(), 0755) != 0 && errno != EEXIST)
                return false;
        }
    // EEXIST above also comes back for a plain file, so the last step is checked here. lstat does
    // not follow a link, so a link as the last step is refused even when it leads to a folder.
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// One Ethernet frame: broadcast from the stand-in's MAC, IPv4 and UDP from
// 192.168.0.101:5000 to 192.168.0.102:5001, the packet's number as payload.
std::vector<uint8_t> frame(int number)
{
    std::vector<uint8_t> f(kFrame, 0);
    // 14 bytes Ethernet, 20 IPv4 and 8 UDP make 42, leaving 22 of payload. The lengths inside must
    // agree with kFrame: IPv4 total 0x32 = 50 = 20 + 30, UDP 0x1E = 30 = 8 + 22.
    const uint8_t head[] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x00, 0x5E, 0x00, 0x00, 0x01, 0x08, 0x00,
                            0x45, 0x00, 0x00, 0x32, 0x00, 0x00, 0x00, 0x00, 0x40, 0x11, 0x00, 0x00, 192,  168,
                            0,    101,  192,  168,  0,    102,  0x13, 0x88, 0x13, 0x89, 0x00, 0x1E, 0x00, 0x00};
    std::memcpy(f.data(), head, sizeof head);
    putLe32(f.data() + sizeof head, static_cast<uint32_t>(number));
    return f;
}

// The capture file; its name, or empty when it cannot be written.
std::string writeCapture(const std::string& folder, int packets, std::vector<uint32_t>* offsets)
{
    if (!makeFolders(folder))
        return {};
    std::string name = folder + "/capture-XXXXXX.pcap";
    // Replaces the X's inside name itself and creates the file, so each start gets a new one; 5 is
    // the length of ".pcap".
    const int fd = mkstemps(name.data(), 5);
    if (fd < 0)
        return {};
    std::vector<uint8_t> bytes(kFileHeader, 0);
    putLe32(&bytes[0], 0xA1B2C3D4u);
    putLe32(&bytes[4], 2u | 4u << 16);  // version 2.4
    putLe32(&bytes[16], 65535);         // snapshot length
    putLe32(&bytes[20], 1);             // Ethernet
    const uint32_t now = static_cast<uint32_t>(std::time(nullptr));
    for (int i = 1; i <= packets; ++i) {
        // Taken before the record header is appended, so it points at that header: 24, 104, 184
        // and so on.
        offsets->push_back(static_cast<uint32_t>(bytes.size()));
        uint8_t record[kRecordHeader];
        putLe32(record, now);
        putLe32(record + 4, static_cast<uint32_t>(1000 * i));
        putLe32(record + 8, kFrame);
        putLe32(record + 12, kFrame);
        bytes.insert(bytes.end(), record, record + kRecordHeader);
        const std::vector<uint8_t> f = frame(i);
        bytes.insert(bytes.end(), f.begin(), f.end());
    }
    size_t done = 0;
    // write may take only part of the bytes. An interrupted call is repeated; any other failure
    // leaves done short, which the check after the loop catches.
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    // close comes first in the condition so that the descriptor is released on either outcome. An
    // incomplete file is removed, never reported.
    if (close(fd) != 0 || done != bytes.size()) {
        unlink(name.c_str());
        return {};
    }
    // One entry more than there are packets: offsets[n] is the file's size after n packets, which
    // AnswerCapture relies on for its last report.
    offsets->push_back(static_cast<uint32_t>(bytes.size()));
    return name;
}

}  // namespace

void CKestaDaemons::AnswerCapture(const SReceived& unit, int delayMs)
{
    const bool start = unit.bytes.size() >= kUnitHeader + kSetup && getLe32(&unit.bytes[kUnitHeader]) != 0;
    // The stop below looks for queued reports under this same port, as the start queued them under
    // it.
    const int32_t port = capture_.port >= 0 ? capture_.port : unit.header.port;
    std::vector<std::vector<uint8_t>> reports;
    // Copies captureFile_ as it is at the call, so set that first. The name is cut to 127 bytes to
    // keep a closing zero. The reference returned is good only until the next call, which may move
    // the vector's elements.
    auto report = [&](int32_t state) -> std::vector<uint8_t>& {
        reports.emplace_back(kReport, 0);
        std::vector<uint8_t>& r = reports.back();
        putLe32(&r[kState], static_cast<uint32_t>(state));
        std::memcpy(&r[kFile], captureFile_.data(), std::min(captureFile_.size(), kFileField - 1));
        std::memcpy(&r[kEncapsulation], "Ethernet", 8);
        return r;
    };
    if (!start) {
        // A stopped capture reports nothing after its stop: the reports of
        // its start still queued go.
        outgoing_.erase(std::remove_if(outgoing_.begin(), outgoing_.end(),
                                       [&](const SOutgoing& o) {
                                           return o.bytes.size() >= kUnitHeader && getLe32(&o.bytes[12]) == 20121 &&
                                                  static_cast<int32_t>(getLe32(&o.bytes[20])) == port;
                                       }),
                        outgoing_.end());
        // captureFile_ is kept, so the stop still names the last file written.
        report(6);
    } else if (capture_.state == 5) {
        // Cleared so that the failed start does not name an earlier capture's file.
        captureFile_.clear();
        report(5);
    } else {
        std::vector<uint32_t> offsets;
        captureFile_ = writeCapture(captureFolder(options_.root), capture_.packets, &offsets);
        if (captureFile_.empty()) {
            std::fprintf(stderr, "kesta-daemons: network cannot write a capture file\n");
            report(5);
        } else {
            const uint32_t now = static_cast<uint32_t>(std::time(nullptr));
            // Nothing captured yet: no size, so nothing to index.
            putLe32(&report(3)[kStart], now);
            // The file is already complete; the reports only make it seem to grow. Ten packets
            // give counts 4, 4 and 2, first offsets 24, 344 and 664, and sizes 344, 664 and 824.
            // With no packets, only the state 3 report goes out.
            for (int first = 0; first < capture_.packets; first += kPerReport) {
                const int count = std::min(kPerReport, capture_.packets - first);
                const int total = first + count;
                std::vector<uint8_t>& r = report(4);
                put64(&r[kFileSize], offsets[size_t(total)]);
                putLe32(&r[kFirst], offsets[size_t(first)]);
                putLe32(&r[kNew], static_cast<uint32_t>(count));
                putLe32(&r[kStart], now);
                putLe32(&r[kEnd], now);
                put64(&r[kLength], offsets[size_t(total)]);
                // Frame bytes alone, without file or record headers: 256 after four packets.
                putLe32(&r[kBytes], static_cast<uint32_t>(total * kFrame));
                putLe32(&r[kTotal], static_cast<uint32_t>(total));
            }
        }
    }
    int at = delayMs;
    for (std::vector<uint8_t>& r : reports) {
        // Resized only now, since the fields above are written at fixed offsets and need the full
        // kReport bytes. A smaller size cuts fields off, a larger one adds zeros.
        r.resize(static_cast<size_t>(capture_.size), 0);
        Queue(unit.daemon, {unit.source}, buildUnit(20121, port, unit.header.cookie, r), at);
        at += capture_.gapMs;
    }
    std::fprintf(stderr, "kesta-daemons: network answers type=20121 port=%d reports=%zu to %s\n", port, reports.size(),
                 addressText(unit.source).c_str());
}

std::string captureCommand(CDaemonCall& call)
{
    CKestaDaemons::SCaptureRule& rule = call.Daemons().Capture();
    const std::vector<std::string>& w = call.Words();
    const std::string what = call.Argc() >= 1 ? w[1] : "";
    int64_t n = 0;
    // The one-word forms come before the test for two words. A "fail" holds for every later start
    // until "stock", which also takes back a port override, as "port" accepts no negative number.
    if (what == "fail" && call.Argc() == 1)
        rule.state = 5;
    else if (what == "stock" && call.Argc() == 1)
        rule = CKestaDaemons::SCaptureRule{};
    else if (call.Argc() != 2)
        return call.Usage();
    else if (what == "packets" && parseNumber(w[2], 0, 10000, &n))
        rule.packets = static_cast<int>(n);
    else if (what == "size" && parseNumber(w[2], 0, 65000, &n))
        rule.size = static_cast<int>(n);
    else if (what == "port" && parseNumber(w[2], 0, 0x7FFFFFFF, &n))
        rule.port = static_cast<int>(n);
    else if (what == "gap" && parseNumber(w[2], 0, 60000, &n))
        rule.gapMs = static_cast<int>(n);
    else
        return call.Usage();
    return call.Ok();
}

}  // namespace daemonsim
