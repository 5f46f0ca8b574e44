// The two-page result tables of the FTP download, FTP upload and HTTP get
// tests: a table tab borrows its test's sub-client and the report record
// in it, lays out the rows of its page (KestaNetTest_RetRows.def) above a
// page selector, writes every value on each maintain and rebuilds itself
// when the selector moves.
#pragma once

#include "gui/framework/CTabControl.h"

#include <cstddef>

// Which rows and values of KestaNetTest_RetRows.def a table tab shows.
struct SKestaRetLayout {
    int rows;            // kFtpRows, kHttpRows
    int values;          // kFtpgetValues, kFtpputValues, kHttpgetValues
    bool defaultCreate;  // runs CWnd::onCreateChild after the controls
};

extern const SKestaRetLayout g_stKestaFtpgetLayout;
extern const SKestaRetLayout g_stKestaFtpputLayout;
extern const SKestaRetLayout g_stKestaHttpgetLayout;

// The table tab's members: the sub-client and its record, both borrowed.
template <class Client, class Record>
class CKestaNetTest_RetTabOf : public CTabControl {
public:
    CKestaNetTest_RetTabOf(const char* name, int port, Client* client)
        : CTabControl(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_pClient(client), m_iPortId(port),
          m_pResult(client ? static_cast<const Record*>(client->getMeasResultPtr()) : nullptr)
    {
    }
    Client* getClient() const { return m_pClient; }
    const Record* getRecord() const { return m_pResult; }
    int getPortId() const { return m_iPortId; }

protected:
    Client* const m_pClient;
    const int m_iPortId;
    const Record* const m_pResult;
};

// The pages of one layout over a table tab.
template <class Base>
class CKestaNetTest_RetPagesOf : public Base {
public:
    using Base::Base;
    int onCreateChild() override;
    int onMaintain(int) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    // 1 or 2.
    int getPage() const { return m_iPage; }

protected:
    virtual const SKestaRetLayout& layout() const = 0;
    int m_iPage = 1;
};

// The page's rows and selector, then the maintain posted; 0.
int kestaRetPagesCreate(CTabControl* tab, int page, const SKestaRetLayout& layout);
// Every value from the record; a missing record empties every cell. 0.
int kestaRetPagesMaintain(CTabControl* tab, const void* record, const SKestaRetLayout& layout);
// The selector's change only: the page of its position, the children
// rebuilt. 0.
int kestaRetPagesCommand(CTabControl* tab, int* page, unsigned int id, unsigned int code);

template <class Base>
int CKestaNetTest_RetPagesOf<Base>::onCreateChild()
{
    return kestaRetPagesCreate(this, m_iPage, layout());
}

template <class Base>
int CKestaNetTest_RetPagesOf<Base>::onMaintain(int)
{
    return kestaRetPagesMaintain(this, this->getRecord(), layout());
}

template <class Base>
int CKestaNetTest_RetPagesOf<Base>::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    return kestaRetPagesCommand(this, &m_iPage, id, code);
}
