#include "engine/blocks/section/SfpEval.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#include "engine/measure/Event.h"
#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"

namespace {

// Image layout (multi-byte fields big-endian).
constexpr uint32_t kMonitor = 0;
constexpr uint32_t kCalibration = 4;
constexpr uint32_t kVendor = 24;
constexpr uint32_t kPartNumber = 40;
constexpr uint32_t kRevision = 56;
constexpr uint32_t kWavelength = 60;
constexpr uint32_t kNominalRate = 62;
constexpr uint32_t kTransceiver = 63;
// Characters of the vendor and part-number results that are written.
constexpr uint32_t kNameCharacters = 15;
constexpr float kLowestLevel = -40.0f;

uint32_t BigEndian(const CAbstractUint8ArraySample* image, uint32_t first, uint32_t bytes)
{
    uint32_t v = 0;
    for (uint32_t k = 0; k < bytes; ++k)
        v = v << 8 | image->Read(first + k);
    return v;
}

void CopyBytes(const CAbstractUint8ArraySample* image, uint32_t first, uint32_t count, CUint8ArrayResult* result)
{
    for (uint32_t k = 0; k < count; ++k)
        result->Write(k, image->Read(first + k), 0);
}

}  // namespace

// ---- SSfpCalibration

void SSfpCalibration::ReadFrom(const CAbstractUint8ArraySample* image)
{
    for (int k = 0; k < kCoefficients; ++k) {
        const uint32_t bits = BigEndian(image, kCalibration + 4 * k, 4);
        std::memcpy(&coefficients[k], &bits, sizeof bits);
    }
}

bool SSfpCalibration::IsUsable() const
{
    for (float c : coefficients) {
        if (!std::isfinite(c))
            return false;
    }
    return true;
}

bool SSfpCalibration::Level(const CAbstractUint8ArraySample* image, float* level) const
{
    if (!IsUsable())
        return false;
    const float x = static_cast<float>(BigEndian(image, kMonitor, 2));
    // R0 + R1 x + R2 x^2 + R3 x^3 + R4 x^4 in units of 0.1 uW, rounded to
    // single precision after each addition; the image holds R4 first.
    float power = coefficients[4];
    float xPower = 1.0f;
    for (int k = 3; k >= 0; --k) {
        xPower *= x;
        power = power + coefficients[k] * xPower;
    }
    if (!std::isfinite(power))
        return false;
    float dbm = power <= 0.0f ? kLowestLevel : 10.0f * std::log10(power / 10000.0f);
    *level = dbm <= kLowestLevel ? kLowestLevel : dbm;
    return true;
}

// ---- CSfpEval

CSfpEval::CSfpEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList, CFloatResult* level,
                   CUint8ArrayResult* vendor, CUint8ArrayResult* partNumber, CUint8ArrayResult* revision,
                   CUint16Result* wavelength, CUint32Result* nominalRate, CUint8ArrayResult* transceiver,
                   CAbstractUint8ArraySample* image, CBoolSample* insertion, CBoolParameter* enable)
    : CContEvaluation(manager), m_ppInhibitList(inhibitList), m_pImage(image), m_pInsertion(insertion), m_pLevel(level),
      m_pVendor(vendor), m_pPartNumber(partNumber), m_pRevision(revision), m_pWavelength(wavelength),
      m_pNominalRate(nominalRate), m_pTransceiver(transceiver)
{
    setName("CSfpEval");
    AttachEnabling(CEnabling(enable));
}

CSfpEval::~CSfpEval()
{
    DetachEnabling();
}

void CSfpEval::Evaluate()
{
    if (m_pInsertion->Read()) {
        InvalidateResults();
        return;
    }
    m_calibration.ReadFrom(m_pImage);
    CopyBytes(m_pImage, kVendor, kNameCharacters, m_pVendor);
    CopyBytes(m_pImage, kPartNumber, kNameCharacters, m_pPartNumber);
    CopyBytes(m_pImage, kRevision, 4, m_pRevision);
    m_pWavelength->Write(static_cast<uint16_t>(BigEndian(m_pImage, kWavelength, 2)), 0);
    m_pNominalRate->Write(m_pImage->Read(kNominalRate) * 100u, 0);
    CopyBytes(m_pImage, kTransceiver, 8, m_pTransceiver);
    float level = 0.0f;
    if (IsInhibited(m_ppInhibitList) || !m_calibration.Level(m_pImage, &level)) {
        m_pLevel->Invalidate(0);
        return;
    }
    m_pLevel->Write(level, 0);
}

void CSfpEval::Enable()
{
    m_pInsertion->Register();
    m_pImage->Register();
    CEvaluation::Enable();
}

void CSfpEval::Disable()
{
    CEvaluation::Disable();
    m_pImage->Unregister();
    m_pInsertion->Unregister();
}

void CSfpEval::InvalidateResults()
{
    m_pLevel->Invalidate(0);
    m_pVendor->Invalidate(0);
    m_pPartNumber->Invalidate(0);
    m_pRevision->Invalidate(0);
    m_pWavelength->Invalidate(0);
    m_pNominalRate->Invalidate(0);
    m_pTransceiver->Invalidate(0);
}

// ---- CSfpPowerMeasEval

CSfpPowerMeasEval::CSfpPowerMeasEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList,
                                     CInt32Event* powerEvent, CEventStartStop* losEvent, CEventLog* log,
                                     CAbstractUint8ArraySample* image, CBoolSample* insertion, CBoolParameter* enable)
    : CMeasEvaluation(manager, trigger), m_ppInhibitList(inhibitList), m_pImage(image), m_pInsertion(insertion),
      m_pPowerEvent(powerEvent), m_pLosEvent(losEvent), m_fLastLevel(-FLT_MAX), m_bSuppressed(false),
      m_pStartStopEvent(new CEventStartStop(log, 0))
{
    setName("CSfpPowerMeasEval");
    AttachEnabling(CEnabling(enable));
}

CSfpPowerMeasEval::~CSfpPowerMeasEval()
{
    DetachEnabling();
    delete m_pStartStopEvent;
}

void CSfpPowerMeasEval::onStart()
{
    m_fLastLevel = -FLT_MAX;
    m_bSuppressed = false;
    m_pStartStopEvent->Write(0, true);
}

void CSfpPowerMeasEval::onStop()
{
    m_pStartStopEvent->Write(getElapsedTime(), false);
}

void CSfpPowerMeasEval::Evaluate()
{
    // A module change, a loss of signal or an unusable calibration: the next
    // level that can be shown is always logged.
    if (m_pInsertion->Read()) {
        m_fLastLevel = -FLT_MAX;
        return;
    }
    m_calibration.ReadFrom(m_pImage);
    const bool suppressed = IsInhibited(m_ppInhibitList);
    if (suppressed != m_bSuppressed) {
        m_pLosEvent->Write(getElapsedTime(), suppressed);
        m_bSuppressed = suppressed;
    }
    float level = 0.0f;
    if (m_bSuppressed || !m_calibration.Level(m_pImage, &level)) {
        m_fLastLevel = -FLT_MAX;
        return;
    }
    if (std::fabs(level - m_fLastLevel) >= 1.0f) {
        m_pPowerEvent->Write(getElapsedTime(), static_cast<int32_t>(level));
        m_fLastLevel = level;
    }
}

void CSfpPowerMeasEval::Enable()
{
    CEvaluation::Enable();
    m_pImage->Register();
    m_pInsertion->Register();
}

void CSfpPowerMeasEval::Disable()
{
    m_pInsertion->Unregister();
    m_pImage->Unregister();
    CEvaluation::Disable();
}
