/*
 * Keeps the latest throughput report and turns it into status values and caption texts. A session
 * report overwrites m_session and, when valid and in server mode, also sets the size of the
 * m_pSessions array, which the per-session reports then fill record by record. The session report
 * therefore has to come first, or the others have no record to land in and are refused. The data
 * getters hand out pointers into these two buffers, and onResetResult empties both.
 */
#include "client/KestaNetTestClient_tcpthrpt.h"

#include "store/StoreWire.h"
#include "store/iptools/KestaProfile_IpTcpThrpt.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace {

// Words of the session record.
enum { kValid = 0, kRunning = 1, kFailed = 2, kAborted = 3, kServer = 5, kServerSessions = 8, kRunningSessions = 9 };
// Client-mode error flags.
enum { kNoResolve = 8, kNoConnect = 9, kNoSend = 10 };
// Words of a server-session record.
enum { kSessionOf = 5, kSessionIndex = 6 };

int32_t wordOf(const unsigned char* record, int index)
{
    return qostore_get32(record + 4 * index);
}

void put(char* text, const char* caption)
{
    // A longer caption is cut to 127 bytes and its terminator; a null text is ignored.
    if (text)
        std::snprintf(text, KESTA_TCPTHRPT_CAPTION_SIZE, "%s", caption);
}

// The table's text with its first "%s" replaced by count: a translated text
// is never used as a format.
void fillCount(char* text, const char* pattern, const char* count)
{
    if (!text)
        return;
    const char* at = std::strstr(pattern, "%s");
    if (!at) {
        put(text, pattern);
        return;
    }
    // With the pattern "Run %s now" and count "3", at - pattern is 4, so "Run " is written, then
    // "3", then " now" from at + 2.
    std::snprintf(text, KESTA_TCPTHRPT_CAPTION_SIZE, "%.*s%s%s", static_cast<int>(at - pattern), pattern, count,
                  at + 2);
}

}  // namespace

CKestaNetTestClient_tcpthrpt::~CKestaNetTestClient_tcpthrpt()
{
    freeSessions();
}

int32_t CKestaNetTestClient_tcpthrpt::word(int index) const
{
    return wordOf(m_session, index);
}

// Pointer and count change together: the loops and range checks rely on a count of 0 whenever
// there is no array.
void CKestaNetTestClient_tcpthrpt::freeSessions()
{
    delete[] m_pSessions;
    m_pSessions = nullptr;
    m_iSessions = 0;
}

int CKestaNetTestClient_tcpthrpt::addDataReport(int port, int type, const void* data, int size)
{
    if (port != getPortID() || !data)
        return -1;
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (type == 20118 && size >= KESTA_TCPTHRPT_RESULT_SIZE) {
        // Takes the fixed record size; whatever a longer report carries beyond it is ignored.
        std::memcpy(m_session, bytes, sizeof m_session);
        m_bValid = word(kValid) != 0;
        if (m_bValid && word(kServer) != 0) {
            int32_t count = word(kServerSessions);
            if (count < 0 || count > KESTA_TCPTHRPT_MAX_SESSIONS)
                count = 0;
            // An unchanged count keeps the records already received. A changed one starts with
            // zeroed records, which read as not valid until their own report arrives. If the
            // allocation fails the count stays 0, and per-session reports are refused.
            if (count != m_iSessions) {
                freeSessions();
                if (count > 0) {
                    m_pSessions = new (std::nothrow) unsigned char[size_t(count) * KESTA_TCPTHRPT_SESSION_SIZE]();
                    m_iSessions = m_pSessions ? count : 0;
                }
            }
        }
        return 0;
    }
    if (type == 20119 && size >= KESTA_TCPTHRPT_SESSION_SIZE) {
        const int32_t index = wordOf(bytes, kSessionIndex);
        // Word 5 has to repeat the current session count, which turns away records meant for an
        // array of another size. With 4 sessions, index 2 is stored at byte 320; with 0 sessions
        // no index passes, so a null array is never written.
        if (index >= 0 && index < m_iSessions && wordOf(bytes, kSessionOf) == m_iSessions) {
            std::memcpy(m_pSessions + size_t(index) * KESTA_TCPTHRPT_SESSION_SIZE, bytes, KESTA_TCPTHRPT_SESSION_SIZE);
            return 0;
        }
    }
    return -1;
}

CStoreOBJ_base* CKestaNetTestClient_tcpthrpt::allocProfileStore()
{
    if (getPortID() < 1)
        return nullptr;
    // Created directly rather than through allocStoreOf, and given its defaults before it is
    // handed out.
    auto* profile = new CKestaProfile_IpTcpThrpt(getPortID());
    profile->initDefault();
    return profile;
}

int CKestaNetTestClient_tcpthrpt::onResetResult()
{
    freeSessions();
    m_bValid = 0;
    std::memset(m_session, 0, sizeof m_session);
    return CKestaClientOBJ_base::onResetResult();
}

// clang-format off
int CKestaNetTestClient_tcpthrpt::isResultValid() { return m_bValid; }
int CKestaNetTestClient_tcpthrpt::isTestRunning() { return m_bValid && word(kRunning) ? 1 : 0; }
// Without a valid session record this and isInServerMode both answer 0, so neither is simply the
// opposite of the other.
int CKestaNetTestClient_tcpthrpt::isInClientMode() { return m_bValid && !word(kServer) ? 1 : 0; }
int CKestaNetTestClient_tcpthrpt::isInServerMode() { return m_bValid && word(kServer) ? 1 : 0; }
int CKestaNetTestClient_tcpthrpt::getSrvSessionSize() { return isInServerMode() ? m_iSessions : 0; }
// clang-format on

int CKestaNetTestClient_tcpthrpt::getSrvSessionNumber()
{
    // Counts the records whose word 0 is set; in server mode this can be below getSrvSessionSize
    // while sessions have yet to report.
    int valid = 0;
    for (int i = 0; i < m_iSessions; ++i)
        valid += wordOf(m_pSessions + size_t(i) * KESTA_TCPTHRPT_SESSION_SIZE, 0) != 0;
    return valid;
}

const unsigned char* CKestaNetTestClient_tcpthrpt::getSessionData()
{
    return m_bValid ? m_session : nullptr;
}

const unsigned char* CKestaNetTestClient_tcpthrpt::getSessionStat()
{
    // The statistics begin at byte 64 of the record in server mode and at byte 68 in client mode.
    return m_bValid ? m_session + (word(kServer) ? 64 : 68) : nullptr;
}

const unsigned char* CKestaNetTestClient_tcpthrpt::getSrvSessionData(int index)
{
    if (!isInServerMode() || index < 0 || index >= m_iSessions)
        return nullptr;
    // The pointer goes stale when a session report changes the count or the result is reset, as
    // both free the array.
    return m_pSessions + size_t(index) * KESTA_TCPTHRPT_SESSION_SIZE;
}

int CKestaNetTestClient_tcpthrpt::isSrvSessionValid(int index)
{
    const unsigned char* record = getSrvSessionData(index);
    return record && wordOf(record, 0) ? 1 : 0;
}

const unsigned char* CKestaNetTestClient_tcpthrpt::getSrvSessionStat(int index)
{
    const unsigned char* record = getSrvSessionData(index);
    return record ? record + 60 : nullptr;
}

int CKestaNetTestClient_tcpthrpt::fillModeCaption(char* text)
{
    put(text, !m_bValid ? "" : word(kServer) ? g_strTcpThrptServer : g_strTcpThrptClient);
    return 0;
}

int CKestaNetTestClient_tcpthrpt::fillOverallStatusCaption(char* text)
{
    // The order of the cases below matters: running outranks failed, failed outranks aborted, and
    // pass is what remains.
    const bool server = word(kServer) != 0;
    if (!m_bValid) {
        put(text, "");
    } else if (word(kRunning) && !server) {
        put(text, g_strInProgress);
    } else if (word(kRunning)) {
        if (word(kRunningSessions) > 0) {
            char count[16];
            std::snprintf(count, sizeof count, "%d", static_cast<int>(word(kRunningSessions)));
            fillCount(text, g_strTcpThrptRunningSessions, count);
        } else
            put(text, g_strTcpThrptRunning);
    } else if (word(kFailed) && server) {
        put(text, g_strFailed);
    } else if (word(kFailed)) {
        // Words 8 and 9 are session counts in server mode and error flags in client mode, so they
        // are read as flags only after the server case is dealt with. Resolve outranks connect and
        // connect outranks send; with none set, the plain failure text is used.
        put(text, word(kNoResolve)   ? g_strTcpThrptErrResolve
                  : word(kNoConnect) ? g_strTcpThrptErrConnect
                  : !word(kNoSend)   ? g_strFailed
                                     : g_strTcpThrptErrSend);
    } else {
        put(text, word(kAborted) ? g_strTestAbort : g_strPass);
    }
    return 0;
}

int CKestaNetTestClient_tcpthrpt::fillSrvSessionOverallStatusCaption(int index, char* text)
{
    // An index out of range and a record not yet filled both give an empty caption. Otherwise the
    // first set word of 1, 2 and 3 decides, and none set means finished.
    const unsigned char* record = isSrvSessionValid(index) ? getSrvSessionData(index) : nullptr;
    if (!record)
        put(text, "");
    else
        put(text, wordOf(record, 1)   ? g_strInProgress
                  : wordOf(record, 2) ? g_strFailed
                  : wordOf(record, 3) ? g_strTestAbort
                                      : g_strTcpThrptFinished);
    return 0;
}
