// Registry of one measurement instance's results by name, and the saved result
// set: a directory holding "setup" (the parameter configuration text) and
// "result" (the results text "OrsaResult Start" ... "OrsaResult End").
// Registration happens during engine construction on one thread; afterwards
// the map is fixed and the walks take no lock.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <iosfwd>
#include <map>
#include <vector>

class CBoolParameter;
class CResult;
class CParamManager;
class CRemoteWriter;

class CResultManager final {
public:
    // Longest directory name of a saved set: the file paths ("%s/setup",
    // "%s/result") must fit 99 characters.
    static constexpr size_t MAX_PATH_LENGTH = 99;
    // Longest word of a results text.
    static constexpr size_t MAX_WORD_LENGTH = 99;

    CResultManager() = default;
    CResultManager(const CResultManager&) = delete;
    CResultManager& operator=(const CResultManager&) = delete;

    // A name already registered keeps its first result; the call changes nothing.
    void Register(CResult* result);
    // Removes the name's entry when it belongs to this result.
    void Unregister(CResult* result);
    // Exact, case-sensitive match; null when unknown.
    CResult* FindResult(const char* name) const;
    // How many names are registered.
    size_t getResultCount() const { return m_results.size(); }

    // Walks in ascending name order (strcmp).
    void InvalidateResults(uint8_t group);
    void ClearHistory(uint8_t group);
    // Info of every result whose save flag is set.
    void Info(CRemoteWriter* writer) const;

    // The results text: every saveable, valid result's saved line between the
    // frame lines. False only when the stream failed.
    bool Save(std::ostream& stream, uint8_t group) const;
    // Reads a results text. The whole text is parsed and checked first (names,
    // types, counts, word lengths, values); a text that fails changes nothing
    // and returns false. Otherwise every value is stored and true returned.
    bool Load(std::istream& stream, uint8_t group);

    // Saves a set in place of an existing directory (not a link to one): both
    // files, with mode 0644, into a new folder (0755) that then takes the
    // directory's place in one rename, so a kill or a failure leaves the old
    // set or the new one whole. False when the name is too long, the directory
    // is missing ("Setup save failed" on standard output) or the set cannot be
    // written; the old set then stays.
    bool Save(const char* directory, CParamManager* paramManager, uint8_t group);
    // Loads a set. Both files must be there and whole, each with its end line:
    // a too-long name, a result file that is missing, cut or fails its text,
    // and (with strict) a setup that fails its load change nothing and return
    // false. Otherwise every result of the group is invalidated and the result
    // file's values stored; the outcome is true only when the setup loaded.
    // Each file must be a regular file, not a link, and is opened without
    // waiting: a FIFO, a folder or a link in its place is as a missing one.
    bool Load(const char* directory, CParamManager* paramManager, uint8_t group, bool strict);
    // The same from the two texts already read; each of `stopped` comes back
    // false in the setup's load, whatever the set holds (a set looked at
    // again starts nothing that transmits).
    bool Load(std::istream& setup, std::istream& result, CParamManager* paramManager, uint8_t group, bool strict,
              const std::vector<CBoolParameter*>& stopped);

private:
    struct SNameLess {
        bool operator()(const char* a, const char* b) const { return std::strcmp(a, b) < 0; }
    };

    // The checked values of a results text, stored by Apply.
    using SPendingResults = std::vector<std::function<void()>>;
    // needEnd: a text without its end line fails.
    bool Parse(std::istream& stream, uint8_t group, SPendingResults& pending, bool needEnd) const;
    static void Apply(const SPendingResults& pending);

    std::map<const char*, CResult*, SNameLess> m_results;
};
