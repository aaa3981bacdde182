// A font the standard does not have (2113, the font's name, and its display name only when the
// system type is "View", the name differs and the font is not "標準ベクトル"). The system type
// is not copied.
#pragma once

#include <zamber/CZamberResultItem.h>

class CZamberResultItemFont : public CZamberResultItem {
public:
    CZamberResultItemFont();
    CZamberResultItemFont(const CZamberResultItemFont* src);
    CZamberResultItemFont(const CZamberResultItemFont& src);
    ~CZamberResultItemFont() override;
    CZamberResultItemFont& operator=(const CZamberResultItemFont& src);

    CZamberObject* Copy() const override;
    // Records the text element; the message carries its font.
    void Set(CZamberElement* element) override;
    void SetSysType(CString type) { m_sysType = type; }

private:
    CString m_sysType;
};
