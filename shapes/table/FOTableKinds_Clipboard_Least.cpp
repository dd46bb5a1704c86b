// Least forms of the table cells' clipboard records and of the newer
// table's marked range, until the tables complete them.
#include "shapes/table/FOTableKinds.h"

#include "framework/CArchive.h"

namespace {

// The attributes of a cell's format both cell kinds store.
void SerializeCellFormat(CArchive& ar, CString& strCaption, CRect& rc, BOOL& bNoEdit, FOTableCellFormat& f)
{
    if (ar.IsStoring()) {
        ar << strCaption << int(rc.left) << int(rc.top) << int(rc.right) << int(rc.bottom) << int(bNoEdit) << f.GetBkColor() << f.GetPatternColor() << f.GetBrushType()
           << f.GetFaceName() << f.GetPointSize() << f.GetWeight() << int(f.GetItalic()) << int(f.GetUnderline())
           << int(f.GetStrikeout()) << f.GetFontColor() << f.GetTextHorzAlignment() << f.GetTextVertAlignment()
           << int(f.IsMultiLine());
        return;
    }
    COLORREF crBk = 0, crPattern = 0, crFont = 0;
    int nBrush = 0, nPoint = 0, nWeight = 0, bItalic = 0, bUnder = 0, bStrike = 0, bMulti = 0, bNo = 0;
    UINT nHorz = 0, nVert = 0;
    CString strFace;
    int l = 0, t = 0, r = 0, b = 0;
    ar >> strCaption >> l >> t >> r >> b;
    rc = CRect(l, t, r, b);
    ar >> bNo >> crBk >> crPattern >> nBrush >> strFace >> nPoint >> nWeight >> bItalic >>
        bUnder >> bStrike >> crFont >> nHorz >> nVert >> bMulti;
    bNoEdit = bNo != 0;
    f.SetBkColor(crBk);
    f.SetPatternColor(crPattern);
    f.SetBrushType(nBrush);
    f.SetFaceName(strFace);
    // The setters ignore values outside their ranges.
    f.SetPointSize(nPoint);
    f.SetWeight(nWeight);
    f.SetItalic(bItalic != 0);
    f.SetUnderline(bUnder != 0);
    f.SetStrikeout(bStrike != 0);
    f.SetFontColor(crFont);
    f.SetTextHorzAlignment(nHorz);
    f.SetTextVertAlignment(nVert);
    f.SetMultiLine(bMulti != 0);
}

} // namespace

void CFOPTableCell::Serialize(CArchive& ar)
{
    SerializeCellFormat(ar, m_strObjectCaption, m_rcCell, m_bNoEdit, *this);
    if (ar.IsStoring()) {
        ar << m_nFirstRow << m_nFirstCol;
    } else {
        ar >> m_nFirstRow >> m_nFirstCol;
        m_frame.m_rcFrame = m_rcCell;
    }
}

void CFOPNewTableCell::Serialize(CArchive& ar)
{
    SerializeCellFormat(ar, m_strObjectCaption, m_rcCell, m_bNoEdit, *this);
    if (ar.IsStoring()) {
        ar << int(m_bSlantLine);
    } else {
        int b = 0;
        ar >> b;
        m_bSlantLine = b != 0;
    }
}

void FOXNewTableShape::getSelectedFOPCells(FOPCellPos& aFirst, FOPCellPos& aLast, int)
{
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    if (!GetMarkedRange(r1, c1, r2, c2))
        r1 = c1 = r2 = c2 = 0;
    aFirst.mnRow = r1;
    aFirst.mnCol = c1;
    aLast.mnRow = r2;
    aLast.mnCol = c2;
}
