/*
 * Creating the page's children sets the caller's flag to 1.
 */
#include "platform-ui/demo/DemoSeqPage.h"

CDemoSeqPage::CDemoSeqPage(const char* name, int32_t* done)
    : CMainPage(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_pDone(done)
{
}

int CDemoSeqPage::onCreateChild()
{
    // A null pointer skips the marking.
    if (m_pDone)
        *m_pDone = 1;
    return CMainPage::onCreateChild();
}
