// CKestaHomePage: the platform's home page (ids 31005 to 31009), a tools
// list of the IP tools and the WiFi wizard.
#pragma once

#include "platform-ui/shell/pages/KestaToolsListPage.h"

class CKestaHomePage : public CKestaToolsListPage {
public:
    explicit CKestaHomePage(int index);

    int getTopNavigationText(char* buf, size_t size) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onToolsList_prepfull(stToolsEntry** list, int* count) override;
    int onToolsList_prepload(stToolsEntry** list, int* count) override;
    int onToolsList_entry2ctrl(const stToolsEntry* entry, int* ctrlId, char* caption, char* icon, size_t captionSize,
                               size_t iconSize) override;

private:
    stToolsEntry m_full[4] = {};
};
