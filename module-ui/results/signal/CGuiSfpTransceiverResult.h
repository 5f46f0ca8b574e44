// CGuiSfpTransceiverResult: the plugged transceiver's compliance codes (its
// eight code bytes) as a wrapped text of three lines: SONET/SDH with the
// reach compliance, Gigabit Ethernet and Fibre Channel
// (SfpTransceiverTexts.def). 120 pixels high; "*" while the result is not
// valid.
#pragma once

#include "module-ui/widgets/CGuiResult.h"

#include <cstddef>
#include <cstdint>

class CUint8ArrayResult;

class CGuiSfpTransceiverResult : public CGuiResult {
public:
    static constexpr size_t BUFFER = 1024;
    static constexpr int HEIGHT = 120;

    CGuiSfpTransceiverResult(CBoolParameter* condition, const char* title, CUint8ArrayResult* codes);

    void onDraw(CDC* dc) override;

    // The compliance text of eight code bytes, cut to `size` - 1 characters.
    static void describe(const uint8_t (&codes)[8], char* out, size_t size);
    // The text drawn last.
    const char* getCodesText() const { return m_szCodes; }

private:
    CUint8ArrayResult* m_pCodes;
    char m_szCodes[BUFFER] = "";
};
