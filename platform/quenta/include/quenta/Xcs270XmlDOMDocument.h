// The document object of the wrapper over Xerces-C (see XmlDOMDocument for the operations).
#pragma once

#include <quenta/XmlDOMDocument.h>

#include <memory>

namespace quenta {
struct AttributeOrderTable;
}

class Xcs270XmlDOMDocument : public XmlDOMDocument {
public:
    Xcs270XmlDOMDocument();
    ~Xcs270XmlDOMDocument() override;
    Xcs270XmlDOMDocument(const Xcs270XmlDOMDocument&) = delete;
    Xcs270XmlDOMDocument& operator=(const Xcs270XmlDOMDocument&) = delete;

    bool load(const std::string& path, std::list<XMLERROR_TYPE>* errors, bool validate) override;
    bool load(const std::string& path, bool validate) override;
    bool save(const std::string& path, bool flag) override;
    bool isLoaded() const override;
    void setOutputOption(bool indent) override;
    bool setStyleSheet(const std::string& xslName) override;
    bool setDocumentType(const std::string& dtdName, bool flag) override;

    bool createDocument(const std::string& rootName) override;
    Xcs270XmlDocument& getDocument() override;
    std::string getPath() const override;

    bool setXmlData(const std::string& name, const std::string& value, bool create) override;
    std::string getXmlData(const std::string& name) override;
    bool setXmlData(const std::string& name, const std::list<std::string>& values) override;
    bool getXmlData(const std::string& name, std::list<std::string>& values) override;

private:
    void adopt(XERCES_CPP_NAMESPACE::DOMDocument* document);

    Xcs270XmlDocument document_;
    std::string path_;
    std::string encoding_;  // written in the declaration on save
    bool crlf_ = true;      // line ends of the saved file
    bool utf8Bom_ = false;  // the loaded file began with a UTF-8 byte order mark
    bool indent_ = false;
    std::unique_ptr<quenta::AttributeOrderTable> attributeOrder_;  // as the loaded file had them
};
