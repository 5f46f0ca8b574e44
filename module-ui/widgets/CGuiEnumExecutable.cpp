#include "module-ui/widgets/CGuiEnumExecutable.h"

#include "engine/core/Parameter.h"

CGuiEnumExecutable::CGuiEnumExecutable(CWnd* target, unsigned long id, CEnumParameter* p, bool block)
    : CGuiExecutable(target, id, block), m_pParam(p)
{
    setName("CGuiEnumExecutable");
    if (m_pParam)
        m_pParam->Register(this);
}

CGuiEnumExecutable::~CGuiEnumExecutable()
{
    if (m_pParam)
        m_pParam->Unregister(this);
}

unsigned int CGuiEnumExecutable::getValueWord()
{
    return m_pParam ? static_cast<unsigned int>(m_pParam->Read(0)) & 0xFFFF : 0;
}
