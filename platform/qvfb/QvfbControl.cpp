#include "platform/qvfb/QvfbControl.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace qvfb {

namespace {

std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (true) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        if (i >= line.size())
            return words;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        words.push_back(line.substr(start, i - start));
    }
}

// Decimal, optionally signed, inside [lo, hi].
bool Number(const std::string& text, long long lo, long long hi, long long* out)
{
    if (text.empty())
        return false;
    const char* s = text.c_str();
    if (!(std::isdigit(static_cast<unsigned char>(s[0])) || (s[0] == '-' && s[1])))
        return false;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(s, &end, 10);
    if (errno || *end || v < lo || v > hi)
        return false;
    *out = v;
    return true;
}

constexpr long long kI32Min = -2147483648LL;
constexpr long long kI32Max = 2147483647LL;

}  // namespace

int ParseControlLine(const std::string& line, SControl* out, std::string* error)
{
    *out = SControl{};
    const std::vector<std::string> w = Words(line);
    if (w.empty())
        return 0;
    const std::string& verb = w[0];
    auto wrongCount = [&](const char* form) {
        *error = std::string("usage: ") + form;
        return -1;
    };
    long long v[3] = {0, 0, 0};

    if (verb == "down" || verb == "move" || verb == "up" || verb == "tap") {
        if (w.size() != 3)
            return wrongCount((verb + " X Y").c_str());
        if (!Number(w[1], kI32Min, kI32Max, &v[0]) || !Number(w[2], kI32Min, kI32Max, &v[1])) {
            *error = "bad coordinates";
            return -1;
        }
        out->kind = verb == "tap" ? EControl::kTap : EControl::kMouse;
        out->mouse.x = static_cast<int32_t>(v[0]);
        out->mouse.y = static_cast<int32_t>(v[1]);
        out->mouse.buttons = (verb == "down" || verb == "move") ? kButtonLeft : 0;
        return 0;
    }
    if (verb == "buttons") {
        if (w.size() != 4)
            return wrongCount("buttons X Y MASK");
        if (!Number(w[1], kI32Min, kI32Max, &v[0]) || !Number(w[2], kI32Min, kI32Max, &v[1])) {
            *error = "bad coordinates";
            return -1;
        }
        if (!Number(w[3], 0, kButtonMask, &v[2])) {
            *error = "bad button mask (0 to 7)";
            return -1;
        }
        out->kind = EControl::kMouse;
        out->mouse = SMouseRecord{static_cast<int32_t>(v[0]), static_cast<int32_t>(v[1]), static_cast<uint32_t>(v[2])};
        return 0;
    }
    if (verb == "keydown" || verb == "keyup" || verb == "key") {
        if (w.size() != 2)
            return wrongCount((verb + " CODE").c_str());
        if (!Number(w[1], kKeyCodeMin, kKeyCodeMax, &v[0])) {
            *error = "bad key code (1 to 255)";
            return -1;
        }
        out->kind = verb == "keydown" ? EControl::kKeyDown : verb == "keyup" ? EControl::kKeyUp : EControl::kKey;
        out->code = static_cast<uint32_t>(v[0]);
        return 0;
    }
    if (verb == "dump") {
        // The path is the rest of the line, so it may hold blanks.
        const size_t at = line.find_first_not_of(" \t", line.find(verb) + verb.size());
        if (w.size() < 2 || at == std::string::npos)
            return wrongCount("dump PATH");
        std::string path = line.substr(at);
        path.erase(path.find_last_not_of(" \t") + 1);
        out->kind = EControl::kDump;
        out->path = path;
        return 0;
    }
    if (verb == "quit") {
        if (w.size() != 1)
            return wrongCount("quit");
        out->kind = EControl::kQuit;
        return 0;
    }
    *error = "unknown command";
    return -1;
}

void CLineBuffer::Feed(const char* data, size_t size)
{
    pending_.append(data, size);
}

CLineBuffer::EResult CLineBuffer::Next(std::string* line)
{
    while (true) {
        const size_t lf = pending_.find('\n', scanned_);
        if (lf == std::string::npos) {
            scanned_ = pending_.size();
            if (pending_.size() > kMaxLine) {
                pending_.clear();
                scanned_ = 0;
                if (!dropping_) {
                    dropping_ = true;
                    return kTooLong;
                }
            }
            return kNoLine;
        }
        std::string got = pending_.substr(0, lf);
        pending_.erase(0, lf + 1);
        scanned_ = 0;
        if (dropping_) {
            dropping_ = false;
            continue;
        }
        if (got.size() > kMaxLine)
            return kTooLong;
        if (!got.empty() && got.back() == '\r')
            got.pop_back();
        *line = std::move(got);
        return kLine;
    }
}

}  // namespace qvfb
