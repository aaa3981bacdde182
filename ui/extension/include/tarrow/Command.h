// The numbers of the requests that the user interface's windows, pages and worker threads send
// one another (commands with a receiver, and notifications that reach the subjects as the
// default command carrying the number). One name per number; the value is the number itself.
// The wizard pages reuse a few numbers page by page, so those names say what the page does.
#pragma once

#include <cstdint>

struct Command {
    enum Id : uint32_t {
        // The environment settings' page: a setting ticked or cleared.
        SettingToggled = 0xA005,

        // The management-item settings dialog's changes.
        SchemaCategorySelected = 0xA028,  // the category tree's selection changed
        SchemaSpecSelected = 0xA029,  // a guideline version was chosen in the guideline tree
        SchemaApply = 0xA02A,  // Apply or OK: the changed schema masters are written
        SchemaRestoreDefault = 0xA02B,  // the shown schema master goes back to the shipped one
        SchemaDialogDestroyed = 0xA02C,
        SchemaValueChanged = 0xA02D,  // an item's cell was edited ("SchemaItemName", "SchemaElemName", "SchemaData")
        SchemaCellCleared = 0xA02E,  // a cell is to be emptied ("SchemaROW", "SchemaCOL")

        // The extension settings dialog's changes.
        ExtCategorySelected = 0xA02F,  // the category tree's selection changed
        ExtSpecSelected = 0xA030,  // a guideline version was chosen in the guideline tree
        ExtApply = 0xA031,  // Apply or OK: the changed masters are written
        ExtRestoreDefault = 0xA032,  // the shown guideline's master goes back to the shipped one
        ExtDialogDestroyed = 0xA033,
        ExtNoteChanged = 0xA034,  // a note cell was edited or cleared
        ExtAdd = 0xA035,  // "<<": the chosen application extension joins the row's folder
        ExtRemove = 0xA036,  // ">>": the row's extension leaves its folder
        ExtListSelected = 0xA037,  // the application-extension list's selection changed
        AppExtAdd = 0xA038,
        AppExtChange = 0xA039,
        AppExtDelete = 0xA03A,

        // The wizard's page protocol.
        WizardNext = 0xA008,  // the active page names the page that follows
        WizardBack = 0xA009,  // the page returns to the page it was entered from
        WizardCancel = 0xA00A,  // the page answers whether the sheet stays open
        CollectReadData = 0xA00B,  // every page adds its keys to the reading request
        PageActivated = 0xA00C,  // a page became active (also on every page jump)
        PageInitialize = 0xA00D,
        OptionChanged = 0xA00E,  // a reading option changed: the save folder and disk sizes follow
        DesignFileEdited = 0xA00F,
        SaveSpecSelection = 0xA010,
        SaveCheckSetting = 0xA011,
        CheckItemSelected = 0xA012,
        CheckItemClicked = 0xA013,
        SavePdfSetting = 0xA014,
        PdfSizeLimit = 0xA015,
        PdfSizeCheck = 0xA016,
        SaveDrawingSetting = 0xA017,
        SelectAllDrawingKinds = 0xA018,
        AppendDrawingKind = 0xA019,
        ClearDrawingKinds = 0xA01A,
        ResponsibleSurvey = 0xA01B,
        ResponsibleDesign = 0xA01C,
        ResponsibleConstruction = 0xA01D,
        ResponsibleMaintenance = 0xA01E,

        // The file-list and preview windows.
        FilePrint = 0xA01F,
        ShowDetailList = 0xA020,
        ShowThumbnails = 0xA021,
        FileCopy = 0xA022,
        FilePreview = 0xA023,
        FileAppOpen = 0xA024,
        ThumbnailSetting = 0xA025,
        TagSetting = 0xA026,
        RelateListSwitch = 0xA027,  // the file-list window's related-file pane on or off
        SelectedObjectChanged = 0xA03D,  // "WndType", "WndKey", "RorozObjectID"
        SortByColumn = 0xA03F,
        FilePreviewLabelSave = 0xA041,
        ShowXml = 0xA046,
        ShowXmlStyled = 0xA047,
        XmlTagSetting = 0xA048,  // the label dialog of the XML preview
        MediaReadComplete = 0xA04A,  // a medium was read or a work area opened
        InsertOutBarFolder = 0xA04B,
        ImageReadLogLine = 0xA04D,
        DataCheckResultSave = 0xA04E,
        CheckChange = 0xA050,  // one item of a check list ticked or cleared
        CheckAllItems = 0xA051,  // tick every item of a check list

        // The file search dialog's changes (its attribute list's select all, clear all, check
        // change and red-pen choice come as ConvertStarted, ConvertFinished, FileConverted and
        // ConvertStop, addressed to window 54).
        ReferenceStringSearch = 0xA052,
        ReferenceFileName = 0xA053,
        ReferenceAttribute = 0xA054,
        ReferenceFileContents = 0xA055,
        ReferenceTagContents = 0xA056,
        ReferenceSearchText = 0xA057,
        ReferenceInspectedTarget = 0xA058,
        ReferenceRedPenTarget = 0xA059,
        ReferenceTagTarget = 0xA05A,
        ReferenceAccept = 0xA05B,  // reserved: accepted, nothing changes
        FolderChecksChanged = 0xA14A,  // the ticked folders of a check list changed
        ReferenceInspectedChecked = 0xA14C,
        ReferenceTagSet = 0xA14D,
        FolderTreeCheckAll = 0xA150,
        FolderTreeUncheckAll = 0xA151,

        // The catalogue and the inspection-result list.
        CatalogueFileSave = 0xA080,  // the catalogue's file-save switch
        CatalogueRun = 0xA081,
        InspectionListAdd = 0xA082,
        InspectionOption1 = 0xA083,
        InspectionOption2 = 0xA084,
        InspectionTagInfo = 0xA085,
        InspectionRedInfo = 0xA086,
        InspectionFileSave = 0xA087,
        IsInspectionOutput = 0xA088,  // true when the subject is the inspection-result list's
        InspectionSendMail = 0xA10A,

        // The inspection-document dialog.
        InspectionSelectFile = 0xA089,  // a management file chosen in the list
        InspectionGridRow = 0xA08A,
        InspectionShow = 0xA08B,
        InspectionSaveCatalogue = 0xA08C,
        InspectionMoveUpAlt = 0xA08D,  // answered as a move up
        InspectionMoveUp = 0xA08E,
        InspectionMoveDown = 0xA08F,
        InspectionSelectAll = 0xA090,
        InspectionDefault = 0xA091,  // the settings reset to the shipped ones
        InspectionSort = 0xA092,
        InspectionSaveMaster = 0xA093,
        InspectionSave = 0xA094,
        InspectionTab = 0xA100,  // the dialog's own use of the print-list number: a section tab chosen

        SearchView = 0xA05C,
        RedPenMode = 0xA061,
        SelectInFileList = 0xA064,
        PreviousFile = 0xA065,
        NextFile = 0xA066,
        RelateFileView = 0xA067,  // the preview's related-file list on or off
        RedPenSave = 0xA068,
        PreviousPage = 0xA06A,
        NextPage = 0xA06B,
        RedPenClear = 0xA06D,
        UpperFile = 0xA06E,
        LowerFile = 0xA06F,
        ShowFileList = 0xA071,
        XmlAttributeView = 0xA072,
        RangeZoom = 0xA073,
        // The thumbnail settings dialog.
        ThumbnailAddItem = 0xA095,  // "GeneralStr" the item, "GeneralInt" the grid's row
        ThumbnailRemoveItem = 0xA096,
        ThumbnailSizeLarge = 0xA097,
        ThumbnailSizeMedium = 0xA098,
        ThumbnailSizeSmall = 0xA099,
        ThumbnailSortItems = 0xA09A,
        ThumbnailSave = 0xA09B,
        OpenOutBarFolder = 0xA09C,
        ThumbnailSettingChanged = 0xA09E,

        // Printing, answered by the printing extension through the main window.
        PrintPage = 0xA09F,
        PrintFileList = 0xA100,
        PrintPageCount = 0xA101,
        PrintPreviewedFile = 0xA102,
        PrintEnded = 0xA103,

        RedInfoUpdate = 0xA105,
        CheckItem = 0xA106,  // an object's inspected mark set or cleared
        Guidance = 0xA107,  // hover guidance for the main slide bar
        ListSelectionChanged = 0xA108,
        ThumbnailSelectionChanged = 0xA109,
        HddSaveCheck = 0xA10D,  // copy the medium to the hard disk: on or off
        PreviewConvertCheck = 0xA10E,  // make preview images while reading: on or off

        // Ordering documents.
        HacchuzuXml = 0xA119,
        // The order-drawing register's tool bar.
        RegisterSave = 0xA11A,
        RegisterCut = 0xA11B,
        RegisterCopy = 0xA11C,
        RegisterPaste = 0xA11D,
        RegisterMoveUp = 0xA11E,
        RegisterMoveDown = 0xA11F,
        RegisterRenumber = 0xA120,
        RegisterAppOpen = 0xA121,
        HacchuzuReplace = 0xA122,
        HacchuzuKoshu = 0xA123,
        DmImageCreate = 0xA124,
        DmTnxCreate = 0xA125,
        DmImageRead = 0xA130,
        DmTnxRead = 0xA131,
        DmPagesReset = 0xA132,  // every ordering-documents page forgets its data
        DmCollectPageData = 0xA133,  // "PropParameter": the pages add their keys for the commands
        DmMediaSizeReset = 0xA134,

        // The media-information page.
        MediaInfoRootChanged = 0xA141,  // "Path": the new medium-information root
        MediaInfoTabChanged = 0xA142,  // "GeneralUint": the media type of the tab now shown
        MediaInfoDelete = 0xA144,
        MediaInfoOpen = 0xA145,
        MediaInfoSave = 0xA146,
        StartReading = 0xA147,  // the reading request, sent to the main window

        // The preview conversion, as the status bar shows it.
        ConvertStarted = 0xA148,
        ConvertFinished = 0xA149,
        FileConverted = 0xA14B,
        ConvertStop = 0xA14E,
        MediaInfoDispTypeChanged = 0xA14F,  // "GeneralInt": 0 every medium, 1 checked, 2 viewed only

        FileMove = 0xA200,
        FileRegister = 0xA201,
        FileRemove = 0xA202,
        DmSort = 0xA203,  // a lazily filled list sorted by "ElementName"

        // The XML data editor of the ordering documents.
        InputRule = 0xA204,
        InputMode = 0xA205,
        XmlUpdate = 0xA206,
        XmlDataRepeatEdit = 0xA207,
        XmlParentNodeAppend = 0xA208,
        XmlParentNodeDelete = 0xA209,
        XmlRepeatElementEdit = 0xA210,
        ViewScroll = 0xA211,  // a lazily filled list scrolled ("ViewScroll", "ViewScrollDirection" 0 up, 1 down)
        Hacchuzu = 0xA220,
        DmClose = 0xA221,

        MediaInfoOpened = 0xA222,  // the work area was opened from stored medium information
        // The PDF page's switches; the client edition prints the check-result report under the first.
        PdfBookmarkCheck = 0xA223,
        PdfFontCheck = 0xA224,
        PdfPaperSizeCheck = 0xA225,
        // The client's print of the check results ("GeneralStr" the inspection list, "CWnd" the view).
        PrintCheckResult = PdfBookmarkCheck,
    };
};

// The messages that the reading wizard's sheet sends to the active page dialog.
struct SheetMessage {
    enum Id : uint32_t {
        BeforeNext = 0xA408,  // a non-zero answer keeps the page
        BeforeBack = 0xA409,
        BeforeCancel = 0xA40A,
    };
};

// The menu bar: each domain's own number (its menu template, and the first of its numbers) and
// the commands of its items and of the tool bars that show them. The names follow the labels.
struct MenuCommand {
    enum Id : uint32_t {
        FileDomain = 0x6000,  // "ファイル(&F)"
        MediaRead = 0x6001,  // "媒体読込(&O)": the reading wizard
        FileClose = 0x6002,  // "閉じる(&C)": the read delivery closed
        AppExit = 0x6003,  // "終了(&X)"

        InspectionDomain = 0x6064,  // "検査(&C)"
        InspectionMake = 0x6065,  // "検査資料作成(&M)"
        InspectionShow = 0x6066,  // "検査表示(&V)"
        DataCheckResult = 0x6067,  // "チェック結果表示(&R)"
        Reference = 0x6068,  // "検索(&F)": the file search
        AllUpdate = 0x6069,  // "最新の情報に更新(&N)": every view shown again
        ReferenceRelease = 0x606A,  // "検索解除(&O)"
        ReferenceConditionClear = 0x606B,  // a medium was read: the remembered search conditions go

        OutputDomain = 0x60C8,  // "出力(&O)"
        Catalogue = 0x60C9,  // "目録(&I)"
        InspectionOutput = 0x60CA,  // "検査結果(&L)"

        SettingsDomain = 0x612C,  // "設定(&S)"
        SysSet = 0x612D,  // "環境設定(&F)"
        ExtSetting = 0x612E,  // "拡張子設定(&E)"
        SchemaMst = 0x612F,  // "管理項目設定(&M)"

        ToolsDomain = 0x6190,  // "ツール(&T)"
        DrawingsMaker = 0x61A9,  // "発注図書作成(&D)"
        WebMap = 0x61B0,  // the tool bar's map of the area a delivery covers
        Hokantouroku = 0x61B1,  // "登録システム起動(&R)": the storage registration

        WindowDomain = 0x61F4,  // "ウィンドウ(&W)"
        WindowAllClose = 0x61F5,  // "すべて閉じる(&L)"

        HelpDomain = 0x6258,  // "ヘルプ(&H)"
        OpenHelp = 0x6259,  // "ヘルプ(&H)"
        OpenFAQ = 0x625A,
        VerInfo = 0x625B,  // "バージョン情報(&A)"

        ClientDomain = 0x62BC,  // the client edition's domain after the tools (no template holds it)
        DrawFileTypeChoice = 0x62BD,  // the client's drawing-file-type choice (no menu or bar carries it)
    };
};

// The application's own commands, which no menu offers.
struct AppCommand {
    enum Id : uint32_t {
        Default = 0x8000,  // the notification to the subjects; its bag carries the request's type
        ViewClose = 0x8001,  // a window asks to be closed ("WndType", "WndKey")
        AppStart = 0x8101,  // the start of a run ("GeneralStr" the start file)
        AppEnd = 0x8102,  // the second step of the end, after every window closed
        AppStartChecker = 0x8103,  // the start from the checker
    };
};
