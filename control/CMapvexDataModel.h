#pragma once
// The data model of the control's hosted document. Once the view has
// stored the control in it, it reports new shapes (DoInitCreateShape),
// executed actions (ActionDone) and the document turning modified
// (DocModified) to the container. It also saves itself to and restores
// itself from global memory blocks, and writes document files that carry
// the container's own bytes after the model.
//
// Memory block: a 32-bit little-endian length N, then N bytes of the
// model's archive; the block is N + 4 bytes long.

#include "model/CFODataModel.h"

class CMapvexCtrl;

class MVX_API CMapvexDataModel : public CFODataModel
{
    DECLARE_SERIAL(CMapvexDataModel)
public:
    CMapvexDataModel();
    // The model and the spare word; no control, no memory block.
    CMapvexDataModel(const CMapvexDataModel& source);
    CMapvexDataModel& operator=(const CMapvexDataModel& source);
    ~CMapvexDataModel() override;
    // Null when memory runs out.
    CFODataModel* Copy() const override;

    // The control that events are fired on; null until the view's initial
    // update stores it, and nothing is fired before.
    CMapvexCtrl* GetControl() const { return m_pControl; }
    void SetControl(CMapvexCtrl* pControl) { m_pControl = pControl; }

    // The base's defaults, then points are kept on the page.
    void DoInitData() override;
    void DoInitCreateShape(CFODrawShape* pShape) override;
    // The observers hear of the action first, then the container.
    void DoActionChange(const CFOBaseAction* pAction) override;
    void SetModifiedFlag(const int& bModified) override;

    // The first shape of the list whose caption (name) equals the text byte
    // for byte; null when none.
    CFODrawShape* FindShapeByCaption(const CString& strCaption) override;
    CFODrawShape* FindShapeByName(const CString& strName) override;

    // A new fixed block holding the model (layout above), owned by the
    // caller and noted as the model's memory block; *pLength gets N. Null
    // when the model cannot be written or the block not allocated, and
    // *pLength is then left alone.
    HGLOBAL SaveToMemory(long* pLength);
    // Restores the model from a block made by SaveToMemory and sets
    // *pLength to N. The model takes the block over and frees it, loaded or
    // not. FALSE, with the model as it was, for a null block, a block too
    // short for its length word, a length that runs past the end of the
    // block, and archive bytes that do not read.
    BOOL LoadFromMemory(HGLOBAL hMem, long* pLength);
    // The last block SaveToMemory handed out, until it is loaded back.
    HGLOBAL GetMemoryBlock() const { return m_hMemory; }

    // A document file whose archive goes on, after the model, with nLength
    // as 32 bits and nLength bytes from pData. FALSE when the file cannot
    // be written, nLength is negative, or pData is null with bytes to copy.
    BOOL SaveWithData(LPCTSTR lpszPathName, const void* pData, long nLength);
    // Frees hOld (a block the caller gives up; may be null), then reads a
    // file of SaveWithData: the model, then the attached count, and when
    // it is above 0 the attached bytes into a new movable block that goes
    // to *phData (owned by the caller) or is freed when phData is null.
    // Returns the count as read; 0 for an empty file, a file that cannot be
    // opened or read, and *phData is then null.
    long LoadWithData(LPCTSTR lpszPathName, HGLOBAL hOld, HGLOBAL* phData = nullptr);

protected:
    int m_nSpare;
    CMapvexCtrl* m_pControl;
    HGLOBAL m_hMemory;
};
