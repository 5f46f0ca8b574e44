// What the IPTV page benches share: a folder of the bench's own and the
// frame that opens the IPTV page (31204) over the root client, without a
// module or stored settings.
#pragma once

#include "client/KestaClient.h"
#include "gui/scheme/UIScheme.h"
#include "kit/init.h"
#include "platform-ui/iptv/KestaIPTVTestPage.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"

#include <netinet/in.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace benchsupport {

// A folder /tmp/<name>-XXXXXX of the bench's own, removed at the end.
struct STempRoot {
    explicit STempRoot(const char* name)
    {
        std::string pattern = std::string("/tmp/") + name + "-XXXXXX";
        if (mkdtemp(pattern.data()))
            path = pattern;
    }
    ~STempRoot()
    {
        std::error_code ignored;
        if (!path.empty())
            std::filesystem::remove_all(path, ignored);
    }
    STempRoot(const STempRoot&) = delete;
    STempRoot& operator=(const STempRoot&) = delete;
    std::string path;
};

class CIptvBenchFrame : public CKestaMainFrame {
public:
    CIptvBenchFrame() : CKestaMainFrame("bench frame", INADDR_LOOPBACK, 1, INADDR_LOOPBACK, 1) {}
    // The root client is the frame's (it deletes it), without network ports.
    int init(const char*) override
    {
        kestaUISchemeDefaults(&g_stUIScheme, g_rcScr);
        if (!g_pKestaClient) {
            g_pKestaClient = new CKestaClient;
            stKestaClient_InitArgs args{};
            args.withNetwork = 1;
            g_pKestaClient->initOBJ(&args);
        }
        return connectEngineIPC();
    }
    int isWithModule() override { return 0; }
    // No boot page: it would close the bench's page.
    int isAbleLoadKestaSetting() override { return 0; }
    CMainPage* allocMainPage(int pageId, void*) override
    {
        if (pageId != 31204)
            return nullptr;
        if (g_pKestaClient && !g_pKestaClient->getNetClientOBJ(1002))
            g_pKestaClient->addNetClient(1002, 0);
        page = new CKestaIPTVTestPage("IPTV");
        return page;
    }
    void steps(int n)
    {
        int quit = 0;
        for (int i = 0; i < n; ++i)
            execStep(&quit);
    }
    CKestaIPTVTestPage* page = nullptr;
};

}  // namespace benchsupport
