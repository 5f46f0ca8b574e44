#include "store/features/KestaPcapRecords.h"

#include <new>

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
    for (stPCapNodes_node* n = m_pHead->newest; n;) {
        stPCapNodes_node* older = n->next;
        delete n;
        n = older;
    }
    delete m_pHead;
    m_pHead = nullptr;
}

stPCapNodes_head* CKestaResult_PCap::pcapNodes_init(int create)
{
    freeNodes();
    if (!create)
        return nullptr;
    auto* head = new (std::nothrow) stPCapNodes_head();
    auto* node = new (std::nothrow) stPCapNodes_node();
    if (!head || !node) {
        delete head;
        delete node;
        return nullptr;
    }
    head->newest = node;
    m_pHead = head;
    return m_pHead;
}

stPCapNodes_head* CKestaResult_PCap::pcapNodes_add(int number)
{
    if (number < 1)
        return m_pHead;
    if (!m_pHead && !pcapNodes_init(1))
        return nullptr;
    for (int64_t n = int64_t{m_pHead->newest->num} + 1; n <= number; ++n) {
        auto* node = new (std::nothrow) stPCapNodes_node();
        if (!node)
            return nullptr;
        node->num = static_cast<int32_t>(n);
        node->next = m_pHead->newest;
        m_pHead->newest = node;
    }
    return m_pHead;
}
