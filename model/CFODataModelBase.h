#pragma once
// The undo and redo history of a model: four bounded rings of actions (undo,
// redo and the two parking rings that back editing fills), executing,
// recording, undoing and redoing actions.
//
// A ring owns the actions it holds and deletes an action when it is
// overwritten or discarded. An action handed to Do belongs to the history
// only when Do returns TRUE; DoAction takes it through a smart pointer that
// deletes it when the history refuses it.

#include <memory>

#include "framework/CObArray.h"
#include "framework/CString.h"
#include "model/CFOBaseAction.h"
#include "shapes/core/CFOObserver.h"

class CStringArray;

class MVX_API CFOActionRing : public CObArray
{
public:
    CFOActionRing();
    // Deletes the actions still held.
    virtual ~CFOActionRing();

    // Stores the action in the slot after the top; the action that slot held
    // is deleted.
    void Push(CFOBaseAction* pAction);
    // Takes the action at the top out of the ring (null when none).
    CFOBaseAction* Pop();
    // The entry at the top, or null.
    CFOBaseAction* Peek() const;
    // The entry in array slot nSlot, or null.
    CFOBaseAction* Slot(int nSlot) const;
    // New size of the ring: the newest entries stay, in age order from
    // slot 0; those that no longer fit are deleted.
    void Resize(int nCapacity);
    // Pops and deletes every entry, newest first.
    void DeleteAll();

    int m_nTop;
    int m_nCount;
    int m_nCapacity;
    CString m_strName;

private:
    CFOActionRing(const CFOActionRing&) = delete;
    CFOActionRing& operator=(const CFOActionRing&) = delete;
};

class MVX_API CFODataModelBase : public CFOObserver
{
public:
    CFODataModelBase();
    // Deletes the actions still held.
    virtual ~CFODataModelBase();

    virtual BOOL UpdateObserver(CObject* pSender, LONG lHint, CObject* pHint) { return 0; }
    // A new, empty history; null when memory runs out.
    virtual CFODataModelBase* AllocModel() const;
    virtual void ResetHistory();
    virtual int IsModified() { return TRUE; }
    // Records an action that has already been executed; empties the redo
    // ring.
    virtual void LogAction(CFOBaseAction* pAction);
    // Executes and records the action. FALSE when it is null or its Execute
    // fails: then nothing is recorded and the action stays the caller's.
    virtual int Do(CFOBaseAction* pAction, int nFlag);
    virtual void UndoMacro(const int& nCount);
    virtual void RedoMacro(const int& nCount);
    // The action that moved, or null.
    virtual CFOBaseAction* Undo();
    virtual CFOBaseAction* Redo();
    virtual int CanUndo();
    virtual int CanRedo();
    virtual void SetMaxUndoActionCount(int nCount);
    virtual void SetMaxRedoActionCount(int nCount);
    virtual void OnStatusChange() {}
    virtual void OnActionExecute(const CFOBaseAction* pAction) {}
    virtual int IsClean();
    virtual int IsDirty();

    // Do that always settles who owns the action: the history when it was
    // executed, else the pointer deletes it.
    int DoAction(std::unique_ptr<CFOBaseAction> pAction, int nFlag = TRUE);

    void ClearUndoBuffer();
    void SetClean() { OnStatusChange(); }
    CFOBaseAction* PeekUndo() const { return m_UndoStack.Peek(); }
    CFOBaseAction* PeekRedo() const { return m_RedoStack.Peek(); }
    // By array slot, not counted from the newest.
    CFOBaseAction* GetUndoAction(const int& nSlot) const { return m_UndoStack.Slot(nSlot); }
    CFOBaseAction* GetRedoAction(const int& nSlot) const { return m_RedoStack.Slot(nSlot); }
    // 0 for an empty slot or one out of range.
    int GetUndoActionId(int nSlot) const;
    int GetRedoActionId(int nSlot) const;
    // The texts in array slot order.
    void GetUndoActionText(CStringArray* pList);
    void GetRedoActionText(CStringArray* pList);
    int GetUndoActionCount() const { return m_UndoStack.m_nCount; }
    int GetRedoActionCount() const { return m_RedoStack.m_nCount; }
    int GetMaxUndoActionCount() const { return m_UndoStack.m_nCapacity; }
    int GetMaxRedoActionCount() const { return m_RedoStack.m_nCapacity; }

    CFOActionRing m_UndoStack;
    CFOActionRing m_RedoStack;
    CFOActionRing m_UndoAuxStack;
    CFOActionRing m_RedoAuxStack;
    int m_nUndoLimit;

private:
    CFODataModelBase(const CFODataModelBase&) = delete;
    CFODataModelBase& operator=(const CFODataModelBase&) = delete;
};
