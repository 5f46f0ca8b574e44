// The tool container: its skin, its tools rectangle and tools, and where the
// tools' commands go.
#include "gui/framework/CToolContainer.h"
#include "gui/framework/tests/support/FrameworkTest.h"
#include "gui/kit-ext/OwnControls.h"

#include <gtest/gtest.h>

using namespace fwtest;

namespace {

// A container that records its tools rectangle when it makes its tools and
// each content reset.
class CRecordingContainer : public CToolContainer {
public:
    CRecordingContainer(CWnd* target, const char* skin) : CToolContainer("tools", target, skin) {}
    int createTools() override
    {
        RECT rc{};
        getToolsRect(&rc);
        calls().push_back("tools:create " + std::to_string(rc.right) + "x" + std::to_string(rc.bottom) +
                          (rc == toolsRect() ? " stored" : " not stored"));
        return 0;
    }
    int resetContent(int id) override
    {
        calls().push_back("tools:reset " + std::to_string(id));
        return 0;
    }
};

class ToolContainer : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        m_parent = new CCommandMain("parent");
        ASSERT_EQ(1, m_parent->createWindow(0, 0, 400, 200, 1, nullptr, WS_VISIBLE, 0));
        calls().clear();
    }
    void TearDown() override
    {
        delete m_parent;
        FrameworkTest::TearDown();
    }
    CRecordingContainer* make(CWnd* target, const char* skin, DWORD style)
    {
        auto* c = new CRecordingContainer(target, skin);
        EXPECT_EQ(1, c->createWindow(10, 20, 300, 60, 40, m_parent, style, 0));
        return c;
    }
    // A tool's notification, as the kit hands it to the container.
    static void notify(CWnd* container, CWnd* tool, unsigned id, unsigned code)
    {
        SendMessage(container->getHwnd(), MSG_COMMAND, MAKELONG(id, code), static_cast<LPARAM>(tool->getHwnd()));
    }

    CCommandMain* m_parent = nullptr;
};

TEST_F(ToolContainer, TheSkinIsSetOnlyWhenCreatedVisible)
{
    const struct {
        const char* skin;
        DWORD style;
        bool object, loaded, skinned;
    } cases[] = {
        {nullptr, WS_VISIBLE, false, false, false},
        {"", WS_VISIBLE, false, false, false},
        {"TB_BKGROUND.png", WS_VISIBLE, true, true, true},
        {"TB_BKGROUND.png", 0, true, true, false},
        {"NO_SUCH_IMAGE.png", WS_VISIBLE, true, false, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << (k.skin ? k.skin : "(null)") << " style " << std::hex << k.style);
        CRecordingContainer* c = make(nullptr, k.skin, k.style);
        CBitMap* skin = c->getSkin();
        EXPECT_EQ(k.object, skin != nullptr);
        if (skin) {
            EXPECT_EQ(k.loaded, static_cast<BITMAP*>(*skin) != nullptr);
        }
        BITMAP* expected = k.skinned ? static_cast<BITMAP*>(*skin) : nullptr;
        EXPECT_EQ(expected, GetWindowSkin(c->getHwnd()));
        // Shown later, a container made hidden still has no skin.
        c->showWindow(SW_SHOW, 0);
        kit_test_pump();
        EXPECT_EQ(expected, GetWindowSkin(c->getHwnd()));
        delete c;
        EXPECT_EQ(nullptr, CBitMap::FindBitMap(nullptr, c)) << "the skin went with the container";
    }
}

TEST_F(ToolContainer, ToolsAreMadeInTheToolsRectangleThenTheContentIsReset)
{
    CRecordingContainer* c = make(nullptr, nullptr, WS_VISIBLE);
    EXPECT_EQ((std::vector<std::string>{"tools:create 300x60 stored", "tools:reset -1"}), calls());
    RECT rc{1, 2, 3, 4};
    EXPECT_EQ(0, c->getToolsRect(nullptr)) << "nothing stored";
    EXPECT_EQ(0, c->getToolsRect(&rc));
    EXPECT_EQ((RECT{0, 0, 300, 60}), rc) << "the client rectangle";
    delete c;
}

TEST_F(ToolContainer, CommandsGoToTheParentOrTheTargetWithoutSender)
{
    CCommandMain target("target");
    ASSERT_EQ(1, target.createWindow(0, 0, 100, 100, 2, nullptr, WS_VISIBLE, 0));
    for (CWnd* to : {static_cast<CWnd*>(nullptr), static_cast<CWnd*>(&target)}) {
        SCOPED_TRACE(to ? "with a target" : "without a target");
        m_parent->commands.clear();
        target.commands.clear();
        CRecordingContainer* c = make(to, nullptr, WS_VISIBLE);
        CTestCtrl* tool = addChild(c, "tool", 7, RECT{0, 0, 50, 50});
        ASSERT_NE(nullptr, tool);
        notify(c, tool, 7, 0x1234);
        const std::vector<CCommandMain::SCommand> heard{{7, 0x1234, nullptr}};
        EXPECT_EQ(to ? heard : std::vector<CCommandMain::SCommand>{}, target.commands);
        EXPECT_EQ(to ? std::vector<CCommandMain::SCommand>{} : heard, m_parent->commands);
        delete c;
    }
}

}  // namespace
