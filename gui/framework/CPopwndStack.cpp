#include "gui/framework/CPopwndStack.h"

#include "gui/framework/CDialog.h"
#include "gui/framework/CMainPage.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kMaxLookupId = 65535;

// The top entry for id 0, else the topmost whose getID is id.
template <typename T>
T* byId(T* const* items, int count, int id)
{
    if (id < 0 || id > kMaxLookupId || count <= 0)
        return nullptr;
    if (id == 0)
        return items[count - 1];
    for (int i = count - 1; i >= 0; --i)
        if (items[i]->getID() == id)
            return items[i];
    return nullptr;
}

template <typename T>
T* byIndex(T* const* items, int count, int index)
{
    if (count <= 0)
        return nullptr;
    if (index < 0)
        return items[count - 1];
    return index < count ? items[index] : nullptr;
}

template <typename T>
int indexOf(T* const* items, int count, const T* item)
{
    for (int i = count - 1; i >= 0; --i)
        if (items[i] == item)
            return i;
    return -1;
}

}  // namespace

CPopwndStack::CPopwndStack(int port) : m_iPortID(port) {}

CPopwndStack::~CPopwndStack()
{
    destroy(0);
    clearNewPageParam();
}

// ---- the pending request ----

int CPopwndStack::setNewPageParam(int pageId, const void* params, int size, int keepPages, int forceClose,
                                  int closeCount)
{
    clearNewPageParam();
    if (pageId < 1 || (size >= 1 && !params))
        return -1;
    void* copy = nullptr;
    if (size >= 1) {
        copy = std::malloc(static_cast<size_t>(size));
        if (!copy)
            return -1;
        std::memcpy(copy, params, static_cast<size_t>(size));
    }
    m_bNewPagePending = 1;
    m_iNewPageID = pageId;
    m_pNewPageParams = copy;
    m_iNewPageParamSize = copy ? size : 0;
    m_bKeepPages = keepPages ? 1 : 0;
    m_bForceClose = forceClose ? 1 : 0;
    m_iClosePageNum = closeCount < 0 ? 0 : closeCount;
    return 0;
}

int CPopwndStack::getNewPageParam(int* pageId, void** params, int* size, int* keepPages, int* forceClose,
                                  int* closeCount)
{
    int* ints[] = {pageId, size, keepPages, forceClose, closeCount};
    for (int* p : ints)
        if (p)
            *p = 0;
    if (params)
        *params = nullptr;
    if (!m_bNewPagePending)
        return -1;
    if (pageId)
        *pageId = m_iNewPageID;
    if (params)
        *params = m_pNewPageParams;
    if (size)
        *size = m_iNewPageParamSize;
    if (keepPages)
        *keepPages = m_bKeepPages;
    if (forceClose)
        *forceClose = m_bForceClose;
    if (closeCount)
        *closeCount = m_iClosePageNum;
    return 0;
}

int CPopwndStack::clearNewPageParam()
{
    std::free(m_pNewPageParams);
    m_pNewPageParams = nullptr;
    m_bNewPagePending = 0;
    m_iNewPageID = 0;
    m_iNewPageParamSize = 0;
    m_bKeepPages = 0;
    m_bForceClose = 0;
    m_iClosePageNum = 0;
    return 0;
}

int CPopwndStack::clearNewPageClosePageNum()
{
    if (!m_bNewPagePending)
        return -1;
    m_iClosePageNum = 0;
    return 0;
}

// ---- pages ----

int CPopwndStack::isWithClosingPage() const
{
    for (int i = m_iPageCount - 1; i >= 0; --i)
        if (m_bCloseFlags[i])
            return 1;
    return 0;
}

int CPopwndStack::clearPagesCloseFlag()
{
    for (int i = 0; i < m_iPageCount; ++i)
        m_bCloseFlags[i] = m_bForceFlags[i] = 0;
    return 0;
}

CMainPage* CPopwndStack::getPageByID(int id)
{
    return byId(m_pPages, m_iPageCount, id);
}

CMainPage* CPopwndStack::getPageByIndex(int index)
{
    return byIndex(m_pPages, m_iPageCount, index);
}

int CPopwndStack::findPageIndex(CMainPage* page) const
{
    return indexOf(m_pPages, m_iPageCount, page);
}

int CPopwndStack::getPageCloseFlag(CMainPage* page, int* close, int* force)
{
    if (close)
        *close = 0;
    if (force)
        *force = 0;
    int i = findPageIndex(page);
    if (i < 0)
        return -1;
    if (close)
        *close = m_bCloseFlags[i];
    if (force)
        *force = m_bForceFlags[i];
    return 0;
}

int CPopwndStack::markPageCloseFlag(CMainPage* page, int close, int force)
{
    int i = findPageIndex(page);
    if (i < 0)
        return -1;
    m_bCloseFlags[i] = close ? 1 : 0;
    m_bForceFlags[i] = force ? 1 : 0;
    return 0;
}

int CPopwndStack::addPage(CMainPage* page)
{
    if (!page || !isAbleAddPage() || findPageIndex(page) >= 0)
        return -1;
    m_pPages[m_iPageCount] = page;
    m_bCloseFlags[m_iPageCount] = m_bForceFlags[m_iPageCount] = 0;
    ++m_iPageCount;
    return 0;
}

void CPopwndStack::removePageAt(int index)
{
    for (int i = index; i + 1 < m_iPageCount; ++i) {
        m_pPages[i] = m_pPages[i + 1];
        m_bCloseFlags[i] = m_bCloseFlags[i + 1];
        m_bForceFlags[i] = m_bForceFlags[i + 1];
    }
    --m_iPageCount;
    m_pPages[m_iPageCount] = nullptr;
    m_bCloseFlags[m_iPageCount] = m_bForceFlags[m_iPageCount] = 0;
}

int CPopwndStack::delPage(CMainPage* page, int sendClose)
{
    if (findPageIndex(page) < 0)
        return -1;
    if (sendClose && page->getHwnd() != HWND_INVALID)
        SendMessage(page->getHwnd(), MSG_CLOSE, 0, 0);
    // The close handler may have changed the stack.
    int i = findPageIndex(page);
    if (i < 0)
        return -1;
    if (i == 0)
        page->markDestroyErase(1);
    removePageAt(i);
    delete page;
    return 0;
}

// ---- dialogs ----

CDialog* CPopwndStack::getDialogByID(int id)
{
    return byId(m_pDialogs, m_iDialogCount, id);
}

CDialog* CPopwndStack::getDialogByIndex(int index)
{
    return byIndex(m_pDialogs, m_iDialogCount, index);
}

int CPopwndStack::findDialogIndex(CDialog* dialog) const
{
    return indexOf(m_pDialogs, m_iDialogCount, dialog);
}

int CPopwndStack::addDialog(CDialog* dialog)
{
    if (!dialog || !isAbleAddDialog() || findDialogIndex(dialog) >= 0)
        return -1;
    m_pDialogs[m_iDialogCount++] = dialog;
    return 0;
}

int CPopwndStack::delDialog(CDialog* dialog)
{
    int i = findDialogIndex(dialog);
    if (i < 0)
        return -1;
    for (; i + 1 < m_iDialogCount; ++i)
        m_pDialogs[i] = m_pDialogs[i + 1];
    m_pDialogs[--m_iDialogCount] = nullptr;
    return 0;
}

int CPopwndStack::destroy(int sendClose)
{
    while (m_iPageCount > 0)
        delPage(m_pPages[m_iPageCount - 1], sendClose);
    while (m_iDialogCount > 0) {
        CDialog* dialog = m_pDialogs[m_iDialogCount - 1];
        delDialog(dialog);
        delete dialog;
    }
    return 0;
}
