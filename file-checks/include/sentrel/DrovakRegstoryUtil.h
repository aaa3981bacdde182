// The CAD program's and its red-pen program's user settings that the client edition switches off
// before it starts the CAD program, and puts back afterwards. Each switch-off answers the value
// that was there before (-1 when the new value could not be written); each restore writes a value
// back into an existing key only. Values are REG_SZ texts of at most three characters.
#pragma once

#include <string>

class DrovakRegstoryUtil {
public:
    DrovakRegstoryUtil& operator=(const DrovakRegstoryUtil&) { return *this; }

    // "Software\Orvane\Quibo\<NAME>.INI\": NAME is the installed red-pen program name (machine
    // value "ScreenOff" of the install key, default "Rudkin"), upper-cased, every ".EXE" removed.
    static std::string GetRedRgisterPath();
    static std::string GetRegPath_Splash();
    static std::string GetRegPath_LayerTemplate();
    static std::string GetRegPath_CadchkOption();
    static std::string GetRegPath_Window();
    static std::string GetRegPath_Paper();
    static std::string GetRegPath_Red();
    static std::string GetRegPath_AutoCADFileRead();

    static int EditReg_SplashOFF();
    static int EditReg_LayerTemplateOFF();
    static int EditReg_RedFileCreateOFF();
    static int EditReg_CADCheckDlgHlpBtnOFF();
    static int EditReg_AutoCADFileReadOFF();
    static int EditReg_SynchronizationOn();

    static void EditReg_SplashRestore(int value);
    static void EditReg_LayerTemplateRestore(int value);
    static void EditReg_RedFileCreateRestore(int value);
    static void EditReg_CADCheckDlgHlpBtnRestore(int value);
    static void EditReg_AutoCADFileReadRestore(int value);
    static void EditReg_SynchronizationRestore(int value);

    // "Mode" of the red-pen key (not created): 1 when the key is missing or the value was
    // written, -1 when the write failed.
    static int EditReg_RedMode(int mode);
    static int EditReg_RedModeCAD();
    static int EditReg_RedModeRed();

    // Puts the window at the fixed position, keeping the previous one in `previous`; answers true
    // when a placeholder Paper key was made that EditReg_WindowRestore must delete.
    static bool EditReg_WindowSize(std::string& previous);
    static void EditReg_WindowRestore(const std::string& previous, bool deletePaper);
};
