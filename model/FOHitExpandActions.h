#pragma once
// Undoable expanding and collecting of a sub-graph shape, alone or with
// every sub-graph inside it. Expand and collect undo each other, and so do
// expand all and collect all. Collecting records the expanded state of the
// sub-graphs directly inside, expanding puts it back. Each action holds one
// reference on its sub-graph.

#include "model/CFOBaseAction.h"

class CFOPSubGraphShape;

enum : UINT
{
    FO_ACTION_HITEXPAND = 90,
    FO_ACTION_HITCOLLECT = 91,
    FO_ACTION_HITEXPANDALL = 92,
    FO_ACTION_HITCOLLECTALL = 93
};

#define FO_DECLARE_HIT_ACTION(class_name, action_id)                                                            \
    class MVX_API class_name : public CFOAction                                                                 \
    {                                                                                                           \
        DECLARE_DYNAMIC(class_name)                                                                             \
                                                                                                                \
    public:                                                                                                     \
        class_name(CFODataModel* pModel, CFOPSubGraphShape* pShape);                                            \
        virtual ~class_name();                                                                                  \
                                                                                                                \
        UINT GetID() const override { return m_nID; }                                                           \
        /* Records the area, then expands or collects; always TRUE. */                                          \
        BOOL Execute() override;                                                                                \
        CFOBaseAction* GetUndoAction() const override;                                                          \
        CFOBaseAction* GetRedoAction() const override;                                                          \
        void Sprint(CString& strText) const override;                                                           \
        /* The sub-graph and its links. */                                                                      \
        CRect GetMaxPosition() override;                                                                        \
                                                                                                                \
        virtual void SetShape(CFOPSubGraphShape* pShape);                                                       \
        virtual CFOPSubGraphShape* GetShape() { return m_pShape; }                                              \
                                                                                                                \
    protected:                                                                                                  \
        CFOPSubGraphShape* m_pShape;                                                                            \
                                                                                                                \
    private:                                                                                                    \
        static constexpr UINT m_nID = action_id;                                                                \
        class_name(const class_name&) = delete;                                                                 \
        class_name& operator=(const class_name&) = delete;                                                      \
    };

FO_DECLARE_HIT_ACTION(CFOPHitExpandAction, FO_ACTION_HITEXPAND)
FO_DECLARE_HIT_ACTION(CFOPHitCollectAction, FO_ACTION_HITCOLLECT)
FO_DECLARE_HIT_ACTION(CFOPHitExpandAllAction, FO_ACTION_HITEXPANDALL)
FO_DECLARE_HIT_ACTION(CFOPHitCollectAllAction, FO_ACTION_HITCOLLECTALL)

#undef FO_DECLARE_HIT_ACTION
