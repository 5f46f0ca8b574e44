// The K1 and K2 byte boxes (pages 41904 and 41905) and their decoding of the
// APS bytes. Linear or ring decoding follows the port's receive APS decoding
// setting, read at each call of a decoder; a box fixes its lists, its
// description and its naming when it is built. The boxes' rows and frame
// live with the other byte boxes (module-ui/tools/overhead).
#pragma once

#include "gui/framework/CMainPage.h"

#include <memory>

class CUint8ArrayAccess;
namespace ohbox {
class COhBoxFrame;
class CBoxBody;
}  // namespace ohbox

class CK1MsgBox : public CMainPage {
public:
    static constexpr int PAGE_ID = 41904;
    enum { ID_THRU = 51, ID_HEX = 52, ID_REQUEST = 53, ID_REQUEST_TEXT = 54, ID_CHANNEL = 55, ID_CHANNEL_TEXT = 56 };

    CK1MsgBox(int port, const char* title, const char* byteName, CUint8ArrayAccess* access, int row, int column,
              int channel, bool editable);
    ~CK1MsgBox() override;

    int onCreateChild() override;
    int onInitChild() override;
    int onPaint(CDC* dc) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTimer(int id) override;

    // The request text of the K1 request nibble (0 to 15; other bits ignored).
    static const char* getK1Message(int port, int nibble);

    ohbox::COhBoxFrame& frame();

private:
    std::unique_ptr<ohbox::CBoxBody> m_pBody;
};

class CK2MsgBox : public CMainPage {
public:
    static constexpr int PAGE_ID = 41905;
    enum {
        ID_THRU = 51,
        ID_HEX = 52,
        ID_CHANNEL = 53,
        ID_CHANNEL_TEXT = 54,
        ID_PATH = 55,
        ID_PATH_TEXT = 56,
        ID_STATUS = 57,
        ID_STATUS_TEXT = 58
    };

    CK2MsgBox(int port, const char* title, const char* byteName, CUint8ArrayAccess* access, int row, int column,
              int channel, bool editable);
    ~CK2MsgBox() override;

    int onCreateChild() override;
    int onInitChild() override;
    int onPaint(CDC* dc) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTimer(int id) override;

    // The text of the K2 architecture bit (bit 3 moved to bit 0; other bits
    // ignored).
    static const char* getK2Path(int port, char bit);
    // The status text of K2's mode bits (0 to 7; other bits ignored), by the
    // port's decoding and SDH or SONET naming.
    static const char* getK2Message(int port, int code);
    // The same for a given decoding and naming.
    static const char* getK2Status(bool ring, bool sonet, int code);

    ohbox::COhBoxFrame& frame();

private:
    std::unique_ptr<ohbox::CBoxBody> m_pBody;
};
