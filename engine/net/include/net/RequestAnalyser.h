// The text form of a request: the code followed at once by the body, no separator, no end mark.
// A text shorter than a code gives no request.
#pragma once

#include <string>

class Request;

class RequestAnalyser {
public:
    // The longest message the channel carries, code included.
    static constexpr size_t MAX_TEXT = 4096;
    static constexpr size_t CODE_LENGTH = 4;

    virtual ~RequestAnalyser() = default;
    virtual bool isValid(const std::string& text);
    virtual std::string getCode(const std::string& text);
    virtual std::string getBody(const std::string& text);
    virtual Request* createRequest(const std::string& code);
    virtual bool setBody(Request* request, const std::string& body);

    // A new request from a received text; null when the text is not valid.
    Request* analyse(const std::string& text);
    Request* makeRequest(const std::string& code, const std::string& body);
    std::string toText(const Request* request);
};
