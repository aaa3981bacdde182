/*
 * Keeps a pointer to another object and a one-character number as a role; they start as null and
 * zero. The pointer is not owned: the destructor leaves the object alone and a copy points at the
 * same one, so callers must keep it alive.
 */
#include <tholm/DmRorozCancelDrawingFile.h>

DmRorozCancelDrawingFile::DmRorozCancelDrawingFile(ROROZ_TYPE type, IRoroz* core)
    : IRorozCoreRole(type, core), m_motoRoroz(nullptr), m_no(0) {}

DmRorozCancelDrawingFile::DmRorozCancelDrawingFile(ROROZ_TYPE type)
    : IRorozCoreRole(type), m_motoRoroz(nullptr), m_no(0) {}

DmRorozCancelDrawingFile::DmRorozCancelDrawingFile(const DmRorozCancelDrawingFile& other) = default;

DmRorozCancelDrawingFile& DmRorozCancelDrawingFile::operator=(const DmRorozCancelDrawingFile& other) = default;

DmRorozCancelDrawingFile::~DmRorozCancelDrawingFile() = default;

IRoroz* DmRorozCancelDrawingFile::getMotoRoroz() const { return m_motoRoroz; }

void DmRorozCancelDrawingFile::setMotoRoroz(IRoroz* object) { m_motoRoroz = object; }

char DmRorozCancelDrawingFile::getNo() const { return m_no; }

void DmRorozCancelDrawingFile::setNo(char no) { m_no = no; }
