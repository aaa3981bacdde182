// What ported code includes in place of the MFC headers: strings, collections, command targets,
// windows, menus, control bars and the application object, and the Windows base types they rest
// on.
#pragma once

#include <win32/mbstring.h>
#include <win32/types.h>

#include <mfc/collections.h>
#include <mfc/cstring.h>
#include <mfc/cmdtarget.h>
#include <mfc/checklistbox.h>
#include <mfc/cmdui.h>
#include <mfc/combobox.h>
#include <mfc/controlbar.h>
#include <mfc/dockbar.h>
#include <mfc/controls.h>
#include <mfc/dialog.h>
#include <mfc/propsheet.h>
#include <mfc/exception.h>
#include <mfc/file.h>
#include <mfc/filedialog.h>
#include <mfc/formatstring.h>
#include <mfc/frame.h>
#include <mfc/gdi.h>
#include <mfc/geometry.h>
#include <mfc/imagelist.h>
#include <mfc/listctrl.h>
#include <mfc/menu.h>
#include <mfc/object.h>
#include <mfc/printdialog.h>
#include <mfc/rebar.h>
#include <mfc/scrollbar.h>
#include <mfc/splitter.h>
#include <mfc/statusbar.h>
#include <mfc/tabctrl.h>
#include <mfc/toolbar.h>
#include <mfc/tooltip.h>
#include <mfc/treectrl.h>
#include <mfc/view.h>
#include <mfc/winapp.h>
#include <mfc/wnd.h>
