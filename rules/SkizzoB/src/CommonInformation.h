// The common information of a drawing management file: every element the file holds before its
// first drawing record, in document order, with its name, whether its parent is "共通情報", and
// its texts. The comparison checker is made for every drawing record; the walk of the management
// file's document is made once and held for the rule with what a reading shares, and made again
// when the file holds another document (replaced, or loaded again from its cache) or names another
// file (path, checksum, size).
#pragma once

#include <quenta/Xcs270XmlNode.h>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

class ControlXmlFile;
class IRule;

namespace mlit_doboku_sekkei_drawing_H16_06 {

class CommonInformation {
public:
    struct Element {
        std::string name;
        bool belowCommon = false;
        // the text of the first child when that child is text
        bool leadingIsText = false;
        std::string leadingText;
        // the first child that is text, empty without one (as a record's values are read)
        std::string firstText;
    };

    // The elements below the node up to the first element named `drawing` (an empty name: to the
    // end); none below a null node. Null when the document cannot be walked.
    static std::shared_ptr<const CommonInformation> walk(const Xcs270XmlNode& node, const std::string& drawing);
    // The same for the document element of the file's document, shared by the checkers of the
    // rule; `drawing` is asked only when the document is walked.
    static std::shared_ptr<const CommonInformation> ofFile(IRule* rule, ControlXmlFile& file, const Xcs270XmlNode& root,
                                                           const std::function<std::string()>& drawing);

    const std::vector<Element>& elements() const { return m_elements; }
    // Appends the leading texts of the elements of that name (letter case aside), in order; with
    // `belowCommonOnly` only those directly below "共通情報".
    void leadingTexts(const std::string& name, bool belowCommonOnly, std::list<std::string>& values) const;
    // Whether an element of that name (letter case aside) has the value as its first text.
    bool hasFirstText(const std::string& name, const std::string& value) const;

private:
    std::vector<Element> m_elements;
};

}  // namespace mlit_doboku_sekkei_drawing_H16_06
