// The Results sub-tab of the network discovery and its Devices view.
#include "platform-ui/iptools/KestaDarAda_ResultDiscovery.h"

#include "base/qolog.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptools/KestaDarAdaDisc_DeviceDetail.h"
#include "platform-ui/iptools/KestaDarAda_ResultViews.h"
#include "store/strtable/QuorStrTable.h"

#include <new>

namespace {

enum EContainer { RESULTS, DEVICES };

struct SView {
    EContainer container;
    int id;
    const char* const* text;
};

const SView kViews[] = {
#define KESTA_DARADA_VIEW(container, id, text) {container, id, text},
#include "platform-ui/iptools/KestaDarAdaResultRows.def"
#undef KESTA_DARADA_VIEW
};

_QUORCTRL_TABCONTROLITEM g_stResultTabs[3];
_QUORCTRL_TABCONTROLITEM g_stDeviceTabs[2];

// The tab list of one container, texts from the string table of now.
template <size_t N>
const _QUORCTRL_TABCONTROLITEM* tabsOf(EContainer container, _QUORCTRL_TABCONTROLITEM (&tabs)[N])
{
    size_t n = 0;
    for (const SView& v : kViews)
        if (v.container == container && n < N)
            tabs[n++] = {v.id, *v.text, -1};
    return tabs;
}

// Makes view as child id over the container, less the bottom band when
// asked; -1 (and nothing left) when it cannot be made.
int createView(CTabControl* container, CWnd* view, int id, bool lessBand)
{
    if (!view)
        return -1;
    container->deleteChildWindow(id);
    RECT rc{0, 0, 0, 0};
    container->getClientRect(&rc);
    const int h = rc.bottom - rc.top - (lessBand ? g_stUIScheme.tabSubHBoxHeight : 0);
    if (!view->createWindow(rc.left, rc.top, rc.right - rc.left, h, id, container, WS_VISIBLE, 0)) {
        delete view;
        return -1;
    }
    return 0;
}

// The id of the view shown, or 0.
int shownView(CTabControl* container, std::initializer_list<int> ids)
{
    for (int id : ids)
        if (container->getChild(id))
            return id;
    return 0;
}

}  // namespace

// ---- Results ----

CKestaDarAda_ResultDiscovery::CKestaDarAda_ResultDiscovery(const char* name, int port,
                                                           CKestaDarAdaClient_discover* client)
    : CTabControl(name, 3, tabsOf(RESULTS, g_stResultTabs)), m_iPortID(port), m_pClient(client)
{
}

int CKestaDarAda_ResultDiscovery::onCreateChild()
{
    createSummaryUI();
    setCurTabByIndex(0);
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    return 0;
}

int CKestaDarAda_ResultDiscovery::onMaintain(int arg)
{
    for (int id : {IDC_SUMMARY, IDC_DEVICES, IDC_NETWORKS})
        if (CWnd* view = getChild(id))
            postWndMessage(view, MSG_MAINTAIN, 0, arg);
    return 0;
}

int CKestaDarAda_ResultDiscovery::onTabChangeNotify(int id, int index)
{
    const int current = shownView(this, {IDC_SUMMARY, IDC_DEVICES, IDC_NETWORKS});
    if (id == current)
        return 0;
    deleteSummaryUI();
    deleteDevicesUI();
    deleteNetworksUI();
    if (id == IDC_SUMMARY)
        createSummaryUI();
    else if (id == IDC_DEVICES)
        createDevicesUI();
    else if (id == IDC_NETWORKS)
        createNetworksUI();
    else
        index = -1;
    setCurTabByIndex(index);
    return 0;
}

int CKestaDarAda_ResultDiscovery::createSummaryUI()
{
    deleteSummaryUI();
    return createView(this,
                      new (std::nothrow) CKestaDarAdaDiscovery_ResultSummary(g_strDarAdaSummary, m_iPortID, m_pClient),
                      IDC_SUMMARY, true);
}

int CKestaDarAda_ResultDiscovery::deleteSummaryUI()
{
    return deleteChildWindow(IDC_SUMMARY);
}

int CKestaDarAda_ResultDiscovery::createDevicesUI()
{
    deleteDevicesUI();
    return createView(this, new (std::nothrow) CKestaDarAdaDisc_ResultDevices(g_strDarAdaDevices, m_iPortID, m_pClient),
                      IDC_DEVICES, false);
}

int CKestaDarAda_ResultDiscovery::deleteDevicesUI()
{
    return deleteChildWindow(IDC_DEVICES);
}

int CKestaDarAda_ResultDiscovery::createNetworksUI()
{
    deleteNetworksUI();
    return createView(
        this, new (std::nothrow) CKestaDarAdaDiscovery_ResultNetworks(g_strDarAdaNetworks, m_iPortID, m_pClient),
        IDC_NETWORKS, true);
}

int CKestaDarAda_ResultDiscovery::deleteNetworksUI()
{
    return deleteChildWindow(IDC_NETWORKS);
}

// ---- Devices ----

CKestaDarAdaDisc_ResultDevices::CKestaDarAdaDisc_ResultDevices(const char* name, int port,
                                                               CKestaDarAdaClient_discover* client)
    : CTabControl(name, 2, tabsOf(DEVICES, g_stDeviceTabs)), m_iPortID(port), m_pClient(client)
{
}

int CKestaDarAdaDisc_ResultDevices::onCreateChild()
{
    createSummaryUI();
    setCurTabById(IDC_GLOBAL);
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    return 0;
}

int CKestaDarAdaDisc_ResultDevices::onMaintain(int)
{
    quorlog(2, "start ...");
    for (int id : {IDC_GLOBAL, IDC_DETAIL})
        if (CWnd* view = getChild(id))
            postWndMessage(view, MSG_MAINTAIN, 0, 1);
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaDarAdaDisc_ResultDevices::onTabChangeNotify(int id, int index)
{
    const int current = shownView(this, {IDC_GLOBAL, IDC_DETAIL});
    if (id == current)
        return 0;
    deleteSummaryUI();
    deleteDetailUI();
    if (id == IDC_GLOBAL)
        createSummaryUI();
    else if (id == IDC_DETAIL)
        createDetailUI();
    else
        index = -1;
    setCurTabByIndex(index);
    return 0;
}

int CKestaDarAdaDisc_ResultDevices::createSummaryUI()
{
    deleteSummaryUI();
    return createView(this, new (std::nothrow) CKestaDarAdaDisc_DeviceSummary(g_strKestaGlobal, m_iPortID, m_pClient),
                      IDC_GLOBAL, false);
}

int CKestaDarAdaDisc_ResultDevices::deleteSummaryUI()
{
    return deleteChildWindow(IDC_GLOBAL);
}

int CKestaDarAdaDisc_ResultDevices::createDetailUI()
{
    deleteDetailUI();
    return createView(this, new (std::nothrow) CKestaDarAdaDisc_DeviceDetail(g_strDarAdaDetail, m_iPortID, m_pClient),
                      IDC_DETAIL, false);
}

int CKestaDarAdaDisc_ResultDevices::deleteDetailUI()
{
    return deleteChildWindow(IDC_DETAIL);
}
