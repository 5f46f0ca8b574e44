// The remote-control line loop: read a line, hand it to the processor, answer
// "OK" or "FAIL". Subclasses say where lines come from and where replies go.
#pragma once

#include "engine/core/Thread.h"
#include "engine/remote/RemoteWriter.h"

class CRemoteProcessor;

class CRemoteClient : public CThread {
public:
    // Size of the line buffer: lines of at most 1023 bytes and their terminator.
    static const int kLineSize = 1024;

    explicit CRemoteClient(CRemoteProcessor* processor);
    ~CRemoteClient() override;

    // Runs while the thread's run flag is set and the processor has not quit.
    void Run(void* arg) override;
    // Reads the next line into the line buffer; false when there is none.
    virtual bool getLine() = 0;
    virtual CRemoteWriter* getWriter() = 0;

    CRemoteProcessor* getProcessor() const { return m_pProcessor; }

protected:
    char* m_pLine;
    CRemoteProcessor* m_pProcessor;
};

// Lines from standard input, replies on standard output.
class CConsoleRemoteClient : public CRemoteClient {
public:
    explicit CConsoleRemoteClient(CRemoteProcessor* processor);
    ~CConsoleRemoteClient() override;

    // One line of standard input without its newline. At the end of the input
    // the loop stops instead of running empty lines forever.
    bool getLine() override;
    CRemoteWriter* getWriter() override { return &m_writer; }

private:
    CConsoleRemoteWriter m_writer;
};
