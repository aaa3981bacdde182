// What the work-area files share: where they lie ("WorkPath"/WORK/<name>), how their XML
// documents are saved and loaded with the two failure messages, and reading element children
// and texts of a file whose whitespace between elements was kept as text nodes.
#pragma once

#include <quenta/XmlDOMDocument.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Properties;

namespace garnox {

extern const char* const kSerializeFailed;    // "%sのシリアライズに失敗しました。"
extern const char* const kDeserializeFailed;  // "%sのデシリアライズに失敗しました。"

// The file in the WORK folder of the current "WorkPath"; empty when "WorkPath" is missing or
// not absolute, so nothing is ever read or written relative to the current folder.
std::string workFilePath(Properties& properties, const std::string& fileName);

// A new document object with an empty document of that root.
std::unique_ptr<XmlDOMDocument> newWorkDocument(const std::string& rootName);

// Saves (indented, atomically: the previous file stays whole on failure); logs the
// serialisation failure with the path and answers false when it cannot.
bool saveWorkDocument(XmlDOMDocument& document, const std::string& path);

// Loads without validation; logs the deserialisation failure with the path and answers null
// when it cannot.
std::unique_ptr<XmlDOMDocument> loadWorkDocument(const std::string& path);
// The same without the log entry, for a caller that logs later.
std::unique_ptr<XmlDOMDocument> readWorkDocument(const std::string& path);
// A large file whose root holds a long list, read as readWorkDocument reads, parsed side by side
// in parts, each a run of the root's children in order (one part when the file is small or
// cannot be cut); empty when it cannot be read.
std::vector<std::unique_ptr<XmlDOMDocument>> readWorkDocumentParts(const std::string& path);

void logFailure(const char* format, const std::string& what);
// Logs the serialisation failure of the file `path` with the system's reason (`error`, the last
// error of the failed write; a general write fault when it is 0).
void logSaveFailure(const std::string& path, uint32_t error);

// The last save failure of a work-area or register file ("<file> : <reason>"), kept for the
// message of the save that it failed; forgotten when a save begins.
void noteSaveFailure(const std::string& path, uint32_t error);
std::string lastSaveFailure();
void forgetSaveFailure();

// Element children only: whitespace, comments and instructions between them do not count.
Xcs270XmlNode firstChildElement(const Xcs270XmlNode& node);
Xcs270XmlNode nextSiblingElement(const Xcs270XmlNode& node);

// The text of an element: its text and CDATA children joined; empty when it has none.
std::string elementText(const Xcs270XmlNode& element);

// The leading decimal digits of a text as a number; 0 when there are none. Values beyond 32
// bits are cut to the largest.
uint32_t leadingNumber(const std::string& text);

}  // namespace garnox
