#pragma once
// Command images shared by themed menus, toolbars and buttons: one
// module-wide store from command id to image, and a per-toolbar index
// from command id to image position.

#include "framework/CImageList.h"
#include "framework/CMap.h"
#include "framework/CObject.h"
#include "framework/CObList.h"

// The images of one command: a normal image and, once a second image list
// brings one, a disabled image.
class MVX_API CFOPImage
{
public:
    CFOPImage() = default;
    ~CFOPImage() { Clear(1); }
    CFOPImage(const CFOPImage&) = default;
    CFOPImage& operator=(const CFOPImage&) = default;

    HICON GetIcon() const { return m_hIcon; }
    HICON GetDisabledIcon() const { return m_hDisabledIcon; }

    CImageList* m_pImageList = nullptr;
    CImageList* m_pDisabledImageList = nullptr;
    int m_nImage = -1;
    HICON m_hIcon = nullptr;
    HICON m_hDisabledIcon = nullptr;
    int m_nDisabledImage = -1;

private:
    friend class CFOPMenuImageStore;
    void InitBimaps(CImageList* pImageList, int nIndex);
    void Clear(int) {}
    static COLORREF LightenColor(COLORREF cr, double factor);
};

class MVX_API CFOPMenuImageStore
{
public:
    CFOPMenuImageStore();
    ~CFOPMenuImageStore();
    CFOPMenuImageStore(const CFOPMenuImageStore&) = delete;
    CFOPMenuImageStore& operator=(const CFOPMenuImageStore&) = delete;

    BOOL IsLoaded(UINT nLoadKey) const;
    // The first image of a command is its normal image; a later one becomes
    // its disabled image unless bKeep is set or it already has one.
    void AddImage(UINT nID, CImageList* pImageList, int nPos, BOOL bKeep, BOOL bSecondMap);
    BOOL HasImage(UINT nID, BOOL bSecondMap) const;
    // FALSE when the key was loaded already or the resource is unusable.
    BOOL LoadToolBarImages(LPCTSTR lpszResourceName, UINT nLoadKey, BOOL bKeep, BOOL bSecondMap);
    BOOL LoadBitmapImages(LPCTSTR lpszResourceName, UINT nLoadKey, const UINT* pIDs, UINT nCount, BOOL bKeep,
                          BOOL bSecondMap);
    // Null for id 0 and for ids without image.
    CFOPImage* FindImage(UINT nID, BOOL bSecondMapOnly = FALSE) const;
    void RemoveAll();

    int m_nImageHeight = 15;
    int m_nImageWidth = 16;

private:
    struct Entry
    {
        CImageList* pImageList;
        UINT nLoadKey;
    };
    typedef CMap<UINT, UINT, CFOPImage*, CFOPImage*> ImageMap;
    CImageList* AppendList(int cx, int cy, UINT nLoadKey);
    CPtrList m_lists;
    ImageMap m_mapMain;
    ImageMap m_mapSecond;
};

MVX_API CFOPMenuImageStore& FOPMenuImageStore();

class MVX_API CFOPItemImageManager : public CObject
{
    DECLARE_DYNAMIC(CFOPItemImageManager)
public:
    CFOPItemImageManager();
    ~CFOPItemImageManager() override;

    void AddRef() { ++m_nRefCount; }
    // Deletes the manager when the last reference goes.
    void Release();

    int GetImageItemWidth() const { return m_nImageWidth; }
    int GetSmallWidth() const { return m_nImageWidth; }
    int GetImageItemHeight() const { return m_nImageHeight; }
    int GetSmallHeight() const { return m_nImageHeight; }

    // Maps every id not yet known to its position in the array.
    void AddImageData(const UINT* pIDs, UINT nCount);
    // Reads the ids of a toolbar resource into a new array (the caller
    // deletes it with delete[]); separators are dropped unless bAll.
    static BOOL InsertToolBarResData(LPCTSTR lpszResourceName, UINT*& pIDs, UINT& nCount, int& cx, int& cy,
                                     BOOL bAll);
    BOOL InsertToolBarRes(LPCTSTR lpszResourceName, UINT nLoadKey, BOOL bKeep);
    // Loads into the shared store only.
    BOOL InsertToolBarRes(UINT nIDResource, BOOL bKeep);
    BOOL InsertBmpRes(LPCTSTR lpszBitmapName, LPCTSTR lpszUnused, const UINT* pIDs, UINT nCount, BOOL bKeep);
    // Null when this manager does not know the id; else sets nPos.
    CFOPImage* GetItem(UINT nID, UINT& nPos, BOOL bUnused);

    struct Item
    {
        WORD wUnused;
        WORD wPos;
    };
    CMap<UINT, UINT, Item*, Item*> m_mapCommands;
    int m_nImageWidth = 16;
    int m_nImageHeight = 15;
    int m_nRefCount = 1;
};
