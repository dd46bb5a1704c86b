#pragma once
// Fixtures of the value, state, interaction and transform tests: a canvas
// that records the notices shapes give it and hands out timer ids, keyed
// children, and the switches these tests change, put back afterwards.

#include "shapes/composite/tests/CompositeTestSupport.h"

#include "canvas/CFOPCanvasCore.h"
#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"

#include <string>
#include <vector>

struct RecordingCanvas : public CFOPCanvasCore
{
    std::vector<std::string> notes;
    std::vector<int> timers;
    int nNextTimer = 13111;
    int nValueNotes = 0;

    int RegisterTimerEvent(CFODrawShape*, int nElapse) override
    {
        timers.push_back(nNextTimer);
        notes.push_back("timer " + std::to_string(nElapse));
        return nNextTimer++;
    }
    void UnregisterTimerEvent(int nTimerId) override
    {
        for (size_t i = 0; i < timers.size(); i++)
            if (timers[i] == nTimerId) {
                timers.erase(timers.begin() + long(i));
                break;
            }
    }
    void DoCurrentValueChange(CFODrawShape*, const double&) override { nValueNotes++; }
    void DoEventDragSlider(CFODrawShape*, const double& d) override { notes.push_back("slider " + Num(d)); }
    void DoStateChange(CFODrawShape*, const CString& s) override { notes.push_back("state " + std::string(s)); }
    void DoEventAtAllGeometryDown(CFODrawShape* p, const int&, const CString&) override
    {
        notes.push_back("down " + std::string(p->GetObjectName()));
    }
    void DoButtonClickEvent(CFODrawShape*, const int& n) override { notes.push_back("click " + std::to_string(n)); }
    void DoEventDoubleClickOnShape(CFODrawShape* p) override { notes.push_back("dbl " + std::string(p->GetObjectName())); }
    void DoEventRButtonClickOnShape(CFODrawShape* p) override { notes.push_back("rdown " + std::string(p->GetObjectName())); }

    static std::string Num(double d)
    {
        char buf[32];
        snprintf(buf, sizeof(buf), "%g", d);
        return buf;
    }
    // The notes that start with the prefix.
    std::vector<std::string> Only(const std::string& prefix) const
    {
        std::vector<std::string> v;
        for (const std::string& s : notes)
            if (s.rfind(prefix, 0) == 0)
                v.push_back(s);
        return v;
    }
};

// A plain box with key 1 and a name.
inline CFODrawShape* KeyedBox(const CRect& rc, const char* key, const char* name = "")
{
    CFODrawShape* p = NewBox(rc, name);
    p->SetKeyId1(key);
    return p;
}

// Saves the library switches these tests touch and puts them back.
struct SwitchGuard
{
    BOOL bChildValue = gfxData.m_bChildValue, bStateMode = gfxData.m_bWithStateMode,
         bAuto = gfxData.m_bAutoAnimation, bRun = gfxData.m_bRunMode, bInvert = gfxData.m_bInvertSVGExport,
         bScript = gfxData.m_bSVGScript, bSimple = gfxData.m_bSimpleFill;
    ~SwitchGuard()
    {
        gfxData.m_bChildValue = bChildValue;
        gfxData.m_bWithStateMode = bStateMode;
        gfxData.m_bAutoAnimation = bAuto;
        gfxData.m_bRunMode = bRun;
        gfxData.m_bInvertSVGExport = bInvert;
        gfxData.m_bSVGScript = bScript;
        gfxData.m_bSimpleFill = bSimple;
    }
};

// A model, not in design mode unless asked, shown by a recording canvas.
struct Stage
{
    CFODataModel model;
    RecordingCanvas canvas;
    explicit Stage(BOOL bDesign = FALSE) { model.SetDesignMode(bDesign); }
    void Show(CFOCompositeShape* p)
    {
        p->SetModel(&model);
        p->SetParentWnd(&canvas);
    }
    void Hide(CFOCompositeShape* p)
    {
        p->SetParentWnd(nullptr);
        p->SetModel(nullptr);
    }
};
