#pragma once
// A shape template in a file of its own: a preview bitmap, then the shapes
// through the owning model's shape-set archive, whose head carries the
// template's name and description as its second and third texts.

#include "framework/CObject.h"
#include "framework/CString.h"
#include "shapes/core/CFODrawShapeSet.h"

class CArchive;
class CFile;
class CFileException;
class CFOBitmap;
class CFODataModel;

class MVX_API CFOPTemplateObject : public CObject
{
    DECLARE_DYNCREATE(CFOPTemplateObject)
public:
    CFOPTemplateObject();
    ~CFOPTemplateObject() override;

    // Forgets the model and deletes the preview.
    void ClearAll();
    // The preview of the shapes, fitted into the library's preview size.
    void GenFirstPageBitmap();

    // Storing: a fresh preview, then the shapes. Loading: the preview, the
    // name and the description only.
    virtual void SerializeTemplate(CArchive& ar);
    // Storing: the preview held, then the shapes. Loading: the preview and
    // the shapes, which need the model.
    virtual void SerializeTemplate2(CArchive& ar);
    // FALSE, without a message, when the file fails to open or transfer.
    virtual BOOL SaveTemplateDoc(LPCTSTR lpszPath);
    virtual BOOL OpenTemplateDoc(LPCTSTR lpszPath);
    virtual BOOL OpenTemplateDocWithData(LPCTSTR lpszPath);

    // The framework's mirror file, opened, or null.
    CFile* GetTempFile(LPCTSTR lpszPath, UINT nOpenFlags, CFileException* pError);
    // Aborts or closes the file, then deletes it.
    virtual void ReleaseTempFile(CFile* pFile, BOOL bAbort);

    // Not owned.
    CFODataModel* m_pModel = nullptr;
    // Owned; null until a preview is made or loaded.
    CFOBitmap* m_pBitmap = nullptr;
    // Holds a reference to each shape.
    CFODrawShapeSet m_listShapes;
    CString m_strName;
    CString m_strDescription;

private:
    BOOL Transfer(LPCTSTR lpszPath, BOOL bLoading, BOOL bWithData);
    void LoadBitmap(CArchive& ar);

    CFOPTemplateObject(const CFOPTemplateObject&) = delete;
    CFOPTemplateObject& operator=(const CFOPTemplateObject&) = delete;
};
