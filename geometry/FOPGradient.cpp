// Gradient descriptions with shared settings and their own colour stops.
#include "geometry/FOPGradient.h"

// ---- FOPGradientData

FOPGradientData::FOPGradientData()
    : m_nRefCount(1), m_eType(FOP_GRADIENT_LINEAR), m_crStart(0), m_crEnd(0xFFFFFF), m_nAngle(0), m_nBorder(0),
      m_nOfsX(50), m_nOfsY(50), m_nStartIntensity(100), m_nEndIntensity(100), m_nSteps(255)
{
}

FOPGradientData::FOPGradientData(const FOPGradientData& o)
    : m_nRefCount(1), m_eType(o.m_eType), m_crStart(o.m_crStart), m_crEnd(o.m_crEnd), m_nAngle(o.m_nAngle),
      m_nBorder(o.m_nBorder), m_nOfsX(o.m_nOfsX), m_nOfsY(o.m_nOfsY), m_nStartIntensity(o.m_nStartIntensity),
      m_nEndIntensity(o.m_nEndIntensity), m_nSteps(o.m_nSteps), m_strImageFile(o.m_strImageFile)
{
}

FOPGradientData& FOPGradientData::operator=(const FOPGradientData& o)
{
    m_eType = o.m_eType;
    m_crStart = o.m_crStart;
    m_crEnd = o.m_crEnd;
    m_nAngle = o.m_nAngle;
    m_nBorder = o.m_nBorder;
    m_nOfsX = o.m_nOfsX;
    m_nOfsY = o.m_nOfsY;
    m_nStartIntensity = o.m_nStartIntensity;
    m_nEndIntensity = o.m_nEndIntensity;
    m_nSteps = o.m_nSteps;
    m_strImageFile = o.m_strImageFile;
    return *this;
}

FOPGradientData::~FOPGradientData()
{
}

// ---- FOPGradient

FOPGradient::FOPGradient() : m_pData(new FOPGradientData)
{
}

FOPGradient::FOPGradient(FOPGradientType eType) : m_pData(new FOPGradientData)
{
    m_pData->m_eType = eType;
}

FOPGradient::FOPGradient(FOPGradientType eType, const COLORREF& crStart, const COLORREF& crEnd)
    : m_pData(new FOPGradientData)
{
    m_pData->m_eType = eType;
    m_pData->m_crStart = crStart;
    m_pData->m_crEnd = crEnd;
}

FOPGradient::FOPGradient(const COLORREF& crStart, const COLORREF& crEnd, FOPGradientType eType, WORD nAngle,
                         WORD nOfsX, WORD nOfsY, WORD nBorder, WORD nStartIntensity, WORD nEndIntensity,
                         WORD nSteps, const CString& strImageFile)
    : m_pData(new FOPGradientData)
{
    m_pData->m_eType = eType;
    m_pData->m_crStart = crStart;
    m_pData->m_crEnd = crEnd;
    m_pData->m_nAngle = nAngle;
    m_pData->m_nOfsX = nOfsX;
    m_pData->m_nOfsY = nOfsY;
    m_pData->m_nBorder = nBorder;
    m_pData->m_nStartIntensity = nStartIntensity;
    m_pData->m_nEndIntensity = nEndIntensity;
    m_pData->m_nSteps = nSteps;
    m_pData->m_strImageFile = strImageFile;
}

FOPGradient::FOPGradient(const FOPGradient& other) : m_pData(other.m_pData)
{
    m_arStops.Copy(other.m_arStops);
    ++m_pData->m_nRefCount;
}

FOPGradient& FOPGradient::operator=(const FOPGradient& other)
{
    if (this == &other)
        return *this;
    ++other.m_pData->m_nRefCount;
    Release();
    m_pData = other.m_pData;
    m_arStops.Copy(other.m_arStops);
    return *this;
}

FOPGradient::~FOPGradient()
{
    Release();
}

void FOPGradient::Release()
{
    if (m_pData->m_nRefCount <= 1)
        delete m_pData;
    else
        --m_pData->m_nRefCount;
}

void FOPGradient::BeUnique()
{
    if (m_pData->m_nRefCount == 1)
        return;
    if (m_pData->m_nRefCount != 0)
        --m_pData->m_nRefCount;
    m_pData = new FOPGradientData(*m_pData);
}

void FOPGradient::SetType(FOPGradientType eType)
{
    BeUnique();
    m_pData->m_eType = eType;
}

void FOPGradient::SetStartColor(const COLORREF& cr)
{
    BeUnique();
    m_pData->m_crStart = cr;
}

void FOPGradient::SetEndColor(const COLORREF& cr)
{
    BeUnique();
    m_pData->m_crEnd = cr;
}

void FOPGradient::SetAngle(WORD nAngle)
{
    BeUnique();
    m_pData->m_nAngle = nAngle;
}

void FOPGradient::SetBorder(WORD nBorder)
{
    BeUnique();
    m_pData->m_nBorder = nBorder;
}

void FOPGradient::SetOfsX(WORD nOfsX)
{
    BeUnique();
    m_pData->m_nOfsX = nOfsX;
}

void FOPGradient::SetOfsY(WORD nOfsY)
{
    BeUnique();
    m_pData->m_nOfsY = nOfsY;
}

void FOPGradient::SetStartIntensity(WORD nIntensity)
{
    BeUnique();
    m_pData->m_nStartIntensity = nIntensity;
}

void FOPGradient::SetEndIntensity(WORD nIntensity)
{
    BeUnique();
    m_pData->m_nEndIntensity = nIntensity;
}

void FOPGradient::SetSteps(WORD nSteps)
{
    BeUnique();
    m_pData->m_nSteps = nSteps;
}

void FOPGradient::SetImageFile(const CString& strFile)
{
    // strFile may be this gradient's own text, which BeUnique can free.
    CString file(strFile);
    BeUnique();
    m_pData->m_strImageFile = file;
}

void FOPGradient::UpdateStops(const CArray<FO_COLORSTOP, FO_COLORSTOP>* src)
{
    if (src == &m_arStops)
        return;
    if (src)
        m_arStops.Copy(*src);
    else
        m_arStops.RemoveAll();
}

bool FOPGradient::operator==(const FOPGradient& other) const
{
    if (m_pData == other.m_pData)
        return true;
    const FOPGradientData& a = *m_pData;
    const FOPGradientData& b = *other.m_pData;
    return a.m_eType == b.m_eType && a.m_nAngle == b.m_nAngle && a.m_nBorder == b.m_nBorder
           && a.m_nOfsX == b.m_nOfsX && a.m_nOfsY == b.m_nOfsY && a.m_nSteps == b.m_nSteps
           && a.m_nStartIntensity == b.m_nStartIntensity && a.m_nEndIntensity == b.m_nEndIntensity
           && a.m_crStart == b.m_crStart && a.m_crEnd == b.m_crEnd && a.m_strImageFile == b.m_strImageFile;
}
