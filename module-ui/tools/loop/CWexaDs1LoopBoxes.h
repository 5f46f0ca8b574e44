// The progress boxes of the DS1 loop commands: each fires its sequence's
// start event when created, reads the port's loop state (and, in the
// counting boxes, the far end's burst count) every 0.5 s, and shows the
// progress as up to three centred lines. "Exit" stops a sequence that is
// still in one of the box's stop states; a box closed any other way does
// the same from its destructor, once.
#pragma once

#include "gui/framework/CSkinDialog.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ds1loop {
enum EBox { kInbandSend, kInband, kArm, kQueryLoop, kQueryParam, kTimeout, kLoop };
}

class CWexaDs1LoopDetailsBox : public CSkinDialog {
public:
    static constexpr int TIMER_ID = 12312;
    static constexpr int PERIOD = 50;  // kit ticks: 0.5 s
    static constexpr int START_TEST_ID = 1;
    static constexpr int EXIT_ID = 2;

    ~CWexaDs1LoopDetailsBox() override;

    int onCreateChild() override;
    int onPaint(CDC* dc) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTimer(int timerId) override;

    // The lines for the last state and count shown, top to bottom.
    std::vector<std::string> lines() const;
    int getLastState() const { return m_nLastState; }
    uint32_t getLastCount() const { return m_nLastCount; }
    ds1loop::EBox getBox() const { return m_eBox; }
    bool isUp() const { return m_bUp; }

protected:
    CWexaDs1LoopDetailsBox(ds1loop::EBox box, int port, bool up, int buttons, const _QUOR_CTRLDATA* table);

private:
    // -1 while the state result is not valid (counting boxes only).
    int readState() const;
    bool valid() const;
    bool isRunning(int state) const;
    // Exit's condition: not valid, or a stop state.
    bool mayStop() const;
    void fire(bool start);
    void close(int result);

    ds1loop::EBox m_eBox;
    int m_iPort;
    bool m_bUp;
    int m_nLastState = -1;
    uint32_t m_nLastCount = 0;
    // Closed by a button: the destructor fires nothing more.
    bool m_bClosed = false;
};

class CWexaDs1LoopInbandSendDetailsBox : public CWexaDs1LoopDetailsBox {
public:
    explicit CWexaDs1LoopInbandSendDetailsBox(int port);
};

class CWexaDs1LoopInbandDetailsBox : public CWexaDs1LoopDetailsBox {
public:
    CWexaDs1LoopInbandDetailsBox(int port, bool up);
};

class CWexaDs1LoopHdslLongArmDetailsBox : public CWexaDs1LoopDetailsBox {
public:
    CWexaDs1LoopHdslLongArmDetailsBox(int port, bool arm);
};

class CWexaDs1LoopHdslLongQueryLoopDetailsBox : public CWexaDs1LoopDetailsBox {
public:
    explicit CWexaDs1LoopHdslLongQueryLoopDetailsBox(int port);
};

class CWexaDs1LoopHdslLongQueryParamDetailsBox : public CWexaDs1LoopDetailsBox {
public:
    explicit CWexaDs1LoopHdslLongQueryParamDetailsBox(int port);
};

class CWexaDs1LoopHdslLongTimeoutDetailsBox : public CWexaDs1LoopDetailsBox {
public:
    explicit CWexaDs1LoopHdslLongTimeoutDetailsBox(int port);
};

// The loop up box offers "Start Test" (created hidden) once the loop is up.
class CWexaDs1LoopHdslLongLoopDetailsBox : public CWexaDs1LoopDetailsBox {
public:
    CWexaDs1LoopHdslLongLoopDetailsBox(int port, bool up);
};
