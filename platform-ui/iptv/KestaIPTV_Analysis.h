// CKestaIPTV_Analysis: the IPTV page's Analysis tab. It shows what the
// outside analyser reports through three sub-tabs (the TS summary, the
// streams summary and the details), one existing at a time, and waits for
// stream data in a detection box that turns into a retry question 10 s
// after the analysis started. The report block is the IPTV client's
// analysis result, read at every maintain. User-interface thread only.
#pragma once

#include "platform-ui/iptv/KestaIPTVTest_Base.h"
#include "store/features/FeatureBlocks.h"

#include <cstdint>
#include <sys/time.h>

class CKestaIPTV_Analysis : public CKestaIPTVTest_Base {
public:
    enum { IDT_TS = 101, IDT_STREAMS = 102, IDT_DETAILS = 103 };
    enum { IDD_DETECTING = 104, IDD_RETRY = 105 };
    // The detection window in seconds.
    static constexpr int32_t DETECT_SECONDS = 10;

    CKestaIPTV_Analysis(const char* name, int port);

    int onCreateChild() override;
    // Stream detection, then the maintain on to each sub-tab.
    int onMaintain(int arg) override;
    int onPopupClosed(int id, int result) override;
    int onTabChangeNotify(int id, int index) override;
    // "IPTV Analys Result" into the name (when given); the analysis result.
    CStoreOBJ_base* getSavingOBJ(char* name, size_t size) override;
    // The IP tools step, then the analysis setup copied in. 0.
    int saveResultBegin(CStoreOBJ_base* result, const char* name) override;
    // The detection window starts now.
    int SetTimer() override;

    int createTsUI();
    int deleteTsUI();
    int createStreamsUI();
    int deleteStreamsUI();
    int createDetailsUI();
    int deleteDetailsUI();
    // The detection box (104) or the retry question (105); an open one has
    // its text replaced.
    int showMsgBox(int kind);
    int onStreamDetect();
    // Ends the page's analyser child; the page's run flag stays.
    int analysStop();

    int32_t detectStart() const { return m_iDetectStart; }
    // Monotonic seconds; tests put in their own clock.
    static int32_t (*s_pfnNow)();

private:
    template <class T>
    int createSub(int id, int stepCode);
    int deleteSub(int id);

    stIPC_IPTV_analys* m_pReport;  // the analysis result's block
    int32_t m_iLastDetect = 0;
    int32_t m_iDetectStart = 0;
    timeval m_stNow{}, m_stThen{};
};
