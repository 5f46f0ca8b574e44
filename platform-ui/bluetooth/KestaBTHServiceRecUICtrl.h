// CKestaBTHServiceRecUICtrl: one service record of a Bluetooth device: its
// name under a title, up to four service classes, and one line of check
// boxes for the protocols it is reached over. Only the lines the record
// needs exist; a record that needs other lines rebuilds the view.
#pragma once

#include "client/KestaResultOBJ_BTHList.h"
#include "gui/framework/CTabControl.h"

class CKestaBTHServiceRecUICtrl : public CTabControl {
public:
    enum { IDC_NAME = 101, IDC_CLASS = 102, IDC_L2CAP = 106, IDC_RFCOMM, IDC_OBEX };
    static constexpr int TITLE_SIZE = 128;

    explicit CKestaBTHServiceRecUICtrl(const char* caption);

    // A null record empties the view. 0.
    int setServiceRecord(const char* title, const unsigned char* record);
    // Whether control id is needed for the record; 0 for a null record.
    static int isNeedChildWnd(const unsigned char* record, int id);

    int onCreateChild() override;
    int onInitChild() override;

    int isRecordPresent() const { return m_bRecord; }

private:
    int32_t m_bRecord = 0;
    char m_szTitle[TITLE_SIZE] = "";
    unsigned char m_record[KESTA_BTH_SERVICE_SIZE] = {};
};
