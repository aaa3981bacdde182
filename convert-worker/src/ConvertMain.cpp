#include "ConvertMain.h"

#include "ConvertLog.h"
#include "ConvertWorker.h"

#include <brennick/LumbraReg.h>

#include <net/socket_address.h>

#include <win32/folders.h>
#include <win32/localsocket.h>
#include <win32/path.h>
#include <win32/window.h>

namespace {

ConvertMain* g_instance = nullptr;

}  // namespace

ConvertMain* ConvertMain::getInstance() {
    if (!g_instance) g_instance = new ConvertMain();
    return g_instance;
}

void ConvertMain::deleteInstance() {
    delete g_instance;
    g_instance = nullptr;
}

DWORD ConvertMain::parentProcess() {
    static const DWORD parent = rz::parentProcessId();
    return parent;
}

bool ConvertMain::isClientSocket(const std::string& path) {
    return !network::socket_address::parse(path).empty() && !rz::fileName(path).empty() &&
           rz::isPrivateFolder(rz::parentPath(path));
}

ConvertMain::~ConvertMain() { release(); }

bool ConvertMain::start(HWND window, const std::string& clientSocket) {
    parentProcess();
    m_communicator = new ConvertCommunicator(clientSocket);
    m_controller = new ConvertController();
    m_window = window;
    if (!m_communicator->startListening()) {
        release();
        return false;
    }
    if (!m_controller->start(m_communicator->socketName())) {
        // Without its thread nothing would end the application.
        if (!m_controller->isStarted()) return false;
        m_controller->stop();
    }
    return true;
}

void ConvertMain::release() {
    if (m_controller) exitCode_ = m_controller->finalSent() ? 0 : 1;
    delete m_communicator;
    m_communicator = nullptr;
    if (m_controller) {
        m_controller->wait();
        // A conversion thread still in the library after the controller's last wait keeps using
        // it: then it is left to the end of the process.
        if (ConvertWorker::liveCount() == 0) delete m_controller;
    }
    m_controller = nullptr;
    m_window = nullptr;
}

bool ConvertMain::closeMainWindow() { return m_window && PostMessage(m_window, WM_CLOSE, 0, 0) != FALSE; }

bool ConvertMain::setViewerOption(ConvertLog& log) {
    if (LumbraReg::settingPDFOption()) return true;
    log.line("■■■ LumbraのPDF用のレジストリ設定に失敗しました ■■■");
    return false;
}

bool ConvertMain::resetViewerOption(ConvertLog& log) {
    if (LumbraReg::resetPDFOption()) return true;
    log.line("■■■ LumbraのPDF用のレジストリリセットに失敗しました ■■■");
    return false;
}
