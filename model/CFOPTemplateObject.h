#pragma once
// A template file's object: its preview bitmap and two texts. Only the
// part the renderer's template bitmaps read is here; the data model
// completes the class with the template file format.

#include "framework/CString.h"

class CFOBitmap;

class MVX_API CFOPTemplateObject
{
public:
    CFOPTemplateObject();
    virtual ~CFOPTemplateObject();

    // Loads the template file; nonzero on success. Until the template
    // file format is built this fails for every path and changes nothing.
    virtual int OpenTemplateDoc(const char* lpszPath);

    // Owned; null until a template with a preview is loaded.
    CFOBitmap* m_pBitmap = nullptr;
    CString m_strName;
    CString m_strDescription;

private:
    CFOPTemplateObject(const CFOPTemplateObject&) = delete;
    CFOPTemplateObject& operator=(const CFOPTemplateObject&) = delete;
};
