/*
 * Connects the management-file reader to this edition's data-folder operator, which in turn makes
 * the test-folder objects.
 */
#include <pedreld/ImageReader.h>

#include <pedreld/DataFolderRegisterOperator.h>

#include <new>

namespace mlit_doboku_kouji_BORING_TEST_H28_10 {

ImageReader::ImageReader(IRule* rule) : mlit_doboku_kouji_BORING_TEST_H20_08::ImageReader(rule) {}

ImageReader::~ImageReader() = default;

// The operator starts without a node or master; a failed allocation gives null instead of
// throwing.
mlit_doboku_kouji_BORING_TEST_H15_07::DataFolderRegisterOperator* ImageReader::createDataFolderRegisterOperator() {
    return new (std::nothrow) DataFolderRegisterOperator(nullptr, getIRule(), nullptr);
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H28_10
