// The stock answers of the features' hooks, written once: a feature's stock
// source (Kesta<Feature>Stock.cpp) names each hook of its feature with these,
// and writes the few that are its own alone. No feature is in the build, so
// none makes a page, a control, a row or a cell, or takes a command.
#pragma once

#include "platform-ui/shell/bars/KestaTopBar.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "platform-ui/shell/pages/KestaAdvancedToolsPage.h"
#include "platform-ui/shell/pages/KestaExitPage.h"
#include "platform-ui/shell/pages/KestaInitPage.h"

// The frame's hooks (frame/KestaFrameFeatures.def).
#define KESTA_STOCK_FRAME_PAGE(Name)                             \
    CMainPage* CKestaMainFrame::allocMainPage_##Name(int, void*) \
    {                                                            \
        return nullptr;                                          \
    }
#define KESTA_STOCK_FRAME_COMMAND(Name)                                      \
    int CKestaMainFrame::onCommand_##Name(unsigned int, unsigned int, CWnd*) \
    {                                                                        \
        return 0;                                                            \
    }
#define KESTA_STOCK_FRAME_MAINTAIN(Name)     \
    int CKestaMainFrame::onMaintain_##Name() \
    {                                        \
        return 0;                            \
    }

// The advanced tools page's hooks (pages/KestaToolsFeatures.def).
#define KESTA_STOCK_TOOLS(Name)                                                                                 \
    int CKestaAdvancedToolsPage::onToolsList_prepfull_##Name(stToolsEntry** list, int* count)                   \
    {                                                                                                           \
        *list = nullptr;                                                                                        \
        *count = 0;                                                                                             \
        return 0;                                                                                               \
    }                                                                                                           \
    int CKestaAdvancedToolsPage::onToolsList_entry2ctrl_##Name(const stToolsEntry*, int*, char*, char*, size_t, \
                                                               size_t)                                          \
    {                                                                                                           \
        return -1;                                                                                              \
    }                                                                                                           \
    int CKestaAdvancedToolsPage::onCommand_##Name(unsigned int, unsigned int, CWnd*)                            \
    {                                                                                                           \
        return 0;                                                                                               \
    }

// The boot and shutdown pages' hooks (pages/KestaStorePageFeatures.def).
#define KESTA_STOCK_STORE_PAGE(Name)                                          \
    int CKestaInitPage::onCreateChild_##Name(int y, int* nextY, DWORD, DWORD) \
    {                                                                         \
        if (nextY)                                                            \
            *nextY = y;                                                       \
        return 0;                                                             \
    }                                                                         \
    int CKestaInitPage::onInitCells_##Name()                                  \
    {                                                                         \
        return 0;                                                             \
    }                                                                         \
    int CKestaExitPage::onCreateChild_##Name(int y, int* nextY, DWORD, DWORD) \
    {                                                                         \
        if (nextY)                                                            \
            *nextY = y;                                                       \
        return 0;                                                             \
    }                                                                         \
    int CKestaExitPage::onInitCells_##Name()                                  \
    {                                                                         \
        return 0;                                                             \
    }

// A top-bar icon of the feature: no control, nothing to refresh.
#define KESTA_STOCK_TOP_ICON(Name)                            \
    CWnd* CKestaTopBar::allocChildCtrl_##Name(int)            \
    {                                                         \
        return nullptr;                                       \
    }                                                         \
    int CKestaTopBar::isNeedUpTopIcons_##Name(int, int, int*) \
    {                                                         \
        return 0;                                             \
    }
