#include "model/CFOPShapeDefaultStyle.h"

#include "framework/CArchive.h"
#include "framework/CException.h"
#include "model/FOPXml.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"

#include <windows.h>

#include <cstdlib>

IMPLEMENT_SERIAL(CFODefStyleData, CObject, VERSIONABLE_SCHEMA | 1)

CFODefStyleData gfxDefStyleData;

namespace {

const char kStyleFileName[] = "fostyle.xml";

struct BuiltInStyle
{
    const char* pszName;
    COLORREF crLine;
    int nBrushType;
    // 0: the pattern colour of a new style.
    COLORREF crPattern;
};

// "Basic Style" comes first and copies the current style.
const BuiltInStyle kBuiltIn[] = {
    {"Monochrome", 0x7B7B7B, 43, 0xFDFDFD},
    {"Office Colors", 0x875528, 1, 0},
    {"Median", 0x8C8C96, 1, 0},
    {"Concourse", 0x464646, 1, 0},
    {"interim", 0x1C274F, 1, 0},
    {"Currency", 0x3B3B3B, 1, 0},
    {"Atrium", 0x556A6C, 1, 0},
    {"Technology", 0x3B3B3B, 1, 0},
    {"Metro", 0x6F5B4E, 1, 0},
    {"Zenith", 0x615A5C, 1, 0},
    {"Verve -Light", 0x310079, 1, 0},
    {"Verve -Dark", 0xD2D2D2, 1, 0},
    {"Atrium - Dark", 0xDEEBEA, 1, 0},
    {"Atrium - Light", 0x556A67, 1, 0},
    {"Currency - Dark", 0xE3E1D1, 1, 0},
    {"Currency - Light", 0x3B3B3B, 1, 0},
};

} // namespace

CFODefStyleData::CFODefStyleData() : m_pCurDefStyle(nullptr), m_pTempDefStyle(nullptr), m_bLoaded(FALSE) {}

CFODefStyleData::~CFODefStyleData()
{
    if (gfxData.m_bEnableDefStyle && gfxDefStyleData.m_bLoaded)
        gfxDefStyleData.SaveData();
    ClearAllDefStyle();
    delete m_pCurDefStyle;
    delete m_pTempDefStyle;
}

CFOPShapeDefaultStyle* CFODefStyleData::GetCurDefStyle()
{
    if (!m_pCurDefStyle)
        m_pCurDefStyle = new CFOPShapeDefaultStyle;
    return m_pCurDefStyle;
}

CFOPShapeDefaultStyle& CFODefStyleData::GetTempDefStyle()
{
    if (!m_pTempDefStyle)
        m_pTempDefStyle = new CFOPShapeDefaultStyle;
    return *m_pTempDefStyle;
}

void CFODefStyleData::ClearAllDefStyle()
{
    while (!m_DefStyleList.IsEmpty())
        delete m_DefStyleList.RemoveHead();
}

CFOPShapeDefaultStyle* CFODefStyleData::GetStyle(const CString& strName) const
{
    for (POSITION pos = m_DefStyleList.GetHeadPosition(); pos;) {
        CFOPShapeDefaultStyle* pStyle = m_DefStyleList.GetNext(pos);
        if (CFODrawHelper::IsTwoStringEq(pStyle->GetItemCaption(), strName))
            return pStyle;
    }
    return nullptr;
}

BOOL CFODefStyleData::FindDefStyleWith(const CString& strName) const
{
    return GetStyle(strName) != nullptr;
}

CFOPShapeDefaultStyle* CFODefStyleData::AddNewDefStyle(const CString& strName)
{
    if (strName.IsEmpty() || FindDefStyleWith(strName))
        return nullptr;
    CFOPShapeDefaultStyle* pStyle = new CFOPShapeDefaultStyle;
    pStyle->SetItemCaption(strName);
    m_DefStyleList.AddTail(pStyle);
    return pStyle;
}

void CFODefStyleData::RemoveStyle(CFOPShapeDefaultStyle* pStyle)
{
    if (!pStyle)
        return;
    if (POSITION pos = m_DefStyleList.Find(pStyle))
        m_DefStyleList.RemoveAt(pos);
}

void CFODefStyleData::UpdateCurDef(CFOPShapeDefaultStyle* pStyle)
{
    if (pStyle)
        *GetCurDefStyle() = *pStyle;
}

void CFODefStyleData::InitDef(CFOPShapeDefaultStyle* pStyle)
{
    if (pStyle)
        GetTempDefStyle() = *pStyle;
}

void CFODefStyleData::InitDef(const CString& strName)
{
    for (POSITION pos = m_DefStyleList.GetHeadPosition(); pos;) {
        CFOPShapeDefaultStyle* pStyle = m_DefStyleList.GetNext(pos);
        const CString strCaption = pStyle->GetItemCaption();
        if (!strCaption.IsEmpty() && CFODrawHelper::IsTwoStringEq(strCaption, strName)) {
            *GetCurDefStyle() = *pStyle;
            return;
        }
    }
}

void CFODefStyleData::InitDef(const int& nIndex)
{
    int n = 0;
    for (POSITION pos = m_DefStyleList.GetHeadPosition(); pos;) {
        CFOPShapeDefaultStyle* pStyle = m_DefStyleList.GetNext(pos);
        if (pStyle->GetItemCaption().IsEmpty())
            continue;
        if (n++ == nIndex) {
            *GetCurDefStyle() = *pStyle;
            return;
        }
    }
}

void CFODefStyleData::UpdateCurDefStyle()
{
    CFOPShapeDefaultStyle* pCur = GetCurDefStyle();
    const CString strCurrent = pCur->GetItemCaption();
    for (POSITION pos = m_DefStyleList.GetHeadPosition(); pos;) {
        CFOPShapeDefaultStyle* pStyle = m_DefStyleList.GetNext(pos);
        const CString strCaption = pStyle->GetItemCaption();
        if (!strCaption.IsEmpty() && strCaption == strCurrent) {
            *pCur = *pStyle;
            return;
        }
    }
}

void CFODefStyleData::UpdateAllDefStyle()
{
    // Nothing is updated yet; the walk only finds the current style's entry.
    const CString strCurrent = GetCurDefStyle()->GetItemCaption();
    for (POSITION pos = m_DefStyleList.GetHeadPosition(); pos;)
        if (m_DefStyleList.GetNext(pos)->GetItemCaption() == strCurrent)
            break;
}

void CFODefStyleData::AddBuiltInStyles()
{
    if (CFOPShapeDefaultStyle* pBasic = AddNewDefStyle("Basic Style")) {
        *pBasic = *GetCurDefStyle();
        pBasic->SetItemCaption("Basic Style");
    }
    for (const BuiltInStyle& b : kBuiltIn)
        if (CFOPShapeDefaultStyle* pStyle = AddNewDefStyle(b.pszName)) {
            pStyle->SetLineColor(b.crLine);
            pStyle->SetBrushType(b.nBrushType);
            if (b.crPattern)
                pStyle->SetPatternColor(b.crPattern);
        }
}

void CFODefStyleData::AsXML(CFOPXMLObj* pElement) const
{
    if (!pElement)
        return;
    pElement->SetName("styledata");
    pElement->AddAttr("version", "2.01");
    for (POSITION pos = m_DefStyleList.GetHeadPosition(); pos;) {
        CFOPXMLObj* pChild = new CFOPXMLObj;
        m_DefStyleList.GetNext(pos)->AsXML(pChild);
        pElement->AddChild(pChild);
    }
}

BOOL CFODefStyleData::XMLAs(CFOPXMLObj* pElement)
{
    if (!pElement)
        return TRUE;
    // The version is read and has no use yet.
    (void)std::atof(LPCSTR(pElement->GetAttr("version")));
    ClearAllDefStyle();
    CFOPXMLObj* pChild = nullptr;
    while (pElement->GetChild("defaultstyle", pChild)) {
        CFOPShapeDefaultStyle* pStyle = new CFOPShapeDefaultStyle;
        pStyle->XMLAs(pChild);
        m_DefStyleList.AddTail(pStyle);
    }
    return TRUE;
}

CString CFODefStyleData::GetStyleFilePath()
{
    char szPath[MAX_PATH + 1] = {0};
    const DWORD n = ::GetModuleFileNameA(nullptr, szPath, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return "c:\\temp\\fostyle.xml";
    CString strPath(szPath, int(n));
    int nCut = -1;
    for (int i = 0; i < strPath.GetLength(); ++i)
        if (strPath[i] == '\\' || strPath[i] == '/' || strPath[i] == ':')
            nCut = i;
    return strPath.Left(nCut + 1) + kStyleFileName;
}

BOOL CFODefStyleData::LoadData()
{
    return LoadData(GetStyleFilePath());
}

void CFODefStyleData::SaveData()
{
    SaveData(GetStyleFilePath());
}

BOOL CFODefStyleData::LoadData(const CString& strPath)
{
    BOOL bRead = FALSE;
    try {
        CFOPXMLFile file;
        if (file.Read(strPath)) {
            XMLAs(&file);
            bRead = TRUE;
        }
    } catch (CException* e) {
        // Out of memory on a huge file: as a file that does not parse.
        e->Delete();
        bRead = FALSE;
    }
    if (!bRead)
        AddBuiltInStyles();
    UpdateCurDefStyle();
    m_bLoaded = TRUE;
    return bRead;
}

BOOL CFODefStyleData::SaveData(const CString& strPath)
{
    // Written beside the file and moved over it, so that a failed write
    // leaves the old file as it was.
    CString strTemp;
    strTemp.Format("%s.%lu.tmp", LPCSTR(strPath), ::GetCurrentProcessId());
    BOOL bResult = FALSE;
    try {
        CFOPXMLFile root;
        AsXML(&root);
        bResult = root.Write(strTemp);
    } catch (CException* e) {
        e->Delete();
        bResult = FALSE;
    }
    if (bResult)
        bResult = ::MoveFileExA(LPCSTR(strTemp), LPCSTR(strPath), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!bResult)
        ::DeleteFileA(LPCSTR(strTemp));
    return bResult;
}
