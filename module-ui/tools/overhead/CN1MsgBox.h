// The byte box of N1 (or Z5), the high-order path tandem connection byte
// (page 41907), field by field.
#pragma once

#include "gui/framework/CMainPage.h"

#include <memory>

class CUint8ArrayAccess;
namespace ohbox {
class COhBoxFrame;
class CBoxBody;
}  // namespace ohbox

class CN1MsgBox : public CMainPage {
public:
    static constexpr int PAGE_ID = 41907;
    enum { ID_HEX = 51, ID_IEC = 52, ID_REI = 53, ID_OEI = 54, ID_VARIOUS = 55 };

    CN1MsgBox(int port, const char* title, const char* byteName, CUint8ArrayAccess* access, int row, int column,
              int channel, bool editable);
    ~CN1MsgBox() override;

    int onCreateChild() override;
    int onInitChild() override;
    int onPaint(CDC* dc) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTimer(int id) override;

    ohbox::COhBoxFrame& frame();

private:
    std::unique_ptr<ohbox::CBoxBody> m_pBody;
};
