/*
 * Builds the raw reports the Bluetooth tests feed in and runs the shell they are shown in. The
 * builders start from a zeroed buffer of the record's full size and write fields at fixed byte
 * offsets, so whatever a test does not set reads as zero. The fixture puts its own unit options
 * and, unless told otherwise, a Bluetooth client in place. feed() then passes reports to that
 * client, openTab() hosts a window on a page of the frame, and caption() and visible() read back
 * what it shows.
 */
#include "platform-ui/bluetooth/tests/support/BthShellTest.h"

#include "client/KestaResultOBJ_BTHList.h"
#include "gui/framework/CMainPage.h"
#include "store/StoreWire.h"

#include <algorithm>
#include <cstring>

namespace bthtest {

namespace {

void put32(std::vector<uint8_t>& r, size_t at, int32_t value)
{
    qostore_put32(r.data() + at, value);
}

// Copies at most width bytes and adds no terminator; a shorter text is ended by the zeros already
// in the record, one of full width is not.
void putText(std::vector<uint8_t>& r, size_t at, size_t width, const std::string& text)
{
    std::memcpy(r.data() + at, text.data(), text.size() < width ? text.size() : width);
}

class CHostPage : public CMainPage {
public:
    explicit CHostPage(std::function<CWnd*()> make)
        : CMainPage("bluetooth host", 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_make(std::move(make))
    {
    }
    int onCreateChild() override
    {
        RECT rc{0, 0, 0, 0};
        getClientRect(&rc);
        CWnd* tab = m_make();
        // A window that could not be created is deleted here. The page itself still opens, but
        // without a child 101, so openTab() returns null.
        if (tab &&
            !tab->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, 101, this, WS_VISIBLE, 0))
            delete tab;
        return 0;
    }

private:
    std::function<CWnd*()> m_make;
};

constexpr int kHostPage = 33105;

}  // namespace

std::vector<uint8_t> deviceStatus(int32_t kind, int32_t ready, const uint8_t* address, const std::string& name,
                                  const std::string& manufacturer)
{
    // 548 bytes: 36 before the texts, then 256 for the name and 256 for the manufacturer, which
    // therefore starts at 292.
    std::vector<uint8_t> r(548, 0);
    put32(r, 8, ready);
    put32(r, 12, kind);
    if (address)
        std::memcpy(r.data() + 16, address, 6);
    putText(r, 36, 256, name);
    putText(r, 292, 256, manufacturer);
    return r;
}

std::vector<uint8_t> scanReport(int32_t running, int32_t count, int32_t index, uint8_t addressByte0)
{
    std::vector<uint8_t> r(296, 0);
    put32(r, 0, running);
    put32(r, 20, count);
    put32(r, 24, index);
    r[32] = addressByte0;
    return r;
}

std::vector<uint8_t> serviceRecord(const std::vector<SUuid>& classes, int32_t rfcomm, int32_t channel)
{
    // 164 bytes: a 64-byte name, four words from 64 to 79, four class slots of 20 bytes from 80 to
    // 159, and the channel at 160.
    std::vector<uint8_t> r(164, 0);
    put32(r, 64, static_cast<int32_t>(classes.size()));
    put32(r, 72, rfcomm);
    // The count word keeps the real number of classes, but no more than four are written, as a
    // fifth slot would start at 160, on the channel.
    for (size_t i = 0; i < classes.size() && i < 4; ++i) {
        uint8_t* u = r.data() + 80 + 20 * i;
        u[0] = classes[i].type;
        if (classes[i].type == 0x1C) {
            std::memcpy(u + 4, classes[i].bytes.data(), 16);
        } else {
            // Short values go in low byte first: type 0x19 with 0x1103 writes 03 11. Type 0x1C
            // takes its 16 bytes in the order given.
            const int width = classes[i].type == 0x19 ? 2 : 4;
            for (int b = 0; b < width; ++b)
                u[4 + b] = static_cast<uint8_t>(classes[i].value >> (8 * b));
        }
    }
    put32(r, 160, channel);
    return r;
}

std::vector<uint8_t> srvReport(int32_t inProgress, int32_t failed, int32_t aborted, int32_t count, int32_t index,
                               const std::vector<uint8_t>& service)
{
    std::vector<uint8_t> r(208, 0);
    put32(r, 0, inProgress);
    put32(r, 4, failed);
    put32(r, 8, aborted);
    put32(r, 36, count);
    put32(r, 40, index);
    std::memcpy(r.data() + 44, service.data(), std::min<size_t>(service.size(), 164));
    return r;
}

std::vector<uint8_t> namedService(const std::string& name, const std::vector<SUuid>& classes, int32_t l2cap,
                                  int32_t rfcomm, int32_t channel, int32_t obex)
{
    std::vector<uint8_t> r = serviceRecord(classes, rfcomm, channel);
    std::memcpy(r.data(), name.data(), std::min<size_t>(name.size(), 64));
    put32(r, 68, l2cap);
    put32(r, 76, obex);
    return r;
}

std::vector<uint8_t> pairReport(int32_t inProgress, int32_t accomplished, int32_t paired, const uint8_t* remote,
                                int32_t count, int32_t index, const std::vector<uint8_t>& service)
{
    std::vector<uint8_t> r(280, 0);
    put32(r, 0, inProgress);
    put32(r, 4, accomplished);
    put32(r, 20, paired);
    if (remote)
        std::memcpy(r.data() + 36, remote, 6);
    put32(r, 108, count);
    put32(r, 112, index);
    // A service that is not empty must have at least 164 bytes, because the copy length is fixed.
    if (!service.empty())
        std::memcpy(r.data() + 116, service.data(), 164);
    return r;
}

void BthShellTest::prepare()
{
    if (m_withClient)
        shelltest::hooks().bthClient = [] {
            auto* client = new CKestaClientOBJ_Bluetooth;
            client->initOBJ(nullptr);
            return client;
        };
}

void BthShellTest::SetUp()
{
    std::vector<uint8_t> about(KESTA_ABOUT_SIZE, 0);
    std::memcpy(about.data() + KESTA_ABOUT_EPROM + 26, m_passcode.data(), m_passcode.size());
    m_unit.init(about.data());
    ShellTest::SetUp();
    // Saved after the base SetUp(), so it is the value the base left. TearDown() goes the other
    // way and restores it before the base cleans up.
    m_savedUnit = g_pKestaUnitOptions;
    g_pKestaUnitOptions = &m_unit;
}

void BthShellTest::TearDown()
{
    g_pKestaUnitOptions = m_savedUnit;
    ShellTest::TearDown();
}

CKestaClientOBJ_Bluetooth* BthShellTest::bth()
{
    return g_pKestaClient ? dynamic_cast<CKestaClientOBJ_Bluetooth*>(g_pKestaClient->getBthClientOBJ()) : nullptr;
}

void BthShellTest::feed(int type, const std::vector<uint8_t>& payload)
{
    ASSERT_NE(nullptr, bth());
    bth()->addDataReport(0, type, payload.data(), static_cast<int>(payload.size()));
}

void BthShellTest::reset()
{
    CKestaClientOBJ_Bluetooth* client = bth();
    ASSERT_NE(nullptr, client);
    feed(20500, deviceStatus(0, 0));
    CKestaClientOBJ_base* results[] = {client->getScanRetOBJ(), client->getPairRetOBJ()};
    // Cleaning alone is not enough: each result is initialised again so that it can take the next
    // reports.
    for (CKestaClientOBJ_base* result : results) {
        result->cleanOBJ();
        result->initOBJ(nullptr);
    }
}

CWnd* BthShellTest::openTab(const std::function<CWnd*()>& make)
{
    // The factory stays in the frame after this call returns, so it holds its own copy of make.
    // Other page ids get null.
    m_frame->pages = [make](int id, void*) -> CMainPage* { return id == kHostPage ? new CHostPage(make) : nullptr; };
    m_frame->gotoPage(kHostPage, nullptr, 0, 0, 0, 0);
    settle();
    CMainPage* page = m_frame->getMainPage(kHostPage);
    return page ? page->getChild(101) : nullptr;
}

std::string BthShellTest::caption(CWnd* parent, int id)
{
    char text[600] = {};
    // A missing child gives an empty string, the same as an empty caption; a test that needs the
    // difference must check getChild() itself.
    if (CWnd* child = parent->getChild(id))
        child->getCaption(text, sizeof text);
    return text;
}

bool BthShellTest::visible(CWnd* parent, int id)
{
    CWnd* child = parent->getChild(id);
    return child && child->isWindowVisible(0);
}

}  // namespace bthtest
