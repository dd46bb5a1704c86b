#pragma once
// The composite: a shape with ports that owns an ordered list of child
// shapes and draws, stores, copies and moves them as one object.
//
// The child list holds one reference on each child; a child's main shape
// points back at the composite without one. List order is drawing order:
// the head is drawn first, the tail last. Searches by name, key and index
// walk from the head; hit tests walk from the tail so the top-most child
// wins. Links between children are re-wired by number after a copy or a
// load (SetIndexForLink, ResetLinkNames, RebuildFullLink).

#include "shapes/ports/CFODrawPortsShape.h"

class CFODrawShapeSet;
class CFOStaticShape;
class CFOPEFormBaseShape;
class CFOLinkShape;
class CFile;

// Shape type id of the composite.
constexpr UINT FO_COMP_COMPOSITE = 34;
// The additional value that selects the composite's link outline.
constexpr int FO_ADDI_LINK_BOUND = 63001;

class MVX_API CFOCompositeShape : public CFODrawPortsShape
{
    DECLARE_SERIAL(CFOCompositeShape)

public:
    CFOCompositeShape();
    CFOCompositeShape(const CFOCompositeShape& source);
    virtual ~CFOCompositeShape();
    // Deep-copies the children; links among the copies stay unconnected
    // until RebuildFullLink.
    CFOCompositeShape& operator=(const CFOCompositeShape& source);

    // ---- Overrides of the shape with ports and the drawing shape
    void Serialize(CArchive& ar) override;
    using CFODrawPortsShape::Create;
    void Create(const FOPRect& rcPos, const CString& strCaption = CString()) override;
    CFODrawShape* Copy() const override;
    void SetParentWnd(CFOPCanvasCore* pCanvas) override;
    void SetModel(CFODataModel* pModel) override;
    void SetLayer(const UINT& nLayer) override;
    void DoModelSwitch(const int& nMode) override;
    void SetMatrixData(CFOMatrix* pMatrix) override;
    void BuildIndexForProp() override;
    void CacheProperties() override;
    void AddToPrepare(FOPContainer* pContainer) override;
    void SetIndexForLink(const int& nIndex) override;
    void FindShapesWithLayerID(CFOTypedShapeObList<CFODrawShape*>* pList, const UINT& nLayerId) override;
    void SetSelectedMode(const int& bSelected) override;
    void SetFocusMode(const int& bFocus) override;
    void DoSubMenuChange(const int& nIndex, const CString& strCaption) override;
    void PickNearestPoint(CFODrawShapeSet& set, const CPoint& pt, const int& nMargin) override;
    void PickNearestPort(CFODrawShapeSet& set, CPoint pt, int nMargin) override;
    void GetNearestPtShape(CFODrawShapeSet& set, const CPoint& pt, CFODrawShape* pExclude) override;
    void GetNearestPtShapeExt(CFODrawShapeSet& set, const CPoint& pt, int& nIndex, CFODrawShape* pExclude) override;
    void ResetSaveData() override;
    // Publishes the composite's Boolean switches and their defaults.
    void DoAddCustProp() override;
    int GetPortsCount() const override;
    void GetAllPorts(CFOShapeList& list) override;
    void RemoveAllPorts() override;
    void RemovePorts(const CFOPortList& ports) override;
    void RemoveAllLinks() override;
    CFOPortShape* FindPort(double xs, double ys) override;
    CFODrawShape* FindByID(const int& nId) override;
    CFOPortShape* HitTest(const CPoint& pt, const int& nExt) override;
    CFOPortShape* HitTestPort(const CPoint& pt, int nTolerance) const override;
    CFOPortShape* GetPortByIndex(const int& nIndex) override;
    void AddToLinks(CFOShapeList* pList) override;
    void GenPortsIndexs() override;

    // Drawing and geometry.
    void OnDraw(CDC* pDC) override;
    void PrepareDC(CDC* pDC) override;
    BOOL DoPreDraw(CDC* pDC) override;
    BOOL IsTextWrap() const override;
    void DrawDotBorder(CDC* pDC) override;
    UINT GetDrawFormatType() override;
    CPoint GenLabelCenter() const override;
    BOOL HitLabelTextPos(const CPoint& pt) override;
    // The base's handles and one at the label point.
    void GetPlusSpotLocation(CFOPHandleList& list) override;
    void OnDrawTrackCustom(CDC* pDC) override;
    int GetRotateAngle() const override;
    void GetPathSimplePolygon(FOPSimpleCompositePolygon& poly) const override;
    CFODrawShape* DoConvertToPathObj(CDC* pDC, const int& bCurve) override;
    CRect GetMaxRect() override;
    FOPRect GetTrackPosition() override;
    FOPRect GetVisibleSnapRect() const override;
    void UpdateComp() override;
    void UpdateHardWay() override;
    void GeometryUpdated(CFOArea* pArea) override;
    void ExtUpdateComp() override;
    void ExtGeometryUpdated(CFOArea* pArea) override;
    void UpdatePosition() override;

    // Moving children with the composite.
    void PositionShape(const CRect& rc) override;
    using CFODrawPortsShape::OffsetAllPoints;
    void OffsetAllPoints(const CPoint& ptOffset) override;
    using CFODrawPortsShape::ScaleShape;
    void ScaleShape(double sx, double sy, double rx, double ry) override;
    void RotateShape(int nAngle, double cx, double cy) override;

    // ---- Own operations, in slot order
    virtual void Create(const CString& strFile, const CRect& rcPos, const CString& strCaption);
    virtual void Create(UINT nResId, const CRect& rcPos, const CString& strCaption);
    virtual void CreateFromTemplate(const CString& strFile, const CRect& rcPos, const CString& strCaption);
    virtual void CreateWithAuto(const CString& strFile, const CRect& rcPos, const CString& strCaption);
    virtual void CreateWithAuto(UINT nResId, const CRect& rcPos, const CString& strCaption);
    virtual CFOCompositeShape* CloneFrom(const int& nType);
    virtual CFOCompositeShape* CloneContext(CFOCompositeShape* pSource);
    virtual CFOStaticShape* AddText(const CString& strName, const CString& strCaption, const CRect& rc);
    virtual CFOStaticShape* HitTestLabel(const CPoint& pt);
    virtual CFODrawShape* HitTestChild(const CPoint& pt);
    virtual CFOPEFormBaseShape* HitTestEditBox(const CPoint& pt);
    virtual CFOPEFormBaseShape* HitTestCtrlBox(const CPoint& pt);
    virtual CFOStaticShape* GetFirstEditLabel();
    virtual BOOL FindTextComp();
    virtual BOOL IsAllTextComp();
    virtual void RebuildShapes();
    virtual BOOL IsOnlyOneLabel();
    virtual CRect GetTotalBoundRect();
    virtual CRect GetTotalSnapRect();
    virtual void GetPathSimplePolygon2(FOPSimpleCompositePolygon& poly) const;
    virtual CFODrawShape* DoConvertToPathObjNew(CDC* pDC, const int& bCurve);
    virtual BOOL IsShapeWithin(CFODrawShape* pShape) const;
    virtual void GenDefaultLabelPos(const FOPRect& rc);
    virtual void BuildIndexForPropSimple();
    virtual void AddToLinksDepth(CFOShapeList& list);
    virtual BOOL SearchShapeWithIn(CFODrawShape* pShape);
    virtual CSize GetTextSize(CDC* pDC, const CRect& rc, const CString& strText, const int& bScale);
    virtual void ResetHandleDataX();
    virtual int IndexOf(CFODrawShape* pShape);
    virtual BOOL GetRotatePos(const CRect& rc, CPoint& pt);
    virtual void PutGroupPropValue(const int& nPropId, const FO_VALUE& value);
    virtual BOOL GetGroupPropValue(FO_VALUE& value, const int& nPropId);
    virtual BOOL DoCycleAnimate();
    virtual void UpdateSaveLoading();
    virtual CRect GetMaxLinksRect();
    virtual BOOL IsAllowHitChild();
    virtual void SetModified();
    virtual CFOPortShape* FindPortName(CFOShapeList* pList, const CString& strName);
    virtual CFOPortShape* FindPortByKey1(CFOShapeList* pList, const CString& strKey);
    virtual CFOPortShape* FindPortById(CFOShapeList* pList, const int& nId);
    virtual void SearchAllPorts(CFOShapeList* pOut, CFOShapeList* pShapes);
    virtual void RebuildFullLink(FOPContainer* pContainer, CFOShapeList* pLinks);
    virtual void ResetAllPropIndex();
    virtual void ResetLinkNames(CFOShapeList* pList, const int& bReIndex);
    virtual void ResetChildLinkNames();
    virtual void SerializeSubShapes(CArchive& ar, const int& nFlag);
    virtual void SerializeSidData(CArchive& ar);
    virtual void SerializeTemplateData(CArchive& ar);
    virtual void SerializeOleDragData(CArchive& ar);
    virtual void SerializeShareMode(CArchive& ar);
    virtual void RePositionShape(const FOPRect& rcOld, const FOPRect& rcNew);
    virtual void OffsetAllPointsDrag(const CPoint& ptOffset);
    virtual int GetCompCount() const { return m_listComp.GetCount(); }
    virtual void AddShape(CFODrawShape* pShape);
    virtual void AddShapeNoUpdate(CFODrawShape* pShape);
    virtual void AddShapes(CFODrawShapeSet* pSet);
    virtual void AddShapes(CFOShapeList* pList);
    virtual void AddShapeAtHeader(CFODrawShape* pShape);
    virtual void AddShapeBefore(CFODrawShape* pShape, CFODrawShape* pAnchor);
    virtual void ReplaceShape(CFODrawShape* pOld, CFODrawShape* pNew, BOOL bKeepRect);
    virtual void AddShapeAfter(CFODrawShape* pShape, CFODrawShape* pAnchor);
    virtual void AddShapesAtHeader(CFOShapeList* pList);
    virtual BOOL RemoveShape(const int& nIndex);
    virtual void RemoveShape(CFODrawShape* pShape);
    virtual void RemoveShapes(CFOShapeList* pList);
    virtual void RemoveAllShapes();
    virtual void GetAllShapesInDepth(CFOShapeList& list, const int& bWithComposites);

protected:
    virtual void HandleStateChange(const CString& strState);

public:
    virtual double GetSecondValue() const { return m_dSecondValue; }
    virtual void SetSecondValue(const double& dValue);

    // ---- Values, states and group properties
    void DoStateChange(const CString& strState) override;
    void HandleValueChange(const CString& strCommand) override;
    void SaveCurrentData() override;
    // Reacts to the label position (1332) by moving the label centre.
    void OnPropertyChange(const int& nId, CFOBaseProperties* pProp) override;
    void SetCurrentValue(const double& dValue) override;
    void DoCurrentValueChange(const double& dValue) override;
    // Ports of the composite and of its children, in GetAllPorts order.
    CFOPortShape* InPort(const int& nIndex) override;
    CFOPortShape* OutPort(const int& nIndex) override;
    int GetTotalIn() override;
    int GetTotalOut() override;
    double InValue(const int& nIndex) override;
    void SetInText(const CString& strText) override;
    void SetInText2(const int& nIndex, const CString& strText) override;
    void SetOutText(const CString& strText) override;
    void SetOutText2(const int& nIndex, const CString& strText) override;
    BOOL IsAllPortsLinked();
    // The clamped value without the equality test and the value-set flag.
    void SetGroupCurValue(const double& dValue);
    void SetGroupItemData(CObject* pData);
    // Each puts one property into the composite and all its children.
    void SetGroupMinValue(const double& dValue);
    void SetGroupMaxValue(const double& dValue);
    void SetGroupBulletedColor(const COLORREF& crColor);
    void SetGroupBulletedType(const int& nType);
    void SetGroupShadow(const BOOL& bShadow);
    void SetGroupShadowColor(const COLORREF& crColor);
    void SetGroupShadowPatternColor(const COLORREF& crColor);
    void SetGroupShadowOffsetX(const int& nOffset);
    void SetGroupShadowOffsetY(const int& nOffset);
    void SetGroupShadowBrushType(const UINT& nType);
    void SetGroupShadowBrushHatch(const int& nHatch);
    void SetGroupPatternColor(const COLORREF& crColor);
    void SetGroupBrushHatch(const int& nHatch);
    void SetGroupNullPen(const BOOL& bNullPen);
    void SetGroupPenStyle(const int& nStyle);
    void SetGroupTransparent(const BOOL& bTransparent);
    void SetGroupTextVertAlignment(const UINT& nAlign);
    void SetGroupMultiLine(const BOOL& bMultiLine);
    void SetGroupTextHorzAlignment(const UINT& nAlign);
    void SetGroupObjectName(const CString& strName);
    void SetGroupObjectCaption(const CString& strCaption);
    void SetGroupVisible(const BOOL& bVisible);
    void SetGroupTabOrderProtect(const BOOL& bProtect);
    void SetGroupFlat(const BOOL& bFlat);
    void LockGroupShape(const BOOL& bLock);
    void SetGroupBkColor(const COLORREF& crColor);
    void SetGroupBrushType(const int& nType);
    void SetGroupLineWidth(const int& nWidth);
    void SetGroupLineColor(const COLORREF& crColor);
    void SetGroupFaceName(const char* lpszFace);
    void SetGroupPointSize(const int& nSize, CDC* pDC);
    void SetGroupHeight(const int& nHeight, CDC* pDC);
    void SetGroupFontColor(const COLORREF& crColor);
    void SetGroupWeight(const int& nWeight);
    void SetGroupItalic(const BOOL& bItalic);
    void SetGroupUnderline(const BOOL& bUnderline);
    void SetGroupStrikeout(const BOOL& bStrikeout);

    // ---- Mouse, keys and animation
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnRButtonDblClk(UINT nFlags, CPoint point) override;
    void OnRButtonUp(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnCancelMode() override;
    void OnTimer(UINT nIDEvent) override;
    // Clamped to the range except while a value drag runs.
    void SetSimpleValue(const double& dValue) override;
    // Each TRUE when it dealt with the event.
    BOOL HandleTwoButton(const CPoint& point);
    BOOL HandleTwoStatus(const CPoint& point);
    BOOL DoButtonMouseMove(const CPoint& point);
    BOOL DoMMoveStatus(const CPoint& point);
    BOOL DoButtonLButtonUp(const CPoint& point);
    BOOL DoStatusLButtonUp(const CPoint& point);
    BOOL HandleDragLButtonDown(const CPoint& point);
    BOOL HandlDragMouseMove(const CPoint& point);
    BOOL HandleDragLButtonUp(const CPoint& point);
    void SetTimerSpeed(const int& nMilliseconds);
    void DoStartTimer();
    // The draw rectangle, less 1 on each side, is 20 wide or high.
    BOOL PositionCorrect();
    BOOL IsPointerInside() const { return m_bPointerInside; }
    BOOL IsButtonHeld() const { return m_bButtonHeld; }
    int GetTimerEventId() const { return m_nTimerEventId; }
    int GetAnimateStep() const { return m_nAnimateStep; }

protected:
    int DoAnimate() override;
    // UpdateComp, or with bForced UpdateHardWay after the matrix was marked
    // modified.
    void RecomputeGeometry(BOOL bForced);

private:
    void SetShapeCursorNow();
    void RedrawAround(const CRect& rcOld);
    void ShowState(const CString& strState, double dValue);
    void ButtonRelease();
    BOOL StatusToggle();
    BOOL DragValueTo(const CPoint& point);

public:
    // How many shapes of a cached document use this composite as their
    // template; the cached archive stores the templates counted above 0.
    int m_nCompCacheCount = 0;

public:
    // ---- Transforms and SVG: children first, then the composite
    BOOL OffsetPoint(int nIndex, CPoint ptOffset) override;
    BOOL TrackOffsetPoint(int nIndex, CPoint ptOffset) override;
    void ApplyAbsMatrixData(const CFOMatrix& m) override;
    void DoResizeAndMove(const FOPPoint& ptRef, double dXScale, double dYScale, const FOPPoint& ptMove) override;
    void ScaleTrackShape(double sx, double sy, double rx, double ry) override;
    void RotateTrackShape(int nAngle, double cx, double cy) override;
    void SkewXShape(int nAngle, double cx, double cy) override;
    void SkewTrackXShape(int nAngle, double cx, double cy) override;
    void Mirror(const CPoint& pt1, const CPoint& pt2) override;
    void MirrorTrack(const CPoint& pt1, const CPoint& pt2) override;
    // Rescale by sizing handle 21..28 of a possibly rotated composite.
    void ScaleVisioShape(const FOPRect& rc, CFOMatrix* pMatrix, const CPoint& pt, int nHandle) override;
    void ScaleVisioTrackShape(const FOPRect& rc, CFOMatrix* pMatrix, const CPoint& pt, int nHandle) override;
    void SetW(int w) override;
    void SetH(int h) override;
    void SetX(int x) override;
    void SetY(int y) override;
    void MoveCenterTo(int x, int y) override;
    using CFODrawPortsShape::ExportToSVG;
    // One group element holding the children's elements.
    void ExportToSVG(CStdioFile* pFile) override;
    void SVG_AddText(CString& strSvg) override;

    // ---- Plain members
    CFOShapeList* GetCompList() { return &m_listComp; }
    const CFOShapeList* GetCompList() const { return &m_listComp; }
    CFODrawShape* GetFirstChild(POSITION& pos) const;
    CFODrawShape* GetNextChild(POSITION& pos) const;
    // Null for an index outside the list.
    CFODrawShape* GetShapeAt(const int& nIndex) const;
    int GetShapeIndex(CFODrawShape* pShape) const;
    CFODrawShape* FindShapeAfter(CFODrawShape* pShape) const;
    void NewUpdate();
    void ResetCurrentShape(const int& bUpdate);
    void CorrectAllChildPosition();

    // Finds compare lower-cased and trimmed; an empty text finds nothing.
    CFODrawShape* FindShapeWithName(const CString& strText);
    CFODrawShape* FindShapeWithKey1(const CString& strText);
    CFODrawShape* FindShapeWithKey2(const CString& strText);
    CFODrawShape* FindShapeWithKey3(const CString& strText);
    CFODrawShape* FindShapeWithCaption(const CString& strText);
    CFODrawShape* FindShapeWithNameInAllDepth(const CString& strText);
    CFODrawShape* FindShapeWithKey1InAllDepth(const CString& strText);
    CFODrawShape* FindShapeWithKey2InAllDepth(const CString& strText);
    CFODrawShape* FindShapeWithKey3InAllDepth(const CString& strText);
    CFODrawShape* FindShapeWithCaptionInAllDepth(const CString& strText);
    int GetAllShapesCountInDepth();
    void GetAllChildSelectedShapes(CFOShapeList* pList);

    BOOL IsModified() const;
    BOOL IsCenterLabel() const;
    void SetCenterLabel(const BOOL& bCenter);
    BOOL IsAllowLabelSelect() const;
    void AllowLabelSelect(const BOOL& bAllow);
    BOOL IsHitLabelVisible() const;
    void SetHitLabelVisible(const BOOL& bVisible);
    void SetAllowHitChild(const BOOL& bAllow);
    BOOL IsHitLabelLocked() const { return m_bHitLabelLocked; }
    void LockHitLabel(const BOOL& bLock) { m_bHitLabelLocked = bLock; }
    void ResetReloadState();
    BOOL IsReloadPending() const { return m_bReloadPending; }
    int GetTimerSpeed() const { return m_nTimerSpeed; }
    void SetTimerSpeedValue(int nSpeed) { m_nTimerSpeed = nSpeed; }

    // Copying, cloning and fitting.
    void UpdateClone();
    void CorrectAllShapes(CFOShapeList* pList, const FOPRect& rcOld);
    FOPRect GetUnRotateRect();
    static CFODrawPortsShape* fopFindIn(FOPContainer* pContainer, const int& nIndex);
    static CFODrawPortsShape* fopFindInHelper(CFOCompositeShape* pComp, const int& nIndex);
    static CFODrawShape* FODoHitComposite2(CFOCompositeShape* pComp, const CPoint& pt, const CRect& rc,
                                           int nSnapLen = 8);

    // Files and resources. FALSE, with nothing reported, when the file or
    // resource cannot be read.
    BOOL LoadFromFile(LPCSTR lpszPath, int bAppend);
    BOOL LoadToolBoxDataFile(LPCSTR lpszPath, int bAppend);
    BOOL LoadFromTemplateFile(LPCSTR lpszPath, int bAppend);
    // Resources are looked up in the library's and the application's own
    // modules only.
    BOOL MakeObjectByResource(LPCSTR lpszName, LPCSTR lpszType, int bAppend);
    BOOL LoadFromResource(UINT nId, LPCSTR lpszType, int bAppend);
    // Writes the children as a composite shape file.
    BOOL SaveToFile(LPCSTR lpszPath);

    // Drawing helpers.
    int GetSaveRotateAngle() const;
    BOOL IsAllPathShape();
    CRect GetCurRect() const;
    int GetQuickTotal(int& n);
    CFOArea GetTrueChildsArea();

protected:
    // Linking in and out, with or without the model's notices.
    void LinkChild(CFODrawShape* pShape, POSITION posAt, int nWhere);
    void ModelAfterAdd(CFODrawShape* pShape);
    void ModelAfterRemove(CFODrawShape* pShape);
    void ModelChanged();
    void ReleaseAllChildren();
    // The common step of the records with children.
    void ReadChildren(CArchive& ar, int nCount, BOOL bMainShape, BOOL bModel);
    void EndSidRead(CArchive& ar, BOOL bHeader, const CString* pHeader, BOOL bLabel);
    void RecalcLabelPoint();
    void AdoptChildrenOf(CFOCompositeShape* pCopy);
    BOOL LoadFile(LPCSTR lpszPath, int bAppend, BOOL bTemplate);
    CFODrawShape* DoFindInDepth(const CString& strText, int nWhich);
    CRect UnionOfChildren(int nWhich, BOOL bVisibleOnly);
    CRect LabelBox(const CPoint& ptCenter) const;
    template <class T> T* HitBox(const CPoint& pt, LPCSTR lpszClass, int nMode);

    int m_nTimerEventId;
    int m_nAnimateStep;
    int m_nTimerSpeed;
    double m_dSecondValue;
    BOOL m_bReloadPending;
    BOOL m_bChildHittable;
    CFOShapeList m_listComp;
    BOOL m_bValueChanging;
    BOOL m_bHitLabelLocked;
    BOOL m_bPointerInside;
    BOOL m_bButtonHeld;
    BOOL m_bButtonFeedback;
    int m_nCachedBoundWidth;
    int m_nCachedBoundHeight;

private:
    void InitCompMembers();
};
