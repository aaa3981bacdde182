#include <zamber/CZamberResultItemFont.h>

#include <zamber/CZamberAttFont.h>
#include <zamber/CZamberElementStrings.h>

CZamberResultItemFont::CZamberResultItemFont() { m_kind = 0x2000005; }

CZamberResultItemFont::CZamberResultItemFont(const CZamberResultItemFont* src) : CZamberResultItemFont() {
    if (src) *this = *src;
}

CZamberResultItemFont::CZamberResultItemFont(const CZamberResultItemFont& src)
    : CZamberResultItemFont() {
    *this = src;
}

CZamberResultItemFont::~CZamberResultItemFont() = default;

CZamberResultItemFont& CZamberResultItemFont::operator=(const CZamberResultItemFont& src) {
    CZamberResultItem::operator=(src);
    return *this;
}

CZamberObject* CZamberResultItemFont::Copy() const { return new CZamberResultItemFont(*this); }

void CZamberResultItemFont::Set(CZamberElement* element) {
    CZamberResultItem::Set(element);
    auto* text = dynamic_cast<const CZamberElementStrings*>(element);
    const CZamberAttFont* font = text ? text->GetAttFont() : nullptr;
    CString name = font ? font->GetName() : CString();
    CString shown = font ? font->GetDspName() : CString();
    if (shown == name || name == "標準ベクトル" || m_sysType != "View") shown.Empty();
    if (!shown.IsEmpty()) {
        CString wrapped;
        wrapped.Format("(表示上のフォント:%s)", shown.GetString());
        shown = wrapped;
    }
    Compose(2113, name, shown);
}
