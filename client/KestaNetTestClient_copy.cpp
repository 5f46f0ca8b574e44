/*
 * Copies a test's report over its result object in one piece, driven by the table row: the row's
 * types decide which store objects are created, and resultBuffer guards both the copy and the
 * zeroing, so neither touches an object of another type.
 */
#include "client/KestaNetTestClient_copy.h"

#include "store/StoreOBJ_base.h"

#include <cstring>

int CKestaNetTestClient_copy::addDataReport(int port, int type, const void* data, int size)
{
    // A row with report 0 takes none, so a report of type 0 cannot match it either.
    unsigned char* buffer = m_row.report ? resultBuffer() : nullptr;
    if (type == m_row.report && port == getPortID() && data && size >= m_row.size && buffer)
        std::memcpy(buffer, data, static_cast<size_t>(m_row.size));
    return 0;
}

CStoreOBJ_base* CKestaNetTestClient_copy::allocProfileStore()
{
    // A row type of 0 means that the client has no such store.
    return m_row.profileType ? allocStoreOf(getPortID(), m_row.profileType) : nullptr;
}

CStoreOBJ_base* CKestaNetTestClient_copy::allocResultStore()
{
    return m_row.resultType ? allocStoreOf(getPortID(), m_row.resultType) : nullptr;
}

unsigned char* CKestaNetTestClient_copy::resultBuffer()
{
    // Another class's buffer may be smaller than the report.
    if (!m_pResultOBJ || m_pResultOBJ->getStoreType() != m_row.resultType)
        return nullptr;
    return static_cast<unsigned char*>(m_pResultOBJ->getStoreBuffPtr());
}

int CKestaNetTestClient_copy::cleanCopiedResult()
{
    if (unsigned char* buffer = resultBuffer())
        std::memset(buffer, 0, static_cast<size_t>(m_row.size));
    return 0;
}
