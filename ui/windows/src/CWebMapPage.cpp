#include "CWebMapPage.h"
#include "CWebMapSheet.h"

#include <brume/CoreMain.h>
#include <garnox/CommonFunction.h>

#include <mfc/htmlview.h>
#include <win32/display.h>
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>

#include <cmath>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CWebMapPage, CPageCmResize)

namespace {

const char kTemplateName[] = "webmap.htm";

// A decimal coordinate within `limit` degrees, else empty.
std::string withinRange(const std::string& text, double limit) {
    if (text.empty()) return text;
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (end == begin || *end != '\0' || !std::isfinite(value) || std::fabs(value) > limit) {
        CommonFunction::errorLogging("地図に表示できない座標を除きました。");
        return std::string();
    }
    return text;
}

}  // namespace

CWebMapPage::CWebMapPage() : CPageCmResize(IDD) {}

CWebMapPage::~CWebMapPage() {
    if (!m_ownFolder.empty()) {
        rz::display::removeWebRoot(m_ownFolder);
        rz::removeTree(m_ownFolder, rz::parentPath(m_ownFolder));
    }
}

void CWebMapPage::DoDataExchange(CDataExchange* pDX) {
    CPageCmResize::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PLACEHOLDER, m_placeholder);
}

BOOL CWebMapPage::OnInitDialog() {
    CPageCmResize::OnInitDialog();
    const int group = getGroupCount();
    resetResizer();
    m_bInitialized = true;

    CRect area(0, 0, 0, 0);
    if (m_placeholder.GetSafeHwnd() != nullptr) {
        m_placeholder.GetWindowRect(&area);
        ScreenToClient(&area);
        m_placeholder.ShowWindow(SW_HIDE);
    }
    auto* view = new CHtmlView();
    if (!view->Create(nullptr, "", WS_CHILD | WS_VISIBLE, area, this, AFX_IDW_PANE_FIRST)) {
        // a view whose window failed is deleted by its own tear-down
        return TRUE;
    }
    m_pView = view;
    if (!m_strDocumentPath.empty()) m_pView->Navigate2(m_strDocumentPath.c_str());
    addControl(group, 0, m_pView->GetSafeHwnd(), SizeX | SizeY, 1, 1);
    return TRUE;
}

std::string CWebMapPage::mapFolder() {
    if (auto* sheet = dynamic_cast<CWebMapSheet*>(GetParentSheet())) {
        if (!sheet->m_strMapFolder.empty()) return sheet->m_strMapFolder;
    }
    if (m_ownFolder.empty()) {
        m_ownFolder = rz::makePrivateFolder("webmap");
        if (!m_ownFolder.empty()) rz::display::addWebScriptRoot(m_ownFolder);
    }
    return m_ownFolder;
}

BOOL CWebMapPage::OnSetActive() {
    const BOOL result = CPageCmResize::OnSetActive();
    auto* sheet = dynamic_cast<CWebMapSheet*>(GetParentSheet());
    if (m_pView == nullptr || sheet == nullptr) return result;
    const std::string folder = mapFolder();
    if (folder.empty()) return result;
    m_strDocumentPath =
        writeMapPage(folder, CommonFunction::conversionCoordinateToDecimal(sheet->m_strCoordW.GetString()),
                     CommonFunction::conversionCoordinateToDecimal(sheet->m_strCoordE.GetString()),
                     CommonFunction::conversionCoordinateToDecimal(sheet->m_strCoordN.GetString()),
                     CommonFunction::conversionCoordinateToDecimal(sheet->m_strCoordS.GetString()));
    m_pView->Navigate2(m_strDocumentPath.c_str());
    return result;
}

bool CWebMapPage::checkInput(std::string&) {
    return true;
}

std::string CWebMapPage::writeMapPage(const std::string& folder, const std::string& west, const std::string& east,
                                      const std::string& north, const std::string& south) {
    CoreMain* core = CoreMain::getInstance();
    const std::string source =
        rz::join(rz::join(CoreMain::getMasterPath(core->getActiveProductID()), "CONF"), kTemplateName);
    const std::string copy = rz::join(folder, kTemplateName);
    const std::string page = copy + ".htm";
    // a missing template leaves no copy: the page is then not written
    rz::copyFileNoFollow(source, copy, false, true);
    CommonFunction::setWebMapProperty(copy, page, withinRange(west, 180.0), withinRange(east, 180.0),
                                      withinRange(north, 90.0), withinRange(south, 90.0));
    return page;
}
