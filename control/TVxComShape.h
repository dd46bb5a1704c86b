#pragma once
// The shape object (IVxShape): one diagram shape of the page's model as an
// automation object. Nearly every member calls the CFODrawShape member of
// the same name. The object keeps the shape's handle only: a member called
// after the shape was destroyed does nothing and answers its empty result.

#include "control/TVxComObject.h"
#include "framework/CString.h"

class CFODrawShape;
class TVxShapeRef;

class MVX_API TVxComShape : public TVxComObject
{
    DECLARE_DYNCREATE(TVxComShape)
public:
    TVxComShape();
    ~TVxComShape() override;

    // A new object of the class for pShape, readied by pCreator (its holder
    // and control) with pParent as parent (null for none); one reference for
    // the caller.
    static TVxComShape* Make(CRuntimeClass* pClass, const TVxComObject* pCreator, TVxComObject* pParent,
                             CFODrawShape* pShape);
    // The same as a dispatch interface; null without a shape.
    static LPDISPATCH MakeDispatch(CRuntimeClass* pClass, const TVxComObject* pCreator, TVxComObject* pParent,
                                   CFODrawShape* pShape);

    void SetShape(CFODrawShape* pShape);
    // The live shape, or null once it is gone.
    CFODrawShape* GetShape() const;
    // The handle of the shape it was made for, also once the shape is gone.
    long GetShapeHandle() const;

    HRESULT GetClassGuid(GUID* pGuid) override;
    BOOL GetDispatchIID(IID* pIID) override;

    // Identity and structure: the properties.
    long GetObjType() override;
    long GetID();
    BSTR GetName();
    void SetName(LPCTSTR lpszName);
    long GetShapeType();
    long GetPortCount();
    LPDISPATCH GetConnections();
    LPDISPATCH GetConnection();
    // The snap rectangle's sides; a put moves the one side through
    // PositionShape. Width and Height keep the left and top.
    long GetLeft();
    void SetLeft(long nValue);
    long GetTop();
    void SetTop(long nValue);
    long GetRight();
    void SetRight(long nValue);
    long GetBottom();
    void SetBottom(long nValue);
    long GetWidth();
    void SetWidth(long nValue);
    long GetShapeHeight();
    void SetShapeHeight(long nValue);
    // Identity and structure: kinds, conversions and copies.
    virtual LPDISPATCH Duplicate();
    BOOL IsDesignMode();
    void SetDesignMode(BOOL bD);
    BOOL IsDrawPortsShape();
    BOOL IsPortShape();
    BOOL IsCompositeShape();
    BOOL IsLinkShape();
    BOOL IsEFormShape();
    LPDISPATCH ConvertToGroup();
    LPDISPATCH ConvertToLink();
    LPDISPATCH ConvertToPortsShape();
    LPDISPATCH ConvertToPortShape();
    LPDISPATCH ConvertToEFormShape();
    // Identity and structure: members.
    long ID();
    void SetShapeID(long lID);
    long GetItemData();
    void SetItemData(long pData);
    BOOL IsMainObj();
    void SetMainObj(BOOL bM);
    long GetOrdNumDirect();
    void SetOrdNum(long nNum);
    long GetTabOrder();
    void SetTabOrder(long nT);
    BOOL IsNeedForDB();
    void SetNeedForDB(BOOL bNeed);
    BSTR GetDBVarName();
    void SetDBVarName(LPCTSTR strDB);
    BSTR ShapeToSVGString();
    // Geometry and transformation.
    void Move(long lX, long lY);
    void Rotate(long lAngle);
    void RotateAroundPoint(long lAngle, long lX, long lY);
    void PositionShape(long Left, long Top, long Right, long Bottom);
    long GetBoundRectTop();
    long GetBoundRectLeft();
    long GetBoundRectRight();
    long GetBoundRectBottom();
    long GetInitRotate();
    void SetInitRotate(long nAngle);
    void GetRotateCenter(double dCenterX, double dCenterY);
    void SetDimensions(long newW, long newH);
    void SetW(long newW);
    void SetH(short newH);
    void SetX(long newX);
    void SetY(long newY);
    void OffsetOrigin(long offsetX, long offsetY);
    void MoveTo(long newX, long newY);
    void MoveCenterTo(long newCenterX, long newCenterY);
    void SetScale(double sx, long sy);
    void ScaleShape(double dX, double dY, double dOX, double dOY);
    void ScaleFromCenter(double dX, double dY);
    void ScaleVisioShape(long rcSaveX, long rcSaveY, long rcSaveW, long rcSaveH, long pMat, long ptOffsetX, long ptOffsetY, long handle);
    void RotateShape(double nAngle, double dOX, double dOY);
    void RotateFromCenter(long nAngle);
    void SkewXShape(double nAngle, double dOX, double dOY);
    void SkewYShape(long nAngle, long dOX, long dOY);
    void MoveShape(long ptOffsetX, long ptOffsetY);
    void Mirror(long rRef1X, long rRef1Y, long rRef2X, long rRef2Y);
    long GetRotateAngle();
    // Text and font.
    long GetTextHorzAlignment();
    void SetTextHorzAlignment(long nT);
    long GetTextVertAlignment();
    void SetTextVertAlignment(long nT);
    BOOL IsMultiLine();
    void SetMultiLine(BOOL bMulti);
    BSTR GetObjectCaption();
    void SetObjectCaption(LPCTSTR str);
    void GetCurrentEditText(LPCTSTR strResult);
    void SetCurrentEditText(LPCTSTR str);
    BSTR GetToolTip();
    void SetToolTip(LPCTSTR strValue);
    BSTR GetFaceName();
    void SetFaceName(LPCTSTR lpszFaceName);
    long GetPointSize();
    void SetPointSize(long nPointSize, long pDC);
    void SetHeight(long nHeight, long pDC);
    long GetFontColor();
    void SetFontColor(long crColor);
    long GetWeight();
    void SetWeight(long nWeight);
    BOOL GetItalic();
    void SetItalic(BOOL bItalic);
    BOOL GetUnderline();
    void SetUnderline(BOOL bUnderline);
    BOOL GetStrikeout();
    void SetStrikeout(BOOL bStrikeout);
    void AllowTextWrap(BOOL bAllow);
    BOOL IsAutoTextSize();
    void SetAutoTextSize(BOOL bAuto);
    long GetLabelPosition();
    void SetLabelPosition(long nLabelPos);
    BOOL GetWithLabelShow();
    void SetWithLabelShow(BOOL bShow);
    BOOL GetWithLabelEditing();
    void SetWithLabelEditing(BOOL bEdit);
    BOOL GetWithLabelRotating();
    void SetWithLabelRotating(BOOL bRotate);
    BOOL GetShowLabelAtFirst();
    void SetShowLabelAtFirst(BOOL bShow);
    long GetBulletedColor();
    void SetBulletedColor(long crColor);
    long GetBulletedType();
    void SetBulletedType(long nType);
    // Line, fill, shadow and arrows.
    long GetLineWidth();
    void SetLineWidth(long nWidth);
    long GetLineColor();
    void SetLineColor(long crColor);
    BOOL IsNullPen();
    void SetNullPen(BOOL bNull);
    long GetPenStyle();
    void SetPenStyle(long nPenStyle);
    void SetBkColor(long crColor);
    long GetBkColor();
    BOOL GetTransparent();
    void SetTransparent(BOOL bTransparent);
    long GetBrushType();
    void SetBrushType(long nType);
    long GetBrushHatch();
    void SetBrushHatch(long nHatch);
    long GetPatternColor();
    void SetPatternColor(long cr);
    long GetShadowColor();
    void SetShadowColor(long crColor);
    long GetShadowPatternColor();
    void SetShadowPatternColor(long crColor);
    long GetShadowOffsetX();
    void SetShadowOffsetX(long offset);
    long GetShadowOffsetY();
    void SetShadowOffsetY(long offset);
    short GetTransparentValue();
    void SetTransparentValue(short nTrans);
    long GetShadowBrushType();
    void SetShadowBrushType(long nType);
    long GetShadowBrushHatch();
    void SetShadowBrushHatch(long nHatch);
    BOOL GetShadow();
    void SetShadow(BOOL bHas);
    BOOL IsFlat();
    void SetFlat(BOOL bF);
    long GetStartArrowType();
    void SetStartArrowType(long nType);
    long GetEndArrowType();
    void SetEndArrowType(long nType);
    long GetStartArrowWidth();
    void SetStartArrowWidth(long nWidth);
    long GetEndArrowWidth();
    void SetEndArrowWidth(long nWidth);
    long GetStartArrowLength();
    void SetStartArrowLength(long nLength);
    long GetEndArrowLength();
    void SetEndArrowLength(long nLength);
    // Protection, behaviour and events.
    BOOL IsVisible();
    void SetVisible(BOOL bV);
    BOOL IsTabOrderProtect();
    void SetTabOrderProtect(BOOL bD);
    BOOL IsLock();
    void LockComp(BOOL bL);
    void SetResizeProtect(BOOL bLock);
    BOOL IsResizeProtect();
    BOOL IsSelectProtect();
    void SetSelectProtect(BOOL bAllow);
    BOOL IsMoveProtect();
    void SetMoveProtect(BOOL bProt);
    BOOL IsRotateProtect();
    void SetRotateProtect(BOOL bProt);
    BOOL IsPrintProtect();
    void SetPrintProtect(long bProt);
    BOOL IsCopyProtect();
    void SetCopyProtect(BOOL bProt);
    BOOL IsDeleteProtect();
    void SetDeleteProtect(BOOL bProt);
    BOOL IsAspectRatio();
    void SetAspectRatio(BOOL bProt);
    BOOL IsXPosProtect();
    void SetXPosProtect(BOOL bValue);
    BOOL IsYPosProtect();
    void SetYPosProtect(BOOL bValue);
    BOOL IsWidthProtect();
    void SetWidthProtect(BOOL bValue);
    BOOL IsHeightProtect();
    void SetHeightProtect(BOOL bValue);
    void EnableAddToSelect(BOOL bEnable);
    BOOL IsEnableAddToSelect();
    BOOL IsAllowExpandWithCenter();
    void EnableEditExpandWithCenter(BOOL bEnable);
    BOOL IsEditPointAllowed();
    void SetEditPointAllowed(BOOL bAllow);
    long GetEventType();
    void SetEventType(long nEvent);
    long GetCursorType();
    void SetCursorType(long nType);
    BSTR GetEventString();
    void SetEventString(LPCTSTR str);
    BSTR GetStateType();
    void SetStateType(LPCTSTR strState);
    BSTR GetStateString();
    BSTR GetValueChangeScript();
    void SetValueChangeScript(LPCTSTR strValue);
    BSTR GetKeyId1();
    void SetKeyId1(LPCTSTR str);
    BSTR GetKeyId2();
    void SetKeyId2(LPCTSTR str);
    BSTR GetKeyId3();
    void SetKeyId3(LPCTSTR str);
    void Invalidate(BOOL bRedraw);
    void InvalRect(long Left, long Top, long Right, long Bottom);
    void UpdateControl();
    void UpdateComp();
    void UpdateDataManager();
    // Anchors and points.
    long GetAnchorPosX();
    long GetAnchorPosY();
    void SetAnchorPos(long rPntX, long rPntY);
    BOOL OffsetAnchorPoint(long ptOffsetX, long ptOffsetY);
    long GetExtAnchorPosX();
    long GetExtAnchorPosY();
    void SetExtAnchorPos(long rPntX, long rPntY);
    BOOL OffsetExtAnchorPoint(long ptOffsetX, long ptOffsetY);
    long GetThirdAnchorPosX();
    long GetThirdAnchorPosY();
    void SetThirdAnchorPos(long rPntX, long rPntY);
    void OffsetThirdAnchorPoint(long ptOffsetX, long ptOffsetY);
    long GetFourAnchorPosX();
    long GetFourAnchorPosY();
    void SetFourAnchorPos(long rPntX, long rPntY);
    BOOL OffsetFourAnchorPoint(long ptOffsetX, long ptOffsetY);
    long GetCenterAnchorPosX();
    long GetCenterAnchorPosY();
    void SetCenterAnchorPos(long rPntX, long rPntY);
    BOOL OffsetCenterAnchorPoint(long ptOffsetX, long ptOffsetY);
    long GetFiveAnchorPosX();
    long GetFiveAnchorPosY();
    void SetFiveAnchorPos(long rPntX, long rPntY);
    BOOL OffsetFiveAnchorPoint(long ptOffsetX, long ptOffsetY);
    long GetTextAnchorPosX();
    long GetTextAnchorPosY();
    void SetTextAnchorPos(long rPntX, long rPntY);
    BOOL OffsetTextAnchorPoint(long ptOffsetX, long ptOffsetY);
    long GetVisioHandleX(long rcSaveT, long rcSaveL, long rcSaveR, long rcSaveB, long handle);
    long GetVisioHandleY(long rcSaveT, long rcSaveL, long rcSaveR, long rcSaveB, long handle);
    long GetSpotCount();
    long GetPointCount();
    long GetPointAtX(long nIndex);
    long GetPointAtY(long nIndex);
    void SetPointAt(long nIndex, long pointX, long pointY);
    BOOL AddPoint(long pointX, long pointY);
    BOOL DeletePoint(long nIndex);
    BOOL InsertPoint(long nIndex, long pointX, long pointY);
    BOOL ReadPoints(LPCTSTR filename);
    void SetPoints(const VARIANT& xArray, const VARIANT& yArray);
    void AddPoints(const VARIANT& xArray, const VARIANT& yArray, long nInsertCount);
    void ValidatePoints();
    BOOL IsPolyObject();
    void SetPolyObject(BOOL bWas);
    BOOL IsShapeClosed();
    long GetClosedState();
    BOOL OffsetPoint(long nIndex, long ptOffsetX, long ptOffsetY);
    void OffsetAllPoints(long nxOffset, long nyOffset);
    // Values.
    double GetCurrentValue();
    void SetCurrentValue(double nValue);
    void SetSimpleValue(double nValue);
    BSTR GetCurrentTextValue();
    void SetCurrentTextValue(LPCTSTR strValue);
    double GetMinValue();
    void SetMinValue(double nMin);
    double GetMaxValue();
    void SetMaxValue(double nMax);
    // User and shape properties.
    BOOL AddBoolUserProperty(long nPropID, BOOL bValue, LPCTSTR strPropName);
    BOOL AddStringUserProperty(long nPropID, LPCTSTR strValue, LPCTSTR strPropName);
    BOOL AddIntUserProperty(long nPropID, long nValue, LPCTSTR strPropName);
    BOOL AddFloatUserProperty(long nPropID, float fValue, LPCTSTR strPropName);
    BOOL AddDoubleUserProperty(long nPropID, double dValue, LPCTSTR strPropName);
    BOOL AddDateUserProperty(long nPropID, DATE dtTime, LPCTSTR strPropName);
    BOOL AddColorUserProperty(long nPropID, long crColor, LPCTSTR strPropName);
    BOOL AddDWordUserProperty(long nPropID, long dwData, LPCTSTR strPropName);
    BOOL PutPropBoolValue(long nPropID, BOOL Value);
    BOOL PutPropStringValue(long nPropID, LPCTSTR Value);
    BOOL PutPropIntValue(long nPropID, long Value);
    BOOL PutPropFloatValue(long nPropID, float Value);
    BOOL PutPropDoubleValue(long nPropID, double Value);
    BOOL PutPropDateValue(long nPropID, DATE Value);
    BOOL PutPropColorValue(long nPropID, long Value);
    BOOL PutPropDWordValue(long nPropID, long Value);
    BOOL GetPropBoolValue(long nPropID);
    BSTR GetPropStringValue(long nPropID);
    long GetPropIntValue(long nPropID);
    float GetPropFloatValue(long nPropID);
    double GetPropDoubleValue(long nPropID);
    DATE GetPropDateValue(long nPropID);
    long GetPropColorValue(long nPropID);
    long GetPropDWordValue(long nPropID);

protected:
    // A typed object for the same shape when it is of pKind, with no parent.
    LPDISPATCH ConvertTo(CRuntimeClass* pObjectClass, const CRuntimeClass* pKind);
    // The snap rectangle with one side replaced, through PositionShape.
    void PositionSide(LONG RECT::*pSide, long nValue);

    static BSTR TextOf(const CString& str);
    static long ItemValueOf(CFODrawShape* pShape);
    static void SetItemValue(CFODrawShape* pShape, long nValue);
    static void PutPropText(CFODrawShape* pShape, int nPropId, LPCTSTR lpszValue);
    static void SetPointsFrom(CFODrawShape* pShape, const VARIANT& xArray, const VARIANT& yArray);
    static void AddPointsFrom(CFODrawShape* pShape, const VARIANT& xArray, const VARIANT& yArray);
    static BOOL PropBool(CFODrawShape* pShape, long nPropId);
    static CString PropString(CFODrawShape* pShape, long nPropId);
    static long PropInt(CFODrawShape* pShape, long nPropId);
    static float PropFloat(CFODrawShape* pShape, long nPropId);
    static double PropDouble(CFODrawShape* pShape, long nPropId);
    static DATE PropDate(CFODrawShape* pShape, long nPropId);
    static long PropColor(CFODrawShape* pShape, long nPropId);
    static long PropDWord(CFODrawShape* pShape, long nPropId);

    TVxShapeRef* m_pShapeRef;

    DECLARE_DISPATCH_MAP()
};
