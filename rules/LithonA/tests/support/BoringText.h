// The text of the geology chapter's files as the tests and the benchmark write them: a boring
// exchange data file whose title information the checks accept, and a boring record of BORING.XML.
#pragma once

#include <map>
#include <string>

namespace boring_test {

// A boring exchange data file (CP932): the title information with every element filled in (values
// that the checks accept), those of `title` replacing them, and `core` (the records of コア情報,
// written out) or, when empty, one 土質岩種区分 and one 色調 record.
std::string bedXml(const std::map<std::string, std::string>& title = {}, const std::string& core = std::string(),
                   const std::string& doctype = "<!DOCTYPE ボーリング情報 SYSTEM \"BED0201.DTD\">");
// The one 土質岩種区分 record the default core holds: the grammar asks for at least one layer
// before every other record of コア情報.
std::string layerRecord();
// A boring record of BORING.XML (CP932 element text).
std::string boringRecord(const std::string& serial, const std::map<std::string, std::string>& values = {});

}  // namespace boring_test
