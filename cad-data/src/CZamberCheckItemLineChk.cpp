#include <zamber/CZamberCheckItemLineChk.h>

#include <zamber/CZamberCheck.h>
#include <zamber/CZamberElementRefer.h>
#include <zamber/CZamberElementStrings.h>
#include <zamber/CZamberResultItemLineChk.h>
#include <zamber/ZamberLimit.h>

#include "CheckHelpers.h"
#include "ZamberText.h"

#include <cmath>

CZamberCheckItemLineChk::CZamberCheckItemLineChk() = default;

CZamberCheckItemLineChk::~CZamberCheckItemLineChk() = default;

CZamberObject* CZamberCheckItemLineChk::Copy() const { return new CZamberCheckItemLineChk; }

bool CZamberCheckItemLineChk::Check() {
    return CheckAllElements([this](const CZamberElement* e) { return Check(e); });
}

namespace {

// How a text is judged: not at all, as a dimension line (sunpo) or as a leader (hikidashi).
enum class TextRole { None, Sunpo, Hikidashi };

TextRole roleOf(const CZamberElementStrings* text) {
    if (text->GetID() == "-1") return TextRole::None;
    int32_t id = zamber::toInt32(text->GetID());
    if (id >= 11 && id <= 20) return TextRole::Sunpo;
    if (id == 21 || id == 30) return TextRole::Hikidashi;
    return TextRole::None;
}

}  // namespace

bool CZamberCheckItemLineChk::Check(const CZamberElement* e) {
    using namespace zamber;
    if (!m_check || !e || (!m_checkWidth && !m_checkType && !m_checkSXFType)) return true;
    bool ok = true;
    auto* text = asKind<CZamberElementStrings>(e, ZAMBER_ELEMENT_STRINGS);
    auto part = [this](const CZamberElement* p) { return Check(p); };
    if (!judgesLineAttributes(e, false, &CZamberElementHatch::IsCheckLineWidth, part, ok)) return ok;
    TextRole role = TextRole::Hikidashi;
    if (text) {
        role = roleOf(text);
        if (role == TextRole::None) return true;
    } else if (!m_kobetu || !onSizeLayer(e)) {
        return true;
    }

    CZamberTableResult* table = m_pOwner ? m_pOwner->GetResult()->GetResultLineChk(pageOf(e)) : nullptr;
    auto fail = [&](int code) {
        CZamberResultItemLineChk finding;
        if (role == TextRole::Sunpo)
            finding.SetSunpo(const_cast<CZamberElement*>(e), code);
        else
            finding.SetHikidashi(const_cast<CZamberElement*>(e), code);
        Record(table, finding);
        ok = false;
    };
    const CZamberAttLineType* type = e->GetAttLineType();
    if (m_checkType && !(type && type->GetName() == m_chkType)) fail(1);
    if (m_checkSXFType && !(type && type->GetSXFName() == m_chkSXFType)) fail(3);
    if (m_checkWidth) {
        const CZamberAttLineWidth* width = e->GetAttLineWidth();
        double x = toDouble(m_chkWidth);
        if (!(width && std::fabs(width->GetWidth() - x) <= GetLimitLineWidth() + x * GetLimitLW())) fail(2);
    }
    return ok;
}
