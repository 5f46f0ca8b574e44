// The text widgets: a text setting, or a byte-array setting read and written
// as text (the bytes up to the first zero; the rest padded with zeros). A
// text longer than the widget's maximum is cut to it before it is written;
// after a refusal or an unchanged text the edit shows the engine's text
// again, as the numeric widgets show their value. Edits of up to 32
// characters are single-line, longer ones multi-line.
#pragma once

#include "module-ui/widgets/CGuiEditParameter.h"

#include <cstdint>
#include <string>

class CStringParameter;
class CUint8ArrayParameter;

// What both text kinds share: the edit, made on the first creation for the
// kind's length, and the typed text taken as it stands.
class CGuiTextEditParameter : public CGuiEditParameter {
public:
    static constexpr int CONTROL_ID = 40510;

    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    virtual bool setValue(const char* text) = 0;

protected:
    CGuiTextEditParameter(CParameter* parameter, const char* title, CBoolParameter* condition)
        : CGuiEditParameter(parameter, title, condition, CONTROL_ID)
    {
    }
    // The longest text the edit takes, read when the edit is made.
    virtual uint32_t getTextLimit() const = 0;
};

class CGuiStringParameter : public CGuiTextEditParameter {
public:
    CGuiStringParameter(CStringParameter* parameter, const char* title, int maxLength, CBoolParameter* condition);

    void updateData() override;
    void onPrint() override;

    // False when the text (cut to the maximum) is the one held, or refused.
    bool setValue(const char* text) override;
    // The engine's text cut to the maximum length.
    std::string getValue() const;

protected:
    uint32_t getTextLimit() const override { return static_cast<uint32_t>(m_nMaxLength); }

    CStringParameter* m_pString;
    int m_nMaxLength;
};

class CGuiUint8ArrayStringParameter : public CGuiTextEditParameter {
public:
    CGuiUint8ArrayStringParameter(CUint8ArrayParameter* parameter, const char* title, int printLength,
                                  CBoolParameter* condition);

    void updateData() override;
    // The title and "\t%s" of the text of the first (print length) bytes.
    void onPrint() override;

    // The text's bytes, cut to the array's length, then zeros; false when
    // the array already holds exactly that, or refused.
    bool setValue(const char* text) override;
    // The bytes up to the first zero, at most `limit` of them.
    std::string getValue(size_t limit) const;

protected:
    uint32_t getTextLimit() const override;

    CUint8ArrayParameter* m_pArray;
    int m_nPrintLength;
};
