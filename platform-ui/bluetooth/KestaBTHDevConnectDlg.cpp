#include "platform-ui/bluetooth/KestaBTHDevConnectDlg.h"

#include "client/KestaClientOBJ_Bluetooth.h"
#include "platform-ui/bluetooth/KestaBlueTooth_Device.h"
#include "store/strtable/QuorStrTable.h"

#include <new>

namespace {

constexpr DWORD kStyle = 0x8000000;

const _QUOR_CTRLDATA* buttons()
{
    static const _QUOR_CTRLDATA table[] = {
        {"pushbutton", 0x8000220, 0, 0, 0, 0, CKestaBTHDevConnectDlg::IDC_ABORT, g_strBtnAbort, nullptr, nullptr, 0,
         nullptr},
        {"pushbutton", 0x8000220, 0, 0, 0, 0, CKestaBTHDevConnectDlg::IDC_OK, g_strBtnOK, nullptr, nullptr, 0, nullptr},
    };
    return table;
}

}  // namespace

CKestaBTHDevConnectDlg::CKestaBTHDevConnectDlg(const char* title, int port, int pairFlag, int dialFlag)
    : CSkinDialog(title, 2, buttons(), 0, nullptr, nullptr), m_iPort(port),
      m_pBthClient(CKestaBlueTooth_Base::bthClient()), m_bPair(pairFlag), m_bDial(dialFlag)
{
}

// Until the connection tab comes, a tab of the base under its caption.
CKestaBlueTooth_Base* CKestaBTHDevConnectDlg::allocConnectionTab()
{
    return new (std::nothrow) CKestaBlueTooth_Base("Connection", m_iPort, 0, nullptr);
}

int CKestaBTHDevConnectDlg::onCreateChild()
{
    CSkinDialog::onCreateChild();
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    CKestaBlueTooth_Base* tab = m_pBthClient && m_pBthClient->isDevicePaired()
                                    ? allocConnectionTab()
                                    : new (std::nothrow) CKestaBlueTooth_Device("Devices", m_iPort);
    if (!tab)
        return -1;
    if (!tab->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, getID(), this, kStyle, 0)) {
        delete tab;
        return -1;
    }
    return 0;
}

int CKestaBTHDevConnectDlg::onCommand(unsigned int id, unsigned int, CWnd*)
{
    return endDialog(static_cast<int>(id), 0);
}
