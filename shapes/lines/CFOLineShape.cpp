// The line's life: construction, creation, copying, its record and own
// file, its end objects and its properties.
#include "shapes/lines/CFOLineShape.h"

#include "framework/CArchive.h"
#include "shapes/core/FOIUnknown.h"
#include "shapes/lines/CFOBaseEndObject.h"
#include "shapes/lines/FOLineSharedBodies.h"
#include "shapes/lines/FOLineSupport.h"

IMPLEMENT_SERIAL(CFOLineShape, CFODrawShape, VERSIONABLE_SCHEMA | 1)

FO_LINE_SHARED_BODIES(CFOLineShape)

CFOLineShape::CFOLineShape()
{
    m_pLineStartObject = nullptr;
    m_pLineEndObject = nullptr;
    SetShowLabelAtFirst(FALSE);
    AllowTextWrap(FALSE);
    SetPolyObject(TRUE);
    SetType(FO_COMP_LINE);
    ShowFillProp(TRUE);
    ShowShadowProp(TRUE);
}

CFOLineShape::CFOLineShape(const CFOLineShape& source) : CFODrawShape()
{
    m_pLineStartObject = nullptr;
    m_pLineEndObject = nullptr;
    SetShowLabelAtFirst(FALSE);
    AllowTextWrap(FALSE);
    SetPolyObject(TRUE);
    *this = source;
}

CFOLineShape::~CFOLineShape()
{
    delete m_pLineStartObject;
    m_pLineStartObject = nullptr;
    delete m_pLineEndObject;
    m_pLineEndObject = nullptr;
}

// ---- Record and own file

// ---- Creation

void CFOLineShape::CreateFromPoints(const POINT* pPoints, int nCount)
{
    const int n = pPoints && nCount > 0 ? nCount : 0;
    AllocMemory(n);
    for (int i = 0; i < n; i++)
        m_lpShapePoints[i] = pPoints[i];
    UpdateDataManager();
    if (IsUpRightMode())
        CreateUpRightModeLine();
    CFODrawShape::Create(FOPRect(GetMaxRect()), CString());
}

void CFOLineShape::Create(const FOPRect& rcPos, const CString& strCaption)
{
    AllocMemory(2);
    m_lpShapePoints[0] = CPoint(rcPos.left, rcPos.top);
    m_lpShapePoints[1] = CPoint(rcPos.right, rcPos.bottom);
    CFODrawShape::Create(FOPRect(GetMaxRect()), strCaption);
    if (IsUpRightMode())
        CreateUpRightModeLine();
    UpdateComp();
}

// ---- End objects

// ---- Properties

int CFOLineShape::GetLineStyle() const
{
    return ReadInt(P_ID_CHECKBOX_STYLE, 4);
}

void CFOLineShape::SetLineStyle(const int& nStyle)
{
    PutPropIntValue(P_ID_CHECKBOX_STYLE, nStyle);
}

void CFOLineShape::DoSubMenuChange(const int& nIndex, const CString& strCaption)
{
    SetStateType(strCaption);
    SetLineStyle(nIndex);
}

void CFOLineShape::DoAddCustProp()
{
    CFODrawShape::DoAddCustProp();
    FOP_CUST_PROP rec;
    rec.m_nId = P_ID_LINE_UPRIGHT_MODE;
    rec.m_varValue.m_nValueType = FO_VALUE::FO_TYPE_BOOL;
    rec.m_varValue.m_bValue = FALSE;
    m_arCustProp.Add(rec);
    FOP_CUST_PROP style;
    style.m_nId = P_ID_CHECKBOX_STYLE;
    style.m_varValue.m_nValueType = FO_VALUE::FO_TYPE_INT;
    style.m_varValue.m_nValue = 0;
    m_arCustProp.Add(style);
}

int CFOLineShape::GetRotateAngle() const
{
    return CFODrawShape::GetRotateAngle();
}
