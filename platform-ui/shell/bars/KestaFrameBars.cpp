// CKestaMainFrame: the bars it makes (the app bar only beside another GUI
// program, no bottom bar in the platform's scheme: the sizes decide).
#include "platform-ui/shell/bars/KestaAppBar.h"
#include "platform-ui/shell/bars/KestaBottomBar.h"
#include "platform-ui/shell/bars/KestaTopBar.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"

CAppBar* CKestaMainFrame::allocAppBar()
{
    return new CKestaAppBar("app bar");
}

CTopBar* CKestaMainFrame::allocTopBar()
{
    return new CKestaTopBar("top bar");
}

CBottomBar* CKestaMainFrame::allocBottomBar()
{
    return new CKestaBottomBar("bottom");
}
