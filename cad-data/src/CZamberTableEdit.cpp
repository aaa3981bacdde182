#include <zamber/CZamberTableEdit.h>

#include <zamber/CZamberEditItemFont.h>
#include <zamber/CZamberEditItemFrame.h>
#include <zamber/CZamberEditItemLayer.h>
#include <zamber/CZamberEditItemLineChk.h>
#include <zamber/CZamberEditItemLineType.h>
#include <zamber/CZamberEditItemLineWidth.h>
#include <zamber/CZamberEditItemMuki.h>
#include <zamber/CZamberEditItemPaper.h>
#include <zamber/CZamberEditItemSXFLineType.h>
#include <zamber/CZamberEditItemSXFVer.h>
#include <zamber/CZamberEditItemStringAsc.h>
#include <zamber/CZamberEditItemStringNoUse.h>
#include <zamber/CZamberEditItemStringSize.h>
#include <zamber/CZamberEditItemSxfBackColor.h>
#include <zamber/CZamberEditItemSxfColor.h>
#include <zamber/CZamberEditItemSxfOutofPaper.h>
#include <zamber/CZamberEditItemSxfOverLap.h>
#include <zamber/CZamberEditItemSxfShortVector.h>
#include <zamber/CZamberEditItemSxfTextLayout.h>

#include "ZamberText.h"

#include <memory>

namespace {

bool isEditItem(const CZamberObject* object) { return object && (object->GetKind() & 0x4000000); }

// One scratch item of each kind, reused from record to record while a section is read.
struct ScratchItems {
    CZamberEditItemPaper paper;
    CZamberEditItemFrame frame;
    CZamberEditItemLayer layer;
    CZamberEditItemLineType lineType;
    CZamberEditItemLineWidth lineWidth;
    CZamberEditItemFont font;
    CZamberEditItemStringSize stringSize;
    CZamberEditItemLineChk lineChk;
    CZamberEditItemSxfOutofPaper outofPaper;
    CZamberEditItemSxfOverLap overLap;
    CZamberEditItemSxfShortVector shortVector;
    CZamberEditItemSxfBackColor backColor;
    CZamberEditItemSxfTextLayout textLayout;
    CZamberEditItemSxfColor color;
    CZamberEditItemMuki muki;
    CZamberEditItemSXFVer sxfVer;
    CZamberEditItemSXFLineType sxfLineType;
    CZamberEditItemStringNoUse stringNoUse;
    CZamberEditItemStringAsc stringAsc;

    CZamberEditItem* ofKind(uint32_t kind) {
        CZamberEditItem* all[] = {&paper,       &frame,     &layer,      &lineType, &lineWidth,   &font,
                                  &stringSize,  &lineChk,   &outofPaper, &overLap,  &shortVector, &backColor,
                                  &textLayout,  &color,     &muki,       &sxfVer,   &sxfLineType, &stringNoUse,
                                  &stringAsc};
        for (CZamberEditItem* item : all)
            if (item->GetKind() == kind) return item;
        return nullptr;
    }
};

}  // namespace

CZamberTableEdit::CZamberTableEdit() { m_kind = 0x4100000; }

CZamberTableEdit::CZamberTableEdit(const CZamberTableEdit* src) : CZamberTableEdit() {
    if (src) *this = *src;
}

CZamberTableEdit::CZamberTableEdit(const CZamberTableEdit& src) : CZamberTableEdit() { *this = src; }

CZamberTableEdit::~CZamberTableEdit() = default;

CZamberTableEdit& CZamberTableEdit::operator=(const CZamberTableEdit& src) {
    CZamberTable::operator=(src);
    return *this;
}

CZamberObject* CZamberTableEdit::Copy() const { return new CZamberTableEdit(*this); }

CZamberObject* CZamberTableEdit::Search(const CZamberObject* object) const {
    return isEditItem(object) ? SearchOf(object, 0) : nullptr;
}

CZamberObject* CZamberTableEdit::Add(const CZamberObject* object, CZamberDocument* document) {
    return isEditItem(object) ? AddOf(object, document, 0) : nullptr;
}

bool CZamberTableEdit::Save(CStdioFile* file) const {
    bool ok = true;
    for (POSITION pos = GetHeadPosition(); pos;) ok &= GetNext(pos)->Save(file);
    return ok;
}

bool CZamberTableEdit::Load(CStdioFile* file) {
    bool ok = true;
    auto scratch = std::make_unique<ScratchItems>();
    CZamberEditItem* current = nullptr;
    bool passingOver = false;  // a record of no known kind, up to its "99"
    CString items[2];
    while (LoadItem(file, items, 2) > 0) {
        int32_t code = zamber::toInt32(items[0]);
        if (code == 999) break;
        if (code == 10) continue;
        if (code == 11) {
            current = scratch->ofKind(zamber::toUInt32(items[1]));
            passingOver = !current;
            if (current) current->SetDocument(m_pDocument);
            else ok = false;
            continue;
        }
        if (code == 99) {
            if (!passingOver && current) {
                Add(current, m_pDocument);
                current->Free();
                current->CZamberEditItem::Free();
            }
            passingOver = false;
            continue;
        }
        if (passingOver) continue;
        if (!current) {
            ok = false;
        } else if (code >= 12 && code <= 14) {
            ok &= current->CZamberEditItem::Load(items, 2);
        } else {
            ok &= current->Load(items, 2);
        }
    }
    return ok;
}
