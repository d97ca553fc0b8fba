#pragma once
// Streams: the file stream that copies files, named by DOS paths.
#include <cstdint>
#include <string>

#include "platform/vcl/classes.h"

enum : unsigned short {
  fmOpenRead = 0x0000, fmOpenWrite = 0x0001, fmOpenReadWrite = 0x0002, fmCreate = 0xFFFF,
};

class TStream : public TObject {
 public:
  // Bytes moved; 0 at the end. Read/Write raise nothing, ReadBuffer/WriteBuffer raise on a short move.
  virtual long Read(void* buffer, long count) = 0;
  virtual long Write(const void* buffer, long count) = 0;
  virtual long Seek(long offset, int origin) = 0;  // origin 0 start, 1 current, 2 end
  void ReadBuffer(void* buffer, long count);
  void WriteBuffer(const void* buffer, long count);
  long Position() { return Seek(0, 1); }
  void SetPosition(long p) { Seek(p, 0); }
  long Size();
  // Copies count bytes from source's position; 0 copies the whole source from its start.
  long CopyFrom(TStream& source, long count);
};

// fmCreate makes a new file in place of any of that name (a link there is replaced, not followed);
// the other modes open an existing file. Failures raise EFOpenError / EFCreateError with the
// class library's texts; a read or write that fails raises EInOutError.
class TFileStream : public TStream {
 public:
  TFileStream(const std::string& fileName, unsigned short mode);
  ~TFileStream() override;
  long Read(void* buffer, long count) override;
  long Write(const void* buffer, long count) override;
  long Seek(long offset, int origin) override;
  const std::string& FileName() const { return fileName_; }
  int Handle() const { return fd_; }

 private:
  std::string fileName_;
  int fd_ = -1;
};
