#pragma once
// Base of the automation object model (page, window, shapes, collections,
// selection): automation over the control's type library, class
// information, one connection point, and the properties Root, Parent and
// ObjType.
//
// An object holds one reference on its parent and one on the control it
// belongs to (so the control and its canvas holder outlive it), and reaches
// the canvas through the control's shared TVxCanvasRef at every call. It
// keeps no state of the diagram of its own.

#include "framework/CArray.h"
#include "framework/CCmdTarget.h"
#include "framework/CRect.h"

#include <ocidl.h>

class CFODataModel;
class CFOPCanvasCore;
class CMapvexCtrl;
class TVxCanvasRef;

class MVX_API TVxComObject : public CCmdTarget
{
    DECLARE_DYNCREATE(TVxComObject)
    DECLARE_OLETYPELIB(TVxComObject)
public:
    TVxComObject();
    ~TVxComObject() override;

    // Takes a reference on the new parent and gives up the old one.
    void SetParentObject(TVxComObject* pParent);
    TVxComObject* GetParentObject() const { return m_pParent; }
    // Takes a reference on the control and gives up the old one.
    void SetRootControl(CMapvexCtrl* pCtrl);
    CMapvexCtrl* GetRootControl() const { return m_pRootCtrl; }
    void SetCanvasRef(TVxCanvasRef* pRef) { m_pCanvasRef = pRef; }
    TVxCanvasRef* GetCanvasRef() const { return m_pCanvasRef; }
    // The canvas and its current model now; null when there is none.
    CFOPCanvasCore* GetCanvas() const;
    CFODataModel* GetModel() const;
    // Lets the object go of its control and canvas holder, which are about
    // to be destroyed; used for the window object the control keeps.
    void DetachControl();

    // Readies a new object made by this one: pParent (this, or null for an
    // object without parent), this object's canvas holder and control.
    void InitChild(TVxComObject* pChild, TVxComObject* pParent) const;

    // The identity of the object's coclass; the base has none.
    virtual HRESULT GetClassGuid(GUID* pGuid);
    BOOL GetDispatchIID(IID* pIID) override;

    // Releases the parent, then destroys the object.
    void OnFinalRelease() override;
    // A child made with this object as parent is going away.
    virtual void OnChildReleased(TVxComObject* pChild);

    // ---- Members common to every object.
    virtual LPDISPATCH GetRoot();
    virtual LPDISPATCH GetParent();
    virtual long GetObjType();
    void SetNotSupportedProp() { SetNotSupported(); }

    // Two VARIANT arrays of x and y values (0-based, at least two each and
    // of one length and type) appended to arPoints as points; FALSE when
    // they do not convert. Elements of other types than I2, I4 and VARIANT
    // give no points.
    static BOOL VariantsToPoints(const VARIANT& xArray, const VARIANT& yArray, CArray<CPoint, CPoint>& arPoints);

protected:
    // The control's dispatch interface with a reference added, or null.
    LPDISPATCH GetControlDispatch() const;
    // Root and Parent of page and window objects, over the control they were
    // made for and their parent: with only one of the two they lead there,
    // with neither or both they give Nothing.
    LPDISPATCH GetOwnedRoot(CMapvexCtrl* pOwner);
    LPDISPATCH GetOwnedParent(CMapvexCtrl* pOwner);

    TVxComObject* m_pParent;
    CMapvexCtrl* m_pRootCtrl;
    TVxCanvasRef* m_pCanvasRef;
    // The event interface; no class of the model has one.
    const IID* m_piidEvents;

    BEGIN_INTERFACE_PART(ConnPtContainer, IConnectionPointContainer)
        HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints**) override;
        HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID, IConnectionPoint**) override;
    END_INTERFACE_PART(ConnPtContainer)

    BEGIN_INTERFACE_PART(EventConnPt, IConnectionPoint)
        HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID*) override;
        HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer**) override;
        HRESULT STDMETHODCALLTYPE Advise(IUnknown*, DWORD*) override;
        HRESULT STDMETHODCALLTYPE Unadvise(DWORD) override;
        HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections**) override;
    END_INTERFACE_PART(EventConnPt)

    BEGIN_INTERFACE_PART(ProvideClassInfo, IProvideClassInfo2)
        HRESULT STDMETHODCALLTYPE GetClassInfo(ITypeInfo**) override;
        HRESULT STDMETHODCALLTYPE GetGUID(DWORD, GUID*) override;
    END_INTERFACE_PART(ProvideClassInfo)

    DECLARE_INTERFACE_MAP()
    DECLARE_DISPATCH_MAP()
};
