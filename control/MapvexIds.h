#pragma once
// Fixed identities of the control module: its type library, classes and
// interfaces. They never change between versions; the type library source
// (resources/Mapvex.idl) spells the same values.

#include <windows.h>

// {4D56581A-5C0E-4B7A-8E31-6A2C9F0B00xx}
#define MAPVEX_GUID(last) {0x4d56581a, 0x5c0e, 0x4b7a, {0x8e, 0x31, 0x6a, 0x2c, 0x9f, 0x0b, 0x00, last}}

const GUID LIBID_MAPVEXLib = MAPVEX_GUID(0x01);
const CLSID CLSID_MapvexCtrl = MAPVEX_GUID(0x02);
const IID DIID__DMapvex = MAPVEX_GUID(0x03);
const IID DIID__DMapvexEvents = MAPVEX_GUID(0x04);
const CLSID CLSID_MapvexPropPage = MAPVEX_GUID(0x05);
// The method host's dispatch interface (no type-library entry).
const IID IID_IFOMethodHost = MAPVEX_GUID(0x06);
// The automation object model.
const IID IID_IVxPage = MAPVEX_GUID(0x10);
const IID IID_IVxWindow = MAPVEX_GUID(0x11);
const IID IID_IVxShape = MAPVEX_GUID(0x12);
const IID IID_IVxShapes = MAPVEX_GUID(0x13);
const IID IID_IVxShapeRange = MAPVEX_GUID(0x14);
const IID IID_IVxSelection = MAPVEX_GUID(0x15);
const IID IID_IVxPortsShape = MAPVEX_GUID(0x16);
const IID IID_IVxPortShape = MAPVEX_GUID(0x17);
const IID IID_IVxLinkShape = MAPVEX_GUID(0x18);
const IID IID_IVxGroupShape = MAPVEX_GUID(0x19);
const IID IID_IVxEFormShape = MAPVEX_GUID(0x1a);
// Coclasses of the automation object model (not creatable by clients).
const CLSID CLSID_VxPage = MAPVEX_GUID(0x20);
const CLSID CLSID_VxWindow = MAPVEX_GUID(0x21);
const CLSID CLSID_VxShape = MAPVEX_GUID(0x22);
const CLSID CLSID_VxShapes = MAPVEX_GUID(0x23);
const CLSID CLSID_VxShapeRange = MAPVEX_GUID(0x24);
const CLSID CLSID_VxSelection = MAPVEX_GUID(0x25);
const CLSID CLSID_VxPortsShape = MAPVEX_GUID(0x26);
const CLSID CLSID_VxPortShape = MAPVEX_GUID(0x27);
const CLSID CLSID_VxLinkShape = MAPVEX_GUID(0x28);
const CLSID CLSID_VxGroupShape = MAPVEX_GUID(0x29);
const CLSID CLSID_VxEFormShape = MAPVEX_GUID(0x2a);

const WORD MAPVEX_TLB_MAJOR = 10;
const WORD MAPVEX_TLB_MINOR = 0;

#define MAPVEX_CTRL_PROGID "MAPVEX.MapvexCtrl.1"
#define MAPVEX_PAGE_PROGID "MAPVEX.MapvexPropPage.1"
