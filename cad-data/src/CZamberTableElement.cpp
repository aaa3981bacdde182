#include <zamber/CZamberTableElement.h>

#include <zamber/CZamberElementFrame.h>
#include <zamber/CZamberElementGroup.h>
#include <zamber/CZamberElementHatch.h>
#include <zamber/CZamberElementLines.h>
#include <zamber/CZamberElementMark.h>
#include <zamber/CZamberElementNormal.h>
#include <zamber/CZamberElementPaper.h>
#include <zamber/CZamberElementRaster.h>
#include <zamber/CZamberElementRefer.h>
#include <zamber/CZamberElementStrings.h>

#include "ZamberText.h"

#include <memory>

CZamberTableElement::CZamberTableElement() { m_kind = ZAMBER_TABLE_ELEMENT; }

CZamberTableElement::CZamberTableElement(const CZamberTableElement* src) : CZamberTableElement() {
    if (src) *this = *src;
}

CZamberTableElement::CZamberTableElement(const CZamberTableElement& src) : CZamberTableElement() { *this = src; }

CZamberTableElement::~CZamberTableElement() = default;

CZamberTableElement& CZamberTableElement::operator=(const CZamberTableElement& src) {
    CZamberTable::operator=(src);
    return *this;
}

CZamberObject* CZamberTableElement::Copy() const { return new CZamberTableElement(*this); }

CZamberObject* CZamberTableElement::Search(const CZamberObject* object) const {
    if (!object || !(object->GetKind() & ZAMBER_ELEMENT_BIT)) return nullptr;
    return SearchOf(object, 0);
}

CZamberObject* CZamberTableElement::Add(const CZamberObject* object, CZamberDocument* document) {
    if (!object || !(object->GetKind() & ZAMBER_ELEMENT_BIT)) return nullptr;
    return Append(object, document);
}

bool CZamberTableElement::Save(CStdioFile* file) const { return SaveSection(file, "TABLE_ELEMENT"); }

namespace {

// One working element of each kind, reused from record to record while a section is read.
struct WorkingElements {
    CZamberElementNormal normal;
    CZamberElementStrings strings;
    CZamberElementLines lines;
    CZamberElementHatch hatch;
    CZamberElementRaster raster;
    CZamberElementRefer refer;
    CZamberElementMark mark;
    CZamberElementGroup group;
    CZamberElementPaper paper;
    CZamberElementFrame frame;

    CZamberElement* ofKind(uint32_t kind) {
        switch (kind) {
        case ZAMBER_ELEMENT_NORMAL: return &normal;
        case ZAMBER_ELEMENT_STRINGS: return &strings;
        case ZAMBER_ELEMENT_LINES: return &lines;
        case ZAMBER_ELEMENT_HATCH: return &hatch;
        case ZAMBER_ELEMENT_RASTER: return &raster;
        case ZAMBER_ELEMENT_REFER: return &refer;
        case ZAMBER_ELEMENT_MARK: return &mark;
        case ZAMBER_ELEMENT_GROUP: return &group;
        case ZAMBER_ELEMENT_PAPER: return &paper;
        case ZAMBER_ELEMENT_FRAME: return &frame;
        default: return nullptr;
        }
    }
};

bool isBaseCode(int32_t code) { return code == 8 || (code >= 12 && code <= 20) || (code >= 27 && code <= 30); }

}  // namespace

bool CZamberTableElement::Load(CStdioFile* file) {
    auto working = std::make_unique<WorkingElements>();
    CZamberElement* current = nullptr;
    CString items[2];
    while (LoadItem(file, items, 2) > 0) {
        int32_t code = zamber::toInt32(items[0]);
        if (code == 999) break;
        if (code == 11) {
            current = working->ofKind(zamber::toUInt32(items[1]));
            // Set directly: the working element's references are resolved against this document
            // as its lines arrive, and Add binds the stored copy.
            if (current) current->CZamberObject::SetDocument(m_pDocument);
            continue;
        }
        if (!current || code == 10) continue;
        if (code == 99) {
            Add(current, m_pDocument);
            current->Free();
        } else if (isBaseCode(code)) {
            current->CZamberElement::Load(items, 2);
        } else {
            current->Load(items, 2);
        }
    }
    return true;
}
