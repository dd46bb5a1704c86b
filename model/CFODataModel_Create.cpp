// Creating a shape of the model from its type id: the default size of a
// click, the UI scale, the page limit, the new shape's name and caption.
#include "model/CFODataModel.h"

#include "geometry/FOPSimplePolygon.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/factory/CFOShapeFactory.h"
#include "shapes/lines/CFOPNewPathShape.h"
#include "shapes/lines/CFOPathShape.h"
#include "shapes/composite/CFOGroupShape.h"
#include "shapes/controls/CFOPRichEditShape.h"
#include "canvas/CFOPCanvasCore.h"
#include "framework/CWinApp.h"

FOPRect CFODataModel::DefaultCreateRect(UINT nType, const CPoint& pt)
{
    const long D = gfxData.m_nDefShapeSize, H = D / 2;
    const long x = pt.x, y = pt.y;
    // Half width and half height around the point, unless a case says more.
    long w = 2 * D, h = 2 * D;
    switch (nType) {
    case 13: case 20: case 349:
        h = H;
        break;
    case 9: case 15: case 33: case 35: case 96: case 251:
        h = D;
        break;
    case 14: case 290:
        return FOPRect(x - 2 * D, y - H, x + 3 * D, y + H);
    case 7:
        return FOPRect(x - 2 * D, y - H, x + 2 * D, y + 3 * D);
    case 11:
        w = H;
        break;
    case 2: case 3: case 5: case 8: case 10: case 12: case 21: case 32: case 43: case 44: case 45: case 46:
    case 82: case 95: case 97: case 98: case 99: case 206: case 207: case 216: case 219: case 245: case 257:
    case 264: case 265: case 272: case 287: case 294: case 299: case 333: case 339: case 340:
        w = 60;
        h = H;
        break;
    case 6: case 252:
        w = 60;
        h = H + 2;
        break;
    case 246:
        w = 60;
        break;
    case 18:
        w = 100;
        h = H;
        break;
    case 211: case 289:
        w = 70;
        h = D;
        break;
    case 19:
        w = 40;
        h = D;
        break;
    case 90: case 364:
        w = h = 10;
        break;
    case 330: case 366:
        w = h = 20;
        break;
    case 300: case 331:
        w = h = 60;
        break;
    case 24: case 83: case 84: case 91: case 92: case 93: case 94: case 201: case 202: case 203: case 204:
    case 208: case 209: case 225: case 226: case 227: case 228: case 230: case 231: case 233: case 234:
    case 235: case 236: case 237: case 243: case 250: case 254: case 255: case 259: case 260: case 261:
    case 262: case 263: case 268: case 269: case 270: case 271: case 288: case 332: case 343: case 353:
        w = h = 80;
        break;
    case 100: case 240: case 275: case 277: case 278: case 282: case 292: case 295: case 296: case 297:
    case 298: case 301: case 302: case 303: case 304: case 305: case 306: case 307: case 309: case 310:
    case 311: case 312: case 313: case 320: case 321: case 323:
        w = h = 100;
        break;
    case 241: case 280:
        w = h = 140;
        break;
    case 350:
        w = h = 200;
        break;
    case 244:
        w = h = 280;
        break;
    case 308: case 314:
        w = 160;
        h = 80;
        break;
    case 256:
        w = 250;
        h = 160;
        break;
    case 242: case 276: case 279:
        w = 50;
        h = 160;
        break;
    case 351:
        w = 140;
        h = 30;
        break;
    case 221: case 222: case 223:
        w = 85;
        h = 70;
        break;
    case 291:
        w = 20;
        h = 80;
        break;
    case 16:
        return FOPRect(x - 100, y - 120, x + 100, y + 100);
    case 17:
        w = 100;
        h = 90;
        break;
    case 239: case 352:
        return FOPRect(x, y, x + 400, y + 150);
    case 42: case 205: case 220: case 247: case 335: case 336: case 337: case 338:
        w = 150;
        h = 100;
        break;
    default:
        break;
    }
    return FOPRect(x - w, y - h, x + w, y + h);
}

namespace {
// Types whose new shape starts with the caption "0", or with none.
bool ZeroCaption(UINT nType)
{
    return nType == 12 || nType == 44 || nType == 206 || nType == 216;
}

bool EmptyCaption(UINT nType)
{
    switch (nType) {
    case 8: case 21: case 43: case 45: case 46: case 82: case 95: case 97: case 98: case 99: case 100:
    case 219: case 240: case 241: case 245:
        return true;
    default:
        return (nType >= 275 && nType <= 282) || nType == 284 || (nType >= 289 && nType <= 292) ||
               (nType >= 295 && nType <= 298);
    }
}
} // namespace

CFODrawShape* CFODataModel::DoCreateShapeByType(UINT nType, CRect& rcCreate, CString strFile, CFOToolBoxItem* pItem)
{
    if (nType == 0)
        return nullptr;
    const CPoint ptAt(rcCreate.left, rcCreate.top);
    CRect rc = rcCreate;
    rc.NormalizeRect();
    FOPRect rcShape;
    const bool bClick = rc.IsRectEmpty() || (rc.Width() <= 3 && rc.Height() < 3);
    if (!bClick) {
        if (rc.Width() < 10)
            rc.right = rc.left + 10;
        if (rc.Height() < 10)
            rc.bottom = rc.top + 10;
        rcCreate = rc;
        rcShape = FOPRect(rc);
    } else {
        rcShape = DefaultCreateRect(nType, ptAt);
        // A scale that is not a valid fraction counts as 1.
        const double dScale = double(m_UIScale);
        if (dScale > 0.0 && dScale != 1.0) {
            rcShape.right = rcShape.left + CFODrawHelper::RoundValue(double(rcShape.right - rcShape.left) / dScale);
            rcShape.bottom = rcShape.top + CFODrawHelper::RoundValue(double(rcShape.bottom - rcShape.top) / dScale);
        }
        if (IsPointLimitWithPage()) {
            FOPRect rcLimit = GetPagePosition();
            if (!m_rcDragLimit.IsEmpty() && !m_rcDragLimit.GetIntersection(rcLimit).IsEmpty())
                rcLimit = m_rcDragLimit.GetIntersection(rcLimit);
            FOPRect rcTest = rcShape;
            rcTest.Justify();
            if (rcTest.right > rcLimit.right)
                rcShape.Move(rcLimit.right - rcTest.right, 0);
            if (rcTest.bottom > rcLimit.bottom)
                rcShape.Move(0, rcLimit.bottom - rcTest.bottom);
            if (rcTest.left < rcLimit.left)
                rcShape.Move(rcLimit.left - rcTest.left, 0);
            if (rcTest.top < rcLimit.top)
                rcShape.Move(0, rcLimit.top - rcTest.top);
        }
    }

    const CString strName = GetUniqueName(nType);
    CString strCaption = GetUniqueCaption(nType);
    if (ZeroCaption(nType))
        strCaption = "0";
    else if (EmptyCaption(nType))
        strCaption.Empty();

    CFODrawShape* pShape = nullptr;
    if (nType == 211) {
        if (gfxData.m_bWinCEMode) {
            AfxMessageBox("Windows CE does not support this rich text shape!");
            return nullptr;
        }
        CFOPRichEditShape* pRich = new CFOPRichEditShape;
        pRich->AddRef();
        CRect rcRich(rcShape);
        pRich->Create(rcRich, dynamic_cast<CFOPCanvasCore*>(GetFirstObserver()), CString());
        pRich->SetObjectCaption(gfxData.m_strDefaultRichText);
        pRich->SetCurrentText(gfxData.m_strDefaultRichText);
        pRich->SetObjectName(strName);
        // Attached to the model by DoInitCreateShape and the insertion.
        return pRich;
    } else if (nType == 362) {
        // A five-point star, for a model shown by a canvas.
        if (!GetFirstObserver())
            return nullptr;
        FOPSimplePolygon poly(16, 16);
        poly.RegularPolygon(rcShape, 5, TRUE, 0.5, 0.0, 0.0);
        CFOPNewPathShape* pPath = new CFOPNewPathShape;
        pPath->AddRef();
        pPath->Create(poly);
        pPath->SetObjectCaption(strCaption);
        pPath->SetObjectName(strName);
        pShape = pPath;
    } else {
        pShape = CFOShapeFactory::MakeNewShape(rcShape, nType, rcCreate, strName, strCaption, strFile, pItem);
    }
    if (pShape)
        pShape->SetModel(this);
    return pShape;
}

CFODrawShape* CFODataModel::DoCreatePathShapeByType(UINT nType, CRect& rcCreate, CString, CFOToolBoxItem*)
{
    if (nType < 399 || nType > 439)
        return nullptr;
    const int nIndex = int(nType) - 399;
    const long x = rcCreate.left, y = rcCreate.top;
    CRect rc = rcCreate;
    rc.NormalizeRect();
    if (rc.IsRectEmpty() || (rc.Width() <= 3 && rc.Height() < 3)) {
        const long D = gfxData.m_nDefShapeSize;
        rc = CRect(int(x - 2 * D), int(y - D), int(x + 2 * D), int(y + D));
    }
    CFOPathShape* pPath = new CFOPathShape;
    pPath->AddRef();
    pPath->CreateDefault(nIndex, FOPRect(rc), CString());
    pPath->SetObjectCaption(GetUniqueCaption(pPath->GetType()));
    pPath->SetObjectName(GetUniqueName(pPath->GetType()));
    return pPath;
}

// Straight into the list, as AddChildAtTail does, without an action.
void CFODataModel::AppendCreatedShape(CFODrawShape* pShape)
{
    CFOObserver* pObserver = GetFirstObserver();
    DoInitCreateShape(pShape);
    m_Shapes.AddTail(pShape);
    pShape->CacheProperties();
    pShape->m_nOrderIndex = int(m_Shapes.GetCount() - 1);
    pShape->m_bInModel = 1;
    DoAfterAdd(pShape);
    pShape->SetParentWnd(dynamic_cast<CFOPCanvasCore*>(pObserver));
    pShape->UpdateComp();
    DoCheckShapeIn(pShape);
    SetRectsDirty();
}

CFODrawShape* CFODataModel::CreateShapeByTypeNew(UINT nType, CRect& rcCreate, CString strFile)
{
    CFODrawShape* pShape = DoCreateShapeByType(nType, rcCreate, strFile, nullptr);
    if (pShape) {
        AppendCreatedShape(pShape);
        pShape->Release();
        m_bNeedRedraw = TRUE;
        m_bNeedRebuild = TRUE;
    }
    SetModifiedFlag(TRUE);
    return pShape;
}

CFODrawShape* CFODataModel::AddShapeByTypeNew(UINT nType, CRect& rcCreate, CString strFile)
{
    CFODrawShape* pShape = DoCreateShapeByType(nType, rcCreate, strFile, nullptr);
    if (pShape) {
        DoInitCreateShape(pShape);
        InsertShape(pShape);
    }
    SetModifiedFlag(TRUE);
    return pShape;
}

CFODrawShape* CFODataModel::AddShapeByType(UINT nType, CRect& rcCreate, CString strFile)
{
    CFODrawShape* pShape = nullptr;
    if (nType == 92365) {
        pShape = CreateShapeFromToolboxItem(DoGetSelectToolboxItem());
        if (!pShape)
            return nullptr;
    } else if (nType == 347) {
        CFOGroupShape* pGroup = new CFOGroupShape;
        pGroup->AddRef();
        pGroup->CreateFromTemplate(m_strShapeTypeName, rcCreate, CString());
        pGroup->SetType(347);
        pGroup->SetShowLabelAtFirst(TRUE);
        pShape = pGroup;
    } else {
        pShape = DoCreateShapeByType(nType, rcCreate, strFile, nullptr);
        if (pShape) {
            DoInitCreateShape(pShape);
            InsertShape(pShape);
            pShape->Release();
        }
        SetModifiedFlag(TRUE);
        return pShape;
    }
    // Centred on the rectangle, at its own size or a default square.
    const FOPPoint ptCentre((rcCreate.left + rcCreate.right) / 2, (rcCreate.top + rcCreate.bottom) / 2);
    const FOPRect rcSnap = pShape->GetSnapRect();
    FOPRect rcAt = FOPRect::CreateFromCenter(ptCentre, FOPSize(rcSnap.right - rcSnap.left, rcSnap.bottom - rcSnap.top));
    if (rcAt.right - rcAt.left <= 10 && rcAt.bottom - rcAt.top < 20)
        rcAt = FOPRect(ptCentre.x - 70, ptCentre.y - 70, ptCentre.x + 70, ptCentre.y + 70);
    pShape->PositionShape(CRect(rcAt));
    DoInitCreateShape(pShape);
    pShape->SetObjectCaption(GetUniqueCaption(pShape->GetType()));
    pShape->SetObjectName(GetUniqueName(pShape->GetType()));
    DoGenNameOfGroup(pShape);
    InsertShape(pShape);
    pShape->Release();
    SetModifiedFlag(TRUE);
    return pShape;
}
