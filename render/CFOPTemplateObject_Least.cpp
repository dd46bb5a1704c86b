// Least form of the template object: the template file format belongs to
// the data model, which replaces this file.
#include "model/CFOPTemplateObject.h"

#include "render/CFOBitmap.h"

CFOPTemplateObject::CFOPTemplateObject() {}

CFOPTemplateObject::~CFOPTemplateObject() { delete m_pBitmap; }

int CFOPTemplateObject::OpenTemplateDoc(const char* /*lpszPath*/) { return 0; }
