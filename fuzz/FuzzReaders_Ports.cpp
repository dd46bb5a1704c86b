// Readers of the port layer: the port's record (current and older forms),
// the record of a shape with ports, the shape list and the port's file.

#include "fuzz/FuzzSupport.h"

#include "shapes/core/CFOCompList.h"
#include "shapes/core/CFOTypedShapeObList.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"

#include <cstring>

namespace {

// One reference of the run on a heap shape.
template <class T> struct Held
{
    T* p;
    Held() : p(new T) { p->AddRef(); }
    ~Held() { p->Release(); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
};

void Put32(FuzzBytes& b, int v)
{
    for (int i = 0; i < 4; i++)
        b.push_back((unsigned char)(v >> (8 * i)));
}

void PutDouble(FuzzBytes& b, double d)
{
    unsigned char raw[8];
    memcpy(raw, &d, 8);
    b.insert(b.end(), raw, raw + 8);
}

// ---- the port's record

void PortSeeds(std::vector<FuzzBytes>& out)
{
    {
        Held<CFOPortShape> port;
        port.p->Create(CPoint(10, 20), nullptr);
        out.push_back(StoredBytes(*port.p));
        port.p->SetPortWidth(6);
        port.p->SetPortType(PortChevronLeft);
        port.p->SetKeyId1("key");
        FO_VALUE v;
        v.m_nValueType = FO_VALUE::FO_TYPE_STRING;
        v.m_strValue = "x";
        port.p->PutAddiValue(3, v, "extra");
        out.push_back(StoredBytes(*port.p));
    }
    // Version 18: no rectangle.
    FuzzBytes v18;
    Put32(v18, 18);
    Put32(v18, 5);
    Put32(v18, 0);
    Put32(v18, 50);
    Put32(v18, 60);
    PutDouble(v18, 1.0);
    PutDouble(v18, 0.5);
    out.push_back(v18);
    // Version 15: the old layout with its matrix, item data and points.
    FuzzBytes v15;
    Put32(v15, 15);
    Put32(v15, 90);
    Put32(v15, 0);
    Put32(v15, 0);
    CFOMatrix m;
    const FuzzBytes matrix = StoredBytes(m);
    v15.insert(v15.end(), matrix.begin(), matrix.end());
    v15.push_back(0);
    v15.push_back(0);
    Put32(v15, 1);
    Put32(v15, 7);
    Put32(v15, 8);
    for (int i = 0; i < 3; i++)
        Put32(v15, 0);
    Put32(v15, 2);
    Put32(v15, 0);
    Put32(v15, 0);
    Put32(v15, 1);
    v15.push_back(0);
    Put32(v15, 0);
    Put32(v15, 7);
    Put32(v15, 8);
    Put32(v15, 0);
    Put32(v15, 0);
    PutDouble(v15, 0.5);
    PutDouble(v15, 0.5);
    Put32(v15, 0);
    Put32(v15, 1);
    Put32(v15, 2);
    out.push_back(v15);
}

FuzzOutcome PortRun(const FuzzBytes& input)
{
    Held<CFOPortShape> port;
    LoadArchive(input, [&](CArchive& ar) { port.p->Serialize(ar); });
    // What was read must also export. (Drawing is left out: a damaged size
    // makes figures of millions of pixels that the platform takes long to
    // clip.)
    CString svg;
    port.p->SVG_GenFill(svg, "", "");
    return FuzzAccepted;
}

// ---- a shape with ports

void PortsShapeSeeds(std::vector<FuzzBytes>& out)
{
    Held<CFODrawPortsShape> shape;
    out.push_back(StoredBytes(*shape.p));
    shape.p->CreatePortWithClass(nullptr, 0.5, 0);
    shape.p->CreatePortWithClass(nullptr, 1, 0.5)->SetObjectName("east");
    if (CRuntimeClass* pDot = CRuntimeClass::FromName("CFODotPortShape"))
        shape.p->CreatePortWithClass(static_cast<CFOPortShape*>(pDot->CreateObject()), 0, 1);
    out.push_back(StoredBytes(*shape.p));
}

FuzzOutcome PortsShapeRun(const FuzzBytes& input)
{
    Held<CFODrawPortsShape> shape;
    LoadArchive(input, [&](CArchive& ar) { shape.p->Serialize(ar); });
    shape.p->RepositionPorts();
    return FuzzAccepted;
}

// ---- the shape list

void ListSeeds(std::vector<FuzzBytes>& out)
{
    CFOTypedShapeObList<CFODrawShape*> list;
    out.push_back(StoredBytes(list));
    Held<CFODrawPortsShape> shape;
    shape.p->CreatePortWithClass(nullptr, 0.5, 0.5);
    Held<CFOLinkShape> link;
    link.p->Create(FOPRect(0, 0, 50, 50));
    list.AddTail(shape.p);
    list.AddTail(link.p);
    list.AddTail(shape.p);
    out.push_back(StoredBytes(list));
}

FuzzOutcome ListRun(const FuzzBytes& input)
{
    CFOTypedShapeObList<CFODrawShape*> list;
    LoadArchive(input, [&](CArchive& ar) { list.Serialize(ar); });
    list.GetAllObjBoundRect();
    list.IsAllLocked();
    return FuzzAccepted;
}

// ---- the port alone in a file

void PortFileSeeds(std::vector<FuzzBytes>& out)
{
    Held<CFOPortShape> port;
    port.p->Create(CPoint(3, 4), nullptr);
    std::string path = FuzzInputFile(FuzzBytes(), ".fop");
    if (port.p->SaveDocument(path.c_str()))
        out.push_back(FuzzReadFile(path));
}

FuzzOutcome PortFileRun(const FuzzBytes& input)
{
    Held<CFOPortShape> port;
    return Took(port.p->OpenDocument(FuzzInputFile(input, ".fop").c_str()));
}

const FuzzReader kReaders[] = {
    {"port_record", PortSeeds, PortRun, nullptr},
    {"ports_shape_record", PortsShapeSeeds, PortsShapeRun, nullptr},
    {"shape_list", ListSeeds, ListRun, nullptr},
    {"port_document", PortFileSeeds, PortFileRun, nullptr},
};

} // namespace

FuzzReaderTable PortFuzzReaders()
{
    return {kReaders, sizeof(kReaders) / sizeof(kReaders[0])};
}
