// The edition's results pages: per family one page over its results tab
// control (manual results) and two quick-test pages derived from it. The
// auto-monitor and quick-BERT pages put their port into the quick-test
// configuration on entry and take it out on leaving, each behind the
// please-wait box, and show the settings once it is in force; an
// auto-monitor page, a test of its own, sets the port's earlier results
// aside (invalid) on entry, then runs the family's automatic configuration
// box and starts the measurement when it is accepted. None of the
// quick-test pages closes while a measurement runs, unless forced.
#pragma once

#include "module-ui/wexa/CBrennWexaResultsTab.h"
#include "module-ui/widgets/CConfigTabPage.h"

class CDialog;
class CSetupThread;
class CDs1MonitorSetupThread;
class CDs1QuickBertSetupThread;
class CDs3MonitorSetupThread;
class CDs3QuickBertSetupThread;
class CSts1MonitorSetupThread;
class CSonetQuickBertSetupThread;

namespace wexa {
constexpr int POPUP_AUTO_CONFIG = 43007;
constexpr unsigned long AUTO_CONFIG_FLAGS = 0x3020;
constexpr unsigned long PLEASE_WAIT_FLAGS = 16;
constexpr int POPUP_CLOSE_WARNING = 40010;
constexpr unsigned long CLOSE_WARNING_FLAGS = 0x20;
constexpr int CMD_RESCAN = 40379;
extern const char* const kStopFirstText;

// How a quick-test page differs from its siblings: its port's thread (made
// on first use, one per port for the program), its automatic configuration
// box (null for a quick-BERT page), its family page's mode and its
// navigation text.
struct SQuickPage {
    CSetupThread* (*thread)(int port);
    CDialog* (*autoConfig)(int port, CWnd* page);
    int mode;
    const char* navigation;
};

// The quick-test threads of a port, one object each, made on first use.
namespace ds1 {
extern CDs1MonitorSetupThread* pMonitorSetupThread[2];
extern CDs1QuickBertSetupThread* pQuickBertSetupThread[2];
}  // namespace ds1
namespace ds3 {
extern CDs3MonitorSetupThread* pMonitorSetupThread[2];
extern CDs3QuickBertSetupThread* pQuickBertSetupThread[2];
}  // namespace ds3
namespace sonet {
extern CSts1MonitorSetupThread* pMonitorSetupThread[2];
extern CSonetQuickBertSetupThread* pQuickBertSetupThread[2];
}  // namespace sonet
}  // namespace wexa

// ---- the family pages (manual results) ----

// What the three family pages share: the page owns its tab control.
class CWexaFamilyResultsPage : public CConfigTabPage {
public:
    ~CWexaFamilyResultsPage() override;
    int getTopNavigationText(char* buf, size_t size) override;
    int isWithToolBox() override { return 1; }

    CBrennWexaResultsTab* getTabs() const { return static_cast<CBrennWexaResultsTab*>(m_pTabs); }

protected:
    CWexaFamilyResultsPage(const char* name, CBrennWexaResultsTab* tabs, const char* navigation);

private:
    const char* m_pNavigation;
};

class CBrennWexaDs1ResultsPage : public CWexaFamilyResultsPage {
public:
    CBrennWexaDs1ResultsPage(const char* name, int port, bool flag);

protected:
    CBrennWexaDs1ResultsPage(const char* name, int port, int mode, const char* navigation);
};

class CBrennWexaDs3ResultsPage : public CWexaFamilyResultsPage {
public:
    CBrennWexaDs3ResultsPage(const char* name, int port, bool flag);

protected:
    CBrennWexaDs3ResultsPage(const char* name, int port, int mode, const char* navigation);
};

class CBrennWexaSonetResultsPage : public CWexaFamilyResultsPage {
public:
    CBrennWexaSonetResultsPage(const char* name, int port, eBrennWexaSonetMode mode);

protected:
    CBrennWexaSonetResultsPage(const char* name, int port, int mode, const char* navigation);
};

// ---- the quick-test pages ----

template <class TFamilyPage>
class CWexaQuickResultsPage : public TFamilyPage {
public:
    CWexaQuickResultsPage(const char* name, int port, const wexa::SQuickPage& kind);

    int onCreateChild() override;
    int onPopupClosed(int id, int result) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onClose() override;
    int isAbleClose(int force) override;
    int getTopNavigationText(char* buf, size_t size) override;

    int getPort() const { return m_iPort; }
    CSetupThread* getThread() const { return m_kind.thread(m_iPort); }

private:
    bool isAutoMonitor() const { return m_kind.autoConfig != nullptr; }
    // Shows the please-wait box over the thread's run.
    void configure(bool on);
    void openAutoConfig();

    int m_iPort;
    const wexa::SQuickPage& m_kind;
    bool m_bLeaving = false;  // the leave run was asked: its box opens nothing
};

extern template class CWexaQuickResultsPage<CBrennWexaDs1ResultsPage>;
extern template class CWexaQuickResultsPage<CBrennWexaDs3ResultsPage>;
extern template class CWexaQuickResultsPage<CBrennWexaSonetResultsPage>;

#define WEXA_QUICK_PAGE(Class, Family)                   \
    class Class : public CWexaQuickResultsPage<Family> { \
    public:                                              \
        Class(const char* name, int port);               \
    };
WEXA_QUICK_PAGE(CBrennWexaDs1MonitorResultsPage, CBrennWexaDs1ResultsPage)
WEXA_QUICK_PAGE(CBrennWexaDs1QuickBertResultsPage, CBrennWexaDs1ResultsPage)
WEXA_QUICK_PAGE(CBrennWexaDs3MonitorResultsPage, CBrennWexaDs3ResultsPage)
WEXA_QUICK_PAGE(CBrennWexaDs3QuickBertResultsPage, CBrennWexaDs3ResultsPage)
WEXA_QUICK_PAGE(CBrennWexaSts1MonitorResultsPage, CBrennWexaSonetResultsPage)
WEXA_QUICK_PAGE(CBrennWexaSonetQuickBertResultsPage, CBrennWexaSonetResultsPage)
#undef WEXA_QUICK_PAGE
