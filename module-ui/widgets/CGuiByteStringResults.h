// The byte-string rows: a received trace or a vendor text shown as
// characters (cut to the 40-character text), red with the alarm flag while
// valid. The copy row adds a "Copy" button that writes the received bytes
// into the expected-trace setting in one write transaction: the smaller of
// the result's size and the setting's length is copied. Its highlight is a
// fixed flag or an alarm result read at each draw (red while valid and set).
#pragma once

#include "gui/framework/CPushButton.h"
#include "module-ui/widgets/CGuiResult.h"

#include <cstdint>

class CBoolResult;
class CUint8ArrayParameter;
class CUint8ArrayResult;

class CGuiUint8ArrayStrResult : public CGuiResult {
public:
    CGuiUint8ArrayStrResult(CBoolParameter* condition, const char* title, CUint8ArrayResult* result, bool alarm);
    void onDraw(CDC* dc) override;
    void onPrint() override;

protected:
    // How many bytes are shown: the result's size here.
    virtual uint32_t shownBytes() const;
    // Whether a valid value is painted red: the alarm flag here.
    virtual bool highlighted() const { return m_bAlarm; }

    CUint8ArrayResult* m_pResult;
};

class CGuiUint8ArrayStrWithCopyResult : public CGuiUint8ArrayStrResult {
public:
    static constexpr int BUTTON_ID = 3234;

    CGuiUint8ArrayStrWithCopyResult(CBoolParameter* condition, const char* title, CUint8ArrayResult* result,
                                    CUint8ArrayParameter* target, bool alarm);
    // Red while `highlight` is valid and set (null: never).
    CGuiUint8ArrayStrWithCopyResult(CBoolParameter* condition, const char* title, CUint8ArrayResult* result,
                                    CUint8ArrayParameter* target, CBoolResult* highlight);
    ~CGuiUint8ArrayStrWithCopyResult() override;

    CPushButton* getButton() { return &m_button; }
    // The button's press: true when the copy was accepted.
    bool copy();

    int destroyWindow(int flag) override;
    int onCreateChild() override;
    int onPaint(CDC* dc) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

protected:
    uint32_t shownBytes() const override;
    bool highlighted() const override;

private:
    CUint8ArrayParameter* m_pTarget;
    CBoolResult* m_pHighlight = nullptr;
    CPushButton m_button;
};
