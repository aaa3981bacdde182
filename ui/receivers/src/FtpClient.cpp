#include <tarrow/FtpClient.h>
#include <tarrow/W3Client.h>

#include <mfc/winapp.h>

#include <win32/debug.h>

#include <cstring>
#include <string>

FtpClient::FtpClient() = default;
FtpClient::~FtpClient() { close(); }

int FtpClient::connect(const char* server, const char* user, const char* password) {
    close();
    auto session = std::make_unique<rz::net::FtpSession>();
    if (!session->open(server != nullptr ? server : "", user != nullptr ? user : "", password != nullptr ? password : "",
                       W3Client::plainTransferAllowed())) {
        AfxMessageBox(session->error().c_str(), MB_OK | MB_ICONERROR);
        return -1;
    }
    m_session = std::move(session);
    return 0;
}

void FtpClient::close() {
    if (m_session) m_session->close();
    m_session.reset();
}

int FtpClient::changeFolder(const char* path) {
    const std::string folder = path != nullptr ? path : "";
    if (folder.size() > 256 || !m_session) return -2;
    for (size_t i = 0; i < folder.size(); ++i) {
        if (folder[i] != '/') continue;
        const std::string prefix = folder.substr(0, i + 1);
        if (m_session->command("CWD " + prefix)) continue;
        const int failed = !m_session->command("MKD " + prefix) ? -1 : !m_session->command("CWD " + prefix) ? -2 : 0;
        if (failed != 0) {
            OutputDebugString(("FtpClient: the folder cannot be made current: " + m_session->error() + "\n").c_str());
            return failed;
        }
    }
    return 0;
}

int FtpClient::putFile(const char* localFile, const char* remoteFile) {
    if (!m_session || localFile == nullptr || remoteFile == nullptr) return -1;
    if (m_session->store(localFile, remoteFile)) return 0;
    OutputDebugString(("FtpClient: the file cannot be sent: " + m_session->error() + "\n").c_str());
    return -1;
}
