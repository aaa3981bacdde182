// The location-map page (template 282): an HTML view over the placeholder 1154 that shows the map
// page written from the master's webmap.htm for the sheet's four boundary coordinates, again
// each time the page is turned to. The files go to the sheet's map folder (or one of the page's
// own, removed with the page); coordinates that are not numbers or lie outside ±180 (longitude)
// and ±90 (latitude) are left out.
#pragma once

#include "CPageCmResize.h"

#include <string>

class CHtmlView;

class CWebMapPage : public CPageCmResize {
    DECLARE_DYNAMIC(CWebMapPage)
public:
    enum { IDD = 282, IDC_PLACEHOLDER = 1154 };

    CWebMapPage();
    ~CWebMapPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    bool checkInput(std::string& message) override;

    // Writes the map page `folder`/webmap.htm.htm from the product's template (copied to
    // `folder`/webmap.htm first) for decimal coordinates; answers the page's path.
    static std::string writeMapPage(const std::string& folder, const std::string& west, const std::string& east,
                                    const std::string& north, const std::string& south);

    std::string m_strDocumentPath;
    std::string m_strDtdPath;
    std::string m_strXslPath;
    CHtmlView* m_pView = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    std::string mapFolder();

    CStatic m_placeholder;
    std::string m_ownFolder;
};
