#include "store/iptools/KestaResult_IpFtp.h"

template <class Kind>
int CKestaResult_IpFtp<Kind>::onSaveImpl_meassetup(mxml_node_t* data, const char*)
{
    typename Kind::Setup shared = *this->getPtr_Setup();
    shared.set_password(nullptr);
    Kind::saveSetup(data, &shared);
    return 0;
}

template class CKestaResult_IpFtp<SFtpGetResult>;
template class CKestaResult_IpFtp<SFtpPutResult>;
