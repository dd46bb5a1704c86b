#pragma once
// Test doubles of the model tests: actions that record what the history
// does with them, and an observer that records its notices.

#include <string>
#include <vector>

#include "model/CFOBaseAction.h"
#include "shapes/core/CFOObserver.h"

// An action named by a number. Its inverse is an action named -n (and the
// inverse of that n again); Execute appends the name to the journal.
class TestAction : public CFOBaseAction
{
public:
    static inline int live = 0;
    static inline std::vector<int> journal;
    static inline std::vector<int> deleted;

    explicit TestAction(int n, BOOL bExecutes = TRUE, BOOL bOwnStep = TRUE) : m_n(n), m_bExecutes(bExecutes)
    {
        m_bUndoState = bOwnStep;
        ++live;
    }
    ~TestAction() override
    {
        --live;
        deleted.push_back(m_n);
    }
    static void Reset()
    {
        journal.clear();
        deleted.clear();
    }

    UINT GetID() const override { return UINT(100 + (m_n < 0 ? -m_n : m_n)); }
    BOOL Execute() override
    {
        journal.push_back(m_n);
        return m_bExecutes;
    }
    CFOBaseAction* GetUndoAction() const override { return Inverse(); }
    CFOBaseAction* GetRedoAction() const override { return Inverse(); }
    void Sprint(CString& strText) const override { strText.Format("action %d", m_n); }

    // The inverse's own step flag, for tests of inverses that do not count.
    BOOL m_bInverseOwnStep = TRUE;
    int m_n;
    BOOL m_bExecutes;

private:
    CFOBaseAction* Inverse() const { return new TestAction(-m_n, TRUE, m_bInverseOwnStep); }
};

class RecordingObserver : public CFOObserver
{
public:
    struct Notice
    {
        CObject* pSender;
        long lHint;
        CObject* pObject;
        std::string text; // the action's text when the object is one
    };
    std::vector<Notice> notices;
    std::vector<RecordingObserver*>* pOrder = nullptr;
    // Detaches itself from this model when notified.
    class CFODataModel* pDetachFrom = nullptr;

    BOOL UpdateObserver(CObject* pSender, LONG lHint, CObject* pObject) override;
};
