#pragma once
// The data model of the script view. It fires no events; its archive is
// the base model's followed by six strings of its own, kept for the
// programs that store them.

#include "model/CFODataModel.h"

class MVX_API CFOScriptDataModel : public CFODataModel
{
    DECLARE_SERIAL(CFOScriptDataModel)
public:
    CFOScriptDataModel();
    // The model and the six strings.
    CFOScriptDataModel(const CFOScriptDataModel& source);
    CFOScriptDataModel& operator=(const CFOScriptDataModel& source);
    ~CFOScriptDataModel() override;
    // Null when memory runs out.
    CFODataModel* Copy() const override;

    // The base archive, then the six strings in order. A load that fails
    // in the strings leaves them as they were.
    void Serialize(CArchive& ar) override;

    enum { kExtraStrings = 6 };

protected:
    CString m_strExtra[kExtraStrings];
};
