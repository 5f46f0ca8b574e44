// The packet-capture sub-client of a network port: follows the capture
// reports (20121), keeps the capture file open while a capture with packets
// runs, and indexes packet numbers to file positions in the capture result.
#pragma once

#include "client/KestaClientOBJ_base.h"

constexpr int KESTA_PCAP_SETUP_SIZE = 140;
// Most blocks one report may add to the index.
constexpr int KESTA_PCAP_MAX_NEW_BLOCKS = 10000;

class CKestaResult_PCap;

class CKestaNetTestClient_netpcap : public CKestaClientOBJ_base {
public:
    explicit CKestaNetTestClient_netpcap(int port) : CKestaClientOBJ_base(port) {}
    ~CKestaNetTestClient_netpcap() override;

    // 0, or -1 (11 another port, 12 another type or short, 21 no index).
    int addDataReport(int port, int type, const void* data, int size) override;
    int onCleanOBJ() override;
    CStoreOBJ_base* allocProfileStore() override;
    CStoreOBJ_base* allocResultStore() override;

    virtual int isPCapRunning() { return m_bRunning; }
    virtual int isWithPCapResult() { return m_bWithResult; }
    // Resets the client and closes a capture file still held; sends
    // nothing (the page sends the start). 0.
    virtual int pcapTest_start(CWnd* reply);
    // 10123 with the profile (word 0 cleared). 0.
    virtual int pcapTest_stop(CWnd* reply);

    int cleanTestResult();

    // The capture file's readers of the result pages: a packet's 188-byte
    // record (kind 0 trace, 1 frame details) and its payload lines (128
    // bytes each, on the heap) at a file position, and the position of the
    // packet after one. They read nothing here and answer -1.
    static int getPCapResultFromFile(int file, int32_t position, int kind, void* record);
    static int getPcapPayloadFromFile(int file, int32_t position, int32_t* lines, char** buffer);
    static int getNextPacketOffset(int file, int32_t position);
    int isCaptureFileOpen() const { return m_iFile >= 0; }
    // The open capture file (read-only), -1 when none is held.
    int getCaptureFile() const { return m_iFile; }
    // When none is held, opens the file the result record names under the
    // same rules as a report's; 0 when one is held then, else -1.
    int reopenCaptureFile();
    void closeCaptureFile();

    static int32_t NETPCAP_DBGLEVEL;

private:
    CKestaResult_PCap* pcapResult();
    // The capture file read-only, never through a link, regular files only,
    // and only inside the capture folder.
    void openFile(const unsigned char* report);
    void indexPackets(CKestaResult_PCap& result, int32_t total, int32_t count, int32_t position);

    int32_t m_bRunning = 0;
    int32_t m_bWithResult = 0;
    int m_iFile = -1;
};
