// CKestaBTHSrvDetectDlg: the services of the device chosen on the scan tab.
// It sends the detection request with itself as reply window, takes the
// reports into its own result object (deleted with the dialog; a report
// after that finds no window and is dropped) and shows them on pages: the
// names six to a page, then the details two to a page. Closing it sends
// nothing to the service.
#pragma once

#include "gui/framework/CSkinDialog.h"
#include "platform-ui/bluetooth/KestaResultOBJ_BTHSrvDetect.h"

class CKestaBTHSrvDetectDlg : public CSkinDialog {
public:
    enum { IDC_OK = 1, IDC_STATUS = 101, IDC_PAGE = 102, IDC_PASSINFO = 103, IDC_PASSCODE = 104 };
    enum { IDC_ROW = 201, IDC_SERVICE = 301 };
    static constexpr int LIST_ROWS = 6, DETAIL_VIEWS = 2;
    // The detection request.
    static constexpr int REQUEST_SIZE = 16;

    CKestaBTHSrvDetectDlg(const char* title, int port);
    ~CKestaBTHSrvDetectDlg() override;

    // Clears the result and sends the request for the selected device (or
    // nothing without one). 0.
    virtual int bthServiceDetectStart();
    int onTestReport(int type, int port, void* data, int size) override;
    // List and detail pages; either output may be null. 0.
    int evalPageInfo(int* listPages, int* detailPages);

    int onCreateChild() override;
    int onInitChild() override;
    int onMaintain(int code) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    int getPortID() const { return m_iPort; }
    int getTotalPages() const { return m_iTotalPages; }
    int getCurPage() const { return m_iCurPage; }
    int isListLayout() const { return m_bListLayout; }
    int isDetailLayout() const { return m_bDetailLayout; }
    CKestaResultOBJ_BTHSrvDetect* getResultOBJ() { return m_pResult; }

private:
    int32_t m_iTotalPages = 1;
    int32_t m_iCurPage = 0;
    int32_t m_bListLayout = 0;
    int32_t m_bDetailLayout = 0;
    int32_t m_iPort;
    CKestaResultOBJ_BTHSrvDetect* m_pResult;
};
