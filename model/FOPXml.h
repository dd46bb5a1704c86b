#pragma once
// A small element tree with its own reader and writer for a narrow subset of
// XML: nested elements with alphanumeric names, double-quoted attributes and
// plain text. No declaration, comment, processing instruction, CDATA section,
// doctype or character reference is understood; the writer writes the bytes
// it holds, unescaped and without a declaration line.
//
// An element owns its first child and its next sibling, so destroying an
// element destroys its descendants and the siblings that follow it.

#include "framework/CArray.h"
#include "framework/CString.h"

#include <cstdio>

class MVX_API CFOPXMLAttr
{
public:
    CFOPXMLAttr() = default;
    CFOPXMLAttr(const CString& strName, const CString& strValue) : m_strName(strName), m_strValue(strValue) {}
    CFOPXMLAttr(const CFOPXMLAttr& source) = default;
    CFOPXMLAttr& operator=(const CFOPXMLAttr& source) = default;

    CString m_strName;
    CString m_strValue;
};

class MVX_API CFOPXMLObj
{
public:
    CFOPXMLObj();
    // Child, then the following siblings, then the attributes; without
    // recursion along the sibling chain.
    ~CFOPXMLObj();

    // Appends the element (and the siblings it carries) at the end of the
    // child chain and owns it from then on. Null is ignored.
    void AddChild(CFOPXMLObj* pChild);

    // The value of the first attribute of that exact name, else "".
    CString GetAttr(const CString& strName) const;
    // The first child named strChild of the first element named strParent:
    // this element when it bears that name, else its first child that does.
    CFOPXMLObj* GetXMLObj(const CString& strParent, const CString& strChild) const;
    // The text of that child, "" when there is none.
    CString GetString(const CString& strParent, const CString& strChild) const;
    // The text scanned with "%i" (decimal, 0x hexadecimal, 0 octal); 0 when
    // nothing scans.
    int GetInteger(const CString& strParent, const CString& strChild) const;
    // The text scanned with "%lf"; 0.0 when nothing scans.
    double GetDouble(const CString& strParent, const CString& strChild) const;
    // A cursor over the children: a null cursor moves to the first child;
    // a cursor that is a child bearing strName moves to its next sibling.
    // TRUE while the cursor names an element.
    BOOL GetChild(const CString& strName, CFOPXMLObj*& pCursor) const;

    // Parses one element with its attributes, text and descendants; first
    // is a character already taken from the stream, or 0. A failed read
    // leaves what was built attached.
    BOOL Read(FILE* fp, int first);
    // The attributes of a start tag, up to the '>' or '/' that it leaves in
    // the stream.
    BOOL ReadAttr(FILE* fp);
    // This element, its descendants and its following siblings.
    BOOL Write(FILE* fp) const;

    CString GetName() const { return m_strName; }
    void SetName(const CString& strName) { m_strName = strName; }
    CString GetText() const { return m_strText; }
    void SetText(const CString& strText) { m_strText = strText; }
    CFOPXMLObj* GetNext() const { return m_pNext; }
    CFOPXMLObj* GetFirstChild() const { return m_pChild; }
    const CArray<CFOPXMLAttr, const CFOPXMLAttr&>& GetAttrs() const { return m_arAttrs; }
    void AddAttr(const CString& strName, const CString& strValue) { m_arAttrs.Add(CFOPXMLAttr(strName, strValue)); }

    // Nesting deeper than this fails to read.
    enum { MaxReadDepth = 256 };

private:
    BOOL ReadAt(FILE* fp, int first, int nDepth);
    // A child of this element as the reader left it; children are never
    // taken away, so a remembered one stays a child.
    BOOL IsOwnChild(const CFOPXMLObj* p) const;

    CString m_strName;
    CString m_strText;
    CFOPXMLObj* m_pNext;
    CFOPXMLObj* m_pChild;
    CArray<CFOPXMLAttr, const CFOPXMLAttr&> m_arAttrs;
    // The last child, so that appending does not walk the chain.
    CFOPXMLObj* m_pLastChild;
    mutable const CFOPXMLObj* m_pCursorHint;

    CFOPXMLObj(const CFOPXMLObj&) = delete;
    CFOPXMLObj& operator=(const CFOPXMLObj&) = delete;
};

// An element that reads and writes a whole file with itself as the root.
class MVX_API CFOPXMLFile : public CFOPXMLObj
{
public:
    CFOPXMLFile() = default;
    // Text mode; FALSE when the file does not open or does not parse.
    BOOL Read(const CString& strPath);
    // Creates or truncates the file in text mode; FALSE when it does not
    // open or a write fails.
    BOOL Write(const CString& strPath) const;
    using CFOPXMLObj::Read;
    using CFOPXMLObj::Write;
};
