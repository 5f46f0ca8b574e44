#pragma once
// The OTN label page's and byte boxes' tests: the receive-side label objects
// (expected label, PLM switch) beside the support's own, a rule that counts
// the votes of the transactions on a parameter and refuses while told, and
// the texts a combo box lists; a side's grid of the label page and a box's
// captions as the cases read them.

#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rule.h"
#include "gui/framework/CComboBox.h"
#include "kit/testing.h"
#include "module-ui/tools/otn/COtnLabelSetup.h"
#include "module-ui/tools/otn/tests/support/OtnTest.h"

#include <memory>
#include <string>
#include <vector>

namespace otntest {

// Counts each vote on the parameter (one per transaction that changed it);
// refuses while `refuse` holds.
class CVoteCounter : public CRule {
public:
    explicit CVoteCounter(CParameter* p) : CRule("refused by the test"), m_p(p) { p->Register(this); }
    ~CVoteCounter() override { m_p->Unregister(this); }
    bool Vote(uint8_t) override
    {
        ++votes;
        return !refuse;
    }
    int votes = 0;
    bool refuse = false;

private:
    CParameter* m_p;
};

// Both ports' expected label (default 0xFE) and PLM switch (default off),
// planted beside the support's objects until destruction.
class CRxLabelObjects {
public:
    explicit CRxLabelObjects(CParamManager* manager)
    {
        for (int p : {0, 1}) {
            label[p] = std::make_unique<CUint8Parameter>(manager, nullptr, nullptr, 0xFE, 255, 0);
            plm[p] = std::make_unique<CBoolParameter>(manager, nullptr, nullptr, false);
            m_saved[p] = {ppParamRxOpuLabel[p], ppParamRxOpuPlm[p]};
            ppParamRxOpuLabel[p] = label[p].get();
            ppParamRxOpuPlm[p] = plm[p].get();
        }
    }
    ~CRxLabelObjects()
    {
        for (int p : {0, 1}) {
            ppParamRxOpuLabel[p] = m_saved[p].label;
            ppParamRxOpuPlm[p] = m_saved[p].plm;
        }
    }
    CRxLabelObjects(const CRxLabelObjects&) = delete;
    CRxLabelObjects& operator=(const CRxLabelObjects&) = delete;

    std::unique_ptr<CUint8Parameter> label[2];
    std::unique_ptr<CBoolParameter> plm[2];

private:
    struct SSaved {
        CUint8Parameter* label;
        CBoolParameter* plm;
    } m_saved[2] = {};
};

// A committed value, outside any widget.
template <class TParameter, class TValue>
void Set(TParameter* p, TValue value)
{
    p->Write(value, 0);
    p->Commit(0);
}

// The items of a combo box in list order, {id, text}.
inline std::vector<std::pair<int, std::string>> Items(CComboBox* combo)
{
    std::vector<std::pair<int, std::string>> out;
    for (int i = 0; combo && i < combo->getCount(); ++i) {
        _QUORCTRL_COMBOBOXITEM item{};
        if (combo->getItemByIndex(&item, i) == 0)
            out.emplace_back(item.id, item.text ? item.text : "");
    }
    return out;
}

// The id of the item a combo box shows; -1 for none.
inline int CurrentId(CComboBox* combo)
{
    int id = -1, index = -1;
    if (!combo || combo->getCurItem(&id, &index) != 0)
        return -1;
    return id;
}

// The grid of a side of the page, its tab selected as a tap on it would.
inline COpuLabelGrid* ShownGrid(COtnLabelSetup& page, bool rx)
{
    COpuLabelGrid* grid = page.getTabs()->getGrid(rx ? 1 : 0);
    if (grid && grid->getHwnd() == HWND_INVALID)
        page.getTabs()->onTabChangeNotify(COpuLabelTab::SHEET_ID + (rx ? 1 : 0), 0);
    kit_test_pump();
    return grid;
}

// A box's child caption; "(no child)" when it has none of that id.
inline std::string BoxCaption(CMainPage* box, int id)
{
    char text[80] = "?";
    if (box->getChildCaption(id, text, sizeof text) != 0)
        return "(no child)";
    return text;
}

}  // namespace otntest
