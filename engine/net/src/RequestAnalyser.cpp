#include <net/Request.h>
#include <net/RequestAnalyser.h>

bool RequestAnalyser::isValid(const std::string& text) { return text.size() >= CODE_LENGTH; }

std::string RequestAnalyser::getCode(const std::string& text) { return text.substr(0, CODE_LENGTH); }

std::string RequestAnalyser::getBody(const std::string& text) {
    return text.size() > CODE_LENGTH ? text.substr(CODE_LENGTH) : std::string();
}

Request* RequestAnalyser::createRequest(const std::string& code) { return new Request(code, std::string()); }

bool RequestAnalyser::setBody(Request* request, const std::string& body) {
    request->body = body;
    return true;
}

Request* RequestAnalyser::analyse(const std::string& text) {
    if (!isValid(text)) return nullptr;
    Request* request = createRequest(getCode(text));
    if (!setBody(request, getBody(text))) {
        delete request;
        return nullptr;
    }
    return request;
}

Request* RequestAnalyser::makeRequest(const std::string& code, const std::string& body) {
    Request* request = createRequest(code);
    setBody(request, body);
    return request;
}

std::string RequestAnalyser::toText(const Request* request) { return request->code + request->body; }
