#include "module-ui/widgets/tests/support/WidgetsTest.h"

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
    out.swap(m_frame->commands);
    return out;
}

}  // namespace widgetstest
