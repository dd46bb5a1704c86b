// Least bodies of the data model (model/CFODataModel.h) until the data model
// builds its own.
#include "model/CFODataModel.h"

// No add action yet: the shape goes straight into the list.
void CFODataModel::InsertShape(CFODrawShape* pShape)
{
    if (!pShape)
        return;
    AddShape(pShape);
    SetModifiedFlag(TRUE);
}

// No toolbox items yet.
CFODrawShape* CFODataModel::CreateShapeFromToolboxItem(CFOToolBoxItem*)
{
    return nullptr;
}

// ---- Least bodies that the model's archives call until the help lines,
// the layers, back editing and link rebuilding are built.
#include "framework/CArchive.h"
#include "model/CFOPLayer.h"
#include "shapes/back/CFOBackShape.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"

void CFODataModel::ClearLayer()
{
    for (long i = 0; i < m_Layers.Count(); i++)
        delete static_cast<CFOPLayer*>(m_Layers.GetAt(i));
    m_Layers.Clear();
}

void CFODataModel::InsertLayer(CFOPLayer* pLayer, unsigned short nPos)
{
    if (!pLayer)
        return;
    m_Layers.Insert(pLayer, nPos == 0xFFFF ? m_Layers.Count() : long(nPos));
    for (long i = 0; i < m_Layers.Count(); i++) {
        CFOPLayer* p = static_cast<CFOPLayer*>(m_Layers.GetAt(i));
        p->SetActive(p->GetObjectName() == pLayer->GetObjectName());
    }
}

// Back editing cannot be entered yet, so it is always off.
void CFODataModel::EndEditingBack(const int&) {}

void CFODataModel::ResetAllPropIndex(const CFODrawShapeSet& shapes)
{
    for (long i = 0; i < shapes.GetCount(); i++)
        if (CFODrawShape* p = dynamic_cast<CFODrawShape*>(shapes.GetAt(i)))
            p->BuildIndexForProp();
}

void CFODataModel::ResetCacheShapes(const CFODrawShapeSet& shapes, const int& bFull)
{
    CFODrawShapeSet copy(shapes);
    ResetLinkNames(copy, bFull);
    for (long i = 0; i < shapes.GetCount(); i++) {
        if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(shapes.GetAt(i)))
            pComp->BuildIndexForPropSimple();
    }
}

void CFODataModel::RebuildLinkForModel(const CFODrawShapeSet& links)
{
    FOPContainer prepared(1024, 64, 64);
    for (long i = 0; i < m_Shapes.GetCount(); i++)
        if (CFODrawShape* p = dynamic_cast<CFODrawShape*>(m_Shapes.GetAt(i)))
            p->AddToPrepare(&prepared);
    RebuildFullLink(prepared, links);
}

void CFODataModel::RebuildFullLink(const FOPContainer& prepared, const CFODrawShapeSet& links)
{
    CFOTypedShapeObList<CFODrawShape*> list;
    for (long i = 0; i < links.GetCount(); i++)
        if (CFODrawShape* p = dynamic_cast<CFODrawShape*>(links.GetAt(i)))
            list.AddTail(p);
    GetBackDrawComp()->RebuildFullLink(prepared, list);
}


