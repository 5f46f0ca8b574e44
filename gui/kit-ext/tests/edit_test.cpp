// The own edit box: its copy of the edit data, the caption messages, the tap
// and Enter requests (EDITM_CLICK posted to itself) and the masked, aligned
// text on the frame-buffer program's screen.
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "gui/kit-ext/tests/support/KeyboardSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace guitest;

namespace {

const gal_pixel kEditBack = 0x4208, kEditText = 0xFFE0;
const int kEditId = 41;

HWND makeEdit(HWND parent, const char* caption, const QUOREDIT_DWADDDATA* data, DWORD style = 0,
              RECT rc = RECT{10, 10, 210, 50})
{
    HWND h = CreateWindowEx("quoredit1", caption, WS_VISIBLE | style, 0, kEditId, rc.left, rc.top, rc.right - rc.left,
                            rc.bottom - rc.top, parent, reinterpret_cast<DWORD_PTR>(data));
    if (h != HWND_INVALID) {
        SetWindowBkColor(h, kEditBack);
        SetWindowElementColorEx(h, FGC_CONTROL_NORMAL, kEditText);
    }
    return h;
}

// How many EDITM_CLICK the box was given since the trace started.
size_t clicks(HWND box)
{
    kit_test_pump();
    return traced({EDITM_CLICK}, box).size();
}

class EditBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_kit.ok());
        ASSERT_NE(nullptr, quorspec_mg_opts);
        m_main = makeMainWindow(300, 200);
        ASSERT_NE(HWND_INVALID, m_main);
    }
    void TearDown() override
    {
        quorspec_mg_opts[QUORSPEC_OPT_ACTONPRESS] = 0;
        DestroyMainWindow(m_main);
    }
    CKitSession m_kit;
    HWND m_main = 0;
};

TEST_F(EditBox, KeepsItsOwnCopyOfTheEditData)
{
    QUORITEM items[2] = {{0, 0x06, 0, const_cast<char*>("one"), 0}, {0, 0x06, 0, const_cast<char*>("two"), 0}};
    QUOREDIT_DWADDDATA data = editData(KBD_MODE_DECNUM);
    char title[] = "Count";
    data.title = title;
    data.itemCount = 2;
    data.items = items;
    data.minLength = 1;
    data.maxLength = 4;
    data.intMin = -5;
    data.intMax = 99;
    data.floatMin = 1.5f;
    data.hexMax = 0xFF;
    HWND box = makeEdit(m_main, "7", &data);
    ASSERT_NE(HWND_INVALID, box);
    title[0] = 'X';
    const auto* d = reinterpret_cast<const QUOREDIT1DATA*>(GetWindowAdditionalData2(box));
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(static_cast<uint32_t>(KBD_MODE_DECNUM), d->mode);
    EXPECT_STREQ("Count", d->title);
    ASSERT_EQ(2, d->itemCount);
    EXPECT_NE(items[1].text, d->items[1].text);
    EXPECT_STREQ("two", d->items[1].text);
    EXPECT_EQ(1u, d->minLength);
    EXPECT_EQ(4u, d->maxLength);
    EXPECT_EQ(static_cast<uint32_t>(-5), d->intMin);
    EXPECT_EQ(99u, d->intMax);
    float f = 0;
    std::memcpy(&f, &d->floatMin, sizeof f);
    EXPECT_EQ(1.5f, f);
    EXPECT_EQ(GetWindowAdditionalData(box), reinterpret_cast<DWORD_PTR>(&data)) << "the caller's record stays";

    // Without a record: the default one.
    HWND plain = makeEdit(m_main, "", nullptr, 0, RECT{10, 60, 210, 100});
    const auto* p = reinterpret_cast<const QUOREDIT1DATA*>(GetWindowAdditionalData2(plain));
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(1u, p->mode);
    EXPECT_STREQ("Text Editor", p->title);
    EXPECT_EQ(1u, p->clearPassword);
    EXPECT_EQ(0, p->itemCount);
}

TEST_F(EditBox, CaptionMessages)
{
    HWND box = makeEdit(m_main, "abcdef", nullptr);
    char buf[16] = "xxxxxxxxxxxxxxx";
    EXPECT_EQ(3, SendMessage(box, MSG_GETTEXT, 4, reinterpret_cast<LPARAM>(buf)));
    EXPECT_STREQ("abc", buf);
    EXPECT_EQ(6, SendMessage(box, MSG_GETTEXT, 10, reinterpret_cast<LPARAM>(buf)));
    EXPECT_STREQ("abcdef", buf);
    EXPECT_EQ(0, SendMessage(box, MSG_GETTEXT, 0, reinterpret_cast<LPARAM>(buf)));
    EXPECT_EQ(0, SendMessage(box, MSG_GETTEXT, 10, 0));
    EXPECT_EQ(6, SendMessage(box, MSG_GETTEXTLENGTH, 0, 0));

    // A 255-character caption is read whole with a 256-byte buffer.
    const std::string longText(255, 'k');
    EXPECT_EQ(255, SendMessage(box, MSG_SETTEXT, 0, reinterpret_cast<LPARAM>(longText.c_str())));
    char whole[256];
    EXPECT_EQ(255, SendMessage(box, MSG_GETTEXT, sizeof whole, reinterpret_cast<LPARAM>(whole)));
    EXPECT_EQ(longText, std::string(whole));

    EXPECT_EQ(0, SendMessage(box, MSG_SETTEXT, 0, 0));
    EXPECT_EQ(nullptr, GetWindowCaption(box)) << "a null text clears the caption";
    EXPECT_EQ(0, SendMessage(box, MSG_GETTEXTLENGTH, 0, 0));
    EXPECT_EQ(0, SendMessage(box, MSG_GETTEXT, 10, reinterpret_cast<LPARAM>(buf)));
    SetWindowCaption(box, "again");
    EXPECT_EQ(0, SendMessage(box, EDITM_RESET, 0, 0));
    EXPECT_EQ(0, SendMessage(box, MSG_GETTEXTLENGTH, 0, 0));

    int open = 7;
    EXPECT_EQ(0, SendMessage(box, EDITM_GETSOFTKBD, 0, reinterpret_cast<LPARAM>(&open)));
    EXPECT_EQ(0, open);

    // The box's own notice turns its text buffer into the caption; others do nothing.
    auto* d = reinterpret_cast<QUOREDIT1DATA*>(GetWindowAdditionalData2(box));
    std::strcpy(d->text, "typed");
    SendMessage(box, MSG_COMMAND, MAKELONG(kEditId + 1, EDITN_CHANGED), 0);
    SendMessage(box, MSG_COMMAND, MAKELONG(kEditId, EDITN_APPLY), 0);
    EXPECT_EQ(0, SendMessage(box, MSG_GETTEXTLENGTH, 0, 0));
    SendMessage(box, MSG_COMMAND, MAKELONG(kEditId, EDITN_CHANGED), 0);
    EXPECT_STREQ("typed", GetWindowCaption(box));
}

TEST_F(EditBox, TapsAskToBeEdited)
{
    const struct {
        const char* what;
        int mode;
        DWORD style;
        int actOnPress;
        size_t afterPress, afterRelease;
    } rows[] = {
        {"release after a press", KBD_MODE_SLTEXT, 0, 0, 0, 1},       {"act on press", KBD_MODE_SLTEXT, 0, 1, 1, 1},
        {"disabled", KBD_MODE_SLTEXT, WS_DISABLED, 0, 0, 0},          {"encoded text", KBD_MODE_RAWTEXT, 0, 0, 0, 0},
        {"encoded text, act on press", KBD_MODE_RAWTEXT, 0, 1, 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        quorspec_mg_opts[QUORSPEC_OPT_ACTONPRESS] = r.actOnPress;
        const QUOREDIT_DWADDDATA data = editData(r.mode);
        HWND box = makeEdit(m_main, "", &data, r.style);
        kit_test_trace_start();
        kit_test_inject_mouse(50, 30, 1);
        EXPECT_EQ(r.afterPress, clicks(box));
        kit_test_inject_mouse(50, 30, 0);
        EXPECT_EQ(r.afterRelease, clicks(box));
        EXPECT_EQ(r.afterRelease, traced({EDITM_SOFTKBD}, box).size()) << "the bare box asks for its keyboard";
        DestroyWindow(box);
    }
}

TEST_F(EditBox, APressThenFocusLossPostsNothing)
{
    HWND other = makeEdit(m_main, "", nullptr, 0, RECT{10, 60, 210, 100});
    HWND box = makeEdit(m_main, "", nullptr);
    SetFocusChild(box);
    kit_test_trace_start();
    kit_test_inject_mouse(50, 30, 1);
    kit_test_pump();
    SetFocusChild(other);
    kit_test_inject_mouse(50, 30, 0);
    EXPECT_EQ(0u, clicks(box));
    EXPECT_EQ(0, reinterpret_cast<const QUOREDIT1DATA*>(GetWindowAdditionalData2(box))->pressed);
}

TEST_F(EditBox, EnterIsOneTapAtTheCentre)
{
    HWND box = makeEdit(m_main, "", nullptr);
    SetFocusChild(box);
    kit_test_trace_start();
    SendMessage(box, MSG_KEYDOWN, SCANCODE_ENTER, 0);
    SendMessage(box, MSG_KEYUP, SCANCODE_ENTER, 0);
    SendMessage(box, MSG_KEYUP, SCANCODE_LEFTSHIFT, 0);
    EXPECT_EQ(1u, clicks(box));
    bool atCentre = false;
    KIT_TRACE_ENTRY e;
    for (int i = 0; kit_test_trace_get(i, &e); ++i)
        atCentre = atCentre || (e.hwnd == box && e.message == MSG_LBUTTONDOWN && e.wParam == SCANCODE_ENTER &&
                                e.lParam == MAKELONG(100, 20));
    EXPECT_TRUE(atCentre);
}

class EditBoxOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        m_main = makeMainWindow(320, 160, WS_VISIBLE, 0x0010);
        ASSERT_NE(HWND_INVALID, m_main);
    }
    void TearDown() override { DestroyMainWindow(m_main); }
    // 0 when the box's client area shows exactly the text in that format.
    int shows(HWND box, const char* text, UINT format)
    {
        CShot shot;
        EXPECT_TRUE(m_screen.dump(&shot));
        return countDiffText(shot, RECT{10, 10, 210, 50}, text, GetWindowFont(box), kEditText, kEditBack, format);
    }

    CScreenSession m_screen{1, 320, 160};
    HWND m_main = 0;
};

TEST_F(EditBoxOnScreen, MasksPasswordsAndEncodedTexts)
{
    const struct {
        const char* what;
        int mode, clear;
        const char* caption;
        const char* shown;
    } rows[] = {
        {"masked password", KBD_MODE_PASSWORD, 0, "abc", "***"},
        {"password in clear", KBD_MODE_PASSWORD, 1, "abc", "abc"},
        {"encoded text", KBD_MODE_RAWTEXT, 0, "secret", "*****"},
        {"empty encoded text", KBD_MODE_RAWTEXT, 0, "", "*****"},
        {"plain text", KBD_MODE_SLTEXT, 0, "abc", "abc"},
        {"empty text", KBD_MODE_SLTEXT, 0, "", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        QUOREDIT_DWADDDATA data = editData(r.mode);
        data.clearPassword = r.clear;
        HWND box = makeEdit(m_main, r.caption, &data);
        EXPECT_EQ(0, shows(box, r.shown, DT_SINGLELINE | DT_LEFT | DT_VCENTER));
        DestroyWindow(box);
    }
}

TEST_F(EditBoxOnScreen, TheStyleAlignsTheText)
{
    const struct {
        DWORD style;
        UINT format;
    } rows[] = {
        {0, DT_LEFT | DT_VCENTER},        {0x0003, DT_LEFT | DT_VCENTER},
        {0x0002, DT_CENTER | DT_VCENTER}, {0x0004 | 0x0040, DT_RIGHT | DT_BOTTOM},
        {0x0050, DT_LEFT | DT_TOP},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.style);
        HWND box = makeEdit(m_main, "Edit", nullptr, r.style);
        EXPECT_EQ(0, shows(box, "Edit", r.format | DT_SINGLELINE));
        DestroyWindow(box);
    }
}

TEST_F(EditBoxOnScreen, AMultiLineTextIsWrappedAndPlacedByItsSize)
{
    const QUOREDIT_DWADDDATA data = editData(KBD_MODE_MLTEXT);
    const char* text = "several words that wrap in the box";
    HWND box = makeEdit(m_main, text, &data, 0x0002 | 0x0040);
    // Where the wrapped block goes: measured, centred, at the bottom.
    HDC dc = makeMemDc(200, 40, kEditBack);
    SelectFont(dc, GetWindowFont(box));
    RECT measured{0, 0, 200, 40};
    DrawText(dc, text, -1, &measured, DT_WORDBREAK | DT_CENTER | DT_BOTTOM | DT_CALCRECT);
    const int tw = measured.right - measured.left, th = measured.bottom - measured.top;
    ASSERT_GT(th, GetWindowFont(box)->size) << "more than one line";
    RECT placed{(200 - tw) / 2, 40 - th, (200 - tw) / 2 + tw, 40};
    SetBkMode(dc, BM_TRANSPARENT);
    SetTextColor(dc, kEditText);
    DrawText(dc, text, -1, &placed, DT_WORDBREAK | DT_CENTER | DT_BOTTOM);
    CShot shot;
    ASSERT_TRUE(m_screen.dump(&shot));
    EXPECT_EQ(0, countDiff(shot, RECT{10, 10, 210, 50}, dc));
    DeleteMemDC(dc);
}

}  // namespace
