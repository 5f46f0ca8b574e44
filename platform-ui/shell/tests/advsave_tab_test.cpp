// The advanced save information tab: the two lists from the user's list
// files (CR LF line ends, at most 255 lines, "None" first), the record's
// locator shown or "None" while kept, choices and edits written into the
// record within each field.
#include "platform-ui/shell/tests/support/ShellTest.h"

#include "gui/framework/CComboBox.h"
#include "platform-ui/shell/pages/KestaAdvSaveInfoTab.h"
#include "store/KestaRecords.h"
#include "store/StoreNames.h"

#include <string>

using namespace shelltest;

namespace {

class AdvSaveTab : public ShellTest {
protected:
    void TearDown() override
    {
        delete m_tab;
        ShellTest::TearDown();
    }
    void list(const char* file, const std::string& text)
    {
        m_root.put(std::string("/home/kesta/kesta-prof/advsave-setting/list-files/") + file, text);
    }
    CKestaAdvSaveInfoTab* open()
    {
        m_tab = new CKestaAdvSaveInfoTab("advanced information", &m_record);
        EXPECT_EQ(1, m_tab->createWindow(0, 0, 600, 200, 77, m_frame, WS_VISIBLE, 0));
        settle();
        return m_tab;
    }
    CComboBox* combo(int id) { return dynamic_cast<CComboBox*>(m_tab->getChild(id)); }
    // "id text" of every item.
    std::vector<std::string> items(int id)
    {
        std::vector<std::string> out;
        CComboBox* c = combo(id);
        for (int i = 0; c && i < c->getCount(); ++i) {
            _QUORCTRL_COMBOBOXITEM item{0, nullptr};
            c->getItemByIndex(&item, i);
            out.push_back(std::to_string(item.id) + " " + (item.text ? item.text : ""));
        }
        return out;
    }
    int current(int id)
    {
        int item = -1, index = -1;
        return combo(id) && combo(id)->getCurItem(&item, &index) == 0 ? item : -1;
    }
    stKesta_Result_ADVInfo m_record{};
    CKestaAdvSaveInfoTab* m_tab = nullptr;
};

TEST_F(AdvSaveTab, WithoutListFilesBothListsHoldOnlyNone)
{
    open();
    EXPECT_EQ((std::vector<std::string>{"0 None"}), items(CKestaAdvSaveInfoTab::IDC_LOCATOR));
    EXPECT_EQ((std::vector<std::string>{"0 None"}), items(CKestaAdvSaveInfoTab::IDC_TYPE));
    EXPECT_TRUE(guitest::exists(m_root.file("/home/kesta/kesta-prof/advsave-setting/list-files")));
    EXPECT_EQ(0, _kestagen_advsave_getid(nullptr, "None"));
    EXPECT_EQ(0, _kestagen_advsave_getid(combo(CKestaAdvSaveInfoTab::IDC_TYPE), ""));
    EXPECT_EQ(0, _kestagen_advsave_getid(combo(CKestaAdvSaveInfoTab::IDC_TYPE), "Other"));
}

TEST_F(AdvSaveTab, WindowsLineEndsAndAStaleLocatorKeptUnderNone)
{
    list("savelocator.txt", "North Site\r\nSouth Site\r\n");
    list("savetype.txt", "Acceptance\nRepair");
    std::snprintf(m_record.locator, sizeof m_record.locator, "%s", "Old Site");
    std::snprintf(m_record.advtype, sizeof m_record.advtype, "%s", "Repair");
    open();
    EXPECT_EQ((std::vector<std::string>{"0 None", "2 North Site", "3 South Site"}),
              items(CKestaAdvSaveInfoTab::IDC_LOCATOR));
    EXPECT_EQ((std::vector<std::string>{"0 None", "2 Acceptance", "3 Repair"}), items(CKestaAdvSaveInfoTab::IDC_TYPE));
    EXPECT_EQ(0, current(CKestaAdvSaveInfoTab::IDC_LOCATOR)) << "not in the list";
    EXPECT_STREQ("Old Site", m_record.locator) << "kept until the user picks";
    EXPECT_EQ(3, current(CKestaAdvSaveInfoTab::IDC_TYPE));

    m_tab->onCommand(CKestaAdvSaveInfoTab::IDC_LOCATOR, 3, nullptr);
    EXPECT_STREQ("South Site", m_record.locator);
    EXPECT_EQ(3, current(CKestaAdvSaveInfoTab::IDC_LOCATOR));
    m_tab->onCommand(CKestaAdvSaveInfoTab::IDC_TYPE, 0, nullptr);
    EXPECT_EQ("", QOSTORE_FIELD(m_record.advtype)) << "None empties the field";
    EXPECT_EQ(0, current(CKestaAdvSaveInfoTab::IDC_TYPE));
}

TEST_F(AdvSaveTab, EditsAndChoicesAreCutAtTheirFields)
{
    const std::string longLine(50, 'L');
    list("savelocator.txt", longLine.substr(0, 40) + "\n");
    open();
    const struct {
        int id;
        const char* field;
        size_t limit;
    } cases[] = {
        {CKestaAdvSaveInfoTab::IDC_JOBID, m_record.job_id, 21},
        {CKestaAdvSaveInfoTab::IDC_ACCOUNT, m_record.account_id, 21},
        {CKestaAdvSaveInfoTab::IDC_LOCATION, m_record.location, 31},
        {CKestaAdvSaveInfoTab::IDC_COMMENT, m_record.comment, 31},
    };
    const std::string typed(40, 'x');
    for (const auto& k : cases) {
        SCOPED_TRACE(k.id);
        m_tab->setChildCaption(k.id, typed.c_str());
        m_tab->onCommand(static_cast<unsigned>(k.id), 0xEF11, nullptr);
        EXPECT_EQ(typed.substr(0, k.limit), std::string(k.field).substr(0, 40));
    }
    EXPECT_EQ('\0', m_record.tech_id[0]) << "the fields behind are not touched";
    m_tab->onCommand(CKestaAdvSaveInfoTab::IDC_LOCATOR, 2, nullptr);
    EXPECT_EQ(longLine.substr(0, 29), QOSTORE_FIELD(m_record.locator));
}

TEST_F(AdvSaveTab, AListOfThreeHundredLinesGivesTheFirst255)
{
    std::string text;
    for (int i = 1; i <= 300; ++i)
        text += "entry " + std::to_string(i) + "\n";
    list("savetype.txt", text);
    open();
    const auto got = items(CKestaAdvSaveInfoTab::IDC_TYPE);
    ASSERT_EQ(256u, got.size());
    EXPECT_EQ("256 entry 255", got.back());
}

TEST_F(AdvSaveTab, WithoutARecordTheTabEditsItsOwn)
{
    m_tab = new CKestaAdvSaveInfoTab("advanced information", nullptr);
    ASSERT_EQ(1, m_tab->createWindow(0, 0, 600, 200, 77, m_frame, WS_VISIBLE, 0));
    ASSERT_NE(nullptr, m_tab->record());
    m_tab->setChildCaption(CKestaAdvSaveInfoTab::IDC_JOBID, "J1");
    m_tab->onCommand(CKestaAdvSaveInfoTab::IDC_JOBID, 0xEF11, nullptr);
    EXPECT_STREQ("J1", m_tab->record()->job_id);
    EXPECT_EQ('\0', m_record.job_id[0]);
}

}  // namespace
