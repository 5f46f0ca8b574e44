// Stand-in of the module's setup report until the report pages build it: a
// page head with the title, the port's configuration text escaped in a
// "pre" block, and the tail. Header only, beside the store classes of the
// module's reports, so the widget library's profile files can write it.
#pragma once

#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>

class CHtml2g5Setup {
public:
    explicit CHtml2g5Setup(const char* title) : m_title(title ? title : "") {}

    // The report of the port's settings of that bank; 0, or -1 when the port
    // has no parameter manager or the text could not be written.
    int dumpToHTML(int port, FILE* file, const char* kind, uint8_t bank = 0) const
    {
        if (!file || port < 0 || port > 1 || !ppParameterManager[port])
            return -1;
        std::ostringstream config;
        ppParameterManager[port]->Save(config, bank);
        const std::string page = "<html>\n<head><title>" + escape(m_title) + "</title></head>\n<body class=\"" +
                                 escape(kind ? kind : "") + "\">\n<h1>" + escape(m_title) + "</h1>\n<pre>\n" +
                                 escape(config.str()) + "</pre>\n</body>\n</html>\n";
        return std::fwrite(page.data(), 1, page.size(), file) == page.size() ? 0 : -1;
    }

    static std::string escape(const std::string& text)
    {
        std::string out;
        for (char c : text) {
            switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c; break;
            }
        }
        return out;
    }

private:
    std::string m_title;
};
