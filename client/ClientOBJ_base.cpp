#include "client/ClientOBJ_base.h"

#include "base/qolog.h"
#include "store/StoreOBJ_base.h"

#include <cstdlib>

namespace {

PFN_QOTESTCOMMAND s_pfnTestCommand = nullptr;

}  // namespace

int32_t CClientOBJ_base::QOIPC_DBGLEVEL = -1;

CClientOBJ_base::CClientOBJ_base(int port) : m_iPortID(port > 0 ? port : 0)
{
    clientlist_init(this);
    QOIPC_DBGLEVEL = quorlog_str2level(std::getenv("QOIPC_DBGLEVEL"));
}

CClientOBJ_base::~CClientOBJ_base()
{
    clientlist_del_init(this);
}

CStoreOBJ_base* CClientOBJ_base::getProfileOBJ()
{
    return nullptr;
}

CStoreOBJ_base* CClientOBJ_base::getResultOBJ()
{
    return nullptr;
}

int CClientOBJ_base::addDataReport(int, int, const void*, int)
{
    return 0;
}

int CClientOBJ_base::onInitOBJ(const void*)
{
    return 0;
}

int CClientOBJ_base::onCleanOBJ()
{
    return 0;
}

int CClientOBJ_base::initOBJ(const void* init)
{
    onInitOBJ(init);
    return 0;
}

int CClientOBJ_base::cleanOBJ()
{
    onCleanOBJ();
    return 0;
}

stClientListLink* CClientOBJ_base::OBJ2List(CClientOBJ_base* object)
{
    return object ? static_cast<stClientListLink*>(object) : nullptr;
}

CClientOBJ_base* CClientOBJ_base::List2OBJ(stClientListLink* link, stClientListLink* head)
{
    if (!link || link == head)
        return nullptr;
    return static_cast<CClientOBJ_base*>(link);
}

void CClientOBJ_base::destroyStoreOBJ(CStoreOBJ_base* object)
{
    object->cleanup();
    delete object;
}

int CClientOBJ_base::sendTestCommand(int type, int port, void* data, int size, CWnd* reply)
{
    if (PFN_QOTESTCOMMAND hook = s_pfnTestCommand)
        hook(type, port, data, size, reply);
    return 0;
}

void CClientOBJ_base::setTestCommandHook(PFN_QOTESTCOMMAND hook)
{
    s_pfnTestCommand = hook;
}

PFN_QOTESTCOMMAND CClientOBJ_base::getTestCommandHook()
{
    return s_pfnTestCommand;
}
