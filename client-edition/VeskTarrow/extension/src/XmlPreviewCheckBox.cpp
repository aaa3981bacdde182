// The client edition's XML preview bar has no inspected-mark check box: its bar holds no button
// 40039, and asking for the box adds nothing.
#include <tarrow/CustumToolBar.h>

bool XmlPreviewToolBar::createCheckBox(const char* /*text*/, CFont* /*font*/) { return true; }
