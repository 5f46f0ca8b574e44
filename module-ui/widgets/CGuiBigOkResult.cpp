#include "module-ui/widgets/CGuiBigOkResult.h"

#include "engine/hw/ModuleGlobals.h"
#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "gui/scheme/UIScheme.h"
#include "module-ui/widgets/MeasurementStart.h"
#include "store/strtable/QuorStrTable.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace {

// Both item kinds judge alike: the first entry on gives 0 at once.
template <class TEntry>
int judge(const TEntry* item)
{
    const uint8_t g = CGuiObject::getGroup();
    int r = CGuiBigOkResult::STATE_NONE;
    for (const TEntry* e = item; e && e->pCur; ++e) {
        if (!e->pCur->IsValid(g) || e->pCur->ReadSuppressed(g))
            continue;
        if (e->pCur->Read(g))
            return CGuiBigOkResult::STATE_ERRORS;
        if (e->pCnt && e->pCnt->IsValid(g) && e->pCnt->Read(g) != 0)
            r = CGuiBigOkResult::STATE_HISTORY;
        else if (r == CGuiBigOkResult::STATE_NONE)
            r = CGuiBigOkResult::STATE_OK;
    }
    return r;
}

template <class T>
void removeAll(std::vector<T*>& list, T* item)
{
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Appends to a bounded text; what does not fit is cut.
void append(char* text, size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
void append(char* text, size_t size, const char* format, ...)
{
    const size_t used = std::strlen(text);
    if (used + 1 >= size)
        return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(text + used, size - used, format, args);
    va_end(args);
}

}  // namespace

CGuiBigOkResult::CGuiBigOkResult(int port, const char* title) : CGuiObject(title), m_nPort(port)
{
    setHAlign(0);
    setHeight(50);
}

CGuiBigOkResult::~CGuiBigOkResult() = default;

void CGuiBigOkResult::AddResult(sSummaryAlarmResult* item)
{
    {
        std::lock_guard<COSMutex> hold(m_lock);
        m_alarms.push_back(item);
    }
    m_nState = IsOk();
}

void CGuiBigOkResult::AddResult(sSummaryErrorResult* item)
{
    {
        std::lock_guard<COSMutex> hold(m_lock);
        m_errors.push_back(item);
    }
    m_nState = IsOk();
}

void CGuiBigOkResult::RemoveResult(sSummaryAlarmResult* item)
{
    {
        std::lock_guard<COSMutex> hold(m_lock);
        removeAll(m_alarms, item);
    }
    m_nState = IsOk();
}

void CGuiBigOkResult::RemoveResult(sSummaryErrorResult* item)
{
    {
        std::lock_guard<COSMutex> hold(m_lock);
        removeAll(m_errors, item);
    }
    m_nState = IsOk();
}

int CGuiBigOkResult::IsOk(const sSummaryAlarmResult* item)
{
    return judge(item);
}

int CGuiBigOkResult::IsOk(const sSummaryErrorResult* item)
{
    return judge(item);
}

int CGuiBigOkResult::IsOk()
{
    // Live alarms and injected errors before a start are no verdict.
    if (!MeasurementStarted(m_nPort, getGroup()))
        return STATE_NONE;
    std::lock_guard<COSMutex> hold(m_lock);
    int v = STATE_NONE;
    for (const sSummaryAlarmResult* item : m_alarms)
        v = std::min(v, judge(item));
    for (const sSummaryErrorResult* item : m_errors)
        v = std::min(v, judge(item));
    return v;
}

void CGuiBigOkResult::updateResult()
{
    const int state = IsOk();
    if (state == m_nState)
        return;
    m_nState = state;
    if (getHwnd() != HWND_INVALID)
        invalidateRect(nullptr, 0, 0);
}

int CGuiBigOkResult::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    dc->setBrushColor(PIXEL_lightwhite);
    dc->fillBox(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    if (g_stUIScheme.fonts[4])
        dc->selectFont(g_stUIScheme.fonts[4]);
    const bool titled = m_pTitle && m_pTitle[0];
    const int shown = g_nTestMode == 1 ? 2 : m_nPort + 1;
    m_szText[0] = '\0';
    if (titled)
        append(m_szText, sizeof m_szText, "Port %d: %s: ", shown, m_pTitle);
    else
        append(m_szText, sizeof m_szText, "Port %d: ", shown);
    gal_pixel back = PIXEL_red, ink = PIXEL_lightwhite;
    const char* verdict = g_pSummaryErrorsStr;
    switch (m_nState) {
    case STATE_OK:
        back = PIXEL_green;
        verdict = g_pSummaryNoErrorsStr;
        break;
    case STATE_NONE:
        back = PIXEL_lightwhite;
        ink = PIXEL_black;
        verdict = g_pNAStr;
        break;
    case STATE_HISTORY:
        back = PIXEL_yellow;
        ink = PIXEL_black;
        verdict = g_pBannerSummaryErrorsDetectedStr;
        break;
    default: break;
    }
    append(m_szText, sizeof m_szText, "%s", verdict);
    dc->setBrushColor(back);
    dc->fillBox(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(ink);
    dc->drawText(m_szText, -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc->setTextColor(PIXEL_black);
    dc->setBrushColor(PIXEL_lightwhite);
    return 0;
}
