#pragma once
// The first shape class: a shared persistent object that observes, with the
// position, snap and extended rectangles and the three outline areas that
// hit tests, selection, invalidation and labels work from. Subclasses fill
// the areas (GeometryUpdated, ExtGeometryUpdated, GeometryLabel); the rebuild
// (UpdateComp, ExtUpdateComp) derives the rectangles from them.

#include "geometry/CFOArea.h"
#include "geometry/FOPRect.h"
#include "shapes/core/CFOObserver.h"
#include "shapes/core/FOIUnknown.h"

class MVX_API CFOBaseShape : public FOIUnknown, public CFOObserver
{
    DECLARE_SERIAL(CFOBaseShape)

public:
    CFOBaseShape();
    CFOBaseShape(int x, int y);
    CFOBaseShape(int x, int y, int cx, int cy);
    explicit CFOBaseShape(const FOPRect& rcPos);
    virtual ~CFOBaseShape();

    // Nothing of its own is stored.
    virtual void Serialize(CArchive& ar);

    // Slots after those of FOIUnknown, in this order.
    virtual void Create(const FOPRect& rcPos, const CString& strCaption = CString());
    virtual FOPRect GetBoundRect() const;
    // The snap rectangle normalised, at least 1 wide and 1 high.
    virtual FOPRect GetDrawRect() const;
    virtual void CalcExtendBoundRect(FOPRect& rcBound) const;
    virtual CSize GetSize() const;
    // Millimetres at the screen's logical resolution; the sign is kept.
    virtual double GetWidthByMM() const;
    virtual double GetHeightByMM() const;
    virtual double GetPrevWidthByMM() const;
    virtual double GetPrevHeightByMM() const;
    virtual FOPRect GetPortsMaxBoundRect() const;
    virtual void ResetRotateCenter();
    virtual void SetPrevRect(const FOPRect& rcPrev);
    virtual FOPRect GetSnapRect() const;
    virtual FOPRect GetVisibleSnapRect() const;
    virtual void SizeShape(const FOPRect& rcNew, double dXFactor, double dYFactor);
    virtual void GeometryUpdated(CFOArea* pArea);
    virtual void UpdateComp();
    virtual void ExtGeometryUpdated(CFOArea* pArea);
    virtual void UpdateLabelComp();
    virtual void GeometryLabel(CFOArea* pArea);
    virtual void ExtUpdateComp();
    virtual void BuildUniquePortName();
    virtual void SetRectsDirty();

    // CFOObserver: shapes ignore notices by default.
    virtual BOOL UpdateObserver(CObject* pSender, LONG lHint, CObject* pHint);

    FOPPoint GetCenterPoint() const;
    void SetLabelDirty(int bDirty);
    // The outline is rebuilt first when it is not valid.
    CFOArea* GetShapeArea();
    CFOArea* GetShapeExtArea() { return &m_areaExt; }
    CFOArea* GetLabelArea() { return &m_areaLabel; }
    // Inner within outer, edges included; an outer rectangle of negative
    // width or height contains nothing.
    static BOOL ContainsRect(const FOPRect& rcOuter, const FOPRect& rcInner);
    BOOL ContainedByRectangle(const FOPRect& rc) const;
    int GetWidth() const;
    int GetHeight() const;
    FOPRect GetPrevRect() const { return m_rcPrev; }
    FOPPoint GetTopLeft() const;
    FOPPoint GetTopRight() const;
    FOPPoint GetBottomLeft() const;
    FOPPoint GetBottomRight() const;
    void NormalizeBounds();

    // Marks of the data model that holds the shape.
    // The rectangle the model's spatial index holds the shape under;
    // inverted (right before left) while the shape is not indexed.
    FOPRect m_rcHitTree;
    // Set while the shape belongs to a model's list and spatial index.
    int m_bInModel = 0;
    // The last query of a spatial index that met the shape.
    unsigned m_nHitStamp = 0;
    // The position in the list that holds the shape.
    int m_nOrderIndex = 0;
    // Set by the model after it added the shape or changed its geometry.
    int m_bChangeMark = TRUE;

protected:
    BOOL m_bNeedCreate;
    FOPRect m_rcStandard;
    FOPRect m_rcPosition;
    FOPRect m_rcSnap;
    FOPRect m_rcSimpleDraw;
    FOPRect m_rcExtBound;
    BOOL m_bLabelDirty;
    FOPRect m_rcPrev;
    CFOArea m_areaShape;
    CFOArea m_areaExt;
    CFOArea m_areaLabel;
    BOOL m_bRectsDirty;
    BOOL m_bExtRectDirty;
    BOOL m_bCompUpdated;
    FOPPoint m_ptRotateSpot;
    int m_nRotateSpotScale;
    BOOL m_bRotateSpotDirty;
    BOOL m_bRotateSpotValid;

private:
    void InitFlags();
};
