#pragma once
// Description of a dashed or wide line (FOPLineInfo), and a named list of
// such descriptions (FOPDashEntryList).
//
// One period of the dash pattern is the dots, then the dashes, each of them
// followed by one gap of the distance. With the relative dash style the
// three lengths are percentages of the line width.

#include "framework/CObject.h"
#include "framework/CString.h"
#include "geometry/FOPContainer.h"
#include "geometry/FOPPoint.h"

class CArchive;

enum FOPDashStyle
{
    FOP_DASH_ABSOLUTE = 0,   // lengths in logical units
    FOP_DASH_RELATIVE = 1    // lengths in percent of the line width
};

class MVX_API FOPLineInfo : public CObject
{
    DECLARE_SERIAL(FOPLineInfo)

public:
    FOPLineInfo();
    FOPLineInfo(FOPDashStyle eStyle, WORD nDots, int nDotLen, WORD nDashes, int nDashLen, int nDistance);
    FOPLineInfo(const FOPLineInfo& src);
    FOPLineInfo& operator=(const FOPLineInfo& src);
    virtual ~FOPLineInfo() {}

    // The stored record: 48 bytes, no version; the draw type is not part of
    // it. A truncated record raises the archive's end-of-file exception and
    // leaves the description as it was.
    virtual void Serialize(CArchive& ar);
    // A new copy that the caller owns.
    virtual FOPLineInfo* Copy() const;

    // All fourteen fields; the end-edge record is not compared.
    bool operator==(const FOPLineInfo& other) const;
    bool operator!=(const FOPLineInfo& other) const { return !(*this == other); }

    int GetPenWidth() const { return m_nPenWidth; }
    void SetPenWidth(const int& n) { m_nPenWidth = n; }
    int GetPenStyle() const { return m_nPenStyle; }
    void SetPenStyle(const int& n) { m_nPenStyle = n; }
    FOPDashStyle GetDashStyle() const { return m_eDashStyle; }
    void SetDashStyle(FOPDashStyle e) { m_eDashStyle = e; }
    WORD GetDots() const { return m_nDots; }
    void SetDots(WORD n) { m_nDots = n; }
    int GetDotLength() const { return m_nDotLength; }
    void SetDotLength(int n) { m_nDotLength = n; }
    WORD GetDashes() const { return m_nDashes; }
    void SetDashes(WORD n) { m_nDashes = n; }
    int GetDashLength() const { return m_nDashLength; }
    void SetDashLength(int n) { m_nDashLength = n; }
    int GetDistance() const { return m_nDistance; }
    void SetDistance(int n) { m_nDistance = n; }
    int GetLineWidth() const { return m_nLineWidth; }
    void SetLineWidth(const int& n) { m_nLineWidth = n; }
    COLORREF GetLineColor() const { return m_crLine; }
    void SetLineColor(const COLORREF& c) { m_crLine = c; }
    COLORREF GetFillColor() const { return m_crFill; }
    void SetFillColor(const COLORREF& c) { m_crFill = c; }
    COLORREF GetPatternColor() const { return m_crPattern; }
    void SetPatternColor(const COLORREF& c) { m_crPattern = c; }
    int GetFillType() const { return m_nFillType; }
    void SetFillType(const int& n) { m_nFillType = n; }
    int GetDrawType() const { return m_nDrawType; }
    void SetDrawType(const int& n) { m_nDrawType = n; }

    int m_nPenWidth = 1;
    // 99 draws a wide line as a thin dashed outline.
    int m_nPenStyle = 0;
    FOPDashStyle m_eDashStyle = FOP_DASH_ABSOLUTE;
    WORD m_nDots = 1;
    int m_nDotLength = 20;
    WORD m_nDashes = 1;
    int m_nDashLength = 20;
    int m_nDistance = 20;
    // 0 plain line, below 0 thin dashed line, above 0 filled dash quads.
    int m_nLineWidth = 1;
    COLORREF m_crLine = 0;
    COLORREF m_crFill = 0xFFFFFF;
    COLORREF m_crPattern = 0xFFFFFF;
    int m_nFillType = 1;
    int m_nDrawType = 0;

    // Run-time end-edge record of the wide-line drawing: points 0 and 1 get
    // the last drawn end edge. Never copied, compared or stored.
    FOPPoint m_ptEdge[4];
    BOOL m_bFirstEdge = TRUE;
};

// One named entry of a dash list.
class MVX_API FOPLineDashEntry
{
public:
    FOPLineDashEntry(const FOPLineInfo& dash, const CString& strName);
    FOPLineDashEntry(const FOPLineDashEntry& src);
    FOPLineDashEntry& operator=(const FOPLineDashEntry& src);
    virtual ~FOPLineDashEntry() {}

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& s) { m_strName = s; }
    FOPLineInfo& GetDash() { return m_dash; }
    void SetDash(const FOPLineInfo& dash) { m_dash = dash; }

protected:
    CString m_strName;
    FOPLineInfo m_dash;
};

// A named list of dash entries that a subclass loads from its path. The list
// owns its entries.
class MVX_API FOPDashEntryList
{
public:
    FOPDashEntryList(const CString& strPath, WORD nInitSize = 16, WORD nResize = 16);
    // Copies duplicate the entries.
    FOPDashEntryList(const FOPDashEntryList& src);
    FOPDashEntryList& operator=(const FOPDashEntryList& src);
    virtual ~FOPDashEntryList();

    // Appends the three default entries; returns 1.
    virtual int Create();
    // Fills the list from the path; nonzero when it did.
    virtual int Load() = 0;
    virtual int Save() = 0;

    const CString& GetName() const { return m_strName; }
    // An empty name is ignored.
    void SetName(const CString& s);
    const CString& GetPath() const { return m_strPath; }
    void SetPath(const CString& s) { m_strPath = s; }
    int IsDirty() const { return m_bDirty; }
    void SetDirty(int b) { m_bDirty = b; }

    // These three first run the load step: while the list is dirty, Load;
    // when that fails and the list is empty, the default entries.
    long Count() const;
    // Null when nIndex is out of range.
    FOPLineDashEntry* Get(long nIndex, WORD nUnused = 0) const;
    // First exact (case-sensitive) match; -1 when none.
    long Get(const CString& strName) const;

    // Before nIndex; at or beyond the count appends. The list takes it.
    void Insert(FOPLineDashEntry* pEntry, long nIndex);
    // Returns the replaced entry (the caller's now); null, storing nothing,
    // when nIndex is out of range.
    FOPLineDashEntry* Replace(FOPLineDashEntry* pEntry, long nIndex);
    // Takes the entry out for the caller; null when out of range.
    FOPLineDashEntry* Remove(long nIndex, WORD nUnused = 0);
    // Empties the list without deleting the entries.
    void Clear();

protected:
    void LoadStep() const;
    void DeleteEntries();
    void CopyEntries(const FOPDashEntryList& src);

    CString m_strName;
    CString m_strPath;
    FOPContainer m_aEntries;
    int m_bDirty;
};
