// A drawing document with a check attached, and short ways to give it attributes, elements and
// layer templates, for the tests of the check items.
#pragma once

#include "ZamberTestKit.h"

#include <zamber/CZamberCheck.h>
#include <zamber/CZamberResultItem.h>
#include <zamber/CZamberElementGroup.h>
#include <zamber/CZamberElementHatch.h>
#include <zamber/CZamberElementLines.h>
#include <zamber/CZamberElementMark.h>
#include <zamber/CZamberElementNormal.h>
#include <zamber/CZamberElementRaster.h>
#include <zamber/CZamberElementRefer.h>
#include <zamber/CZamberElementStrings.h>

#include <memory>
#include <string>
#include <vector>

namespace zt {

struct Drawing {
    CZamberDocument doc;
    CZamberCheck check;

    Drawing() { check.SetDocument(&doc); }

    // Every item off, so that a test turns on only what it looks at.
    Drawing& quiet() {
        for (CZamberCheckItem* item : std::vector<CZamberCheckItem*>{
                 check.GetCheckPaper(), check.GetCheckFrame(), check.GetCheckLayer(), check.GetCheckLineType(),
                 check.GetCheckLineWidth(), check.GetCheckString(), check.GetCheckRaster(), check.GetCheckLineChk(),
                 check.GetCheckSxfLayerName(), check.GetCheckSxfOutofPaper(), check.GetCheckSxfOverLap(),
                 check.GetCheckSxfShortVector(), check.GetCheckSxfBackColor(), check.GetCheckSxfTextLayout(),
                 check.GetCheckSxfColor(), check.GetCheckMuki(), check.GetCheckSXFVer(), check.GetCheckSXFLineType(),
                 check.GetCheckOrderLayer(), check.GetCheckUseSheet()})
            item->SetCheck(false);
        check.GetCheckFrame()->SetYohakuCheck(false);
        check.GetCheckLayer()->SetCheckName(false);
        return *this;
    }

    CZamberAttColor* color(const char* name, BYTE r, BYTE g, BYTE b) {
        CZamberAttColor c(name, r, g, b);
        return doc.AddAttColor(&c);
    }
    CZamberAttLineType* lineType(const char* name, const char* sxf = nullptr) {
        CZamberAttLineType t(name, name, sxf ? sxf : name);
        return doc.AddAttLineType(&t);
    }
    CZamberAttLineWidth* width(double w) {
        CZamberAttLineWidth a("", w);
        return doc.AddAttLineWidth(&a);
    }
    CZamberAttLayer* layer(const char* name, bool sizeType = false, bool jyogai = false) {
        CZamberAttLayer l(name);
        l.SetSize(sizeType);
        l.SetJyogai(jyogai);
        return doc.AddAttLayer(&l);
    }
    CZamberAttFont* font(const char* name, const char* shown = "") {
        CZamberAttFont f(name, shown);
        return doc.AddAttFont(&f);
    }
    CZamberAttStringSize* size(double h) {
        CZamberAttStringSize s("", h);
        return doc.AddAttStringSize(&s);
    }

    // Adds the element to the document; answers the document's own copy.
    template <class E>
    E* add(const E& e) {
        return static_cast<E*>(doc.AddElement(&e));
    }
    // A normal element on the page with the attributes given.
    CZamberElement* element(int32_t page, CZamberAttLayer* l = nullptr, CZamberAttColor* c = nullptr,
                            CZamberAttLineType* t = nullptr, CZamberAttLineWidth* w = nullptr) {
        CZamberElementNormal e;
        e.SetPage(page);
        e.SetAttLayer(l);
        e.SetAttColor(c);
        e.SetAttLineType(t);
        e.SetAttLineWidth(w);
        return add(e);
    }
    CZamberElementStrings* text(int32_t page, const char* string, CZamberAttFont* f = nullptr,
                                CZamberAttStringSize* s = nullptr, CZamberAttLayer* l = nullptr) {
        CZamberElementStrings e;
        e.SetPage(page);
        e.SetString(string);
        e.SetAttFont(f);
        e.SetAttStringSize(s);
        e.SetAttLayer(l);
        e.SetLateral(true);
        return add(e);
    }
    CZamberElementLines* line(int32_t page, double x1, double y1, double x2, double y2, CZamberAttLayer* l = nullptr) {
        CZamberElementLines e;
        e.SetPage(page);
        e.SetRect(x1, y1, x2, y2);
        e.SetAttLayer(l);
        return add(e);
    }

    // A layer-template document holding the layers given, added to the check's templates.
    CZamberDocument* templates(const std::vector<CZamberAttLayer>& layers, const char* file = "template.txt") {
        CZamberDocument t;
        t.SetFilename(file);
        for (const CZamberAttLayer& l : layers) t.AddAttLayer(&l);
        return static_cast<CZamberDocument*>(check.GetCheckLayerTmeplate()->Add(&t, nullptr));
    }

    CZamberResult& result() { return *check.GetResult(); }
};

// The messages of a result table, in order.
inline std::vector<std::string> messages(const CZamberTableResult* table) {
    std::vector<std::string> out;
    if (!table) return out;
    for (POSITION pos = table->GetHeadPosition(); pos;)
        out.push_back(static_cast<CZamberResultItem*>(table->GetNext(pos))->GetMessage().str());
    return out;
}

// The elements a finding names.
inline std::vector<const CZamberObject*> elementsOf(const CZamberObject* finding) {
    std::vector<const CZamberObject*> out;
    const CZamberTableElement* list = static_cast<const CZamberResultItem*>(finding)->GetTableElement();
    for (POSITION pos = list->GetHeadPosition(); pos;) out.push_back(list->GetNext(pos));
    return out;
}

using Messages = std::vector<std::string>;

inline CZamberAttLayer templateLayer(const char* name, const char* start = "-1", const char* end = "Z",
                                     const CZamberAttColor* c = nullptr, const CZamberAttLineType* t = nullptr) {
    CZamberAttLayer l(name, "", c, t);
    l.SetnStart(start);
    l.SetnEnd(end);
    return l;
}

}  // namespace zt
