#pragma once
// Drives the live outline of every drag on a canvas. At the start of a drag
// the canvas hands over the dragged shapes; each gets an actor. Every When_
// operation transforms the shapes' track points (never their geometry),
// queues the actors on the drawing list and draws the outline with NOT-XOR
// and no fill; the matching OnDrawClear operation draws the same outline
// again, which erases it, and empties the drawing list.
//
// From the tracking limit of shapes on (gfxData.m_nTrackLimit) a move or a
// size shows one simplified figure, kept in the outline history so that the
// erase redraws exactly what was drawn.
//
// The actors hold one reference each on their shapes; RemoveAll and the
// destructor release them.

#include "framework/CArray.h"
#include "framework/CObject.h"
#include "framework/CRect.h"
#include "geometry/FOPFraction.h"
#include "geometry/FOPRect.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "canvas/CFOShapeActor.h"
#include "shapes/core/CFOTypedShapeObList.h"
#include "shapes/core/FODrawShapeTypes.h"

class CDC;
class CPen;
class CFOPenObject;
class CFOPCanvasCore;
class CFOPMarkList;

// How a bend drag lays the outline around the circle.
enum FOPBendMode : int
{
    FOPBendRotate = 0,
    FOPBendSlant = 1,
    FOPBendStretch = 2
};

class MVX_API CFOShapeActorManager : public CObject
{
    DECLARE_SERIAL(CFOShapeActorManager)

public:
    explicit CFOShapeActorManager(CFOPCanvasCore* pCanvas = nullptr);
    virtual ~CFOShapeActorManager();

    // ---- Life cycle of a drag
    // Starts tracking the list; nTotal is the model's shape count.
    virtual void SetShapes(CFOTypedShapeObList<CFODrawShape*>* pShapes, int nTotal);
    virtual CPoint GetMainPoint() const;
    virtual void RemoveAll();

    // ---- Whole-shape drags
    virtual void When_MoveShapes(CDC* pDC, int dx, int dy, const CPoint& ptRef);
    virtual void When_DropMoveShapes(CDC* pDC, int dx, int dy, const CPoint& ptRef);
    virtual void When_SizeShape(CDC* pDC, double ox, double oy, const CPoint& ptOffset, double sx, double sy,
                                int bKeepRatio, double d1, double d2);
    virtual void When_MirrorShape(CDC* pDC, const CPoint& a, const CPoint& b);
    virtual void When_RotateShape(CDC* pDC, double cx, double cy, int nAngle, const int& bOwnCentres);
    // Angle in hundredths of a degree.
    virtual void When_ShearShape(CDC* pDC, const CPoint& ptOrigin, const FOPSimpleCompositePolygon& outline,
                                 const FOPSimplePolygon& frame, int bResize, FOPFraction ratio, int nAngle,
                                 const int& bVertical);
    virtual void When_DistortShape(CDC* pDC, const FOPSimpleCompositePolygon& outline,
                                   const FOPSimplePolygon& corners, const CRect& rc);
    virtual void When_BendShape(CDC* pDC, FOPBendMode nMode, const FOPPoint& ptCentre, int bVertical, int bResize,
                                FOPFraction ratio, const FOPPoint& ptRadius, const FOPSimpleCompositePolygon& outline,
                                const FOPSimplePolygon& frame, const CRect& rc);
    virtual void When_SizeForm(CDC* pDC, double ox, double oy, const CPoint& ptOffset, double sx, double sy,
                               int bKeepRatio, double d1, double d2);

    // ---- One-point drags of the first actor's shape
    virtual void When_TrackPoint(CDC* pDC, const CPoint& pt1, int nIndex, const CPoint& ptOffset,
                                 const CPoint& pt2);
    virtual void When_TrackPath(CDC* pDC, CFOPMarkList& marks, const CPoint& ptOffset, const CPoint& pt2);
    virtual void When_TrackAnchorPoint(CDC* pDC, const CPoint& pt1, const CPoint& ptOffset, const CPoint& pt2);
    virtual void When_TrackExtAnchorPoint(CDC* pDC, const CPoint& pt1, const CPoint& ptOffset, const CPoint& pt2);
    virtual void When_TrackThirdAnchorPoint(CDC* pDC, const CPoint& pt1, const CPoint& ptOffset,
                                            const CPoint& pt2);
    virtual void When_TrackFourAnchorPoint(CDC* pDC, const CPoint& pt1, const CPoint& ptOffset, const CPoint& pt2);
    virtual void When_TrackFiveAnchorPoint(CDC* pDC, const CPoint& pt1, const CPoint& ptOffset, const CPoint& pt2);
    virtual void When_TrackTextAnchorPoint(CDC* pDC, const CPoint& pt1, const CPoint& ptOffset, const CPoint& pt2);
    virtual void When_TrackUserAnchorPoint(CDC* pDC, const int& nAnchor, const CPoint& pt1, const CPoint& ptOffset,
                                           const CPoint& pt2);
    virtual void When_TrackCenterAnchorPoint(CDC* pDC, const CPoint& pt1, const CPoint& ptOffset,
                                             const CPoint& pt2);
    virtual void When_TrackLinkPoint(CDC* pDC, const CPoint& ptShift, int nIndex, const CPoint& ptOffset,
                                     const CPoint& ptTarget);
    virtual void When_TrackLinkCenterPoint(CDC* pDC, const CPoint& ptShift, int nIndex, const CPoint& ptOffset,
                                           const CPoint& ptTarget);
    // Handles 21 to 28 only.
    virtual void When_TrackVisioHandlePoint(CDC* pDC, const CPoint& pt, int nHandle);

    // ---- Tracking drawing context: saved DC, track pen, null brush,
    // NOT-XOR, transparent background.
    virtual void PrepareTrackDC(CDC* pDC);
    virtual void ClearTrackDC(CDC* pDC);

    // ---- Drawing (and, drawn again, erasing) of the outlines
    virtual void OnDrawPointRubberLine(CDC* pDC, const CPoint& pt1, const CPoint& pt2);
    virtual void OnDrawVisioPointRubberLine(CDC* pDC, const CPoint& pt1, const CPoint& pt2);
    virtual void OnDrawScaleRubberLine(CDC* pDC, const CPoint& pt1, const CPoint& pt2);
    virtual void OnDrawLinkScaleRubberLine(CDC* pDC, const CPoint& pt1, const CPoint& pt2);
    virtual void OnDrawRubberLine(CDC* pDC);
    virtual void OnDrawMovingRubberLine(CDC* pDC);
    virtual void OnDrawDropMovingRubberLine(CDC* pDC);
    virtual void OnDrawSizingRubberLine(CDC* pDC);
    virtual void OnDrawMirrorRubberLine(CDC* pDC);
    virtual void OnDrawRotateRubberLine(CDC* pDC);
    virtual void OnDrawShearRubberLine(CDC* pDC);
    virtual void OnDrawClearDistortRubberLine(CDC* pDC);
    virtual void OnDrawClearBendRubberLine(CDC* pDC);
    virtual void OnDrawFormRubberLine(CDC* pDC);

    // ---- Erase family: draw the last outline again, empty the drawing list
    virtual void OnDrawClearRubberLine(CDC* pDC);
    virtual void OnDrawClearVisioRubberLine(CDC* pDC);
    virtual void OnDrawClearMoveRubberLine(CDC* pDC);
    virtual void OnDrawClearDropMoveRubberLine(CDC* pDC);
    virtual void OnDrawClearSizeRubberLine(CDC* pDC);
    virtual void OnDrawClearMirrorRubberLine(CDC* pDC);
    virtual void OnDrawClearRotateRubberLine(CDC* pDC);
    virtual void OnDrawClearRotateCenterRubberLine(CDC* pDC);
    virtual void OnDrawClearShearRubberLine(CDC* pDC);
    virtual void OnDrawClearFormRubberLine(CDC* pDC);

    virtual void SetBackUpShapes(CFOTypedShapeObList<CFODrawShape*>* pShapes);

    // ---- Geometry
    // Every actor's track points back to its shape's geometry.
    void UpdateShapes() const;
    // The rectangle the current outline covers, normalized.
    CRect GetMaxRect() const;
    // Union of the standard forms; an all-zero rectangle counts as absent.
    static CRect UnionRect(CRect a, CRect b);
    static CPoint GetControlPort(const CRect& rc, const FO_CONTROL_HANDLE& nHandle);
    // 1 when there are actors and every one is a port.
    int IsAllPorts();
    // Moved bounds := union snap rectangle, its corners into the corner
    // points.
    void ResetTrackPoints();
    // Appends a grid of curve segments over rc (columns and rows >= 1).
    static void FOPSplitDragPoly(FOPSimpleCompositePolygon& target, const FOPRect& rc, int nColumns, int nRows);

    // ---- Pens
    // A new dotted pen; the caller deletes it.
    CPen* CreateTrackPen2(CDC* pDC);
    // The cached shared track pen.
    CPen* GetTrackPen2(CDC* pDC);
    void ReleaseTrackPenObject2();

    // ---- State the canvas and the tests read
    CFOPCanvasCore* GetCanvas() const { return m_pCanvas; }
    int GetActorCount() const { return m_nActorCount; }
    int GetEffectiveCount() const { return m_nEffectiveCount; }
    int GetBackUpCount() const { return m_nBackUpCount; }
    int GetTotal() const { return m_nTotal; }
    int HasCompositeOrPath() const { return m_bHasCompOrPath; }
    CFOShapeActor* GetActor(int i) const { return i >= 0 && i < m_nActorCount ? m_pActors[i] : nullptr; }
    CFOShapeActor* GetBackUpActor(int i) const
    {
        return i >= 0 && i < m_nBackUpCount ? m_pBackUpActors[i] : nullptr;
    }
    CFOShapeActorSet& GetDrawList() { return m_listDraw; }
    const FOPRect& GetUnionSnapRect() const { return m_rcUnionSnap; }
    const FOPRect& GetUnionSimpleRect() const { return m_rcUnionSimple; }
    const FOPRect& GetMovedBounds() const { return m_rcMoved; }
    const CPoint* GetCornerPoints() const { return m_pCorners; }
    int GetHistoryCount() const { return int(m_arHistory.GetSize()); }
    FOPRect GetHistoryAt(int i) const { return m_arHistory[i]; }
    const FOPSimplePolygon& GetDragPolygon() const { return m_polyDrag; }
    const FOPSimpleCompositePolygon& GetDragOutline() const { return m_compDrag; }
    CFOPenObject* GetTrackPenObject() const { return m_pTrackPen; }

public:
    int m_nGuideMinX, m_nGuideMaxX;
    int m_nGuideMinY, m_nGuideMaxY;
    int m_bMoveShown;
    int m_bDropShown;
    // The point and anchor feedback (outline and centre marks) is on the
    // screen, so the plain clear must erase it the same way.
    int m_bPointShown = 0;
    int m_bAutoScrollStarted;
    FO_CONTROL_HANDLE m_nMainHandle;

protected:
    // Draws the actors of the drawing list by their move outline (below
    // the limit) or the history rectangles; the shared steps of the move
    // and drop-move drawings.
    void DrawMoveOutline(CDC* pDC, int bComposite);
    // The part of a move: track points offset, actor queued.
    void OffsetActor(CFOShapeActor* pActor, int dx, int dy, const CPoint& ptRef, int bLinkCase);
    void DoMove(CDC* pDC, int dx, int dy, const CPoint& ptRef, int& bShown, BOOL bDrop);
    void DrawPortGuides(CDC* pDC);
    void DrawCenterCross(CDC* pDC, const FOPRect* pLast);
    void DeleteActors();
    void DeleteBackUpActors();
    // Shared start of shear, distort and bend.
    void StartPolyDrag(const FOPSimplePolygon& frame);
    void DrawDragOutline(CDC* pDC, BOOL bFrame);
    // The first actor, or null without actors.
    CFOShapeActor* FirstActor() const { return m_nActorCount > 0 ? m_pActors[0] : nullptr; }
    BOOL AtLimit() const;
    void EmptyHistory() { m_arHistory.RemoveAll(); }

    CFOPCanvasCore* m_pCanvas;
    CFOShapeActor** m_pActors;
    int m_bHasCompOrPath;
    int m_nBackUpCount;
    int m_nActorCount;
    int m_nEffectiveCount;
    CFOShapeActor** m_pBackUpActors;
    FOPRect m_rcUnionSnap;
    FOPRect m_rcUnionSimple;
    CFOShapeActorSet m_listDraw;
    FOPSimplePolygon m_polyDrag;
    FOPSimpleCompositePolygon m_compDrag;
    CFOPenObject* m_pTrackPen;
    FOPRect m_rcMoved;
    CPoint* m_pCorners;
    int m_nTotal;
    CArray<FOPRect, const FOPRect&> m_arHistory;

private:
    CFOShapeActorManager(const CFOShapeActorManager&) = delete;
    CFOShapeActorManager& operator=(const CFOShapeActorManager&) = delete;
};
