// The drawing shape's built-in property ids: their defaults, how a value
// is written by id, and the named accessors of single properties.
//
// A new shape holds no value of its own but the four member texts: every
// read gives the built-in default until a write stores a different value,
// which creates a user property for the id unless a property object of the
// bag answers it.
#include "shapes/core/CFODrawShape.h"

#include "canvas/CFOPCanvasCore.h"
#include "model/CFODataModel.h"
#include "model/CFOPShapeDefaultStyle.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFOBaseProperties.h"
#include "shapes/core/CFOCursorProperties.h"

#include <algorithm>
#include <iterator>

namespace {

// Built-in defaults that do not depend on the library settings.
struct FixedDefault
{
    int nId;
    int nTag;
    int nValue;       // Bool, Int and Color rows
    double dValue;    // Double rows
};

constexpr FixedDefault kFixedDefaults[] = {
    {1005, FO_VALUE::FO_TYPE_BOOL, FALSE, 0},
    {1105, FO_VALUE::FO_TYPE_DOUBLE, 0, 0.0},
    {1106, FO_VALUE::FO_TYPE_DOUBLE, 0, 100.0},
    {1109, FO_VALUE::FO_TYPE_BOOL, FALSE, 0},
    {1300, FO_VALUE::FO_TYPE_BOOL, FALSE, 0},
    {1301, FO_VALUE::FO_TYPE_BOOL, FALSE, 0},
    {1302, FO_VALUE::FO_TYPE_BOOL, FALSE, 0},
    {1303, FO_VALUE::FO_TYPE_BOOL, FALSE, 0},
    {1304, FO_VALUE::FO_TYPE_BOOL, FALSE, 0},
    {1305, FO_VALUE::FO_TYPE_BOOL, FALSE, 0},
    {1306, FO_VALUE::FO_TYPE_BOOL, FALSE, 0},
    {1307, FO_VALUE::FO_TYPE_BOOL, FALSE, 0},
    {1309, FO_VALUE::FO_TYPE_BOOL, TRUE, 0},
    {1310, FO_VALUE::FO_TYPE_BOOL, FALSE, 0},
    {1311, FO_VALUE::FO_TYPE_BOOL, TRUE, 0},
    {1312, FO_VALUE::FO_TYPE_BOOL, FALSE, 0},
    {1313, FO_VALUE::FO_TYPE_BOOL, FALSE, 0},
    {1314, FO_VALUE::FO_TYPE_BOOL, FALSE, 0},
    {1315, FO_VALUE::FO_TYPE_BOOL, FALSE, 0},
    {1316, FO_VALUE::FO_TYPE_BOOL, FALSE, 0},
    {1317, FO_VALUE::FO_TYPE_BOOL, TRUE, 0},
    {1318, FO_VALUE::FO_TYPE_INT, 0, 0},
    {1331, FO_VALUE::FO_TYPE_BOOL, TRUE, 0},
    {1332, FO_VALUE::FO_TYPE_INT, 2, 0},
    {1333, FO_VALUE::FO_TYPE_INT, 0, 0},
    {1501, FO_VALUE::FO_TYPE_INT, 1, 0},
    {1502, FO_VALUE::FO_TYPE_INT, 1, 0},
    {1503, FO_VALUE::FO_TYPE_BOOL, TRUE, 0},
    {1510, FO_VALUE::FO_TYPE_BOOL, FALSE, 0},
    {1511, FO_VALUE::FO_TYPE_BOOL, FALSE, 0},
    {1512, FO_VALUE::FO_TYPE_COLOR, 0, 0},
    {1513, FO_VALUE::FO_TYPE_INT, 0, 0},
    {1514, FO_VALUE::FO_TYPE_BOOL, TRUE, 0},
    {1531, FO_VALUE::FO_TYPE_BOOL, FALSE, 0},
    {1532, FO_VALUE::FO_TYPE_DOUBLE, 0, 1.0},
    {1534, FO_VALUE::FO_TYPE_BOOL, FALSE, 0},
    {1539, FO_VALUE::FO_TYPE_BOOL, TRUE, 0},
    {1540, FO_VALUE::FO_TYPE_BOOL, FALSE, 0},
    {1542, FO_VALUE::FO_TYPE_COLOR, 0xFF, 0},
    {1543, FO_VALUE::FO_TYPE_BOOL, FALSE, 0},
    {1545, FO_VALUE::FO_TYPE_BOOL, FALSE, 0},
    {1548, FO_VALUE::FO_TYPE_INT, 1, 0},
    {1609, FO_VALUE::FO_TYPE_BOOL, TRUE, 0},
    {1700, FO_VALUE::FO_TYPE_BOOL, FALSE, 0},
    {1710, FO_VALUE::FO_TYPE_INT, 3, 0},
    {1714, FO_VALUE::FO_TYPE_BOOL, TRUE, 0},
    {1716, FO_VALUE::FO_TYPE_INT, 3, 0},
    {1717, FO_VALUE::FO_TYPE_INT, 255, 0},
    {1718, FO_VALUE::FO_TYPE_INT, 0, 0},
    {1719, FO_VALUE::FO_TYPE_BOOL, TRUE, 0},
    {1720, FO_VALUE::FO_TYPE_INT, 0, 0},
    {1721, FO_VALUE::FO_TYPE_INT, 0, 0},
    {1722, FO_VALUE::FO_TYPE_INT, 20, 0},
    {1723, FO_VALUE::FO_TYPE_INT, 0, 0},
    {1724, FO_VALUE::FO_TYPE_INT, 0, 0},
    {1733, FO_VALUE::FO_TYPE_BOOL, FALSE, 0},
    {1734, FO_VALUE::FO_TYPE_BOOL, TRUE, 0},
    {1805, FO_VALUE::FO_TYPE_BOOL, TRUE, 0},
    {1900, FO_VALUE::FO_TYPE_INT, 0, 0},
    {1901, FO_VALUE::FO_TYPE_INT, 0, 0},
    {1935, FO_VALUE::FO_TYPE_INT, -1, 0},
    {1936, FO_VALUE::FO_TYPE_INT, 0, 0},
    {1937, FO_VALUE::FO_TYPE_INT, 0, 0},
};

// The look-up searches the rows by halves.
constexpr bool RowsInIdOrder()
{
    for (size_t i = 1; i < std::size(kFixedDefaults); i++)
        if (kFixedDefaults[i - 1].nId >= kFixedDefaults[i].nId)
            return false;
    return true;
}
static_assert(RowsInIdOrder(), "the fixed defaults must stay in ascending id order");

// Built-in text properties whose default is the empty text.
const int kEmptyTextIds[] = {1003, 1004, 1110, 1350, 1351, 1352, 1535, 1541, 1546,
                             1725, 1902, 1903, 1904, 1925, 1926, 1933};

void SetTagged(FO_VALUE& v, int nTag)
{
    v.m_nValueType = nTag;
}

void SetBool(FO_VALUE& v, BOOL b)
{
    SetTagged(v, FO_VALUE::FO_TYPE_BOOL);
    v.m_bValue = b;
}

void SetInt(FO_VALUE& v, int n)
{
    SetTagged(v, FO_VALUE::FO_TYPE_INT);
    v.m_nValue = n;
}

void SetColor(FO_VALUE& v, COLORREF cr)
{
    SetTagged(v, FO_VALUE::FO_TYPE_COLOR);
    v.m_crValue = cr;
}

void SetText(FO_VALUE& v, const CString& s)
{
    SetTagged(v, FO_VALUE::FO_TYPE_STRING);
    v.m_strValue = s;
}

// A user property of the value's own kind; FALSE for a tag above 7.
BOOL AddUserPropertyOfKind(CFODrawShape& shape, int nPropId, const FO_VALUE& value, const CString& strName)
{
    switch (value.m_nValueType) {
    case FO_VALUE::FO_TYPE_BOOL:
        shape.AddBoolUserProperty(nPropId, value.m_bValue, strName);
        break;
    case FO_VALUE::FO_TYPE_STRING:
        shape.AddStringUserProperty(nPropId, value.m_strValue, strName);
        break;
    case FO_VALUE::FO_TYPE_INT:
        shape.AddIntUserProperty(nPropId, value.m_nValue, strName);
        break;
    case FO_VALUE::FO_TYPE_FLOAT:
        shape.AddFloatUserProperty(nPropId, value.m_fValue, strName);
        break;
    case FO_VALUE::FO_TYPE_DOUBLE:
        shape.AddDoubleUserProperty(nPropId, value.m_dValue, strName);
        break;
    case FO_VALUE::FO_TYPE_DWORD:
        shape.AddDWordUserProperty(nPropId, long(value.m_dwValue), strName);
        break;
    case FO_VALUE::FO_TYPE_DATETIME:
        shape.AddDateUserProperty(nPropId, DATE(value.m_dtValue), strName);
        break;
    case FO_VALUE::FO_TYPE_COLOR:
        shape.AddColorUserProperty(nPropId, long(value.m_crValue), strName);
        break;
    default:
        return FALSE;
    }
    return TRUE;
}

} // namespace

void FOEnableDefStyle(const int& bEnable)
{
    gfxData.m_bEnableDefStyle = bEnable;
}

void CFODrawShape::TakeDefaultStyle(CFOPShapeDefaultStyle& style) const
{
    style = *gfxDefStyleData.GetCurDefStyle();
    if (m_pModel)
        style = m_pModel->m_DefaultStyle;
}

int CFODrawShape::DoGetInitPropValue(FO_VALUE& value, const int& nPropId) const
{
    value.m_bDefaultFound = FALSE;
    if (nPropId < 2000) {
        // Read in place: a copy of the style for every default read costs
        // more than the read.
        const CFOPShapeDefaultStyle& style = m_pModel ? m_pModel->m_DefaultStyle : *gfxDefStyleData.GetCurDefStyle();
        const BOOL bStyle = gfxData.m_bEnableDefStyle;
        // Asked only by the line rows below.
        auto closed = [this] { return IsShapeClosed(); };
        value.m_bDefaultFound = TRUE;
        switch (nPropId) {
        case 1308:
            SetBool(value, gfxData.m_bDefExpandFromCenter);
            return 1;
        case 1400:
            SetInt(value, bStyle ? style.m_nStartArrow : gfxData.m_nDefStartArrow);
            return 1;
        case 1401:
            SetInt(value, bStyle ? style.m_nEndArrow : gfxData.m_nDefEndArrow);
            return 1;
        case 1402:
            SetInt(value, gfxData.m_nDefStartArrowWidth);
            return 1;
        case 1403:
            SetInt(value, gfxData.m_nDefEndArrowWidth);
            return 1;
        case 1404:
            SetInt(value, gfxData.m_nDefStartArrowLength);
            return 1;
        case 1405:
            SetInt(value, gfxData.m_nDefEndArrowLength);
            return 1;
        case 1504:
            if (bStyle && style.m_strFaceName != "Times New Roman")
                SetText(value, style.m_strFaceName);
            else
                SetText(value, gfxData.m_strDefaultFontFaceName);
            return 1;
        case 1505:
            SetInt(value, bStyle ? style.m_nPointSize : gfxData.m_nDefaultFontSize);
            return 1;
        case 1506: {
            int nHeight = gfxData.m_nDefaultFontSize;
            if (bStyle) {
                int nSize = style.m_nPointSize;
                nHeight = CFODrawHelper::GetLogPoint(nSize, nullptr, 1);
            }
            SetInt(value, nHeight);
            return 1;
        }
        case 1507:
            SetColor(value, bStyle ? style.m_crFontColor : gfxData.m_crDefaultFontColor);
            return 1;
        case 1508:
            SetInt(value, bStyle ? style.m_nWeight : gfxData.m_nDefaultFontWeight);
            return 1;
        case 1509:
            SetBool(value, bStyle ? style.m_bItalic : FALSE);
            return 1;
        case 1701:
            SetInt(value, !bStyle ? gfxData.m_nDefaultLineWidth
                                  : (closed() ? style.m_nLineWidth : style.m_nLineShapeWidth));
            return 1;
        case 1702:
            SetColor(value, !bStyle ? gfxData.m_crDefaultLineColor
                                    : (closed() ? style.m_crLineColor : style.m_crLineShapeColor));
            return 1;
        case 1703:
            SetInt(value, gfxData.m_nDefaultPenStyle);
            return 1;
        case 1704:
            SetBool(value, bStyle && (closed() ? style.m_nLineWidth : style.m_nLineShapeWidth) == 0);
            return 1;
        case 1705:
            SetColor(value, bStyle ? style.m_crShadowColor : gfxData.m_crDefaultShadowColor);
            return 1;
        case 1706:
            SetColor(value, gfxData.m_crDefaultShadowPatternColor);
            return 1;
        case 1707:
            SetInt(value, gfxData.m_nDefShadowOffsetX);
            return 1;
        case 1708:
            SetInt(value, gfxData.m_nDefShadowOffsetY);
            return 1;
        case 1709:
            SetInt(value, bStyle ? (style.m_bShadow ? 1 : 0) : 1);
            return 1;
        case 1711:
            SetBool(value, bStyle ? style.m_bShadow : FALSE);
            return 1;
        case 1712:
            SetColor(value, bStyle ? style.m_crFillColor : gfxData.m_crDefShapeFillColor);
            return 1;
        case 1713:
            SetColor(value, bStyle ? style.m_crPatternColor : gfxData.m_crDefaultPatternColor);
            return 1;
        case 1715:
            SetInt(value, bStyle ? style.m_nBrushType : gfxData.m_nDefBrushType);
            return 1;
        default:
            break;
        }
        // The rows are in id order; drawing reads several of them per shape.
        const FixedDefault* pRow = std::lower_bound(
            std::begin(kFixedDefaults), std::end(kFixedDefaults), nPropId,
            [](const FixedDefault& row, int nId) { return row.nId < nId; });
        if (pRow != std::end(kFixedDefaults) && pRow->nId == nPropId) {
            const FixedDefault& row = *pRow;
            SetTagged(value, row.nTag);
            if (row.nTag == FO_VALUE::FO_TYPE_BOOL)
                value.m_bValue = row.nValue;
            else if (row.nTag == FO_VALUE::FO_TYPE_INT)
                value.m_nValue = row.nValue;
            else if (row.nTag == FO_VALUE::FO_TYPE_COLOR)
                value.m_crValue = COLORREF(row.nValue);
            else
                value.m_dValue = row.dValue;
            return 1;
        }
        for (int nId : kEmptyTextIds)
            if (nId == nPropId) {
                SetText(value, CString());
                return 1;
            }
        // No row: perhaps a family's custom property.
        value.m_bDefaultFound = FALSE;
    }
    CFODrawShape* self = const_cast<CFODrawShape*>(this);
    if (!m_bCustPropInit) {
        self->m_arCustProp.RemoveAll();
        self->DoAddCustProp();
        VxDraw()->DoInitDefaultProp(self->m_arCustProp);
        self->m_bCustPropInit = TRUE;
    }
    for (int i = 0; i < m_arCustProp.GetSize(); i++)
        if (m_arCustProp[i].m_nId == nPropId) {
            value = m_arCustProp[i].m_varValue;
            return 1;
        }
    return 0;
}

void CFODrawShape::DoAddCustProp()
{
    m_arCustProp.RemoveAll();
}

CFOBaseProperties* CFODrawShape::DoInitAndAdd(const int& nPropId, const FO_VALUE& value)
{
    if (nPropId < 2000) {
        const CString strName;
        switch (nPropId) {
        case 1700:
            AddBoolUserProperty(nPropId, value.m_bValue, strName);
            break;
        case 1717:
        case 1901:
            AddIntUserProperty(nPropId, value.m_nValue, strName);
            break;
        case 1903:
            AddStringUserProperty(nPropId, value.m_strValue, strName);
            break;
        default:
            if (!AddUserPropertyOfKind(*this, nPropId, value, strName))
                return nullptr;
            break;
        }
        return GetProperty(nPropId);
    }
    if (!m_bCustPropInit) {
        FO_VALUE scratch;
        DoGetInitPropValue(scratch, nPropId);
    }
    for (int i = 0; i < m_arCustProp.GetSize(); i++) {
        if (m_arCustProp[i].m_nId != nPropId)
            continue;
        const CString strName = m_arCustProp[i].m_strName;
        if (!AddUserPropertyOfKind(*this, nPropId, value, strName))
            return nullptr;
        return GetProperty(nPropId);
    }
    return nullptr;
}

int CFODrawShape::PutPropValue(const int& nPropId, const FO_VALUE& value)
{
    CString* pMember = nullptr;
    switch (nPropId) {
    case 1000:
        pMember = &m_strObjectName;
        break;
    case 1001:
        pMember = &m_strObjectCaption;
        break;
    case 1002:
        pMember = &m_strKeyId1;
        break;
    case 1544:
        pMember = &m_strValueCondition;
        break;
    default:
        break;
    }
    if (pMember) {
        // The text field, whatever the tag.
        *pMember = value.m_strValue;
        m_nNameIndex = 0;
        TellCanvas(nPropId, nullptr);
        return 1;
    }

    // Point size and height travel together.
    if (nPropId == 1505 || nPropId == 1506) {
        const int nOther = nPropId == 1505 ? 1506 : 1505;
        FO_VALUE other(value);
        int nGiven = value.m_nValue;
        other.m_nValue = nPropId == 1505 ? GetLogFontPoint(nGiven, nullptr, 1) : GetPointFromLog(nGiven, nullptr, 1);
        CFOBaseProperties* pHolder = GetProperty(nOther);
        if (!pHolder) {
            FO_VALUE def;
            if (DoGetInitPropValue(def, nOther) && def != other)
                pHolder = DoInitAndAdd(nOther, value);
        }
        if (pHolder) {
            CFOBaseProperties* pCopy = pHolder->Copy();
            if (pCopy->PutValue(nOther, other))
                ChangeProperty(pCopy);
            else
                delete pCopy;
        }
    }

    CFOBaseProperties* pHolder = GetProperty(nPropId);
    if (!pHolder) {
        FO_VALUE def;
        if (!DoGetInitPropValue(def, nPropId) || value == def)
            return 0;
        pHolder = DoInitAndAdd(nPropId, value);
        if (!pHolder)
            return 0;
    }
    CFOBaseProperties* pCopy = pHolder->Copy();
    if (!pCopy->PutValue(nPropId, value)) {
        delete pCopy;
        return 0;
    }

    if (nPropId == 1701)
        ReleaseTrackPenObject();
    if (nPropId == 1925)
        DoStateChange(value.m_strValue);
    if (nPropId >= 1504 && nPropId <= 1511)
        ReleaseFontObject();
    else if (nPropId == 1701) {
        ReleaseTrackPenObject();
        ReleasePenObject();
    } else if (nPropId >= 1702 && nPropId <= 1704)
        ReleasePenObject();
    else if (nPropId == 1705 || nPropId == 1706 || nPropId == 1709 || nPropId == 1710)
        ReleaseShadowBrushObject();
    else if (nPropId >= 1712 && nPropId <= 1716)
        ReleaseBrushObject();

    ChangeProperty(pCopy);
    return 1;
}

int CFODrawShape::GetLogFontPoint(const int& nPointSize, CDC* pDC, int bVertical)
{
    return CFODrawHelper::GetLogPoint(nPointSize, pDC, bVertical);
}

int CFODrawShape::GetPointFromLog(const int& nLogical, CDC* pDC, int bVertical)
{
    return CFODrawHelper::GetPointFromLog(nLogical, pDC, bVertical);
}

void CFODrawShape::DoPreProp()
{
    if (m_bCacheValid)
        return;
    m_bCacheDisabled = ReadBool(1733, FALSE);
    if (m_bCacheDisabled)
        m_bDisabled = TRUE;
    m_nCacheLineWidth = ReadInt(1701, gfxData.m_nDefaultLineWidth);
    m_crCacheLineColor = ReadColor(1702, gfxData.m_crDefaultLineColor);
    m_crCacheBkColor = ReadColor(1712, 0xFFFFFF);
    m_crCachePatternColor = ReadColor(1713, gfxData.m_crDefaultPatternColor);
    m_nCacheBrushType = ReadInt(1715, gfxData.m_nDefBrushType);
    m_crCacheShadowColor = ReadColor(1705, gfxData.m_crDefaultShadowColor);
    m_crCacheShadowPatternColor = ReadColor(1706, gfxData.m_crDefaultShadowPatternColor);
    m_crCacheFontColor = ReadColor(1507, gfxData.m_crDefaultFontColor);
    m_bCacheValid = TRUE;
    m_bCacheNullPen = ReadBool(1704, FALSE);
    m_bCacheLabelShow = GetWithLabelShow();
    if (m_bDisabled) {
        m_crCacheBkColor = gfxData.m_clrBtnFace;
        m_crCachePatternColor = gfxData.m_clrBtnFace;
        m_crCacheLineColor = gfxData.m_clrBtnShadow;
        m_crCacheFontColor = gfxData.m_clrBtnShadow;
    }
}

// ---- Reading and writing single properties

int CFODrawShape::ReadInt(int nPropId, int nFallback) const
{
    FO_VALUE v;
    return GetPropValue(v, nPropId) ? v.m_nValue : nFallback;
}

BOOL CFODrawShape::ReadBool(int nPropId, BOOL bFallback) const
{
    FO_VALUE v;
    return GetPropValue(v, nPropId) ? v.m_bValue : bFallback;
}

COLORREF CFODrawShape::ReadColor(int nPropId, COLORREF crFallback) const
{
    FO_VALUE v;
    return GetPropValue(v, nPropId) ? v.m_crValue : crFallback;
}

double CFODrawShape::ReadDouble(int nPropId, double dFallback) const
{
    FO_VALUE v;
    return GetPropValue(v, nPropId) ? v.m_dValue : dFallback;
}

CString CFODrawShape::ReadString(int nPropId, const CString& strFallback) const
{
    FO_VALUE v;
    return GetPropValue(v, nPropId) ? v.m_strValue : strFallback;
}

void CFODrawShape::WriteInt(int nPropId, int nValue)
{
    PutPropIntValue(nPropId, nValue);
}

void CFODrawShape::WriteBool(int nPropId, BOOL bValue)
{
    PutPropBoolValue(nPropId, bValue);
}

void CFODrawShape::WriteColor(int nPropId, COLORREF crValue)
{
    const unsigned long cr = crValue;
    PutPropColorValue(nPropId, cr);
}

void CFODrawShape::WriteDouble(int nPropId, double dValue)
{
    PutPropDoubleValue(nPropId, dValue);
}

void CFODrawShape::WriteString(int nPropId, const CString& strValue)
{
    const char* psz = strValue;
    PutPropStringValue(nPropId, psz);
}

// ---- The named accessors

UINT CFODrawShape::GetLayer() const
{
    return UINT(ReadInt(1718, 0));
}

void CFODrawShape::SetLayer(const UINT& nLayer)
{
    WriteInt(1718, int(nLayer));
}

BOOL CFODrawShape::IsResizeProtect() const
{
    return ReadBool(1300, FALSE);
}

BOOL CFODrawShape::GetWithLabelEditing() const
{
    return ReadBool(1331, TRUE);
}

CString CFODrawShape::GetStateType() const
{
    return ReadString(1925, CString());
}

void CFODrawShape::SetStateType(const CString& strState)
{
    WriteString(1925, strState);
}

void CFODrawShape::SetObjectName(const CString& strName)
{
    m_strObjectName = strName;
    m_nNameIndex = 0;
    TellCanvas(1000, nullptr);
}

CString CFODrawShape::GetObjectCaption() const
{
    return gfxData.m_bWithStateMode ? m_strStateCaption : m_strObjectCaption;
}

void CFODrawShape::SetObjectCaption(const CString& strCaption)
{
    if (gfxData.m_bWithStateMode) {
        m_strStateCaption = strCaption;
        return;
    }
    m_strObjectCaption = strCaption;
    m_nNameIndex = 0;
    TellCanvas(1001, nullptr);
}

void CFODrawShape::SetKeyId1(const CString& strId)
{
    m_strKeyId1 = strId;
    TellCanvas(1002, nullptr);
}

CString CFODrawShape::GetKeyId2() const { return ReadString(1003, CString()); }
void CFODrawShape::SetKeyId2(const CString& s) { WriteString(1003, s); }
CString CFODrawShape::GetKeyId3() const { return ReadString(1004, CString()); }
void CFODrawShape::SetKeyId3(const CString& s) { WriteString(1004, s); }
double CFODrawShape::GetMinValue() const { return ReadDouble(1105, 0.0); }
void CFODrawShape::SetMinValue(const double& d) { WriteDouble(1105, d); }
double CFODrawShape::GetMaxValue() const { return ReadDouble(1106, 100.0); }
void CFODrawShape::SetMaxValue(const double& d) { WriteDouble(1106, d); }
BOOL CFODrawShape::IsNeedForDB() const { return ReadBool(1109, FALSE); }
void CFODrawShape::SetNeedForDB(const BOOL& b) { WriteBool(1109, b); }
CString CFODrawShape::GetDBVarName() const { return ReadString(1110, CString()); }
void CFODrawShape::ResetDBVarName() { WriteString(1110, CString()); }
void CFODrawShape::SetDBVarName(const CString& s) { WriteString(1110, s); }
void CFODrawShape::SetResizeProtect(const BOOL& b) { WriteBool(1300, b); }
BOOL CFODrawShape::IsSelectProtect() const { return ReadBool(1301, FALSE); }
void CFODrawShape::SetSelectProtect(const BOOL& b) { WriteBool(1301, b); }
BOOL CFODrawShape::IsMoveProtect() const { return ReadBool(1302, FALSE); }
void CFODrawShape::SetMoveProtect(const BOOL& b) { WriteBool(1302, b); }
BOOL CFODrawShape::IsRotateProtect() const { return ReadBool(1303, FALSE); }
void CFODrawShape::SetRotateProtect(const BOOL& b) { WriteBool(1303, b); }
BOOL CFODrawShape::IsPrintProtect() const { return ReadBool(1304, FALSE); }
void CFODrawShape::SetPrintProtect(const BOOL& b) { WriteBool(1304, b); }
BOOL CFODrawShape::IsCopyProtect() const { return ReadBool(1305, FALSE); }
void CFODrawShape::SetCopyProtect(const BOOL& b) { WriteBool(1305, b); }
BOOL CFODrawShape::IsDeleteProtect() const { return ReadBool(1306, FALSE); }
void CFODrawShape::SetDeleteProtect(const BOOL& b) { WriteBool(1306, b); }
BOOL CFODrawShape::IsAspectRatio() const { return ReadBool(1307, FALSE); }
void CFODrawShape::SetAspectRatio(const BOOL& b) { WriteBool(1307, b); }
BOOL CFODrawShape::IsAllowExpandWithCenter() const { return ReadBool(1308, gfxData.m_bDefExpandFromCenter); }
void CFODrawShape::EnableEditExpandWithCenter(const BOOL& b) { WriteBool(1308, b); }

BOOL CFODrawShape::IsVisible() const
{
    if (gfxData.m_bWithStateMode && !m_bStateVisible)
        return FALSE;
    return ReadBool(1309, TRUE);
}

void CFODrawShape::SetVisible(const BOOL& b)
{
    WriteBool(1309, b);
    if (m_pModel)
        m_pModel->EnableRebuild(TRUE);
}

BOOL CFODrawShape::IsLock() const
{
    if (gfxData.m_bWithStateMode && m_bStateLock == 1)
        return TRUE;
    return ReadBool(1310, FALSE);
}

void CFODrawShape::LockComp(const BOOL& b) { WriteBool(1310, b); }
BOOL CFODrawShape::IsTabOrderProtect() const { return ReadBool(1311, TRUE); }
void CFODrawShape::SetTabOrderProtect(const BOOL& b) { WriteBool(1311, b); }
BOOL CFODrawShape::IsXPosProtect() const { return ReadBool(1312, FALSE); }
void CFODrawShape::SetXPosProtect(const BOOL& b) { WriteBool(1312, b); }
BOOL CFODrawShape::IsYPosProtect() const { return ReadBool(1313, FALSE); }
void CFODrawShape::SetYPosProtect(const BOOL& b) { WriteBool(1313, b); }
BOOL CFODrawShape::IsWidthProtect() const { return ReadBool(1314, FALSE); }
void CFODrawShape::SetWidthProtect(const BOOL& b) { WriteBool(1314, b); }
BOOL CFODrawShape::IsHeightProtect() const { return ReadBool(1315, FALSE); }
void CFODrawShape::SetHeightProtect(const BOOL& b) { WriteBool(1315, b); }
BOOL CFODrawShape::IsAutoTextSize() const { return ReadBool(1316, FALSE); }
void CFODrawShape::SetAutoTextSize(const BOOL& b) { WriteBool(1316, b); }
BOOL CFODrawShape::GetWithLabelRotating() const { return ReadBool(1317, TRUE); }
void CFODrawShape::SetWithLabelRotating(const BOOL& b) { WriteBool(1317, b); }
int CFODrawShape::GetInitRotate() const { return ReadInt(1318, 0); }
void CFODrawShape::SetInitRotate(const int& n) { WriteInt(1318, n); }
void CFODrawShape::SetWithLabelEditing(const BOOL& b) { WriteBool(1331, b); }
int CFODrawShape::GetLabelPosition() const { return ReadInt(1332, 2); }
void CFODrawShape::SetLabelPosition(const int& n) { WriteInt(1332, n); }
int CFODrawShape::GetFontArtType() const { return ReadInt(1333, 0); }
void CFODrawShape::SetFontArtType(const int& n) { WriteInt(1333, n); }
int CFODrawShape::GetStartArrowType() const { return ReadInt(1400, gfxData.m_nDefStartArrow); }
void CFODrawShape::SetStartArrowType(const int& n) { WriteInt(1400, n); }

void CFODrawShape::SetStartArrowType2(const int& n)
{
    if (PutPropIntValue(1400, n))
        BuildLineStartObject(n);
}

int CFODrawShape::GetEndArrowType() const { return ReadInt(1401, gfxData.m_nDefEndArrow); }
void CFODrawShape::SetEndArrowType(const int& n) { WriteInt(1401, n); }

void CFODrawShape::SetEndArrowType2(const int& n)
{
    if (PutPropIntValue(1401, n))
        BuildLineEndObject(n);
}

int CFODrawShape::GetStartArrowWidth() const { return ReadInt(1402, gfxData.m_nDefStartArrowWidth); }

void CFODrawShape::SetStartArrowWidth(const int& n)
{
    WriteInt(1402, n);
    DoEndPropChange();
}

int CFODrawShape::GetEndArrowWidth() const { return ReadInt(1403, gfxData.m_nDefEndArrowWidth); }

void CFODrawShape::SetEndArrowWidth(const int& n)
{
    WriteInt(1403, n);
    DoEndPropChange();
}

int CFODrawShape::GetStartArrowLength() const { return ReadInt(1404, gfxData.m_nDefStartArrowLength); }

void CFODrawShape::SetStartArrowLength(const int& n)
{
    WriteInt(1404, n);
    DoEndPropChange();
}

int CFODrawShape::GetEndArrowLength() const { return ReadInt(1405, gfxData.m_nDefEndArrowLength); }

void CFODrawShape::SetEndArrowLength(const int& n)
{
    WriteInt(1405, n);
    DoEndPropChange();
}

int CFODrawShape::GetTextHorzAlignment() const { return ReadInt(1501, 1); }
void CFODrawShape::SetTextHorzAlignment(const int& n) { WriteInt(1501, n); }
int CFODrawShape::GetTextVertAlignment() const { return ReadInt(1502, 1); }
void CFODrawShape::SetTextVertAlignment(const int& n) { WriteInt(1502, n); }
BOOL CFODrawShape::IsMultiLine() const { return ReadBool(1503, TRUE); }
void CFODrawShape::SetMultiLine(const BOOL& b) { WriteBool(1503, b); }
CString CFODrawShape::GetFaceName() const { return ReadString(1504, gfxData.m_strDefaultFontFaceName); }

void CFODrawShape::SetFaceName(const char* lpszFaceName)
{
    if (lpszFaceName)
        WriteString(1504, CString(lpszFaceName));
}

int CFODrawShape::GetPointSize() const { return ReadInt(1505, 12); }

void CFODrawShape::SetPointSize(const int& nSize, CDC*)
{
    if (nSize >= 2)
        WriteInt(1505, nSize);
}

int CFODrawShape::GetHeight() const { return ReadInt(1506, 9); }
void CFODrawShape::SetHeight(const int& n) { WriteInt(1506, n); }
COLORREF CFODrawShape::GetFontColor() const { return ReadColor(1507, gfxData.m_crDefaultFontColor); }
void CFODrawShape::SetFontColor(const COLORREF& cr) { WriteColor(1507, cr); }
int CFODrawShape::GetWeight() const { return ReadInt(1508, gfxData.m_nDefaultFontWeight); }

void CFODrawShape::SetWeight(const int& n)
{
    if (n >= 0 && n <= 1000)
        WriteInt(1508, n);
}

BOOL CFODrawShape::GetItalic() const { return ReadBool(1509, FALSE); }
void CFODrawShape::SetItalic(const BOOL& b) { WriteBool(1509, b); }
BOOL CFODrawShape::GetUnderline() const { return ReadBool(1510, FALSE); }
void CFODrawShape::SetUnderline(const BOOL& b) { WriteBool(1510, b); }
BOOL CFODrawShape::GetStrikeout() const { return ReadBool(1511, FALSE); }
void CFODrawShape::SetStrikeout(const BOOL& b) { WriteBool(1511, b); }
COLORREF CFODrawShape::GetBulletedColor() const { return ReadColor(1512, 0); }
void CFODrawShape::SetBulletedColor(const COLORREF& cr) { WriteColor(1512, cr); }
int CFODrawShape::GetBulletedType() const { return ReadInt(1513, 0); }
void CFODrawShape::SetBulletedType(const int& n) { WriteInt(1513, n); }
BOOL CFODrawShape::IsWordBreak() const { return ReadBool(1514, TRUE); }
void CFODrawShape::SetWordBreak(const BOOL& b) { WriteBool(1514, b); }
BOOL CFODrawShape::IsFlat() const { return ReadBool(1700, FALSE); }
void CFODrawShape::SetFlat(const BOOL& b) { WriteBool(1700, b); }
int CFODrawShape::GetLineWidth() const { return ReadInt(1701, gfxData.m_nDefaultLineWidth); }

void CFODrawShape::SetLineWidth(const int& n)
{
    ReleaseTrackPenObject();
    WriteInt(1701, n);
}

COLORREF CFODrawShape::GetLineColor() const { return ReadColor(1702, gfxData.m_crDefaultLineColor); }
void CFODrawShape::SetLineColor(const COLORREF& cr) { WriteColor(1702, cr); }
int CFODrawShape::GetPenStyle() const { return ReadInt(1703, gfxData.m_nDefaultPenStyle); }
void CFODrawShape::SetPenStyle(const int& n) { WriteInt(1703, n); }
BOOL CFODrawShape::IsNullPen() const { return ReadBool(1704, FALSE); }
void CFODrawShape::SetNullPen(const BOOL& b) { WriteBool(1704, b); }
COLORREF CFODrawShape::GetShadowColor() const { return ReadColor(1705, gfxData.m_crDefaultShadowColor); }
void CFODrawShape::SetShadowColor(const COLORREF& cr) { WriteColor(1705, cr); }

COLORREF CFODrawShape::GetShadowPatternColor() const
{
    return ReadColor(1706, gfxData.m_crDefaultShadowPatternColor);
}

void CFODrawShape::SetShadowPatternColor(const COLORREF& cr) { WriteColor(1706, cr); }
int CFODrawShape::GetShadowOffsetX() const { return ReadInt(1707, gfxData.m_nDefShadowOffsetX); }
void CFODrawShape::SetShadowOffsetX(const int& n) { WriteInt(1707, n); }
int CFODrawShape::GetShadowOffsetY() const { return ReadInt(1708, gfxData.m_nDefShadowOffsetY); }
void CFODrawShape::SetShadowOffsetY(const int& n) { WriteInt(1708, n); }
int CFODrawShape::GetShadowBrushType() const { return ReadInt(1709, 1); }
void CFODrawShape::SetShadowBrushType(const int& n) { WriteInt(1709, n); }
int CFODrawShape::GetShadowBrushHatch() const { return ReadInt(1710, 3); }

void CFODrawShape::SetShadowBrushHatch(const int& n)
{
    if (n >= 0 && n <= 5)
        WriteInt(1710, n);
}

BOOL CFODrawShape::GetShadow() const { return ReadBool(1711, FALSE); }
void CFODrawShape::SetShadow(const BOOL& b) { WriteBool(1711, b); }
COLORREF CFODrawShape::GetBkColor() const { return ReadColor(1712, gfxData.m_crDefShapeFillColor); }

void CFODrawShape::SetBkColor(const COLORREF& cr)
{
    ReleaseBrushObject();
    WriteColor(1712, cr);
}

COLORREF CFODrawShape::GetPatternColor() const { return ReadColor(1713, gfxData.m_crDefaultPatternColor); }

void CFODrawShape::SetPatternColor(const COLORREF& cr)
{
    ReleaseBrushObject();
    WriteColor(1713, cr);
}

BOOL CFODrawShape::GetTransparent() const { return ReadBool(1714, TRUE); }

void CFODrawShape::SetTransparent(const BOOL& b)
{
    ReleaseBrushObject();
    WriteBool(1714, b);
}

int CFODrawShape::GetBrushType() const { return ReadInt(1715, gfxData.m_nDefBrushType); }

void CFODrawShape::SetBrushType(const int& n)
{
    ReleaseBrushObject();
    WriteInt(1715, gfxData.m_bSimpleFill && n >= 3 ? 1 : n);
}

int CFODrawShape::GetBrushHatch() const { return ReadInt(1716, 3); }

void CFODrawShape::SetBrushHatch(const int& n)
{
    ReleaseBrushObject();
    if (n >= 0 && n <= 5)
        WriteInt(1716, n);
}

int CFODrawShape::GetTransparentValue() const { return ReadInt(1717, 255); }
void CFODrawShape::SetTransparentValue(const BYTE& n) { WriteInt(1717, n); }
BOOL CFODrawShape::GetWithLabelShow() const { return ReadBool(1719, TRUE); }
void CFODrawShape::SetWithLabelShow(const BOOL& b) { WriteBool(1719, b); }
BOOL CFODrawShape::IsDisabled() const { return ReadBool(1733, FALSE); }
void CFODrawShape::SetDisabled(const BOOL& b) { WriteBool(1733, b); }

BOOL CFODrawShape::IsSVGExport() const
{
    const BOOL bStored = ReadBool(1805, FALSE);
    return gfxData.m_bInvertSVGExport ? !bStored : bStored;
}

void CFODrawShape::SetSVGExport(const BOOL& b) { WriteBool(1805, b); }
int CFODrawShape::GetEventType() const { return ReadInt(1900, 0); }
void CFODrawShape::SetEventType(const int& n) { WriteInt(1900, n); }

int CFODrawShape::GetCursorType() const
{
    const CFOCursorProperties* pCursor = GetDefaultCursorProperty();
    return pCursor ? pCursor->GetCursorType() : 0;
}

CString CFODrawShape::GetEventString() const { return ReadString(1902, CString()); }
void CFODrawShape::SetEventString(const CString& s) { WriteString(1902, s); }
CString CFODrawShape::GetToolTip() const { return ReadString(1903, gfxData.m_strDefToolTip); }
void CFODrawShape::SetToolTip(const CString& s) { WriteString(1903, s); }
CString CFODrawShape::GetValueChangeScript() const { return ReadString(1904, CString()); }
void CFODrawShape::SetValueChangeScript(const CString& s) { WriteString(1904, s); }
CString CFODrawShape::GetStateString() const { return ReadString(1926, CString()); }
void CFODrawShape::SetStateString(const CString& s) { WriteString(1926, s); }
