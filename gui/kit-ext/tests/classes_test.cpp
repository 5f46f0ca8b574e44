// Registration of the own classes at the kit's start: after the kit's stock
// classes, in table order, and the first failure stops the start. The test
// puts a table of its own in front of the chain (linked with
// --wrap=quorRegisterOwnClasses).
#include "gui/kit-ext/OwnClasses.h"
#include "gui/kit-ext/tests/support/GuiSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace guitest;

extern "C" BOOL __real_quorRegisterOwnClasses(const QuorOwnClass* rows, int count);

namespace {

const QuorOwnClass* g_rows = nullptr;
int g_count = 0;
std::vector<std::string> g_order;

int proc(HWND h, int m, WPARAM w, LPARAM l)
{
    return DefaultControlProc(h, m, w, l);
}

BOOL registerA()
{
    g_order.push_back("a");
    // The kit's stock classes are already there.
    EXPECT_FALSE(quorctrl_register("static", 0, proc));
    EXPECT_FALSE(quorctrl_register("trackbar", 0, proc));
    return quorctrl_register("qoclassa", 0, proc);
}
BOOL registerB()
{
    g_order.push_back("b");
    return quorctrl_register("qoclassb", 0, proc);
}
BOOL failing()
{
    g_order.push_back("failing");
    return FALSE;
}
BOOL registerC()
{
    g_order.push_back("c");
    return quorctrl_register("qoclassc", 0, proc);
}

}  // namespace

extern "C" BOOL __wrap_quorRegisterOwnClasses(const QuorOwnClass* rows, int count)
{
    return g_rows ? __real_quorRegisterOwnClasses(g_rows, g_count) : __real_quorRegisterOwnClasses(rows, count);
}

namespace {

TEST(OwnClassRegistration, ClassesJoinInTableOrderAfterTheStockOnes)
{
    const QuorOwnClass rows[] = {{"qoclassa", registerA}, {"qoclassb", registerB}};
    g_rows = rows;
    g_count = 2;
    g_order.clear();
    {
        CKitSession kit;
        ASSERT_TRUE(kit.ok());
        EXPECT_EQ((std::vector<std::string>{"a", "b"}), g_order);
        HWND main = makeMainWindow(100, 100, 0);
        EXPECT_NE(HWND_INVALID, CreateWindowEx("QOClassB", "", 0, 0, 1, 0, 0, 10, 10, main, 0));
        DestroyMainWindow(main);
    }
    g_rows = nullptr;
}

TEST(OwnClassRegistration, TheFirstFailureStopsTheStart)
{
    const QuorOwnClass rows[] = {{"qoclassa", registerA}, {"failing", failing}, {"qoclassc", registerC}};
    g_rows = rows;
    g_count = 3;
    g_order.clear();
    quorspec_mg_withgui = 0;
    testing::internal::CaptureStderr();
    EXPECT_NE(0, InitGUI(0, nullptr));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, err.find("DESKTOP: Init Control Class failure!\n")) << err;
    EXPECT_EQ((std::vector<std::string>{"a", "failing"}), g_order) << "nothing after the failure";
    g_rows = nullptr;

    // The start undid itself: the next one works with the program's own table.
    CKitSession kit;
    EXPECT_TRUE(kit.ok());
}

}  // namespace
