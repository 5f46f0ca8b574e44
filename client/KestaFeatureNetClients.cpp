#include "client/KestaFeatureNetClients.h"

#include <cstring>

int CKestaFeatureNetClient::getNetDevName(char* name, int* index)
{
    if (name)
        std::strcpy(name, m_szDevice);
    if (index)
        *index = 0;
    return 0;
}

int CKestaFeatureNetClient::isInDialUpMode()
{
    return m_bDialUp ? 1 : CKestaNetClient::isInDialUpMode();
}
