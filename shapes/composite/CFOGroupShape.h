#pragma once
// The group: the composite that the library makes when shapes are put
// together into one object. It keeps the composite's children and
// behaviour; it differs in identity and defaults, in a record with one
// version gate, in measuring invisible children too, and in setters that
// give one property to the whole group and its nested groups.

#include "shapes/composite/CFOCompositeShape.h"

// Shape type id of the group.
constexpr UINT FO_COMP_GROUP = 89;

class MVX_API CFOGroupShape : public CFOCompositeShape
{
    DECLARE_SERIAL(CFOGroupShape)

public:
    CFOGroupShape();
    CFOGroupShape(const CFOGroupShape& source);
    virtual ~CFOGroupShape();
    CFOGroupShape& operator=(const CFOGroupShape& source);

    void Serialize(CArchive& ar) override;
    CFODrawShape* Copy() const override;
    void SetLayer(const UINT& nLayer) override;
    void AddToPrepare(FOPContainer* pContainer) override;
    void DoSubMenuChange(const int& nIndex, const CString& strCaption) override;
    void SetIndexForLink(const int& nIndex) override;
    BOOL OffsetPoint(int nIndex, CPoint ptOffset) override;
    void OnDrawFlat(CDC* pDC) override;
    void OnDraw3d(CDC* pDC) override;
    void GetPlusSpotLocation(CFOPHandleList& list) override;
    FOPRect GetTrackPosition() override;
    CRect GetMaxRect() override;
    BOOL HitLabelTextPos(const CPoint& pt) override;
    void PutGroupPropValue(const int& nPropId, const FO_VALUE& value) override;

    // One property for the group and, by PutGroupPropValue, its children.
    void SetGroupBulletedColor(const COLORREF& cr);
    void SetGroupBulletedType(const int& n);
    void SetGroupShadow(const BOOL& b);
    void SetGroupShadowColor(const COLORREF& cr);
    void SetGroupShadowPatternColor(const COLORREF& cr);
    void SetGroupShadowOffsetX(const int& n);
    void SetGroupShadowOffsetY(const int& n);
    void SetGroupShadowBrushType(const UINT& n);
    void SetGroupShadowBrushHatch(const int& n);
    void SetGroupPatternColor(const COLORREF& cr);
    void SetGroupBrushHatch(const int& n);
    void SetGroupNullPen(const BOOL& b);
    void SetGroupPenStyle(const int& n);
    void SetGroupTransparent(const BOOL& b);
    void SetGroupTextVertAlignment(const UINT& n);
    void SetGroupMultiLine(const BOOL& b);
    void SetGroupTextHorzAlignment(const UINT& n);
    void SetGroupObjectName(const CString& s);
    // In run mode only the group's own caption changes.
    void SetGroupObjectCaption(const CString& s);
    void SetGroupVisible(const BOOL& b);
    void SetGroupTabOrderProtect(const BOOL& b);
    void SetGroupFlat(const BOOL& b);
    void LockGroupShape(const BOOL& b);
    void SetGroupBkColor(const COLORREF& cr);
    void SetGroupLineWidth(const int& n);
    void SetGroupLineColor(const COLORREF& cr);
    void SetGroupFaceName(const char* lpszFace);
    void SetGroupPointSize(const int& n, CDC* pDC = nullptr);
    void SetGroupHeight(const int& n, CDC* pDC = nullptr);
    void SetGroupFontColor(const COLORREF& cr);
    void SetGroupWeight(const int& n);
    void SetGroupItalic(const BOOL& b);
    void SetGroupUnderline(const BOOL& b);
    void SetGroupStrikeout(const BOOL& b);

private:
    void InitGroupMembers();
    void PutBool(int nId, BOOL b);
    void PutInt(int nId, int n);
    void PutColor(int nId, COLORREF cr);
    void PutText(int nId, const CString& s);
};
