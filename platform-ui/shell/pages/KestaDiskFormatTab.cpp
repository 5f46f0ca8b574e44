#include "platform-ui/shell/pages/KestaDiskFormatTab.h"

#include "gui/framework/CPushButton.h"
#include "gui/kit-ext/CtrlButtons.h"
#include "gui/kit-ext/CtrlStatic.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr const char* kWarning =
    "Warning: All saved data (profiles and results) will be lost after formatting. All application programs will "
    "be terminated automatically upon formatting. The unit will be turned off automatically after formatting is "
    "completed (or failed).";
constexpr const char* kFailure =
    "Detect fatal failure! The data partition is damaged and cannot be restored. All the 'save' operations are "
    "done in temporary file folder, once the unit turns off or reboots, all the saved data will be lost. Please "
    "click on 'Format' to format the data partition.";
constexpr const char* kFormatQuestion = "All data saved will be lost after formatting, do you want to continue?";
constexpr uint32_t kStatic = WS_VISIBLE;
// The warning and the failure text take two rows.
constexpr uint32_t kTwoRows = WS_VISIBLE | QSS_WORDWRAP;
constexpr gal_pixel kRed = 0xF800;
constexpr int kButtonHeight = 25;
constexpr int kBottomBand = 30;

const _QUORCTRL_TABCONTROLITEM kTabs[] = {{101, "Format", 0}};

}  // namespace

CKestaDiskFormatTab::CKestaDiskFormatTab(const char* caption, sem_t*)
    : CTabControl(caption, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr))
{
}

int CKestaDiskFormatTab::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int h = g_stUIScheme.rowHeight;
    const int W = rc.right - rc.left - 2 * h;
    const int c = 2 * W / 11;
    const int nameW = W - 4 * c;
    std::vector<_QUOR_CTRLDATA> t;
    auto add = [&](int id, const char* text, int x, int y, int w, int rows) {
        t.push_back({"quorstatic", rows > 1 ? kTwoRows : kStatic, rc.left + x, rc.top + y, w, rows * h, id, text,
                     nullptr, nullptr, 0, nullptr});
    };
    add(0, kWarning, h, h, W, 2);
    add(IDC_FAILURE, kFailure, h, 5 * h, W, 2);
    add(0, "SD Card Partition Table", h, 6 * h, W / 2, 1);
    add(0, "Partition Name", h, 7 * h, nameW, 1);
    const char* heads[] = {"File System", "Total Size", "Free Size", "Used Ratio"};
    for (int k = 0; k < 4; ++k)
        add(0, heads[k], h + nameW + k * c, 7 * h, c, 1);
    const char* parts[] = {"Partition 1(sys)", "Partition 2(app)", "Partition 3(data)"};
    for (int p = 0; p < 3; ++p) {
        add(0, parts[p], h, (8 + p) * h, nameW, 1);
        for (int k = 0; k < 4; ++k)
            add(IDC_FIRSTCELL + 4 * p + k, "", h + nameW + k * c, (8 + p) * h, c, 1);
    }
    createChildWindows(static_cast<int>(t.size()), t.data());
    setChildFgColor(IDC_FAILURE, kRed, 1, 1);
    const int bw = g_stUIScheme.centredButtonWidth;
    auto* format = new CPushButton("Format", g_stUIScheme.skinDlgButtonImage);
    if (!format->createWindow(rc.left + (rc.right - rc.left - bw) / 2,
                              rc.bottom - kBottomBand + (kBottomBand - kButtonHeight) / 2, bw, kButtonHeight,
                              IDC_FORMAT, this, WS_VISIBLE | VBTNS_3STATEIMAGE, 0))
        delete format;
    sendTestCommand(10010, 0, nullptr, 0, this);
    return 0;
}

int CKestaDiskFormatTab::onInitChild()
{
    const char* needFormat = std::getenv("HOMEPART_NEEDFMT");
    showChildWindow(IDC_FAILURE, needFormat && std::strcmp(needFormat, "1") == 0 ? SW_SHOW : SW_HIDE);
    for (int p = 1; p <= 3; ++p) {
        const int first = IDC_FIRSTCELL + 4 * (p - 1);
        char text[4][32] = {};
        if (m_bReceived && kestaPartPresent(m_aDiskInfo, p)) {
            const SKestaFsStat s = kestaFsStat(m_aDiskInfo, p);
            GetFSFileSysType(s, text[0], sizeof text[0]);
            GetFSTotalSize(s, text[1], sizeof text[1]);
            GetFSFreeSize(s, text[2], sizeof text[2]);
            GetFSUsedRatio(s, text[3], sizeof text[3]);
        }
        for (int k = 0; k < 4; ++k)
            setChildCaption(first + k, text[k]);
    }
    return 0;
}

int CKestaDiskFormatTab::onTestReport(int type, int, void* data, int size)
{
    if (type == 20010 && data && size >= KESTA_DISKINFO_SIZE) {
        std::memcpy(m_aDiskInfo, data, sizeof m_aDiskInfo);
        m_bReceived = 1;
        onInitChild();
    }
    return 1;
}

int CKestaDiskFormatTab::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (id == IDC_FORMAT && code == 0) {
        if (getPopupDialog(IDD_FORMATINFO))
            return 0;
        auto* dialog = new CKestaDiskfmtInfoDlg(g_strWarning, this);
        if (!dialog->show(IDD_FORMATINFO, 0x3020, 0, 0))
            delete dialog;
        return 0;
    }
    return CTabControl::onCommand(id, code, sender);
}

int CKestaDiskFormatTab::onPopupClosed(int id, int result)
{
    const int ret = CTabControl::onPopupClosed(id, result);
    if (id == IDD_FORMATINFO && result == IDYES) {
        if (CKestaMainFrame* frame = CKestaMainFrame::g_pKestaMainFrame) {
            frame->markSettingAsSaved(1, 1);
            frame->gotoSWExec("FMT-SD3");
        }
    }
    return ret;
}

CKestaDiskfmtInfoDlg::CKestaDiskfmtInfoDlg(const char* title, CWnd* owner)
    : CInfoDialog(title, kFormatQuestion, MB_YESNO, 0, owner)
{
}

int CKestaDiskfmtInfoDlg::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (id == IDYES && code == 0) {
        m_bDoFormat = 1;
        if (CKestaMainFrame* frame = CKestaMainFrame::g_pKestaMainFrame)
            frame->markSettingAsSaved(1, 1);
    }
    return CInfoDialog::onCommand(id, code, sender);
}

CKestaFilesManagePage::CKestaFilesManagePage(const char* name) : CMainPage(name, 1, kTabs)
{
    sem_init(&m_sem, 0, 1);
}

CKestaFilesManagePage::~CKestaFilesManagePage()
{
    sem_destroy(&m_sem);
}

int CKestaFilesManagePage::makeTab(int id)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    CWnd* tab = id == IDC_FILEMANTAB ? allocFileManTab() : new CKestaDiskFormatTab("Disk Format", &m_sem);
    if (!tab)
        return -1;
    if (!tab->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, id, this, WS_VISIBLE, 0)) {
        delete tab;
        return -1;
    }
    m_iCurTab = id;
    return 0;
}

int CKestaFilesManagePage::onCreateChild()
{
    const int ret = CMainPage::onCreateChild();
    makeTab(IDC_FORMATTAB);
    setCurTabById(IDC_FORMATTAB);
    return ret;
}

int CKestaFilesManagePage::onTabChangeNotify(int id, int)
{
    if (id == m_iCurTab || sem_trywait(&m_sem) != 0)
        return 0;
    delete getChild(m_iCurTab);
    makeTab(id == IDC_FILEMANTAB ? IDC_FILEMANTAB : IDC_FORMATTAB);
    setCurTabById(id);
    sem_post(&m_sem);
    return 0;
}

int CKestaFilesManagePage::isAbleClose(int force)
{
    if (force)
        return 1;
    if (sem_trywait(&m_sem) != 0)
        return 0;
    sem_post(&m_sem);
    return 1;
}

int CKestaFilesManagePage::getTopNavigationText(char* buf, size_t size)
{
    if (!buf)
        return 1;
    std::snprintf(buf, size, ">%s->%s->%s", g_strKestaHome, g_strMenuEntry_Files, "Manage");
    return 1;
}
