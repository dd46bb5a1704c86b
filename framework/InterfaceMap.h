#pragma once
// The macros that build interface maps; included through CCmdTarget.h.
//
//   class CMySource : public CCmdTarget {
//       ...
//       BEGIN_INTERFACE_PART(DataObject, IDataObject)
//           HRESULT STDMETHODCALLTYPE GetData(FORMATETC*, STGMEDIUM*) override;
//           ...
//       END_INTERFACE_PART(DataObject)
//       DECLARE_INTERFACE_MAP()
//   };
//   BEGIN_INTERFACE_MAP(CMySource, CCmdTarget)
//       INTERFACE_PART(CMySource, IID_IDataObject, DataObject)
//   END_INTERFACE_MAP()
//
//   HRESULT CMySource::XDataObject::GetData(...)
//   {
//       METHOD_PROLOGUE(CMySource, DataObject)
//       ... pThis is the object ...
//   }
//
// A part declares IUnknown's three members; their bodies usually forward to
// the object's External members. Each part knows its object, so the
// prologue needs no offset arithmetic.

#define DECLARE_INTERFACE_MAP() \
protected: \
    static const AFX_INTERFACEMAP* PASCAL GetThisInterfaceMap(); \
    const AFX_INTERFACEMAP* GetInterfaceMap() const override;

#define BEGIN_INTERFACE_MAP(theClass, baseClass) \
    const AFX_INTERFACEMAP* theClass::GetInterfaceMap() const { return GetThisInterfaceMap(); } \
    const AFX_INTERFACEMAP* PASCAL theClass::GetThisInterfaceMap() \
    { \
        typedef theClass ThisClass; \
        typedef baseClass TheBaseClass; \
        static const AFX_INTERFACEMAP_ENTRY _interfaceEntries[] = {

#define INTERFACE_PART(theClass, iid, localClass) \
    {&(iid), [](CCmdTarget* p) -> LPUNKNOWN { return &static_cast<theClass*>(p)->m_x##localClass; }},

#define END_INTERFACE_MAP() \
            {nullptr, nullptr} \
        }; \
        static_assert(sizeof(ThisClass) > 0, "an interface map needs its class"); \
        static const AFX_INTERFACEMAP interfaceMap = {&TheBaseClass::GetThisInterfaceMap, &_interfaceEntries[0]}; \
        return &interfaceMap; \
    }

#define BEGIN_INTERFACE_PART(localClass, baseInterface) \
    class X##localClass : public baseInterface \
    { \
    public: \
        explicit X##localClass(CCmdTarget* pOwner) : m_pOwner(pOwner) {} \
        X##localClass(const X##localClass&) = delete; \
        X##localClass& operator=(const X##localClass&) = delete; \
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppvObj) override; \
        ULONG STDMETHODCALLTYPE AddRef() override; \
        ULONG STDMETHODCALLTYPE Release() override; \
        CCmdTarget* const m_pOwner;

#define END_INTERFACE_PART(localClass) \
    } m_x##localClass{this}; \
    friend class X##localClass;

#define METHOD_PROLOGUE(theClass, localClass) \
    theClass* pThis = static_cast<theClass*>(m_pOwner); \
    (void)pThis;
