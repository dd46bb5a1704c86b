#pragma once
// The numbering of every kind of undo action and the text each kind shows
// in the status bar and in the undo and redo lists. The ids are fixed: the
// canvas switches on them and the control reports them to its container.

#include "framework/CString.h"

// Ids of the add and remove actions and the direct macro.
enum : UINT
{
    FO_ACTION_ADDCOMP = 1,
    FO_ACTION_ADDCOMPS = 2,
    FO_ACTION_REMOVECOMP = 3,
    FO_ACTION_REMOVECOMPS = 4,
    FO_ACTION_ADDLINK = 24,
    FO_ACTION_REMOVELINK = 25,
    FO_ACTION_ADDSPOT = 29,
    FO_ACTION_REMOVESPOT = 30,
    FO_ACTION_DIRECTMACRO = 33,
    FO_ACTION_ADDSHAPESTOBACK = 88,
    FO_ACTION_REMOVESHAPESFROMBACK = 89,
    FO_ACTION_ADDPORT = 95,
    FO_ACTION_REMOVEPORT = 96,
    FO_ACTION_ADDSHAPESTOCOMPOSITE = 97,
    FO_ACTION_REMOVESHAPESFROMCOMPOSITE = 98,
    FO_ACTION_ADDUSERPOINT = 107,
    FO_ACTION_REMOVEUSERPOINT = 108,
    // What a plain macro answers: all bits set.
    FO_ACTION_MACRO = 0xFFFFFFFFu
};

// One row of the id table. A null text means the action chooses its text
// by a kind it records (or carries a description of its own).
struct FOActionInfo
{
    UINT nID;
    const char* pszClass;
    const char* pszText;
};

// The row of an id, or null for an id no action uses.
MVX_API const FOActionInfo* FOFindActionInfo(UINT nID);
// The whole table in ascending id order; nCount receives its length.
MVX_API const FOActionInfo* FOGetActionTable(int& nCount);
// The fixed text of an action kind; empty when it has none.
MVX_API CString FOGetActionText(UINT nID);
