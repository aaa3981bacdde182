#include "commctrl/common.h"
#include "controls.h"

#include <string>

WNDPROC rz::detail::controlProc(const char* className) {
    std::string n = className ? className : "";
    if (n == "ToolbarWindow32") return &rz::controls::toolBarProc;
    if (n == "ReBarWindow32") return &rz::controls::reBarProc;
    if (n == "msctls_statusbar32") return &rz::controls::statusBarProc;
    if (n == "tooltips_class32") return &rz::controls::toolTipProc;
    if (n == "Edit") return &rz::controls::editProc;
    if (n == "SysTreeView32") return &rz::controls::treeViewProc;
    if (n == "SysHeader32") return &rz::controls::headerProc;
    if (n == "SysListView32") return &rz::controls::listViewProc;
    if (n == "msctls_progress32") return &rz::controls::progressProc;
    if (n == "SysAnimate32") return &rz::controls::animateProc;
    if (n == "msctls_trackbar32") return &rz::controls::trackBarProc;
    if (n == "ListBox") return &rz::controls::listBoxProc;
    if (n == "ComboBox") return &rz::controls::comboBoxProc;
    if (n == "SysTabControl32") return &rz::controls::tabProc;
    if (n == "ScrollBar") return &rz::controls::scrollBarProc;
    return &DefWindowProc;
}
