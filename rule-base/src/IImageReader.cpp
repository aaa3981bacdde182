/*
 * Base of an image-reading role, which only passes its rule to IRuleOperator.
 */
#include <axiomet/IImageReader.h>

IImageReader::IImageReader(IRule* rule) : IRuleOperator(rule) {}

IImageReader::IImageReader(const IImageReader& other) = default;

IImageReader& IImageReader::operator=(const IImageReader& other) = default;

IImageReader::~IImageReader() = default;
