// Steps shared by the writers of the inspected tree and of its folders' attribute files.
#pragma once

#include <quenta/Xcs270XmlDocument.h>

#include <string>

class IRoroz;
class ViewNode;

namespace inspectedtree {

// Appends the element `name` to parent, with the text as its text node (none for an empty text
// unless alwaysText).
void appendText(Xcs270XmlDocument& xml, Xcs270XmlNode& parent, const char* name, const std::string& text,
                bool alwaysText = false);

// Whether path lies below folder, ASCII case ignored as the file operations compare names, '\' and
// '/' both separators; rest is then what follows the folder and its separator. The folder itself
// and a path outside it (also one that merely starts with the folder's letters) are not below.
bool pathBelow(const std::string& path, const std::string& folder, std::string& rest);

// The name of the delivery's top folder that holds the object: its ancestor right below the root
// (or below the medium's root folder, which stands for the root), when that is a folder; empty
// otherwise.
std::string topFolderName(IRoroz* object);

// Whether a file node lies anywhere below the node: a heading with nothing below it (a category no
// file of the delivery falls in) is not shown.
bool hasFileBelow(ViewNode* node);

}  // namespace inspectedtree
