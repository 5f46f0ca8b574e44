#include "platform-ui/shell/controls/KestaStoreControl.h"

#include "base/qolog.h"
#include "client/KestaClient.h"
#include "store/StoreOBJ_base.h"

#include <cstdio>
#include <cstring>

namespace {

const char kDefault[] = "Default";

}  // namespace

CKestaStoreControl::CKestaStoreControl(const char* caption, CStoreOBJ_base* store, char* nameBuf, size_t nameSize)
    : CTabControl(caption, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), CKestaClientStore_base(store),
      m_pNameBuf(nameBuf), m_nNameSize(nameBuf ? nameSize : 0)
{
    refillOwnName();
}

CKestaStoreControl::~CKestaStoreControl() = default;

void CKestaStoreControl::setOwnName(const char* name)
{
    std::snprintf(m_szName, sizeof m_szName, "%s", name ? name : "");
}

void CKestaStoreControl::refillOwnName()
{
    CStoreOBJ_base* obj = getExecStoreOBJ();
    if (m_pNameBuf && m_pNameBuf[0])
        setOwnName(m_pNameBuf);
    else if (obj && obj->isOBJValid())
        setOwnName(obj->getStoreNamePtr());
    else
        setOwnName(kDefault);
}

int CKestaStoreControl::isStepPending(int step) const
{
    switch (step) {
    case 0: return m_bDel;
    case 1: return m_bSave;
    case 2: return m_bLoad;
    case 3: return m_bList;
    default: return 0;
    }
}

int CKestaStoreControl::switchStoreOBJ(CStoreOBJ_base* obj, char* nameBuf, int del, int save, int load, int list,
                                       size_t nameSize)
{
    if (!obj)
        return -1;
    setExecStoreOBJ(obj);
    m_pNameBuf = nameBuf;
    m_nNameSize = nameBuf ? nameSize : 0;
    if (nameBuf != m_szName)
        refillOwnName();
    execStoreStep(del, save, load, list);
    return 0;
}

int CKestaStoreControl::execStoreStep(int del, int save, int load, int list)
{
    m_bDel = m_bSave = m_bLoad = m_bList = 0;
    CStoreOBJ_base* obj = getExecStoreOBJ();
    if (!obj)
        return -1;
    m_bDel = del ? 1 : 0;
    m_bSave = save ? 1 : 0;
    m_bLoad = load ? 1 : 0;
    m_bList = list ? 1 : 0;
    if (m_bDel) {
        onStoreOBJ_deleting(obj, m_szName);
        deleteStore(m_szName);
    } else if (m_bSave) {
        onStoreOBJ_saving(obj, m_szName);
        saveStore(m_szName);
    } else if (m_bLoad) {
        onStoreOBJ_loading(obj, m_szName);
        loadStore(m_szName);
    } else if (m_bList) {
        onStoreOBJ_listing(obj);
        listStore();
    }
    return 0;
}

int CKestaStoreControl::isStoreOnServer(int port, int type, sockaddr_in* address)
{
    if (address)
        std::memset(address, 0, sizeof *address);
    return g_pKestaClient ? g_pKestaClient->isStoreOnServer(port, type, address) : 0;
}

// clang-format off
int CKestaStoreControl::onStoreOBJ_deleting(CStoreOBJ_base*, const char*) { return 0; }
int CKestaStoreControl::onStoreOBJ_deleted(CStoreOBJ_base*, const char*) { return 0; }
int CKestaStoreControl::onStoreOBJ_saving(CStoreOBJ_base*, const char*) { return 0; }
int CKestaStoreControl::onStoreOBJ_saved(CStoreOBJ_base*, const char*) { return 0; }
int CKestaStoreControl::onStoreOBJ_loading(CStoreOBJ_base*, const char*) { return 0; }
int CKestaStoreControl::onStoreOBJ_loaded(CStoreOBJ_base*, const char*, int) { return 0; }
int CKestaStoreControl::onStoreOBJ_listing(CStoreOBJ_base*) { return 0; }
int CKestaStoreControl::onStoreOBJ_listed(CStoreOBJ_base*, int) { return 0; }
// clang-format on

void CKestaStoreControl::takeClientName()
{
    setOwnName(getCurrentName());
    if (m_pNameBuf && m_pNameBuf != m_szName)
        std::snprintf(m_pNameBuf, m_nNameSize, "%.*s", KESTA_STORECTRL_SLOT_SIZE - 1, getCurrentName());
}

// The next step runs from the loop: each notification only posts its code.
int CKestaStoreControl::notifyStoreDeleted()
{
    postWndMessage(this, MSG_SPECIALDATA1, STEP_DELETED, 0);
    return 0;
}

int CKestaStoreControl::notifyStoreSaved()
{
    takeClientName();
    postWndMessage(this, MSG_SPECIALDATA1, STEP_SAVED, 0);
    return 0;
}

int CKestaStoreControl::notifyStoreLoaded()
{
    takeClientName();
    postWndMessage(this, MSG_SPECIALDATA1, STEP_LOADED, 0);
    return 0;
}

int CKestaStoreControl::notifyStoreListed()
{
    postWndMessage(this, MSG_SPECIALDATA1, STEP_LISTED, 0);
    return 0;
}

void CKestaStoreControl::tellParent(unsigned int code)
{
    CWnd* parent = getParent();
    if (parent)
        sendWndMessage(parent, MSG_COMMAND, MAKELONG(static_cast<unsigned>(getID()) & 0xFFFFu, code),
                       static_cast<LPARAM>(getHwnd()));
}

int CKestaStoreControl::onSpecialData1(int code, void*)
{
    CStoreOBJ_base* obj = getExecStoreOBJ();
    switch (code) {
    case STEP_DELETED:
        onStoreOBJ_deleted(obj, getCurrentName());
        setOwnName(kDefault);
        if (obj) {
            obj->cleanupOBJ();
            obj->cleanupLIST();
        }
        execStoreStep(0, m_bSave, m_bLoad, m_bList);
        break;
    case STEP_SAVED: {
        onStoreOBJ_saved(obj, getCurrentName());
        tellParent(KESTA_STORE_SAVED);
        const int load = m_bLoad, list = m_bList;
        if (obj && load)
            obj->cleanupOBJ();
        if (obj && list)
            obj->cleanupLIST();
        execStoreStep(0, 0, load, list);
        break;
    }
    case STEP_LOADED: {
        onStoreOBJ_loaded(obj, getCurrentName(), 1);
        tellParent(KESTA_STORE_LOADED);
        execStoreStep(0, 0, 0, m_bList);
        break;
    }
    case STEP_LISTED:
        onStoreOBJ_listed(obj, 1);
        execStoreStep(0, 0, 0, 0);
        break;
    default: break;
    }
    return 0;
}
