// The reader of the soil-test management file of December 2008: each soil-test record also names
// the folder's result list file and list data file (kind 5101), registered ahead of its data
// folder. A record whose list file or list data file is already in the tree adds nothing after it
// (a second medium repeats the first's).
#pragma once

#include <pedrela/ImageReader.h>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

class RZ_EXPORT ImageReader : public mlit_doboku_kouji_BORING_TEST_H15_07::ImageReader {
public:
    explicit ImageReader(IRule* rule);
    ~ImageReader() override;

protected:
    // The list file, the list data file, then July 2003's data folder; true.
    bool registBrgFolder(unsigned int section, Xcs270XmlNode& element) override;
    // This edition's, whose test folders register their sketches by group.
    mlit_doboku_kouji_BORING_TEST_H15_07::DataFolderRegisterOperator* createDataFolderRegisterOperator() override;

private:
    // Registers the file the record's first element `name` names; false when it is in the tree already.
    bool registListFile(Xcs270XmlNode& element, const char* name);
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
