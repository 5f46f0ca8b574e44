/*
 * Forwards construction to CTabControl and supplies the default print line.
 */
#include "module-ui/widgets/CGuiTabSheet.h"

#include <cstdio>

// The cast selects the control-table overload; a bare nullptr would fit the tab-item one too.
CGuiTabSheet::CGuiTabSheet(const char* title) : CTabControl(title, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)) {}

CGuiTabSheet::CGuiTabSheet(const char* title, int count, const _QUOR_CTRLDATA* table) : CTabControl(title, count, table)
{
}

CGuiTabSheet::CGuiTabSheet(const char* title, int count, const _QUORCTRL_TABCONTROLITEM* tabs)
    : CTabControl(title, count, tabs)
{
}

void CGuiTabSheet::onPrint()
{
    std::puts("CGuiTabSheet::onPrint");
}
