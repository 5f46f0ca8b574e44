// The reply tokens that name windows in IPC units: never 0, one window each,
// resolved only while the window lives and never handed out again.
#include "gui/framework/tests/support/FrameworkTest.h"

#include <set>

using namespace fwtest;

TEST(ReplyToken, NamesOneLiveWindowAndIsNeverReused)
{
    std::set<uint32_t> seen;
    auto* a = new CTestCtrl("a");
    auto* b = new CTestCtrl("b");
    for (CWnd* w : {static_cast<CWnd*>(a), static_cast<CWnd*>(b)}) {
        EXPECT_NE(0u, w->getReplyToken());
        EXPECT_TRUE(seen.insert(w->getReplyToken()).second);
        EXPECT_EQ(w, CWnd::fromReplyToken(w->getReplyToken()));
    }
    const uint32_t gone = a->getReplyToken();
    delete a;
    EXPECT_EQ(nullptr, CWnd::fromReplyToken(gone));
    for (int i = 0; i < 100; ++i) {
        CTestCtrl c("c");
        EXPECT_TRUE(seen.insert(c.getReplyToken()).second) << "a token comes once";
    }
    EXPECT_EQ(nullptr, CWnd::fromReplyToken(gone));
    EXPECT_EQ(nullptr, CWnd::fromReplyToken(0));
    delete b;
}
