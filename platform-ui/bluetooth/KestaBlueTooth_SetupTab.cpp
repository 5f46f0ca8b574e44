/*
 * Runs a tab of two views, one shown at a time. The flag and the mode pick the first view, a tab
 * notification swaps the two, and the derived class makes and deletes them through createViewUI
 * and deleteViewUI. The child ids double as the strip's tab ids, so the current tab tells which
 * view has to go.
 */
#include "platform-ui/bluetooth/KestaBlueTooth_SetupTab.h"

#include "base/qolog.h"

#include <initializer_list>

CKestaBlueTooth_SetupTab::CKestaBlueTooth_SetupTab(const char* caption, int port, int flag, const char* view)
    : CKestaBlueTooth_Base(caption, port, 0, nullptr), m_iFlag(static_cast<uint32_t>(flag)), m_pViewCaption(view)
{
}

int CKestaBlueTooth_SetupTab::onCreatePrepare()
{
    const int ret = CKestaBlueTooth_Base::onCreatePrepare();
    if (isWithSetupTab()) {
        const _QUORCTRL_TABCONTROLITEM items[] = {{IDC_SETUP, "Setup", -1}, {IDC_VIEW, m_pViewCaption, -1}};
        for (int i = 0; i < 2; ++i)
            addTab(&items[i], i);
    }
    return ret;
}

int CKestaBlueTooth_SetupTab::onCreateChild()
{
    if (isWithSetupTab() && m_iFlag == 0) {
        createViewUI(IDC_SETUP);
        setCurTabById(IDC_SETUP);
        return 0;
    }
    return switchToStatusTab();
}

int CKestaBlueTooth_SetupTab::switchToStatusTab()
{
    deleteViewUI(IDC_SETUP);
    int id = -1, index = -1;
    if (isWithSetupTab())
        getCurTab(&id, &index);
    // Without a strip the id stays -1 and the view is made; with one, a view that is already
    // current is kept.
    if (id != IDC_VIEW) {
        createViewUI(IDC_VIEW);
        if (isWithSetupTab())
            setCurTabById(IDC_VIEW);
    }
    return 0;
}

int CKestaBlueTooth_SetupTab::onTabChangeNotify(int id, int index)
{
    int current = -1, currentIndex = -1;
    getCurTab(&current, &currentIndex);
    if (id == current)
        return 0;
    // The old view is deleted while the strip still names it, before the index changes.
    if (current == IDC_SETUP || current == IDC_VIEW)
        deleteViewUI(current);
    if (id != IDC_SETUP && id != IDC_VIEW)
        return setCurTabByIndex(-1);
    createViewUI(id);
    return setCurTabByIndex(index);
}

int CKestaBlueTooth_SetupTab::onMaintain(int arg)
{
    for (int id : {IDC_SETUP, IDC_VIEW})
        if (CWnd* view = getChild(id))
            postWndMessage(view, MSG_MAINTAIN, 0, arg);
    return 0;
}

int CKestaBlueTooth_SetupTab::placeView(int id, CKestaBlueTooth_Base* view)
{
    int ret = 0;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    if (!view) {
        ret = -1;
    } else if (!view->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, id, this, WS_VISIBLE, 0)) {
        // A view whose window failed is freed here, so the caller must not use its pointer after
        // -1.
        delete view;
        ret = -1;
    }
    if (ret != 0)
        quorlog(11, "done!(ret=%d)", ret);
    return ret;
}
