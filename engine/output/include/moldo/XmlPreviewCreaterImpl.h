// Role 9: the HTML preview of a management file. Set the management-file object with
// setIRoroz, then action makes its preview.
#pragma once

#include <axiomet/IXmlPreviewCreater.h>

#include <string>

class IRoroz;

class XmlPreviewCreaterImpl : public IXmlPreviewCreater {
public:
    explicit XmlPreviewCreaterImpl(IRule* rule);
    XmlPreviewCreaterImpl(const XmlPreviewCreaterImpl& other);
    XmlPreviewCreaterImpl& operator=(const XmlPreviewCreaterImpl& other);
    ~XmlPreviewCreaterImpl() override;

    bool action() override;
    // The object is not owned.
    virtual void setIRoroz(IRoroz* object);
    virtual bool copyRorozFiles(IRoroz* object, std::string& xslCopy, std::string& schemaCopy);

protected:
    IRoroz* m_pRoroz = nullptr;
};
