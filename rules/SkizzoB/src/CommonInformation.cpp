#include "CommonInformation.h"

#include "ReadingShare.h"

#include <garnox/ControlXmlFile.h>

#include <win32/mbstring.h>

#include <cstdint>
#include <mutex>

namespace mlit_doboku_sekkei_drawing_H16_06 {

namespace {

const char* const kCommonInformation = "共通情報";

// The walk of the last document asked for the rule, with what tells that document apart.
class HeldWalk {
public:
    std::shared_ptr<const CommonInformation> of(ControlXmlFile& file, const Xcs270XmlNode& root,
                                                const std::function<std::string()>& drawing) {
        Key key{&file, file.documentIdentity(), root.domNode(), file.getPath(), file.getHash(), file.getSize()};
        {
            std::lock_guard<std::mutex> guard(m_lock);
            if (m_held && m_key == key) return m_walk;
        }
        std::shared_ptr<const CommonInformation> walk = CommonInformation::walk(root, drawing());
        std::lock_guard<std::mutex> guard(m_lock);
        m_held = true;
        m_key = std::move(key);
        m_walk = walk;
        return walk;
    }

private:
    struct Key {
        const ControlXmlFile* file = nullptr;
        const void* document = nullptr;
        const void* root = nullptr;
        std::string path;
        uint32_t hash = 0;
        int64_t size = 0;
        bool operator==(const Key& other) const {
            return file == other.file && document == other.document && root == other.root && hash == other.hash &&
                   size == other.size && path == other.path;
        }
    };

    std::mutex m_lock;
    bool m_held = false;
    Key m_key;
    // null for a document that could not be walked
    std::shared_ptr<const CommonInformation> m_walk;
};

}  // namespace

std::shared_ptr<const CommonInformation> CommonInformation::walk(const Xcs270XmlNode& node, const std::string& drawing) {
    auto common = std::make_shared<CommonInformation>();
    if (node.isNull()) return common;
    std::vector<Element>& elements = common->m_elements;
    // a management file's common information holds some ten elements
    elements.reserve(16);
    try {
        const Xcs270XmlNode top = node.getParentNode();
        Xcs270XmlNode current = node;
        Xcs270XmlNode lastParent;
        bool lastBelowCommon = false;
        while (!current.isNull()) {
            bool enter = true;
            if (current.getNodeType() == Xcs270XmlNode::ELEMENT_NODE) {
                std::string name = current.getValue();
                if (!drawing.empty() && rz::mbEqualsNoCase(name, drawing)) {
                    // the drawings begin: nothing after them belongs to the common information
                    Xcs270XmlNode up = current.getParentNode();
                    current = Xcs270XmlNode();
                    while (!up.isNull() && up != top) {
                        const Xcs270XmlNode next = up.getNextSibling();
                        if (!next.isNull()) {
                            current = next;
                            break;
                        }
                        up = up.getParentNode();
                    }
                    continue;
                }
                Element element;
                element.name = std::move(name);
                // siblings share their parent: its name is read once for them
                const Xcs270XmlNode parent = current.getParentNode();
                if (parent != lastParent) {
                    lastParent = parent;
                    lastBelowCommon = !parent.isNull() && parent.getNodeType() == Xcs270XmlNode::ELEMENT_NODE &&
                                      rz::mbEqualsNoCase(parent.getValue(), kCommonInformation);
                }
                element.belowCommon = lastBelowCommon;
                const Xcs270XmlNode first = current.getFirstChild();
                element.leadingIsText = !first.isNull() && first.getNodeType() == Xcs270XmlNode::TEXT_NODE;
                if (element.leadingIsText) element.leadingText = first.getValue();
                for (Xcs270XmlNode child = first; !child.isNull(); child = child.getNextSibling()) {
                    if (child.getNodeType() == Xcs270XmlNode::TEXT_NODE) {
                        element.firstText = element.leadingIsText ? element.leadingText : child.getValue();
                        break;
                    }
                }
                elements.push_back(std::move(element));
            } else {
                enter = false;
            }
            Xcs270XmlNode next = enter ? current.getFirstChild() : Xcs270XmlNode();
            while (next.isNull() && !current.isNull()) {
                next = current.getNextSibling();
                if (!next.isNull()) break;
                current = current.getParentNode();
                if (current == top) current = Xcs270XmlNode();
            }
            current = next;
        }
    } catch (...) {
        return nullptr;
    }
    return common;
}

std::shared_ptr<const CommonInformation> CommonInformation::ofFile(IRule* rule, ControlXmlFile& file,
                                                                   const Xcs270XmlNode& root,
                                                                   const std::function<std::string()>& drawing) {
    const std::shared_ptr<HeldWalk> held = sharedForReading<HeldWalk>(rule, "common information");
    if (!held) return walk(root, drawing());
    return held->of(file, root, drawing);
}

void CommonInformation::leadingTexts(const std::string& name, bool belowCommonOnly,
                                     std::list<std::string>& values) const {
    for (const Element& element : m_elements) {
        if (element.leadingIsText && (element.belowCommon || !belowCommonOnly) && rz::mbEqualsNoCase(element.name, name))
            values.push_back(element.leadingText);
    }
}

bool CommonInformation::hasFirstText(const std::string& name, const std::string& value) const {
    for (const Element& element : m_elements) {
        if (element.firstText == value && rz::mbEqualsNoCase(element.name, name)) return true;
    }
    return false;
}

}  // namespace mlit_doboku_sekkei_drawing_H16_06
