#include "platform-ui/shell/dialogs/KestaDiskInfoDlg.h"

#include "platform-ui/shell/controls/KestaChildUpdate.h"

#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

constexpr uint32_t kValue = 0x8000121;
constexpr uint32_t kHiddenLabel = 0x121;
// Ticks of 10 ms between two queries.
constexpr int kPollTicks = 100;

const _QUOR_CTRLDATA* buttons()
{
    static const _QUOR_CTRLDATA table[] = {
        {"pushbutton", 0x8000220, 0, 0, 0, 0, 1, g_strBtnOK, nullptr, nullptr, 0, nullptr},
    };
    return table;
}

// The fixed controls, in dialog coordinates.
const _QUOR_CTRLDATA kControls[] = {
    {"quorstatic", kValue, 40, 20, 240, 20, 101, "", nullptr, nullptr, 0, nullptr},
    {"quorstatic", kValue, 280, 20, 240, 20, 102, "", nullptr, nullptr, 0, nullptr},
    {"quorstatic", kValue, 40, 60, 90, 20, 201, "", nullptr, nullptr, 0, nullptr},
    {"quorstatic", kValue, 150, 60, 90, 20, 202, "", nullptr, nullptr, 0, nullptr},
    {"quorstatic", kValue, 280, 60, 90, 20, 301, "", nullptr, nullptr, 0, nullptr},
    {"quorstatic", kValue, 390, 60, 90, 20, 302, "", nullptr, nullptr, 0, nullptr},
    {"quorstatic", kValue, 40, 100, 90, 20, 0, "Used", nullptr, nullptr, 0, nullptr},
    {"quorstatic", kValue, 150, 100, 90, 20, 203, "", nullptr, nullptr, 0, nullptr},
    {"quorstatic", kValue, 40, 140, 90, 20, 0, "Available", nullptr, nullptr, 0, nullptr},
    {"quorstatic", kValue, 150, 140, 90, 20, 204, "", nullptr, nullptr, 0, nullptr},
    {"quorstatic", kValue, 40, 180, 90, 20, 0, "Used Ratio", nullptr, nullptr, 0, nullptr},
    {"quorstatic", kValue, 150, 180, 90, 20, 205, "", nullptr, nullptr, 0, nullptr},
    {"quorstatic", kHiddenLabel, 280, 100, 90, 20, 303, "Used", nullptr, nullptr, 0, nullptr},
    {"quorstatic", kValue, 390, 100, 90, 20, 304, "", nullptr, nullptr, 0, nullptr},
    {"quorstatic", kHiddenLabel, 280, 140, 90, 20, 305, "Available", nullptr, nullptr, 0, nullptr},
    {"quorstatic", kValue, 390, 140, 90, 20, 306, "", nullptr, nullptr, 0, nullptr},
    {"quorstatic", kHiddenLabel, 280, 180, 90, 20, 307, "Used Ratio", nullptr, nullptr, 0, nullptr},
    {"quorstatic", kValue, 390, 180, 90, 20, 308, "", nullptr, nullptr, 0, nullptr},
    {"pushbutton", 0, 240, 220, 250, 20, 103, "Install USB Drive", nullptr, nullptr, 0, nullptr},
    {"pushbutton", 0, 240, 220, 250, 20, 104, "Remove USB Drive", nullptr, nullptr, 0, nullptr},
};

// The cells of one statistics block from `first` on: block size, total,
// used, free and the used percent.
void fillCells(CWnd* d, const int* ids, const SKestaFsStat* s)
{
    char text[5][32] = {};
    if (s) {
        const uint32_t used = s->blocks - s->freeBlocks;
        std::snprintf(text[0], sizeof text[0], "%dK blocks", static_cast<int>(s->blockSize / 1024));
        std::snprintf(text[1], sizeof text[1], "%d", static_cast<int>(s->blocks));
        std::snprintf(text[2], sizeof text[2], "%d", static_cast<int>(used));
        std::snprintf(text[3], sizeof text[3], "%d", static_cast<int>(s->freeBlocks));
        const int percent = s->blocks ? static_cast<int>(static_cast<uint64_t>(used) * 100 / s->blocks) : 0;
        std::snprintf(text[4], sizeof text[4], "%d %%", percent);
    }
    for (int k = 0; k < 5; ++k)
        kestaSetChildText(d, ids[k], text[k]);
}

}  // namespace

CKestaDiskInfoDlg::CKestaDiskInfoDlg(const char* caption, CWnd* owner)
    : CSkinDialog(caption, 1, buttons(), static_cast<int>(sizeof kControls / sizeof kControls[0]), kControls, owner)
{
}

CKestaDiskInfoDlg::~CKestaDiskInfoDlg()
{
    if (m_bTimer)
        killTimer(getID());
}

int CKestaDiskInfoDlg::onInitChild()
{
    const int ret = CSkinDialog::onInitChild();
    m_bTimer = setTimer(getID(), kPollTicks) ? 1 : 0;
    sendTestCommand(10010, 0, nullptr, 0, this);
    sendWndMessage(this, MSG_MAINTAIN, 0, 0);
    return ret;
}

int CKestaDiskInfoDlg::onTimer(int timerId)
{
    if (timerId != getID())
        return CSkinDialog::onTimer(timerId);
    sendTestCommand(10010, 0, nullptr, 0, this);
    return 0;
}

int CKestaDiskInfoDlg::onTestReport(int type, int, void* data, int size)
{
    if (type == 20010 && data && size >= KESTA_DISKINFO_SIZE)
        std::memcpy(m_aDiskInfo, data, KESTA_DISKINFO_SIZE);
    else if (type == 20011 && data && size >= KESTA_USBDISK_SIZE)
        std::memcpy(m_aDiskInfo + KESTA_USBDISK_OFFSET, data, KESTA_USBDISK_SIZE);
    else
        return 0;
    m_bReceived = 1;
    sendWndMessage(this, MSG_MAINTAIN, 0, 0);
    return 1;
}

int CKestaDiskInfoDlg::onMaintain(int)
{
    kestaSetChildText(this, IDC_STATUS, m_bReceived ? "Storage Information Loaded" : "Storage Information Loading ...");
    const int usb = m_bReceived ? kestaUsbState(m_aDiskInfo) : -1;
    const char* usbText = !m_bReceived ? ""
                          : usb == 2   ? "USB drive is in use"
                          : usb == 1   ? "USB drive detected"
                                       : "No USB drive detected";
    kestaSetChildText(this, IDC_USBSTATUS, usbText);
    static const int kData[5] = {201, 202, 203, 204, 205};
    static const int kUsb[5] = {301, 302, 304, 306, 308};
    const SKestaFsStat data = kestaFsStat(m_aDiskInfo, 3);
    const SKestaFsStat drive = kestaFsStat(m_aDiskInfo, 0);
    fillCells(this, kData, m_bReceived && kestaPartPresent(m_aDiskInfo, 3) ? &data : nullptr);
    fillCells(this, kUsb, usb == 2 ? &drive : nullptr);
    for (int id : {303, 305, 307})
        kestaShowChild(this, id, usb == 2 ? SW_SHOW : SW_HIDE);
    kestaShowChild(this, IDC_INSTALL, usb == 1 ? SW_SHOW : SW_HIDE);
    kestaShowChild(this, IDC_REMOVE, usb == 2 ? SW_SHOW : SW_HIDE);
    return 0;
}

int CKestaDiskInfoDlg::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (code == 0 && (id == IDC_INSTALL || id == IDC_REMOVE)) {
        unsigned char word[4] = {static_cast<unsigned char>(id == IDC_INSTALL ? 1 : 2), 0, 0, 0};
        sendTestCommand(10011, 0, word, sizeof word, this);
        return 0;
    }
    if (code == 0 && id == 1)
        return endDialog(1, 0);
    return CSkinDialog::onCommand(id, code, sender);
}
