/*
 * Swaps test-owned engine objects into the global per-port slot arrays and compares what a window
 * shows with a reference painted on the same screen. The fixture builds the board in SetUp, which
 * plants the objects in both ports' slots; ReleaseObjects destroys it, which puts the former
 * pointers back. Cases then change values through Set and Fill, and read the recorded events
 * through Fired. The pixel checks all end in one comparison, which reads the window first, then
 * lays a child window over the same place, lets it paint and counts the differing pixels.
 */
#include "module-ui/tools/pdh/tests/support/PdhPagesTest.h"

#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/measure/AppTriggerManager.h"
#include "gui/framework/CDC.h"
#include "gui/framework/CTabControl.h"
#include "gui/scheme/UIScheme.h"

#include <gtest/gtest.h>

#include <ostream>

namespace pdhpagestest {

// The slots hold raw pointers, so the object has to stay alive until the matching undo entry has
// run. The undo entry keeps the pointer found at planting time, which for a slot planted twice is
// the first planted object.
template <class T>
void CPdhBoard::plant(T** slots, int port, T* object)
{
    T* saved = slots[port];
    slots[port] = object;
    m_restore.push_back([slots, port, saved] { slots[port] = saved; });
}

CPdhBoard::CPdhBoard()
{
    // Index 0 to 4 stands for Sa4 to Sa8, so txSa[0] lands in the Sa4 slot and txSa[4] in the Sa8
    // slot.
    CUint8Parameter** const sa[5] = {ppParamTx2MSa4, ppParamTx2MSa5, ppParamTx2MSa6, ppParamTx2MSa7, ppParamTx2MSa8};
    for (int p : {0, 1}) {
        SPortObjects& o = m_ports[p];
        o.e1Data = std::make_unique<CUint8ArrayResult>(&m_results, nullptr, 32, false);
        o.ds1Data = std::make_unique<CUint8ArrayResult>(&m_results, nullptr, 24, false);
        o.saBits = std::make_unique<CUint8ArrayResult>(&m_results, nullptr, 5, false);
        o.loopState = std::make_unique<CEnumResult>(&m_results, nullptr, nullptr, false);
        o.rxFraming = std::make_unique<CEnumParameter>(&m_manager, 5, nullptr, nullptr, nullptr, 0);
        for (auto* b : {&o.measure, &o.rx2mLine, &o.tx2mLine, &o.rx64k, &o.tx64k, &o.rxFramed, &o.txFramed, &o.upSwitch,
                        &o.downSwitch})
            *b = std::make_unique<CBoolParameter>(&m_manager, nullptr, nullptr, false);
        for (auto& s : o.txSa)
            s = std::make_unique<CUint8Parameter>(&m_manager, nullptr, nullptr, 255, 255, 0);
        // Each pair of events watches one switch, the start event for true and the stop event for
        // false. They take the switch's raw pointer, so the switches have to be made first, in the
        // loop above.
        o.upStart = std::make_unique<CBoolStatusEvent>(&m_queue, 0, o.upSwitch.get(), true, 0);
        o.upStop = std::make_unique<CBoolStatusEvent>(&m_queue, 0, o.upSwitch.get(), false, 0);
        o.downStart = std::make_unique<CBoolStatusEvent>(&m_queue, 0, o.downSwitch.get(), true, 0);
        o.downStop = std::make_unique<CBoolStatusEvent>(&m_queue, 0, o.downSwitch.get(), false, 0);

        plant(ppResult2MData, p, o.e1Data.get());
        plant(ppResult1M5Data, p, o.ds1Data.get());
        plant(ppResult2MSaBits, p, o.saBits.get());
        plant(ppResultE1LoopState, p, o.loopState.get());
        plant(ppParamRx2MFraming, p, o.rxFraming.get());
        plant(ppParamMeasure, p, o.measure.get());
        plant(ppParamRx2mLine, p, o.rx2mLine.get());
        plant(ppParamTx2mLine, p, o.tx2mLine.get());
        plant(ppParamRxContains64k2m, p, o.rx64k.get());
        plant(ppParamTxContains64k2m, p, o.tx64k.get());
        plant(ppParamRx2MFramed, p, o.rxFramed.get());
        plant(ppParamTx2MFramed, p, o.txFramed.get());
        for (int i = 0; i < 5; ++i)
            plant(sa[i], p, o.txSa[i].get());
        plant(ppE1LoopUpStatusTrigStart, p, o.upStart.get());
        plant(ppE1LoopUpStatusTrigStop, p, o.upStop.get());
        plant(ppE1LoopDownStatusTrigStart, p, o.downStart.get());
        plant(ppE1LoopDownStatusTrigStop, p, o.downStop.get());
    }
}

// Undoing in reverse matters when a slot was planted more than once: the oldest entry runs last
// and leaves the original pointer. This body runs before the members are destroyed, so the slots
// let go of the objects while those still exist.
CPdhBoard::~CPdhBoard()
{
    for (auto at = m_restore.rbegin(); at != m_restore.rend(); ++at)
        (*at)();
}

// The measure flag is the odd one out: it has to be false, while the line and 64k flags have to be
// true.
void CPdhBoard::AllowLoop(int port)
{
    SPortObjects& o = m_ports[port];
    Set(o.measure.get(), false);
    for (CBoolParameter* b : {o.rx2mLine.get(), o.tx2mLine.get(), o.rx64k.get(), o.tx64k.get()})
        Set(b, true);
}

// The assignment destroys the former result, so a pointer read from the slot earlier is dead after
// this call. The slot is written directly, without plant, because the undo entry from the
// constructor already holds the original pointer.
void CPdhBoard::ShortE1Data(int port, uint32_t size)
{
    m_ports[port].e1Data = std::make_unique<CUint8ArrayResult>(&m_results, nullptr, size, false);
    ppResult2MData[port] = m_ports[port].e1Data.get();
}

// Swapping with an empty vector hands over the recorded events and empties the queue in one step,
// so a second call in a row returns nothing.
std::vector<CStatusEvent*> CPdhBoard::Fired()
{
    std::vector<CStatusEvent*> out;
    out.swap(m_queue.fired);
    return out;
}

void Set(CBoolParameter* p, bool value)
{
    p->Write(value, 0);
    p->Commit(0);
}

void Set(CEnumParameter* p, int32_t value)
{
    p->Write(value, 0);
    p->Commit(0);
}

// Elements past the end of the given bytes keep their value, and an empty vector only validates
// the result. The bytes have to fit the result's size, which is 32 for the E1 data unless
// ShortE1Data changed it.
void Fill(CUint8ArrayResult* r, const std::vector<uint8_t>& bytes)
{
    for (size_t i = 0; i < bytes.size(); ++i)
        r->Write(static_cast<uint32_t>(i), bytes[i], 0);
    r->Validate(0);
}

void PdhPages::SetUp()
{
    ClockedPages::SetUp();
    // The platform shell's menu-button size.
    g_stUIScheme.secondItemWidth = 240;
    g_stUIScheme.secondItemHeight = 80;
    m_board = std::make_unique<CPdhBoard>();
}

void PdhPages::ReleaseObjects()
{
    m_board.reset();
}

// The buffer starts zeroed, so a missing box and a box without child 101 both give an empty
// string.
std::string PdhPages::ErrorText()
{
    CDialog* box = Popup(43000);
    CWnd* text = box ? box->getChild(101) : nullptr;
    char buf[256] = {};
    if (text)
        text->getCaption(buf, sizeof buf);
    return buf;
}

namespace {

// A child window that paints what the test tells it.
class CReference : public CTabControl {
public:
    explicit CReference(std::function<void(CDC*, const RECT&)> draw)
        : CTabControl("reference", 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_draw(std::move(draw))
    {
    }
    // The reference is a local object in the comparison, so its window has to go with it or it
    // would stay on top of the tested one. The check covers the case where createWindow failed and
    // there is no window to destroy.
    ~CReference() override
    {
        if (getHwnd() != HWND_INVALID)
            destroyWindow(0);
    }
    // Draws against the whole client rectangle, whatever part needed repainting.
    int onPaint(CDC* dc) override
    {
        RECT rc{0, 0, 0, 0};
        getClientRect(&rc);
        m_draw(dc, rc);
        return 0;
    }

private:
    std::function<void(CDC*, const RECT&)> m_draw;
};

// Reads row by row, with right and bottom exclusive. Two calls with the same region therefore give
// vectors of equal length whose indices match pixel for pixel.
std::vector<gal_pixel> pixels(CWnd* w, const RECT& region)
{
    CDC dc(w, 0);
    std::vector<gal_pixel> out;
    for (int y = region.top; y < region.bottom; ++y)
        for (int x = region.left; x < region.right; ++x)
            out.push_back(GetPixel(dc.getClientDC(), x, y));
    return out;
}

}  // namespace

namespace {

int compare(CWnd* w, CWnd* parent, const RECT& place, const RECT& region,
            const std::function<void(CDC*, const RECT&)>& draw)
{
    // Pending paints have to be done before the pixels are read, and the read has to come before
    // the reference is created, since that covers the same place.
    kit_test_pump();
    const std::vector<gal_pixel> shown = pixels(w, region);
    CReference reference(draw);
    // A failed creation returns -1, which a case can tell from 0 for identical pixels.
    if (reference.createWindow(place.left, place.top, place.right - place.left, place.bottom - place.top, 9999, parent,
                               WS_VISIBLE, 0) != 1)
        return -1;
    kit_test_pump();
    const std::vector<gal_pixel> expected = pixels(&reference, region);
    int differ = 0;
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i] != expected[i])
            ++differ;
    return differ;
}

}  // namespace

// The reference becomes a sibling of the window, at the window's own rectangle under the same
// parent.
int DiffersFrom(CWnd* w, const RECT& region, const std::function<void(CDC*, const RECT& client)>& draw)
{
    RECT place{0, 0, 0, 0};
    w->getWindowRect(&place);
    return compare(w, w->getParent(), place, region, draw);
}

int DiffersFromInside(CWnd* w, const RECT& region, const std::function<void(CDC*, const RECT& client)>& draw)
{
    RECT client{0, 0, 0, 0};
    w->getClientRect(&client);
    return compare(w, w, RECT{0, 0, client.right - client.left, client.bottom - client.top}, region, draw);
}

int BoxTextUnlike(CWnd* box, const char* text)
{
    RECT rc{0, 0, 0, 0};
    box->getClientRect(&rc);
    const int w = rc.right - rc.left;
    CDC dc(box, 0);
    // The sample point lies in the compared band but left of the text, which starts at x = 20, so
    // it picks up the bare background.
    const gal_pixel background = GetPixel(dc.getClientDC(), 5, 90);
    // The band from row 70 to 110 is wider than the text rectangle from 80 to 100, so stray pixels
    // just above or below the line count too. Text wrapped past row 100 is still drawn because of
    // DT_NOCLIP, but only compared up to row 110.
    return DiffersFromInside(box, RECT{0, 70, w, 110}, [&](CDC* ref, const RECT& client) {
        ref->setBrushColor(background);
        ref->fillBox(client.left, client.top, client.right - client.left, client.bottom - client.top);
        if (!text)
            return;
        ref->setBkMode(BM_TRANSPARENT);
        ref->setTextColor(PIXEL_black);
        RECT line{20, 80, w - 20, 100};
        ref->drawText(text, -1, &line, DT_WORDBREAK | DT_NOCLIP);
    });
}

}  // namespace pdhpagestest
