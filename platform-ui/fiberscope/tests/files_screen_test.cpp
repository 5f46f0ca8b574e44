// The Captured Files tab on a frame buffer of its own, by regions of the
// screenshot: with seven pictures the first page draws six rows and the
// second one; the comparison view draws both names and OK where the rows
// were, and OK brings the rows back.
#include "platform-ui/fiberscope/KestaFS_Files.h"
#include "platform-ui/fiberscope/tests/support/FsShellTest.h"

#include "gui/framework/CHorizSpinBox.h"

using namespace fstest;

namespace {

using Files = CKestaFS_Files;

class FilesScreen : public FsShellTest {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        FsShellTest::SetUp();
    }
    static RECT onScreen(CWnd* parent, int id) { return clientOnScreen(parent->getChild(id)); }
    // Whether anything is drawn in the region: not all of one colour.
    static bool inked(const guitest::CShot& shot, const RECT& rc)
    {
        return rc.right > rc.left && shot.countOther(rc, shot.at(rc.left, rc.top)) > 0;
    }
    guitest::CShot shot()
    {
        pump();
        guitest::CShot s;
        EXPECT_TRUE(m_screen->dump(&s));
        return s;
    }
};

TEST_F(FilesScreen, SevenPicturesThenTheComparisonView)
{
    for (const char* n : {"A", "B", "C", "D", "E", "F", "G"})
        putPicture(std::string(n) + "_None.raw");
    setenv("FDISPLAY_STAY", "1", 1);
    ASSERT_NE(nullptr, openPage());
    auto* tab = dynamic_cast<Files*>(enterTab(CKestaFiberScopePage::TAB_FILES));
    ASSERT_NE(nullptr, tab);
    // Where the rows and the compare names are, taken while they show.
    RECT names[Files::ROWS], kinds[Files::ROWS];
    for (int r = 0; r < Files::ROWS; ++r) {
        names[r] = onScreen(tab, Files::IDC_NAME + r);
        kinds[r] = onScreen(tab, Files::IDC_KIND + r);
    }
    guitest::CShot first = shot();
    for (int r = 0; r < Files::ROWS; ++r) {
        SCOPED_TRACE(r);
        EXPECT_TRUE(inked(first, names[r]));
        EXPECT_TRUE(inked(first, kinds[r]));
    }
    dynamic_cast<CHorizSpinBox*>(tab->getChild(Files::IDC_PAGE))->setCurIndex(1);
    tab->onMaintain(1);
    guitest::CShot second = shot();
    EXPECT_TRUE(inked(second, names[0]));
    for (int r = 1; r < Files::ROWS; ++r) {
        SCOPED_TRACE(r);
        EXPECT_FALSE(inked(second, names[r]));
        EXPECT_FALSE(inked(second, kinds[r]));
    }

    dynamic_cast<CHorizSpinBox*>(tab->getChild(Files::IDC_PAGE))->setCurIndex(0);
    tab->onMaintain(1);
    tab->onCommand(Files::IDC_MARK, 0, nullptr);
    tab->onCommand(Files::IDC_MARK + 1, 0, nullptr);
    tab->onCommand(30604, 0, nullptr);
    guitest::CShot compare = shot();
    const RECT file1 = onScreen(tab, Files::IDC_FILE1), file2 = onScreen(tab, Files::IDC_FILE2);
    const RECT ok = onScreen(tab, Files::IDC_OK);
    EXPECT_TRUE(inked(compare, file1));
    EXPECT_TRUE(inked(compare, file2));
    EXPECT_TRUE(inked(compare, ok));
    EXPECT_FALSE(inked(compare, kinds[3])) << "the rows are gone";
    EXPECT_FALSE(inked(compare, names[5]));
    tab->onCommand(Files::IDC_OK, 0, nullptr);
    guitest::CShot back = shot();
    EXPECT_TRUE(inked(back, names[5]));
    EXPECT_TRUE(inked(back, kinds[3]));
}

}  // namespace
