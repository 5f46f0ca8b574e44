// The kit's configuration: our own text format under the name "MiniGUI.cfg".
//
//   # comment line
//   [section]
//   key = value
//
// Blanks around names and values are dropped, the value runs to the end of the
// line, a later duplicate wins, names are compared as written. A line longer
// than 1023 bytes, a key outside a section or any other line fails the whole
// file.
#pragma once

#include "kit/types.h"

#include <map>
#include <string>

namespace kit {

// Results of a lookup, as GetMgEtcValue returns them.
enum EEtcResult { ETC_RESULT_OK = 0, ETC_RESULT_NONE = -1, ETC_RESULT_NOSECTION = -2, ETC_RESULT_NOKEY = -3 };

class CConfig {
public:
    // Replaces the contents. False with *error ("line N: ...") and nothing kept
    // when the text is not well formed; `lenient` skips such lines instead.
    bool parse(const std::string& text, std::string* error, bool lenient = false);
    // ETC_RESULT_OK, ETC_RESULT_NOSECTION or ETC_RESULT_NOKEY.
    int get(const std::string& section, const std::string& key, std::string& value) const;

private:
    std::map<std::string, std::map<std::string, std::string>> m_sections;
};

constexpr size_t kConfigLineMax = 1023;
constexpr const char* kConfigFileName = "MiniGUI.cfg";

// The first file of the search order that exists (the run root's only when it
// holds a value for [system] gal_engine, even if other lines are broken: the
// load then reports them); "" when there is none.
std::string lookForEtcFile(const char* runroot);

// Reads and parses one file. False with *error when it cannot be read or is
// not well formed.
bool readConfigFile(const std::string& path, CConfig& out, std::string* error, bool lenient = false);

// ---- The process's configuration (any thread) ----
// Finds and loads the file, or the built-in defaults (with a warning) when
// there is none. False, with the message written and nothing loaded, when the
// file found cannot be used.
bool configLoad();
// Forgets the configuration: later reads answer ETC_RESULT_NONE.
void configRelease();
bool configLoaded();
// The path of the loaded file; "" for the built-in defaults or none.
std::string configFile();
int configGet(const char* section, const char* key, std::string& value);
// True when the key exists and holds a decimal or 0x hexadecimal int.
bool configInt(const char* section, const char* key, int& value);
// True when the key exists and holds 0xRRGGBB.
bool configColor(const char* section, const char* key, gal_pixel& pixel);

// Integer and colour texts: whole text, no trailing rubbish.
bool parseConfigInt(const std::string& text, int& value);
bool parseConfigColor(const std::string& text, gal_pixel& pixel);

// Element colours and metrics, desktop colour: built-in defaults, then the
// configuration's values (at start).
void applyConfigDefaults();

struct CFontSettings;
// [systemfont] face, height, fixed_face, antialias over the built-in settings.
void configFontSettings(CFontSettings& settings);

}  // namespace kit
