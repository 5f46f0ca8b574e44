/*
 * Records wander samples to disk while a measurement runs. onStart creates the recording's
 * directory with its setup, type and mtie files, Evaluate appends decimated records to mtie on
 * each tick, and onStop flushes and closes it. An open m_pRecordFile is what marks a recording as
 * writable: it is null after any failure, and both Evaluate and onStop then leave the disk alone.
 * Abort reports the reason through the state result and fires the stop event.
 */
#include "engine/blocks/generic/WanderSaveEval.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "base/qosave.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/measure/Result.h"
#include "engine/remote/RemoteServicePath.h"

namespace {

enum { RATE_30PER = 0, RATE_10PER = 1, RATE_5PER = 2, RATE_1PER = 3 };

// An alarm in the first 1.5 s suspends the recording; a later one ends it.
constexpr uint32_t kAbortAfterTicks = 15;

// One directory name: not empty, "." or "..", and no "/".
bool IsOneComponent(const char* name)
{
    // The name becomes one directory below the recordings folder, so it must not be able to lead
    // anywhere else.
    return name[0] != '\0' && std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0 &&
           std::strchr(name, '/') == nullptr;
}

constexpr mode_t kFolderMode = 0755;
constexpr mode_t kFileMode = 0644;

// A folder made now gets its mode whatever the umask.
bool MakeFolder(const std::string& path)
{
    // An existing entry of any kind counts as success here; MakeDirectory checks afterwards that
    // it is a directory.
    if (::mkdir(path.c_str(), kFolderMode) != 0)
        return errno == EEXIST;
    // mkdir's mode is cut by the umask: 077 would turn 0755 into 0700. The mode is therefore set
    // again, through a descriptor that cannot have been opened through a link at the last
    // component.
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd == -1)
        return false;
    const bool moded = ::fchmod(fd, kFolderMode) == 0;
    ::close(fd);
    return moded;
}

// A directory that is there, or made; never a link (that could lead outside).
bool MakeDirectory(const std::string& path)
{
    if (!MakeFolder(path))
        return false;
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The directories down to path, each one made where missing.
bool MakeDirectories(const std::string& path)
{
    // The search starts at 1 to skip a leading slash: "/a/b/c" handles "/a" and "/a/b" here, and
    // "/a/b/c" below.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        struct stat st;
        // stat follows links, so a parent may be a link to a directory; the last component may
        // not.
        if (::stat(part.c_str(), &st) != 0 && !MakeFolder(part))
            return false;
    }
    return MakeDirectory(path);
}

// The recording, written as it goes: made anew (a link or file planted at
// the name is removed, never written through), with its mode whatever the umask.
FILE* OpenRecording(const std::string& path)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return nullptr;
    // O_EXCL makes the open fail if anything has appeared at the name since the unlink.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, kFileMode);
    if (fd == -1)
        return nullptr;
    // Once fdopen succeeds the stream owns the descriptor; until then it has to be closed by hand.
    FILE* file = ::fchmod(fd, kFileMode) == 0 ? ::fdopen(fd, "wb") : nullptr;
    if (file == nullptr)
        ::close(fd);
    return file;
}

void PutLittleEndian(uint32_t value, uint8_t* bytes)
{
    // Shifting makes the byte order independent of the host: 300 becomes 2C 01 00 00.
    for (int k = 0; k < 4; ++k)
        bytes[k] = static_cast<uint8_t>(value >> (8 * k));
}

}  // namespace

CWanderSaveEval::CWanderSaveEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* signalAlarms,
                                 CAlarmResult* const* referenceAlarms, CWanderSample* sample,
                                 CStringParameter* fileName, CEnumParameter* rate, CEnumResult* state,
                                 CBoolStatusEvent* stopEvent, float scale, const char* typeText, CBoolParameter* enable)
    : CMeasEvaluation(manager, trigger), m_ppSignalAlarms(signalAlarms), m_ppReferenceAlarms(referenceAlarms),
      m_pSample(sample), m_pFileName(fileName), m_pRate(rate), m_pState(state), m_pStopEvent(stopEvent),
      m_fScale(scale), m_pTypeText(typeText), m_pRecordFile(nullptr), m_nRecordCounter(0), m_nDecimation(1),
      m_bAlarmHold(false), m_bResync(false), m_bFirstTick(true), m_records{}
{
    setName("CWanderSaveEval");
    AttachEnabling(CEnabling(enable));
}

CWanderSaveEval::~CWanderSaveEval()
{
    // A recording under way ends as at a stop: what it wrote is kept.
    DetachEnabling();
}

bool CWanderSaveEval::Execute()
{
    return FollowEnabling();
}

void CWanderSaveEval::Enable()
{
    CEvaluation::Enable();
    m_pSample->Register();
}

void CWanderSaveEval::Disable()
{
    CEvaluation::Disable();
    m_pSample->Unregister();
}

void CWanderSaveEval::InvalidateResults()
{
    m_pState->Invalidate(0);
}

uint32_t CWanderSaveEval::RecordsPerSecond(int32_t rate)
{
    switch (rate) {
    case RATE_10PER: return 10;
    case RATE_5PER: return 5;
    case RATE_1PER: return 1;
    // Covers RATE_30PER and any unknown value.
    default: return 30;
    }
}

uint32_t CWanderSaveEval::Decimation(int32_t rate)
{
    // The FIFO delivers 300 entries a second.
    return 300 / RecordsPerSecond(rate);
}

int32_t CWanderSaveEval::StartTime() const
{
    return static_cast<int32_t>(std::time(nullptr));
}

size_t CWanderSaveEval::WriteRecordFile(const void* data, size_t size)
{
    // With an item size of 1 the result is a byte count, which callers compare with the size they
    // asked for.
    return std::fwrite(data, 1, size, m_pRecordFile);
}

void CWanderSaveEval::onStart()
{
    // The state must be invalid before the files are created, because its validity is what shows
    // below whether that failed.
    InvalidateResults();
    m_bAlarmHold = false;
    m_bResync = false;
    m_nRecordCounter = 0;
    const int32_t rate = m_pRate->Read(0);
    // Rate and decimation are fixed here for the whole recording, so the records keep matching the
    // rate in the header.
    m_nDecimation = Decimation(rate);
    if (!CreateFiles(RecordsPerSecond(rate))) {
        std::printf("init file failed\n");
        Abort(WANDER_FILE_ERROR);
    }
    // After a failure Abort has already written the error state, which must not be replaced by
    // WANDER_RECORDING.
    if (!m_pState->IsValid(0))
        m_pState->Write(WANDER_RECORDING, 0);
    m_bFirstTick = true;
}

void CWanderSaveEval::onStop()
{
    // Nothing is open after a failed start or a write error, and the state already reported is
    // kept.
    if (m_pRecordFile == nullptr)
        return;
    std::printf("Flush etc\n");
    // fflush hands the buffered records to the system and fsync pushes them to the disk. The close
    // is a separate step, so the stream is released even if either of these fails.
    const bool flushed = std::fflush(m_pRecordFile) == 0 && ::fsync(::fileno(m_pRecordFile)) == 0;
    const bool closed = std::fclose(m_pRecordFile) == 0;
    m_pRecordFile = nullptr;
    // Records that never reached the disk are lost: the recording failed.
    if (!flushed || !closed)
        m_pState->Write(WANDER_FILE_ERROR, 0);
}

bool CWanderSaveEval::CreateFiles(uint32_t recordsPerSecond)
{
    CloseRecordFile();
    const char* name = m_pFileName->Read(0);
    if (!IsOneComponent(name))
        return false;
    const std::string results = GetRemoteModuleDirectory() + "/" + kRecordingsFolder;
    const std::string directory = results + "/" + name;
    // A failure here shows in the steps that follow.
    if (MakeDirectories(results))
        MakeDirectory(directory);

    CParamManager* manager = m_pFileName->getManager();
    struct stat st;
    // This one check catches every failed step above, as well as a link in place of the directory.
    // The manager is tested before Save is called on it.
    if (::lstat(directory.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || manager == nullptr ||
        !manager->Save((directory + "/setup").c_str(), 0)) {
        std::printf("File error setup save!\n");
        return false;
    }

    if (qo_save_file((directory + "/type").c_str(), m_pTypeText, std::strlen(m_pTypeText), kFileMode) != 0) {
        std::printf("File error setup save!\n");
        return false;
    }

    // The record file is opened last, so it can only be open once setup and type have been saved.
    const std::string mtie = directory + "/mtie";
    m_pRecordFile = OpenRecording(mtie);
    if (m_pRecordFile == nullptr) {
        std::printf("Open %s file error!\n", mtie.c_str());
        return false;
    }
    if (!WriteHeader(recordsPerSecond)) {
        std::printf("File error - failed to write header info!\n");
        // Without its header the file holds nothing usable: no record goes in.
        CloseRecordFile();
        return false;
    }
    return true;
}

bool CWanderSaveEval::WriteHeader(uint32_t recordsPerSecond)
{
    uint32_t scaleBits = 0;
    static_assert(sizeof scaleBits == sizeof m_fScale, "the scale is a 32-bit float");
    // Copies the float's bit pattern unchanged, so that it can be written in the same byte order
    // as the integers.
    std::memcpy(&scaleBits, &m_fScale, sizeof scaleBits);
    // The header is 12 bytes: start time, records per second and scale, four bytes each.
    const uint32_t fields[] = {static_cast<uint32_t>(StartTime()), recordsPerSecond, scaleBits};
    for (uint32_t field : fields) {
        uint8_t bytes[4];
        PutLittleEndian(field, bytes);
        if (WriteRecordFile(bytes, sizeof bytes) != sizeof bytes)
            return false;
    }
    return true;
}

void CWanderSaveEval::CloseRecordFile()
{
    if (m_pRecordFile != nullptr)
        std::fclose(m_pRecordFile);
    // Clearing the pointer makes a second call harmless and stops Evaluate from writing.
    m_pRecordFile = nullptr;
}

void CWanderSaveEval::Abort(eWanderState state)
{
    // The state is written first, so whoever reacts to the event finds the reason in place.
    m_pState->Write(state, 0);
    m_pStopEvent->FireEvent();
}

void CWanderSaveEval::Evaluate()
{
    if (m_pEvaluationManager->isNotSync()) {
        // A missed tick: the alarms of this tick and the next are not judged.
        m_bResync = true;
    } else if (m_bResync) {
        // This tick skips the alarms too, but both unjudged ticks can still write records below.
        m_bResync = false;
    } else {
        // The signal alarms are asked first, so when both kinds are active the loss of signal is
        // the reason reported.
        const bool signalLost = IsInhibited(m_ppSignalAlarms);
        if (signalLost || IsInhibited(m_ppReferenceAlarms)) {
            // This batch is read only to be dropped, so records taken under an alarm do not reach
            // the file later.
            m_pSample->Read(m_records, kMaxRecords);
            m_bAlarmHold = true;
            // At 15 elapsed ticks the recording is still only held; from 16 on it is aborted.
            if (getElapsedTime() > kAbortAfterTicks) {
                std::puts(signalLost ? "LOS Alarm failure" : "ExtAlarm failure");
                Abort(signalLost ? WANDER_ABORTED_LOS : WANDER_ABORTED_REFERENCE);
            }
            return;
        }
    }

    if (!m_bAlarmHold && !m_bFirstTick && m_pRecordFile != nullptr) {
        const uint32_t count = m_pSample->Read(m_records, kMaxRecords);
        // The file is tested on every pass because a failed write closes it inside the loop.
        for (uint32_t k = 0; k < count && m_pRecordFile != nullptr; ++k) {
            // The counter runs on across ticks, so the spacing does not depend on batch size. With
            // a decimation of 10, records 0, 10 and 20 are kept, and a tick's 30 entries yield 3.
            if (m_nRecordCounter % m_nDecimation == 0 && WriteRecordFile(m_records[k], kRecordBytes) != kRecordBytes) {
                // The disk takes no more: the recording ends here, once.
                std::printf("write failure\n");
                // Closing before the abort lets onStop find no open file, so the error state
                // stands.
                CloseRecordFile();
                Abort(WANDER_FILE_ERROR);
            }
            ++m_nRecordCounter;
        }
    }
    m_bFirstTick = false;
    // Alarm ticks return earlier, so the hold ends only at a second boundary free of a judged
    // alarm, and writing resumes on the tick after it.
    if (isSecondBoundary())
        m_bAlarmHold = false;
}
