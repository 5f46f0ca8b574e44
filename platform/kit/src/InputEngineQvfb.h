// The "qvfb" input engine: reads the frame-buffer program's mouse and keyboard
// pipes on a reader thread of its own (so that input wakes a thread waiting in
// GetMessage) and hands each record to the kit's raw input entry.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <thread>

namespace kit {

// Splits a byte stream into whole records; a partial record waits for the
// rest.
class CRecordReader {
public:
    explicit CRecordReader(size_t recordSize) : m_size(recordSize) {}
    // Adds bytes; calls onRecord(record) for each record completed.
    template <typename F>
    void feed(const uint8_t* data, size_t n, F&& onRecord)
    {
        while (n > 0) {
            size_t take = std::min(n, m_size - m_have);
            for (size_t i = 0; i < take; ++i)
                m_buf[m_have + i] = data[i];
            m_have += take;
            data += take;
            n -= take;
            if (m_have == m_size) {
                onRecord(static_cast<const uint8_t*>(m_buf));
                m_have = 0;
            }
        }
    }

private:
    size_t m_size;
    size_t m_have = 0;
    uint8_t m_buf[16] = {};
};

// A decoded record handed to the raw entry; false when the record is refused
// (button bits beyond bit 2, key code outside 1..255, unknown key state).
bool qvfbMouseRecord(const uint8_t* record);
bool qvfbKeyRecord(const uint8_t* record);

class CQvfbInput {
public:
    CQvfbInput() = default;
    ~CQvfbInput();  // stops
    CQvfbInput(const CQvfbInput&) = delete;
    CQvfbInput& operator=(const CQvfbInput&) = delete;

    // InitQVFBInput: opens the mouse pipe, then the keyboard pipe, read-only
    // and non-blocking, and starts the reader. False, with the engine's message
    // written, when a pipe cannot be opened.
    bool start(int display, int app);
    // Stops and joins the reader and closes the pipes.
    void stop();

private:
    void run();

    int m_mouseFd = -1;
    int m_keyFd = -1;
    int m_wake[2] = {-1, -1};  // stop signal for the reader
    std::thread m_reader;
};

}  // namespace kit
