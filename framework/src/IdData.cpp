/*
 * Pairs a numeric id with a file text, the id being 0 by default.
 */
#include <garnox/IdData.h>

IdData::IdData() : m_id(0) {}

IdData::IdData(unsigned int id, const std::string& file) : m_id(id), m_file(file) {}

IdData::IdData(const IdData& other) = default;

IdData& IdData::operator=(const IdData& other) = default;

IdData::~IdData() = default;
