/*
 * Walks the nodes from a start node in document order through a Xerces node iterator, putting each
 * question of that iterator to the caller's filter, if there is one, through a bridge. A null
 * start node leaves the iterator null, and nextNode then returns a null node.
 */
#include <quenta/Xcs270XmlNodeIterator.h>

#include "QuentaPlatform.h"

using namespace quenta;

Xcs270XmlFilter::~Xcs270XmlFilter() = default;

namespace {

// Hands the DOM's filter questions to the caller's filter.
class FilterBridge : public X::DOMNodeFilter {
public:
    explicit FilterBridge(Xcs270XmlFilter* filter) : filter_(filter) {}

    FilterAction acceptNode(const X::DOMNode* node) const override {
        switch (filter_->acceptNode(Xcs270XmlNode(const_cast<X::DOMNode*>(node)))) {
        case Xcs270XmlFilter::FILTER_ACCEPT: return FILTER_ACCEPT;
        case Xcs270XmlFilter::FILTER_REJECT: return FILTER_REJECT;
        // A node iterator treats reject like skip: the children of a rejected node are still
        // visited.
        default: return FILTER_SKIP;
        }
    }

private:
    // Not owned: the caller's filter must live as long as the iterator that asks it.
    Xcs270XmlFilter* filter_;
};

}  // namespace

struct Xcs270XmlNodeIterator::Impl {
    std::unique_ptr<FilterBridge> bridge;
    X::DOMNodeIterator* iterator = nullptr;
};

Xcs270XmlNodeIterator::Xcs270XmlNodeIterator(const Xcs270XmlNode& start, Xcs270XmlFilter* filter,
                                             uint32_t whatToShow)
    : impl_(new Impl) {
    X::DOMNode* root = start.domNode();
    if (root == nullptr) return;
    // getOwnerDocument is null for a document node, so a document serves as its own.
    X::DOMDocument* document = root->getNodeType() == X::DOMNode::DOCUMENT_NODE
                                   ? static_cast<X::DOMDocument*>(root)
                                   : root->getOwnerDocument();
    if (filter) impl_->bridge.reset(new FilterBridge(filter));
    impl_->iterator = domCall([&] {
        return document->createNodeIterator(root, static_cast<X::DOMNodeFilter::ShowType>(whatToShow),
                                            impl_->bridge.get(), false);
    });
}

Xcs270XmlNodeIterator::~Xcs270XmlNodeIterator() {
    // Released while the bridge it points to still exists.
    if (impl_->iterator) impl_->iterator->release();
}

Xcs270XmlNode Xcs270XmlNodeIterator::nextNode() {
    if (impl_->iterator == nullptr) return Xcs270XmlNode();
    return Xcs270XmlNode(domCall([&] { return impl_->iterator->nextNode(); }));
}
