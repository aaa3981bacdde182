// The management-file page of the medium sheet (template 107, "管理ファイル"): a preview over the
// placeholder 1154 showing the medium's management file, transformed into HTML by its guideline's
// stylesheet when one is given (a failed transformation shows the file itself).
#pragma once

#include "CPageCmResize.h"

#include <mfc/htmlview.h>

#include <string>

class BasicInfoPreview : public CHtmlView {
    DECLARE_DYNAMIC(BasicInfoPreview)
public:
    BasicInfoPreview();
    ~BasicInfoPreview() override;

    // Transforms when a stylesheet is set, then shows the document; true.
    virtual bool loadDocument();
    // The document through the stylesheet into "<document>.html", which becomes the document
    // shown; false (the document kept) when either path is empty or the transformation fails.
    bool transformDocument();
    void OnInitialUpdate() override;

    std::string m_strDocumentPath;
    std::string m_strDtdPath;
    std::string m_strXslPath;
};

class CBAsicInfoPage : public CPageCmResize {
    DECLARE_DYNAMIC(CBAsicInfoPage)
public:
    enum { IDD = 107, IDC_PLACEHOLDER = 1154 };
    CBAsicInfoPage();
    ~CBAsicInfoPage() override;

    BOOL OnInitDialog() override;
    bool checkInput(std::string& message) override;

    std::string m_strDocumentPath;
    std::string m_strDtdPath;
    std::string m_strXslPath;
    BasicInfoPreview* m_pView = nullptr;
};
