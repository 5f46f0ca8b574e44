// CPrbsDWordParameter: the user word of a pattern test as a string of the
// digits 0 and 1 whose length is the pattern length (leading zeros count).
// The soft keyboard takes 3 to 24 of those digits; a longer word set by
// other means is shown with all its digits. A word and length already held
// write nothing; the word, the length and their partners (when given) are
// written in one transaction, and a refusal shows the current word again.
#pragma once

#include "module-ui/widgets/CGuiEditParameter.h"

#include <cstdint>

class CUint8Parameter;
class CUint32Parameter;

class CPrbsDWordParameter : public CGuiEditParameter {
public:
    static constexpr int CONTROL_ID = 4010;
    static constexpr int MIN_DIGITS = 3;
    static constexpr int MAX_DIGITS = 24;

    // The partners may be null.
    CPrbsDWordParameter(CUint32Parameter* word, CUint32Parameter* partnerWord, CUint8Parameter* length,
                        CUint8Parameter* partnerLength, const char* title, CBoolParameter* condition);

    int onCreateChild() override;
    // The edit's result (id 4010); other ids are ignored.
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    void updateData() override;
    void onPrint() override;

    uint32_t getValue() const;
    uint8_t getValueBits() const;
    // True when the change was executed.
    bool setValue(unsigned long value, unsigned char bits);
    // The word as shown: its lowest `bits` digits (at most 32).
    static void wordText(char (&out)[33], uint32_t value, int bits);
    // A typed text: 3 to 24 digits 0 and 1, nothing else; false otherwise.
    static bool parseWord(const char* text, uint32_t* value, uint8_t* bits);

private:
    CUint32Parameter* m_pWord;
    CUint32Parameter* m_pPartnerWord;
    CUint8Parameter* m_pLength;
    CUint8Parameter* m_pPartnerLength;
};
