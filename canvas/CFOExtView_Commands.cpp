// The point kinds of the extended view's polygon edit commands.
#include "canvas/CFOExtView.h"

void CFOExtView::OnFoPolySymmetric()
{
    OnFOPFoPolySymmetric();
}

void CFOExtView::OnFoPolyAsymmetric()
{
    OnFOPFoPolyAsymmetric();
}

void CFOExtView::OnFoPolyAngular()
{
    OnFOPFoPolyAngular();
}

void CFOExtView::OnUpdateFoPolySymmetric(CCmdUI* pCmdUI)
{
    OnFOPUpdateFoPolySymmetric(pCmdUI);
}

void CFOExtView::OnUpdateFoPolyAsymmetric(CCmdUI* pCmdUI)
{
    OnFOPUpdateFoPolyAsymmetric(pCmdUI);
}

void CFOExtView::OnUpdateFoPolyAngular(CCmdUI* pCmdUI)
{
    OnFOPUpdateFoPolyAngular(pCmdUI);
}
