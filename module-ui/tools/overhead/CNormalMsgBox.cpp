#include "module-ui/tools/overhead/CNormalMsgBox.h"

#include "module-ui/tools/overhead/OhBoxBody.h"
#include "module-ui/tools/sdh/SdhToolRows.h"
#include "store/strtable/QuorStrTable.h"

#include <cstring>

namespace {

using namespace ohbox;

struct SDescription {
    const char* name;
    const char* sdh;
    const char* sonet;
};

const SDescription kDescriptions[] = {
#define OH_DESCRIPTION(Name, Sdh, Sonet) {Name, Sdh, Sonet},
#include "module-ui/tools/overhead/OhByteDescriptions.def"
#undef OH_DESCRIPTION
};

}  // namespace

const char* CNormalMsgBox::getDescription(int port, const char* byteName)
{
    if (!byteName)
        return nullptr;
    for (const SDescription& d : kDescriptions)
        if (std::strcmp(d.name, byteName) == 0)
            return sdhtools::sonet(sdhtools::portOf(port)) ? d.sonet : d.sdh;
    return nullptr;
}

CNormalMsgBox::CNormalMsgBox(int port, const char* title, const char* byteName, CUint8ArrayAccess* access, int row,
                             int column, int channel, bool editable)
    : CMainPage(title, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)),
      m_nRows(boxRows("Normal", m_rows, COhBoxFrame::kMaxRows)),
      m_frame(SBoxArgs{sdhtools::portOf(port), byteName, access, row, column, channel, editable},
              getDescription(port, byteName), m_rows, m_nRows, true)
{
}

int CNormalMsgBox::onCreateChild()
{
    return m_frame.onCreateChild(this);
}

int CNormalMsgBox::onInitChild()
{
    return m_frame.onInitChild(this);
}

int CNormalMsgBox::onPaint(CDC* dc)
{
    paintTitleBand(this, dc);
    return CMainPage::onPaint(dc);
}

int CNormalMsgBox::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (!m_frame.onCommand(this, id, code))
        return 0;
    return CMainPage::onCommand(id, code, sender);
}

int CNormalMsgBox::onTimer(int id)
{
    if (m_frame.onTimer(this, id))
        return 0;
    return CMainPage::onTimer(id);
}
