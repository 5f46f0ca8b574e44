// CKestaIPTV_Setup: the IPTV page's Setup tab (101) with its Editor (102)
// and Probe (103) sub-tabs, one of them built at a time. It tells the tool
// box which one is shown and saves the probe result from either.
// CKestaIPTV_Setup_Probe lists the channels of the last probe report,
// seven to a screen page.
#pragma once

#include "platform-ui/iptv/KestaIPTVTest_Base.h"

class CHorizSpinBox;

class CKestaIPTV_Setup : public CKestaIPTVTest_Base {
public:
    enum { IDT_EDITOR = 102, IDT_PROBE = 103 };

    CKestaIPTV_Setup(const char* name, int port);

    int onCreateChild() override;
    int onMaintain(int arg) override;
    int onTabChangeNotify(int id, int index) override;
    int switchToResultTab() override { return 0; }
    int isAbleClose(int) override { return 1; }
    const char* getCloseTitle() override { return nullptr; }
    const char* getCloseInfo() override { return nullptr; }
    CStoreOBJ_base* getSavingOBJ(char* title, size_t size) override;
    int saveResultBegin(CStoreOBJ_base* result, const char* name) override;
    int isProbePage() override;
    int isEditorPage() override;

    int createProbeUI();
    int deleteProbeUI();
    int createEditorUI();
    int deleteEditorUI();

private:
    int createSub(int id, CKestaIPTVTest_Base* sub);
    int currentSub();
};

class CKestaIPTV_Setup_Probe : public CKestaIPTVTest_Base {
public:
    static constexpr int ROWS = 7;
    enum { IDC_PAGE = 102, IDC_NAME = 2001, IDC_ADDRESS = 3001 };

    CKestaIPTV_Setup_Probe(const char* name, int port) : CKestaIPTVTest_Base(name, port) {}

    int onCreateChild() override;
    // 1 keeps the chosen page (the last when there are fewer now), 0 shows
    // the last.
    int onMaintain(int arg) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    CHorizSpinBox* pageBox() const { return m_pPageBox; }

private:
    CHorizSpinBox* m_pPageBox = nullptr;  // child window
};
