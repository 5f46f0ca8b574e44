// The analyser page on the shell's test frame, made by the test's page
// factory, with the engine's stand-in under the test's root, the mount tool
// recorded and the restart's pause recorded instead of slept.
#pragma once

#include "platform-ui/shell/tests/support/ShellTest.h"
#include "platform-ui/wsa/KestaWSA.h"

#include <string>
#include <vector>

namespace wsatest {

// The built stand-in and the tool recorder (defined by the tests' sources,
// which know the build's paths).
const char* wsaEngineBinary();
const char* wsaToolRecorder();

class WsaPageTest : public shelltest::ShellTest {
protected:
    void prepare() override;
    void TearDown() override;

    // Opens page 31203; the page, or null.
    CKestaWSA* openPage();
    CKestaWSA* page() const;
    // The information dialog 30072 when it is open: its title and text.
    bool infoDialog(std::string* title = nullptr, std::string* text = nullptr, CWnd** owner = nullptr) const;
    std::string file(const std::string& rel) const;
    // Whether the child `id` of `parent` has its visible style.
    static bool shown(CWnd* parent, int id);

    // WSA_ENGINE_MODE of the stand-in ("" none).
    std::string m_mode;
    std::vector<int> m_pauses;
};

}  // namespace wsatest
