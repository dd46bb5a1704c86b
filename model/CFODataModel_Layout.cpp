// The new layout: nodes in columns along their links, each node one column
// right of the node its link ends at, roots (nodes whose links start
// nowhere) in the first column; and sorting a container by a text key.
#include "model/CFODataModel.h"

#include "framework/CObArray.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"

#include <map>
#include <mbstring.h>
#include <vector>

namespace {

CFODrawShape* NodeAt(CFODrawShapeSet* pNodes, int i)
{
    return static_cast<CFODrawShape*>(pNodes->GetAt(i));
}

typedef CArray<CDWordArray*, CDWordArray*> AdjacencyTable;

void FreeTable(AdjacencyTable& table)
{
    for (int i = 0; i < table.GetSize(); i++)
        delete table[i];
    table.RemoveAll();
}

// -1, 0 or 1 as the source lists compare element by element; a prefix is
// the smaller.
int CompareLists(const CDWordArray& a, const CDWordArray& b)
{
    const int n = int(a.GetSize() < b.GetSize() ? a.GetSize() : b.GetSize());
    for (int i = 0; i < n; i++)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    if (a.GetSize() == b.GetSize())
        return 0;
    return a.GetSize() < b.GetSize() ? -1 : 1;
}

class TextKeySorter : public FOPContainerSorter
{
public:
    TextKeySorter(FOPContainer& c, int nKey) : FOPContainerSorter(c), m_nKey(nKey) {}
    int Compare(void* a, void* b) const override
    {
        const CString sa = Key(static_cast<CFODrawShape*>(a)), sb = Key(static_cast<CFODrawShape*>(b));
        return _mbscmp(reinterpret_cast<const unsigned char*>(LPCTSTR(sa)),
                       reinterpret_cast<const unsigned char*>(LPCTSTR(sb)));
    }

private:
    CString Key(CFODrawShape* p) const
    {
        if (!p)
            return CString();
        switch (m_nKey) {
        case 0: return p->GetObjectName();
        case 1: return p->GetObjectCaption();
        case 2: return p->GetKeyId1();
        case 3: return p->GetKeyId2();
        default: return p->GetKeyId3();
        }
    }
    int m_nKey;
};

} // namespace

void CFODataModel::GetAllNodesAndLinks(CFODrawShapeSet* pNodes, CFODrawShapeSet* pLinks)
{
    for (long i = 0; i < m_Shapes.GetCount(); i++) {
        FOIUnknown* p = m_Shapes.GetAt(i);
        if (dynamic_cast<CFOLinkShape*>(p)) {
            if (pLinks)
                pLinks->AddTail(p);
        } else if (dynamic_cast<CFODrawPortsShape*>(p)) {
            if (pNodes)
                pNodes->AddTail(p);
        }
    }
}

void CFODataModel::SetNewLayoutLevel(CFODrawShapeSet* pNodes, int nIndex, AdjacencyTable& sources)
{
    CFODrawShape* pNode = NodeAt(pNodes, nIndex);
    pNode->m_nLayoutIndex = -1;
    const CDWordArray& arSources = *sources[nIndex];
    for (int i = 0; i < arSources.GetSize(); i++) {
        const int s = int(arSources[i]);
        CFODrawShape* pSource = NodeAt(pNodes, s);
        if (pSource->m_nLayoutIndex == -1)
            continue;
        if (pSource->m_nLayoutLevel < pNode->m_nLayoutLevel + 1) {
            pSource->m_nLayoutLevel = pNode->m_nLayoutLevel + 1;
            SetNewLayoutLevel(pNodes, s, sources);
        }
    }
    pNode->m_nLayoutIndex = nIndex;
}

int CFODataModel::SetNewLayoutLocation(CFODrawShapeSet* pNodes, int nIndex, int x, int y, int dx,
                                       AdjacencyTable& sources)
{
    CFODrawShape* pNode = NodeAt(pNodes, nIndex);
    pNode->m_nLayoutLevel = -1;
    pNode->MoveTo(x, y);
    const int nBottom = y + int(pNode->GetSize().cy) + 10;
    int yCur = y;
    const CDWordArray& arSources = *sources[nIndex];
    for (int i = 0; i < arSources.GetSize(); i++) {
        const int s = int(arSources[i]);
        if (NodeAt(pNodes, s)->m_nLayoutLevel != -1)
            yCur = SetNewLayoutLocation(pNodes, s, x + dx, yCur, dx, sources);
    }
    return nBottom > yCur ? nBottom : yCur;
}

void CFODataModel::DoNewLayout(CFODrawShapeSet* pNodes, CFODrawShapeSet* pLinks)
{
    if (!pNodes)
        return;
    const int n = int(pNodes->GetCount());
    std::map<CFODrawShape*, int> indexOf;
    int nColumn = 0;
    for (int i = 0; i < n; i++) {
        CFODrawShape* p = NodeAt(pNodes, i);
        p->m_nLayoutIndex = i;
        p->m_nLayoutLevel = -1;
        p->m_nLayoutComponent = -1;
        indexOf.emplace(p, i);
        const int w = int(p->GetSize().cx);
        if (w > nColumn)
            nColumn = w;
    }
    if (n == 0)
        return;

    AdjacencyTable sources, targets;
    sources.SetSize(n);
    targets.SetSize(n);
    for (int i = 0; i < n; i++) {
        sources[i] = new CDWordArray;
        targets[i] = new CDWordArray;
    }
    // Links with an end outside the node set are left out.
    for (long i = 0; pLinks && i < pLinks->GetCount(); i++) {
        CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(pLinks->GetAt(i));
        if (!pLink)
            continue;
        CFODrawShape* pFrom = pLink->FromNode();
        CFODrawShape* pTo = pLink->GetEndShape();
        if (!pFrom || !pTo)
            continue;
        const auto a = indexOf.find(pFrom), b = indexOf.find(pTo);
        if (a == indexOf.end() || b == indexOf.end())
            continue;
        sources[b->second]->Add(DWORD(a->second));
        targets[a->second]->Add(DWORD(b->second));
    }

    for (int i = 0; i < n; i++)
        if (targets[i]->GetSize() == 0) {
            NodeAt(pNodes, i)->m_nLayoutLevel = 0;
            SetNewLayoutLevel(pNodes, i, sources);
        }
    for (int i = 0; i < n; i++)
        if (NodeAt(pNodes, i)->m_nLayoutLevel == -1) {
            NodeAt(pNodes, i)->m_nLayoutLevel = 0;
            SetNewLayoutLevel(pNodes, i, sources);
        }

    int nComponent = 0;
    std::vector<int> stack;
    for (int i = 0; i < n; i++) {
        if (NodeAt(pNodes, i)->m_nLayoutComponent != -1)
            continue;
        NodeAt(pNodes, i)->m_nLayoutComponent = nComponent;
        stack.push_back(i);
        while (!stack.empty()) {
            const int v = stack.back();
            stack.pop_back();
            for (AdjacencyTable* pTable : {&sources, &targets}) {
                const CDWordArray& ar = *(*pTable)[v];
                for (int k = 0; k < ar.GetSize(); k++) {
                    CFODrawShape* p = NodeAt(pNodes, int(ar[k]));
                    if (p->m_nLayoutComponent == -1) {
                        p->m_nLayoutComponent = nComponent;
                        stack.push_back(int(ar[k]));
                    }
                }
            }
        }
        nComponent++;
    }

    auto greaterNode = [&](DWORD a, DWORD b) {
        const CFODrawShape* pa = NodeAt(pNodes, int(a));
        const CFODrawShape* pb = NodeAt(pNodes, int(b));
        if (pa->m_nLayoutLevel != pb->m_nLayoutLevel)
            return pa->m_nLayoutLevel > pb->m_nLayoutLevel;
        return pa->m_nLayoutIndex > pb->m_nLayoutIndex;
    };
    for (int i = 0; i < n; i++) {
        CDWordArray& ar = *sources[i];
        for (int j = 0; j < ar.GetSize(); j++)
            for (int k = j + 1; k < ar.GetSize(); k++)
                if (greaterNode(ar[j], ar[k])) {
                    const DWORD t = ar[j];
                    ar[j] = ar[k];
                    ar[k] = t;
                }
    }

    std::vector<int> roots;
    for (int i = 0; i < n; i++)
        if (NodeAt(pNodes, i)->m_nLayoutLevel == 0)
            roots.push_back(i);
    auto greaterRoot = [&](int a, int b) {
        const int ca = NodeAt(pNodes, a)->m_nLayoutComponent, cb = NodeAt(pNodes, b)->m_nLayoutComponent;
        if (ca != cb)
            return ca > cb;
        return CompareLists(*sources[a], *sources[b]) > 0;
    };
    for (size_t j = 0; j < roots.size(); j++)
        for (size_t k = j + 1; k < roots.size(); k++)
            if (greaterRoot(roots[j], roots[k])) {
                const int t = roots[j];
                roots[j] = roots[k];
                roots[k] = t;
            }

    int y = 10;
    for (int r : roots)
        y = SetNewLayoutLocation(pNodes, r, 10, y, nColumn + 50, sources);

    FreeTable(sources);
    FreeTable(targets);
}

void CFODataModel::DoSortShapeWith(FOPContainer* pShapes, int nKey)
{
    if (!pShapes || nKey < 0 || nKey > 4)
        return;
    TextKeySorter(*pShapes, nKey).DoSort(0, 65535);
}
