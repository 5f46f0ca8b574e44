#include "module-ui/shell/BrennTopBar.h"

#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/section/LaserBoolParameter.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Result.h"
#include "gui/scheme/UIScheme.h"
#include "module-ui/aux-pages/BrennTopBarIcons.h"
#include "module-ui/engine/PendingArrays.h"
#include "module-ui/widgets/CGuiObject.h"

namespace {

template <class TParam>
bool readBool(TParam* const* array, int port)
{
    TParam* p = array[port];
    return p != nullptr && p->Read(CGuiObject::getGroup());
}

// A test runs and its receiver has lost the signal.
bool signalLost(int port)
{
    const CBoolResult* los = ppResultLosCur[port];
    const uint8_t g = CGuiObject::getGroup();
    return readBool(ppParamMeasure, port) && los != nullptr && los->IsValid(g) && los->Read(g);
}

}  // namespace

int CBrennTopBar::createTools()
{
    if (CKestaTopBar::createTools() != 0)
        return -1;
    const int w = g_stUIScheme.topBarIconWidth, h = g_stUIScheme.topBarIconHeight;
    const int x0 = m_rcTools.right - 6 * w;
    const struct {
        int id;
        int x;
        DWORD style;
        CBrennStateIcon* (*make)();
    } icons[] = {
        {IDC_LASER, x0, 0, [] { return static_cast<CBrennStateIcon*>(new CBrennLaserInfo()); }},
        {IDC_ALARM, x0 - w, WS_VISIBLE, [] { return static_cast<CBrennStateIcon*>(new CBrennAlarmInfo()); }},
        {IDC_ERROR, x0 - 2 * w, WS_VISIBLE, [] { return static_cast<CBrennStateIcon*>(new CBrennErrorInfo()); }},
    };
    for (const auto& i : icons) {
        CBrennStateIcon* icon = i.make();
        if (!icon->createWindow(i.x, m_rcTools.top, w, h, i.id, this, i.style, 0x20)) {
            delete icon;
            return -1;
        }
    }
    return 0;
}

int CBrennTopBar::resetContent(int id)
{
    CKestaTopBar::resetContent(id);
    const int port = CGuiObject::getCurrentPort() == 1 ? 1 : 0;
    const bool all = id < 0;
    if (all || id == IDC_LASER)
        if (auto* laser = dynamic_cast<CBrennLaserInfo*>(getChild(IDC_LASER))) {
            const bool override = readBool(ppParamTxOpticalOverrideOn, port);
            const bool optical = readBool(ppParamTxOptical, port) || override;
            const bool lit = readBool(ppParamTxSdhLaser, port) || override;
            laser->setStatus(optical && lit, optical && !lit);
        }
    if (all || id == IDC_ALARM)
        if (auto* alarm = dynamic_cast<CBrennAlarmInfo*>(getChild(IDC_ALARM)))
            alarm->setStatus(readBool(ppParamTxInjAlarm, port) || signalLost(port));
    if (all || id == IDC_ERROR)
        if (auto* error = dynamic_cast<CBrennErrorInfo*>(getChild(IDC_ERROR)))
            error->setStatus(readBool(ppParamTxInjError, port));
    return 0;
}
