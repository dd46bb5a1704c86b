#pragma once
// Property ids of the composite's values, states, switches and animation.

namespace FOComposite {

enum StatePropId
{
    kPropLabelPosition = 1332,
    kPropWithTwoStatus = 1353,
    kPropTwoButtonClick = 1530,
    kPropEnableStep = 1531,
    kPropStepValue = 1532,
    kPropCycleAnimate = 1533,
    kPropEnableDrag = 1539,
    kPropReverseFlow = 1547,
    kPropAutoStart = 1924,
    kPropValueDrag = 2180,
};

} // namespace FOComposite
