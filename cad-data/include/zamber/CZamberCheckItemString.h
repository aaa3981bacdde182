// The rules for text: the height must be a standard size (2110), the text must hold no forbidden
// character or string (2111), its font must be permitted (2113) and it must hold none of the
// full-width texts (2114). The syllabary check is an operation of its own, not part of Check.
#pragma once

#include <zamber/CZamberCheckItem.h>
#include <zamber/CZamberTableFont.h>
#include <zamber/CZamberTableStringSize.h>

#include <mfc/collections.h>

#include <memory>

class CZamberCheckItemString : public CZamberCheckItem {
public:
    CZamberCheckItemString();
    ~CZamberCheckItemString() override;

    CZamberObject* Copy() const override;
    // Every element of the owner's document.
    bool Check() override;
    // The checks switched on, for a string element with a text; other elements pass.
    bool Check(const CZamberElement* element);
    bool CheckStringSize(const CZamberElement* element);
    // Hits are listed once each, in the order they first occur in the text, joined by ",".
    bool CheckStringCode(const CZamberElement* element);
    bool CheckStringSyllabary(const CZamberElement* element);
    bool CheckFont(const CZamberElement* element);
    bool CheckStringAsc(const CZamberElement* element);

    void SetSysType(const CString& type) { m_sysType = type; }
    CString GetSysType() const { return m_sysType; }

    bool IsCheckStringSize() const { return m_size; }
    bool IsCheckStringCode() const { return m_code; }
    bool IsCheckStringSyllabary() const { return m_syllabary; }
    bool IsCheckFont() const { return m_font; }
    bool IsCheckStringAsc() const { return m_asc; }
    // Each also turns the check flag on when it turns its own check on.
    void SetCheckStringSize(bool on);
    void SetCheckStringCode(bool on);
    void SetCheckStringSyllabary(bool on);
    void SetCheckFont(bool on);
    void SetCheckStringAsc(bool on);
    bool IsStringSizeLimitFlg() const { return m_rangeMode; }
    void SetStringSizeLimitFlg(bool on) { m_rangeMode = on; }
    bool IsStringSizeTateFlg() const { return m_tate; }
    void SetStringSizeTateFlg(bool on) { m_tate = on; }

    CZamberTableStringSize* GetTableStringSize() const { return m_sizes.get(); }
    // Entries: the forbidden text, a space and a comment.
    CStringArray* GetTableStringCode() { return &m_forbiddenStrings; }
    // Entries: code ranges such as 8140-81FF.
    CStringArray* GetTableStringCodeORG() { return &m_forbiddenRanges; }
    CStringArray* GetTableStringSyllabary() { return &m_syllabaryRanges; }
    CZamberTableFont* GetTableFont() const { return m_fonts.get(); }
    CStringArray* GetTableStringSizeS() { return &m_fullWidthTexts; }
    CStringArray* GetTableStringSizeD() { return &m_secondTexts; }

private:
    CString m_sysType;
    bool m_size = false;
    bool m_code = false;
    bool m_syllabary = false;
    bool m_font = false;
    bool m_asc = false;
    bool m_rangeMode = false;
    bool m_tate = false;
    std::unique_ptr<CZamberTableStringSize> m_sizes;
    CStringArray m_forbiddenStrings;
    CStringArray m_forbiddenRanges;
    CStringArray m_syllabaryRanges;
    std::unique_ptr<CZamberTableFont> m_fonts;
    CStringArray m_fullWidthTexts;
    CStringArray m_secondTexts;

    bool CheckCodes(const CZamberElement* element, const CStringArray& ranges, const CStringArray* strings);
};
