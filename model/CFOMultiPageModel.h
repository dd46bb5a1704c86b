#pragma once
// One page of a multi-page document: a whole data model that knows the
// manager holding it, carries its page record (id 5030) among its property
// objects, tells the manager's observers when it changes, and draws its own
// entry in page lists (a thumbnail area of the library's thumbnail height
// on top of the item rectangle, the caption band below).
//
// Record: the data model's archive without a shared-cache block (the
// manager writes the caches once for all pages), then the extra text and
// the extra 32-bit int.

#include "model/CFODataModel.h"

class CFOMultiPageModelManager;
class CFOPageProperties;

class MVX_API CFOMultiPageModel : public CFODataModel
{
    DECLARE_SERIAL(CFOMultiPageModel)

public:
    CFOMultiPageModel();
    // The data model, the extra values and the manager.
    CFOMultiPageModel(const CFOMultiPageModel& source);
    CFOMultiPageModel& operator=(const CFOMultiPageModel& source);
    // Never deletes the manager.
    virtual ~CFOMultiPageModel();

    // Not owned.
    virtual CFOMultiPageModelManager* GetManager() const { return m_pManager; }
    virtual void SetDataManager(CFOMultiPageModelManager* pManager) { m_pManager = pManager; }
    // The entry at the page record's item rectangle, as a selected entry
    // while the record's select flag is set; bActive colours a selected
    // entry as focused. nIndex is the number shown before the caption.
    virtual void DrawItem(CDC* pDC, int nIndex, const int& bActive);
    // Deletes this page; for a holder after the manager let it go.
    virtual void Remove();

    void Serialize(CArchive& ar) override;
    // Null when memory runs out.
    CFOMultiPageModel* Copy() const override;
    // The page's observers, then the manager's with FOP_HINT_PAGE_CHANGED.
    void NotifyObserver(long lHint, CObject* pObject) override;
    BOOL DoSavePropNow() override { return FALSE; }
    // The record's number and caption for headers and footers.
    CString ComputePageNumber() override;
    CString ComputePageName() override;

    // The page record; null only when a property list without one was
    // put in by hand.
    CFOPageProperties* GetDefaultPageProperty() const;
    int GetPageItemNumber() const;
    void SetPageItemNumber(const int& nNumber);
    BOOL IsPageItemSelectd() const;
    void SetPageItemSelected(const int& bSelect);
    CRect GetPageItemPosition() const;
    void SetPageItemPosition(const CRect& rcPos);
    CString GetPageItemCaption() const;
    void SetPageItemCaption(const CString& strCaption);
    COLORREF GetPageItemBackColor() const;
    void SetPageItemBackColor(const COLORREF& crBack);

    CString m_strExtra;
    int m_nExtra = 0;

protected:
    virtual void DrawItemWithName(CDC* pDC, int nIndex);
    virtual void DrawItemWithNameSelected(CDC* pDC, int nIndex, const int& bActive);
    // A card: rc on a dark shadow moved by (2, 2), with two rules.
    virtual BOOL DrawGradientRing(CDC* pDC, CRect rc);

    // Adds the page record with its defaults when the list has none.
    void EnsurePageProperty();
    // "%d.%s" of nIndex and the caption, centred and wrapped in the band.
    void DrawItemCaption(CDC* pDC, int nIndex, const CRect& rcItem);

    CFOMultiPageModelManager* m_pManager = nullptr;
};
