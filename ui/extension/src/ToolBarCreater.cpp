#include <tarrow/ToolBarCreater.h>
#include <tarrow/CustumToolBar.h>
#include <tarrow/Edition.h>

#include <brume/MsgLoader.h>

#include <mfc/gdi.h>
#include <mfc/winapp.h>
#include <win32/commctrl.h>
#include <win32/wingdi.h>

#include "TarrowModule.h"

#include <initializer_list>
#include <list>
#include <memory>

namespace {

// The shared font, and the fonts it held before: tool bars made earlier still draw with them.
// Plain pointers, so that nothing depends on the order in which the library's statics go.
CFont* s_toolBarFont = nullptr;
std::list<HGDIOBJ>* s_retiredFonts = nullptr;

CFont& sharedFont() {
    if (s_toolBarFont == nullptr) s_toolBarFont = new CFont;
    return *s_toolBarFont;
}

// Makes this library the resource module while it lives.
class ResourceModuleScope {
public:
    ResourceModuleScope() : m_previous(AfxGetResourceHandle()) { AfxSetResourceHandle(tarrow::moduleHandle()); }
    ~ResourceModuleScope() { AfxSetResourceHandle(m_previous); }
    ResourceModuleScope(const ResourceModuleScope&) = delete;
    ResourceModuleScope& operator=(const ResourceModuleScope&) = delete;

private:
    HINSTANCE m_previous;
};

struct BarShape {
    unsigned int resource;
    std::initializer_list<int> textPositions;
    std::initializer_list<int> checkPositions;
    bool sized;  // TB_SETBUTTONSIZE 5 x 30
    int minWidth;
    int maxWidth;
};

void makeSharedFont(CToolBar& bar) {
    if (sharedFont().GetSafeHandle() != nullptr) {
        if (s_retiredFonts == nullptr) s_retiredFonts = new std::list<HGDIOBJ>;
        s_retiredFonts->push_back(sharedFont().Detach());
    }
    HGDIOBJ current = reinterpret_cast<HGDIOBJ>(bar.SendMessage(WM_GETFONT));
    if (current == nullptr) current = GetStockObject(DEFAULT_GUI_FONT);
    LOGFONT logFont{};
    if (current == nullptr || GetObject(current, sizeof(logFont), &logFont) == 0) return;
    logFont.lfHeight = 11;
    logFont.lfWidth = 0;
    sharedFont().CreateFontIndirect(&logFont);
}

CToolBar* build(std::unique_ptr<CToolBar> bar, CWnd* parent, const BarShape& shape, bool main) {
    {
        ResourceModuleScope scope;
        if (!bar->CreateEx(parent, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, RECT{0, 0, 0, 0},
                           AFX_IDW_TOOLBAR)) {
            return nullptr;
        }
        if (!bar->LoadToolBar(shape.resource)) {
            bar->DestroyWindow();
            return nullptr;
        }
        bar->EnableToolTips(TRUE);
        for (int position : shape.textPositions) {
            bar->SetButtonText(position, ToolBarCreater::loadToolTipText(bar->GetItemID(position)).c_str());
        }
        for (int position : shape.checkPositions) bar->SetButtonStyle(position, TBBS_CHECKBOX);
    }
    bar->SetBarStyle(bar->GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    if (main) makeSharedFont(*bar);
    if (sharedFont().GetSafeHandle() != nullptr) {
        bar->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(sharedFont().GetSafeHandle()), TRUE);
    }
    if (shape.sized) bar->SendMessage(TB_SETBUTTONSIZE, 0, MAKELONG(5, 30));
    bar->SendMessage(TB_SETBUTTONWIDTH, 0, MAKELONG(shape.minWidth, shape.maxWidth));
    return bar.release();
}

}  // namespace

namespace tarrow {
void releaseToolBarFonts() {
    delete s_toolBarFont;  // deletes the font it holds
    s_toolBarFont = nullptr;
    if (s_retiredFonts != nullptr) {
        for (HGDIOBJ font : *s_retiredFonts) DeleteObject(font);
    }
    delete s_retiredFonts;
    s_retiredFonts = nullptr;
}
}  // namespace tarrow

ToolBarCreater::ToolBarCreater() = default;
ToolBarCreater::~ToolBarCreater() = default;

std::string ToolBarCreater::loadToolTipText(unsigned int id, HMODULE module) {
    std::string text;
    if (module == nullptr) {
        text = tarrow::loadModuleString(id);
    } else if (!MsgLoader(module).loadMsg(id, text)) {
        text.clear();
    }
    const size_t feed = text.find('\n');
    return feed == std::string::npos ? std::string() : text.substr(feed + 1);
}

namespace {

struct BarRow {
    unsigned int type;
    unsigned int kind;
    tarrow::Editions editions;
    BarShape shape;
};

// The bars of the two editions; the client's list fewer buttons, each with its text.
const BarRow kBars[] = {
    {0, 128, tarrow::General, {128, {0, 1, 2, 3, 4, 5, 7, 9}, {}, false, 10, 90}},
    {0, 128, tarrow::Client, {128, {0, 1}, {}, false, 10, 90}},
    {1, 1, tarrow::General, {123, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {}, true, 10, 65}},
    {1, 1, tarrow::Client, {123, {0, 1, 2}, {}, true, 10, 65}},
    {2, 2, tarrow::General, {129, {0}, {}, true, 50, 65}},
    {2, 2, tarrow::Client, {129, {0, 1}, {}, true, 50, 65}},
    {3, 3, tarrow::General, {138, {0, 1, 2, 3}, {}, true, 10, 100}},
    {3, 3, tarrow::Client, {138, {0, 1, 2}, {}, true, 10, 100}},
    {4, 4, tarrow::BothEditions, {154, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 7, 8}, true, 50, 80}},
    {4, 5, tarrow::BothEditions, {188, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {0}, true, 50, 80}},
};

const BarShape& shapeOf(unsigned int type, unsigned int kind) {
    for (const BarRow& row : kBars) {
        if (row.type == type && row.kind == kind && tarrow::inThisEdition(row.editions)) return row.shape;
    }
    // every pair asked for has a row in each edition
    return kBars[0].shape;
}

}  // namespace

CToolBar* ToolBarCreater::createMainToolBar(CWnd* parent) {
    return build(std::make_unique<CustumToolBar>(), parent, shapeOf(0, 128), true);
}

CToolBar* ToolBarCreater::createFileListToolBar(CWnd* parent) {
    return build(std::make_unique<CustumToolBar>(), parent, shapeOf(1, 1), false);
}

CToolBar* ToolBarCreater::createCheckResultToolBar(CWnd* parent) {
    return build(std::make_unique<CustumToolBar>(), parent, shapeOf(2, 2), false);
}

CToolBar* ToolBarCreater::createXmlPreviewToolBar(CWnd* parent) {
    CToolBar* bar = build(std::make_unique<XmlPreviewToolBar>(), parent, shapeOf(3, 3), false);
    // the bar is handed out whether or not the check box could be made
    if (auto* preview = dynamic_cast<XmlPreviewToolBar*>(bar)) {
        preview->createCheckBox(loadToolTipText(40039).c_str(), &sharedFont());
    }
    return bar;
}

CToolBar* ToolBarCreater::createPreviewFileToolBar(CWnd* parent) {
    return build(std::make_unique<CustumToolBar>(), parent, shapeOf(4, 4), false);
}

CToolBar* ToolBarCreater::createPreviewViewToolBar(CWnd* parent) {
    return build(std::make_unique<CustumToolBar>(), parent, shapeOf(4, 5), false);
}

CToolBar* ToolBarCreater::create(unsigned int type, unsigned int kind, CWnd* parent) {
    if (type == 0 && kind == 128) return createMainToolBar(parent);
    if (type == 1 && kind == 1) return createFileListToolBar(parent);
    if (type == 2 && kind == 2) return createCheckResultToolBar(parent);
    if (type == 3 && kind == 3) return createXmlPreviewToolBar(parent);
    if (type == 4 && kind == 4) return createPreviewFileToolBar(parent);
    if (type == 4 && kind == 5) return createPreviewViewToolBar(parent);
    return nullptr;
}
