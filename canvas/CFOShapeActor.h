#pragma once
// The tracking entry of one dragged shape, and the ordered set of such
// entries the drag-tracking manager draws from.

#include "framework/CObject.h"
#include "geometry/FOPContainer.h"

class CArchive;
class CDC;
class CFODrawShape;

class MVX_API CFOShapeActor : public CObject
{
    DECLARE_SERIAL(CFOShapeActor)

public:
    // Holds one reference on the shape (none for null).
    explicit CFOShapeActor(CFODrawShape* pShape = nullptr);
    virtual ~CFOShapeActor();
    // Storing writes the shape; loading reads it back with one reference.
    virtual void Serialize(CArchive& ar);

    virtual void OnDrawTrack(CDC* pDC);
    virtual void OnDrawMoveTrack(CDC* pDC);
    // NOT-XOR outline of a form being sized, by the form's type id.
    virtual void OnDrawTrackForm(CDC* pDC);

    CFODrawShape* GetShape() const { return m_pShape; }
    // Releases the old shape when it differs, adds a reference to the new.
    void SetShape(CFODrawShape* pShape);

protected:
    CFODrawShape* m_pShape;

private:
    CFOShapeActor(const CFOShapeActor&) = delete;
    CFOShapeActor& operator=(const CFOShapeActor&) = delete;
};

// Actor pointers in order; the set owns none of them.
class MVX_API CFOShapeActorSet : public FOPContainer
{
public:
    CFOShapeActorSet(int nInitSize = 16, int nReSize = 16) : FOPContainer(1024, nInitSize, nReSize) {}
    ~CFOShapeActorSet() { RemoveAll(); }

    long GetCount() const { return Count(); }
    BOOL IsEmpty() const { return Count() == 0; }
    CFOShapeActor* GetAt(long nIndex) const { return static_cast<CFOShapeActor*>(FOPContainer::GetAt(nIndex)); }
    void AddHead(CFOShapeActor* pActor) { Insert(pActor, 0L); }
    void AddTail(CFOShapeActor* pActor) { Insert(pActor, Count()); }
    void RemoveAll() { Clear(); }

private:
    CFOShapeActorSet(const CFOShapeActorSet&) = delete;
    CFOShapeActorSet& operator=(const CFOShapeActorSet&) = delete;
};
