#include <pedrela/ElementText.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

const std::string& ElementText::text() const {
    static const std::string none;
    return textChild ? value : none;
}

const ElementText& ElementTexts::of(const Xcs270XmlNode& element) {
    if (!element.isNull() && element == m_node) return m_text;
    m_node = element;
    m_text.name = element.isNull() ? std::string() : element.getValue();
    const Xcs270XmlNode first = element.isNull() ? Xcs270XmlNode() : element.getFirstChild();
    m_text.hasChild = !first.isNull();
    m_text.textChild = m_text.hasChild && first.getNodeType() == Xcs270XmlNode::TEXT_NODE;
    m_text.value = m_text.hasChild ? first.getValue() : std::string();
    return m_text;
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
