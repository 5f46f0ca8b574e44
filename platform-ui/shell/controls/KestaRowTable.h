// CKestaRowTable: the rows of a settings tab from a given top: a label on the
// left (the UI scheme's title percentage of the width) and a control on the
// right, one control row high each, made from one control table. Labels get
// the control's id plus LABEL_ID_OFFSET.
#pragma once

#include "gui/framework/CComboBox.h"
#include "gui/framework/CTabControl.h"
#include "gui/framework/CWnd.h"
#include "gui/scheme/UIScheme.h"

#include <deque>
#include <string>
#include <vector>

class CKestaRowTable {
public:
    static constexpr int LABEL_ID_OFFSET = 1000;
    static constexpr DWORD LABEL_STYLE = 0x8400400;
    static constexpr DWORD COMBO_STYLE = 0x8400000;
    using Items = std::vector<_QUORCTRL_COMBOBOXITEM>;

    explicit CKestaRowTable(CWnd* tab, int top = 0) : m_top(top)
    {
        RECT rc{0, 0, 0, 0};
        tab->getClientRect(&rc);
        m_width = rc.right - rc.left;
        m_title = m_width * g_stUIScheme.titlePercent / 100;
        m_row = g_stUIScheme.rowHeight;
    }
    CKestaRowTable(const CKestaRowTable&) = delete;
    CKestaRowTable& operator=(const CKestaRowTable&) = delete;

    void combo(int id, const char* label, Items items)
    {
        m_items.push_back(std::move(items));
        add(id, label, "vcombobox", COMBO_STYLE, "", &m_items.back(), nullptr);
    }
    void control(int id, const char* label, const char* cls, DWORD style, const char* caption, void* extra)
    {
        add(id, label, cls, style, caption, nullptr, extra);
    }
    // A label across the whole row (a group title), id 0.
    void title(const char* label)
    {
        m_rows.push_back(
            {"quorstatic", LABEL_STYLE, 0, next(), m_width, m_row, 0, label, nullptr, nullptr, 0, nullptr});
        ++m_count;
    }
    // An empty row.
    void gap() { ++m_count; }
    int create(CWnd* tab) { return tab->createChildWindows(static_cast<int>(m_rows.size()), m_rows.data()); }
    // The top of the next row.
    int next() const { return m_top + m_count * m_row; }
    int rowHeight() const { return m_row; }

    // Selects the item of a tab's combo box by value; a value the list does
    // not hold leaves no item selected (the list is filled again, which the
    // kit's box needs to forget its choice). 0, or -1 for no such item.
    static int selectById(CTabControl* tab, int id, int value)
    {
        if (tab->setChildCurItemById(id, value) == 0)
            return 0;
        auto* box = dynamic_cast<CComboBox*>(tab->getChild(id));
        int current = -1;
        if (box)
            box->getCurItem(&current, nullptr);
        if (current < 0)
            return -1;
        std::vector<int> ids;
        std::vector<std::string> texts;
        for (int i = 0; i < box->getCount(); ++i) {
            _QUORCTRL_COMBOBOXITEM item{};
            box->getItemByIndex(&item, i);
            ids.push_back(item.id);
            texts.push_back(item.text ? item.text : "");
        }
        box->resetContent();
        for (size_t i = 0; i < ids.size(); ++i) {
            const _QUORCTRL_COMBOBOXITEM item{ids[i], texts[i].c_str()};
            box->addItemByIndex(&item, -1);
        }
        box->invalidateRect(nullptr, 1, 0);
        return -1;
    }

private:
    void add(int id, const char* label, const char* cls, DWORD style, const char* caption, Items* items, void* extra)
    {
        const int y = next();
        m_rows.push_back({"quorstatic", LABEL_STYLE, 0, y, m_title, m_row, id + LABEL_ID_OFFSET, label, nullptr,
                          nullptr, 0, nullptr});
        m_rows.push_back({cls, static_cast<uint32_t>(style), m_title, y, m_width - m_title, m_row, id, caption, label,
                          extra, items ? static_cast<int32_t>(items->size()) : 0, items ? items->data() : nullptr});
        ++m_count;
    }
    int m_top = 0, m_width = 0, m_title = 0, m_row = 0, m_count = 0;
    std::vector<_QUOR_CTRLDATA> m_rows;
    std::deque<Items> m_items;
};
