// CTabSheetTabCtrl: a tab strip over a list of entries, one tab per entry
// offered now, the selected entry's sheet below the strip. The strip follows
// the entries' validity when the control is created. The list belongs to
// the page; an entry owns its sheet.
#pragma once

#include "module-ui/widgets/CGuiTabSheet.h"

#include <cstdint>

class CBoolParameter;

class CTabSheetTabCtrl : public CGuiTabSheet {
public:
    class CTabParameter {
    public:
        // Keeps the name; takes the sheet (may be null).
        CTabParameter(const char* name, int orderNumber, CGuiTabSheet* sheet);
        virtual ~CTabParameter();
        CTabParameter(const CTabParameter&) = delete;
        CTabParameter& operator=(const CTabParameter&) = delete;

        virtual bool isValid() { return true; }
        virtual int getAlarmState() { return 0; }

        const char* getName() const { return m_pName; }
        int getOrderNumber() const { return m_nOrderNumber; }
        CGuiTabSheet* getTabSheet() const { return m_pSheet; }

    protected:
        const char* m_pName;
        int m_nOrderNumber;
        CGuiTabSheet* m_pSheet;
    };

    // Offered while the first condition and, when given, the second read true.
    class CValidTabParameter : public CTabParameter {
    public:
        CValidTabParameter(const char* name, int orderNumber, CGuiTabSheet* sheet, CBoolParameter* first,
                           CBoolParameter* second);
        bool isValid() override;

    protected:
        CBoolParameter* m_pFirst;
        CBoolParameter* m_pSecond;
    };

    static CTabParameter g_EvilTab;

    explicit CTabSheetTabCtrl(int idBase);
    ~CTabSheetTabCtrl() override;

    // Reports every slot still holding g_EvilTab, then takes the list.
    void SetTabs(CTabParameter** entries, int count);
    // Adds the tabs of entries offered now and removes those of the others.
    void updateTabs();

    int destroyWindow(int flag) override;
    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTabChangeNotify(int id, int index) override;
    bool CanFocus() override { return true; }
    void updateData() override;

    CTabParameter* getCurrent() const { return m_pCurrent; }
    bool hasTab(int index) const;

private:
    bool offered(int index);
    void showCurrent();

    CTabParameter* m_pCurrent = nullptr;
    CTabParameter** m_ppEntries = nullptr;
    uint8_t* m_pTabs = nullptr;
    int m_nCount = 0;
    int m_nIdBase;
};
