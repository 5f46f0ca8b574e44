// CGuiBoolOrExecutable: posts 1 in the high half while either of its two
// booleans reads true, 0 when both are false.
#pragma once

#include "module-ui/widgets/CGuiBoolExecutable.h"

class CGuiBoolOrExecutable : public CGuiBoolExecutable {
public:
    // Registers with both parameters, which must outlive the executable.
    CGuiBoolOrExecutable(CWnd* target, unsigned long id, CBoolParameter* p1, CBoolParameter* p2, bool block);
    ~CGuiBoolOrExecutable() override;

protected:
    unsigned int getValueWord() override;

private:
    CBoolParameter* m_pParam2;
};
