// Resource numbers of the shell.
#pragma once

#define IDR_MAINFRAME 128
#define IDS_APP_TITLE 57344  // AFX_IDS_APP_TITLE: the application name

#define IDP_LOAD_LIBRARY_FAILED 61216
#define IDP_INITIALIZE_FAILED 61217
#define IDP_COMMAND_TARGET_FAILED 61218

// The menu of the application template; the user interface replaces its items.
#define ID_APP_ABOUT 0xE140
#ifndef ID_APP_EXIT
#define ID_APP_EXIT 0xE141u
#endif
#define ID_VIEW_TOOLBAR 0xE800
#define ID_VIEW_STATUS_BAR 0xE801
