#pragma once
// The history bound to a document: an executed action's text goes to the
// status bar and to the observers, and a change of the history's state
// refreshes the document's title.

#include "model/CFODataModelBase.h"

class CFODataModel;

class MVX_API CFOCustomDataModel : public CFODataModelBase
{
public:
    CFOCustomDataModel() {}
    virtual ~CFOCustomDataModel() {}

    // The data model's UpdateTitle.
    virtual void OnStatusChange();
    // The action's text in the main frame's status bar, then hint 0 with the
    // action to every observer.
    virtual void OnActionExecute(const CFOBaseAction* pAction);

    // The whole model this history belongs to; null for a history of its own.
    CFODataModel* GetDataModel();
};
