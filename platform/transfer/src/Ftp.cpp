/*
 * Keeps one libcurl handle, and with it the FTP connection, from a successful open until close.
 * open prepares the handle in a local object and logs in with an empty exchange; only then does
 * the session take it over, so a set impl_ means a login succeeded. command and store share the
 * handle, so each sets the options the other changes before it performs, and neither leaves a
 * pointer to its own data behind. A failure puts its text in error_, which a later successful
 * command or store does not clear.
 */
#include <transfer/Ftp.h>
#include <transfer/Http.h>

#include "Curl.h"

#include <win32/path.h>

#include <cstdio>
#include <sys/stat.h>

namespace rz::net {

struct FtpSession::Impl {
    CURL* curl = nullptr;
    std::string base;  // "ftp://host/"
    // libcurl writes into this buffer while the handle lives. Handing the unique_ptr over does not
    // move the object, so the address stays valid, and the destructor frees the handle before the
    // buffer goes.
    char detail[CURL_ERROR_SIZE] = {};

    ~Impl() {
        if (curl != nullptr) curl_easy_cleanup(curl);
    }
    // One exchange on the kept connection: the quoted command (if any), no listing, no transfer.
    // The command is sent as one whose refusal libcurl tolerates, so a refused folder does not
    // cost the connection; its answer decides.
    CURLcode exchange(const std::string& line) {
        curl_slist* quote = line.empty() ? nullptr : curl_slist_append(nullptr, ("*" + line).c_str());
        detail[0] = '\0';
        curl_easy_setopt(curl, CURLOPT_URL, base.c_str());
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 0L);
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(curl, CURLOPT_QUOTE, quote);
        const CURLcode code = curl_easy_perform(curl);
        // libcurl keeps only the pointer to the list, so it is taken out of the handle before the
        // list is freed.
        curl_easy_setopt(curl, CURLOPT_QUOTE, nullptr);
        curl_slist_free_all(quote);
        return code;
    }
};

FtpSession::FtpSession() = default;
FtpSession::~FtpSession() { close(); }

bool FtpSession::isOpen() const { return impl_ != nullptr; }

bool FtpSession::open(const std::string& host, const std::string& user, const std::string& password, bool allowPlain) {
    close();
    error_.clear();
    if (!isPlainHost(host)) {
        error_ = "invalid server name";
        return false;
    }
    auto impl = std::make_unique<Impl>();
    impl->curl = newHandle();
    if (impl->curl == nullptr) {
        error_ = "no transfer handle";
        return false;
    }
    CURL* curl = impl->curl;
    impl->base = "ftp://" + host + "/";
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, impl->detail);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(allowPlain ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
    curl_easy_setopt(curl, CURLOPT_FTP_USE_EPSV, 1L);
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L);
    // Folders are made current by our own commands; stores name the whole remote path.
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.c_str());
    // Without a quoted command the exchange just connects and logs in. On failure the local object
    // frees the handle, and the session stays closed.
    const CURLcode code = impl->exchange(std::string());
    if (code != CURLE_OK) {
        error_ = curlError(code, impl->detail);
        return false;
    }
    impl_ = std::move(impl);
    return true;
}

bool FtpSession::command(const std::string& line) {
    if (!impl_) {
        error_ = "not connected";
        return false;
    }
    // A line break would end the command early and let the rest be read as another one.
    if (line.find_first_of("\r\n") != std::string::npos) {
        error_ = "invalid command";
        return false;
    }
    const CURLcode code = impl_->exchange(line);
    long answer = 0;
    curl_easy_getinfo(impl_->curl, CURLINFO_RESPONSE_CODE, &answer);
    if (code != CURLE_OK) {
        error_ = curlError(code, impl_->detail);
        return false;
    }
    // A refused command still gives CURLE_OK, so the server's answer has to be checked: 250
    // passes, 550 does not.
    if (answer < 200 || answer > 399) {
        // Names only the verb, so "CWD /store/" is reported as "CWD" and arguments stay out of the
        // error text.
        error_ = "refused by the server (" + std::to_string(answer) + "): " + line.substr(0, line.find(' '));
        return false;
    }
    return true;
}

bool FtpSession::store(const std::string& localPath, const std::string& remotePath) {
    if (!impl_) {
        error_ = "not connected";
        return false;
    }
    if (remotePath.empty() || remotePath.find_first_of("\r\n") != std::string::npos) {
        error_ = "invalid remote path";
        return false;
    }
    FILE* file = std::fopen(osPath(localPath).c_str(), "rb");
    struct stat st {};
    // Opening a folder for reading can succeed, so the type is checked too. The size comes from
    // the open file itself, the one that is sent.
    if (file == nullptr || fstat(fileno(file), &st) != 0 || !S_ISREG(st.st_mode)) {
        if (file != nullptr) std::fclose(file);
        error_ = "the file cannot be read: " + localPath;
        return false;
    }
    CURL* curl = impl_->curl;
    // The whole path escaped, '/' included, so the server receives it unchanged.
    const std::string url = impl_->base + escape(remotePath);
    impl_->detail[0] = '\0';
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    // Null selects libcurl's own reader, which reads from READDATA as a FILE pointer.
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, nullptr);
    curl_easy_setopt(curl, CURLOPT_READDATA, file);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(st.st_size));
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 0L);
    // The file is closed next, so the kept handle must not go on pointing to it.
    curl_easy_setopt(curl, CURLOPT_READDATA, nullptr);
    std::fclose(file);
    if (code != CURLE_OK) error_ = curlError(code, impl_->detail);
    return code == CURLE_OK;
}

void FtpSession::close() { impl_.reset(); }

}  // namespace rz::net
