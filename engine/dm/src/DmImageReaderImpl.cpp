#include <moldo/DmImageReaderImpl.h>

DmImageReaderImpl::DmImageReaderImpl(IRule* rule) : ImageReaderImpl(rule), m_parent(nullptr), m_domNode(nullptr) {}

DmImageReaderImpl::~DmImageReaderImpl() = default;

bool DmImageReaderImpl::action() { return true; }

int DmImageReaderImpl::createChildren(IImageReadItem*, std::list<IImageReadItem*>& items) {
    return static_cast<int>(items.size());
}

void DmImageReaderImpl::setParent(IImageReadItem* parent) { m_parent = parent; }

IImageReadItem* DmImageReaderImpl::getParent() const { return m_parent; }

void DmImageReaderImpl::setDomNode(XmlDOMDocument* document) { m_domNode = document; }

XmlDOMDocument* DmImageReaderImpl::getDomNode() const { return m_domNode; }

bool DmImageReaderImpl::lastAction() { return true; }
