#include "CBAsicInfoPage.h"

#include <garnox/CommonFunction.h>
#include <garnox/LogPriority.h>
#include <quenta/XsltPlatform.h>

#include <list>

IMPLEMENT_DYNAMIC(BasicInfoPreview, CHtmlView)
IMPLEMENT_DYNAMIC(CBAsicInfoPage, CPageCmResize)

BasicInfoPreview::BasicInfoPreview() = default;

BasicInfoPreview::~BasicInfoPreview() = default;

bool BasicInfoPreview::loadDocument() {
    if (!m_strXslPath.empty()) transformDocument();
    OnInitialUpdate();
    return true;
}

bool BasicInfoPreview::transformDocument() {
    if (m_strXslPath.empty() || m_strDocumentPath.empty()) return false;
    const std::string result = m_strDocumentPath + ".html";
    std::list<std::string> messages;
    if (!quenta::transformFile(m_strDocumentPath, m_strXslPath, result, messages)) {
        std::string text = "管理ファイルを変換できませんでした。";
        for (const std::string& message : messages) text += "\n" + message;
        CommonFunction::generalLogging(text, PRIORITY_WARNING, nullptr);
        return false;
    }
    m_strDocumentPath = result;
    return true;
}

void BasicInfoPreview::OnInitialUpdate() {
    if (!m_strDocumentPath.empty()) Navigate2(m_strDocumentPath.c_str());
}

CBAsicInfoPage::CBAsicInfoPage() : CPageCmResize(IDD) {}

CBAsicInfoPage::~CBAsicInfoPage() = default;

BOOL CBAsicInfoPage::OnInitDialog() {
    CPageCmResize::OnInitDialog();
    const int group = getGroupCount();
    resetResizer();
    m_bInitialized = true;
    CRect area(0, 0, 0, 0);
    if (CWnd* placeholder = GetDlgItem(IDC_PLACEHOLDER)) {
        placeholder->GetWindowRect(&area);
        ScreenToClient(&area);
        placeholder->ShowWindow(SW_HIDE);
    }
    auto* view = new BasicInfoPreview();
    // a view whose window failed is deleted by its own tear-down
    if (!view->Create(nullptr, "", WS_CHILD | WS_VISIBLE, area, this, AFX_IDW_PANE_FIRST)) return TRUE;
    m_pView = view;
    m_pView->m_strDocumentPath = m_strDocumentPath;
    m_pView->m_strDtdPath = m_strDtdPath;
    m_pView->m_strXslPath = m_strXslPath;
    m_pView->loadDocument();
    addControl(group, 0, m_pView->GetSafeHwnd(), SizeX | SizeY, 1, 1);
    return TRUE;
}

bool CBAsicInfoPage::checkInput(std::string&) {
    return true;
}
