// The intrusive circular lists of the client objects: a head points to
// itself while the list is empty, and an unlinked link points to itself.
#pragma once

struct stClientListLink {
    stClientListLink* pNext;
    stClientListLink* pPrev;
};

inline void clientlist_init(stClientListLink* head)
{
    head->pNext = head;
    head->pPrev = head;
}

inline bool clientlist_empty(const stClientListLink* head)
{
    return head->pNext == head;
}

inline void clientlist_add_tail(stClientListLink* link, stClientListLink* head)
{
    link->pPrev = head->pPrev;
    link->pNext = head;
    head->pPrev->pNext = link;
    head->pPrev = link;
}

inline void clientlist_del_init(stClientListLink* link)
{
    link->pPrev->pNext = link->pNext;
    link->pNext->pPrev = link->pPrev;
    clientlist_init(link);
}
