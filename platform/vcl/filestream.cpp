#include "platform/vcl/filestream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/vcl/sysutils.h"
#include "platform/win/drives.h"

void TStream::ReadBuffer(void* buffer, long count) {
  if (count != 0 && Read(buffer, count) != count) throw EInOutError("Lesefehler");
}

void TStream::WriteBuffer(const void* buffer, long count) {
  if (count != 0 && Write(buffer, count) != count) throw EInOutError("Schreibfehler");
}

long TStream::Size() {
  long here = Seek(0, 1);
  long size = Seek(0, 2);
  // Measuring moves the position to the end, so it has to be put back.
  Seek(here, 0);
  return size;
}

long TStream::CopyFrom(TStream& source, long count) {
  if (count == 0) {
    source.SetPosition(0);
    count = source.Size();
  }
  std::vector<char> buffer(61440);
  long left = count;
  while (left > 0) {
    long n = left < long(buffer.size()) ? left : long(buffer.size());
    source.ReadBuffer(buffer.data(), n);
    WriteBuffer(buffer.data(), n);
    left -= n;
  }
  return count;
}

TFileStream::TFileStream(const std::string& fileName, unsigned short mode) : fileName_(fileName) {
  std::string host = DosToHost(fileName);
  // Has to be tested first: the low two bits of fmCreate are 3, which would be taken for read-only
  // below.
  if (mode == fmCreate) {
    // A new file, not the old one rewritten: a reader of the old file (the same file given as
    // source and target, or a link to it) still reads it whole.
    struct stat st;
    // lstat looks at a link itself, not at its target. A directory is left in place, and the open
    // then fails.
    if (!host.empty() && lstat(host.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) unlink(host.c_str());
    if (!host.empty()) fd_ = open(host.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) throw EFCreateError(FmtStr(SFCreateError(), fileName));
    return;
  }
  int flags = (mode & 3) == fmOpenWrite ? O_WRONLY : (mode & 3) == fmOpenReadWrite ? O_RDWR : O_RDONLY;
  if (!host.empty()) fd_ = open(host.c_str(), flags | O_CLOEXEC);
  struct stat st;
  // Linux lets a directory be opened for reading. It is closed here because the destructor does
  // not run when a constructor throws.
  if (fd_ >= 0 && fstat(fd_, &st) == 0 && S_ISDIR(st.st_mode)) {
    close(fd_);
    fd_ = -1;
  }
  if (fd_ < 0) throw EFOpenError(FmtStr(SFOpenError(), fileName));
}

TFileStream::~TFileStream() {
  if (fd_ >= 0) close(fd_);
}

long TFileStream::Read(void* buffer, long count) {
  long done = 0;
  while (done < count) {
    ssize_t n = read(fd_, static_cast<char*>(buffer) + done, std::size_t(count - done));
    // A call interrupted by a signal is repeated; an error or the end of the file stops the loop
    // with the bytes moved so far.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += n;
  }
  return done;
}

long TFileStream::Write(const void* buffer, long count) {
  long done = 0;
  while (done < count) {
    ssize_t n = write(fd_, static_cast<const char*>(buffer) + done, std::size_t(count - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += n;
  }
  return done;
}

long TFileStream::Seek(long offset, int origin) {
  int whence = origin == 1 ? SEEK_CUR : origin == 2 ? SEEK_END : SEEK_SET;
  off_t at = lseek(fd_, offset, whence);
  return at < 0 ? -1 : long(at);
}
