// The data card's port set-up tab.
#include "platform-ui/datacard/KestaDialUpPort_DCardSetup.h"

#include "platform-ui/shell/controls/KestaRowTable.h"
#include "store/strtable/QuorStrTable.h"

namespace {
constexpr DWORD kEditStyle = 0x8400000;
}  // namespace

CKestaDialUpPort_DCardSetup::CKestaDialUpPort_DCardSetup(const char* name, int portId)
    : CKestaDialUpPort_Setup(name, portId)
{
}

int CKestaDialUpPort_DCardSetup::onCreateChild()
{
    CKestaRowTable rows(this, g_stUIScheme.firstRowOffset);
    rows.control(IDC_HSO_PORT, g_strDcardHsoPort, "quornumedit", kEditStyle, "", nullptr);
    rows.create(this);
    return 0;
}

int CKestaDialUpPort_DCardSetup::onInitChild()
{
    setChildCaption(IDC_HSO_PORT, "");
    return 0;
}

int CKestaDialUpPort_DCardSetup::onCommand(unsigned int, unsigned int, CWnd*)
{
    return 0;
}
