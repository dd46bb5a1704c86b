// Values, states and group-wide properties of the composite: the state text
// restyles children by key, the value-change script restyles the whole
// composite by value band, and group setters give one property to the
// composite and all its children at once.
//
// State and value texts come from documents, so every piece is read
// defensively: empty pieces are skipped, missing separators give short
// item lists that the commands reject, and numbers are kept in range.
#include "shapes/composite/CFOCompositeShape.h"

#include "canvas/CFOPCanvasCore.h"
#include "framework/CArray.h"
#include "framework/CDC.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "shapes/composite/FOCompositeKinds.h"
#include "shapes/composite/FOCompositeStateIds.h"
#include "shapes/core/FO_VALUE.h"
#include "shapes/ports/CFOPortShape.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>

using namespace FOComposite;
namespace FOCompValues {}
using namespace FOCompValues;

namespace FOCompValues {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}


// Three fields of one or two hexadecimal digits each, red first; blanks
// before a field are skipped and reading stops at the first field that
// does not read, so the fields left count as 0. Signs are not read: a
// channel never leaves 0..255.
COLORREF FOCompositeScriptColour(const CString& strText)
{
    const char* p = strText;
    unsigned int channel[3] = {0, 0, 0};
    for (unsigned int& c : channel) {
        while (*p && std::isspace((unsigned char)*p))
            ++p;
        const int h = HexDigit(*p);
        if (h < 0)
            break;
        c = unsigned(h);
        ++p;
        const int l = HexDigit(*p);
        if (l >= 0) {
            c = c * 16 + unsigned(l);
            ++p;
        }
    }
    return COLORREF(channel[0] + channel[1] * 256 + channel[2] * 65536);
}

// A decimal number truncated toward zero; text that is not a number gives
// 0 and numbers beyond the int range stop at its ends.
int FOCompositeScriptNumber(const CString& strText)
{
    const double d = std::atof(strText);
    if (std::isnan(d))
        return 0;
    if (d >= double(INT_MAX))
        return INT_MAX;
    if (d <= double(INT_MIN))
        return INT_MIN;
    return int(d);
}

FO_VALUE MakeValue(int nType)
{
    FO_VALUE v;
    v.m_nValueType = nType;
    return v;
}

FO_VALUE IntValue(int n)
{
    FO_VALUE v = MakeValue(FO_VALUE::FO_TYPE_INT);
    v.m_nValue = n;
    return v;
}

FO_VALUE BoolValue(BOOL b)
{
    FO_VALUE v = MakeValue(FO_VALUE::FO_TYPE_BOOL);
    v.m_bValue = b;
    return v;
}

FO_VALUE ColourValue(COLORREF cr)
{
    FO_VALUE v = MakeValue(FO_VALUE::FO_TYPE_COLOR);
    v.m_crValue = cr;
    return v;
}

FO_VALUE DoubleValue(double d)
{
    FO_VALUE v = MakeValue(FO_VALUE::FO_TYPE_DOUBLE);
    v.m_dValue = d;
    return v;
}

FO_VALUE TextValue(const CString& s)
{
    FO_VALUE v = MakeValue(FO_VALUE::FO_TYPE_STRING);
    v.m_strValue = s;
    return v;
}

BOOL KeyIs(const CString& strKey, LPCSTR lpszWord)
{
    return CFODrawHelper::IsTwoStringEq(strKey, CString(lpszWord));
}

// The non-empty commands of an action, in order.
void SplitCommands(const CString& strAction, CStringArray& commands)
{
    CStringArray parts;
    FOStringToStringArray(strAction, "#", parts);
    commands.RemoveAll();
    for (INT_PTR i = 0; i < parts.GetSize(); i++)
        if (!parts[i].IsEmpty())
            commands.Add(parts[i]);
}

} // namespace FOCompValues

// ---- states

void CFOCompositeShape::DoStateChange(const CString& strState)
{
    CArray<FOP_STATE, FOP_STATE> states;
    GetStateListEx(&states);
    if (states.GetSize() == 0)
        return;
    ResetHandleDataX();
    CStringArray commands;
    for (INT_PTR i = 0; i < states.GetSize(); i++) {
        const FOP_STATE& st = states[i];
        if (!st.m_strValue.IsEmpty() && CFODrawHelper::IsTwoStringEq(st.m_strState, strState))
            SplitCommands(st.m_strValue, commands);
    }
    for (INT_PTR i = 0; i < commands.GetSize(); i++)
        HandleStateChange(commands[i]);
    if (commands.GetSize() > 0)
        UpdateHardWay();
    if (CFOPCanvasCore* pCanvas = GetParentWnd())
        pCanvas->DoStateChange(this, strState);
}

void CFOCompositeShape::HandleStateChange(const CString& strState)
{
    CStringArray items;
    FOStringToStringArray(strState, ",", items);
    const CString strKey = items[0];
    const INT_PTR n = items.GetSize();

    static const char* const kStyleKeys[] = {"C_C", "L_C", "L_F", "C_P", "F_T", "L_W"};
    int nStyle = -1;
    for (int i = 0; i < 6 && nStyle < 0; i++)
        if (KeyIs(strKey, kStyleKeys[i]))
            nStyle = i;

    if (nStyle >= 0) {
        if (n < 3 || items[1].IsEmpty())
            return;
        CFODrawShape* pTarget = nullptr;
        for (POSITION pos = m_listComp.GetHeadPosition(); pos && !pTarget;) {
            CFODrawShape* p = m_listComp.GetNext(pos);
            if (p && !p->GetKeyId1().IsEmpty() && CFODrawHelper::IsTwoStringEq(p->GetKeyId1(), items[1]))
                pTarget = p;
        }
        if (!pTarget)
            return;
        const COLORREF cr = FOCompositeScriptColour(items[2]);
        const int nNumber = FOCompositeScriptNumber(items[2]);
        CFOCompositeShape* pComp = AsComposite(pTarget);
        switch (nStyle) {
        case 0:
            pComp ? pComp->SetGroupBkColor(cr) : pTarget->SetBkColor(cr);
            break;
        case 1:
            pComp ? pComp->SetGroupLineColor(cr) : pTarget->SetLineColor(cr);
            break;
        case 2:
            pComp ? pComp->SetGroupFontColor(cr) : pTarget->SetFontColor(cr);
            break;
        case 3:
            pComp ? pComp->SetGroupPatternColor(cr) : pTarget->SetPatternColor(cr);
            break;
        case 4:
            pComp ? pComp->SetGroupBrushType(nNumber) : pTarget->SetBrushType(nNumber);
            break;
        default:
            if (pComp) {
                pComp->SetGroupLineWidth(nNumber);
            } else {
                pTarget->ReleaseTrackPenObject();
                pTarget->SetLineWidth(nNumber);
            }
            break;
        }
        return;
    }

    // Any other key word shows the keyed children, except those named by
    // one of the command's items.
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (!p || p->GetKeyId1().IsEmpty())
            continue;
        BOOL bHide = FALSE;
        for (INT_PTR i = 0; i < n && !bHide; i++)
            bHide = CFODrawHelper::IsTwoStringEq(p->GetKeyId1(), items[i]);
        p->SetVisible(!bHide);
    }
}

void CFOCompositeShape::ResetHandleDataX()
{
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (CFOCompositeShape* pComp = AsComposite(p))
            pComp->ResetHandleDataX();
        else if (p)
            p->ResetHandleData();
    }
}

void CFOCompositeShape::SaveCurrentData()
{
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;)
        if (CFODrawShape* p = m_listComp.GetNext(pos))
            p->SaveCurrentData();
}

void CFOCompositeShape::DoAddCustProp()
{
    CFODrawShape::DoAddCustProp();
    const int ids[][2] = {{kPropAutoStart, FALSE},       {kPropAllowLabelSelect, TRUE}, {kPropHitLabelVisible, TRUE},
                          {kPropWithTwoStatus, TRUE},    {kPropAllowHitChild, TRUE},    {kPropTwoButtonClick, FALSE},
                          {kPropCycleAnimate, FALSE},    {kPropModified, FALSE},        {kPropCenterLabel, FALSE}};
    for (const auto& e : ids) {
        FOP_CUST_PROP prop;
        prop.m_nId = e[0];
        prop.m_varValue = BoolValue(e[1]);
        m_arCustProp.Add(prop);
    }
}

// ---- values

void CFOCompositeShape::SetCurrentValue(const double& dValue)
{
    if (dValue == m_dCurrentValue)
        return;
    m_bUpdate = TRUE;
    SetGroupCurValue(dValue);
}

void CFOCompositeShape::SetGroupCurValue(const double& dValue)
{
    const double dMin = GetMinValue(), dMax = GetMaxValue();
    double d = dValue;
    if (dValue < dMin)
        d = dMin;
    if (dValue > dMax)
        d = dMax;
    m_dCurrentValue = d;
    if (gfxData.m_bChildValue)
        for (POSITION pos = m_listComp.GetHeadPosition(); pos;)
            if (CFODrawShape* p = m_listComp.GetNext(pos))
                p->SetCurrentValue(dValue);
    NotifyValueChange(dValue);
}

void CFOCompositeShape::DoCurrentValueChange(const double& dValue)
{
    m_bValueChanged = FALSE;
    CArray<FOP_STATE, FOP_STATE> ranges;
    GetValueStateListEx(&ranges);
    if (ranges.GetSize() == 0) {
        if (ReadBool(kPropTwoButtonClick, FALSE))
            return;
        CArray<FOP_STATE, FOP_STATE> states;
        GetStateListEx(&states);
        // Truncated toward zero; anything below 1, NaN included, is state 0.
        const double t = std::trunc(dValue);
        const INT_PTR n = t >= 1.0 ? (t < double(INT_MAX) ? INT_PTR(t) : INT_MAX) : 0;
        if (n < states.GetSize())
            SetStateType(states[n].m_strState);
        return;
    }
    ResetHandleData();
    for (INT_PTR i = 0; i < ranges.GetSize(); i++) {
        const FOP_STATE& st = ranges[i];
        const int nComma = st.m_strState.Find(',');
        if (nComma < 0 || st.m_strValue.IsEmpty())
            continue;
        const double lo = std::strtod(st.m_strState.Left(nComma), nullptr);
        const double hi = std::strtod(st.m_strState.Mid(nComma + 1), nullptr);
        if (!(lo <= dValue && dValue <= hi))
            continue;
        CStringArray commands;
        SplitCommands(st.m_strValue, commands);
        for (INT_PTR c = 0; c < commands.GetSize(); c++)
            HandleValueChange(commands[c]);
        if (commands.GetSize() > 0)
            UpdateHardWay();
        return;
    }
}

void CFOCompositeShape::HandleValueChange(const CString& strCommand)
{
    // Cleared on every way out: the group setters filter on it.
    struct Changing
    {
        BOOL& flag;
        explicit Changing(BOOL& f) : flag(f) { flag = TRUE; }
        ~Changing() { flag = FALSE; }
    } changing(m_bValueChanging);

    CStringArray items;
    FOStringToStringArray(strCommand, ",", items);
    const CString strKey = items[0];
    const INT_PTR n = items.GetSize();
    if (n >= 3) {
        const COLORREF cr = FOCompositeScriptColour(items[2]);
        if (KeyIs(strKey, "C_C"))
            return SetGroupBkColor(cr);
        if (KeyIs(strKey, "L_C"))
            return SetGroupLineColor(cr);
        if (KeyIs(strKey, "L_F"))
            return SetGroupFontColor(cr);
        if (KeyIs(strKey, "C_P"))
            return SetGroupPatternColor(cr);
        if (KeyIs(strKey, "F_T"))
            return SetGroupBrushType(FOCompositeScriptNumber(items[2]));
        if (KeyIs(strKey, "L_W"))
            return SetGroupLineWidth(FOCompositeScriptNumber(items[2]));
    }
    if (KeyIs(strKey, "L_S")) {
        const CString strName = n >= 2 ? items[1] : strCommand;
        if (!CFODrawHelper::IsTwoStringEq(strName, GetStateType()))
            SetStateType(strName);
        return;
    }
    if (n < 2)
        return;
    if (KeyIs(strKey, "W_T")) {
        if (items[1] != GetObjectCaption())
            SetObjectCaption(KeyIs(items[1], "None") ? CString() : items[1]);
    } else if (KeyIs(strKey, "R_F")) {
        if (FOCompositeScriptNumber(items[1]) == 1)
            PutPropBoolValue(kPropReverseFlow, TRUE);
    }
}

void CFOCompositeShape::SetSecondValue(const double& dValue)
{
    const double dMin = GetMinValue(), dMax = GetMaxValue();
    double d = dValue;
    if (dValue < dMin)
        d = dMin;
    if (dValue > dMax)
        d = dMax;
    const double t = std::trunc(d);
    const int n = std::isnan(t) ? 0 : t >= double(INT_MAX) ? INT_MAX : t <= double(INT_MIN) ? INT_MIN : int(t);
    m_dSecondValue = n;
    if (n > 0) {
        PutPropBoolValue(kPropAutoStart, TRUE);
        DoStartTimer();
    } else if (n == 0) {
        PutPropBoolValue(kPropAutoStart, FALSE);
        if (m_nTimerEventId != -1) {
            UnregisterTimerEvent(m_nTimerEventId);
            m_nTimerEventId = -1;
        }
    }
}

// ---- group properties

void CFOCompositeShape::PutGroupPropValue(const int& nPropId, const FO_VALUE& value)
{
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (!p || (m_bValueChanging && !p->IsSelectProtect()))
            continue;
        if (CFOCompositeShape* pComp = AsComposite(p)) {
            pComp->PutGroupPropValue(nPropId, value);
        } else {
            p->PutPropValue(nPropId, value);
            p->DoEndPropChange();
        }
    }
    CFODrawShape::PutPropValue(nPropId, value);
}

BOOL CFOCompositeShape::GetGroupPropValue(FO_VALUE& value, const int& nPropId)
{
    return GetPropValue(value, nPropId);
}

void CFOCompositeShape::SetGroupItemData(CObject* pData)
{
    // A shape owns and deletes its item data, so one object can belong to
    // one child only: the first.
    POSITION pos = m_listComp.GetHeadPosition();
    if (CFODrawShape* p = pos ? m_listComp.GetNext(pos) : nullptr)
        p->SetItemData(pData);
}

void CFOCompositeShape::SetGroupMinValue(const double& d) { PutGroupPropValue(1105, DoubleValue(d)); }
void CFOCompositeShape::SetGroupMaxValue(const double& d) { PutGroupPropValue(1106, DoubleValue(d)); }
void CFOCompositeShape::SetGroupBulletedColor(const COLORREF& cr) { PutGroupPropValue(1512, ColourValue(cr)); }
void CFOCompositeShape::SetGroupBulletedType(const int& n) { PutGroupPropValue(1513, IntValue(n)); }
void CFOCompositeShape::SetGroupShadow(const BOOL& b) { PutGroupPropValue(1711, BoolValue(b)); }
void CFOCompositeShape::SetGroupShadowColor(const COLORREF& cr) { PutGroupPropValue(1705, ColourValue(cr)); }
void CFOCompositeShape::SetGroupShadowPatternColor(const COLORREF& cr) { PutGroupPropValue(1706, ColourValue(cr)); }
void CFOCompositeShape::SetGroupShadowOffsetX(const int& n) { PutGroupPropValue(1707, IntValue(n)); }
void CFOCompositeShape::SetGroupShadowOffsetY(const int& n) { PutGroupPropValue(1708, IntValue(n)); }
void CFOCompositeShape::SetGroupShadowBrushType(const UINT& n) { PutGroupPropValue(1709, IntValue(int(n))); }
void CFOCompositeShape::SetGroupShadowBrushHatch(const int& n) { PutGroupPropValue(1710, IntValue(n)); }
void CFOCompositeShape::SetGroupPatternColor(const COLORREF& cr) { PutGroupPropValue(1713, ColourValue(cr)); }
void CFOCompositeShape::SetGroupBrushHatch(const int& n) { PutGroupPropValue(1716, IntValue(n)); }
void CFOCompositeShape::SetGroupNullPen(const BOOL& b) { PutGroupPropValue(1704, BoolValue(b)); }

void CFOCompositeShape::SetGroupPenStyle(const int& n)
{
    ReleaseTrackPenObject();
    PutGroupPropValue(1703, IntValue(n));
}

void CFOCompositeShape::SetGroupTransparent(const BOOL& b) { PutGroupPropValue(1714, BoolValue(b)); }
void CFOCompositeShape::SetGroupTextVertAlignment(const UINT& n) { PutGroupPropValue(1502, IntValue(int(n))); }
void CFOCompositeShape::SetGroupMultiLine(const BOOL& b) { PutGroupPropValue(1503, BoolValue(b)); }
void CFOCompositeShape::SetGroupTextHorzAlignment(const UINT& n) { PutGroupPropValue(1501, IntValue(int(n))); }

void CFOCompositeShape::SetGroupObjectName(const CString& str)
{
    PutGroupPropValue(1000, TextValue(str));
    m_nNameIndex = 0;
}

void CFOCompositeShape::SetGroupObjectCaption(const CString& str)
{
    if (gfxData.m_bWithStateMode) {
        SetObjectCaption(str);
        return;
    }
    PutGroupPropValue(1001, TextValue(str));
}

void CFOCompositeShape::SetGroupVisible(const BOOL& b) { PutGroupPropValue(1309, BoolValue(b)); }
void CFOCompositeShape::SetGroupTabOrderProtect(const BOOL& b) { PutGroupPropValue(1311, BoolValue(b)); }
void CFOCompositeShape::SetGroupFlat(const BOOL& b) { PutGroupPropValue(1700, BoolValue(b)); }
void CFOCompositeShape::LockGroupShape(const BOOL& b) { PutGroupPropValue(1310, BoolValue(b)); }
void CFOCompositeShape::SetGroupBkColor(const COLORREF& cr) { PutGroupPropValue(1712, ColourValue(cr)); }

void CFOCompositeShape::SetGroupBrushType(const int& n)
{
    PutGroupPropValue(1715, IntValue(gfxData.m_bSimpleFill && n >= 3 ? 1 : n));
}

void CFOCompositeShape::SetGroupLineWidth(const int& n) { PutGroupPropValue(1701, IntValue(n)); }
void CFOCompositeShape::SetGroupLineColor(const COLORREF& cr) { PutGroupPropValue(1702, ColourValue(cr)); }
void CFOCompositeShape::SetGroupFaceName(const char* psz) { PutGroupPropValue(1504, TextValue(CString(psz ? psz : ""))); }
void CFOCompositeShape::SetGroupPointSize(const int& n, CDC*) { PutGroupPropValue(1505, IntValue(n)); }
void CFOCompositeShape::SetGroupHeight(const int& n, CDC*) { PutGroupPropValue(1506, IntValue(n)); }
void CFOCompositeShape::SetGroupFontColor(const COLORREF& cr) { PutGroupPropValue(1507, ColourValue(cr)); }
void CFOCompositeShape::SetGroupWeight(const int& n) { PutGroupPropValue(1508, IntValue(n)); }
void CFOCompositeShape::SetGroupItalic(const BOOL& b) { PutGroupPropValue(1509, BoolValue(b)); }
void CFOCompositeShape::SetGroupUnderline(const BOOL& b) { PutGroupPropValue(1510, BoolValue(b)); }
void CFOCompositeShape::SetGroupStrikeout(const BOOL& b) { PutGroupPropValue(1511, BoolValue(b)); }

// ---- input and output ports

namespace FOCompValues {

// The index-th port of the composite and its children that passes the test
// (every port when nIndex is -1, which then only counts).
template <class Test> CFOPortShape* NthPort(CFOCompositeShape& comp, int nIndex, int* pCount, Test test)
{
    CFOShapeList all;
    comp.GetAllPorts(all);
    int nSeen = 0;
    for (POSITION pos = all.GetHeadPosition(); pos;) {
        CFOPortShape* p = AsPort(all.GetNext(pos));
        if (!p || !test(p))
            continue;
        if (nSeen++ == nIndex)
            return p;
    }
    if (pCount)
        *pCount = nSeen;
    return nullptr;
}

} // namespace FOCompValues

CFOPortShape* CFOCompositeShape::InPort(const int& nIndex)
{
    return nIndex < 0 ? nullptr : NthPort(*this, nIndex, nullptr, [](CFOPortShape* p) { return p->IsInput(); });
}

CFOPortShape* CFOCompositeShape::OutPort(const int& nIndex)
{
    return nIndex < 0 ? nullptr : NthPort(*this, nIndex, nullptr, [](CFOPortShape* p) { return p->IsOutput(); });
}

int CFOCompositeShape::GetTotalIn()
{
    int n = 0;
    NthPort(*this, -1, &n, [](CFOPortShape* p) { return p->IsInput(); });
    return n;
}

int CFOCompositeShape::GetTotalOut()
{
    int n = 0;
    NthPort(*this, -1, &n, [](CFOPortShape* p) { return p->IsOutput(); });
    return n;
}

BOOL CFOCompositeShape::IsAllPortsLinked()
{
    int n = 0;
    return NthPort(*this, 0, &n, [](CFOPortShape* p) { return p->GetLinkCount() < 1; }) == nullptr;
}

double CFOCompositeShape::InValue(const int& nIndex)
{
    CFOPortShape* p = InPort(nIndex);
    return p ? p->GetCurrentValue() : 0.0;
}

void CFOCompositeShape::SetInText(const CString& strText) { SetInText2(0, strText); }
void CFOCompositeShape::SetOutText(const CString& strText) { SetOutText2(0, strText); }

void CFOCompositeShape::SetInText2(const int& nIndex, const CString& strText)
{
    if (CFOPortShape* p = InPort(nIndex))
        p->SetInOutText(strText);
}

void CFOCompositeShape::SetOutText2(const int& nIndex, const CString& strText)
{
    if (CFOPortShape* p = OutPort(nIndex))
        p->SetInOutText(strText);
}

// ---- label position

void CFOCompositeShape::OnPropertyChange(const int& nId, CFOBaseProperties* pProp)
{
    CFODrawPortsShape::OnPropertyChange(nId, pProp);
    if (nId != kPropLabelPosition)
        return;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const CRect rcDraw(GetDrawRect());
    CRect rc(rcDraw);
    if (!IsTextWrap())
        rc.InflateRect(20000, 20000);
    const CSize size = GetTextSize(&dc, rc, GenEditingLabel(), 1);
    const int nPosition = ReadInt(kPropLabelPosition, 2);
    const CRect rcLabel = VxDraw()->GenLabelPosition(1000, rcDraw, nPosition, size);
    const CPoint ptAnchor = m_ptExtAnchor;
    const int dx = (rcLabel.left + rcLabel.right) / 2 - ptAnchor.x;
    const int dy = (rcLabel.top + rcLabel.bottom) / 2 - ptAnchor.y;
    if (dx != 0 || dy != 0) {
        OffsetExtAnchorPoint(CPoint(dx, dy));
        TrackUpdatePoints();
    }
    dc.DeleteDC();
}
