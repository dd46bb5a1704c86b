// Readers of the composite's state text and value-change script: the text
// is put as both, then each state it names is set and a few values are
// applied, so every state, value and group command runs over the children.

#include "fuzz/FuzzSupport.h"

#include "framework/CArray.h"
#include "render/FOGlobalData.h"
#include "shapes/composite/CFOCompositeShape.h"

#include <cstring>

namespace {

template <class T> struct Held
{
    T* p;
    explicit Held(T* q) : p(q) { p->AddRef(); }
    ~Held() { p->Release(); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
};

CFODrawShape* Box(int x, const char* key)
{
    CFODrawShape* p = new CFODrawShape;
    p->Create(FOPRect(x, 0, x + 20, 20), CString());
    p->SetKeyId1(key);
    return p;
}

FuzzBytes Text(const char* s)
{
    return FuzzBytes(s, s + strlen(s));
}

void ScriptSeeds(std::vector<FuzzBytes>& out)
{
    out.push_back(Text("Off$C_C,lamp,808080@On$C_C,lamp,00FF00#H_H,alarm@Alarm$C_C,sub,FF0000#L_W,lamp,3"));
    out.push_back(Text("0,10$C_C,,00FF00#L_S,On@5,20$W_T,None#R_F,1@20,100$F_T,,7#L_C,,0000FF#C_P,,123456"));
    out.push_back(Text("a@b@c$L_F,lamp,FF#X_Y,lamp,sub"));
}

FuzzOutcome ScriptRun(const FuzzBytes& input)
{
    const CString text(reinterpret_cast<const char*>(input.data()), int(input.size()));
    Held<CFOCompositeShape> comp(new CFOCompositeShape);
    comp.p->Create(FOPRect(0, 0, 100, 100), CString());
    comp.p->AddShape(Box(0, "lamp"));
    comp.p->AddShape(Box(30, "alarm"));
    CFOCompositeShape* sub = new CFOCompositeShape;
    sub->Create(FOPRect(60, 0, 90, 30), CString());
    sub->AddShape(Box(60, "inner"));
    sub->SetKeyId1("sub");
    comp.p->AddShape(sub);
    comp.p->GetShapeAt(0)->SetSelectProtect(TRUE);

    comp.p->SetStateString(text);
    comp.p->SetValueChangeScript(text);
    CArray<FOP_STATE, FOP_STATE> states;
    comp.p->GetStateListEx(&states);
    for (INT_PTR i = 0; i < states.GetSize() && i < 16; i++)
        comp.p->SetStateType(states[i].m_strState);
    for (double v : {-1.0, 0.0, 2.5, 7.0, 50.0, 1e12})
        comp.p->DoCurrentValueChange(v);
    comp.p->SetCurrentValue(3);
    comp.p->DoCycleAnimate();
    return FuzzAccepted;
}

// Each run ends as a document that is closed: the process-wide pool of
// shared property objects drops those no shape uses any more. Without it
// the pool keeps every value a run made, and its look-ups, which compare
// with every pooled object, slow each later run down.
FuzzOutcome ScriptRunAndRelease(const FuzzBytes& input)
{
    const FuzzOutcome outcome = ScriptRun(input);
    gfxData.FreeObjectCache();
    return outcome;
}

const FuzzReader kReaders[] = {
    {"composite_scripts", ScriptSeeds, ScriptRunAndRelease, "@|$|#|,|C_C|L_C|L_F|C_P|F_T|L_W|H_H|L_S|W_T|R_F|None|lamp|sub|FF|-|1e308|nan"},
};

} // namespace

FuzzReaderTable CompositeScriptFuzzReaders()
{
    return {kReaders, sizeof(kReaders) / sizeof(kReaders[0])};
}
