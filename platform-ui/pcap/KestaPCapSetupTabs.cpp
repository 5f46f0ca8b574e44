// The Capture Mode and Filter tabs of the capture setup.
#include "base/qolog.h"
#include "client/KestaNetTestClient_netpcap.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/pcap/KestaPCapSetupRows.h"
#include "platform-ui/pcap/KestaPacketCaptureSetup.h"
#include "platform-ui/shell/controls/KestaStoreComboBox.h"
#include "store/StoreOBJ_base.h"
#include "store/StoreWire.h"

#include <arpa/inet.h>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kCaptureMode = CKestaPacketCaptureSetup::TAB_CAPTURE_MODE;
constexpr int kFilter = CKestaPacketCaptureSetup::TAB_FILTER;
constexpr int kProfileLoaded = 60101;
constexpr int kEditChanged = 61201;
constexpr int kFilterMode = 40;
// macText reads the addresses at these offsets, while onCommand writes them through the row's
// field, so the two rows in the .def list must carry the same offsets.
constexpr int kMacSource = 44, kMacDest = 52;
constexpr int kIdFilterMode = 110, kIdMacSource = 111, kIdMacDest = 112, kIdIpSource = 113, kIdIpDest = 114;

unsigned char* setupOf(CKestaNetTestClient_netpcap* capture)
{
    return capture ? static_cast<unsigned char*>(capture->getMeasSetupPtr()) : nullptr;
}

int clientWidth(CWnd* w)
{
    RECT rc{0, 0, 0, 0};
    w->getClientRect(&rc);
    return rc.right - rc.left;
}

}  // namespace

// ---- Capture Mode ----

CKestaPCapSetup_CaptureMode::CKestaPCapSetup_CaptureMode(const char* name, int port,
                                                         CKestaNetTestClient_netpcap* capture)
    : CTabControl(name, 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr)), m_iPort(port), m_pCapture(capture)
{
    if (m_pCapture) {
        // The record edited here is the profile's store buffer; without a profile m_pSetup stays
        // null and onCommand stores nothing.
        m_pProfile = m_pCapture->getProfileOBJ();
        m_pSetup = m_pProfile ? static_cast<unsigned char*>(m_pProfile->getStoreBuffPtr()) : nullptr;
    }
}

CWnd* CKestaPCapSetup_CaptureMode::allocStoreBox(const char* title)
{
    return new CKestaStoreComboBox(title, m_pProfile, nullptr);
}

int CKestaPCapSetup_CaptureMode::onCreateChild()
{
    const int row = g_stUIScheme.rowHeight;
    if (m_pProfile && !getChild(IDC_PROFILE)) {
        CWnd* box = allocStoreBox("Profile");
        // A box whose window was not made is freed here, and the tab goes on without it; the rows
        // below still start one row down.
        if (box && !box->createWindow(0, 0, clientWidth(this), row, IDC_PROFILE, this, WS_VISIBLE, 0))
            delete box;
    }
    CKestaRowTable rows(this, m_pProfile ? row : 0);
    kestaPCapAddRows(rows, kCaptureMode, -1);
    if (rows.create(this) != 0)
        return -1;
    CTabControl::onCreateChild();
    // The combo boxes get their selection from onMaintain, which this message asks for once the
    // children exist.
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    return 0;
}

int CKestaPCapSetup_CaptureMode::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (static_cast<int>(id) == IDC_PROFILE) {
        if (code == kProfileLoaded) {
            quorlog(2, "profile changed!");
            recreateChild(0);
        }
        return 0;
    }
    const SKestaPCapRow* row = kestaPCapRow(kCaptureMode, static_cast<int>(id));
    if (!row || !m_pSetup)
        return 0;
    // The code carries the chosen item's value and goes unchanged into the row's field; onMaintain
    // then selects the boxes from the record again, so that screen and record agree.
    qostore_put32(m_pSetup + row->field, static_cast<int32_t>(code));
    onMaintain(0);
    return 0;
}

int CKestaPCapSetup_CaptureMode::onMaintain(int)
{
    kestaPCapShowCombos(this, kCaptureMode, m_pSetup);
    return 0;
}

// ---- Filter ----

CKestaPCapSetup_Filter::CKestaPCapSetup_Filter(const char* name, int port, CKestaNetTestClient_netpcap* capture)
    : CTabControl(name, 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr)), m_iPort(port), m_pCapture(capture),
      m_pSetup(setupOf(capture))
{
}

int CKestaPCapSetup_Filter::onCreateChild()
{
    // The mode decides which rows are made, so it is read before them; without a record, mode 0 is
    // taken.
    const int mode = m_pSetup ? qostore_get32(m_pSetup + kFilterMode) : 0;
    quorlog(2, "m_pPcapSetup->filterMode is %d", mode);
    CKestaRowTable rows(this, 0);
    kestaPCapAddRows(rows, kFilter, mode);
    if (rows.create(this) != 0)
        return -1;
    CTabControl::onCreateChild();
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    return 0;
}

// Takes six pairs of hex digits with dashes between them, 6 * 2 + 5 = 17 characters. In
// "0A-1B-2C-3D-4E-5F", i = 1 looks at offset 3 and turns "1B" into byte 27. The bytes are gathered
// in a local array and copied at the end, so a refused text leaves out untouched, even when its
// first pairs were good.
bool CKestaPCapSetup_Filter::parseMac(const char* text, unsigned char* out)
{
    if (!text || std::strlen(text) != 17)
        return false;
    unsigned char bytes[6];
    for (int i = 0; i < 6; ++i) {
        const char* p = text + 3 * i;
        // The length check above keeps these reads inside the text. The last pair is followed by
        // the terminator instead of a dash, hence the test for i < 5.
        if (!std::isxdigit(static_cast<unsigned char>(p[0])) || !std::isxdigit(static_cast<unsigned char>(p[1])) ||
            (i < 5 && p[2] != '-'))
            return false;
        const char pair[3] = {p[0], p[1], 0};
        bytes[i] = static_cast<unsigned char>(std::strtoul(pair, nullptr, 16));
    }
    std::memcpy(out, bytes, 6);
    return true;
}

int CKestaPCapSetup_Filter::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    const SKestaPCapRow* row = kestaPCapRow(kFilter, static_cast<int>(id));
    if (!row || !m_pSetup)
        return 0;
    char text[64] = {};
    switch (row->id) {
    case kIdFilterMode:
        qostore_put32(m_pSetup + row->field, static_cast<int32_t>(code));
        // The new mode must be in the record before the children are made again, because
        // onCreateChild reads it from there to choose the rows.
        recreateChild(1);
        break;
    case kIdMacSource:
    case kIdMacDest:
        getChildCaption(row->id, text, sizeof text);
        // Text that gives no six bytes changes nothing and the edit keeps it.
        if (!parseMac(text, m_pSetup + row->field))
            return 0;
        break;
    case kIdIpSource:
    case kIdIpDest: {
        if (code != kEditChanged)
            return 0;
        getChildCaption(row->id, text, sizeof text);
        quorlog(2, "IP addr changed to \"%s\"", text);
        in_addr address{};
        if (inet_pton(AF_INET, text, &address) == 1)
            std::memcpy(m_pSetup + row->field, &address, 4);
        break;
    }
    default: qostore_put32(m_pSetup + row->field, static_cast<int32_t>(code)); break;
    }
    onMaintain(0);
    return 0;
}

int CKestaPCapSetup_Filter::onMaintain(int)
{
    if (!m_pSetup)
        return 0;
    kestaPCapShowCombos(this, kFilter, m_pSetup);
    if (getChild(kIdMacSource))
        setChildCaption(kIdMacSource, getSourceMAC());
    if (getChild(kIdMacDest))
        setChildCaption(kIdMacDest, getDestMAC());
    // The row pointer is used without a null test: a child with one of these ids was made from its
    // row in the same table, and getChild is asked first.
    for (int id : {kIdIpSource, kIdIpDest}) {
        char text[INET_ADDRSTRLEN] = {};
        if (getChild(id) && inet_ntop(AF_INET, m_pSetup + kestaPCapRow(kFilter, id)->field, text, sizeof text))
            setChildCaption(id, text);
    }
    return 0;
}

// Writes the six bytes at offset at of the record as upper-case hex pairs with dashes, the form
// parseMac reads, or an empty string without a record. The result is the caller's buffer; for the
// two getters that is a member, which their next call overwrites.
const char* CKestaPCapSetup_Filter::macText(int at, char* buf, size_t size)
{
    if (size)
        buf[0] = 0;
    if (m_pSetup) {
        const unsigned char* m = m_pSetup + at;
        std::snprintf(buf, size, "%02X-%02X-%02X-%02X-%02X-%02X", m[0], m[1], m[2], m[3], m[4], m[5]);
    }
    return buf;
}

const char* CKestaPCapSetup_Filter::getSourceMAC()
{
    return macText(kMacSource, m_szSourceMAC, sizeof m_szSourceMAC);
}

const char* CKestaPCapSetup_Filter::getDestMAC()
{
    return macText(kMacDest, m_szDestMAC, sizeof m_szDestMAC);
}
