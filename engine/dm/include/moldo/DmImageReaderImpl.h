// The reader of one ordering-documents management file (role 11 of a rule). This form carries
// what the reading driver hands it (the driver as parent item, the parsed document, the path,
// the medium number and the file information) and the end-of-reading step; loading the file and
// creating its objects are not part of it yet: `action` succeeds and `createChildren` adds nothing.
#pragma once

#include <moldo/ImageReaderImpl.h>

class IImageReadItem;
class XmlDOMDocument;

class DmImageReaderImpl : public ImageReaderImpl {
public:
    explicit DmImageReaderImpl(IRule* rule);
    ~DmImageReaderImpl() override;

    bool action() override;
    int createChildren(IImageReadItem* parent, std::list<IImageReadItem*>& items) override;

    // The item (the driver) the reader reports to; not owned.
    virtual void setParent(IImageReadItem* parent);
    virtual IImageReadItem* getParent() const;
    // The management file's document that the driver parsed; not owned, kept by the driver.
    virtual void setDomNode(XmlDOMDocument* document);
    virtual XmlDOMDocument* getDomNode() const;
    // The step after the last medium; true.
    virtual bool lastAction();

protected:
    IImageReadItem* m_parent;
    XmlDOMDocument* m_domNode;
};
