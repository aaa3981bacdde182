// The action that tells the outside CAD checker how to correct a drawing ("ActEdit.act"): the
// pages to edit, the layer templates to apply, nineteen tables of edit items (one section each),
// switches and selection strings and lists. Load finds the sections by an ordered search, so a
// section out of its place may be lost; it empties the action first but keeps the layer-template
// names, the page settings, the two edit switches and the selection strings.
#pragma once

#include <zamber/CZamberAction.h>
#include <zamber/CZamberTableDocument.h>
#include <zamber/CZamberTableEdit.h>

#include <memory>

class CZamberAttLayer;

class CZamberActionEdit : public CZamberAction {
public:
    // Makes the action's folder; all pages, page 0, every switch off, everything empty.
    CZamberActionEdit();
    CZamberActionEdit(const CZamberActionEdit* src);
    CZamberActionEdit(const CZamberActionEdit& src);
    ~CZamberActionEdit() override;
    // Copies every field, with copies of the tables, documents and lists.
    CZamberActionEdit& operator=(const CZamberActionEdit& src);

    CZamberObject* Copy() const override;
    void Free() override;
    // False when the file does not start with "INFORMATION" or a table section fails; the rest
    // of the file is still read.
    bool Load(CStdioFile* file) override;
    bool Save(CStdioFile* file) const override;
    // One table section: "000" and the name, the table's records, "999" and the name.
    bool Save(CStdioFile* file, const CString& name, const CZamberTableEdit* table) const;

    // The layer of that name in the first layer-template document that has it, or none.
    const CZamberAttLayer* GetAttLayer(const CString& name) const;

    CStringArray& GetLayerTemplateArray() { return m_layerTemplates; }
    CZamberTableDocument* GetCheckLayerTmeplate() { return m_templateDocuments.get(); }
    bool IsAllPage() const { return m_allPage; }
    void SetAllPage(bool all) { m_allPage = all; }
    uint32_t GetPage() const { return m_page; }
    void SetPage(uint32_t page) { m_page = page; }

    CZamberTableEdit* GetTableEditPaper() { return m_tables[0].get(); }
    CZamberTableEdit* GetTableEditFrame() { return m_tables[1].get(); }
    CZamberTableEdit* GetTableEditLayer() { return m_tables[2].get(); }
    CZamberTableEdit* GetTableEditLineType() { return m_tables[3].get(); }
    CZamberTableEdit* GetTableEditLineWidth() { return m_tables[4].get(); }
    CZamberTableEdit* GetTableEditStringSize() { return m_tables[5].get(); }
    CZamberTableEdit* GetTableEditFont() { return m_tables[6].get(); }
    CZamberTableEdit* GetTableEditStringAsc() { return m_tables[7].get(); }
    CZamberTableEdit* GetTableEditStringNoUse() { return m_tables[8].get(); }
    CZamberTableEdit* GetTableEditLineChk() { return m_tables[9].get(); }
    CZamberTableEdit* GetTableEditSxfOutofPaper() { return m_tables[10].get(); }
    CZamberTableEdit* GetTableEditSxfOverLap() { return m_tables[11].get(); }
    CZamberTableEdit* GetTableEditSxfShortVector() { return m_tables[12].get(); }
    CZamberTableEdit* GetTableEditSxfBackColor() { return m_tables[13].get(); }
    CZamberTableEdit* GetTableEditSxfTextLayout() { return m_tables[14].get(); }
    CZamberTableEdit* GetTableEditSxfColor() { return m_tables[15].get(); }
    CZamberTableEdit* GetTableEditMuki() { return m_tables[16].get(); }
    CZamberTableEdit* GetTableEditSXFVer() { return m_tables[17].get(); }
    CZamberTableEdit* GetTableEditSXFLineType() { return m_tables[18].get(); }

    bool IsEditDependLayer() const { return m_editDependLayer; }
    void SetEditDependLayer(bool on) { m_editDependLayer = on; }
    bool IsEditStringSyllabary() const { return m_editStringSyllabary; }
    void SetEditStringSyllabary(bool on) { m_editStringSyllabary = on; }
    bool IsEditTeikei() const { return m_editTeikei; }
    void SetEditTeikei(bool on) { m_editTeikei = on; }

    CString GetSelectString() const { return m_select[0]; }
    void SetSelectString(const CString& value) { m_select[0] = value; }
    CString GetSelectLayer() const { return m_select[1]; }
    void SetSelectLayer(const CString& value) { m_select[1] = value; }
    CString GetSelectColor() const { return m_select[2]; }
    void SetSelectColor(const CString& value) { m_select[2] = value; }
    CString GetSelectLineType() const { return m_select[3]; }
    void SetSelectLineType(const CString& value) { m_select[3] = value; }
    CString GetSelectLayoutString() const { return m_select[4]; }
    void SetSelectLayoutString(const CString& value) { m_select[4] = value; }

    CStringArray* GetSelectStringArray() { return &m_selectLists[0]; }
    CStringArray* GetSelectLayerArray() { return &m_selectLists[1]; }
    CStringArray* GetSelectColorArray() { return &m_selectLists[2]; }
    CStringArray* GetSelectLineTypeArray() { return &m_selectLists[3]; }
    CStringArray* GetSelectLayoutStringArray() { return &m_selectLists[4]; }

    static const int TABLE_COUNT = 19;
    static const int SELECT_COUNT = 5;

protected:
    void SetFilename(uint32_t code) override;

private:
    CStringArray m_layerTemplates;
    std::unique_ptr<CZamberTableDocument> m_templateDocuments;
    bool m_allPage = true;
    uint32_t m_page = 0;
    std::unique_ptr<CZamberTableEdit> m_tables[TABLE_COUNT];
    bool m_editDependLayer = false;
    bool m_editStringSyllabary = false;
    CString m_select[SELECT_COUNT];
    bool m_editTeikei = false;
    CStringArray m_selectLists[SELECT_COUNT];

    void MakeContent();
    bool SaveList(CStdioFile* file, const CString& name, const CStringArray& list, const CString& label) const;
    bool SaveValue(CStdioFile* file, const CString& name, const CString& value, const CString& label) const;
};
