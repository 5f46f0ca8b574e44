#include "module-ui/widgets/CGuiBoolExecutable.h"

#include "engine/core/Parameter.h"

CGuiBoolExecutable::CGuiBoolExecutable(CWnd* target, unsigned long id, CBoolParameter* p, bool block)
    : CGuiExecutable(target, id, block), m_pParam(p)
{
    setName("CGuiBoolExecutable");
    if (m_pParam)
        m_pParam->Register(this);
}

CGuiBoolExecutable::~CGuiBoolExecutable()
{
    if (m_pParam)
        m_pParam->Unregister(this);
}

unsigned int CGuiBoolExecutable::getValueWord()
{
    return m_pParam && m_pParam->Read(0) ? 1 : 0;
}
