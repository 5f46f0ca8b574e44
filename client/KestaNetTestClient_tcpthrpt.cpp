#include "client/KestaNetTestClient_tcpthrpt.h"

#include "store/StoreWire.h"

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
    std::snprintf(text, KESTA_TCPTHRPT_CAPTION_SIZE, "%s", caption);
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
        std::memcpy(m_session, bytes, sizeof m_session);
        m_bValid = word(kValid) != 0;
        if (m_bValid && word(kServer) != 0) {
            int32_t count = word(kServerSessions);
            if (count < 0 || count > KESTA_TCPTHRPT_MAX_SESSIONS)
                count = 0;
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
        if (index >= 0 && index < m_iSessions && wordOf(bytes, kSessionOf) == m_iSessions) {
            std::memcpy(m_pSessions + size_t(index) * KESTA_TCPTHRPT_SESSION_SIZE, bytes, KESTA_TCPTHRPT_SESSION_SIZE);
            return 0;
        }
    }
    return -1;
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
int CKestaNetTestClient_tcpthrpt::isInClientMode() { return m_bValid && !word(kServer) ? 1 : 0; }
int CKestaNetTestClient_tcpthrpt::isInServerMode() { return m_bValid && word(kServer) ? 1 : 0; }
int CKestaNetTestClient_tcpthrpt::getSrvSessionSize() { return isInServerMode() ? m_iSessions : 0; }
// clang-format on

int CKestaNetTestClient_tcpthrpt::getSrvSessionNumber()
{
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
    return m_bValid ? m_session + (word(kServer) ? 64 : 68) : nullptr;
}

const unsigned char* CKestaNetTestClient_tcpthrpt::getSrvSessionData(int index)
{
    if (!isInServerMode() || index < 0 || index >= m_iSessions)
        return nullptr;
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
    put(text, !m_bValid ? "" : word(kServer) ? "Server" : "Client");
    return 0;
}

int CKestaNetTestClient_tcpthrpt::fillOverallStatusCaption(char* text)
{
    const bool server = word(kServer) != 0;
    if (!m_bValid) {
        put(text, "");
    } else if (word(kRunning) && !server) {
        put(text, "In Progress...");
    } else if (word(kRunning)) {
        if (word(kRunningSessions) > 0)
            std::snprintf(text, KESTA_TCPTHRPT_CAPTION_SIZE, "Running: %d Running Sessions!",
                          static_cast<int>(word(kRunningSessions)));
        else
            put(text, "Running ...");
    } else if (word(kFailed) && server) {
        put(text, "FAILED");
    } else if (word(kFailed)) {
        put(text, word(kNoResolve)   ? "Error: Can't Resolve Target Address!"
                  : word(kNoConnect) ? "Error: Can't Connect to Target!"
                  : !word(kNoSend)   ? "FAILED"
                                     : "Error: Can't Send to Target any more!");
    } else {
        put(text, word(kAborted) ? "Test Abort" : "PASS");
    }
    return 0;
}

int CKestaNetTestClient_tcpthrpt::fillSrvSessionOverallStatusCaption(int index, char* text)
{
    const unsigned char* record = isSrvSessionValid(index) ? getSrvSessionData(index) : nullptr;
    if (!record)
        put(text, "");
    else
        put(text, wordOf(record, 1)   ? "In Progress..."
                  : wordOf(record, 2) ? "FAILED"
                  : wordOf(record, 3) ? "Test Abort"
                                      : "Test Finished");
    return 0;
}
