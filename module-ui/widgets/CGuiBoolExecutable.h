// CGuiBoolExecutable: posts 1 or 0 in the high half as its boolean reads
// true or false after a committed change.
#pragma once

#include "module-ui/widgets/CGuiExecutable.h"

class CBoolParameter;

class CGuiBoolExecutable : public CGuiExecutable {
public:
    // Registers with the parameter, which must outlive the executable.
    CGuiBoolExecutable(CWnd* target, unsigned long id, CBoolParameter* p, bool block);
    ~CGuiBoolExecutable() override;

protected:
    unsigned int getValueWord() override;

    CBoolParameter* m_pParam;
};
