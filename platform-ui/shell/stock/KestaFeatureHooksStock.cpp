// The stock answers of the frame's and the advanced tools page's feature
// hooks: no feature is in this build, so none makes a page or takes a
// command. A feature's own definitions replace this source in a program.
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "platform-ui/shell/pages/KestaAdvancedToolsPage.h"

#define KESTA_FRAME_PAGE_FEATURE(Name, Label)                    \
    CMainPage* CKestaMainFrame::allocMainPage_##Name(int, void*) \
    {                                                            \
        return nullptr;                                          \
    }
#define KESTA_FRAME_COMMAND_FEATURE(Name)                                    \
    int CKestaMainFrame::onCommand_##Name(unsigned int, unsigned int, CWnd*) \
    {                                                                        \
        return 0;                                                            \
    }
#define KESTA_FRAME_MAINTAIN_FEATURE(Name)   \
    int CKestaMainFrame::onMaintain_##Name() \
    {                                        \
        return 0;                            \
    }
#include "platform-ui/shell/frame/KestaFrameFeatures.def"
#undef KESTA_FRAME_PAGE_FEATURE
#undef KESTA_FRAME_COMMAND_FEATURE
#undef KESTA_FRAME_MAINTAIN_FEATURE

int CKestaMainFrame::onExecClose_bluetooth()
{
    return 0;
}

#define KESTA_TOOLS_FEATURE(Name)                                                                       \
    int CKestaAdvancedToolsPage::onToolsList_prepfull_##Name(stToolsEntry** list, int* count)           \
    {                                                                                                   \
        *list = nullptr;                                                                                \
        *count = 0;                                                                                     \
        return 0;                                                                                       \
    }                                                                                                   \
    int CKestaAdvancedToolsPage::onToolsList_entry2ctrl_##Name(const stToolsEntry*, int*, char*, char*) \
    {                                                                                                   \
        return -1;                                                                                      \
    }                                                                                                   \
    int CKestaAdvancedToolsPage::onCommand_##Name(unsigned int, unsigned int, CWnd*)                    \
    {                                                                                                   \
        return 0;                                                                                       \
    }
#include "platform-ui/shell/pages/KestaToolsFeatures.def"
#undef KESTA_TOOLS_FEATURE
