// Steps that the delivered-data reading job and the ordering-documents reading driver take alike:
// the default structure master of a class of work, the root object of a delivery tree made from
// it, the index file of a medium folder found without regard to case, the shipped DTD put beside
// a work copy that came without its own, and the start of a reader of a folder's own files.
#pragma once

#include <garnox/SPEC_INFO.h>

#include <functional>
#include <memory>
#include <string>

class HierarchyManager;
class IMaster;
class LoadMapMasterOperator;
class XmlDOMDocument;
class XmlFileInfoReader;
struct XMLFILE_INFO;
class ObjectManager;
class SpecOperator;

namespace moldo {
namespace reader {

// The structure master (102) of the "default" spec of the class `spec` is set to, read from the
// master folder of the product (the active one unless given); null when the class names none or
// it cannot be read.
std::unique_ptr<IMaster> defaultStructure(SpecOperator& spec);
std::unique_ptr<IMaster> defaultStructure(SpecOperator& spec, unsigned int product);

// The guideline record of the default rule (guideline key and control name "default", rule id "0") under
// the class, as the rules factory loads it.
SPEC_INFO defaultSpecRecord(const std::string& specClass);

// Sets `spec` to `specClass` and makes the root object of a tree: kind 0 with the role bits of
// record 0 of the class's default structure master, made by `objects` and appended without parent
// to `hierarchy`. False when the class, the master or the tree refuses.
bool createRootObject(SpecOperator& spec, const std::string& specClass, ObjectManager& objects,
                      HierarchyManager& hierarchy);

// The name, as the folder spells it, of the first file of `folder` (in listing order) whose name
// equals `name` without regard to case; empty when there is none. A symbolic link, named pipe,
// device or socket is no file here: a medium's links are never followed. `listed` is false when
// the folder cannot be listed.
std::string findFileNoCase(const std::string& folder, const std::string& name, bool& listed);

// The DTD that the master ships for a management file's guideline, as its header names it: the
// load map's entries for its file name, DTD and version (those that list the guideline the file
// names, when there are such), the DTD of that name in the folder of the first entry's schema
// master that has it. Empty when the header names no plain DTD name or the master has none.
std::string shippedDtdOf(LoadMapMasterOperator& loadMap, const std::string& xmlPath, const XMLFILE_INFO& header);
// The same, with the path of the schema master beside the DTD found (empty when none is found).
std::string shippedDtdOf(LoadMapMasterOperator& loadMap, const std::string& xmlPath, const XMLFILE_INFO& header,
                         std::string& schemaMaster);

// Whether the shipped DTD of that name equals the one the guideline's publisher issues: its schema
// master names it in a "PUBLISHED" header element. Without the mark the grammar is ours, not
// checked against the published DTD, and the log must not call it published.
bool isPublishedDtd(XmlDOMDocument& schemaMaster, const std::string& dtdName);
// The same for the schema master at that path; false when it cannot be read.
bool isPublishedDtd(const std::string& schemaMasterPath, const std::string& dtdName);
// "媒体に含まれる[%s]は…一致していない可能性があります。" for a medium's DTD that differs from the shipped
// one, worded by whether the shipped one is the published DTD.
std::string dtdDiffersMessage(const std::string& dtdName, bool published);

// Makes `reader` read a management file as with the DTD its guideline publishes (deliveries are
// often handed over without their DTDs, or with others): a work copy inside `workRoot` without
// a DTD beside it gets the shipped one copied there (the log names the copy as the disk spells
// it); a file whose DTD beside it is another, or that lies outside the work area (a medium is
// never written), is validated against the shipped one in its place. Nothing changes when the
// master ships no DTD for the file.
void readWithShippedDtd(LoadMapMasterOperator& loadMap, XmlFileInfoReader& reader, const std::string& xmlPath,
                        const std::string& workRoot);
// The same for a file read where it lies (a medium's), with the product's load map; nothing is
// written, and nothing changes when the load map cannot be read.
void readWithShippedDtd(XmlFileInfoReader& reader, const std::string& xmlPath);

// Runs a reader's start from its constructor, which runs no destructor when it throws: `release`
// frees what `start` made when the start answers false (GarnoxException "初期化に失敗しました。"
// is thrown then) or throws (its exception goes on).
void startOrRelease(const std::function<bool()>& start, const std::function<void()>& release);

}  // namespace reader
}  // namespace moldo
