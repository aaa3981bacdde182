// A small HTTP client for the online storage: a multipart POST of form fields and files (the
// storage upload), a URL-encoded POST and a GET, each HTTP/1.0 with "Accept: */*". Credentials
// and the referrer go only over verified TLS: plain HTTP (kind 1) is refused unless the machine
// value "AllowPlainHttp" is 1. An answer counts as success only with a 2xx status. Failures are
// traced (never with the password) and answered false.
#pragma once

#include <transfer/Ftp.h>

#include <memory>
#include <string>
#include <vector>

class W3Client {
public:
    enum Kind { FTP = 0, HTTP = 1, HTTPS = 2 };
    enum RequestKind { GET = 0, POST = 1, POST_MULTIPARTS = 2 };

    W3Client();
    W3Client(const W3Client&) = delete;
    W3Client& operator=(const W3Client&) = delete;
    virtual ~W3Client();

    // Port 0 means the kind's default (21, 80, 443). Empties the post arguments.
    virtual bool connect(const char* server, int port, const char* user, const char* password, int kind,
                         const char* agent);
    // `object` is the path on the server ("/upload.php"); `kind` a RequestKind.
    bool request(const char* object, int kind, const char* referrer);
    void addPostArgument(const char* name, const char* value, bool isFile);
    void clearPostArguments();
    // At most `size` bytes more of the last answer; 0 at its end or without an answer.
    int response(unsigned char* buffer, int size);
    void close();

    // Whether the machine allows transfers without TLS (the value "AllowPlainHttp" = 1).
    static bool plainTransferAllowed();

protected:
    virtual bool requestPostMultiparts(const char* object, const char* referrer);
    virtual bool requestPost(const char* object, const char* referrer);
    virtual bool requestGet(const char* object, const char* referrer);

private:
    struct PostArgument {
        std::string name;
        std::string value;
        bool isFile = false;
    };
    bool send(const std::string& method, const std::string& object, const std::string& referrer,
              std::vector<std::string> headers, std::vector<std::pair<bool, std::string>> body);
    void fail(const char* text);

    bool m_connected = false;
    std::unique_ptr<rz::net::FtpSession> m_ftp;
    bool m_answered = false;
    std::string m_answer;
    size_t m_answerRead = 0;
    std::string m_server;
    std::string m_user;
    std::string m_password;
    std::string m_agent;
    std::string m_lastObject;
    int m_port = 0;
    int m_kind = HTTPS;
    std::vector<PostArgument> m_postArguments;
};
