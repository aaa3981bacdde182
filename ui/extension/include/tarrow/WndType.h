// The window types under which the window manager keeps the user interface's windows (the first
// word of a window's record; the key tells two windows of one type apart), and the indexes of
// the reading wizard's pages within its sheet.
#pragma once

#include <cstdint>

struct WndType {
    enum Id : uint32_t {
        MainSlideBar = 1,
        WorkBar = 2,
        StatusBar = 3,
        MediaRead = 20,  // the reading wizard
        FileList = 30,  // keyed by view node
        CheckResult = 31,
        XmlPreview = 32,  // keyed by object
        Preview = 33,  // keyed by object
        SearchView = 34,
        SysSet = 50,
        SchemaMst = 51,
        ExtSetting = 52,
        InspectionMake = 53,
        Reference = 54,  // the file search dialog
        TableOutput = 55,
        InspectionOutput = 56,
        TagSetting = 57,
        ThumbnailSetting = 58,
        HacchuzuXml = 59,  // the order-drawing register
        PdfSetting = 62,  // the wizard with the PDF check-settings page alone
    };
};

struct WizardPage {
    enum Id : int {
        Sheet = 0,
        Start = 1,
        Design = 2,
        CheckStart = 3,
        Reading = 4,
        DataCheck = 5,
        SpecSelect = 6,
        PdfSetting = 7,
        DrawingSelect = 8,
        MediaInfo = 9,  // the media read before
        // The ordering documents' pages.
        DmDrawingSelect = 10,
        DmStandardSelect = 11,  // the standard the drawings were made under
        DmSpecSelect = 12,
        DmIndex = 13,
        DmSourceFiles = 14,  // the source files of the 特記仕様書
        DmCreateSelect = 15,
        DmFinish = 16,
        Viewer = 17,
        SpecChoice = 18,
        LastPage = SpecChoice,
    };
};

// The client edition's reading wizard: its three pages, each key the page's number (its index in
// the sheet plus one).
struct ClientWizardPage {
    enum Id : int {
        Sheet = 0,
        Design = 1,
        SpecSelect = 2,
        Reading = 3,
    };
};
