/*
 * Keeps what areas have in common: size, names, the debug filter and the list of ports to reset.
 */
#include "engine/hw/MemoryArea.h"

#include <algorithm>

#include "engine/hw/Port.h"

CMemoryArea::CMemoryArea(uint32_t size, const char* name, const char* tag)
    : m_nSize(size), m_nDebug(0), m_pName(name), m_pTag(tag)
{
}

CMemoryArea::~CMemoryArea() = default;

void CMemoryArea::AddDebugIgnore(uint32_t offset)
{
    std::lock_guard<std::mutex> lock(m_debugMutex);
    m_ignore.push_back(offset);
}

bool CMemoryArea::IgnoreDebug(uint32_t offset) const
{
    std::lock_guard<std::mutex> lock(m_debugMutex);
    return std::find(m_ignore.begin(), m_ignore.end(), offset) != m_ignore.end();
}

void CMemoryArea::RegisterReset(CPortResettable* port)
{
    // The pointer is not owned and nothing removes it, so a registered port must still exist at
    // any later Reset.
    m_reset.push_back(port);
}

void CMemoryArea::Reset()
{
    for (CPortResettable* port : m_reset)
        port->Reset();
}

bool CMemoryArea::ShouldPrint(uint32_t offset) const
{
    // The mode is tested first, so the ignore list's lock is taken only while debugging is on.
    return m_nDebug.load() != 0 && !IgnoreDebug(offset);
}
