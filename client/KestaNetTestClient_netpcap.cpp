/*
 * Follows a packet capture that is written to a file. Each accepted report is copied into the
 * result's status block, then decides whether the capture file is opened, kept or closed, and
 * which packet numbers enter the index. The index is a list of blocks of 100 entries, newest
 * first, reached through the result object; the client itself holds the file descriptor and two
 * flags. A result object must exist before reports arrive, and a file newly opened by a report
 * starts a fresh index.
 */
#include "client/KestaNetTestClient_netpcap.h"

#include "base/qolog.h"
#include "store/KestaFeatureRecords.h"
#include "store/StoreOBJ_base.h"
#include "store/StoreWalk.h"
#include "store/StoreWire.h"
#include "store/features/KestaPcapXml.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

int32_t CKestaNetTestClient_netpcap::NETPCAP_DBGLEVEL = -1;

namespace {

// Words and fields of the capture report.
constexpr int kState = 0;
constexpr int kPath = 4;
constexpr int kPathSize = 128;
// Word indexes, not byte offsets like kPath: kTotal 62 is read at byte 248.
constexpr int kNewA = 33, kNewB = 34, kFirstPosition = 35, kNewCount = 37, kPagesWord = 42, kTotal = 62;

int32_t word(const unsigned char* report, int index)
{
    return qostore_get32(report + 4 * index);
}

}  // namespace

CKestaNetTestClient_netpcap::~CKestaNetTestClient_netpcap()
{
    closeCaptureFile();
}

CStoreOBJ_base* CKestaNetTestClient_netpcap::allocProfileStore()
{
    return allocStoreOf(getPortID(), 10111);
}

CStoreOBJ_base* CKestaNetTestClient_netpcap::allocResultStore()
{
    return allocStoreOf(getPortID(), 12503);
}

CKestaResult_PCap* CKestaNetTestClient_netpcap::pcapResult()
{
    return dynamic_cast<CKestaResult_PCap*>(m_pResultOBJ);
}

int CKestaNetTestClient_netpcap::onCleanOBJ()
{
    closeCaptureFile();
    return CKestaClientOBJ_base::onCleanOBJ();
}

int CKestaNetTestClient_netpcap::reopenCaptureFile()
{
    CKestaResult_PCap* result = pcapResult();
    // The path comes from the stored status block, which addDataReport copies from the reports.
    // The index is left as it is, so its file positions survive the reopening.
    if (m_iFile < 0 && result)
        openFile(static_cast<const unsigned char*>(result->getStoreBuffPtr()));
    return m_iFile >= 0 ? 0 : -1;
}

void CKestaNetTestClient_netpcap::closeCaptureFile()
{
    if (m_iFile >= 0)
        ::close(m_iFile);
    // With -1 set here a second call does nothing, so the destructor can follow onCleanOBJ without
    // closing a descriptor number that has since been reused.
    m_iFile = -1;
}

int CKestaNetTestClient_netpcap::cleanTestResult()
{
    if (CKestaResult_PCap* result = pcapResult())
        result->cleanTestResult();
    m_bRunning = m_bWithResult = 0;
    return 0;
}

int CKestaNetTestClient_netpcap::pcapTest_start(CWnd*)
{
    closeCaptureFile();
    cleanTestResult();
    m_bRunning = 1;
    return 0;
}

int CKestaNetTestClient_netpcap::pcapTest_stop(CWnd* reply)
{
    // Only the capture setup has the 140 bytes the command carries.
    auto* setup = m_pProfileOBJ && m_pProfileOBJ->getStoreType() == 10111
                      ? static_cast<unsigned char*>(m_pProfileOBJ->getStoreBuffPtr())
                      : nullptr;
    if (setup) {
        // This clears the word in the stored profile itself, not in a copy.
        qostore_put32(setup, 0);
        sendTestCommand(10123, getPortID(), setup, KESTA_PCAP_SETUP_SIZE, reply);
    }
    m_bRunning = 0;
    return 0;
}

void CKestaNetTestClient_netpcap::openFile(const unsigned char* report)
{
    char path[kPathSize + 1];
    std::memcpy(path, report + kPath, kPathSize);
    // The field may fill all 128 bytes without a terminator, hence the extra byte.
    path[kPathSize] = '\0';
    if (!path[0])
        return;
    if (!kesta_pcap_in_capture_dir(path)) {
        quorlog(0, "capture file(%s) is not inside the capture folder!", path);
        return;
    }
    // Each folder on the way is opened without following a link too.
    std::string leaf;
    const int dir = qostore_walk_parent(path, &leaf);
    // O_NOFOLLOW refuses a link as the last component, and O_NONBLOCK keeps the open from hanging
    // on a FIFO before the check below can turn it down.
    const int fd = dir < 0 ? -1 : ::openat(dir, leaf.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (dir >= 0)
        ::close(dir);
    struct stat st;
    // Checked on the open descriptor rather than the path, so the file checked is the one that
    // will be read.
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        quorlog(0, "capture file(%s) is no regular file!", path);
        return;
    }
    if (fd < 0) {
        quorlog(0, "capture file(%s) open failed!(errno=%d)", path, errno);
        return;
    }
    m_iFile = fd;
}

// Enters packets total - count + 1 to total. Block num holds packets num * 100 + 1 to num * 100 +
// 100. With total 250 and count 60 the first packet is 191 and the last block 2: block 1 gets 191
// to 200 in entries 90 to 99, block 2 gets 201 to 250 in entries 0 to 49.
void CKestaNetTestClient_netpcap::indexPackets(CKestaResult_PCap& result, int32_t total, int32_t count,
                                               int32_t position)
{
    // Turned down are a count outside 1 to total, a total below the one already indexed, and a
    // jump of more than KESTA_PCAP_MAX_NEW_BLOCKS blocks, which bounds what one report can
    // allocate.
    stPCapNodes_head* head = result.getPCapNodes_head();
    // A report that does not follow the index leaves it as it is.
    if (count < 1 || count > total || total < head->total ||
        int64_t{total} / 100 - head->newest->num > KESTA_PCAP_MAX_NEW_BLOCKS) {
        quorlog(0, "capture report(total=%d, new=%d) does not fit the index!", static_cast<int>(total),
                static_cast<int>(count));
        return;
    }
    const int32_t first = total - count + 1;
    // At a multiple of 100 this is already the next block, still empty: total 200 gives block 2,
    // whose first packet is 201.
    const int32_t last = total / 100;
    if (last > head->newest->num) {
        if (!(head = result.pcapNodes_add(last)))
            return;
        quorlog(NETPCAP_DBGLEVEL > 1 ? NETPCAP_DBGLEVEL : -1,
                "nodeStartPktNum = %d,startPktNum=%d,(pTmpNode->num + 1)*100 = %d", (first - 1) % 100, first,
                ((first - 1) / 100 + 1) * 100);
    }
    // Set after the blocks are added, so a failed add leaves the old total.
    head->total = total;
    const int32_t firstBlock = (first - 1) / 100;
    for (stPCapNodes_node* node = head->newest; node && node->num >= firstBlock; node = node->next) {
        const int64_t from = std::max<int64_t>(first, int64_t{node->num} * 100 + 1);
        const int64_t to = std::min<int64_t>(total, int64_t{node->num} * 100 + 100);
        for (int64_t p = from; p <= to; ++p) {
            stKesta_PCapEntry& entry = node->entries[(p - 1) % 100];
            entry.pktNum = static_cast<int32_t>(p);
            // The report gives the position of its first new packet alone; the others are entered
            // with 0.
            entry.filePos = p == first ? position : 0;
        }
    }
}

int CKestaNetTestClient_netpcap::addDataReport(int port, int type, const void* data, int size)
{
    CKestaResult_PCap* result = pcapResult();
    if (!result || (!result->getPCapNodes_head() && !result->pcapNodes_init(1)))
        return -1;
    if (port != getPortID())
        return -1;
    if (type != 20121 || !data || size < KESTA_PCAP_STATUS_SIZE)
        return -1;
    const auto* report = static_cast<const unsigned char*>(data);
    auto* status = static_cast<unsigned char*>(result->getStoreBuffPtr());
    // Word 42 belongs to the capture pages.
    unsigned char pages[4];
    // The copy below replaces the whole status block, so this word is saved and put back around
    // it.
    std::memcpy(pages, status + 4 * kPagesWord, 4);
    std::memcpy(status, report, KESTA_PCAP_STATUS_SIZE);
    std::memcpy(status + 4 * kPagesWord, pages, 4);
    m_bWithResult = 1;
    const int32_t state = word(report, kState);
    if (state != 3 && state != 4) {
        m_bRunning = 0;
        closeCaptureFile();
        return 0;
    }
    m_bRunning = 1;
    // While no file is held, each running report tries again, so a path that comes late is still
    // picked up.
    if (m_iFile < 0) {
        openFile(report);
        // A capture file opened anew numbers its packets from 1 again.
        if (m_iFile >= 0 && !result->pcapNodes_init(1)) {
            // Closing makes the next running report open the file and set up the index again; with
            // the file left open, that step would be skipped.
            closeCaptureFile();
            return -1;
        }
    }
    if (m_iFile >= 0 && (word(report, kNewA) || word(report, kNewB)))
        indexPackets(*result, word(report, kTotal), word(report, kNewCount), word(report, kFirstPosition));
    // Without a file the capture does not count as running, whatever the state word says.
    if (m_iFile < 0)
        m_bRunning = 0;
    return 0;
}

// clang-format off
int CKestaNetTestClient_netpcap::getPCapResultFromFile(int, int32_t, int, void*) { return -1; }
int CKestaNetTestClient_netpcap::getPcapPayloadFromFile(int, int32_t, int32_t*, char**) { return -1; }
int CKestaNetTestClient_netpcap::getNextPacketOffset(int, int32_t) { return -1; }
// clang-format on
