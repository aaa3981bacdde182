// The user interface's extension object: its load subclasses the shell's main window and
// registers the menus, tool bars, controllers, image lists, the image-reading log appender and the
// conversion handler, names the window after the product and binds the imaging kit. A missing
// manager throws BrumeException; a failed step makes load answer false.
#pragma once

#include <brume/IExtension.h>
#include <win32/process.h>

#include <string>

class ConvertCompleteFileEventHandler;

class TarrowExtension : public IExtension {
public:
    enum FRAME_MODE { FRAME_NORMAL = 0, FRAME_PRINT_PREVIEW = 1 };

    TarrowExtension();
    ~TarrowExtension() override;

    const std::string& getName() override;
    const std::string& getComment() override;
    unsigned int getVersion() override;
    HMODULE getModuleHandle() override;
    bool load(unsigned int productID) override;

    // 1 while the printing extension shows its print preview.
    static FRAME_MODE m_eFrameMode;
    // A help process to end when the library unloads; all zero while there is none.
    static PROCESS_INFORMATION m_piHelp;

    TarrowExtension(const TarrowExtension&) = delete;
    TarrowExtension& operator=(const TarrowExtension&) = delete;

protected:
    virtual bool createMainWndHookProc();
    virtual bool registerMenuTemplate();
    virtual bool registerController();
    virtual bool registerToolBarInfo();
    virtual bool registerImageListInfo();
    virtual bool registerLogAppender();
    virtual bool registerConvertEventHandler();

private:
    ConvertCompleteFileEventHandler* m_pConvertHandler;
};

namespace tarrow {
// The main window's procedure while the extension holds it (null before load).
LRESULT mainWndHookProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
}  // namespace tarrow
