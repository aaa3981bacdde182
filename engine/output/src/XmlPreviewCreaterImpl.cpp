#include <moldo/XmlPreviewCreaterImpl.h>

XmlPreviewCreaterImpl::XmlPreviewCreaterImpl(IRule* rule) : IXmlPreviewCreater(rule) {}

XmlPreviewCreaterImpl::XmlPreviewCreaterImpl(const XmlPreviewCreaterImpl& other) = default;

XmlPreviewCreaterImpl& XmlPreviewCreaterImpl::operator=(const XmlPreviewCreaterImpl& other) = default;

XmlPreviewCreaterImpl::~XmlPreviewCreaterImpl() = default;

// Makes no preview yet: the reading tree only needs the step to succeed.
bool XmlPreviewCreaterImpl::action() { return true; }

void XmlPreviewCreaterImpl::setIRoroz(IRoroz* object) { m_pRoroz = object; }

bool XmlPreviewCreaterImpl::copyRorozFiles(IRoroz*, std::string& xslCopy, std::string& schemaCopy) {
    xslCopy.clear();
    schemaCopy.clear();
    return false;
}
