// One FTP session over libcurl: passive, binary, explicit TLS on the control and data channels
// unless plain FTP is allowed. Commands and stores reuse the one connection; credentials go to
// libcurl as options, never into a URL.
#pragma once

#include <memory>
#include <string>

namespace rz::net {

class FtpSession {
public:
    FtpSession();
    ~FtpSession();
    FtpSession(const FtpSession&) = delete;
    FtpSession& operator=(const FtpSession&) = delete;

    // Logs in to `host` (a plain host with an optional ":port"). With `allowPlain` a server
    // without TLS is accepted too. False (with `error()`) when the login fails.
    bool open(const std::string& host, const std::string& user, const std::string& password, bool allowPlain);
    bool isOpen() const;
    // Sends one command (such as "CWD /store/"); true on a positive answer.
    bool command(const std::string& line);
    // Stores the local file (program path) as the remote path (absolute, '/' separators).
    bool store(const std::string& localPath, const std::string& remotePath);
    void close();
    const std::string& error() const { return error_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string error_;
};

}  // namespace rz::net
