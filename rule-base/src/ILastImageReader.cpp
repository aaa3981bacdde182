/*
 * Base for the last-image role: the rule goes to IRuleOperator and copies are memberwise.
 */
#include <axiomet/ILastImageReader.h>

ILastImageReader::ILastImageReader(IRule* rule) : IRuleOperator(rule) {}

ILastImageReader::ILastImageReader(const ILastImageReader& other) = default;

ILastImageReader& ILastImageReader::operator=(const ILastImageReader& other) = default;

ILastImageReader::~ILastImageReader() = default;
