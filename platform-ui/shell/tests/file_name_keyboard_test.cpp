// The platform's keyboards: every keyboard and file-name request of a shell
// program is the platform's; names are cleaned under the stored-name rules
// and shown again when the rules changed them; at most 31 characters; the
// German symbol page with its "ß" key.
#include "platform-ui/shell/tests/support/ShellTest.h"

#include "gui/kit-ext/tests/support/KeyboardSupport.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/controls/KestaFileNameSoftKBDDialog.h"
#include "platform-ui/shell/controls/KestaSoftKBDControl.h"

#include <cstring>

using namespace shelltest;

namespace {

TEST(FileNameRules, TheCleaningTable)
{
    // A run of refused characters becomes one '_' between kept ones and vanishes at either end:
    // "a//b" gives "a_b", "/\.." gives "". A space inside the name is kept and splits a run, so
    // "a/ /b" gives "a_ _b". A leading '-' goes, a trailing one stays. The two bytes of "ß" count
    // as one run. Some literals are split because a letter a or b right after \x9F would be read
    // as part of the hex escape.
    struct {
        const char* typed;
        const char* name;
        int changed;
    } const cases[] = {
        {"ab 12", "ab 12", 0},
        {" ab ", "ab", 1},
        {"a/b", "a_b", 1},
        {"a\\b", "a_b", 1},
        {"a..b", "a_b", 1},
        {"-ab", "ab", 1},
        {"ab-", "ab-", 0},
        {"ab ", "ab", 1},
        {"/\\..", "", 1},
        {"a\xC3\x9F"
         "b",
         "a_b", 1},
        {"\xC3\x9F"
         "ab",
         "ab", 1},
        {"ab\xC3\x9F", "ab", 1},
        {"_x", "_x", 0},
        {"a/ /b", "a_ _b", 1},
        {"a//b", "a_b", 1},
        {"x", "x", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::string out;
        EXPECT_EQ(c.changed, CKestaFileNameSoftKBDDialog::cleanName(c.typed, &out));
        EXPECT_EQ(c.name, out);
    }
}

class FileNameKeyboard : public ShellTest {
protected:
    void TearDown() override
    {
        // The language code is global, so a test that switched to German must not leave it set for
        // the next one.
        std::snprintf(g_stUIScheme.langCode, sizeof g_stUIScheme.langCode, "en");
        ShellTest::TearDown();
    }
    // The file-name dialog over the frame, shown without its modal loop.
    CSoftKBDDialog* open(char* buffer)
    {
        // The dialog writes the accepted name into the caller's buffer, so the buffer must outlive
        // the dialog.
        CSoftKBDDialog* d = CSoftKBDDialog::allocFileNameDlg("Save as ...", buffer, 7, m_frame);
        EXPECT_NE(0, d->show(CMainFrame::IDD_UILIB_SOFTKEYBOARD, 0x1002, CSoftKBDControl::SOFTKEYBOARD_WIDTH,
                             CSoftKBDControl::SOFTKEYBOARD_HEIGHT));
        pump();
        return d;
    }
};

TEST_F(FileNameKeyboard, EveryKeyboardAndFileNameDialogIsThePlatforms)
{
    char text[256] = "";
    // These two are never shown, so the test owns and deletes them. The dialogs made by open() are
    // left to end themselves.
    std::unique_ptr<CSoftKBDControl> kbd(CSoftKBDControl::allocKBDControl(text, nullptr));
    EXPECT_NE(nullptr, dynamic_cast<CKestaSoftKBDControl*>(kbd.get()));
    std::unique_ptr<CSoftKBDDialog> d(CSoftKBDDialog::allocFileNameDlg("t", text, 1, nullptr));
    EXPECT_NE(nullptr, dynamic_cast<CKestaFileNameSoftKBDDialog*>(d.get()));
}

TEST_F(FileNameKeyboard, AGoodNameIsTakenAtTheFirstApply)
{
    char buffer[256] = "";
    CSoftKBDDialog* d = open(buffer);
    HWND kbd = d->getKBDControl();
    ASSERT_NE(HWND_INVALID, kbd);
    // The capitals name keys and type small letters; '!' stands for the Apply key.
    guitest::press(kbd, guitest::keysOf("AB 12!"));
    EXPECT_STREQ("ab 12", buffer);
    // The dialog may be gone after this step, so d is only passed to isValidCWnd and not used
    // otherwise.
    pump();
    EXPECT_FALSE(CWnd::isValidCWnd(d)) << "the dialog ended";
}

TEST_F(FileNameKeyboard, AChangedNameIsShownAgainThenTaken)
{
    char buffer[256] = "keep";
    CSoftKBDDialog* d = open(buffer);
    HWND kbd = d->getKBDControl();
    // Cleaning drops the outer spaces and turns ".." into '_', giving "a_b". As that differs from
    // the typed text, the first Apply only puts it on the keyboard; the second finds nothing to
    // change and fills the buffer.
    guitest::setKeyboardText(kbd, " a..b ");
    d->onKBDApply();
    EXPECT_EQ("a_b", guitest::keyboardText(kbd));
    EXPECT_STREQ("keep", buffer) << "nothing taken yet";
    ASSERT_TRUE(CWnd::isValidCWnd(d));
    d->onKBDApply();
    EXPECT_STREQ("a_b", buffer);
}

TEST_F(FileNameKeyboard, InvalidTextIsClearedAndAnEmptyApplyDoesNothing)
{
    char buffer[256] = "keep";
    CSoftKBDDialog* d = open(buffer);
    HWND kbd = d->getKBDControl();
    // Nothing is left of "//" after cleaning, so the first Apply empties the keyboard and the
    // second meets an empty text.
    guitest::setKeyboardText(kbd, "//");
    d->onKBDApply();
    EXPECT_EQ("", guitest::keyboardText(kbd));
    d->onKBDApply();
    pump();
    ASSERT_TRUE(CWnd::isValidCWnd(d)) << "still open";
    EXPECT_STREQ("keep", buffer);
    // No name was accepted, so the test has to end the dialog itself, while the buffer still
    // exists.
    d->endDialog(0, 0);
    pump();
}

TEST_F(FileNameKeyboard, TheThirtySecondCharacterIsRefused)
{
    char buffer[256] = "";
    CSoftKBDDialog* d = open(buffer);
    HWND kbd = d->getKBDControl();
    EXPECT_EQ(31, guitest::keyboardState(kbd).maxLength);
    guitest::press(kbd, guitest::keysOf(std::string(32, 'A') + "!"));
    EXPECT_STREQ("", buffer) << "a name of 32 is not taken";
    pump();
    ASSERT_TRUE(CWnd::isValidCWnd(d));
    // One '<' removes one character before the second Apply. That 31 remain shows that the
    // keyboard did hold the 32nd and that Apply was what refused it.
    guitest::press(kbd, guitest::keysOf("<!"));
    EXPECT_EQ(std::string(31, 'a'), std::string(buffer));
}

TEST_F(FileNameKeyboard, TheGermanSymbolPage)
{
    char text[256] = "";
    // Read further down, after the English control is gone, so the template must not belong to
    // that control.
    const QOKEYBOARD_TEMPLATE* plain = nullptr;
    {
        CKestaSoftKBDControl english(text, nullptr);
        ASSERT_EQ(1, english.createWindow(0, 0, 520, 400, 101, m_frame, 0, 0));
        english.getKBDTemplate(KBD_MODE_SLTEXT, &plain);
        ASSERT_NE(nullptr, plain);
        EXPECT_EQ(46, plain->symbolCount);
        char chars[16] = "";
        EXPECT_EQ(0, english.getKBDKeyChars(CKestaSoftKBDControl::KEY_SHARP_S, chars));
    }
    // Set before the German control is made, so that it starts out under the new language.
    std::snprintf(g_stUIScheme.langCode, sizeof g_stUIScheme.langCode, "de");
    CKestaSoftKBDControl german(text, nullptr);
    ASSERT_EQ(1, german.createWindow(0, 0, 520, 400, 101, m_frame, 0, 0));
    const QOKEYBOARD_TEMPLATE* t = nullptr;
    german.getKBDTemplate(KBD_MODE_SLTEXT, &t);
    ASSERT_NE(nullptr, t);
    ASSERT_EQ(47, t->symbolCount);
    int rowThree = 0;
    for (int i = 0; i < t->symbolCount; ++i) {
        const QOKEYBOARD_KEY& k = t->symbolKeys[i];
        if (k.id >= 311 && k.id <= 319) {
            SCOPED_TRACE(k.id);
            // Nine keys at a pitch of 49 run from x = 10 to x = 402. The next place, 10 + 49 * 9 =
            // 451, is the one the "ß" key takes.
            EXPECT_EQ(10 + 49 * (k.id - 311), k.x);
            EXPECT_EQ(118, k.y);
            ++rowThree;
        } else if (k.id == 401) {
            EXPECT_STREQ("\xC3\x9F", k.label);
            EXPECT_STREQ("GENKB_BUTTON.png", k.skin);
            EXPECT_EQ((std::vector<int>{451, 118, 45, 45}), (std::vector<int>{k.x, k.y, k.w, k.h}));
        } else {
            // Compared by index, so the untouched keys must also keep their places in the array.
            EXPECT_EQ(plain->symbolKeys[i].x, k.x) << "key " << k.id << " stays";
        }
    }
    // Without this count a missing key of the row would pass unnoticed, since the loop checks only
    // keys it finds.
    EXPECT_EQ(9, rowThree);
    char chars[16] = "";
    EXPECT_EQ(1, german.getKBDKeyChars(401, chars));
    EXPECT_STREQ("\xC3\x9F", chars);
    const QOKEYBOARD_TEMPLATE* ip = nullptr;
    german.getKBDTemplate(KBD_MODE_IPV4, &ip);
    ASSERT_NE(nullptr, ip);
    EXPECT_EQ(0, ip->symbolCount) << "other layouts as they are";
}

// On the frame buffer: the German "ß" typed between letters becomes '_'.
class FileNameKeyboardOnScreen : public FileNameKeyboard {
protected:
    void SetUp() override
    {
        // Has to be set before the base SetUp runs to have any effect on it.
        m_onScreen = true;
        std::snprintf(g_stUIScheme.langCode, sizeof g_stUIScheme.langCode, "de");
        FileNameKeyboard::SetUp();
        // Written again so that "de" holds whatever the base SetUp leaves there.
        std::snprintf(g_stUIScheme.langCode, sizeof g_stUIScheme.langCode, "de");
    }
};

TEST_F(FileNameKeyboardOnScreen, SharpSIsTypedAndCleaned)
{
    char buffer[256] = "";
    CSoftKBDDialog* d = open(buffer);
    HWND kbd = d->getKBDControl();
    // '$' switches between the letters and the symbol page, so the "ß" key is looked up only after
    // this tap and a pump.
    ASSERT_TRUE(guitest::tap(*m_screen, kbd, guitest::keysOf("A$")));
    pump();
    ASSERT_NE(HWND_INVALID, guitest::keyOf(kbd, 401)) << "the symbol page has the key";
    ASSERT_TRUE(guitest::tap(*m_screen, kbd, {401}));
    // Back to the letters, then 'b' and Apply. The typed "aßb" is cleaned to "a_b", which is shown
    // first and taken only at the next Apply.
    ASSERT_TRUE(guitest::tap(*m_screen, kbd, guitest::keysOf("$B!")));
    pump();
    EXPECT_EQ("a_b", guitest::keyboardText(kbd));
    EXPECT_STREQ("", buffer);
    ASSERT_TRUE(guitest::tap(*m_screen, kbd, guitest::keysOf("!")));
    pump();
    EXPECT_STREQ("a_b", buffer);
}

}  // namespace
