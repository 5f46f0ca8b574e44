#include "platform-ui/demo/DemoFrame.h"

#include "platform-ui/demo/DemoSeqPage.h"

#include <cstring>

CMainPage* CDemoFrame::allocMainPage(int pageId, void* params)
{
    if ((pageId == PAGE_BOOT || pageId == PAGE_EXIT) && params &&
        pendingParamSize() >= static_cast<int>(sizeof(stKestaSeqPageParam))) {
        stKestaSeqPageParam p{};
        std::memcpy(&p, params, sizeof p);
        return new CDemoSeqPage(pageId == PAGE_BOOT ? "init page" : "exit page", p.done);
    }
    return CKestaMainFrame::allocMainPage(pageId, params);
}
