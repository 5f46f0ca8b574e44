// CKestaResultOBJ_BTHSrvDetect: the answer of one service detection: the
// last 208-byte report 20501 for the overall state, and every report kept
// whole under the service-record index it carries. The dialog that asks
// owns it.
#pragma once

#include "client/KestaResultOBJ_BTHList.h"

constexpr int KESTA_BTH_SRVDETECT_SIZE = 208;
// The service record inside a report.
constexpr int KESTA_BTH_SRVDETECT_RECORD = 44;

class CKestaResultOBJ_BTHSrvDetect : public CKestaResultOBJ_BTHList {
public:
    static constexpr SLayout kLayout = {20501, KESTA_BTH_SRVDETECT_SIZE, 9, 10, 0, KESTA_BTH_SRVDETECT_SIZE};
    explicit CKestaResultOBJ_BTHSrvDetect(int port) : CKestaResultOBJ_BTHList(port, kLayout) {}

    int getSrvRetNumber() { return m_bValid ? m_iCapacity : 0; }
    int getSrvRetValid() { return m_bValid ? m_iValidCount : 0; }
    // The whole report of that index, or null.
    const unsigned char* getSrvRetData(int index) { return m_bValid ? recordAt(index) : nullptr; }
    // In progress, then failed before aborted, else "Accomplished"; empty
    // while not valid. A null text is ignored. 0.
    int fillOverallStatusCaption(char* text, size_t size);
};
