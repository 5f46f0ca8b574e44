/*
 * Opens a recording frame with one page for the widgets under test, and reads back what their
 * controls hold. Each fixture sets up its base first and takes it down last, so the page lives
 * inside the frame's lifetime. Commands gather in the frame's list until taken() empties it;
 * posted ones arrive there only once pump() has run.
 */
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include "gui/framework/CComboBox.h"

#include <gtest/gtest.h>

#include <ostream>

namespace widgetstest {

void PrintTo(const SCommand& c, std::ostream* os)
{
    *os << "{id " << c.id << ", code " << c.code << "}";
}

int CRecordingFrame::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    commands.push_back({id, code});
    return 0;
}

void FrameFixture::SetUp()
{
    FrameworkTest::SetUp();
    m_frame = static_cast<CRecordingFrame*>(fwtest::openFrame(m_dir.Path(), new CRecordingFrame));
}

void FrameFixture::TearDown()
{
    fwtest::closeFrame(m_frame);
    m_frame = nullptr;
}

std::vector<SCommand> FrameFixture::taken()
{
    std::vector<SCommand> out;
    // The swap leaves the frame's list empty, so the next call returns later commands only.
    out.swap(m_frame->commands);
    return out;
}

void PageFixture::SetUp()
{
    FrameFixture::SetUp();
    m_page = new fwtest::CTestMain(m_pPageName);
    ASSERT_EQ(1, m_page->createWindow(0, 0, 400, 240, m_nPageId, m_frame, WS_VISIBLE, 0));
}

void PageFixture::TearDown()
{
    m_page->destroyWindow(0);
    delete m_page;
    m_page = nullptr;
    FrameFixture::TearDown();
}

void PageFixture::Show(CGuiObject* w, int index, int width)
{
    ASSERT_EQ(1, w->createWindow(0, 30 * index, width, 27, 4000 + index, m_page));
    // Commands posted while the window is made would otherwise turn up in the test's first
    // taken().
    pump();
    taken();
}

std::vector<int> ComboIds(CComboBox* combo)
{
    std::vector<int> ids;
    _QUORCTRL_COMBOBOXITEM item{};
    for (int i = 0; i < combo->getCount(); ++i)
        if (combo->getItemByIndex(&item, i) == 0)
            ids.push_back(item.id);
    return ids;
}

int ComboCurrent(CComboBox* combo)
{
    // The -1 is what the caller sees when no id is filled in.
    int id = -1, index = -1;
    combo->getCurItem(&id, &index);
    return id;
}

std::vector<int> OfferedIds(const CGuiComboParameter& w)
{
    std::vector<int> ids;
    for (int i = 0; i < w.getChoiceCount(); ++i)
        ids.push_back(w.getChoices()[i].id);
    return ids;
}

std::string Caption(CWnd* w)
{
    char text[300] = "";
    w->getCaption(text, sizeof text);
    return text;
}

}  // namespace widgetstest
