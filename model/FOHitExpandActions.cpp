#include "model/FOHitExpandActions.h"

#include "model/CFODataModel.h"
#include "model/FOActionBases.h"
#include "model/FOActionIds.h"
#include "shapes/special/CFOPSubGraphShape.h"

IMPLEMENT_DYNAMIC(CFOPHitExpandAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOPHitCollectAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOPHitExpandAllAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOPHitCollectAllAction, CFOAction)

// The four differ in what they call on the sub-graph and in the class that
// undoes them.
#define FO_IMPLEMENT_HIT_ACTION(class_name, undo_class, first_call, second_call)                                \
    class_name::class_name(CFODataModel* pModel, CFOPSubGraphShape* pShape) : CFOAction(pModel), m_pShape(nullptr) \
    {                                                                                                           \
        FOActionHoldShape(m_pShape, pShape);                                                                    \
    }                                                                                                           \
    class_name::~class_name()                                                                                   \
    {                                                                                                           \
        FOActionDropShape(m_pShape);                                                                            \
    }                                                                                                           \
    void class_name::SetShape(CFOPSubGraphShape* pShape)                                                        \
    {                                                                                                           \
        FOActionHoldShape(m_pShape, pShape);                                                                    \
    }                                                                                                           \
    BOOL class_name::Execute()                                                                                  \
    {                                                                                                           \
        SetSaveUpdateRect(GetMaxPosition());                                                                    \
        if (m_pShape) {                                                                                         \
            m_pShape->first_call();                                                                             \
            m_pShape->second_call();                                                                            \
        }                                                                                                       \
        return TRUE;                                                                                            \
    }                                                                                                           \
    CFOBaseAction* class_name::GetUndoAction() const                                                            \
    {                                                                                                           \
        return new undo_class(m_pModel, m_pShape);                                                              \
    }                                                                                                           \
    CFOBaseAction* class_name::GetRedoAction() const                                                            \
    {                                                                                                           \
        return new class_name(m_pModel, m_pShape);                                                              \
    }                                                                                                           \
    void class_name::Sprint(CString& strText) const                                                             \
    {                                                                                                           \
        strText = FOGetActionText(m_nID);                                                                       \
    }                                                                                                           \
    CRect class_name::GetMaxPosition()                                                                          \
    {                                                                                                           \
        return FOActionShapeArea(m_pModel, m_pShape, TRUE);                                                     \
    }

FO_IMPLEMENT_HIT_ACTION(CFOPHitExpandAction, CFOPHitCollectAction, ExpandNew, RestoreAllExpands2)
FO_IMPLEMENT_HIT_ACTION(CFOPHitCollectAction, CFOPHitExpandAction, SaveAllExpands2, CollectNew)
FO_IMPLEMENT_HIT_ACTION(CFOPHitExpandAllAction, CFOPHitCollectAllAction, ExpandAll, RestoreAllExpands2)
FO_IMPLEMENT_HIT_ACTION(CFOPHitCollectAllAction, CFOPHitExpandAllAction, SaveAllExpands2, CollectAll)

#undef FO_IMPLEMENT_HIT_ACTION
