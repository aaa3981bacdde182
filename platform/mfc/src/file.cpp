#include <mfc/file.h>

#include <win32/fileapi.h>
#include <win32/path.h>
#include <win32/text.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CFile, CObject)
IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CException::CException() : m_bAutoDelete(TRUE) {}
CException::CException(BOOL autoDelete) : m_bAutoDelete(autoDelete) {}
CException::~CException() = default;

void CException::Delete() {
    if (m_bAutoDelete) delete this;
}

CFileException::CFileException(int cause, LONG osError, LPCTSTR fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}

CFileException::~CFileException() = default;

int CFileException::OsErrorToException(LONG osError) {
    switch (osError) {
    case ERROR_SUCCESS: return none;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_INVALID_HANDLE:
    case ERROR_NO_MORE_FILES: return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_NOT_SAME_DEVICE:
    case ERROR_INVALID_NAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY: return badPath;
    case ERROR_TOO_MANY_OPEN_FILES: return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_FAULT:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
    case ERROR_BUSY: return accessDenied;
    case ERROR_BAD_FORMAT: return invalidFile;
    case ERROR_DIR_NOT_EMPTY: return removeCurrentDir;
    case ERROR_READ_FAULT: return badSeek;
    case ERROR_SHARING_VIOLATION: return sharingViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return diskFull;
    default: return genericException;
    }
}

int CFileException::ErrnoToException(int errnoValue) {
    return OsErrorToException(static_cast<LONG>(RzErrnoToWin32(errnoValue)));
}

void CFileException::ThrowOsError(LONG osError, LPCTSTR fileName) {
    if (osError != 0) AfxThrowFileException(OsErrorToException(osError), osError, fileName);
}

void CFileException::ThrowErrno(int errnoValue, LPCTSTR fileName) {
    if (errnoValue != 0)
        AfxThrowFileException(ErrnoToException(errnoValue), static_cast<LONG>(RzErrnoToWin32(errnoValue)),
                              fileName);
}

void AfxThrowFileException(int cause, LONG osError, LPCTSTR fileName) {
    throw new CFileException(cause, osError, fileName);
}

namespace {

std::string absoluteProgramPath(const std::string& path) {
    if (path.empty() || rz::isAbsolute(path)) return path;
    char buf[PATH_MAX];
    if (!::getcwd(buf, sizeof buf)) return path;
    return rz::join(rz::programPath(buf), path);
}

void fillError(CFileException* error, int errnoValue, const CString& fileName) {
    if (!error) return;
    LONG os = static_cast<LONG>(RzErrnoToWin32(errnoValue));
    error->m_cause = CFileException::OsErrorToException(os);
    error->m_lOsError = os;
    error->m_strFileName = fileName;
}

}  // namespace

// ---- CFile ----

CFile::CFile() = default;

CFile::CFile(LPCTSTR fileName, UINT openFlags) {
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CFile::~CFile() {
    if (m_fd >= 0) ::close(m_fd);
}

bool CFile::openDescriptor(LPCTSTR fileName, UINT openFlags, CFileException* error) {
    std::string path = fileName ? fileName : "";
    m_strFileName = absoluteProgramPath(path);
    if (path.empty()) {
        fillError(error, ENOENT, m_strFileName);
        return false;
    }
    int flags = O_CLOEXEC;
    switch (openFlags & 3u) {
    case modeRead: flags |= O_RDONLY; break;
    case modeWrite: flags |= O_WRONLY; break;
    case modeReadWrite: flags |= O_RDWR; break;
    default:
        fillError(error, EINVAL, m_strFileName);
        return false;
    }
    if (openFlags & modeCreate) {
        flags |= O_CREAT;
        if (!(openFlags & modeNoTruncate)) flags |= O_TRUNC;
    }
    std::string os = rz::osPath(path);
    // a file opened to be read only may lie on a medium: never wait on a special file there
    DWORD readError = ERROR_SUCCESS;
    int fd = (openFlags & 3u) == modeRead && !(openFlags & modeCreate) ? rz::openPlainFile(os, readError)
                                                                        : ::open(os.c_str(), flags, 0666);
    if (fd < 0 && readError != ERROR_SUCCESS) {
        fillError(error, EACCES, m_strFileName);
        if (error) {
            error->m_lOsError = static_cast<LONG>(readError);
            error->m_cause = CFileException::OsErrorToException(error->m_lOsError);
        }
        return false;
    }
    if (fd < 0) {
        int err = errno;
        if (error) {
            fillError(error, err, m_strFileName);
            error->m_lOsError = static_cast<LONG>(rz::lastErrorForPath(err, os));
            error->m_cause = CFileException::OsErrorToException(error->m_lOsError);
        }
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        fillError(error, EACCES, m_strFileName);
        return false;
    }
    m_fd = fd;
    return true;
}

BOOL CFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error) {
    if (IsOpen()) Abort();
    return openDescriptor(fileName, openFlags, error) ? TRUE : FALSE;
}

void CFile::throwErrno(int cause, int errnoValue) const {
    AfxThrowFileException(cause, static_cast<LONG>(RzErrnoToWin32(errnoValue)), m_strFileName);
}

UINT CFile::Read(void* buffer, UINT count) {
    if (m_fd < 0) throwErrno(CFileException::genericException, EBADF);
    char* out = static_cast<char*>(buffer);
    UINT done = 0;
    while (done < count) {
        ssize_t n = ::read(m_fd, out + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            throwErrno(CFileException::ErrnoToException(errno), errno);
        }
        if (n == 0) break;
        done += static_cast<UINT>(n);
    }
    return done;
}

void CFile::Write(const void* buffer, UINT count) {
    if (m_fd < 0) throwErrno(CFileException::genericException, EBADF);
    const char* in = static_cast<const char*>(buffer);
    UINT done = 0;
    while (done < count) {
        ssize_t n = ::write(m_fd, in + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            throwErrno(CFileException::ErrnoToException(errno), errno);
        }
        done += static_cast<UINT>(n);
    }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
    if (m_fd < 0) throwErrno(CFileException::genericException, EBADF);
    int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    off_t at = ::lseek(m_fd, static_cast<off_t>(offset), whence);
    if (at < 0) throwErrno(CFileException::badSeek, errno);
    return static_cast<ULONGLONG>(at);
}

ULONGLONG CFile::GetPosition() const {
    if (m_fd < 0) throwErrno(CFileException::genericException, EBADF);
    off_t at = ::lseek(m_fd, 0, SEEK_CUR);
    if (at < 0) throwErrno(CFileException::badSeek, errno);
    return static_cast<ULONGLONG>(at);
}

ULONGLONG CFile::GetLength() const {
    if (m_fd < 0) throwErrno(CFileException::genericException, EBADF);
    struct stat st;
    if (::fstat(m_fd, &st) != 0) throwErrno(CFileException::ErrnoToException(errno), errno);
    return static_cast<ULONGLONG>(st.st_size);
}

void CFile::Flush() {
    if (m_fd < 0) return;
    if (::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS)
        throwErrno(CFileException::diskFull, errno);
}

void CFile::Close() {
    if (m_fd < 0) return;
    int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR) throwErrno(CFileException::diskFull, errno);
}

void CFile::Abort() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

CString CFile::GetFilePath() const { return m_strFileName; }

CString CFile::GetFileName() const { return CString(rz::fileName(m_strFileName.str())); }

CString CFile::GetFileTitle() const {
    std::string name = rz::fileName(m_strFileName.str());
    size_t dot = name.rfind('.');
    return CString(dot == std::string::npos ? name : name.substr(0, dot));
}

void CFile::SetFilePath(LPCTSTR path) { m_strFileName = absoluteProgramPath(path ? path : ""); }

BOOL CFile::IsOpen() const { return m_fd >= 0 ? TRUE : FALSE; }

// ---- CStdioFile ----

CStdioFile::CStdioFile() = default;

CStdioFile::CStdioFile(LPCTSTR fileName, UINT openFlags) {
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CStdioFile::~CStdioFile() {
    Abort();
    std::free(lineBuffer_);
}

BOOL CStdioFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error) {
    if (m_pStream || IsOpen()) Abort();
    if (!openDescriptor(fileName, openFlags, error)) return FALSE;
    const char* mode = "r";
    switch (openFlags & 3u) {
    case modeWrite: mode = "w"; break;  // fdopen never truncates: Open decided that already
    case modeReadWrite: mode = "r+"; break;
    default: break;
    }
    m_pStream = ::fdopen(m_fd, mode);
    if (!m_pStream) {
        int err = errno;
        CFile::Abort();
        fillError(error, err, m_strFileName);
        return FALSE;
    }
    text_ = !(openFlags & typeBinary);
    return TRUE;
}

UINT CStdioFile::Read(void* buffer, UINT count) {
    if (!m_pStream) throwErrno(CFileException::genericException, EBADF);
    char* out = static_cast<char*>(buffer);
    UINT done = 0;
    if (!text_) {
        done = static_cast<UINT>(std::fread(out, 1, count, m_pStream));
    } else {
        // CR LF comes back as LF; a CR before anything else stays.
        while (done < count) {
            int c = std::getc(m_pStream);
            if (c == EOF) break;
            if (c == '\r') {
                int next = std::getc(m_pStream);
                if (next == '\n') c = '\n';
                else if (next != EOF) std::ungetc(next, m_pStream);
            }
            out[done++] = static_cast<char>(c);
        }
    }
    if (std::ferror(m_pStream)) {
        int err = errno;
        std::clearerr(m_pStream);
        throwErrno(CFileException::genericException, err);
    }
    return done;
}

void CStdioFile::Write(const void* buffer, UINT count) {
    if (!m_pStream) throwErrno(CFileException::genericException, EBADF);
    const char* in = static_cast<const char*>(buffer);
    bool ok = true;
    if (!text_) {
        ok = std::fwrite(in, 1, count, m_pStream) == count;
    } else {
        const char* end = in + count;
        while (ok && in < end) {
            const char* lf = static_cast<const char*>(std::memchr(in, '\n', static_cast<size_t>(end - in)));
            size_t n = static_cast<size_t>((lf ? lf : end) - in);
            if (n && std::fwrite(in, 1, n, m_pStream) != n) ok = false;
            if (ok && lf && std::fwrite("\r\n", 1, 2, m_pStream) != 2) ok = false;
            in = lf ? lf + 1 : end;
        }
    }
    if (!ok) throwErrno(CFileException::genericException, errno);
}

void CStdioFile::WriteString(LPCTSTR text) {
    if (!m_pStream) throwErrno(CFileException::genericException, EBADF);
    if (!text) return;
    try {
        Write(text, static_cast<UINT>(std::strlen(text)));
    } catch (CFileException* e) {
        // MFC reports a failed string write as a full disk.
        e->m_cause = CFileException::diskFull;
        throw;
    }
}

BOOL CStdioFile::ReadString(CString& line) {
    if (!m_pStream) throwErrno(CFileException::genericException, EBADF);
    ssize_t n = ::getline(&lineBuffer_, &lineCapacity_, m_pStream);
    if (n < 0) {
        if (std::ferror(m_pStream)) {
            int err = errno;
            std::clearerr(m_pStream);
            throwErrno(CFileException::genericException, err);
        }
        return FALSE;
    }
    size_t len = static_cast<size_t>(n);
    if (len && lineBuffer_[len - 1] == '\n') {
        --len;
        if (text_ && len && lineBuffer_[len - 1] == '\r') --len;
    }
    line = std::string(lineBuffer_, len);
    return TRUE;
}

ULONGLONG CStdioFile::Seek(LONGLONG offset, UINT from) {
    if (!m_pStream) throwErrno(CFileException::genericException, EBADF);
    int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    if (::fseeko(m_pStream, static_cast<off_t>(offset), whence) != 0) throwErrno(CFileException::badSeek, errno);
    return GetPosition();
}

ULONGLONG CStdioFile::GetPosition() const {
    if (!m_pStream) throwErrno(CFileException::genericException, EBADF);
    off_t at = ::ftello(m_pStream);
    if (at < 0) throwErrno(CFileException::badSeek, errno);
    return static_cast<ULONGLONG>(at);
}

ULONGLONG CStdioFile::GetLength() const {
    if (!m_pStream) throwErrno(CFileException::genericException, EBADF);
    if (std::fflush(m_pStream) != 0) throwErrno(CFileException::diskFull, errno);
    return CFile::GetLength();
}

void CStdioFile::Flush() {
    if (m_pStream && std::fflush(m_pStream) != 0) throwErrno(CFileException::diskFull, errno);
}

void CStdioFile::Close() {
    if (!m_pStream) {
        CFile::Close();
        return;
    }
    FILE* stream = m_pStream;
    m_pStream = nullptr;
    m_fd = -1;  // fclose closes the descriptor
    if (std::fclose(stream) != 0) throwErrno(CFileException::diskFull, errno);
}

void CStdioFile::Abort() {
    if (m_pStream) {
        std::fclose(m_pStream);
        m_pStream = nullptr;
        m_fd = -1;
    }
    CFile::Abort();
}
