#pragma once
// The id table that each property object keeps: the ids it answers for,
// in the order TakeItemValue lists them, with their display texts.

#include "framework/CArray.h"
#include "framework/CString.h"

#include <cstddef>

struct FOPropItem
{
    int nId;
    const char* pszName;
};

// The display text of nId, empty when the table does not hold it.
template <size_t N> CString FOPropItemName(const FOPropItem (&items)[N], int nId)
{
    for (const FOPropItem& item : items)
        if (item.nId == nId)
            return CString(item.pszName);
    return CString();
}

template <size_t N> void FOPropItemIds(const FOPropItem (&items)[N], CArray<int, int>& arIds)
{
    for (const FOPropItem& item : items)
        arIds.Add(item.nId);
}
