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
#include "kit/testing.h"
#include "module-ui/widgets/tests/support/PageFrame.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CWnd;

namespace pdhpagestest {

using pagetest::CRecordingQueue;
using pagetest::CVoteWatch;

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

using pagetest::SClose;

class PdhPages : public pagetest::ClockedPages {
protected:
    void SetUp() override;
    void ReleaseObjects() override;

    // A page's window under the frame, as the page area has it.
    void Open(CWnd* page, int id) { ClockedPages::Open(page, id, 800); }
    // The text of the error box (id 43000); empty without one.
    std::string ErrorText();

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
