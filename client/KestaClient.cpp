#include "client/KestaClient.h"

CKestaClient* g_pKestaClient = nullptr;

int CKestaClient::getResult_oeminfo(int, int, void**, int*)
{
    return -1;
}

int CKestaClient::getResult_advinfo(int, int, void**, int*)
{
    return -1;
}
