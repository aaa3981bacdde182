#include "CHacchuzuXmlViewDlg.h"

#include "CMediaReadSheet.h"
#include "TarrowModule.h"

#include <tarrow/ResourceHandleGuard.h>
#include <tarrow/Command.h>
#include <tarrow/ResourceManager.h>

#include <brume/CoreMain.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/CheckLogAppender.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/LoggingManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <tholm/DmCategory.h>
#include <tholm/DmLoggingManager.h>
#include <tholm/DmObjectManager.h>

#include <mfc/winapp.h>
#include <win32/fileapi.h>
#include <win32/listview.h>
#include <win32/menu.h>
#include <win32/path.h>
#include <win32/htmltext.h>
#include <win32/text.h>
#include <win32/dragfullwindows.h>
#include <win32/timeapi.h>
#include <win32/window.h>

#include <cstdlib>

IMPLEMENT_DYNCREATE(CHacchuzuXmlViewDlg, CDialog)

namespace {

const UINT kToolBar = 189;
const UINT kFirstToolCommand = Command::RegisterSave;
const int kToolCommands = 8;
const unsigned int kEvaluationImages = 104;
const UINT kHeaderBitmap = 260;
const int kGripSize = 16;

// The result list's columns; the report has one cell each.
struct ResultColumn {
    const char* title;
    int width;
};
const ResultColumn kResultColumns[] = {
    {"評価", 70}, {"元ファイル名", 120}, {"メッセージ", 200}, {"項目名", 100}, {"要素内容", 150}};

enum Placement { kGrow, kGrowBoth, kDown, kDownGrow, kDownRight };
struct Placed {
    UINT id;
    Placement how;
};
const Placed kPlaced[] = {
    {1120, kGrow}, {1121, kGrow}, {1054, kGrowBoth}, {1047, kDown},      {1048, kDown},      {1052, kDown},
    {1053, kDown}, {1055, kDown}, {1056, kDown},     {1057, kDown},      {1058, kDown},      {1005, kDownGrow},
    {1118, kDown}, {1062, kDown}, {1143, kDown},     {1085, kDown},      {1088, kDown},      {1089, kDown},
    {1087, kDown}, {1086, kDown}, {1119, kDown},     {1049, kDownRight}, {1050, kDownRight}, {IDCANCEL, kDownRight},
};

const char kNoReports[] = "エラー・注意は検出されませんでした。";
const char kNoErrors[] = "エラーはありませんでした。";
const char kNbsp[] = "&nbsp";
const char kReportName[] = "HTML_CADCHKRESHINAGATA.html";

CFont*& headerFont() {
    static CFont* font = nullptr;
    return font;
}

std::string cell(const std::string& text) { return text.empty() ? std::string(kNbsp) : rz::escapeHtml(text); }

std::string today() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    std::string era;
    int year = 0;
    if (!rz::japaneseEra(now.wYear, now.wMonth, now.wDay, era, year)) return std::string();
    return formatString("%s%d年%d月%d日", era.c_str(), year, int(now.wMonth), int(now.wDay));
}

int evaluationIcon(const std::string& value) {
    if (value == Evaluation::Warning) return 1;
    if (value == Evaluation::Info) return 2;
    return 0;
}

}  // namespace

CHacchuzuXmlViewDlg::CHacchuzuXmlViewDlg() : CDialog(IDD, nullptr) {
    BOOL drag = TRUE;
    if (SystemParametersInfo(SPI_GETDRAGFULLWINDOWS, 0, &drag, 0)) m_savedDragFullWindows = drag;
    if (m_savedDragFullWindows) SystemParametersInfo(SPI_SETDRAGFULLWINDOWS, FALSE, nullptr, 0);
}

CHacchuzuXmlViewDlg::~CHacchuzuXmlViewDlg() {
    SystemParametersInfo(SPI_SETDRAGFULLWINDOWS, m_savedDragFullWindows, nullptr, 0);
    for (HICON& icon : m_icons) {
        if (icon != nullptr) ::DestroyIcon(icon);
        icon = nullptr;
    }
}

void CHacchuzuXmlViewDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    for (int i = 0; i < kArrowCount; ++i) DDX_Control(pDX, CHacchuzuXmlViewDlg::IDC_FIRST_ARROW + i, m_arrows[i]);
    for (int i = 0; i < kStepCount + kSubStepCount; ++i)
        DDX_Control(pDX, CHacchuzuXmlViewDlg::IDC_FIRST_STEP + i, m_steps[i]);
    DDX_Control(pDX, CHacchuzuXmlViewDlg::IDC_GRID, m_grid);
    DDX_Control(pDX, CHacchuzuXmlViewDlg::IDC_THUMBNAIL, m_thumbnail);
    DDX_Control(pDX, CHacchuzuXmlViewDlg::IDC_RESULT_LIST, m_checkList);
}

CVSFlexGrid* CHacchuzuXmlViewDlg::getGridInterface() {
    if (!m_gridQueried && m_grid.GetSafeHwnd() != nullptr) {
        m_gridQueried = true;
        m_pGridInterface = &m_grid;
    }
    return m_pGridInterface;
}

BOOL CHacchuzuXmlViewDlg::OnControlEvent(UINT, DISPID, const std::vector<COleVariant>&) { return FALSE; }

BOOL CHacchuzuXmlViewDlg::OnInitDialog() {
    if (!CDialog::OnInitDialog()) return FALSE;
    SetWindowText("発注図書作成");
    if (m_pSheet != nullptr) m_pSheet->insertReached(100);
    getGridInterface();
    if (HMENU menu = ::GetSystemMenu(GetSafeHwnd(), FALSE)) {
        ::DeleteMenu(menu, SC_MINIMIZE, MF_BYCOMMAND);
        ::DeleteMenu(menu, SC_CLOSE, MF_BYCOMMAND);
    }
    ModifyStyleEx(0, WS_EX_DLGMODALFRAME);
    CRect window;
    GetWindowRect(&window);
    m_nInitialWidth = window.Width();
    m_nInitialHeight = window.Height();
    CRect client;
    GetClientRect(&client);
    m_initialClient = CSize(client.Width(), client.Height());
    m_rects.clear();
    for (const Placed& placed : kPlaced) {
        CWnd* control = GetDlgItem(placed.id);
        if (control == nullptr) continue;
        CRect r;
        control->GetWindowRect(&r);
        ScreenToClient(&r);
        m_rects.emplace_back(placed.id, r);
    }
    {
        tarrow::ResourceHandleGuard resources;
        if (m_toolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, RECT{0, 0, 0, 0},
                               AFX_IDW_TOOLBAR) &&
            m_toolBar.LoadToolBar(kToolBar)) {
            m_toolBar.EnableToolTips(TRUE);
            for (int i = 0; i < kToolCommands && i < m_toolBar.GetCount(); ++i) {
                CString text;
                text.LoadString(kFirstToolCommand + i);
                const std::string whole(text);
                const size_t brk = whole.find('\n');
                m_toolBar.SetButtonText(i, brk == std::string::npos ? "" : whole.substr(brk + 1).c_str());
            }
        }
        HINSTANCE module = AfxGetResourceHandle();
        const int ids[3] = {kIconPending, kIconDone, kIconCurrent};
        for (int i = 0; i < 3; ++i) {
            if (m_icons[i] == nullptr)
                m_icons[i] = static_cast<HICON>(::LoadImage(module, MAKEINTRESOURCE(ids[i]), IMAGE_ICON, 16, 16, 0));
        }
    }
    if (m_toolBar.GetSafeHwnd() != nullptr) {
        m_toolBar.SetBarStyle(m_toolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
        HGDIOBJ current = reinterpret_cast<HGDIOBJ>(m_toolBar.SendMessage(WM_GETFONT));
        if (current == nullptr) current = GetStockObject(DEFAULT_GUI_FONT);
        LOGFONT logFont{};
        if (current != nullptr && GetObject(current, sizeof(logFont), &logFont) != 0) {
            logFont.lfHeight = 11;
            logFont.lfWidth = 0;
            // one font for every editor's tool bar, made by the first and kept: tool bars made
            // before still draw with it
            if (headerFont() == nullptr) {
                headerFont() = new CFont;
                headerFont()->CreateFontIndirect(&logFont);
            }
            m_toolBar.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(headerFont()->GetSafeHandle()), TRUE);
        }
        m_toolBar.SendMessage(TB_SETBUTTONWIDTH, 0, MAKELONG(10, 90));
        CRect header, grid, client;
        if (CWnd* area = GetDlgItem(CHacchuzuXmlViewDlg::IDC_HEADER_AREA)) area->GetClientRect(&header);
        if (CWnd* gridWnd = GetDlgItem(CHacchuzuXmlViewDlg::IDC_GRID)) {
            gridWnd->GetWindowRect(&grid);
            ScreenToClient(&grid);
        }
        GetClientRect(&client);
        const CSize fixed = m_toolBar.CalcFixedLayout(FALSE, TRUE);
        m_toolBar.MoveWindow(grid.left, header.Height() + 2, client.Width(), fixed.cy);
    }
    for (CStatic& arrow : m_arrows) {
        if (arrow.GetSafeHwnd() != nullptr) arrow.ModifyStyle(SS_TYPEMASK, SS_ICON);
    }
    initStepState();

    m_checkList.SetExtendedStyle(m_checkList.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_SUBITEMIMAGES |
                                 LVS_EX_FULLROWSELECT | LVS_EX_TWOCLICKACTIVATE);
    ResourceManager& resources = brume::activeManager<ResourceManager>(MANAGER_RESOURCE);
    if (CImageList* marks = resources.getImageList(kEvaluationImages)) m_checkList.SetImageList(marks, LVSIL_SMALL);
    if (m_headerImages.GetSafeHandle() == nullptr) {
        tarrow::ResourceHandleGuard headerResources;
        m_headerImages.Create(kHeaderBitmap, 16, 0, RGB(0, 128, 128));
    }
    CHeaderCtrl* header = m_checkList.GetHeaderCtrl();
    if (header != nullptr && m_headerImages.GetSafeHandle() != nullptr)
        header->SendMessage(HDM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(m_headerImages.GetSafeHandle()));
    int position = 0;
    for (const ResultColumn& column : kResultColumns) {
        if (column.title[0] == '\0' || column.width == 0) continue;
        m_checkList.InsertColumn(position, column.title, LVCFMT_LEFT, column.width);
        if (header != nullptr) {
            HDITEM item{};
            item.mask = HDI_FORMAT | HDI_IMAGE;
            item.fmt = HDF_LEFT | HDF_STRING | HDF_IMAGE | HDF_BITMAP_ON_RIGHT;
            item.iImage = 0;
            header->SetItem(position, &item);
        }
        ++position;
    }
    return TRUE;
}

void CHacchuzuXmlViewDlg::setArrow(int arrow, int icon) {
    if (arrow < 0 || arrow >= kArrowCount) return;
    m_arrowIcons[arrow] = icon;
    const int index = icon == kIconPending ? 0 : icon == kIconDone ? 1 : 2;
    if (m_arrows[arrow].GetSafeHwnd() != nullptr && m_icons[index] != nullptr) m_arrows[arrow].SetIcon(m_icons[index]);
}

void CHacchuzuXmlViewDlg::initStepState() {
    m_steps[0].m_nState = 1;
    m_steps[1].m_nState = 1;
    setArrow(0, kIconDone);
    m_steps[2].m_nState = 2;
    setArrow(1, kIconCurrent);
    const bool special = m_pSheet != nullptr && m_pSheet->isReached(13);
    m_steps[3].m_nState = special ? 1 : 0;
    setArrow(2, special ? kIconDone : kIconPending);
    const bool create = m_pSheet != nullptr && m_pSheet->isReached(14);
    m_steps[4].m_nState = create ? 1 : 0;
    setArrow(3, create ? kIconDone : kIconPending);
    setStepDone(3);
}

void CHacchuzuXmlViewDlg::setStepDone(int step) {
    if (step >= 1 && step <= kSubStepCount && m_pSheet != nullptr) {
        for (int k = step; k >= 4; --k) m_pSheet->insertReachedStep(static_cast<unsigned int>(k));
        for (int k = 1; k <= 3; ++k) m_pSheet->insertReachedStep(static_cast<unsigned int>(k));
    }
    for (int k = 1; k <= kSubStepCount; ++k) {
        const bool reached = m_pSheet != nullptr && m_pSheet->isReachedStep(static_cast<unsigned int>(k));
        m_steps[kStepCount + k - 1].m_nState = reached ? 1 : 0;
        if (k >= 2) setArrow(kStepCount - 1 + k - 2, reached ? kIconDone : kIconPending);
    }
    if (step >= 1 && step <= kSubStepCount) {
        m_steps[kStepCount + step - 1].m_nState = 2;
        if (step >= 2) setArrow(kStepCount - 1 + step - 2, kIconCurrent);
    }
    m_nCurrentStep = step;
    if (GetSafeHwnd() == nullptr) return;
    for (CFlatBtn& button : m_steps) {
        if (button.GetSafeHwnd() != nullptr) button.Invalidate();
    }
    if (CWnd* area = GetDlgItem(CHacchuzuXmlViewDlg::IDC_HEADER_AREA)) {
        CRect r;
        area->GetWindowRect(&r);
        ScreenToClient(&r);
        RedrawWindow(&r, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
}

void CHacchuzuXmlViewDlg::resetFinalStep() {
    if (m_pSheet != nullptr) m_pSheet->eraseReachedStep(6);
    if (m_nCurrentStep == 6) m_nCurrentStep = 5;
    setStepDone(m_nCurrentStep);
}

void CHacchuzuXmlViewDlg::layout(int width, int height) {
    if (m_grid.GetSafeHwnd() == nullptr) return;
    // the frame's own size, not a fixed one: the window manager decides it here
    const int dx = width - m_initialClient.cx;
    const int dy = height - m_initialClient.cy;
    for (size_t i = 0; i < m_rects.size(); ++i) {
        CWnd* control = GetDlgItem(m_rects[i].first);
        if (control == nullptr) continue;
        CRect r = m_rects[i].second;
        Placement how = kDown;
        for (const Placed& placed : kPlaced)
            if (placed.id == m_rects[i].first) how = placed.how;
        switch (how) {
        case kGrow: r.right += dx; break;
        case kGrowBoth:
            r.right += dx;
            r.bottom += dy;
            break;
        case kDown: r.OffsetRect(0, dy); break;
        case kDownGrow:
            r.OffsetRect(0, dy);
            r.right += dx;
            break;
        case kDownRight: r.OffsetRect(dx, dy); break;
        }
        control->SetWindowPos(nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOREDRAW);
    }
    Invalidate();
}

LRESULT CHacchuzuXmlViewDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE: {
        const LRESULT done = CDialog::WindowProc(message, wParam, lParam);
        layout(LOWORD(lParam), HIWORD(lParam));
        return done;
    }
    case WM_GETMINMAXINFO:
        if (m_nInitialWidth > 0 && m_nInitialHeight > 0) {
            auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
            limits->ptMinTrackSize.x = m_nInitialWidth;
            limits->ptMinTrackSize.y = m_nInitialHeight;
            return 0;
        }
        break;
    case WM_NCHITTEST: {
        CRect client;
        GetClientRect(&client);
        CPoint at(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        ScreenToClient(&at);
        if (at.x >= client.right - kGripSize && at.y >= client.bottom - kGripSize && client.PtInRect(at))
            return HTBOTTOMRIGHT;
        break;
    }
    case WM_PAINT: {
        const LRESULT done = CDialog::WindowProc(message, wParam, lParam);
        CClientDC dc(this);
        CRect client;
        GetClientRect(&client);
        CPen shade(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
        CPen* before = dc.SelectObject(&shade);
        for (int offset = 4; offset < kGripSize; offset += 4) {
            dc.MoveTo(client.right - offset, client.bottom - 1);
            dc.LineTo(client.right - 1, client.bottom - offset);
        }
        dc.SelectObject(before);
        return done;
    }
    case WM_CTLCOLORSTATIC:
        if (::GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) == static_cast<int>(CHacchuzuXmlViewDlg::IDC_HEADER_AREA)) {
            if (m_headerBrush.GetSafeHandle() == nullptr) m_headerBrush.CreateSolidBrush(RGB(255, 255, 255));
            return reinterpret_cast<LRESULT>(m_headerBrush.GetSafeHandle());
        }
        break;
    case WM_ACTIVATE: {
        const LRESULT done = CDialog::WindowProc(message, wParam, lParam);
        // while active the frame is dragged as an outline; the user's setting otherwise
        const BOOL drag = LOWORD(wParam) == WA_INACTIVE ? m_savedDragFullWindows : FALSE;
        SystemParametersInfo(SPI_SETDRAGFULLWINDOWS, drag, nullptr, 0);
        return done;
    }
    default: break;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

BOOL CHacchuzuXmlViewDlg::DestroyWindow() {
    SystemParametersInfo(SPI_SETDRAGFULLWINDOWS, m_savedDragFullWindows, nullptr, 0);
    m_thumbnail.stopConvertThread();
    return CDialog::DestroyWindow();
}

std::string CHacchuzuXmlViewDlg::reportPath() {
    return rz::join(rz::join(CoreMain::getMasterPath(CoreMain::getInstance()->getActiveProductID()), "TEMP"),
                    kReportName);
}

std::string CHacchuzuXmlViewDlg::checkResultText(Properties& report, const char* column, DmObjectManager& objects,
                                                 int& icon) {
    icon = -1;
    if (std::string(column) == "評価") {
        const std::string value = report.getProperty("評価").toString();
        icon = evaluationIcon(value);
        return icon == 0 ? std::string(Evaluation::Error) : value;
    }
    if (std::string(column) == "元ファイル名") {
        const long objectID = std::strtol(report.getProperty("ObjectID").toString().c_str(), nullptr, 10);
        IRoroz* object = objectID > 0 ? objects.getIRoroz(static_cast<unsigned int>(objectID)) : nullptr;
        return object != nullptr ? object->getName() : std::string();
    }
    return report.getProperty(column).toString();
}

void CHacchuzuXmlViewDlg::listCheckResults(std::vector<Properties>& reports, DmObjectManager& objects,
                                           bool evaluationText) {
    m_checkList.DeleteAllItems();
    for (size_t r = 0; r < reports.size(); ++r) {
        Properties& report = reports[r];
        int column = 0;
        for (const ResultColumn& shown : kResultColumns) {
            int icon = -1;
            std::string text = checkResultText(report, shown.title, objects, icon);
            if (column == 0) {
                if (!evaluationText) text.clear();
                m_checkList.InsertItem(static_cast<int>(r), text.c_str(), icon < 0 ? 0 : icon);
            } else {
                m_checkList.SetItemText(static_cast<int>(r), column, text.c_str());
            }
            ++column;
        }
        const long objectID = std::strtol(report.getProperty("ObjectID").toString().c_str(), nullptr, 10);
        m_checkList.SetItemData(static_cast<int>(r), static_cast<DWORD_PTR>(objectID));
    }
    if (reports.empty()) {
        const int row = m_checkList.InsertItem(0, "", 2);
        m_checkList.SetItemText(row, 1, kNoErrors);
    }
}

bool CHacchuzuXmlViewDlg::showCheckResultList() {
    DmLoggingManager& logging = brume::activeManager<DmLoggingManager>(MANAGER_DM_LOGGING);
    DmCategory* category = logging.getDmCategory(LoggingManager::CHECK_LOG);
    auto* appender = category != nullptr
                         ? dynamic_cast<CheckLogAppender*>(category->getAppender(LoggingManager::CHECK_LOG))
                         : nullptr;
    if (appender == nullptr) return false;
    DmObjectManager& objects = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
    std::vector<Properties> reports = appender->copyErrList();
    listCheckResults(reports, objects, false);
    return true;
}

bool CHacchuzuXmlViewDlg::createCheckResultHtml() {
    DmLoggingManager& logging = brume::activeManager<DmLoggingManager>(MANAGER_DM_LOGGING);
    DmObjectManager& objects = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
    DmCategory* category = logging.getDmCategory(LoggingManager::CHECK_LOG);
    if (category == nullptr) return false;
    auto* appender = dynamic_cast<CheckLogAppender*>(category->getAppender(LoggingManager::CHECK_LOG));
    const unsigned int product = CoreMain::getInstance()->getActiveProductID();
    const std::string master = CoreMain::getMasterPath(product);
    const std::string report = reportPath();
    // a report of an earlier check never stands for this one
    ::DeleteFile(report.c_str());
    std::string templ;
    if (!rz::readWholeFile(rz::join(rz::join(master, "CONF"), kReportName), templ)) {
        m_checkList.DeleteAllItems();
        return false;
    }
    const std::string product_name = CoreMain::getInstance()->getProductName(product);
    const std::string soft = product_name + "Ver." + CoreMain::getInstance()->getProductVersion(product);
    const std::string spec = "<tr>\r\n<td>" +
                             (m_guidelineText.empty() ? std::string(kNbsp) : rz::escapeHtml(m_guidelineText)) +
                             "</td>\r\n</tr>";

    std::vector<Properties> reports;
    if (appender != nullptr) reports = appender->copyErrList();
    listCheckResults(reports, objects, true);
    std::string rows;
    for (size_t r = 0; r < reports.size(); ++r) {
        if (r >= 2) rows += "\r\n";
        rows += "<tr>\r\n" + formatString("<td>%d</td>", int(r + 1));
        for (const ResultColumn& shown : kResultColumns) {
            int icon = -1;
            rows += "<td>" + cell(checkResultText(reports[r], shown.title, objects, icon)) + "</td>";
        }
        rows += "\r\n</tr>";
    }
    if (reports.empty()) rows = std::string("<tr>\r\n<td colspan=\"6\">") + kNoReports + "</td>\r\n</tr>";

    // whole lines of the template, so a placeholder is never split
    std::string out;
    out.reserve(templ.size() + rows.size());
    size_t at = 0;
    const std::string date = today();
    while (at < templ.size()) {
        size_t end = templ.find('\n', at);
        end = end == std::string::npos ? templ.size() : end + 1;
        std::string line = templ.substr(at, end - at);
        if (line.find('$') != std::string::npos) {
            line = replaceAll(line, "$DATE", date);
            line = replaceAll(line, "$SOFT", rz::escapeHtml(soft));
            line = replaceAll(line, "$APPNAME", rz::escapeHtml(product_name));
            line = replaceAll(line, "$SPEC_HONBUN", spec);
            line = replaceAll(line, "$CHK_HONBUN", rows);
        }
        out += line;
        at = end;
    }
    ::CreateDirectory(rz::parentPath(report).c_str(), nullptr);
    return rz::writeFileAside(report, out);
}
