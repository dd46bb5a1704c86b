#include "render/FOPLineInfo.h"

#include "framework/CArchive.h"

IMPLEMENT_SERIAL(FOPLineInfo, CObject, VERSIONABLE_SCHEMA | 1)

FOPLineInfo::FOPLineInfo() {}

FOPLineInfo::FOPLineInfo(FOPDashStyle eStyle, WORD nDots, int nDotLen, WORD nDashes, int nDashLen, int nDistance)
    : m_eDashStyle(eStyle), m_nDots(nDots), m_nDotLength(nDotLen), m_nDashes(nDashes), m_nDashLength(nDashLen),
      m_nDistance(nDistance)
{
}

FOPLineInfo::FOPLineInfo(const FOPLineInfo& src) : CObject()
{
    *this = src;
}

FOPLineInfo& FOPLineInfo::operator=(const FOPLineInfo& src)
{
    m_nPenWidth = src.m_nPenWidth;
    m_nPenStyle = src.m_nPenStyle;
    m_eDashStyle = src.m_eDashStyle;
    m_nDots = src.m_nDots;
    m_nDotLength = src.m_nDotLength;
    m_nDashes = src.m_nDashes;
    m_nDashLength = src.m_nDashLength;
    m_nDistance = src.m_nDistance;
    m_nLineWidth = src.m_nLineWidth;
    m_crLine = src.m_crLine;
    m_crFill = src.m_crFill;
    m_crPattern = src.m_crPattern;
    m_nFillType = src.m_nFillType;
    m_nDrawType = src.m_nDrawType;
    return *this;
}

bool FOPLineInfo::operator==(const FOPLineInfo& o) const
{
    return m_nPenWidth == o.m_nPenWidth && m_nPenStyle == o.m_nPenStyle && m_eDashStyle == o.m_eDashStyle &&
           m_nDots == o.m_nDots && m_nDotLength == o.m_nDotLength && m_nDashes == o.m_nDashes &&
           m_nDashLength == o.m_nDashLength && m_nDistance == o.m_nDistance && m_nLineWidth == o.m_nLineWidth &&
           m_crLine == o.m_crLine && m_crFill == o.m_crFill && m_crPattern == o.m_crPattern &&
           m_nFillType == o.m_nFillType && m_nDrawType == o.m_nDrawType;
}

FOPLineInfo* FOPLineInfo::Copy() const
{
    return new FOPLineInfo(*this);
}

void FOPLineInfo::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << DWORD(m_eDashStyle) << m_nDots << m_nDotLength << m_nDashes << m_nDashLength << m_nDistance
           << m_nLineWidth << DWORD(m_crLine) << DWORD(m_crFill) << m_nPenWidth << m_nPenStyle
           << DWORD(m_crPattern) << m_nFillType;
        return;
    }
    // Read the whole record before taking any of it, so that a short record
    // leaves the description untouched.
    DWORD style, line, fill, pattern;
    WORD dots, dashes;
    int dotLen, dashLen, distance, lineWidth, penWidth, penStyle, fillType;
    ar >> style >> dots >> dotLen >> dashes >> dashLen >> distance >> lineWidth >> line >> fill >> penWidth >>
        penStyle >> pattern >> fillType;
    m_eDashStyle = FOPDashStyle(style);
    m_nDots = dots;
    m_nDotLength = dotLen;
    m_nDashes = dashes;
    m_nDashLength = dashLen;
    m_nDistance = distance;
    m_nLineWidth = lineWidth;
    m_crLine = line;
    m_crFill = fill;
    m_nPenWidth = penWidth;
    m_nPenStyle = penStyle;
    m_crPattern = pattern;
    m_nFillType = fillType;
}

FOPLineDashEntry::FOPLineDashEntry(const FOPLineInfo& dash, const CString& strName)
    : m_strName(strName), m_dash(dash)
{
}

FOPLineDashEntry::FOPLineDashEntry(const FOPLineDashEntry& src) : m_strName(src.m_strName), m_dash(src.m_dash) {}

FOPLineDashEntry& FOPLineDashEntry::operator=(const FOPLineDashEntry& src)
{
    m_strName = src.m_strName;
    m_dash = src.m_dash;
    return *this;
}

FOPDashEntryList::FOPDashEntryList(const CString& strPath, WORD nInitSize, WORD nResize)
    : m_strPath(strPath), m_aEntries(1024, nInitSize, nResize), m_bDirty(1)
{
}

FOPDashEntryList::FOPDashEntryList(const FOPDashEntryList& src)
    : m_strName(src.m_strName), m_strPath(src.m_strPath), m_aEntries(1024, 16, 16), m_bDirty(src.m_bDirty)
{
    CopyEntries(src);
}

FOPDashEntryList& FOPDashEntryList::operator=(const FOPDashEntryList& src)
{
    if (this != &src) {
        m_strName = src.m_strName;
        m_strPath = src.m_strPath;
        m_bDirty = src.m_bDirty;
        DeleteEntries();
        CopyEntries(src);
    }
    return *this;
}

FOPDashEntryList::~FOPDashEntryList()
{
    DeleteEntries();
}

void FOPDashEntryList::DeleteEntries()
{
    for (long i = 0; i < m_aEntries.Count(); i++)
        delete static_cast<FOPLineDashEntry*>(m_aEntries.GetAt(i));
    m_aEntries.Clear();
}

void FOPDashEntryList::CopyEntries(const FOPDashEntryList& src)
{
    for (long i = 0; i < src.m_aEntries.Count(); i++)
        m_aEntries.Insert(new FOPLineDashEntry(*static_cast<FOPLineDashEntry*>(src.m_aEntries.GetAt(i))),
                          FOP_CONTAINER_APPEND);
}

int FOPDashEntryList::Create()
{
    struct Default
    {
        const char* name;
        WORD dots;
        int dotLen;
        WORD dashes;
        int dashLen;
        int distance;
    };
    static const Default kDefaults[] = {
        {"First", 1, 50, 1, 50, 50},
        {"Second", 1, 500, 1, 500, 500},
        {"Second", 2, 50, 3, 250, 120},
    };
    for (const Default& d : kDefaults)
        Insert(new FOPLineDashEntry(
                   FOPLineInfo(FOP_DASH_ABSOLUTE, d.dots, d.dotLen, d.dashes, d.dashLen, d.distance), d.name),
               FOP_CONTAINER_APPEND);
    return 1;
}

void FOPDashEntryList::SetName(const CString& s)
{
    if (!s.IsEmpty())
        m_strName = s;
}

void FOPDashEntryList::LoadStep() const
{
    if (!m_bDirty)
        return;
    FOPDashEntryList* self = const_cast<FOPDashEntryList*>(this);
    // The defaults only into an empty list: a list that stays dirty would
    // otherwise gain three more entries on every read.
    if (!self->Load() && m_aEntries.Count() == 0)
        self->Create();
}

long FOPDashEntryList::Count() const
{
    LoadStep();
    return m_aEntries.Count();
}

FOPLineDashEntry* FOPDashEntryList::Get(long nIndex, WORD) const
{
    LoadStep();
    if (nIndex < 0 || nIndex >= m_aEntries.Count())
        return nullptr;
    return static_cast<FOPLineDashEntry*>(m_aEntries.GetAt(nIndex));
}

long FOPDashEntryList::Get(const CString& strName) const
{
    LoadStep();
    for (long i = 0; i < m_aEntries.Count(); i++)
        if (static_cast<FOPLineDashEntry*>(m_aEntries.GetAt(i))->GetName() == strName)
            return i;
    return -1;
}

void FOPDashEntryList::Insert(FOPLineDashEntry* pEntry, long nIndex)
{
    if (!pEntry)
        return;
    if (nIndex < 0 || nIndex >= m_aEntries.Count())
        nIndex = FOP_CONTAINER_APPEND;
    m_aEntries.Insert(pEntry, nIndex);
}

FOPLineDashEntry* FOPDashEntryList::Replace(FOPLineDashEntry* pEntry, long nIndex)
{
    if (!pEntry || nIndex < 0 || nIndex >= m_aEntries.Count())
        return nullptr;
    return static_cast<FOPLineDashEntry*>(m_aEntries.Replace(pEntry, nIndex));
}

FOPLineDashEntry* FOPDashEntryList::Remove(long nIndex, WORD)
{
    if (nIndex < 0 || nIndex >= m_aEntries.Count())
        return nullptr;
    return static_cast<FOPLineDashEntry*>(m_aEntries.Remove(nIndex));
}

void FOPDashEntryList::Clear()
{
    m_aEntries.Clear();
}
