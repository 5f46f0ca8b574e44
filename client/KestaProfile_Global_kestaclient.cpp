#include "client/KestaProfile_Global_kestaclient.h"

CKestaProfile_Global_kestaclient::CKestaProfile_Global_kestaclient(stKesta_global_setting* shared) : m_pShared(shared)
{
    bindRecord(shared);
}
