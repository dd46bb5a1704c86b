#pragma once
// The library shape that a shape object stands for. It keeps the shape's
// handle, not its address, and takes no reference on it: each call finds
// the shape again, so a shape that was deleted (or undone away and freed)
// answers null instead of being reached.

#include "framework/Framework.h"

class CFODrawShape;

class MVX_API TVxShapeRef
{
public:
    explicit TVxShapeRef(CFODrawShape* pShape = nullptr);
    virtual ~TVxShapeRef() = default;
    TVxShapeRef(const TVxShapeRef&) = delete;
    TVxShapeRef& operator=(const TVxShapeRef&) = delete;

    // The live shape, or null once it is gone.
    CFODrawShape* GetShape() const;
    // The handle the shape had, also after it is gone; 0 for none.
    long GetHandle() const { return m_nHandle; }

private:
    long m_nHandle;
};
