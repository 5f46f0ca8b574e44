// The text widgets: a text setting, or a byte-array setting read and written
// as text (the bytes up to the first zero; the rest padded with zeros). A
// text longer than the widget's maximum is cut to it before it is written;
// after a refusal or an unchanged text the edit shows the engine's text
// again, as the numeric widgets show their value. Edits of up to 32
// characters are single-line, longer ones multi-line.
#pragma once

#include "module-ui/widgets/CGuiEditParameter.h"

#include <string>

class CStringParameter;
class CUint8ArrayParameter;

class CGuiStringParameter : public CGuiEditParameter {
public:
    static constexpr int CONTROL_ID = 40510;

    CGuiStringParameter(CStringParameter* parameter, const char* title, int maxLength, CBoolParameter* condition);

    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    void updateData() override;
    void onPrint() override;

    // False when the text (cut to the maximum) is the one held, or refused.
    bool setValue(const char* text);
    // The engine's text cut to the maximum length.
    std::string getValue() const;

protected:
    CStringParameter* m_pString;
    int m_nMaxLength;
};

class CGuiUint8ArrayStringParameter : public CGuiEditParameter {
public:
    static constexpr int CONTROL_ID = 40510;

    CGuiUint8ArrayStringParameter(CUint8ArrayParameter* parameter, const char* title, int printLength,
                                  CBoolParameter* condition);

    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    void updateData() override;
    // The title and "\t%s" of the text of the first (print length) bytes.
    void onPrint() override;

    // The text's bytes, cut to the array's length, then zeros; false when
    // the array already holds exactly that, or refused.
    bool setValue(const char* text);
    // The bytes up to the first zero, at most `limit` of them.
    std::string getValue(size_t limit) const;

protected:
    CUint8ArrayParameter* m_pArray;
    int m_nPrintLength;
};
