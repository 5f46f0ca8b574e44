#include "platform-ui/iptools/KestaIpTestSteps.h"

#include "base/qolog.h"
#include "client/IpcRecords.h"
#include "platform-ui/iptools/KestaIpToolsUiWords.h"
#include "platform-ui/iptools/KestaIpTools_Base.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

namespace {

constexpr int kInfoBox = 30072, kInfoSeconds = 3;
constexpr DWORD kInfoFlags = 32;

}  // namespace

int kestaIpTestReachStep(CKestaIpTools_Base* tab, const char* destination)
{
    int noGateway = 0, noDns = 0;
    if (tab->isAbleReachDest(destination, &noGateway, &noDns))
        return 0;
    quorlog(2, "bNoGW=%d, bNoDNS=%d", noGateway, noDns);
    if (!noGateway && !noDns)
        return 11;
    char text[160];
    std::snprintf(text, sizeof text, "%s %s", noGateway ? g_strIPTLNoGatewayTarget : g_strIPTLNoDnsTarget, destination);
    tab->popInfoDialog(kInfoBox, g_strInformation, text, 0, kInfoSeconds, tab, kInfoFlags, 0);
    return 12;
}

int kestaIpTestCreateSub(CKestaIpTools_Base* tab, CWnd* sub, int id, int word)
{
    tab->deleteChildWindow(id);
    if (tab->placeChild(sub, id) != 0)
        return -1;
    kestaIpToolsSetUIWord(tab->getUISettings(), word, id);
    return 0;
}
