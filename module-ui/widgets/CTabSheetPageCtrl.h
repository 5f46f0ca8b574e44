// CTabSheetPageCtrl: one valid entry's sheet at a time, with a page
// selector (id 12564) at the bottom to step through the valid entries, and
// jumps by notification UICODE_JUMP with the entry's index. The current entry
// survives a new window. Entries and sheets belong to the page; the
// selector belongs to this control.
#pragma once

#include "module-ui/widgets/CGuiTabSheet.h"

class CBoolParameter;
class CHorizSpinBox;

class CTabSheetPageCtrl : public CGuiTabSheet {
public:
    static constexpr int SELECTOR_ID = 12564;

    class CPageParameter {
    public:
        // Does not take the sheet.
        explicit CPageParameter(CGuiTabSheet* sheet) : m_pSheet(sheet) {}
        virtual ~CPageParameter() = default;
        CPageParameter(const CPageParameter&) = delete;
        CPageParameter& operator=(const CPageParameter&) = delete;

        virtual bool isValid() { return true; }
        CGuiTabSheet* getTabSheet() const { return m_pSheet; }

    protected:
        CGuiTabSheet* m_pSheet;
    };

    class CValidPageParameter : public CPageParameter {
    public:
        CValidPageParameter(CGuiTabSheet* sheet, CBoolParameter* first, CBoolParameter* second);
        bool isValid() override;

    protected:
        CBoolParameter* m_pFirst;
        CBoolParameter* m_pSecond;
    };

    static CPageParameter g_EvilPage;

    explicit CTabSheetPageCtrl(int idBase);
    ~CTabSheetPageCtrl() override;

    void SetPages(CPageParameter** entries, int count);

    int destroyWindow(int flag) override;
    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    bool CanFocus() override { return true; }
    void updateData() override;
    void onPrint() override;
    uint16_t preShortCut(uint16_t key) override { return key; }

    int getCurrentIndex() const { return m_nCurrent; }
    CHorizSpinBox* getSelector() const { return m_pSelector; }

private:
    bool valid(int index);
    // The entry's position among the valid ones.
    int positionOf(int index);
    void showCurrent(int heightLess);
    void destroyCurrent();

    int m_nCurrent = -1;
    CPageParameter** m_ppEntries = nullptr;
    int m_nCount = 0;
    int m_nIdBase;
    CHorizSpinBox* m_pSelector = nullptr;
};
