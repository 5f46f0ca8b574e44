// The pattern sheets and boxes. On the engine as built the sheets of the
// first port bind the pattern test's objects and the Signal tab has its
// pattern boxes and arrows. For values the test sets without the engine's
// rules, the pattern test's objects are the test's own, in the second
// port's slots: the rows of each direction and of the coupled sheet with
// their conditions, the summaries of the three boxes, and the user word
// typed, refused and shown.
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/core/Executable.h"
#include "gui/framework/CSoftKBDDialog.h"
#include "gui/kit-ext/tests/support/KeyboardSupport.h"
#include "module-ui/engine/PendingArrays.h"
#include "module-ui/setup/CGuiSpacer.h"
#include "module-ui/setup/CPatternBox.h"
#include "module-ui/setup/CPatternSetup.h"
#include "module-ui/setup/CPrbsDWordParameter.h"
#include "module-ui/setup/CSignalSetup.h"
#include "module-ui/setup/tests/support/SignalTest.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiHexParameters.h"
#include "module-ui/widgets/CGuiLabel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using signaltest::kPort;
// Positions in the pattern choice, so the order is part of the meaning: PRBS15 is 3 and is
// summarised as "2^15-1".
enum { PRBS31, PRBS23, PRBS20, PRBS15 };
// Values of the through mode, which has four choices; 2 is not used here, hence the jump to 3.
enum { NORM = 0, THRU = 1, DROP = 3 };

// Counts the executions of the objects it watches.
class CCount : public CExecutable {
public:
    // The watched objects must outlive the counter, whose destructor unregisters from them. In the
    // tests it is a local, gone before TearDown() drops the objects.
    explicit CCount(std::vector<CParameter*> watched) : m_watched(std::move(watched))
    {
        for (CParameter* p : m_watched)
            p->Register(this);
    }
    ~CCount() override
    {
        for (CParameter* p : m_watched)
            p->Unregister(this);
    }
    bool Execute() override
    {
        // One run is one execution, however many watched objects changed in it. A word and its
        // length written together therefore count 1, and 2 would show that they went to the engine
        // one after the other.
        ++runs;
        return true;
    }
    int runs = 0;

private:
    std::vector<CParameter*> m_watched;
};

// Tests run on one of two sets of objects: those of the real engine at port 0, or the fixture's
// own at kPort, which exist after Objects() is called. With the second set, Set() changes a value
// directly, and sheets, boxes or a CPrbsDWordParameter built on the same slots are then asked for
// rows, conditions, summaries or captions. Objects() has to come before anything that binds to
// kPort, since the slots are read when a widget or sheet is built.
class PatternSheet : public signaltest::SignalFrame {
protected:
    // The test's objects go before the engine and the frame.
    void TearDown() override
    {
        m_objects.reset();
        signaltest::SignalFrame::TearDown();
    }
    // The pattern test's objects of the second port.
    void Objects()
    {
        m_objects.reset(new signaltest::CSlotObjects);
        // A local reference in spite of its prefix; the fixture's member is m_objects.
        signaltest::CSlotObjects& m_o = *m_objects;
        // Made first because the user word and its length take it as their validity below. It
        // starts false, so the user word's row is hidden until a test sets it.
        m_userValid = m_o.Bool(m_valid, false);
        m_rxEn = m_o.Bool(ppParamRxPrbsEn, true);
        m_o.Bool(ppParamRxPrbsOos, true);
        // The choice has 29 entries, numbered 0 to 28, and starts at PRBS15.
        m_rxPatt = m_o.Enum(ppParamRxPrbsPatt, 29, PRBS15);
        m_rxInv = m_o.Bool(ppParamRxPrbsInvert, false);
        m_word = m_o.Uint32(ppParamRxPrbsDword, 0, m_userValid);
        // The length starts at 3 and may go from 3 to 32; a typed word has the tighter limit of 24
        // digits.
        m_bits = m_o.Uint8(ppParamRxPrbsDwordBits, 3, 3, 32, m_userValid);
        m_txPrbs = m_o.Bool(ppParamTxPrbs, true);
        m_txPatt = m_o.Enum(ppParamTxPrbsPatt, 29, PRBS23);
        m_txInv = m_o.Bool(ppParamTxPrbsInvert, true);
        m_o.Uint32(ppParamTxPrbsDword, 0);
        m_o.Uint8(ppParamTxPrbsDwordBits, 3, 3, 32, nullptr);
        for (int n = 0; n < patternsetup::USER_WORDS; ++n) {
            // The long user words of all ports share one array, USER_WORDS to a port, so the index
            // is built by hand: port 0 has 0 to 9 and the next port starts at 10.
            m_o.Uint32(ppParamRxPrbsDword32, 0, nullptr, kPort * patternsetup::USER_WORDS + n);
            m_o.Uint32(ppParamTxPrbsDword32, 0, nullptr, kPort * patternsetup::USER_WORDS + n);
        }
        m_through = m_o.Enum(ppParamTxThroughMode, 4, NORM);
    }
    template <class TSheet>
    static std::vector<std::string> Titles(TSheet* sheet)
    {
        // An empty slot gives "-", so the list keeps one entry per slot and a comparison also
        // catches a row that has moved.
        std::vector<std::string> titles;
        for (int i = 0; i < TSheet::SLOTS; ++i)
            titles.emplace_back(sheet->getRow(i) ? sheet->getRow(i)->getTitle() : "-");
        return titles;
    }
    // Opens the soft keyboard of the widget's edit and runs type once on the
    // keyboard's control while it is up; a keyboard left open is ended.
    void OnTheKeyboard(CPrbsDWordParameter& w, const std::function<void(CSoftKBDDialog*, HWND)>& type)
    {
        bool typed = false;
        int steps = 0;
        // The hook runs again and again while the keyboard's modal loop is up, and may run before
        // the dialog exists; such calls do nothing and are not counted as steps.
        m_frame->ipc = [&](int) {
            auto* dialog = dynamic_cast<CSoftKBDDialog*>(CWnd::getModalDialog());
            if (!dialog)
                return;
            // If the typed text is refused the keyboard stays open, and the loop would go on for
            // ever. After 2000 steps the dialog is ended so that the test can fail on its checks.
            if (++steps > 2000) {
                dialog->endDialog(0, 0);
                return;
            }
            if (typed)
                return;
            // Set before the call, so that a hook run from inside type() does not type a second
            // time.
            typed = true;
            type(dialog, dialog->getKBDControl());
        };
        // Returns when the keyboard has closed, which is why the hook has to be in place
        // beforehand.
        w.getEdit()->showSoftKBD(1);
        // The hook holds references to typed, steps and type, which end with this call, so it must
        // be removed before returning.
        m_frame->ipc = nullptr;
        Pump();
        // Without this check a keyboard that did not open would leave the caller's results at
        // their starting values with no reason given.
        EXPECT_TRUE(typed) << "no keyboard";
    }
    // Handles bool and enum objects; for a bool, v counts as true when it is not zero. An object
    // of another kind passes both casts unchanged and is just committed.
    static void Set(CParameter* p, int v)
    {
        if (auto* b = dynamic_cast<CBoolParameter*>(p))
            b->Write(v != 0, 0);
        else if (auto* e = dynamic_cast<CEnumParameter*>(p))
            e->Write(v, 0);
        p->Commit(0);
    }

    // Owns the objects the raw pointers below refer to. Those are null until Objects() runs and
    // must not be used after TearDown() has reset this.
    std::unique_ptr<signaltest::CSlotObjects> m_objects;
    // An array of two so that it can be passed like the engine's arrays, which are indexed by
    // port; the object lands in the second entry.
    CBoolParameter* m_valid[2] = {nullptr, nullptr};
    CBoolParameter *m_userValid = nullptr, *m_rxEn = nullptr, *m_rxInv = nullptr, *m_txPrbs = nullptr,
                   *m_txInv = nullptr;
    CEnumParameter *m_rxPatt = nullptr, *m_txPatt = nullptr, *m_through = nullptr;
    CUint32Parameter* m_word = nullptr;
    CUint8Parameter* m_bits = nullptr;
};

TEST_F(PatternSheet, OnTheEngineTheRowsAndBoxesAreBuilt)
{
    // Fifteen slots: heading 0, out of service 1, pattern 2, the short user word 3, the ten long
    // words 4 to 13 and invert 14. The slot numbers used further down follow from this.
    std::vector<std::string> rxTitles = {"Pattern [Rx]", "Out of service", "PRBS Pattern", "User"};
    rxTitles.insert(rxTitles.end(), 10, "User");
    rxTitles.push_back("Invert");
    std::vector<std::string> txTitles = rxTitles;
    txTitles[0] = "Pattern [Tx]";
    // The transmitter's slot 1 stays empty instead of being closed up, so the other rows have the
    // same numbers in both directions.
    txTitles[1] = "-";
    CPatternSetup rx(0, true), tx(0, false);
    EXPECT_EQ(rxTitles, Titles(&rx));
    EXPECT_EQ(txTitles, Titles(&tx)) << "the transmitter has no out-of-service switch";
    // The rows bind the engine's objects of the port.
    auto bound = [](const CPatternSetup& sheet, int slot) {
        // Gives null both for an empty slot and for a row that has no parameter, so a wrong kind
        // of row fails the comparison instead of crashing.
        auto* row = dynamic_cast<CGuiParameter*>(sheet.getRow(slot));
        return row ? row->getParameter() : nullptr;
    };
    EXPECT_EQ(ppParamRxPrbsOos[0], bound(rx, 1));
    EXPECT_EQ(ppParamRxPrbsPatt[0], bound(rx, 2));
    EXPECT_EQ(ppParamRxPrbsInvert[0], bound(rx, 14));
    // The long words begin at slot 4, so slot 6 is word 2; in the same way slot 13 is word 9, the
    // last.
    EXPECT_EQ(ppParamRxPrbsDword32[2], bound(rx, 6));
    EXPECT_EQ(ppParamTxPrbsPatt[0], bound(tx, 2));
    EXPECT_EQ(ppParamTxPrbsInvert[0], bound(tx, 14));
    EXPECT_EQ(ppParamTxPrbsDword32[9], bound(tx, 13));
    // populate() fills a plain array and leaves the rows to the caller, who has to delete them.
    CGuiObject* slots[CCoupledPatternSetup::SLOTS];
    CCoupledPatternSetup::populate(0, slots);
    for (int i = 0; i < CCoupledPatternSetup::SLOTS; ++i) {
        EXPECT_NE(nullptr, slots[i]) << i;
        delete slots[i];
    }
    CSignalSetup tab(0);
    for (int i = 16; i < CSignalSetup::SEPARATE; ++i)
        EXPECT_NE(nullptr, tab.getSeparate(i)) << i;
    // The loop above proves that the slots are filled but not with what, so the types are checked
    // as well: two spacers, then the two pattern boxes.
    EXPECT_NE(nullptr, dynamic_cast<CGuiSpacer*>(tab.getSeparate(16)));
    EXPECT_NE(nullptr, dynamic_cast<CGuiSpacer*>(tab.getSeparate(17)));
    EXPECT_NE(nullptr, dynamic_cast<CPatternBox*>(tab.getSeparate(18)));
    EXPECT_NE(nullptr, dynamic_cast<CPatternBox*>(tab.getSeparate(19)));
    EXPECT_NE(nullptr, dynamic_cast<CGuiSpacer*>(tab.getCoupled(8)));
    EXPECT_NE(nullptr, dynamic_cast<CCoupledPatternBox*>(tab.getCoupled(9)));
}

TEST_F(PatternSheet, TheDirectionSheetsHaveTheirRows)
{
    // Must come before the sheets are built, as they bind the objects they find in the slots.
    Objects();
    const std::vector<std::string> user(10, "User");
    std::vector<std::string> rxTitles = {"Pattern [Rx]", "Out of service", "PRBS Pattern", "User"};
    rxTitles.insert(rxTitles.end(), user.begin(), user.end());
    rxTitles.push_back("Invert");
    std::vector<std::string> txTitles = rxTitles;
    txTitles[0] = "Pattern [Tx]";
    txTitles[1] = "-";
    CPatternSetup rx(kPort, true), tx(kPort, false);
    EXPECT_EQ(rxTitles, Titles(&rx));
    EXPECT_EQ(txTitles, Titles(&tx)) << "the transmitter has no out-of-service switch";
    // Titles cannot tell the rows apart here, since the short word and the ten long ones are all
    // "User"; the widget types do: slot 3 edits binary digits, slot 13 hexadecimal.
    EXPECT_NE(nullptr, dynamic_cast<CGuiReorderEnumParameter*>(rx.getRow(2)));
    EXPECT_NE(nullptr, dynamic_cast<CPrbsDWordParameter*>(rx.getRow(3)));
    // Slot 6 is word 2 of the port, counted from the port's first index in the shared array.
    EXPECT_EQ(ppParamRxPrbsDword32[kPort * 10 + 2], dynamic_cast<CGuiParameter*>(rx.getRow(6))->getParameter());
    EXPECT_NE(nullptr, dynamic_cast<CGuiHexUint32Parameter*>(tx.getRow(13)));
    EXPECT_EQ(m_txInv, dynamic_cast<CGuiParameter*>(tx.getRow(14))->getParameter());
    EXPECT_FALSE(rx.getRow(3)->IsValid()) << "the user word shows only with its pattern";
    // The sheet is not rebuilt after the change, so the row has to look at the validity each time
    // it is asked.
    Set(m_userValid, 1);
    EXPECT_TRUE(rx.getRow(3)->IsValid());
    char nav[64] = "";
    EXPECT_EQ(1, rx.getTopNavigationText(nav, sizeof nav));
    EXPECT_STREQ(">Home>Setup>Pattern", nav);
    // The choice lists the patterns in their order: the fixed words, 1IN8 and 2IN8 before 3in24.
    auto* choice = dynamic_cast<CGuiEnumParameter*>(rx.getRow(2));
    ASSERT_NE(choice, nullptr);
    // The sheet is not opened in a window here, so the choice list is filled by hand.
    choice->CreateData();
    // The count must match the 29 of the object, and the entries up to index 28 are read next, so
    // the test stops here if it is wrong.
    ASSERT_EQ(29, choice->getChoiceCount());
    EXPECT_STREQ("1IN8", choice->getChoices()[11].text);
    EXPECT_STREQ("3in24", choice->getChoices()[13].text);
    // The short user word is at 18 and the ten long words follow at 19 to 28, so the tenth is at
    // 18 + 10.
    EXPECT_STREQ("User", choice->getChoices()[18].text);
    EXPECT_STREQ("User32 10", choice->getChoices()[28].text);
}

TEST_F(PatternSheet, TheCoupledSheetListsTheTransmitterThenTheReceiver)
{
    Objects();
    CGuiObject* slots[CCoupledPatternSetup::SLOTS];
    CCoupledPatternSetup::populate(kPort, slots);
    // Two blocks of the same build. The transmitter's rows keep the slot numbers of the direction
    // sheet, and the receiver's are 15 higher: pattern 2 becomes 17 and invert 14 becomes 29. The
    // transmitter has no out-of-service row, so its heading "TX" takes slot 1.
    const std::vector<std::string> titles = {
        "Pattern",        "TX",           "PRBS Pattern", "User", "User", "User",  "User",   "User",
        "User",           "User",         "User",         "User", "User", "User",  "Invert", "RX",
        "Out of service", "PRBS Pattern", "User",         "User", "User", "User",  "User",   "User",
        "User",           "User",         "User",         "User", "User", "Invert"};
    for (int i = 0; i < CCoupledPatternSetup::SLOTS; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(nullptr, slots[i]);
        EXPECT_EQ(titles[static_cast<size_t>(i)], slots[i]->getTitle());
    }
    EXPECT_EQ(m_txPrbs, dynamic_cast<CGuiLabel*>(slots[1])->getCondition());
    // The pattern, the short word and invert hang on the transmitter's switch. The long words at 4
    // and 13 and the receiver's rows, checked next, carry no condition.
    for (int i : {2, 3, 14})
        EXPECT_EQ(m_txPrbs, dynamic_cast<CGuiParameter*>(slots[i])->getCondition()) << i;
    for (int i : {4, 13, 16, 17, 18, 29})
        EXPECT_EQ(nullptr, dynamic_cast<CGuiParameter*>(slots[i])->getCondition()) << i;
    EXPECT_EQ(m_txPatt, dynamic_cast<CGuiParameter*>(slots[2])->getParameter());
    EXPECT_EQ(m_rxPatt, dynamic_cast<CGuiParameter*>(slots[17])->getParameter());
    // Switching the transmitter off must hide its heading and pattern row and leave the receiver's
    // pattern row in place.
    Set(m_txPrbs, 0);
    EXPECT_FALSE(slots[1]->IsValid());
    EXPECT_FALSE(slots[2]->IsValid());
    EXPECT_TRUE(slots[17]->IsValid());
    // The rows are the test's own, and they go while the objects they are bound to still exist.
    for (CGuiObject*& w : slots)
        delete w;
}

TEST_F(PatternSheet, SummariesOfTheBoxes)
{
    Objects();
    auto one = [](bool rx) {
        char text[CPatternBox::SUMMARY_SIZE];
        CPatternBox::getSummaryString(text, kPort, rx, sizeof text);
        return std::string(text);
    };
    auto both = [] {
        char text[CCoupledPatternBox::SUMMARY_SIZE];
        CCoupledPatternBox::getSummaryString(text, kPort, sizeof text);
        return std::string(text);
    };
    // The cases build on each other: a case lists what it changes and takes over the rest, so
    // their order matters. "transmitter through" still has the receiver in service from the case
    // before it, and "receiver analysing" shows "Inv" because m_rxInv was set in the second case.
    // The first case changes nothing and shows the values from Objects().
    struct SCase {
        const char* what;
        std::vector<std::pair<CParameter*, int>> values;
        const char* rx;
        const char* tx;
        const char* coupled;
    } const cases[] = {
        {"both", {}, "2^15-1 ", "2^23-1 Inv", "RX: 2^15-1  TX: 2^23-1 Inv"},
        {"inverted", {{m_rxInv, 1}, {m_txInv, 0}}, "2^15-1 Inv", "2^23-1 ", "RX: 2^15-1 Inv TX: 2^23-1 "},
        {"receiver in service", {{m_rxEn, 0}}, "In Service", "2^23-1 ", "RX: In Service TX:2^23-1 "},
        {"transmitter through", {{m_through, THRU}}, "In Service", "2^23-1 ", "RX: In Service"},
        {"receiver analysing", {{m_rxEn, 1}, {m_rxPatt, PRBS31}}, "2^31-1 Inv", "2^23-1 ", "RX: 2^31-1 Inv"},
        {"drop/insert sends", {{m_through, DROP}}, "2^31-1 Inv", "2^23-1 ", "RX: 2^31-1 Inv TX: 2^23-1 "},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& v : c.values)
            Set(v.first, v.second);
        EXPECT_EQ(c.rx, one(true));
        EXPECT_EQ(c.tx, one(false));
        // The name keeps a space after it even without "Inv", so "2^15-1 " and " TX:" give two
        // spaces. With the receiver in service there is no space after "TX:", and in through mode
        // the transmitter's part is left out.
        EXPECT_EQ(c.coupled, both());
    }
    {
        // A pattern beyond the names shows its number, in both summaries.
        signaltest::CSlotObjects beyond;
        // The object has 40 entries so that 35 is a value it can hold, while the names end at 28.
        // It takes over the transmitter's slot, and m_txPatt still points to the earlier object.
        beyond.Enum(ppParamTxPrbsPatt, 40, 35);
        EXPECT_EQ("35 ", one(false));
        EXPECT_EQ("RX: 2^31-1 Inv TX: 35 ", both());
        // Taking the receiver out of analysis checks the other form of the coupled text, without
        // the space after "TX:", for a number as well.
        Set(m_rxEn, 0);
        EXPECT_EQ("RX: In Service TX:35 ", both());
    }
    // The receiver's box gets no condition, the transmitter's gets its pattern switch.
    CPatternBox rx(kPort, true, nullptr), tx(kPort, false, m_txPrbs);
    EXPECT_EQ(41542, rx.getPageId());
    EXPECT_EQ(41541, tx.getPageId());
    EXPECT_EQ(41543, CCoupledPatternBox(kPort).getPageId());
    EXPECT_TRUE(tx.IsValid());
    Set(m_txPrbs, 0);
    EXPECT_FALSE(tx.IsValid()) << "shown only while the transmitter sends a pattern";
    // Whether a box can take the focus does not depend on its condition: it still says yes while
    // it is not shown.
    EXPECT_TRUE(tx.CanFocus());
}

TEST_F(PatternSheet, TheUserWordIsTypedAsDigitsAndItsLengthCounts)
{
    Objects();
    Set(m_userValid, 1);
    CCount executed({m_word, m_bits});
    // The arguments go in pairs, the word and its partner's word, then the length and its
    // partner's length. The partners are null here, so a typed word goes to one direction.
    CPrbsDWordParameter w(m_word, nullptr, m_bits, nullptr, "User", nullptr);
    EXPECT_EQ(CPrbsDWordParameter::CONTROL_ID, w.getControlId());
    ASSERT_EQ(1, w.createWindow(0, 100, 400, 27, 4003, m_frame));
    Pump();
    ASSERT_NE(nullptr, w.getEdit());
    char shown[64] = "";
    w.getEdit()->getCaption(shown, sizeof shown);
    EXPECT_STREQ("000", shown) << "length 3, word 0";

    // Leading zeros count: "0011" is the word 3 with length 4, whereas the value alone would need
    // two digits. The caption is set first, and the command then makes the widget read it.
    w.getEdit()->setCaption("0011");
    w.onCommand(CPrbsDWordParameter::CONTROL_ID, 0, nullptr);
    EXPECT_EQ(3u, m_word->Read(0));
    EXPECT_EQ(4, m_bits->Read(0));
    // Two watched objects have changed in one execution, so the engine did not see the new word
    // with the old length.
    EXPECT_EQ(1, executed.runs);
    w.getEdit()->getCaption(shown, sizeof shown);
    EXPECT_STREQ("0011", shown);

    w.onCommand(CPrbsDWordParameter::CONTROL_ID, 0, nullptr);
    EXPECT_EQ(1, executed.runs) << "the same digits, the same count: nothing written";
    w.onCommand(4011, 0, nullptr);
    EXPECT_EQ(1, executed.runs) << "other ids are ignored";

    // Called directly, past the check on typed digits, to reach the range of the length object: 2
    // is below its 3 and 33 above its 32. The word 1 would be acceptable by itself, yet the pair
    // is refused as a whole and the word stays 3.
    EXPECT_FALSE(w.setValue(1, 2)) << "the engine refuses a length of 2";
    EXPECT_FALSE(w.setValue(1, 33));
    EXPECT_EQ(3u, m_word->Read(0));
    EXPECT_EQ(4, m_bits->Read(0));
    // Too short, digits other than 0 and 1, 25 digits where 24 is the limit, a leading blank, and
    // nothing at all. None may reach the engine, so the count of runs is still 1 after the loop.
    for (const char* typed : {"01", "0123", "1111111111111111111111111", " 0101", ""}) {
        SCOPED_TRACE(typed);
        w.getEdit()->setCaption(typed);
        w.onCommand(CPrbsDWordParameter::CONTROL_ID, 0, nullptr);
        w.getEdit()->getCaption(shown, sizeof shown);
        EXPECT_STREQ("0011", shown) << "refused: the current word again";
    }
    EXPECT_EQ(1, executed.runs);

    // A 32-bit word set by other means shows all its digits.
    m_word->Write(0x80000001u, 0);
    // 32 digits are more than can be typed but within the object's range, and the shown text must
    // not be cut to the typing limit. The value has its first and last bit set, so a digit lost at
    // either end would show.
    m_bits->Write(32, 0);
    m_word->Commit(0);
    m_bits->Commit(0);
    // The objects were written behind the widget's back, so it has to be told to read them again.
    w.updateData();
    w.getEdit()->getCaption(shown, sizeof shown);
    EXPECT_STREQ("10000000000000000000000000000001", shown);
    // onPrint() writes to standard output: the title, a tab and the digits with "0b" in front.
    testing::internal::CaptureStdout();
    w.onPrint();
    EXPECT_EQ("User\t0b10000000000000000000000000000001", testing::internal::GetCapturedStdout());
    w.destroyWindow(0);
}

// Typing the value that is set with another count of digits ("00101" over
// "101": the word stays 5, the length goes from 3 to 5) writes the word's
// and the partner's length.
TEST_F(PatternSheet, TheSameWordWithMoreDigitsChangesBothLengths)
{
    Objects();
    Set(m_userValid, 1);
    // Read after Objects() has filled the slot; taken earlier, the pointer would not be the test's
    // object.
    CUint32Parameter* partnerWord = ppParamTxPrbsDword[kPort];
    CUint8Parameter* partnerBits = ppParamTxPrbsDwordBits[kPort];
    // Watches both directions, so one typed word counts 1 only if all four objects are written in
    // the same execution.
    CCount executed({m_word, m_bits, partnerWord, partnerBits});
    CPrbsDWordParameter w(m_word, partnerWord, m_bits, partnerBits, "User", nullptr);
    ASSERT_EQ(1, w.createWindow(0, 100, 400, 27, 4003, m_frame));
    Pump();
    ASSERT_NE(nullptr, w.getEdit());
    w.getEdit()->setCaption("101");
    w.onCommand(CPrbsDWordParameter::CONTROL_ID, 0, nullptr);
    // The second half starts from the word 5 with length 3 on both sides, so the test stops if
    // that was not reached.
    ASSERT_EQ(1, executed.runs);
    ASSERT_EQ(5u, partnerWord->Read(0));
    ASSERT_EQ(3, partnerBits->Read(0));

    w.getEdit()->setCaption("00101");
    w.onCommand(CPrbsDWordParameter::CONTROL_ID, 0, nullptr);
    // A widget that compared just the value would find 5 equal to 5 and write nothing; the second
    // run shows that the length is compared too.
    EXPECT_EQ(2, executed.runs);
    EXPECT_EQ(5u, m_word->Read(0));
    EXPECT_EQ(5, m_bits->Read(0));
    EXPECT_EQ(5u, partnerWord->Read(0));
    EXPECT_EQ(5, partnerBits->Read(0));
    char shown[64] = "";
    w.getEdit()->getCaption(shown, sizeof shown);
    EXPECT_STREQ("00101", shown);
    w.destroyWindow(0);
}

// The soft keyboard the user word's edit opens: a key other than 0 and 1
// types nothing, fewer than three digits are never taken, more than 24 are
// cut to 24 before anything is taken; the 24 digits then reach the engine.
TEST_F(PatternSheet, TheUserWordsKeyboardTakesOnlyThreeToTwentyFourBinaryDigits)
{
    Objects();
    Set(m_userValid, 1);
    CCount executed({m_word, m_bits});
    CPrbsDWordParameter w(m_word, nullptr, m_bits, nullptr, "User", nullptr);
    ASSERT_EQ(1, w.createWindow(0, 100, 400, 27, 4003, m_frame));
    Pump();
    ASSERT_NE(nullptr, w.getEdit());
    const std::string ones24(24, '1');
    std::string filtered, tooShort, cut;
    // Starting at -1 keeps "the keyboard part did not run" apart from a real count of 0.
    int runsAfterShort = -1, runsAfterCut = -1;
    bool openAfterShort = false;
    OnTheKeyboard(w, [&](CSoftKBDDialog* dialog, HWND kbd) {
        // The steps run inside the keyboard's loop and only record what they see; the checks
        // follow once it has closed. The text is replaced before each step, so no step depends on
        // digits left by the one before.
        guitest::setKeyboardText(kbd, "");
        guitest::press(kbd, guitest::keysOf("0A21"));
        filtered = guitest::keyboardText(kbd);
        guitest::setKeyboardText(kbd, "01");
        // The "!" key asks for the text to be taken. It is pressed three times, as repeating it
        // must not force two digits through.
        guitest::press(kbd, guitest::keysOf("!!!"));
        tooShort = guitest::keyboardText(kbd);
        openAfterShort = CWnd::getModalDialog() == dialog;
        runsAfterShort = executed.runs;
        // 25 digits: the first "!" shortens the text to 24 and leaves the keyboard open with
        // nothing written, and a second one is needed to take it.
        guitest::setKeyboardText(kbd, ones24 + "1");
        guitest::press(kbd, guitest::keysOf("!"));
        cut = guitest::keyboardText(kbd);
        runsAfterCut = executed.runs;
        // Nothing is read from the keyboard after this press, since it takes the text and closes
        // the dialog.
        guitest::press(kbd, guitest::keysOf("!"));
    });
    EXPECT_EQ("01", filtered) << "only the keys 0 and 1 type";
    EXPECT_EQ("01", tooShort);
    EXPECT_TRUE(openAfterShort) << "two digits are not taken";
    EXPECT_EQ(0, runsAfterShort);
    EXPECT_EQ(ones24, cut) << "cut to 24 digits";
    EXPECT_EQ(0, runsAfterCut) << "nothing taken before the cut was shown";
    // 24 ones are 0xFFFFFF, and the whole session has cost a single execution.
    EXPECT_EQ(0xFFFFFFu, m_word->Read(0));
    EXPECT_EQ(24, m_bits->Read(0));
    EXPECT_EQ(1, executed.runs);
    char shown[64] = "";
    w.getEdit()->getCaption(shown, sizeof shown);
    EXPECT_EQ(ones24, std::string(shown));
    w.destroyWindow(0);
}

// The grid rebuilds its rows while the user word's keyboard is still open
// (a change from the remote port): the edit's window goes, the text applied
// after that is dropped, and the row made again shows the engine's word.
TEST_F(PatternSheet, AUserWordTypedAfterItsRowWentIsDropped)
{
    Objects();
    Set(m_userValid, 1);
    CCount executed({m_word, m_bits});
    CPrbsDWordParameter w(m_word, nullptr, m_bits, nullptr, "User", nullptr);
    ASSERT_EQ(1, w.createWindow(0, 100, 400, 27, 4003, m_frame));
    Pump();
    OnTheKeyboard(w, [&](CSoftKBDDialog*, HWND kbd) {
        // The window goes while the keyboard opened from its edit is still up, and the pump lets
        // that settle before the text is applied.
        w.destroyWindow(0);
        Pump();
        // "0011" would be accepted in a living row, so it is the missing edit and not the digits
        // that keeps it from the engine.
        guitest::setKeyboardText(kbd, "0011");
        guitest::press(kbd, guitest::keysOf("!"));
    });
    EXPECT_EQ(nullptr, CWnd::getModalDialog()) << "the keyboard closed";
    EXPECT_EQ(0, executed.runs);
    EXPECT_EQ(0u, m_word->Read(0));
    EXPECT_EQ(3, m_bits->Read(0));
    // The same widget object gets a new window and must show the engine's word 0 with length 3,
    // not the dropped text.
    ASSERT_EQ(1, w.createWindow(0, 100, 400, 27, 4003, m_frame));
    Pump();
    char shown[64] = "";
    w.getEdit()->getCaption(shown, sizeof shown);
    EXPECT_STREQ("000", shown);
    w.destroyWindow(0);
}

TEST_F(PatternSheet, TheKeyboardTakesThreeToTwentyFourDigits)
{
    // parseWord() is static and needs neither a widget nor the fixture's objects. The refused
    // cases cover both limits, with 2 and 25 digits, and foreign characters at the end, in the
    // middle and throughout.
    struct SCase {
        const char* text;
        bool taken;
        uint32_t value;
        int bits;
    } const cases[] = {{"000", true, 0, 3},
                       {"0011", true, 3, 4},
                       {"111111111111111111111111", true, 0xFFFFFF, 24},
                       {"00", false, 0, 0},
                       {"1111111111111111111111111", false, 0, 0},
                       {"0102", false, 0, 0},
                       {"01 1", false, 0, 0},
                       {"abc", false, 0, 0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.text);
        uint32_t value = 0;
        uint8_t bits = 0;
        EXPECT_EQ(c.taken, CPrbsDWordParameter::parseWord(c.text, &value, &bits));
        // The outputs are compared after a success only; what they hold after a refusal is left
        // open, and the zeros in those cases are fillers.
        if (c.taken) {
            EXPECT_EQ(c.value, value);
            EXPECT_EQ(c.bits, bits);
        }
    }
}

}  // namespace
