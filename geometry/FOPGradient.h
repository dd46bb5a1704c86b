#pragma once
// Description of a gradient fill. The scalar settings live in a reference-
// counted block that copies share until one of them changes a setting (copy
// on write); the colour stops belong to each gradient and are copied.

#include "framework/CArray.h"
#include "framework/CString.h"

enum FOPGradientType
{
    FOP_GRADIENT_LINEAR = 0,
    FOP_GRADIENT_AXIAL = 1,
    FOP_GRADIENT_RADIAL = 2,
    FOP_GRADIENT_ELLIPTICAL = 3,
    FOP_GRADIENT_SQUARE = 4,
    FOP_GRADIENT_RECT = 5
};

// One colour stop: position (0 at the start, 1 at the end), colour and
// alpha (0 transparent, 1 opaque). Twelve bytes.
struct FO_COLORSTOP
{
    float fPosition = 0.0f;
    COLORREF crColor = 0xFFFFFF;
    float fAlpha = 1.0f;
};

// The shared block of settings.
class MVX_API FOPGradientData
{
public:
    FOPGradientData();
    // All settings, reference count 1.
    FOPGradientData(const FOPGradientData& other);
    // All settings; the reference count stays.
    FOPGradientData& operator=(const FOPGradientData& other);
    ~FOPGradientData();

    int m_nRefCount;
    FOPGradientType m_eType;
    COLORREF m_crStart;
    COLORREF m_crEnd;
    WORD m_nAngle;  // tenths of a degree
    WORD m_nBorder; // percent
    WORD m_nOfsX;   // percent
    WORD m_nOfsY;   // percent
    WORD m_nStartIntensity;
    WORD m_nEndIntensity;
    WORD m_nSteps;  // 0: the drawing chooses
    CString m_strImageFile;
};

class MVX_API FOPGradient
{
public:
    FOPGradient();
    explicit FOPGradient(FOPGradientType eType);
    FOPGradient(FOPGradientType eType, const COLORREF& crStart, const COLORREF& crEnd);
    FOPGradient(const COLORREF& crStart, const COLORREF& crEnd, FOPGradientType eType, WORD nAngle, WORD nOfsX,
                WORD nOfsY, WORD nBorder, WORD nStartIntensity, WORD nEndIntensity, WORD nSteps,
                const CString& strImageFile);
    FOPGradient(const FOPGradient& other);
    FOPGradient& operator=(const FOPGradient& other);
    virtual ~FOPGradient();

    FOPGradientType GetType() const { return m_pData->m_eType; }
    COLORREF GetStartColor() const { return m_pData->m_crStart; }
    COLORREF GetEndColor() const { return m_pData->m_crEnd; }
    WORD GetAngle() const { return m_pData->m_nAngle; }
    WORD GetBorder() const { return m_pData->m_nBorder; }
    WORD GetOfsX() const { return m_pData->m_nOfsX; }
    WORD GetOfsY() const { return m_pData->m_nOfsY; }
    WORD GetStartIntensity() const { return m_pData->m_nStartIntensity; }
    WORD GetEndIntensity() const { return m_pData->m_nEndIntensity; }
    WORD GetSteps() const { return m_pData->m_nSteps; }
    CString GetImageFile() const { return m_pData->m_strImageFile; }
    void GetImageFile(CString& strFile) const { strFile = m_pData->m_strImageFile; }

    void SetType(FOPGradientType eType);
    void SetStartColor(const COLORREF& cr);
    void SetEndColor(const COLORREF& cr);
    void SetAngle(WORD nAngle);
    void SetBorder(WORD nBorder);
    void SetOfsX(WORD nOfsX);
    void SetOfsY(WORD nOfsY);
    void SetStartIntensity(WORD nIntensity);
    void SetEndIntensity(WORD nIntensity);
    void SetSteps(WORD nSteps);
    void SetImageFile(const CString& strFile);

    CArray<FO_COLORSTOP, FO_COLORSTOP>* GetStops() { return &m_arStops; }
    const CArray<FO_COLORSTOP, FO_COLORSTOP>* GetStops() const { return &m_arStops; }
    // This gradient's stops become copies of src's (none for a null src).
    void UpdateStops(const CArray<FO_COLORSTOP, FO_COLORSTOP>* src);

    // Whether both share one block of settings.
    bool Equal(const FOPGradient& other) const { return m_pData == other.m_pData; }
    // Same block or equal settings; the stops are not compared.
    bool operator==(const FOPGradient& other) const;
    bool operator!=(const FOPGradient& other) const { return !(*this == other); }

protected:
    void BeUnique();
    void Release();

    FOPGradientData* m_pData;
    CArray<FO_COLORSTOP, FO_COLORSTOP> m_arStops;
};
