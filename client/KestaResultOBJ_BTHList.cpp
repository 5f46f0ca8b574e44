#include "client/KestaResultOBJ_BTHList.h"

#include "store/StoreWire.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstring>
#include <new>

CKestaResultOBJ_BTHList::~CKestaResultOBJ_BTHList()
{
    releaseRecords();
}

void CKestaResultOBJ_BTHList::releaseRecords()
{
    delete[] m_pRecords;
    m_pRecords = nullptr;
    m_iCapacity = m_iValidCount = 0;
}

int32_t CKestaResultOBJ_BTHList::statusWord(int index) const
{
    return qostore_get32(m_status + 4 * index);
}

const unsigned char* CKestaResultOBJ_BTHList::recordAt(int index) const
{
    return index >= 0 && index < m_iValidCount ? m_pRecords + size_t(index) * m_layout.recordSize : nullptr;
}

int CKestaResultOBJ_BTHList::addDataReport(int, int type, const void* data, int size)
{
    if (type != m_layout.report || !data || size < m_layout.statusSize)
        return -1;
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::memcpy(m_status, bytes, size_t(m_layout.statusSize));
    m_bValid = 1;
    int32_t count = statusWord(m_layout.countWord);
    if (count < 0 || count > KESTA_BTH_MAX_RECORDS)
        count = 0;
    if (count != m_iCapacity) {
        releaseRecords();
        if (count > 0) {
            m_pRecords = new (std::nothrow) unsigned char[size_t(count) * m_layout.recordSize]();
            m_iCapacity = m_pRecords ? count : 0;
        }
    }
    const int32_t index = statusWord(m_layout.indexWord);
    if (m_iCapacity >= 1 && index >= 0 && index < m_iCapacity) {
        std::memcpy(m_pRecords + size_t(index) * m_layout.recordSize, bytes + m_layout.recordOffset,
                    size_t(m_layout.recordSize));
        m_iValidCount = index + 1;
    }
    return 0;
}

int CKestaResultOBJ_BTHList::onCleanOBJ()
{
    releaseRecords();
    m_bValid = 0;
    std::memset(m_status, 0, sizeof m_status);
    return CKestaClientOBJ_base::onCleanOBJ();
}

int CKestaResultOBJ_BTHList::isResultValid()
{
    return m_bValid;
}

int CKestaResultOBJ_BTHList::isTestRunning()
{
    return m_bValid && statusWord(0) ? 1 : 0;
}

void CKestaResultOBJ_BTHList::fillCaption(char* text, int abortedWord, int failedWord, int accomplishedWord)
{
    if (!text)
        return;
    const char* caption = "";
    if (!m_bValid)
        caption = "";
    else if (statusWord(0))
        caption = g_strBTHInProgress;
    else if (statusWord(abortedWord))
        caption = g_strBTHAborted;
    else if (statusWord(failedWord))
        caption = g_strBTHFailed;
    else if (accomplishedWord >= 0 && statusWord(accomplishedWord))
        caption = g_strBTHAccomplished;
    else
        caption = g_strBTHFinished;
    std::snprintf(text, KESTA_BTH_CAPTION_SIZE, "%s", caption);
}

int CKestaResultOBJ_BTHScan::addDataReport(int port, int type, const void* data, int size)
{
    const int before = m_iCapacity;
    const int ret = CKestaResultOBJ_BTHList::addDataReport(port, type, data, size);
    if (m_iCapacity != before)
        m_iSelected = -1;
    return ret;
}

int CKestaResultOBJ_BTHScan::onCleanOBJ()
{
    m_iSelected = -1;
    return CKestaResultOBJ_BTHList::onCleanOBJ();
}

int CKestaResultOBJ_BTHScan::getScanSelIndex()
{
    return m_iSelected >= 0 && m_iSelected < getScanRetValid() ? m_iSelected : -1;
}

int CKestaResultOBJ_BTHScan::setScanSelIndex(int index)
{
    m_iSelected = index >= 0 && index < getScanRetValid() ? index : -1;
    return m_iSelected;
}

const unsigned char* CKestaResultOBJ_BTHScan::getScanRetData(int index)
{
    return m_bValid ? recordAt(index) : nullptr;
}

int CKestaResultOBJ_BTHScan::fillOverallStatusCaption(char* text)
{
    fillCaption(text, 2, 1, -1);
    return 0;
}

int CKestaResultOBJ_BTHPair::isDevPaired()
{
    return m_bValid && statusWord(1) && statusWord(5) ? 1 : 0;
}

int CKestaResultOBJ_BTHPair::fillOverallStatusCaption(char* text)
{
    fillCaption(text, 4, 3, 1);
    return 0;
}
