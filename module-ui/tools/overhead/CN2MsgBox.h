// The byte box of N2 (or Z6), the low-order path tandem connection byte
// (page 41908), field by field.
#pragma once

#include "gui/framework/CMainPage.h"

#include <memory>

class CUint8ArrayAccess;
namespace ohbox {
class COhBoxFrame;
class CBoxBody;
}  // namespace ohbox

class CN2MsgBox : public CMainPage {
public:
    static constexpr int PAGE_ID = 41908;
    enum { ID_HEX = 51, ID_BIP = 52, ID_SET = 53, ID_AIS = 54, ID_REI = 55, ID_OEI = 56, ID_VARIOUS = 57 };

    CN2MsgBox(int port, const char* title, const char* byteName, CUint8ArrayAccess* access, int row, int column,
              int channel, bool editable);
    ~CN2MsgBox() override;

    int onCreateChild() override;
    int onInitChild() override;
    int onPaint(CDC* dc) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTimer(int id) override;

    ohbox::COhBoxFrame& frame();

private:
    std::unique_ptr<ohbox::CBoxBody> m_pBody;
};
