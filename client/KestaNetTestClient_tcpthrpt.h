// The TCP throughput test's sub-client: keeps the session record (report
// 20118) and, in server mode, one record per server session (20119), the
// number of them as the session record announces (a count outside 0 to
// KESTA_TCPTHRPT_MAX_SESSIONS counts as 0).
#pragma once

#include "client/KestaClientOBJ_base.h"

constexpr int KESTA_TCPTHRPT_RESULT_SIZE = 168;
constexpr int KESTA_TCPTHRPT_SESSION_SIZE = 160;
constexpr int KESTA_TCPTHRPT_MAX_SESSIONS = 256;
// Room of the captions.
constexpr int KESTA_TCPTHRPT_CAPTION_SIZE = 128;

class CKestaNetTestClient_tcpthrpt : public CKestaClientOBJ_base {
public:
    explicit CKestaNetTestClient_tcpthrpt(int port) : CKestaClientOBJ_base(port) {}
    ~CKestaNetTestClient_tcpthrpt() override;

    // 0 when the report was taken (a 20118, or a 20119 that fits the
    // sessions), else -1.
    int addDataReport(int port, int type, const void* data, int size) override;
    int onResetResult() override;
    // Its own TCP throughput profile (type 10109) at its initial values: the
    // setup block sent with 10122.
    CStoreOBJ_base* allocProfileStore() override;

    virtual int isResultValid();
    virtual int isTestRunning();

    int isInClientMode();
    int isInServerMode();
    int getSrvSessionSize();
    int getSrvSessionNumber();
    const unsigned char* getSessionData();
    const unsigned char* getSessionStat();
    const unsigned char* getSrvSessionData(int index);
    int isSrvSessionValid(int index);
    const unsigned char* getSrvSessionStat(int index);
    // Into text (KESTA_TCPTHRPT_CAPTION_SIZE bytes); 0.
    int fillModeCaption(char* text);
    int fillOverallStatusCaption(char* text);
    int fillSrvSessionOverallStatusCaption(int index, char* text);

private:
    int32_t word(int index) const;
    void freeSessions();

    int32_t m_bValid = 0;
    int32_t m_iSessions = 0;
    unsigned char m_session[KESTA_TCPTHRPT_RESULT_SIZE] = {};
    unsigned char* m_pSessions = nullptr;
};
