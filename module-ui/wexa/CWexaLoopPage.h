// What the edition's DS1 and DS3 loop pages share: the port they loop, the
// engine writes of their check boxes and lists, and the "Error" box that a
// loop command shows while the port measures.
#pragma once

#include "module-ui/widgets/CConfigPage.h"

class CBoolParameter;
class CEnumParameter;
class CParameter;

class CWexaLoopPage : public CConfigPage {
public:
    static constexpr int ERROR_DIALOG_ID = 43000;

    CWexaLoopPage(const char* title, int controls, const _QUOR_CTRLDATA* table, int port);

    int isWithToolBox() override { return 1; }
    int getPort() const { return m_iPort; }

    // Whether the engine would take the value; it is left unchanged.
    bool Test(CEnumParameter* p, int value);
    // 1 when the value was written, 0 when it was already there or refused.
    int setValue(CEnumParameter* p, int value);
    int setValue(CBoolParameter* p, bool value);

protected:
    // The writes as one vote of p's manager: 1 when it was carried out, 0
    // when refused (and undone).
    template <class F>
    static int transact(CParameter* p, F writes);
    static int beginWrite(CParameter* p);
    static int endWrite(CParameter* p);

    // Check boxes first.. for p's values 0..count-1: enabled where the engine
    // would take the value, checked on the value it has.
    void initChoices(CEnumParameter* p, int first, int count);

    // While the port measures: shows the "Error" box and answers true.
    bool refuseWhileMeasuring();

    const int m_iPort;
};

template <class F>
int CWexaLoopPage::transact(CParameter* p, F writes)
{
    if (!beginWrite(p))
        return 0;
    writes();
    return endWrite(p);
}
