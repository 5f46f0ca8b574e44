// The tests' definitions of the features' hooks and the neighbour pages and
// dialogs, in place of the stock ones (never both in one program).
#include "platform-ui/shell/frame/KestaNeighbours.h"
#include "platform-ui/shell/tests/support/ShellTest.h"

#include <cstdio>
#include <cstring>

namespace shelltest {

SHooks& hooks()
{
    static SHooks h;
    return h;
}

}  // namespace shelltest

using shelltest::hooks;

#define KESTA_FRAME_PAGE_FEATURE(Name, Label)                                 \
    CMainPage* CKestaMainFrame::allocMainPage_##Name(int pageId, void* param) \
    {                                                                         \
        return hooks().page ? hooks().page(#Name, pageId, param) : nullptr;   \
    }
#define KESTA_FRAME_COMMAND_FEATURE(Name)                                                               \
    int CKestaMainFrame::onCommand_##Name(unsigned int id, unsigned int code, CWnd*)                    \
    {                                                                                                   \
        hooks().seen.push_back("command " #Name " " + std::to_string(id) + " " + std::to_string(code)); \
        return 0;                                                                                       \
    }
#define KESTA_FRAME_MAINTAIN_FEATURE(Name)         \
    int CKestaMainFrame::onMaintain_##Name()       \
    {                                              \
        hooks().seen.push_back("maintain " #Name); \
        return 0;                                  \
    }
#include "platform-ui/shell/frame/KestaFrameFeatures.def"
#undef KESTA_FRAME_PAGE_FEATURE
#undef KESTA_FRAME_COMMAND_FEATURE
#undef KESTA_FRAME_MAINTAIN_FEATURE

int CKestaMainFrame::onExecClose_bluetooth()
{
    hooks().seen.push_back("execclose bluetooth");
    return 0;
}

int CKestaAdvancedToolsPage::onToolsList_prepfull_iptv(stToolsEntry** list, int* count)
{
    *list = nullptr;
    *count = 0;
    return 0;
}

int CKestaAdvancedToolsPage::onToolsList_entry2ctrl_iptv(const stToolsEntry*, int*, char*, char*, size_t, size_t)
{
    return -1;
}

int CKestaAdvancedToolsPage::onCommand_iptv(unsigned int id, unsigned int code, CWnd*)
{
    hooks().seen.push_back("tools iptv " + std::to_string(id) + " " + std::to_string(code));
    return 0;
}

int CKestaAdvancedToolsPage::onToolsList_prepfull_ext1(stToolsEntry** list, int* count)
{
    static stToolsEntry entries[64];
    int n = 0;
    for (const auto& name : hooks().ext1Tools)
        if (n < 64)
            std::snprintf(entries[n++].name, sizeof entries[0].name, "%s", name.c_str());
    *list = entries;
    *count = n;
    return 0;
}

int CKestaAdvancedToolsPage::onToolsList_entry2ctrl_ext1(const stToolsEntry* entry, int* id, char* caption, char* icon,
                                                         size_t captionSize, size_t iconSize)
{
    const int accepted = hooks().ext1Accept ? hooks().ext1Accept(entry->name) : 0;
    if (accepted <= 0)
        return -1;
    *id = accepted;
    std::snprintf(caption, captionSize, "%s", entry->name);
    std::snprintf(icon, iconSize, "%s", "MAIN_FSCOPE_ntb.png");
    return 0;
}

int CKestaAdvancedToolsPage::onCommand_ext1(unsigned int id, unsigned int code, CWnd*)
{
    hooks().seen.push_back("tools ext1 " + std::to_string(id) + " " + std::to_string(code));
    return 0;
}

CMainPage* kestaNewMiscIpToolsPage(const char* name, int tab)
{
    auto* p = new shelltest::CRecordPage(name);
    p->got.push_back("tab " + std::to_string(tab));
    return p;
}

CMainPage* kestaNewPlexaEZConnPage(const char* name)
{
    return new shelltest::CRecordPage(name);
}

CMainPage* kestaNewDarAdaPage(const char* name, int port)
{
    auto* p = new shelltest::CRecordPage(name);
    p->got.push_back("port " + std::to_string(port));
    return p;
}

CDialog* kestaNewIpConflictDialog(const char*, int port, const stIPC_IPV4_conflict*, CWnd* owner)
{
    hooks().conflictPort = port;
    return hooks().conflict4 ? hooks().conflict4(port, owner) : nullptr;
}

CDialog* kestaNewIpConflictDialog6(const char*, int port, const unsigned char* conflict, CWnd* owner)
{
    hooks().conflictPort = port;
    return hooks().conflict6 ? hooks().conflict6(port, conflict, owner) : nullptr;
}

int kestaIpConflictDialogPort(int kind)
{
    return hooks().conflictPortOf ? hooks().conflictPortOf(kind) : hooks().conflictPort;
}
