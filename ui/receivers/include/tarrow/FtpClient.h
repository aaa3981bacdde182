// One FTP connection to the online storage: passive, binary, explicit TLS (plain FTP only when
// the machine value "AllowPlainHttp" is 1). The server may carry a ":port".
#pragma once

#include <transfer/Ftp.h>

#include <memory>

class FtpClient {
public:
    FtpClient();
    FtpClient(const FtpClient&) = delete;
    FtpClient& operator=(const FtpClient&) = delete;
    ~FtpClient();

    // 0 when logged in; -1 after showing the failure to the user.
    int connect(const char* server, const char* user, const char* password);
    void close();
    // Makes each folder of the absolute `path` current in turn ("/", "/a/", "/a/b/"), creating
    // those that are missing. 0 on success; -1 when a folder cannot be created, -2 when the path
    // is too long or a created folder cannot be made current.
    int changeFolder(const char* path);
    // Sends the local file under the remote path, binary. 0 on success, -1 on failure.
    int putFile(const char* localFile, const char* remoteFile);

private:
    std::unique_ptr<rz::net::FtpSession> m_session;
};
