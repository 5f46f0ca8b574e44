#include "module-ui/widgets/CGuiDateParameter.h"

#include "engine/core/Parameter.h"
#include "gui/framework/CDC.h"
#include "module-ui/widgets/DeleteSlots.h"
#include "module-ui/widgets/NumberText.h"

#include <cstdio>
#include <ctime>

namespace {

struct SField {
    int x;  // left edge from the right: R - x
    int width;
    uint32_t min, max;
    const char* caption;
    const char* title;
};
// By eField: month, day, year, hour, minute, second.
const SField kFields[CGuiDateParameter::FIELDS] = {
    {200, 30, 1, 12, "1", "Month"},
    {160, 30, 1, 31, "1", "Day"},
    {240, 40, CGuiDateParameter::YEAR_MIN, CGuiDateParameter::YEAR_MAX, "1970", "Year"},
    {110, 30, 0, 23, "0", "Hour"},
    {70, 30, 0, 59, "0", "Min"},
    {30, 30, 0, 59, "0", "Sec"},
};

bool brokenDown(uint32_t seconds, struct tm* out)
{
    const time_t t = static_cast<time_t>(seconds);
    return localtime_r(&t, out) != nullptr;
}

}  // namespace

CGuiDateParameter::CGuiDateParameter(CUint32Parameter* parameter, const char* title)
    : CGuiParameter(parameter, title, nullptr), m_pTime(parameter)
{
}

CGuiDateParameter::~CGuiDateParameter()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    deleteSlots(m_pEdits);
}

int CGuiDateParameter::onDeleteChild(int deleteAll)
{
    for (CEdit* e : m_pEdits)
        if (e && e->getHwnd() != HWND_INVALID)
            e->destroyWindow(0);
    return CGuiParameter::onDeleteChild(deleteAll);
}

int CGuiDateParameter::destroyWindow(int flag)
{
    for (CEdit* e : m_pEdits)
        if (e && e->getHwnd() != HWND_INVALID)
            e->destroyWindow(0);
    CGuiParameter::destroyWindow(flag);
    return 1;
}

int CGuiDateParameter::onCreateChild()
{
    CGuiParameter::onCreateChild();
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    for (int f = 0; f < FIELDS; ++f) {
        const SField& d = kFields[f];
        if (!m_pEdits[f]) {
            const uint32_t limits[2] = {d.min, d.max};
            m_pEdits[f] = new CEdit(d.caption, d.title, EEDIT_NUMEDIT, 0, nullptr, limits);
        }
        if (m_pEdits[f]->getHwnd() != HWND_INVALID)
            m_pEdits[f]->destroyWindow(0);
        m_pEdits[f]->createWindow(rc.right - d.x, rc.top + 1, d.width, rc.bottom - rc.top - 2, FIRST_ID + f, this,
                                  CONTROL_STYLE, 0);
    }
    showTime();
    return 0;
}

void CGuiDateParameter::showTime()
{
    struct tm t {};
    if (!brokenDown(m_pTime->Read(getGroup()), &t))
        return;
    const int values[FIELDS] = {t.tm_mon + 1, t.tm_mday, t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec};
    for (int f = 0; f < FIELDS; ++f) {
        if (!m_pEdits[f])
            continue;
        char text[16];
        std::snprintf(text, sizeof text, f == YEAR ? "%04d" : "%02d", values[f]);
        m_pEdits[f]->setCaption(text);
    }
}

void CGuiDateParameter::updateData()
{
    showTime();
}

int64_t CGuiDateParameter::timeFor(int field, const char* text) const
{
    if (field < 0 || field >= FIELDS)
        return -1;
    uint32_t value = 0;
    if (parseUnsignedText(text, 10, kFields[field].max, &value) != 0 || value < kFields[field].min)
        return -1;
    struct tm t {};
    if (!brokenDown(m_pTime->Read(getGroup()), &t))
        return -1;
    const int v = static_cast<int>(value);
    switch (field) {
    case MONTH: t.tm_mon = v - 1; break;
    case DAY: t.tm_mday = v; break;
    case YEAR: t.tm_year = v - 1900; break;
    case HOUR: t.tm_hour = v; break;
    case MINUTE: t.tm_min = v; break;
    default: t.tm_sec = v; break;
    }
    t.tm_isdst = -1;
    const time_t made = mktime(&t);
    if (made == static_cast<time_t>(-1))
        return -1;
    const int64_t seconds = static_cast<int64_t>(made);
    if (seconds < 0 || seconds > static_cast<int64_t>(UINT32_MAX))
        return -1;
    return seconds;
}

int CGuiDateParameter::onCommand(unsigned int id, unsigned int, CWnd*)
{
    const int field = static_cast<int>(id) - FIRST_ID;
    if (field < 0 || field >= FIELDS || !m_pEdits[field])
        return 0;
    char text[QUOREDIT_TEXT_SIZE] = {};
    m_pEdits[field]->getCaption(text, sizeof text);
    const int64_t seconds = timeFor(field, text);
    const bool written =
        seconds >= 0 && writeTransaction([&] { m_pTime->Write(static_cast<uint32_t>(seconds), getGroup()); });
    if (!written)
        showTime();
    return 0;
}

int CGuiDateParameter::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    dc->setBkMode(BM_TRANSPARENT);
    // Month/day, hour:minute, minute:second; year and month touch.
    const struct {
        int x;
        const char* text;
    } separators[] = {{170, "/"}, {80, ":"}, {40, ":"}};
    for (const auto& s : separators) {
        RECT box{rc.right - s.x, rc.top + 5, rc.right - s.x + 10, rc.bottom - 10};
        dc->drawText(s.text, -1, &box, DT_CENTER | DT_WORDBREAK | DT_NOCLIP);
    }
    return CGuiParameter::onPaint(dc);
}
