/*
 * Sets the caller's flag, when one is given, before the page creates its children.
 */
#include "module-ui/neighbours/KestaSeqPage.h"

CKestaSeqPage::CKestaSeqPage(const char* name, int32_t* done)
    : CMainPage(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_pDone(done)
{
}

int CKestaSeqPage::onCreateChild()
{
    if (m_pDone)
        *m_pDone = 1;
    return CMainPage::onCreateChild();
}
