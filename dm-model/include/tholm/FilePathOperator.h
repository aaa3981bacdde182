// Writes a registered file's path, upper-cased (ASCII letters only), into the items of the
// object's XML data that the schema marks with special 11, and into its real-file role.
#pragma once

#include <string>

class IRoroz;

class FilePathOperator {
public:
    FilePathOperator();
    FilePathOperator(const FilePathOperator& other);
    FilePathOperator& operator=(const FilePathOperator& other);
    virtual ~FilePathOperator();

    // False when either place could not be written; the real-file role is then left alone
    // if the XML data failed.
    virtual bool setPath(IRoroz* object, std::string path);

protected:
    // True for an object without XML data.
    virtual bool setDataPath(IRoroz* object, std::string path);
    // True for an object without a real-file role.
    virtual bool setRealPath(IRoroz* object, std::string path);
};
