// Least forms of the rich-text operations; their own issue completes them
// in place.
#include "render/CFOPVisualProxy.h"

#include "framework/CDC.h"
#include "geometry/FOPRect.h"

void CFOPVisualProxy::GDIRichText(CDC*, CRichEditCtrl*, CString&, CRect&, CRect&, long, int, bool*) {}

void CFOPVisualProxy::GDIPrintRotateRichText(CDC*, CRichEditCtrl*, CRect&, CString&, CRect&, long, int, int, bool*) {}

void CFOPVisualProxy::DoRichTextHelper(CDC*, CRichEditCtrl*, CString&, CRect&, CRect&, int, bool*) {}
