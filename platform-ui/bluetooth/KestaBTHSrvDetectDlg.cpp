#include "platform-ui/bluetooth/KestaBTHSrvDetectDlg.h"

#include "base/qolog.h"
#include "client/ClientOBJ_base.h"
#include "client/KestaClientOBJ_Bluetooth.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/framework/CMainFrame.h"
#include "gui/kit-ext/CtrlStatic.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/bluetooth/KestaBTHServiceRecUICtrl.h"
#include "platform-ui/bluetooth/KestaBlueTooth_Base.h"
#include "platform-ui/shell/controls/KestaChildUpdate.h"
#include "store/KestaUnitOptions.h"
#include "store/StoreWire.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr DWORD kStyle = 0x8000000;
constexpr gal_pixel kRed = 0xF800;
constexpr unsigned int kPageStepped = 61301;
constexpr int kScanAddress = 32;
constexpr int kRequestAddress = 8;
constexpr int kServiceName = 64;

const _QUOR_CTRLDATA* buttons()
{
    static const _QUOR_CTRLDATA table[] = {
        {"pushbutton", 0x8000220, 0, 0, 0, 0, CKestaBTHSrvDetectDlg::IDC_OK, g_strBtnOK, nullptr, nullptr, 0, nullptr},
    };
    return table;
}

void showChild(CWnd* parent, int id, bool shown)
{
    if (parent->isWindowVisible(1))
        kestaShowChild(parent, id, shown ? SW_SHOW : SW_HIDE);
    else if (CWnd* child = parent->getChild(id))
        child->markWindowVisible(shown);
}

}  // namespace

CKestaBTHSrvDetectDlg::CKestaBTHSrvDetectDlg(const char* title, int port)
    : CSkinDialog(title, 1, buttons(), 0, nullptr, g_pQUORMainFrame), m_iPort(port),
      m_pResult(new (std::nothrow) CKestaResultOBJ_BTHSrvDetect(port))
{
    if (m_pResult)
        m_pResult->initOBJ(nullptr);
}

CKestaBTHSrvDetectDlg::~CKestaBTHSrvDetectDlg()
{
    if (m_pResult)
        m_pResult->cleanOBJ();
    delete m_pResult;
}

int CKestaBTHSrvDetectDlg::bthServiceDetectStart()
{
    if (m_pResult) {
        m_pResult->cleanOBJ();
        m_pResult->initOBJ(nullptr);
    }
    CKestaClientOBJ_Bluetooth* client = CKestaBlueTooth_Base::bthClient();
    CKestaResultOBJ_BTHScan* scan = client ? client->getScanRetOBJ() : nullptr;
    const unsigned char* record = scan ? scan->getScanRetData(scan->getScanSelIndex()) : nullptr;
    if (!record)
        return 0;
    unsigned char request[REQUEST_SIZE] = {};
    qostore_put32(request, 1);
    qostore_put32(request + 4, 0);
    std::memcpy(request + kRequestAddress, record + kScanAddress, 6);
    CClientOBJ_base::sendTestCommand(10501, 0, request, sizeof request, this);
    return 0;
}

int CKestaBTHSrvDetectDlg::onTestReport(int type, int port, void* data, int size)
{
    if (type != CKestaResultOBJ_BTHSrvDetect::kLayout.report || !data || size < KESTA_BTH_SRVDETECT_SIZE || !m_pResult)
        return 0;
    m_pResult->addDataReport(port, type, data, size);
    postWndMessage(this, MSG_MAINTAIN, 0, 1);
    return 1;
}

int CKestaBTHSrvDetectDlg::evalPageInfo(int* listPages, int* detailPages)
{
    const int n = m_pResult ? m_pResult->getSrvRetValid() : 0;
    const int list = n > 0 ? (n + LIST_ROWS - 1) / LIST_ROWS : 1;
    const int detail = n > 0 ? (n + DETAIL_VIEWS - 1) / DETAIL_VIEWS : 0;
    if (listPages)
        *listPages = list;
    if (detailPages)
        *detailPages = detail;
    return 0;
}

int CKestaBTHSrvDetectDlg::onCreateChild()
{
    CSkinDialog::onCreateChild();
    int list = 1, detail = 0;
    evalPageInfo(&list, &detail);
    m_iTotalPages = list + detail;
    if (m_iCurPage >= m_iTotalPages)
        m_iCurPage = m_iTotalPages - 1;
    if (m_iCurPage < 0)
        m_iCurPage = 0;
    m_bListLayout = m_iCurPage < list ? 1 : 0;
    m_bDetailLayout = !m_bListLayout && m_iCurPage < list + detail ? 1 : 0;

    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int R = g_stUIScheme.rowHeight;
    const int x = rc.left + R / 2, w = rc.right - rc.left - R;
    const int boxTop = rc.bottom - R - R / 4;
    const DWORD st = kStyle | QSS_VCENTER;
    std::vector<_QUOR_CTRLDATA> table;
    int y = rc.top + R / 4;
    table.push_back({"quorstatic", st, x, y, w, R, IDC_STATUS, "", nullptr, nullptr, 0, nullptr});
    if (m_iCurPage == 0) {
        table.push_back({"quorstatic", kStyle | QSS_WORDWRAP, x, y + R, w, 2 * R, IDC_PASSINFO,
                         "If Requested from your pairing device, please use the following passcode:", nullptr, nullptr,
                         0, nullptr});
        table.push_back({"quorstatic", st, x, y + 3 * R, w, R, IDC_PASSCODE, "", nullptr, nullptr, 0, nullptr});
    }
    if (m_bListLayout) {
        // The passcode lines show only before any record: the rows take their place.
        const int top = y + R;
        for (int r = 0; r < LIST_ROWS; ++r)
            table.push_back({"quorstatic", st, x, top + r * R, w, R, IDC_ROW + r, "", nullptr, nullptr, 0, nullptr});
    }
    createChildWindows(static_cast<int>(table.size()), table.data());
    if (CWnd* passcode = getChild(IDC_PASSCODE)) {
        passcode->setWindowFgColor(kRed, 1, 1);
        if (g_stUIScheme.fonts[3])
            passcode->setWindowFont(g_stUIScheme.fonts[3]);
    }
    if (m_bDetailLayout) {
        const int top = y + R, half = (boxTop - top) / DETAIL_VIEWS;
        for (int i = 0; i < DETAIL_VIEWS; ++i) {
            auto* view = new (std::nothrow) CKestaBTHServiceRecUICtrl("server service");
            if (view && !view->createWindow(rc.left, top + i * half, rc.right - rc.left, half, IDC_SERVICE + i, this,
                                            WS_VISIBLE, 0))
                delete view;
        }
    }
    auto* box = new (std::nothrow) CHorizSpinBox(g_strKestaPageInfoText, m_iTotalPages);
    const int boxW = (rc.right - rc.left) / 2;
    if (box &&
        !box->createWindow(rc.left + (rc.right - rc.left - boxW) / 2, boxTop, boxW, R, IDC_PAGE, this, WS_VISIBLE, 0))
        delete box;
    return 0;
}

int CKestaBTHSrvDetectDlg::onInitChild()
{
    int list = 1, detail = 0;
    evalPageInfo(&list, &detail);
    m_iTotalPages = list + detail;
    const bool counted = m_pResult && m_pResult->getSrvRetNumber() > 0;

    char overall[KESTA_BTH_CAPTION_SIZE] = "";
    if (m_pResult)
        m_pResult->fillOverallStatusCaption(overall, sizeof overall);
    char status[2 * KESTA_BTH_CAPTION_SIZE];
    std::snprintf(status, sizeof status, "%s : %s", g_strBTHDetectStatus, overall);
    kestaSetChildText(this, IDC_STATUS, status);

    if (m_iCurPage == 0) {
        showChild(this, IDC_PASSINFO, !counted);
        showChild(this, IDC_PASSCODE, !counted);
        if (g_pKestaUnitOptions) {
            char name[16] = "", passcode[8] = "";
            g_pKestaUnitOptions->getBthDevDefs(name, passcode);
            kestaSetChildText(this, IDC_PASSCODE, passcode);
        }
    }
    if (m_bListLayout && m_iCurPage < list) {
        for (int r = 0; r < LIST_ROWS; ++r) {
            const int index = m_iCurPage * LIST_ROWS + r;
            const unsigned char* report = m_pResult ? m_pResult->getSrvRetData(index) : nullptr;
            if (report) {
                const char* at = reinterpret_cast<const char*>(report + KESTA_BTH_SRVDETECT_RECORD);
                const std::string name(at, strnlen(at, kServiceName));
                char row[KESTA_BTH_CAPTION_SIZE + 16];
                std::snprintf(row, sizeof row, "%d) %s", index + 1, name.c_str());
                kestaSetChildText(this, IDC_ROW + r, row);
            }
            showChild(this, IDC_ROW + r, report != nullptr);
        }
    }
    if (m_bDetailLayout && m_iCurPage >= list && m_iCurPage < list + detail) {
        for (int i = 0; i < DETAIL_VIEWS; ++i) {
            const int index = (m_iCurPage - list) * DETAIL_VIEWS + i;
            const unsigned char* report = m_pResult ? m_pResult->getSrvRetData(index) : nullptr;
            auto* view = dynamic_cast<CKestaBTHServiceRecUICtrl*>(getChild(IDC_SERVICE + i));
            if (view && report) {
                char title[16];
                std::snprintf(title, sizeof title, "%d) ", index + 1);
                view->setServiceRecord(title, report + KESTA_BTH_SRVDETECT_RECORD);
            }
            showChild(this, IDC_SERVICE + i, report != nullptr);
        }
    }
    if (auto* box = dynamic_cast<CHorizSpinBox*>(getChild(IDC_PAGE))) {
        int size = 0, current = -1;
        if (box->getSize(&size) == 0 && size != m_iTotalPages)
            box->setSize(m_iTotalPages);
        if (box->getCurIndex(&current) == 0 && current != m_iCurPage)
            box->setCurIndex(m_iCurPage);
    }
    return 0;
}

int CKestaBTHSrvDetectDlg::onMaintain(int)
{
    int list = 1, detail = 0;
    evalPageInfo(&list, &detail);
    const bool listPage = m_iCurPage < list;
    const bool detailPage = !listPage && m_iCurPage < list + detail;
    if ((listPage && !m_bListLayout) || (detailPage && !m_bDetailLayout))
        return recreateChild(1);
    return onInitChild();
}

int CKestaBTHSrvDetectDlg::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id == IDC_PAGE && code == kPageStepped) {
        auto* box = dynamic_cast<CHorizSpinBox*>(getChild(IDC_PAGE));
        int selected = -1;
        if (box && box->getSelIndex(&selected) == 0 && selected >= 0) {
            m_iCurPage = selected;
            postWndMessage(this, MSG_MAINTAIN, 0, 0);
        }
        return 0;
    }
    if (id == IDC_OK)
        return endDialog(1, 0);
    return 0;
}
