// The FTFL byte boxes of the OTN overhead pages: the forward and backward
// fault type indications, each as the two binary digits of its low bits and
// their meaning. "Byte Analyzer" (44004) shows the received ones as read when
// it opens ("**" and "Unknown" for one not valid; a value above 3 reads
// "Reserved"). "Byte Generator" (44005) edits the transmitted ones by binary
// digits or from a list, writing a changed value in one transaction and
// showing the parameter's value again afterwards, also after a refusal.
#pragma once

#include "gui/framework/CMainPage.h"

#include <cstdint>

class CUint8Parameter;
class CUint8Result;

class COtnFtflBox : public CMainPage {
public:
    enum {
        ID_FORWARD_VALUE = 51,
        ID_FORWARD_LIST = 52,
        ID_FORWARD_TEXT = 53,
        ID_BACKWARD_VALUE = 54,
        ID_BACKWARD_LIST = 55,
        ID_BACKWARD_TEXT = 56
    };

    COtnFtflBox(const char* name, const char* title, bool editable);
    ~COtnFtflBox() override = default;

    int onPaint(CDC* dc) override;
    bool isEditable() const { return m_bEditable; }
    const char* getTitle() const { return m_pTitle; }

    // Bits 1 and 0, most significant first.
    static void binaryDigits(uint8_t value, char out[3]);

protected:
    const char* m_pTitle;
    bool m_bEditable;
};

class COtnFtflResultBox : public COtnFtflBox {
public:
    static constexpr int PAGE_ID = 44004;

    COtnFtflResultBox(const char* title, CUint8Result* forward, CUint8Result* backward);
    int onCreateChild() override;
    int onInitChild() override;

private:
    void show(CUint8Result* result, int valueId, int textId);

    CUint8Result* m_pForward;
    CUint8Result* m_pBackward;
};

class COtnFtflParamBox : public COtnFtflBox {
public:
    static constexpr int PAGE_ID = 44005;

    COtnFtflParamBox(const char* title, CUint8Parameter* forward, CUint8Parameter* backward);
    int onCreateChild() override;
    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

private:
    void show(CUint8Parameter* parameter, int valueId, int listId);

    CUint8Parameter* m_pForward;
    CUint8Parameter* m_pBackward;
};
