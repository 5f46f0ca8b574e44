// CKestaFtpwebForm: the rows of one Web/FTP profile form (KestaFtpwebRows.def)
// over its record: the FTP download, FTP upload, HTTP get or browser
// profile. A setup tab makes, fills and edits its controls through it; the
// FTP upload's size unit is word 20 of the port's UI settings. Passwords
// show masked and are never logged. User-interface thread only.
#pragma once

#include <cstdint>

class CStoreOBJ_base;
class CTabControl;
struct stIPC_IPTOOLS_uiprof;
struct stIPC_BROWSER_setup;
struct stBrowserPage_param;

enum class EKestaFtpwebForm { FtpGet, FtpPut, HttpGet, Browse };

class CKestaFtpwebForm {
public:
    // The record (borrowed, may be null: no controls edit anything) of the
    // form's kind; the UI settings (may be null) hold the upload's unit.
    CKestaFtpwebForm(EKestaFtpwebForm kind, void* record, stIPC_IPTOOLS_uiprof* ui);

    // The form's controls from `top` down over the tab's client area. 0 or -1.
    int create(CTabControl* tab, int top) const;
    // Every control that exists from the record.
    void fill(CTabControl* tab) const;

    enum EResult { Unchanged = 0, Changed = 1, ChangedRebuild = 2 };
    // A control's notification: what changed in the record.
    EResult command(CTabControl* tab, unsigned int id, unsigned int code) const;
    // A notification on the form's tab: a profile loaded in its profile box
    // (`profileBox`) rebuilds the tab; an edit marks the profile (may be
    // null) modified and rebuilds or refills the tab. 0.
    int onCommand(CTabControl* tab, int profileBox, CStoreOBJ_base* profile, unsigned int id, unsigned int code) const;

    // The upload size in bytes of n units of the given unit word (non-zero:
    // KB, else MB); -1 outside 1 to 1024 MB or 1 to 102400 KB.
    static int64_t uploadBytes(int64_t n, int32_t unit);

    static constexpr int UIWORD_UNIT = 20;

private:
    const EKestaFtpwebForm m_eKind;
    void* const m_pRecord;
    stIPC_IPTOOLS_uiprof* const m_pUI;
};

// The browser page's parameter for a port: the home address setting, the
// profile's start address (the default when there is no profile), its
// JavaScript and proxy switches and proxy fields; the proxy port only when
// above 0. Everything else zero.
void kestaFtpwebBrowserParam(int port, const stIPC_BROWSER_setup* profile, stBrowserPage_param* param);
