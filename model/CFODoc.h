#pragma once
// The OLE document of the document and view architecture around one data
// model: storage, emptying, the title and the modified state go to it.

#include "framework/COleDocument.h"

class CFODataModel;

class MVX_API CFODoc : public COleDocument
{
    DECLARE_DYNCREATE(CFODoc)
public:
    CFODoc();
    ~CFODoc() override;

    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    // A successful save marks the history clean and the model unmodified.
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
    void Serialize(CArchive& ar) override;
    void SetTitle(LPCTSTR lpszTitle) override;
    void DeleteContents() override;
    // The model keeps the flag; the framework's own is left alone.
    void SetModifiedFlag(BOOL bModified = TRUE) override;
    BOOL IsModified() override;

    CFODataModel* GetDataModel() const { return m_pDataModel; }

    // Owned; null only when the model could not be made.
    CFODataModel* m_pDataModel;

protected:
    DECLARE_MESSAGE_MAP()
};
