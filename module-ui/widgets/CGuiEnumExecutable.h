// CGuiEnumExecutable: posts its enumerated parameter's value in the high half.
#pragma once

#include "module-ui/widgets/CGuiExecutable.h"

class CEnumParameter;

class CGuiEnumExecutable : public CGuiExecutable {
public:
    // Registers with the parameter, which must outlive the executable.
    CGuiEnumExecutable(CWnd* target, unsigned long id, CEnumParameter* p, bool block);
    ~CGuiEnumExecutable() override;

protected:
    unsigned int getValueWord() override;

private:
    CEnumParameter* m_pParam;
};
