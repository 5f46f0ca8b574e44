#include <sstream>

#include "engine/core/Parameter.h"
#include "engine/core/RemoteWriter.h"

CBoolParameter::CBoolParameter(CParamManager* manager, const char* name, CBoolParameter* valid, bool def)
    : CScalarParameter<bool>(manager, name, valid, def)
{
}

void CBoolParameter::Info(CRemoteWriter* writer) const
{
    if (m_pName == nullptr || writer == nullptr)
        return;
    std::ostringstream text;
    text << "BoolParam " << m_pName << " Default:" << (m_default ? 1 : 0);
    writer->Write(text.str());
}

CInvisibleBoolParameter::CInvisibleBoolParameter(CParamManager* manager, const char* name, CBoolParameter* valid,
                                                 bool def)
    : CBoolParameter(manager, name, valid, def)
{
}
