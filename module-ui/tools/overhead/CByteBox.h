// CByteBox: the base of the overhead byte boxes that decode their byte (and
// of the plain one): a page over one byte whose frame (ohbox::COhBoxFrame)
// makes and fills the box's rows, follows the byte and takes the edits. A
// box gives its body: its rows by name, its description and its lists.
#pragma once

#include "gui/framework/CMainPage.h"

#include <memory>

namespace ohbox {
class COhBoxFrame;
class CBoxBody;
struct SBoxArgs;
}  // namespace ohbox

class CByteBox : public CMainPage {
public:
    ~CByteBox() override;

    int onCreateChild() override;
    int onInitChild() override;
    int onPaint(CDC* dc) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTimer(int id) override;

    ohbox::COhBoxFrame& frame();

protected:
    // box: the box's name in the row table; thruRow: the Through row first.
    CByteBox(const char* title, const ohbox::SBoxArgs& args, const char* description, const char* box, bool thruRow);

    ohbox::CBoxBody& body() { return *m_pBody; }

private:
    std::unique_ptr<ohbox::CBoxBody> m_pBody;
};
