// The client edition's version information (template 294): the product's name, its version with
// the sub-version, and the loaded delivery's registration number under the master's caption. The
// icon says which index file the product's guidelines use (300 for INDEX_C.XML, else 299).
#pragma once

#include <mfc/afx.h>
#include <mfc/dialog.h>

#include <string>

class CVersionDlg : public CDialog {
public:
    enum { IDD = 294, IDC_ICON = 1156, IDC_LINE1 = 1079, IDC_LINE2 = 1080, IDC_LINE3 = 1081 };
    enum { ICON_OTHER_INDEX = 299, ICON_INDEX_C = 300 };

    explicit CVersionDlg(CWnd* parent = nullptr);
    ~CVersionDlg() override;

    void setProductName(const std::string& name) { m_productName = name; }
    void setVersion(const std::string& version) { m_version = version; }
    void setPrintCaption(const std::string& caption) { m_printCaption = caption; }
    void setRegistNumber(const std::string& number) { m_registNumber = number; }
    const std::string& getVersion() const { return m_version; }
    // The icon resource shown; 0 before the dialog is initialised.
    unsigned int getIconID() const { return m_iconID; }

    BOOL OnInitDialog() override;

    // The icon for the common master's "INDEX管理ファイル" records; 299 (logged) when they
    // cannot be read.
    static unsigned int iconForIndexFile();

private:
    std::string m_productName;
    std::string m_version;
    std::string m_printCaption;
    std::string m_registNumber;
    unsigned int m_iconID = 0;
};
