// The arrays kept for blocks not built yet: null in every slot, and none of
// them defined by the engine as well (its block has landed: the row goes).

#include "module-ui/engine/PendingArrays.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The array names of the table's rows.
std::vector<std::string> pendingNames(const std::string& defFile)
{
    std::vector<std::string> names;
    std::ifstream in(defFile);
    // Skips the first argument and captures the second. The row may end there with a parenthesis
    // or go on with a comma, which covers both macro forms. Since the macro must come first on the
    // line, a row behind comment signs is not counted.
    const std::regex row(R"(^\s*PENDING_ARRAY(?:_N)?\(\s*\w+\s*,\s*(\w+)\s*[,)])");
    std::string line;
    std::smatch m;
    while (std::getline(in, line))
        if (std::regex_search(line, m, row))
            names.push_back(m[1]);
    return names;
}

// "file: line" of every definition of one of the names below root (tests
// left out): a .def row whose first argument is the name, or a source line
// that defines the array.
std::vector<std::string> definitionsIn(const fs::path& root, const std::vector<std::string>& names)
{
    std::vector<std::string> found;
    // A root that is no directory gives an empty list, where the iterator below would throw.
    if (!fs::is_directory(root))
        return found;
    // Each name gets two patterns: the first for .def rows, the second for source lines. The
    // second needs the name directly before the bracket and then =, ; or { after it, so ppX[2] =
    // {}; matches but ppX[i]->Read(0) does not. The lookahead drops lines that begin with extern.
    std::vector<std::pair<std::regex, std::regex>> patterns;
    for (const std::string& n : names)
        patterns.emplace_back(
            std::regex("^\\s*[A-Z_][A-Z0-9_]*\\(\\s*" + n + "\\s*,"),
            std::regex("^\\s*(?!extern\\b)[\\w:<>\\s\\*]*\\b" + n + "\\s*\\[[^\\]]*\\]\\s*(=|;|\\{)"));
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_directory() && it->path().filename() == "tests") {
            // Stops the iterator from entering this directory; continue alone would skip only the
            // directory's own entry.
            it.disable_recursion_pending();
            continue;
        }
        const std::string ext = it->path().extension().string();
        if (!it->is_regular_file() || (ext != ".def" && ext != ".cpp" && ext != ".inc"))
            continue;
        std::ifstream in(it->path());
        std::string line;
        while (std::getline(in, line))
            for (const auto& p : patterns)
                if (std::regex_search(line, ext == ".def" ? p.first : p.second))
                    found.push_back(it->path().string() + ": " + line);
    }
    return found;
}

TEST(PendingArrays, EveryRowIsNullInBothSlots)
{
// Each row of the included table expands to expectations through these two macros, so the test
// follows the table without a list of its own.
#define PENDING_ARRAY(Class, Array)         \
    EXPECT_EQ(Array[0], nullptr) << #Array; \
    EXPECT_EQ(Array[1], nullptr) << #Array;
#define PENDING_ARRAY_N(Class, Array, Count) \
    for (int i = 0; i < Count; ++i)          \
        EXPECT_EQ(Array[i], nullptr) << #Array << i;
#include "module-ui/engine/PendingArrays.def"
#undef PENDING_ARRAY
#undef PENDING_ARRAY_N
    // The expected number of rows is fixed here, so adding a row to the table means changing this
    // count too.
    EXPECT_EQ(pendingNames(OSTRUM_SOURCE_DIR "/module-ui/engine/PendingArrays.def").size(), 0u);
}

TEST(PendingArrays, NoRowIsDefinedByTheEngine)
{
    const std::vector<std::string> names = pendingNames(OSTRUM_SOURCE_DIR "/module-ui/engine/PendingArrays.def");
    const std::vector<std::string> found = definitionsIn(OSTRUM_SOURCE_DIR "/engine", names);
    // ADD_FAILURE does not leave the test, so one run lists all rows that have to go.
    for (const std::string& f : found)
        ADD_FAILURE() << "the block has landed, delete its row: " << f;
}

TEST(PendingArrays, ARowABlockDefinesFailsTheCheck)
{
    char pattern[] = "/tmp/pending-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path root = pattern;
    fs::create_directories(root / "blocks/inj/tests");
    // The first row defines ppParamTxInjAlarm. The second has ppParamTxInjError only as its third
    // argument, which is a use and must not be found.
    std::ofstream(root / "blocks/inj/InjParams.def")
        << "PARAM_BOOL(ppParamTxInjAlarm, \"TX:INJ:ALARM\", kAlways, false)\n"
        << "PARAM_BOOL(ppParamOther, kNoKey, ppParamTxInjError, false)\n";
    // Only the first line defines an array. It must count for ppParamTxInjErrorTypeInt and not for
    // the shorter ppParamTxInjError, whose text it also contains.
    std::ofstream(root / "blocks/inj/Inj.cpp") << "CEnumParameter* ppParamTxInjErrorTypeInt[kSlots] = {};\n"
                                               << "extern CBoolParameter* ppParamTx45MCBit[2];\n"
                                               << "    ppParamTxInjErrorTypeValid[i]->Read(0);\n";
    // This would match as a definition anywhere else; it is passed over only because it lies below
    // tests.
    std::ofstream(root / "blocks/inj/tests/inj_test.cpp") << "CBoolParameter* ppParamTxInjError[2] = {};\n";
    const std::vector<std::string> names = {"ppParamTxInjAlarm", "ppParamTxInjError", "ppParamTxInjErrorTypeInt",
                                            "ppParamTx45MCBit", "ppParamTxInjErrorTypeValid"};
    const std::vector<std::string> found = definitionsIn(root, names);
    // Removed before the assertion, which may leave the test; found holds copies of the lines and
    // needs the files no longer.
    fs::remove_all(root);
    ASSERT_EQ(found.size(), 2u) << "a use, a declaration or a test's own copy is no definition";
    // Directory iteration has no fixed order, so both findings are looked for by text and not by
    // index.
    bool alarm = false, typeInt = false;
    for (const std::string& f : found) {
        alarm = alarm || f.find("PARAM_BOOL(ppParamTxInjAlarm") != std::string::npos;
        typeInt = typeInt || f.find("ppParamTxInjErrorTypeInt[kSlots]") != std::string::npos;
    }
    EXPECT_TRUE(alarm);
    EXPECT_TRUE(typeInt);
}

}  // namespace
