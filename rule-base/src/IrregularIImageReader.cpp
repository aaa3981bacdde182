/*
 * Base of the irregular image-reading role; its rule lives in the IRuleOperator part, and copies
 * share that rule.
 */
#include <axiomet/IrregularIImageReader.h>

IrregularIImageReader::IrregularIImageReader(IRule* rule) : IRuleOperator(rule) {}

IrregularIImageReader::IrregularIImageReader(const IrregularIImageReader& other) = default;

IrregularIImageReader& IrregularIImageReader::operator=(const IrregularIImageReader& other) = default;

IrregularIImageReader::~IrregularIImageReader() = default;
