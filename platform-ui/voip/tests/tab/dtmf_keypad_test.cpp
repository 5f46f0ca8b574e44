// The DTMF keypad: each key shown and sent as one digit while testing, shown
// but not sent otherwise, a display that stops growing at 259 characters,
// and a new keypad that starts empty.
#include "platform-ui/voip/KestaIpTools_DTMFVoIP.h"
#include "platform-ui/voip/tests/tab/support/VoipTabTest.h"

#include <cstring>
#include <string>

using namespace voiptabtest;

namespace {

class DtmfKeypad : public VoipTabTest {
protected:
    // Looked up again on every call, as a tab change replaces the keypad; null while another
    // sub-tab is open.
    CKestaIpTools_DTMFVoIP* keypad()
    {
        return tab() ? dynamic_cast<CKestaIpTools_DTMFVoIP*>(tab()->getChild(CKestaIpTools_VoIP::IDC_DTMF)) : nullptr;
    }
    std::string display()
    {
        char text[512] = "";
        if (CWnd* d = keypad() ? keypad()->getChild(CKestaIpTools_DTMFVoIP::IDC_DISPLAY) : nullptr)
            d->getCaption(text, sizeof text);
        return text;
    }
    void press(unsigned int id)
    {
        // Code 0 is the one the keypad takes as a key press; pump then runs what it queued before
        // the display is read.
        keypad()->onCommand(id, 0, nullptr);
        pump();
    }
    // The digits of the DTMF packages written since the last call.
    std::string sentDigits()
    {
        // Shares m_cmdSeen with newCommands and takes every ready slot, so packages of other
        // commands are consumed here too, without being returned.
        std::string digits;
        const int from = m_cmdSeen;
        for (int n = 0; n < VOIP_RING_SLOTS && g_engineCmd; ++n) {
            const int i = (from + n) % VOIP_RING_SLOTS;
            uint8_t* slot = g_engineCmd + i * VOIP_CMD_SLOT_SIZE;
            if (!voipSlotReady(slot))
                break;
            stVoipCmdPackage p;
            std::memcpy(p.wire, slot, stVoipCmdPackage::kSize);
            if (p.cmd() == eVoipCmdDtmf)
                digits += static_cast<char>(p.arg0());
            voipSetSlotReady(slot, 0);
            m_cmdSeen = (i + 1) % VOIP_RING_SLOTS;
        }
        return digits;
    }
};

TEST_F(DtmfKeypad, KeysAreShownAndSentWhileTesting)
{
    ASSERT_NE(nullptr, openVoip(eVoipIpPhone, 104));
    ASSERT_NE(nullptr, keypad());
    ASSERT_EQ(0, engine()->Register(0));
    // Takes the commands Register wrote, so that only key packages follow.
    newCommands();
    EXPECT_EQ("", display());
    // Ids 31, 46 and 41 are the keys 1, # and A; the display adds a space after the last digit.
    press(31);
    press(46);
    press(41);
    EXPECT_EQ("1#A ", display());
    EXPECT_EQ("1#A", sentDigits()) << "three packages of cmd 10, one digit each";
    // A valid key with code 1, then an id just below the first key with code 0.
    keypad()->onCommand(31, 1, nullptr);
    keypad()->onCommand(30, 0, nullptr);
    pump();
    EXPECT_EQ("1#A ", display()) << "other codes and ids are ignored";
    EXPECT_EQ("", sentDigits());
}

TEST_F(DtmfKeypad, KeysWithoutATestAreShownOnly)
{
    ASSERT_NE(nullptr, openVoip(eVoipIpPhone, 104));
    ASSERT_FALSE(engine()->isTesting());
    press(45);
    press(44);
    EXPECT_EQ("*D ", display());
    EXPECT_EQ("", sentDigits());
}

TEST_F(DtmfKeypad, TheDisplayStopsAt259CharactersAndKeysAreStillSent)
{
    ASSERT_NE(nullptr, openVoip(eVoipIpPhone, 104));
    ASSERT_EQ(0, engine()->Register(0));
    newCommands();
    for (int i = 0; i < 259; ++i)
        keypad()->onCommand(39, 0, nullptr);
    // Only the draining matters, not the returned digits: 259 keys cannot all stay in 30 slots,
    // and the next key needs a free one.
    sentDigits();  // the ring has 30 slots: taken as the daemon would
    pump();
    EXPECT_EQ(std::string(259, '9') + " ", display());
    press(40);
    EXPECT_EQ(std::string(259, '9') + " ", display());
    // The limit holds for the display alone; the key 0 is still sent.
    EXPECT_EQ("0", sentDigits());
}

TEST_F(DtmfKeypad, ComingBackShowsAnEmptyDisplay)
{
    CProbeVoip* t = openVoip(eVoipIpPhone, 104);
    ASSERT_NE(nullptr, t);
    press(33);
    EXPECT_EQ("3 ", display());
    EXPECT_EQ(0, t->onTabChangeNotify(101, 0));
    // Leaving the tab removes the keypad, so the digit 3 goes with it and the one made on return
    // has no digits.
    EXPECT_EQ(nullptr, keypad());
    EXPECT_EQ(0, t->onTabChangeNotify(104, 3));
    ASSERT_NE(nullptr, keypad());
    EXPECT_EQ("", display());
    EXPECT_STREQ("", keypad()->getDigits());
}

}  // namespace
