// CGuiVfDataResult: the VF page's "Data" row, the received byte of the
// chosen timeslot or channel as eight binary digits. The byte's index is the
// channel setting plus a fixed offset (E1: 0, the timeslot itself; DS1: -1,
// channels count from 1). An index outside the data result, like an invalid
// result, shows "*". User-interface thread only.
#pragma once

#include "module-ui/widgets/CGuiResult.h"

#include <cstdint>

class CUint8ArrayResult;
class CUint8Parameter;

class CGuiVfDataResult : public CGuiResult {
public:
    CGuiVfDataResult(CBoolParameter* condition, const char* title, CUint8ArrayResult* data, CUint8Parameter* channel,
                     int offset);
    ~CGuiVfDataResult() override = default;

    void onPrint() override;
    void onDraw(CDC* dc) override;

private:
    // The shown byte; false when there is none to show.
    bool byteOf(uint8_t& byte) const;

    CUint8ArrayResult* m_pData;
    CUint8Parameter* m_pChannel;
    int m_nOffset;
};
