/*
 * Builds the two subjects for attribute and preview panes and hands each a matching filter. Both
 * mix in FilePaneState with opposite flags, and only the preview subject owns heap data.
 */
#include <tarrow/PreviewSubjectFilters.h>
#include <tarrow/PreviewSubjects.h>

AttribBaseSubject::AttribBaseSubject(unsigned int productID) : Subject(productID) {}

AttribBaseSubject::~AttribBaseSubject() = default;

PreviewBaseSubject::PreviewBaseSubject(unsigned int productID) : Subject(productID) {}

PreviewBaseSubject::~PreviewBaseSubject() = default;

FileAttribSubject::FileAttribSubject(unsigned int productID)
    : AttribBaseSubject(productID), FilePaneState(true, false) {}

FileAttribSubject::~FileAttribSubject() = default;

SubjectFilter* FileAttribSubject::createFilter() {
    return new FileAttribSubjectFilter(this);
}

FilePreviewSubject::FilePreviewSubject(unsigned int productID)
    : PreviewBaseSubject(productID), FilePaneState(false, true), m_redBar(new REDBAR_INFO) {}

// Whatever m_redBar points to at this moment is freed here, so code that replaces it must supply
// an object made with new.
FilePreviewSubject::~FilePreviewSubject() {
    delete m_redBar;
}

SubjectFilter* FilePreviewSubject::createFilter() {
    return new FilePreviewSubjectFilter(this);
}
