// The Bluetooth scan and pair results: the last report as status, and the
// records its count announces (outside 0 to KESTA_BTH_MAX_RECORDS: none),
// each stored under the index the report carries.
#pragma once

#include "client/KestaClientOBJ_base.h"

constexpr int KESTA_BTH_MAX_RECORDS = 256;
constexpr int KESTA_BTH_SCAN_SIZE = 296;
constexpr int KESTA_BTH_PAIR_SIZE = 280;
constexpr int KESTA_BTH_SERVICE_SIZE = 164;
// Room of the captions.
constexpr int KESTA_BTH_CAPTION_SIZE = 64;

class CKestaResultOBJ_BTHList : public CKestaClientOBJ_base {
public:
    struct SLayout {
        int32_t report;
        int32_t statusSize;
        int32_t countWord;
        int32_t indexWord;
        int32_t recordOffset;
        int32_t recordSize;
    };
    CKestaResultOBJ_BTHList(int port, const SLayout& layout) : CKestaClientOBJ_base(port), m_layout(layout) {}
    ~CKestaResultOBJ_BTHList() override;

    // The report, or -1 when it is none of the layout's.
    int addDataReport(int port, int type, const void* data, int size) override;
    // Releases the records and clears every member.
    int onCleanOBJ() override;

    virtual int isResultValid();
    virtual int isTestRunning();

protected:
    int32_t statusWord(int index) const;
    const unsigned char* recordAt(int index) const;
    void releaseRecords();
    // "In Progress...", "Aborted", "FAILED", then accomplished (when the
    // word is given and set) "Accomplished", else "Finished"; empty while
    // not valid.
    void fillCaption(char* text, int abortedWord, int failedWord, int accomplishedWord);

    SLayout m_layout;
    int32_t m_bValid = 0;
    int32_t m_iCapacity = 0;
    int32_t m_iValidCount = 0;
    unsigned char m_status[KESTA_BTH_SCAN_SIZE] = {};
    unsigned char* m_pRecords = nullptr;
};

class CKestaResultOBJ_BTHScan : public CKestaResultOBJ_BTHList {
public:
    static constexpr SLayout kLayout = {20502, KESTA_BTH_SCAN_SIZE, 5, 6, 0, KESTA_BTH_SCAN_SIZE};
    explicit CKestaResultOBJ_BTHScan(int port) : CKestaResultOBJ_BTHList(port, kLayout) {}

    int addDataReport(int port, int type, const void* data, int size) override;
    int onCleanOBJ() override;

    int getScanRetNumber() { return m_bValid ? m_iCapacity : 0; }
    int getScanRetValid() { return m_bValid ? m_iValidCount : 0; }
    int getScanSelIndex();
    int setScanSelIndex(int index);
    const unsigned char* getScanRetData(int index);
    int fillOverallStatusCaption(char* text);

private:
    int32_t m_iSelected = -1;
};

class CKestaResultOBJ_BTHPair : public CKestaResultOBJ_BTHList {
public:
    static constexpr SLayout kLayout = {20503, KESTA_BTH_PAIR_SIZE, 27, 28, 116, KESTA_BTH_SERVICE_SIZE};
    explicit CKestaResultOBJ_BTHPair(int port) : CKestaResultOBJ_BTHList(port, kLayout) {}

    // Words 1 (accomplished) and 5 (paired) both set.
    int isDevPaired();
    const unsigned char* getPairRetData() { return m_bValid ? m_status : nullptr; }
    int getPairSrvRetNumber() { return m_iCapacity; }
    int getPairSrvRetValid() { return m_iValidCount; }
    const unsigned char* getPairSrvRetData(int index) { return recordAt(index); }
    int fillOverallStatusCaption(char* text);
};
