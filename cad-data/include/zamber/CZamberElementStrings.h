// A text string of a drawing: its font and text size (references into the document's tables,
// "21" and "22"), the text ("23"; a line feed is written as backslash and "r" and read back as
// written), the size flag ("24"), the text's ID ("25", "-1" by default) and the lateral flag ("26").
#pragma once

#include <zamber/CZamberElement.h>

class CZamberAttFont;
class CZamberAttStringSize;

class CZamberElementStrings : public CZamberElement {
public:
    CZamberElementStrings();
    CZamberElementStrings(const CZamberElementStrings* src);
    CZamberElementStrings(const CZamberElementStrings& src);
    ~CZamberElementStrings() override;
    CZamberElementStrings& operator=(const CZamberElementStrings& src);

    CZamberObject* Copy() const override;
    bool Save(CStdioFile* file) const override;
    // The base's equality, then the size flag, fonts and sizes (both missing or equal), the text,
    // the ID and the lateral flag.
    bool operator==(const CZamberObject& other) const override;
    bool operator!=(const CZamberObject& other) const override;
    // Also points the font and the text size at the document's own equal attributes.
    void SetDocument(CZamberDocument* document) override;
    using CZamberElement::Load;
    // Codes 21 to 26.
    bool Load(CString* items, int count) override;

    CZamberAttFont* GetAttFont() const { return m_pFont; }
    void SetAttFont(CZamberAttFont* font) { m_pFont = font; }
    CZamberAttStringSize* GetAttStringSize() const { return m_pStringSize; }
    void SetAttStringSize(CZamberAttStringSize* size) { m_pStringSize = size; }
    CString GetString() const { return m_string; }
    void SetString(const CString& text) { m_string = text; }
    bool IsSize() const { return m_sizeFlag; }
    void SetSize(bool size) { m_sizeFlag = size; }
    CString GetID() const { return m_stringId; }
    void SetID(const CString& id) { m_stringId = id; }
    bool IsLateral() const { return m_lateral; }
    void SetLateral(bool lateral) { m_lateral = lateral; }

private:
    CZamberAttFont* m_pFont;
    CZamberAttStringSize* m_pStringSize;
    CString m_string;
    bool m_sizeFlag;
    CString m_stringId;
    bool m_lateral;
};
