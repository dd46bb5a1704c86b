#pragma once
// One page of a tabbed document: a whole data model with a caption (the
// tab's label) and the manager holding it. Unlike a multi-page page it
// keeps its notifications to its own observers.
//
// Record: the data model's archive without a shared-cache block (the
// manager writes the caches once for all pages), then the caption.

#include "model/CFODataModel.h"

class CFOTabModelManager;

class MVX_API CFOTabPageModel : public CFODataModel
{
    DECLARE_SERIAL(CFOTabPageModel)

public:
    CFOTabPageModel();
    // The data model, the caption and the manager.
    CFOTabPageModel(const CFOTabPageModel& source);
    CFOTabPageModel& operator=(const CFOTabPageModel& source);
    // Never deletes the manager.
    virtual ~CFOTabPageModel();

    void Serialize(CArchive& ar) override;
    // Null when memory runs out.
    CFOTabPageModel* Copy() const override;
    BOOL DoSavePropNow() override { return FALSE; }

    // Not owned.
    virtual CFOTabModelManager* GetManager() const { return m_pManager; }
    virtual void SetDataManager(CFOTabModelManager* pManager) { m_pManager = pManager; }

    CString GetCaption() const { return m_strCaption; }
    void SetCaption(const CString& strCaption) { m_strCaption = strCaption; }

protected:
    CString m_strCaption;
    CFOTabModelManager* m_pManager = nullptr;
};
