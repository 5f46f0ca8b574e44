#pragma once
// The PDH tool pages' tests: the framework's test frame on the kit's memory
// screen with the manual clock, and the engine objects the pages read as
// objects of the test's own, planted into both ports' slots and set per
// case; status events whose firings a queue records, and the close-popup
// messages posted to the frame as the kit dispatched them.

#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rule.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "kit/testing.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CWnd;

namespace pdhpagestest {

class CRecordingQueue : public CStatusEventQueue {
public:
    void AddEvent(CStatusEvent* event) override { fired.push_back(event); }
    std::vector<CStatusEvent*> fired;
};

// Refuses every change of its parameter while on; counts the votes it saw.
class CVoteWatch : public CRule {
public:
    explicit CVoteWatch(CParameter* p);
    ~CVoteWatch() override;
    bool Vote(uint8_t) override
    {
        ++votes;
        return !refuse;
    }
    bool refuse = false;
    int votes = 0;

private:
    CParameter* m_pParam;
};

// The objects of one port.
struct SPortObjects {
    std::unique_ptr<CUint8ArrayResult> e1Data, ds1Data, saBits;
    std::unique_ptr<CEnumResult> loopState;
    std::unique_ptr<CEnumParameter> rxFraming;
    std::unique_ptr<CBoolParameter> measure, rx2mLine, tx2mLine, rx64k, tx64k, rxFramed, txFramed;
    std::unique_ptr<CUint8Parameter> txSa[5];
    std::unique_ptr<CBoolParameter> upSwitch, downSwitch;
    std::unique_ptr<CBoolStatusEvent> upStart, upStop, downStart, downStop;
};

class CPdhBoard {
public:
    CPdhBoard();
    ~CPdhBoard();
    CPdhBoard(const CPdhBoard&) = delete;
    CPdhBoard& operator=(const CPdhBoard&) = delete;

    SPortObjects& operator[](int port) { return m_ports[port]; }
    // Every flag the V.54 page checks, so that its buttons pass.
    void AllowLoop(int port);
    // An E1 data result of `size` bytes in place of the port's 32.
    void ShortE1Data(int port, uint32_t size);
    // The firings since the last call.
    std::vector<CStatusEvent*> Fired();

    CParamManager& Manager() { return m_manager; }

private:
    template <class T>
    void plant(T** slots, int port, T* object);

    CParamManager m_manager{nullptr, nullptr};
    CResultManager m_results;
    CRecordingQueue m_queue;
    SPortObjects m_ports[2];
    std::vector<std::function<void()>> m_restore;
};

// A boolean or enumeration committed on group 0.
void Set(CBoolParameter* p, bool value);
void Set(CEnumParameter* p, int32_t value);
// Bytes written from element 0 on (the result becomes valid).
void Fill(CUint8ArrayResult* r, const std::vector<uint8_t>& bytes);

// The frame's close-popup messages (0xEFE0) as the kit dispatched them: the
// popup's id and result.
struct SClose {
    int id, result;
    bool operator==(const SClose& o) const { return id == o.id && result == o.result; }
};
void PrintTo(const SClose& c, std::ostream* os);

class PdhPages : public fwtest::FrameworkTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void Pump() { kit_test_pump(); }
    // The manual clock runs `ticks` kit ticks, then the queue is dispatched.
    void Ticks(unsigned int ticks);
    // Runs `step` and dispatches; the close-popup messages the frame got.
    std::vector<SClose> ClosesDuring(const std::function<void()>& step);
    // A page's window under the frame, as the page area has it.
    void Open(CWnd* page, int id);
    CDialog* Popup(int id = 0) { return m_frame->getPopupDialog(id); }
    // The text of the error box (id 43000); empty without one.
    std::string ErrorText();
    void ClosePopups();

    qvfb::test::CTempDir m_dir;
    fwtest::CTestFrame* m_frame = nullptr;
    std::unique_ptr<CPdhBoard> m_board;
};

// The window's client pixels equal, pixel for pixel, those that `draw`
// paints on a window of the same size; the count of pixels that differ.
int DiffersFrom(CWnd* w, const RECT& region, const std::function<void(CDC*, const RECT& client)>& draw);
// The same for a popup: the reference is a child over its client area.
int DiffersFromInside(CWnd* w, const RECT& region, const std::function<void(CDC*, const RECT& client)>& draw);

// The pixels of a progress box's text line (and around it) that differ from
// the text drawn black, left-aligned and wrapped from (20, 80) on the box's
// background; no text: the background alone.
int BoxTextUnlike(CWnd* box, const char* text);

}  // namespace pdhpagestest
