#include "store/KestaFeatureRecords.h"

#include <new>

namespace {

int copyWhole(unsigned char* buffer, int size, const void* data, int length)
{
    if (data && length >= size)
        std::memcpy(buffer, data, static_cast<size_t>(size));
    return 0;
}

}  // namespace

int CKestaResult_IpIPTV_Probe::addProbeReport(const void* data, int length)
{
    return copyWhole(m_buffer, kSize, data, length);
}

int CKestaResult_IpIPTV_Analys::addAnalysReport(const void* data, int length)
{
    return copyWhole(m_buffer, kSize, data, length);
}

CKestaResult_PCap::~CKestaResult_PCap()
{
    freeNodes();
}

int CKestaResult_PCap::cleanTestResult()
{
    return 0;
}

void CKestaResult_PCap::freeNodes()
{
    if (!m_pHead)
        return;
    for (stKesta_PCapNode* n = m_pHead->newest; n;) {
        stKesta_PCapNode* older = n->next;
        delete n;
        n = older;
    }
    delete m_pHead;
    m_pHead = nullptr;
}

stKesta_PCapHead* CKestaResult_PCap::pcapNodes_init(int create)
{
    freeNodes();
    if (!create)
        return nullptr;
    auto* head = new (std::nothrow) stKesta_PCapHead();
    auto* node = new (std::nothrow) stKesta_PCapNode();
    if (!head || !node) {
        delete head;
        delete node;
        return nullptr;
    }
    head->newest = node;
    m_pHead = head;
    return m_pHead;
}

stKesta_PCapHead* CKestaResult_PCap::pcapNodes_add(int number)
{
    if (!m_pHead && !pcapNodes_init(1))
        return nullptr;
    for (int64_t n = int64_t{m_pHead->newest->num} + 1; n <= number; ++n) {
        auto* node = new (std::nothrow) stKesta_PCapNode();
        if (!node)
            return nullptr;
        node->num = static_cast<int32_t>(n);
        node->next = m_pHead->newest;
        m_pHead->newest = node;
    }
    return m_pHead;
}
