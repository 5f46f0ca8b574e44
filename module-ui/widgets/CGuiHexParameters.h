// The hexadecimal widgets: an 8-, 16- or 32-bit engine parameter shown "%X"
// in a clickable black text; a tap opens the hexadecimal keyboard on the
// widget's 20-byte buffer. The applied text must be hexadecimal digits only
// and fit the parameter's width; anything else is refused like a vote
// refusal and the engine's value is shown again.
#pragma once

#include "module-ui/widgets/CGuiParameter.h"
#include "module-ui/widgets/CHexSoftKBDDialog.h"

#include <cstdint>

class CUint8Parameter;
class CUint16Parameter;
class CUint32Parameter;

class CGuiHexParameter : public CGuiParameter {
public:
    static constexpr int TEXT_SIZE = 20;
    static constexpr DWORD STATIC_STYLE = 0x08408100;  // visible, bordered, clickable, light-white back
    static constexpr unsigned int CODE_CLICKED = 4;

    ~CGuiHexParameter() override;

    int destroyWindow(int flag) override;
    // The static is a member: its window goes before the framework would
    // delete the children it finds.
    int onDeleteChild(int deleteAll) override;
    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    void updateData() override;
    void onPrint() override;

    // The write of the value (low bits for the narrower kinds); false when
    // already held or refused.
    virtual bool setValue(uint32_t value);
    virtual uint32_t getValue() const = 0;

    // Applies a text as the keyboard would have handed it back.
    void applyText(const char* text);
    const char* getText() const { return m_szText; }
    CHexStaticDialog* getStatic() { return &m_static; }
    int getStaticId() const { return m_nStaticId; }
    int getKeyboardId() const { return m_nKeyboardId; }

protected:
    CGuiHexParameter(CParameter* parameter, const char* title, CBoolParameter* condition, int staticId, int keyboardId,
                     uint32_t widest, bool showEntered);
    virtual void write(uint32_t value) = 0;
    void printValue(char* out, size_t size) const;

    CHexStaticDialog m_static{"0", nullptr};
    char m_szText[TEXT_SIZE] = {};
    int m_nStaticId;
    int m_nKeyboardId;
    uint32_t m_nWidest;
    bool m_bShowEntered;  // an accepted entry stays as typed (8 and 16 bits)
};

class CGuiHexUint8Parameter : public CGuiHexParameter {
public:
    CGuiHexUint8Parameter(CUint8Parameter* parameter, const char* title, CBoolParameter* condition);
    uint32_t getValue() const override;

protected:
    void write(uint32_t value) override;
    CUint8Parameter* m_pUint8;
};

class CGuiHexUint16Parameter : public CGuiHexParameter {
public:
    CGuiHexUint16Parameter(CUint16Parameter* parameter, const char* title);
    uint32_t getValue() const override;

protected:
    void write(uint32_t value) override;
    CUint16Parameter* m_pUint16;
};

class CGuiHexUint32Parameter : public CGuiHexParameter {
public:
    CGuiHexUint32Parameter(CUint32Parameter* parameter, const char* title);
    uint32_t getValue() const override;

protected:
    void write(uint32_t value) override;
    CUint32Parameter* m_pUint32;
};

// Two parameters written together; the first decides whether it is a change.
class CGuiDualHexUint32Parameter : public CGuiHexUint32Parameter {
public:
    CGuiDualHexUint32Parameter(CUint32Parameter* first, CUint32Parameter* second, const char* title);

protected:
    void write(uint32_t value) override;
    CUint32Parameter* m_pSecond;
};
