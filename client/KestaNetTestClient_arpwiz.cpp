/*
 * Sizes, clears and fills the ARP records for one address range: the profile gives the range, and
 * the record calls pass to the result object, which arpResult looks up anew on each call, so a
 * missing result or one of another class gives 0 or null.
 */
#include "client/KestaNetTestClient_arpwiz.h"

#include "store/KestaIpRecords.h"

#include <cstring>

CStoreOBJ_base* CKestaNetTestClient_arpwiz::allocProfileStore()
{
    return allocStoreOf(getPortID(), 10104);
}

CStoreOBJ_base* CKestaNetTestClient_arpwiz::allocResultStore()
{
    return allocStoreOf(getPortID(), 12103);
}

CKestaResult_IpArpWiz* CKestaNetTestClient_arpwiz::arpResult()
{
    return dynamic_cast<CKestaResult_IpArpWiz*>(m_pResultOBJ);
}

int CKestaNetTestClient_arpwiz::getTotalArpNum()
{
    const void* setup = getMeasSetupPtr();
    if (!setup)
        return 0;
    int32_t first = 0, last = 0;
    std::memcpy(&first, static_cast<const unsigned char*>(setup) + 4, sizeof first);
    std::memcpy(&last, static_cast<const unsigned char*>(setup) + 8, sizeof last);
    // The 64-bit arithmetic keeps the difference of two 32-bit words from overflowing. First 10
    // and last 20 give 11 records; first 20 and last 10 give -9, so 0. A range of more than 65536
    // counts as 0 too.
    const int64_t total = int64_t{last} - first + 1;
    return total > 0 && total <= 65536 ? static_cast<int>(total) : 0;
}

int CKestaNetTestClient_arpwiz::resetArpRecords()
{
    if (CKestaResult_IpArpWiz* result = arpResult())
        result->resetArpRecords(getTotalArpNum());
    return 0;
}

int CKestaNetTestClient_arpwiz::getValidArpNum()
{
    CKestaResult_IpArpWiz* result = arpResult();
    return result ? result->getValidArpNum() : 0;
}

void* CKestaNetTestClient_arpwiz::getArpRecord(int index)
{
    CKestaResult_IpArpWiz* result = arpResult();
    return result ? result->getArpRecord(index) : nullptr;
}

int CKestaNetTestClient_arpwiz::addArpRecord(int index, const void* record)
{
    CKestaResult_IpArpWiz* result = arpResult();
    return result ? result->addArpRecord(index, record) : 0;
}
