#include "shapes/core/FOPHandleTable.h"

#include <unordered_map>

namespace {

struct Table
{
    std::unordered_map<long, CObject*> objects;
    std::unordered_map<const CObject*, long> handles;
    long next = 1;
};

// Made on first use and never destroyed, so destructors that run at module
// exit still find it.
Table& TheTable()
{
    static Table* table = new Table;
    return *table;
}

} // namespace

long FOPHandleTable::HandleOf(const CObject* pObject)
{
    if (!pObject)
        return 0;
    Table& t = TheTable();
    auto it = t.handles.find(pObject);
    if (it != t.handles.end())
        return it->second;
    long h = t.next;
    t.next = t.next == 0x7fffffff ? 1 : t.next + 1;
    while (t.objects.count(h))  // only after wrapping round
        h = t.next++;
    t.handles.emplace(pObject, h);
    t.objects.emplace(h, const_cast<CObject*>(pObject));
    return h;
}

CObject* FOPHandleTable::Lookup(long nHandle)
{
    if (nHandle == 0)
        return nullptr;
    Table& t = TheTable();
    auto it = t.objects.find(nHandle);
    return it == t.objects.end() ? nullptr : it->second;
}

void FOPHandleTable::Forget(const CObject* pObject)
{
    Table& t = TheTable();
    if (t.handles.empty())
        return;
    auto it = t.handles.find(pObject);
    if (it == t.handles.end())
        return;
    t.objects.erase(it->second);
    t.handles.erase(it);
}

int FOPHandleTable::GetCount()
{
    return static_cast<int>(TheTable().handles.size());
}
