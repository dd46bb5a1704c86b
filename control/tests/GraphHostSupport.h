#pragma once
// The method host over a script view with nodes that carry one centre
// port each, for the link tests.
#include "ScriptHostSupport.h"

#include "shapes/ports/tests/PortTestSupport.h"

#include "shapes/core/FOPHandleTable.h"

inline long H(const CObject* p)
{
    return FOPHandleTable::HandleOf(p);
}

class GraphHostFixture : public ScriptHostFixture
{
protected:
    // A 100 x 100 node at x with a port at its centre, in the model.
    Node* NewNode(int x)
    {
        Node* p = new Node(CRect(x, 0, x + 100, 100));
        p->CreateDefaultPort(0.5, 0.5);
        model.AddShape(p);
        return p;
    }
    CFOPortShape* PortOf(CFODrawPortsShape* p) { return p->Ports()->GetHead(); }
};
