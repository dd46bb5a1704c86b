// Shapes laid out in a rectangle of cells or holding formatted text: the
// grid control, the three table generations and the rich-text shape.
#include "model/CFODataModel.h"

#include "canvas/CFOPCanvasCore.h"
#include "framework/CWinApp.h"
#include "model/FOModelPropIds.h"
#include "render/FOGlobalData.h"
#include "shapes/controls/CFOPNewGridShape.h"
#include "shapes/controls/CFOPRichEditShape.h"
#include "shapes/core/FO_VALUE.h"
#include "shapes/table/FOTableKinds.h"

namespace {

// An empty rectangle or a narrow short one is a click: 200 by 150 about
// its top-left corner.
CRect CellCreateRect(const CRect& rc)
{
    CRect r(rc);
    if (r.IsRectEmpty() || (r.Width() <= 10 && r.Height() < 20))
        r = CRect(rc.left - 100, rc.top - 75, rc.left + 100, rc.top + 75);
    return r;
}

} // namespace

CFOPNewGridShape* CFODataModel::AddNewGridShape(UINT nType, const CRect& rc)
{
    CRect r = CellCreateRect(rc);
    CFOPNewGridShape* p = new CFOPNewGridShape;
    p->AddRef();
    p->Create(r, CString());
    NameNewShape(p, nType, 0);
    InsertNewShape(p);
    return p;
}

CFOPNewGridShape* CFODataModel::AddNewGridShape(UINT nType, const CRect& rc,
                                                const CArray<FOPGridColData, FOPGridColData>& cols, int nRows)
{
    CRect r = CellCreateRect(rc);
    CFOPNewGridShape* p = new CFOPNewGridShape;
    p->AddRef();
    p->Create(r, cols, nRows, CString());
    NameNewShape(p, nType, 0);
    InsertNewShape(p);
    return p;
}

CFOPRichEditShape* CFODataModel::AddNewRichShape(UINT nType, CRect& rc)
{
    if (gfxData.m_bWinCEMode) {
        AfxMessageBox("It does not support this rich text shape!", 0);
        return nullptr;
    }
    CRect r = CellCreateRect(rc);
    CFOPRichEditShape* p = new CFOPRichEditShape;
    p->AddRef();
    p->Create(r, dynamic_cast<CFOPCanvasCore*>(GetFirstObserver()), CString());
    p->UpdatePosition();
    p->SetObjectCaption(gfxData.m_strDefaultRichText);
    p->SetCurrentText(gfxData.m_strDefaultRichText);
    p->SetObjectName(GetUniqueName(nType));
    InsertNewShape(p);
    return p;
}

CFODrawShape* CFODataModel::AddTabelShape(UINT nType, const CRect& rc, const int& nRows, const int& nCols,
                                          const int& bFixRow, const int& bFixCol, const int& bShowGrid)
{
    const CRect r = CellCreateRect(rc);
    CFOGridShape* p = new CFOGridShape;
    p->AddRef();
    p->Create(r, nRows, nCols, CArray<float, float>(), CString());
    NameNewShape(p, nType, 0);
    p->ShowGridLine(FALSE);
    p->SetBorderType(bShowGrid ? 7 : 0);
    p->ShowFixColHeader(bFixCol);
    p->ShowFixRowHeader(bFixRow);
    if (bFixRow)
        p->SetFixRowColor(gfxData.m_clrBtnFace);
    if (bFixCol)
        p->SetFixColColor(gfxData.m_clrBtnFace);
    return InsertNewShape(p);
}

namespace {

template <class T> T* NewTable(CRect& r, const int& nRows, const int& nCols)
{
    T* p = new T;
    p->AddRef();
    p->Create(r, nRows, nCols, CString());
    return p;
}

FO_VALUE LineWidth4()
{
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_INT;
    v.m_nValue = 4;
    return v;
}

} // namespace

CFODrawShape* CFODataModel::AddNewTabelShape(UINT nType, const CRect& rc, const int& nRows, const int& nCols)
{
    CRect r = CellCreateRect(rc);
    CFOPTableShape* p = NewTable<CFOPTableShape>(r, nRows, nCols);
    NameNewShape(p, nType, 0);
    p->ReleaseTrackPenObject();
    p->PutPropValue(P_ID_LINE_WIDTH, LineWidth4());
    return InsertNewShape(p);
}

CFODrawShape* CFODataModel::AddXNewTableShape(UINT nType, const CRect& rc, const int& nRows, const int& nCols)
{
    CRect r = CellCreateRect(rc);
    FOXNewTableShape* p = NewTable<FOXNewTableShape>(r, nRows, nCols);
    NameNewShape(p, nType, 0);
    p->ReleaseTrackPenObject();
    p->PutPropValue(P_ID_LINE_WIDTH, LineWidth4());
    return InsertNewShape(p);
}
