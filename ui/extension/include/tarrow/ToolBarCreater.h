// Builds the six tool bars of the user interface from this library's resources: the main tool
// bar (type 0, kind 128) and those of the file list (1, 1), the check result (2, 2), the XML
// preview (3, 3) and the preview (4, 4 and 4, 5); the client edition's main tool bar is its
// application tool bar, and its bars list fewer buttons. Button texts are the short texts (second
// line) of the strings of the buttons' command numbers. The main tool bar makes the shared
// 11-pixel font that every later tool bar gets.
#pragma once

#include <tarrow/Edition.h>

#include <win32/module.h>

#include <string>

class CToolBar;
class CWnd;

class ToolBarCreater {
public:
    ToolBarCreater();
    virtual ~ToolBarCreater();

    virtual CToolBar* createFileListToolBar(CWnd* parent);
    virtual CToolBar* createCheckResultToolBar(CWnd* parent);
    virtual CToolBar* createXmlPreviewToolBar(CWnd* parent);
    virtual CToolBar* createPreviewFileToolBar(CWnd* parent);
    virtual CToolBar* createPreviewViewToolBar(CWnd* parent);
    // The main frame's bar (0, 128), in each edition its own buttons.
    virtual CToolBar* createMainToolBar(CWnd* parent);

    // The tool bar of (type, kind); null for any other pair or when it cannot be made.
    CToolBar* create(unsigned int type, unsigned int kind, CWnd* parent);

    // The text after the first line feed of the string `id` of `module` (null: this library);
    // empty without a line feed or a string.
    static std::string loadToolTipText(unsigned int id, HMODULE module = nullptr);

    ToolBarCreater(const ToolBarCreater&) = delete;
    ToolBarCreater& operator=(const ToolBarCreater&) = delete;
};

namespace tarrow {
// Deletes the shared tool-bar font and the ones it replaced (library unload).
void releaseToolBarFonts();
}  // namespace tarrow
