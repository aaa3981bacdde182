// The shell's application object: one running copy per user, the registry root of the product,
// the hidden main frame, the framework library loaded by name and the core started through it,
// the start wait, the other program's error-log setting kept quiet while the shell runs, and the
// start command with the file named on the command line. Failures end the start-up with the
// messages 61216 (the framework library does not load), 61217 (its Initialize is missing or
// fails in any way) and 61218 (no command target); a second copy ends silently.
//
// Two environment variables serve headless runs and tests: ROROZ_START_WAIT (whole seconds, at
// most 3) shortens the start wait; ROROZ_CLOSE_AFTER_START, when set, closes the main window
// through its normal close as soon as the start command has run, so the program ends by itself.
#pragma once

#include <mfc/hostapp.h>
#include <mfc/winapp.h>
#include <win32/handle.h>

#include <string>
#include <vector>

class CMainFrame;

// The program's entry behind each shell's main: the framework's start with the command line after
// the program's own name, as Windows hands it to the program, on the one application object.
int ombrelMain();

// The shell's command line: the base's file name and switches, and the splash switch S0 / S1.
class CCommandLineInfoEx : public CCommandLineInfo {
public:
    CCommandLineInfoEx();
    ~CCommandLineInfoEx() override;
    void ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast) override;

    bool m_bSplash;
};

// The host interface's flags start at their defaults; the reading wizard's settings come from
// the user's profile (loadWizardSettings).
class COmbrelApp : public CWinApp, public CHostApp {
public:
    // The only product that shows the splash window.
    static const unsigned int SPLASH_PRODUCT_ID = 4006;

    // The product that this shell starts: each program of the shell names its own.
    explicit COmbrelApp(unsigned int productID);
    ~COmbrelApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;

    CMainFrame* GetMainFrame() const;

    // The command line's words by the Windows rules, each handed to info.ParseParam. A word
    // that starts with '-' is a switch; one that starts with '/' only when it holds no other '/',
    // since here a file named on the command line starts with '/' as well.
    static void ParseShellCommandLine(LPCTSTR commandLine, CCommandLineInfo& info);

    // The reading wizard's settings from the profile's section "Wizard": HoldSpecSelect,
    // HoldCheckSelect, SpecAutoSelect, CheckEnabled, StayOpen and KeepWizardOpen (numbers, 0 is
    // off), IndustryList and DepartmentList (texts split at ','), IndexPreset (a text; empty: no
    // preset). A value that is not there keeps the default. The pass and auto-selected flags
    // start clear at every start.
    void loadWizardSettings();

    COmbrelApp(const COmbrelApp&) = delete;
    COmbrelApp& operator=(const COmbrelApp&) = delete;

protected:
    // Takes the per-user instance lock without waiting; false when another copy holds it.
    bool checkSingleInstance();
    // Loads the framework library, starts the product and hands its command target to the frame.
    bool loadFramework(unsigned int productID);
    void setProductRegistryRoot();
    void quietOtherProgram();
    void restoreOtherProgram();
    void waitForStartTime(long long startTime);
    void showError(const CString& text);

private:
    const unsigned int m_shellProductID;
    unsigned int m_productID;
    HMODULE m_hFramework;
    HANDLE m_hMutex;
    // The other program's value as it was: its type and bytes, written back exactly.
    bool m_bSavedSetting;
    DWORD m_savedType;
    std::vector<unsigned char> m_savedValue;
    // A start-up failure was reported: the process ends with a failure status.
    bool m_bFailed;
    CString m_exeName;
};
